#pragma once
// The command line of tavolux-plan: options, their parsing and usage text.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavolux {

struct PlanOptions {
  std::string preset;                                   // --preset NAME
  std::vector<std::pair<std::string, std::string>> sets;  // --set CONTROL=TEXT, in order
  bool metric = false;                                  // --metric
  int clientWidth = 1000;                               // --client WxH
  int clientHeight = 700;
  bool record = false;                                  // --record
  std::optional<std::string> length;                    // --length FEET
  std::optional<std::pair<std::string, std::string>> gif;  // --gif IN.bmp OUT.gif
  bool help = false;                                    // --help
};

// Parses argv; on a usage error returns the problem in `error`.
PlanOptions ParsePlanOptions(const std::vector<std::string>& args, std::string& error);

std::string PlanUsage();

}  // namespace tavolux
