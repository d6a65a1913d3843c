#include "design/flagged_real.h"

#ifdef TAVOLUX_FLAGGED_REAL

namespace tavolux {

void FlagInvalidOperation() { _mm_setcsr(_mm_getcsr() | _MM_EXCEPT_INVALID); }

}  // namespace tavolux

#endif
