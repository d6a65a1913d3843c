#include "design/checked_real.h"

#include "design/design_error.h"

namespace tavolux {

void RaiseDivisionByZero() { throw DesignError(kDivisionByZeroMessage); }
void RaiseOverflow() { throw DesignError(kOverflowMessage); }
void RaiseInvalidOperation() { throw DesignError(kInvalidOperationMessage); }

}  // namespace tavolux
