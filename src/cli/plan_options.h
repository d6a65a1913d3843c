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
  std::optional<std::string> sheet;                     // --sheet FILE (.bmp .png .svg)
  std::optional<std::string> print;                     // --print FILE (.pdf, .png with --page)
  bool a4 = false;                                      // --page-size A4 (default Letter)
  int pageWidth = 0;                                    // --page WxH, printer pixels
  int pageHeight = 0;
  std::optional<std::string> id;                        // --id TEXT, designId of the sheet
  std::vector<std::pair<std::string, std::string>> views;  // --view NAME FILE, in order
  std::optional<std::string> status;                    // --status TEXT
  std::optional<std::string> trace;                     // --trace FILE
  bool help = false;
  bool version = false;                                 // --version                                    // --help
};

// Parses argv; on a usage error returns the problem in `error`.
PlanOptions ParsePlanOptions(const std::vector<std::string>& args, std::string& error);

std::string PlanUsage();

}  // namespace tavolux
