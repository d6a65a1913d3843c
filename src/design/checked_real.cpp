#include "design/checked_real.h"

#include <cmath>

#include "design/design_error.h"

namespace tavolux {

void RaiseDivisionByZero() { throw DesignError(kDivisionByZeroMessage); }
void RaiseOverflow() { throw DesignError(kOverflowMessage); }
void RaiseInvalidOperation() { throw DesignError(kInvalidOperationMessage); }
void RaiseNotFinite(double result) {
  if (std::isnan(result)) RaiseInvalidOperation();
  RaiseOverflow();
}

}  // namespace tavolux
