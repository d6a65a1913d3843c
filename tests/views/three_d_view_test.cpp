// The 3D view: what it paints on a recording canvas and on an image.
#include "views/three_d_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "canvas/painter_canvas.h"
#include "canvas/recording_canvas.h"
#include "materials/cut_list.h"
#include "random_designs.h"

namespace tavolux {
namespace {

constexpr int kWidth = 640, kHeight = 480;

TableDesign Octagon() { return testing::PresetDesigns()[3].design; }

ModelScene OctagonScene() {
  const TableDesign d = Octagon();
  return ModelScene(BuildTableModel(d, MakeCutList(d)));
}

std::vector<CanvasOp> Ops(const ModelScene& scene, const ThreeDViewSettings& settings) {
  RecordingCanvas canvas;
  DrawThreeDView(scene, settings, kWidth, kHeight, canvas);
  return canvas.ops();
}

// The middle of a solid's top face.
Vec3 TopMiddle(const Solid& s) {
  const Face* top = &s.faces[0];
  for (const Face& f : s.faces)
    if (f.normal.z > top->normal.z) top = &f;
  Vec3 sum;
  for (int c : top->corners) sum += s.vertices[c];
  return (1.0 / top->corners.size()) * sum;
}

// The copy of a piece nearest the viewer.
const Solid& Nearest(const ModelScene& scene, const std::string& id, const Camera& camera) {
  const Vec3 toward = BasisOf(camera).towardViewer;
  const Solid* nearest = nullptr;
  for (const Solid& s : scene.model().solids)
    if (s.pieceId == id && (!nearest || Dot(Centroid(s), toward) > Dot(Centroid(*nearest), toward)))
      nearest = &s;
  if (!nearest) throw std::runtime_error("no " + id);
  return *nearest;
}

}  // namespace

TEST(ThreeDView, ClearsThePictureAndKeepsTheModelInsideFromEveryCamera) {
  const ModelScene scene = OctagonScene();
  for (const Camera& camera :
       {Camera{}, Camera{0, 0, 1}, Camera{200, 80, 1}, Camera{-45, -30, 1}}) {
    const std::vector<CanvasOp> ops = Ops(scene, {camera, false});
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, CanvasOp::Kind::pen);
    EXPECT_EQ(ops[0].pen.colour, (Rgb{255, 255, 255}));
    EXPECT_EQ(ops[1].kind, CanvasOp::Kind::rectangle);
    EXPECT_EQ(ops[1].points, (std::vector<Point>{{0, 0}, {kWidth, kHeight}}));
    size_t polygons = 0;
    for (const CanvasOp& op : ops) {
      if (op.kind != CanvasOp::Kind::polygon) continue;
      ++polygons;
      for (const Point& p : op.points) {
        EXPECT_GE(p.x, 0);
        EXPECT_LT(p.x, kWidth);
        EXPECT_GE(p.y, 0);
        EXPECT_LT(p.y, kHeight);
      }
    }
    size_t facing = 0;
    scene.tree().BackToFront(BasisOf(Limited(camera)).towardViewer,
                             [&](const ScenePolygon&) { ++facing; });
    EXPECT_EQ(polygons, facing) << camera.azimuth << "," << camera.elevation;
    EXPECT_GT(polygons, scene.model().solids.size());
  }
}

TEST(ThreeDView, LabelsEachPieceOnceWithItsCutListName) {
  const ModelScene scene = OctagonScene();
  std::vector<std::string> texts;
  for (const CanvasOp& op : Ops(scene, {Camera{}, true}))
    if (op.kind == CanvasOp::Kind::text) texts.push_back(op.text);
  std::vector<std::string> names;
  for (const CutPiece& piece : MakeCutList(Octagon()).pieces) names.push_back(piece.name);
  EXPECT_EQ(texts, names);
  for (const CanvasOp& op : Ops(scene, {Camera{}, false})) EXPECT_NE(op.kind, CanvasOp::Kind::text);
}

// Painted on an image, the table top shows blue, the seat rose and the
// corner of the picture stays white.
TEST(ThreeDView, PaintsTheMembersInTheirColours) {
  const ModelScene scene = OctagonScene();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  PainterCanvas canvas(painter);
  const ThreeDViewSettings settings;
  DrawThreeDView(scene, settings, kWidth, kHeight, canvas);
  painter.end();
  const ScreenProjection projection(scene, settings.camera, kWidth, kHeight);
  auto colourAt = [&](const std::string& id) {
    const Point p = projection.Project(TopMiddle(Nearest(scene, id, settings.camera)));
    return image.pixelColor(p.x, p.y);
  };
  // Lit faces are the member's colour lightened toward white.
  const QColor table = colourAt("T1");
  EXPECT_GT(table.blue(), table.red() + 100);
  EXPECT_GT(table.blue(), table.green() + 100);
  const QColor seat = colourAt("S1");
  EXPECT_GT(seat.red(), seat.green() + 50);
  EXPECT_GT(seat.red(), seat.blue() + 30);
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
}

}  // namespace tavolux
