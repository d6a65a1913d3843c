#pragma once
// The command line of tavolux-plan: what the options ask for, their parsing
// and the usage texts.  Every option is one row of the options table in
// plan_options.cpp (name, value words, repeatable or not, help text and how
// it fills PlanOptions); adding an option is adding a row there and, when it
// makes an output, its run in plan_line.cpp.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "measures/output_texts.h"
#include "model/camera.h"

class QTranslator;

namespace tavolux {

struct StockCatalogue;

struct PlanOptions {
  std::optional<std::string> design;                      // --design FILE, before --preset
  std::string preset;                                     // --preset NAME
  std::vector<std::pair<std::string, std::string>> sets;  // --set CONTROL=TEXT, in order
  bool metric = false;                                    // --metric
  bool inputMillimetres = false;                          // --input mm
  int clientWidth = 1000;                                 // --client WxH
  int clientHeight = 700;
  bool record = false;                                     // --record
  std::optional<std::string> saveDesign;                   // --save-design FILE
  std::optional<std::string> length;                       // --length FEET
  std::optional<std::pair<std::string, std::string>> gif;  // --gif IN.bmp OUT.gif
  std::optional<std::string> sheet;                        // --sheet FILE (.bmp .png .svg)
  std::optional<std::string> print;                        // --print FILE (.pdf, .png with --page)
  bool a4 = false;                                         // --page-size A4 (default Letter)
  int pageWidth = 0;                                       // --page WxH, printer pixels
  int pageHeight = 0;
  std::optional<std::string> book;  // --book FILE (.pdf)
  std::optional<std::string> dxf;   // --dxf FILE (.dxf)
  std::optional<std::string> id;    // --id TEXT, designId of the sheet
  int dateYear = 0;                 // --date YYYY-MM-DD (0: today)
  int dateMonth = 0;
  int dateDay = 0;
  std::vector<std::pair<std::string, std::string>> views;  // --view NAME FILE, in order
  std::vector<std::string> modelViews;                     // --view 3d FILE, in order
  Camera camera;                                           // --camera AZIMUTH,ELEVATION
  bool exploded = false;                                   // --exploded
  bool labels = false;                                     // --labels
  std::vector<std::string> models;                         // --model FILE (.obj .stl), in order
  std::optional<std::string> status;                       // --status TEXT
  std::optional<std::string> trace;                        // --trace FILE
  std::vector<std::string> materials;                      // --materials FILE|-, in order
  std::vector<std::string> stock;                          // --stock PRICES, in order
  // --region NAME or --catalogue FILE: the stock catalogue, read and checked.
  std::shared_ptr<const StockCatalogue> catalogue;
  std::optional<std::string> kerf;      // --kerf INCHES
  std::optional<std::string> trim;      // --trim INCHES
  std::optional<std::string> budget;    // --budget MS
  bool spareBoard = false;              // --spare
  std::optional<std::string> strength;  // --strength FILE|-
  std::optional<std::string> species;   // --species NAME
  std::optional<double> seatLoad;       // --seat-load N
  std::optional<double> tableLoad;      // --table-load N
  std::optional<std::string> batch;     // --batch FILE|-
  int jobs = 0;                         // --jobs N (0: one per core)
  std::string language;                 // --language CODE ("" : the locale's)
  bool listPresets = false;             // --list-presets
  bool help = false;                    // --help
  bool version = false;                 // --version
};

// True when the options ask for a drawing (a view, the sheet, the printed
// sheet, the plan book, the DXF pieces, the 3D view or the model files),
// which needs the computed design.
[[nodiscard]] bool DrawsAnything(const PlanOptions& options);

// Parses the arguments (without the program name).  On a usage error returns
// the problem, one line without the program's name, in `error`.
// The generic problems (an unknown option, a missing value, an option given
// twice) are in the language of `translator` (nullptr: English).
[[nodiscard]] PlanOptions ParsePlanOptions(const std::vector<std::string>& args, std::string& error,
                                           const QTranslator* translator = nullptr);

// One option as --help lists it: its name, the words of its values (one
// value a word, "" for none), whether it may be repeated, and its help.
struct PlanOptionSummary {
  std::string_view name;
  std::string_view values;
  bool repeatable;
  std::string_view help;
};
// Every option in the order --help lists them (-h, which --help stands for,
// included).
[[nodiscard]] std::vector<PlanOptionSummary> PlanOptionSummaries();

// The whole usage (--help): every option, then every panel control with its
// row and unit, then the design limits, their texts in the language of
// `texts` (the option and control names and the value words as typed).
[[nodiscard]] std::string PlanUsage(const OutputTexts& texts = EnglishTexts());
// The few lines printed when no option is given.
[[nodiscard]] std::string PlanShortUsage();

}  // namespace tavolux
