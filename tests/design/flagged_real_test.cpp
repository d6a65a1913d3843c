// Flagged arithmetic against checked arithmetic: on finite operands every
// operation gives the same bits when Real raises nothing, and leaves a
// failure flag exactly when Real raises.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "design/checked_real.h"
#include "design/compute_design.h"
#include "design/design_error.h"
#include "design/flagged_real.h"
#include "design_fixture.h"

using namespace tavolux;

#ifdef TAVOLUX_FLAGGED_REAL

namespace {

// Finite values where rounding and range tests turn: zeros of both signs,
// denormals, halves of the last place kept, the ends of the fixed range and of
// single precision, and the largest doubles.
std::vector<double> EdgeValues() {
  std::vector<double> values = {
      0.0,
      -0.0,
      std::numeric_limits<double>::denorm_min(),
      -std::numeric_limits<double>::denorm_min(),
      1e-320,
      std::numeric_limits<double>::min(),
      0.00004,
      -0.00004,
      0.00005,
      -0.00005,
      0.00015,
      0.00025,
      -0.00025,
      1.00005,
      -2.00015,
      0x1p52 / 10000,
      0x1p53 / 10000,
      -0x1p53 / 10000,
      922337203685477.5,
      -922337203685477.5,
      922337203685477.5807,
      -922337203685477.5808,
      0x1p63 / 10000,
      -0x1p63 / 10000,
      std::nextafter(0x1p63, 0.0) / 10000,
      0x1p63,
      -0x1p63,
      std::nextafter(0x1p63, 0.0),
      std::nextafter(-0x1p63, 0.0),
      1e15,
      -1e15,
      1e300,
      -1e300,
      static_cast<double>(std::numeric_limits<float>::max()),
      std::nextafter(static_cast<double>(std::numeric_limits<float>::max()), 1e300),
      3.4028235677973366e38,
      3.4028235677973367e38,
      -3.4028236e38,
      std::numeric_limits<double>::max(),
      -std::numeric_limits<double>::max()};
  for (int k = -6; k <= 6; ++k) values.push_back((k + 0.5) / 10000);
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

// The failure flags an action leaves, with the flags cleared before it.  The
// action reads its operands from volatile copies and writes its result to a
// volatile one, so that its operations stay between the two flag accesses.
template <class Action>
unsigned FlagsOf(Action action) {
  const unsigned control = _mm_getcsr();
  _mm_setcsr(control & ~kFloatStatusBits);
  action();
  const unsigned flags = _mm_getcsr() & kFailureFlags;
  _mm_setcsr(control);
  return flags;
}

// Compares one checked operation with its flagged twin: the checked result or
// nothing when it raises, and the flagged result with whether it flagged.
template <class CheckedOp, class FlaggedOp>
void ExpectSame(CheckedOp checkedOp, FlaggedOp flaggedOp, const char* what, double x, double y) {
  std::optional<decltype(checkedOp())> checked;
  try {
    checked = checkedOp();
  } catch (const DesignError&) {
  }
  volatile decltype(flaggedOp()) result{};
  const unsigned flags = FlagsOf([&] { result = flaggedOp(); });
  const decltype(flaggedOp()) flagged = result;
  if (!checked) {
    EXPECT_NE(flags, 0u) << what << " " << x << " " << y << " raises but leaves no flag";
    return;
  }
  EXPECT_EQ(flags, 0u) << what << " " << x << " " << y << " flags without failing";
  if constexpr (std::is_floating_point_v<decltype(flagged)>)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(flagged)),
              std::bit_cast<std::uint64_t>(static_cast<double>(*checked)))
        << what << " " << x << " " << y;
  else
    EXPECT_EQ(flagged, *checked) << what << " " << x << " " << y;
}

// The value read back from a volatile copy: the compiler knows nothing of it.
double Opaque(double x) {
  volatile double copy = x;
  return copy;
}

}  // namespace

TEST(FlaggedReal, RoundingAndCuttingMatchCheckedArithmetic) {
  for (const double x : EdgeValues()) {
    ExpectSame([x] { return q(Real(x)); }, [x] { return q(FlaggedReal(Opaque(x))); }, "q", x, 0);
    ExpectSame([x] { return s(Real(x)); }, [x] { return s(FlaggedReal(Opaque(x))); }, "s", x, 0);
    ExpectSame([x] { return Trunc(Real(x)); }, [x] { return Trunc(FlaggedReal(Opaque(x))); },
               "Trunc", x, 0);
  }
}

TEST(FlaggedReal, OperationsMatchCheckedArithmetic) {
  const std::vector<double> values = EdgeValues();
  std::mt19937_64 random(11);
  for (int i = 0; i < 40000; ++i) {
    // Pairs from the edges, with zeros and ones often enough to divide by.
    const double x = i % 7 == 0 ? 0.0 : values[random() % values.size()];
    const double y = i % 5 == 0 ? (i % 2 ? -0.0 : 1.0) : values[random() % values.size()];
    ExpectSame([=] { return (Real(x) + y).value(); },
               [=] { return (FlaggedReal(Opaque(x)) + Opaque(y)).value(); }, "+", x, y);
    ExpectSame([=] { return (Real(x) - y).value(); },
               [=] { return (FlaggedReal(Opaque(x)) - Opaque(y)).value(); }, "-", x, y);
    ExpectSame([=] { return (Real(x) * y).value(); },
               [=] { return (FlaggedReal(Opaque(x)) * Opaque(y)).value(); }, "*", x, y);
    ExpectSame([=] { return (Real(x) / y).value(); },
               [=] { return (FlaggedReal(Opaque(x)) / Opaque(y)).value(); }, "/", x, y);
  }
}

TEST(FlaggedReal, FlagsRaisedBeforeADesignNeitherFailItNorAreLost) {
  const PanelTexts panel = tavolux::testing::DefaultPanel();
  const TableDesign clean = tavolux::testing::Computed(panel).design;
  const unsigned control = _mm_getcsr();
  for (const unsigned earlier : {unsigned{_MM_EXCEPT_INVALID}, unsigned{_MM_EXCEPT_OVERFLOW},
                                 unsigned{_MM_EXCEPT_DIV_ZERO}}) {
    _mm_setcsr((control & ~kFloatStatusBits) | earlier);
    const TableDesign d = tavolux::testing::Computed(panel).design;
    const unsigned after = _mm_getcsr();
    _mm_setcsr(control);
    EXPECT_EQ(after & kFailureFlags, earlier);
    EXPECT_EQ(d.legLength, clean.legLength);
    EXPECT_EQ(d.supportGussetHole2, clean.supportGussetHole2);
  }
}

#endif
