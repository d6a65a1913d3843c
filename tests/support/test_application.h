#pragma once
// The one application object of a window test program: a TavoluxApplication whose
// error boxes go to a FakePlatform the tests read and reset.
#include "platform/fake_platform.h"

namespace tavolux::testing {

FakePlatform& TestPlatform();

}  // namespace tavolux::testing
