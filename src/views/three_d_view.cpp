#include "views/three_d_view.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "drawing/conventions.h"

namespace tavolux {

namespace {

constexpr Rgb kWhite{255, 255, 255};
// Share of the picture's shorter side the model's sphere fills at zoom 1.
constexpr double kFitShare = 0.9;
// The light comes from the viewer's upper left, a little in front.
constexpr Vec3 kLightInView{-0.4, 0.7, 0.6};  // right, up, toward the viewer
// Faces turned away from the light keep this share of their colour; faces
// square to it are lightened toward white by this share.
constexpr double kShadowShare = 0.45;
constexpr double kHighlightShare = 0.45;
// Edges are the member's colour at this share.
constexpr double kEdgeShare = 0.35;
constexpr int kLabelFontSize = 10;

Rgb MemberColour(PieceKind kind) {
  switch (kind) {
    case PieceKind::tableDeckBoard:
      return kBlue;
    case PieceKind::seatDeckBoard:
      return kRose;
    case PieceKind::tableSupport:
    case PieceKind::seatSupport:
    case PieceKind::leg:
      return kGreen;
    case PieceKind::gussetPlate:
      return kCrimson;
  }
  return kBlack;
}

int Channel(double value) { return std::clamp(static_cast<int>(std::lround(value)), 0, 255); }

// The member's colour lit by a light at `lambert` (0 turned away .. 1 square
// to it): from the shadow shade up to the highlight tint.
Rgb Shaded(Rgb base, double lambert) {
  auto channel = [&](int c) {
    const double dark = c * kShadowShare;
    const double light = c + (255 - c) * kHighlightShare;
    return Channel(dark + (light - dark) * lambert);
  };
  return {channel(base.r), channel(base.g), channel(base.b)};
}

Rgb Darker(Rgb base) {
  return {Channel(base.r * kEdgeShare), Channel(base.g * kEdgeShare), Channel(base.b * kEdgeShare)};
}

void PaintPolygon(const ScenePolygon& polygon, const ModelScene& scene,
                  const ScreenProjection& projection, Vec3 light, Canvas& canvas) {
  std::vector<Point> corners;
  corners.reserve(polygon.corners.size());
  for (const Vec3& c : polygon.corners) corners.push_back(projection.Project(c));
  const Rgb base = MemberColour(scene.model().solids[polygon.solid].kind);
  const Rgb fill = Shaded(base, std::max(0.0, Dot(polygon.normal, light)));
  // The fill's own colour as pen closes the seams between the parts of a
  // cut face; only the face's real edges are then drawn dark.
  canvas.SetPenColour(fill);
  canvas.FilledPolygon(corners, fill);
  canvas.SetPenColour(Darker(base));
  for (size_t i = 0; i < corners.size(); ++i) {
    if (!polygon.outline[i]) continue;
    const Point to = corners[(i + 1) % corners.size()];
    canvas.MoveTo(corners[i].x, corners[i].y);
    canvas.LineTo(to.x, to.y);
  }
}

// Each piece's name at the middle of its copy nearest the viewer, in the
// order the pieces first appear.
void WriteLabels(const ModelScene& scene, const ScreenProjection& projection, Canvas& canvas) {
  std::vector<std::string> order;
  std::map<std::string, const Solid*> nearest;
  const Vec3 toward = projection.basis().towardViewer;
  for (const Solid& s : scene.model().solids) {
    auto [it, fresh] = nearest.try_emplace(s.pieceId, &s);
    if (fresh) order.push_back(s.pieceId);
    if (Dot(Centroid(s), toward) > Dot(Centroid(*it->second), toward)) it->second = &s;
  }
  canvas.SetFont(Font{kDrawingFontName, kLabelFontSize, kBlack});
  for (const std::string& id : order) {
    const Solid& s = *nearest[id];
    const Point at = projection.Project(Centroid(s));
    canvas.TextOut(at.x, at.y, s.name);
  }
}

}  // namespace

ScreenProjection::ScreenProjection(const ModelScene& scene, const Camera& camera, int width,
                                   int height)
    : basis_(BasisOf(camera)),
      centre_(scene.centre()),
      middleX_(width / 2.0),
      middleY_(height / 2.0) {
  const double fitted = kFitShare * std::min(width, height) / 2;
  scale_ = scene.radius() > 0 ? camera.zoom * fitted / scene.radius() : 1;
}

Point ScreenProjection::Project(Vec3 p) const {
  const Vec3 d = p - centre_;
  const double x = middleX_ + scale_ * Dot(d, basis_.right);
  const double y = middleY_ - scale_ * Dot(d, basis_.up);
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

void DrawThreeDView(const ModelScene& scene, const ThreeDViewSettings& settings, int width,
                    int height, Canvas& canvas) {
  const Camera camera = Limited(settings.camera);
  const ScreenProjection projection(scene, camera, width, height);
  canvas.SetPen(Pen{kWhite, kLinePenWidth, PenStyle::solid});
  canvas.Rectangle(0, 0, width, height);
  const ViewBasis& basis = projection.basis();
  const Vec3 light = Normalized(kLightInView.x * basis.right + kLightInView.y * basis.up +
                                kLightInView.z * basis.towardViewer);
  scene.tree().BackToFront(basis.towardViewer, [&](const ScenePolygon& polygon) {
    PaintPolygon(polygon, scene, projection, light, canvas);
  });
  if (settings.labels) WriteLabels(scene, projection, canvas);
}

}  // namespace tavolux
