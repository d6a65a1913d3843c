// Writes a small DXF drawing to standard output, in the units given
// ("in" or "mm"), for the foreign reader's check in dxf_reader_test.sh.
#include <cstdio>
#include <string>

#include "export/dxf_document.h"

int main(int argc, char** argv) {
  using namespace tavolux;
  const bool inches = argc > 1 && std::string(argv[1]) == "in";
  DxfDocument dxf(inches ? DxfUnits::inches : DxfUnits::millimetres);
  dxf.AddLayer("table-deck", 5);
  dxf.AddLayer("bolt holes", 1);
  dxf.AddPolyline("table-deck", {{0, 0}, {100.5, 0}, {90, 25.4}, {10, 25.4}}, true);
  dxf.AddPolyline("table-deck", {{0, 30}, {0.0001, 31}}, false);
  dxf.AddCircle("bolt holes", {50, 12.7}, 6.35);
  dxf.AddText("table-deck", {5, 5}, 3.5, "Table deck 1\t1'- 2\" 22.5\xc2\xb0 caf\xc3\xa9");
  const std::string text = dxf.Text();
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
