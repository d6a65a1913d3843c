#pragma once
// A two-dimensional drawing as an ASCII DXF file (AutoCAD 2000 format,
// AC1015): named layers with colours, closed or open polylines, circles and
// single-line texts in model space, with the drawing unit declared in the
// header ($INSUNITS) so that CAD and CAM programs open it at full size.
// Qt-free: the text is built in memory and written by the caller.
#include <string>
#include <vector>

namespace tavolux {

enum class DxfUnits { inches, millimetres };

struct DxfPoint {
  double x = 0;
  double y = 0;
};

class DxfDocument {
 public:
  explicit DxfDocument(DxfUnits units) : units_(units) {}

  // Adds a layer; `colour` is an AutoCAD colour index (1 red, 2 yellow,
  // 3 green, 4 cyan, 5 blue, 6 magenta, 7 white/black). A name may hold
  // letters, digits, '-' and '_' only; anything else becomes '_'.
  void AddLayer(const std::string& name, int colour);
  void AddPolyline(const std::string& layer, const std::vector<DxfPoint>& points, bool closed);
  void AddCircle(const std::string& layer, DxfPoint centre, double radius);
  // A text whose baseline starts at `position`, `height` drawing units tall.
  void AddText(const std::string& layer, DxfPoint position, double height, const std::string& text);

  // The whole file, lines ended by "\r\n" as AutoCAD writes them.
  [[nodiscard]] std::string Text() const;

 private:
  struct Layer {
    std::string name;
    int colour;
  };
  struct Entity {
    enum class Kind { polyline, circle, text } kind;
    std::string layer;
    std::vector<DxfPoint> points;
    bool closed = false;
    double size = 0;  // circle radius or text height
    std::string text;
  };

  DxfUnits units_;
  std::vector<Layer> layers_;
  std::vector<Entity> entities_;
};

}  // namespace tavolux
