#include "book/assembly_pages.h"

#include <functional>
#include <string>
#include <vector>

#include "book/page_flow.h"
#include "drawing/product_texts.h"
#include "model/exploded_model.h"
#include "model/model_error.h"
#include "model/model_scene.h"
#include "model/table_model.h"
#include "views/three_d_view.h"

namespace tavolux {

namespace {

constexpr double kPictureHeightMm = 95.0;

// Which copies of the pieces a step shows.
using SolidFilter = std::function<bool(const Solid&)>;

bool IsFrame(const Solid& s) {
  return s.kind == PieceKind::tableSupport || s.kind == PieceKind::seatSupport ||
         s.kind == PieceKind::gussetPlate;
}

struct AssemblyStep {
  std::string text;
  SolidFilter built;      // what stands when the step is done
  bool exploded = false;  // drawn pulled apart
  Camera camera;
};

std::vector<AssemblyStep> Steps(const TableDesign& d) {
  const Camera high{30, 40, 1};
  const Camera usual{};
  const std::string sides = std::to_string(d.sideCount);
  return {
      {"1. Cut and drill every piece as the cut list and the member pages give them. Drill the "
       "bolt holes square to the faces, exactly where they are marked.",
       [](const Solid&) { return true; }, true, usual},
      {"2. The table frame: lay the " + sides +
           " table supports on their corner lines, square ends to the centre, and bolt the "
           "gusset plate under them, two bolts through each support.",
       [](const Solid& s) {
         return s.kind == PieceKind::tableSupport ||
                (s.kind == PieceKind::gussetPlate && s.copy == 1);
       },
       false, high},
      {"3. The seat frame: set the " + sides +
           " seat supports between the other two gusset plates, one above and one below, and "
           "bolt them the same way.",
       [](const Solid& s) {
         return s.kind == PieceKind::seatSupport ||
                (s.kind == PieceKind::gussetPlate && s.copy > 1);
       },
       false, high},
      {"4. The legs: bolt a leg to the side of each table support and seat support on every "
       "corner line, the long edge of the leg outward and its foot on the floor.",
       [](const Solid& s) { return IsFrame(s) || s.kind == PieceKind::leg; }, false, usual},
      {"5. The seat ring: screw the seat deck boards to the seat supports, outermost board "
       "first, two screws at each end, the deck gap between neighbouring boards.",
       [](const Solid& s) { return s.kind != PieceKind::tableDeckBoard; }, false, usual},
      {"6. The table top: screw the table deck boards to the table supports the same way. "
       "Finally nail or screw the pieces around each bolt so that the frame stays square.",
       [](const Solid&) { return true; }, false, usual},
  };
}

}  // namespace

void AddAssemblyPages(BookDocument& book, const TableDesign& design, const CutList& cutList) {
  PageFlow flow(book, "Assembly");
  flow.Paragraph(kAssemblyNoteText);
  flow.Space(book.TextHeight() / 2);
  TableModel whole;
  try {
    whole = BuildTableModel(design, cutList);
  } catch (const ModelError& e) {
    flow.Paragraph(std::string("The 3D views of the steps cannot be drawn for this design: ") +
                   e.what());
  }
  // The picture keeps a dot clear of the printable area's edges, where its
  // white ground's outline would otherwise lie.
  const int left = book.area().left + 1;
  const int width = book.area().width() - 2;
  const int height = Dots(kPictureHeightMm);
  for (const AssemblyStep& step : Steps(design)) {
    TableModel shown;
    for (const Solid& solid : whole.solids)
      if (step.built(solid)) shown.solids.push_back(solid);
    if (shown.solids.empty()) {
      flow.Paragraph(step.text);
      continue;
    }
    flow.KeepTogether(flow.ParagraphHeight(step.text) + height + book.TextHeight());
    flow.Paragraph(step.text);
    const ModelScene scene(step.exploded ? ExplodedModel(shown) : shown);
    ThreeDViewSettings settings;
    settings.camera = step.camera;
    flow.Drawing(height + book.TextHeight(), [&](Canvas& canvas, int top) {
      // The view draws from (0, 0): move the page's origin to the picture's
      // corner and back, leaving the canvas's pen and font as the view left them.
      QPainter& painter = book.painter();
      painter.translate(left, top);
      DrawThreeDView(scene, settings, width, height, canvas);
      painter.translate(-left, -top);
    });
  }
}

}  // namespace tavolux
