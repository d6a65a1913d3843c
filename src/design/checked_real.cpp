#include "design/checked_real.h"

#include <cmath>

#include "design/design_error.h"

namespace tavolux {

void RaiseDivisionByZero() { throw WordedDesignError(kDivisionByZeroMessage); }
void RaiseOverflow() { throw WordedDesignError(kOverflowMessage); }
void RaiseInvalidOperation() { throw WordedDesignError(kInvalidOperationMessage); }
void RaiseNotFinite(double result) {
  if (std::isnan(result)) RaiseInvalidOperation();
  RaiseOverflow();
}

}  // namespace tavolux
