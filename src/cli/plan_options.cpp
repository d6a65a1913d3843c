#include "cli/plan_options.h"

#include "cli/plan_views.h"
#include "design/panel_texts.h"
#include "measures/number_text.h"

namespace tavolux {

namespace {

bool ParseClientSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto w = ParseInteger(text.substr(0, x));
  auto h = ParseInteger(text.substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > 20000 || *h > 20000) return false;
  width = *w;
  height = *h;
  return true;
}

}  // namespace

std::string PlanUsage() {
  return "usage: tavolux-plan [options]\n"
         "  --preset NAME         start from a preset (its title or status text)\n"
         "  --set CONTROL=TEXT    set a panel text (ComboBox1, Edit1..Edit20, ComboBox7,\n"
         "                        ComboBox8); repeatable, applied in order\n"
         "  --metric              write lengths in millimetres\n"
         "  --client WxH          main window client size in pixels (default 1000x700)\n"
         "  --record              compute the design and print its record\n"
         "  --length FEET         print a length as feet-inches, inches and millimetres\n"
         "  --gif IN.bmp OUT.gif  convert a bitmap file into a GIF file\n"
         "  --sheet FILE          write the plan sheet (681x941): .bmp, .png or .svg\n"
         "  --print FILE          write the printed plan sheet as a one-page .pdf\n"
         "  --page-size A4|Letter paper of --print (default Letter, 600 dpi)\n"
         "  --page WxH            --print on a bare page of WxH printer pixels (.png)\n"
         "  --id TEXT             the design's identity on the sheet (default: as the\n"
         "                        layout view sets it from the status text)\n"
         "  --view NAME FILE      draw a main-window view (layout, support, seat, tabletop,\n"
         "                        gusset) on a CWx(CH-19) image: .png, .bmp or .svg;\n"
         "                        repeatable, drawn in order on one image\n"
         "  --status TEXT         status text before the first view (default: the\n"
         "                        preset's, else \"Custom Design Patio Table\")\n"
         "  --trace FILE          write every canvas operation of the views, the sheet\n"
         "                        and the printed page, one a line\n"
         "  --version             print the program's version\n"
         "  --help                print this text\n";
}

PlanOptions ParsePlanOptions(const std::vector<std::string>& args, std::string& error) {
  PlanOptions o;
  auto value = [&](size_t& i, const std::string& name) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      error = name + " needs a value";
      return std::nullopt;
    }
    return args[++i];
  };
  for (size_t i = 0; i < args.size() && error.empty(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--preset") {
      if (auto v = value(i, a)) o.preset = *v;
    } else if (a == "--set") {
      if (auto v = value(i, a)) {
        size_t eq = v->find('=');
        std::string control = eq == std::string::npos ? *v : v->substr(0, eq);
        if (eq == std::string::npos)
          error = "--set needs CONTROL=TEXT, got '" + *v + "'";
        else if (!IsCapturedControl(control))
          error = "unknown control '" + control + "'";
        else
          o.sets.emplace_back(control, v->substr(eq + 1));
      }
    } else if (a == "--metric") {
      o.metric = true;
    } else if (a == "--client") {
      if (auto v = value(i, a))
        if (!ParseClientSize(*v, o.clientWidth, o.clientHeight))
          error = "--client needs WxH in pixels, got '" + *v + "'";
    } else if (a == "--record") {
      o.record = true;
    } else if (a == "--length") {
      if (auto v = value(i, a)) o.length = *v;
    } else if (a == "--gif") {
      if (i + 2 >= args.size()) {
        error = "--gif needs IN.bmp OUT.gif";
      } else {
        o.gif.emplace(args[i + 1], args[i + 2]);
        i += 2;
      }
    } else if (a == "--sheet") {
      if (auto v = value(i, a)) o.sheet = *v;
    } else if (a == "--print") {
      if (auto v = value(i, a)) o.print = *v;
    } else if (a == "--page-size") {
      if (auto v = value(i, a)) {
        if (*v == "A4" || *v == "a4")
          o.a4 = true;
        else if (*v != "Letter" && *v != "letter")
          error = "--page-size needs A4 or Letter, got '" + *v + "'";
      }
    } else if (a == "--page") {
      if (auto v = value(i, a))
        if (!ParseClientSize(*v, o.pageWidth, o.pageHeight))
          error = "--page needs WxH in printer pixels, got '" + *v + "'";
    } else if (a == "--view") {
      if (i + 2 >= args.size()) {
        error = "--view needs NAME FILE";
      } else if (!IsPlanViewName(args[i + 1])) {
        error = "unknown view '" + args[i + 1] + "'";
      } else if (!IsPlanViewFile(args[i + 2])) {
        error = "--view FILE must end in .png, .bmp or .svg, got '" + args[i + 2] + "'";
      } else {
        o.views.emplace_back(args[i + 1], args[i + 2]);
        i += 2;
      }
    } else if (a == "--status") {
      if (auto v = value(i, a)) o.status = *v;
    } else if (a == "--trace") {
      if (auto v = value(i, a)) o.trace = *v;
    } else if (a == "--id") {
      if (auto v = value(i, a)) o.id = *v;
    } else {
      error = "unknown option '" + a + "'";
    }
  }
  return o;
}

}  // namespace tavolux
