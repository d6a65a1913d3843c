#include "materials/hardware_list.h"

#include <array>
#include <map>

#include "materials/cut_list.h"
#include "measures/convert.h"

namespace tavolux {

namespace {

// The hardware rules.
struct BoltRule {
  double diameter = kBoltDiameterInches;
  double washerThickness = 0.125;  // in, one flat washer under the nut
  double nutHeight = 0.4375;       // in, a 1/2-13 hex nut
  double threadsPerInch = 13;      // coarse thread of a 1/2 in bolt
  int threadsBeyondNut = 2;
};
constexpr BoltRule kBolt;
constexpr std::array<double, 16> kBoltStockLengths = {2, 2.5, 3, 3.5, 4, 4.5, 5,  5.5,
                                                      6, 6.5, 7, 7.5, 8, 9,   10, 12};
constexpr int kBoltsPerLegJoint = 1;       // one bolt where a leg crosses a support
constexpr int kBoltsPerGussetSupport = 2;  // one on each bolt circle
constexpr int kTableSupportPlates = 1;     // one plate under the table supports
constexpr int kSeatSupportPlates = 2;      // plates above and below the seat supports
constexpr int kScrewsPerBoardEnd = 2;
constexpr int kSupportsUnderEachBoard = 2;  // one at each mitred end
constexpr double kScrewPenetration = 1.0;   // in into the support below
constexpr std::array<double, 6> kScrewStockLengths = {1.25, 1.625, 2, 2.5, 3, 3.5};

std::string InchText(double inches) {
  return FormatInches(static_cast<float>(inches / kInchesPerFoot), true);
}

double ScrewStockLength(double deckThickness) {
  const double needed = deckThickness + kScrewPenetration;
  for (double length : kScrewStockLengths)
    if (length >= needed) return length;
  return kScrewStockLengths.back();
}

// Bolts of one length accumulate their joints' counts and descriptions.
struct BoltTally {
  int count = 0;
  std::string where;
  void Add(int n, const std::string& joint) {
    count += n;
    where += where.empty() ? joint : "; " + joint;
  }
};

}  // namespace

double BoltStockLength(double stackInches) {
  const double threads = kBolt.threadsBeyondNut / kBolt.threadsPerInch;
  const double needed = stackInches + kBolt.washerThickness + kBolt.nutHeight + threads;
  for (double length : kBoltStockLengths)
    if (length >= needed) return length;
  return kBoltStockLengths.back();
}

HardwareList MakeHardwareList(const TableDesign& d) {
  HardwareList list;
  if (d.sideCount < 3) return list;
  const int n = d.sideCount;
  const double support = d.supportThickness * kInchesPerFoot;
  const double plate = kGussetPlywoodThickness;

  std::map<double, BoltTally> bolts;
  bolts[BoltStockLength(2 * support)].Add(2 * kBoltsPerLegJoint * n,
                                          "leg to table support and to seat support");
  bolts[BoltStockLength(kTableSupportPlates * plate + d.tableSupportSize * kInchesPerFoot)].Add(
      kBoltsPerGussetSupport * n, "gusset plate to table supports");
  bolts[BoltStockLength(kSeatSupportPlates * plate + d.seatSupportSize * kInchesPerFoot)].Add(
      kBoltsPerGussetSupport * n, "gusset plates to seat supports");

  int boltCount = 0;
  for (const auto& [length, tally] : bolts) {
    list.items.push_back({"Carriage bolt", InchText(kBolt.diameter) + " x " + InchText(length),
                          kBolt.diameter, length, tally.count, tally.where});
    boltCount += tally.count;
  }
  list.items.push_back(
      {"Flat washer", InchText(kBolt.diameter), kBolt.diameter, 0, boltCount, "under every nut"});
  list.items.push_back(
      {"Hex nut", InchText(kBolt.diameter), kBolt.diameter, 0, boltCount, "on every bolt"});

  const int screwsPerBoard = kScrewsPerBoardEnd * kSupportsUnderEachBoard;
  std::map<double, int> screws;
  screws[ScrewStockLength(d.tableDeckThickness * kInchesPerFoot)] +=
      screwsPerBoard * n * std::max(d.tableDeckCount, 0);
  screws[ScrewStockLength(d.seatDeckThickness * kInchesPerFoot)] +=
      screwsPerBoard * n * std::max(d.seatDeckCount, 0);
  for (const auto& [length, count] : screws)
    if (count > 0)
      list.items.push_back({"Deck screw", InchText(length), 0, length, count,
                            "deck boards to the supports under their ends"});
  return list;
}

std::vector<std::string> HardwareAssumptions() {
  return {
      "Bolts are " + InchText(kBolt.diameter) +
          " carriage bolts, one flat washer and one hex nut each; a bolt's length is the "
          "shortest stock length that takes what it clamps plus the washer, the nut and two "
          "threads.",
      "Each leg is bolted once to its table support and once to its seat support, through "
      "both thicknesses.",
      "One gusset plate lies under the inner ends of the table supports and two clamp the seat "
      "supports, above and below; each plate is bolted to each support on both bolt circles.",
      "Each deck board is screwed to the support under each of its ends with two screws per "
      "end; a screw reaches " +
          InchText(kScrewPenetration) + " into the support.",
  };
}

}  // namespace tavolux
