#include "model/bsp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/camera.h"
#include "model/exploded_model.h"
#include "model_designs.h"

using namespace tavolux;
using namespace tavolux::testing;

namespace {

struct Flat {
  double x = 0, y = 0;
};

// A polygon as the viewer sees it: corners across the picture.
std::vector<Flat> OnScreen(const std::vector<Vec3>& corners, const ViewBasis& basis) {
  std::vector<Flat> flat;
  for (const Vec3& c : corners) flat.push_back({Dot(c, basis.right), Dot(c, basis.up)});
  return flat;
}

double Area(const std::vector<Flat>& p) {
  double twice = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Flat& a = p[i];
    const Flat& b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

// The part of convex counter-clockwise `subject` inside convex
// counter-clockwise `clip` (Sutherland-Hodgman).
std::vector<Flat> Clipped(std::vector<Flat> subject, const std::vector<Flat>& clip) {
  for (size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
    const Flat a = clip[i], b = clip[(i + 1) % clip.size()];
    auto inside = [&](Flat p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    std::vector<Flat> kept;
    for (size_t j = 0; j < subject.size(); ++j) {
      const Flat p = subject[j], q = subject[(j + 1) % subject.size()];
      const double dp = inside(p), dq = inside(q);
      if (dp >= 0) kept.push_back(p);
      if ((dp >= 0) != (dq >= 0)) {
        const double t = dp / (dp - dq);
        kept.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
      }
    }
    subject = kept;
  }
  return subject;
}

// How near the viewer the polygon's plane passes at a point of the picture.
double NearnessAt(const ScenePolygon& polygon, const ViewBasis& basis, Flat at) {
  const double offset = Dot(polygon.normal, polygon.corners[0]);
  const Vec3 across = at.x * basis.right + at.y * basis.up;
  return (offset - Dot(polygon.normal, across)) / Dot(polygon.normal, basis.towardViewer);
}

// Pairs painted in the wrong order: a later polygon lying behind an earlier
// one where they cover the same part of the picture by more than a speck.
int WronglyOrderedPairs(const std::vector<ScenePolygon>& painted, const ViewBasis& basis) {
  constexpr double kSpeck = 1e-4;  // square inches of picture
  std::vector<std::vector<Flat>> flat;
  for (const ScenePolygon& p : painted) flat.push_back(OnScreen(p.corners, basis));
  int wrong = 0;
  for (size_t i = 0; i < painted.size(); ++i) {
    for (size_t j = i + 1; j < painted.size(); ++j) {
      const std::vector<Flat> shared = Clipped(flat[j], flat[i]);
      if (shared.size() < 3 || Area(shared) < kSpeck) continue;
      Flat middle;
      for (const Flat& f : shared) {
        middle.x += f.x / shared.size();
        middle.y += f.y / shared.size();
      }
      if (NearnessAt(painted[j], basis, middle) < NearnessAt(painted[i], basis, middle) - 1e-6)
        ++wrong;
    }
  }
  return wrong;
}

std::vector<ScenePolygon> Painted(const BspTree& tree, const ViewBasis& basis) {
  std::vector<ScenePolygon> painted;
  tree.BackToFront(basis.towardViewer, [&](const ScenePolygon& p) { painted.push_back(p); });
  return painted;
}

const Camera kCameras[] = {{30, 25, 1}, {0, 0.5, 1}, {137, 60, 1}, {250, -20, 1}, {315, 89, 1}};

}  // namespace

TEST(BspTree, PaintsEveryViewBackToFront) {
  const ModelCase octagon = ModelOf("octagon", PresetDesigns()[3].design);
  for (const TableModel& model : {octagon.model, ExplodedModel(octagon.model)}) {
    const BspTree tree(model.solids);
    for (const Camera& camera : kCameras) {
      const ViewBasis basis = BasisOf(camera);
      EXPECT_EQ(WronglyOrderedPairs(Painted(tree, basis), basis), 0)
          << camera.azimuth << "," << camera.elevation;
    }
  }
}

// The same check catches what the tree prevents: the faces sorted by the
// nearness of their middles paint long boards over what lies in front.
TEST(BspTree, SortingByMiddlesPaintsWrongly) {
  const ModelCase octagon = ModelOf("octagon", PresetDesigns()[3].design);
  const ViewBasis basis = BasisOf(Camera{});
  std::vector<ScenePolygon> faces;
  for (size_t s = 0; s < octagon.model.solids.size(); ++s) {
    const Solid& solid = octagon.model.solids[s];
    for (const Face& face : solid.faces) {
      if (Dot(face.normal, basis.towardViewer) <= 0) continue;
      ScenePolygon p{
          {}, std::vector<bool>(face.corners.size(), true), face.normal, static_cast<int>(s)};
      for (int c : face.corners) p.corners.push_back(solid.vertices[c]);
      faces.push_back(p);
    }
  }
  auto middleNearness = [&](const ScenePolygon& p) {
    Vec3 sum;
    for (const Vec3& c : p.corners) sum += c;
    return Dot(sum, basis.towardViewer) / p.corners.size();
  };
  std::sort(faces.begin(), faces.end(), [&](const ScenePolygon& a, const ScenePolygon& b) {
    return middleNearness(a) < middleNearness(b);
  });
  EXPECT_GT(WronglyOrderedPairs(faces, basis), 0);
}

// Cutting loses nothing: the painted parts of each face cover its whole
// area, and their outline edges add up to its perimeter.
TEST(BspTree, CutsKeepEveryFaceWholeAndItsOutline) {
  const ModelCase octagon = ModelOf("octagon", PresetDesigns()[3].design);
  const BspTree tree(octagon.model.solids);
  for (const Camera& camera : kCameras) {
    const ViewBasis basis = BasisOf(camera);
    double faceArea = 0, faceOutline = 0;
    for (const Solid& s : octagon.model.solids) {
      for (const Face& f : s.faces) {
        if (Dot(f.normal, basis.towardViewer) <= 0) continue;
        std::vector<Vec3> corners;
        for (int c : f.corners) corners.push_back(s.vertices[c]);
        faceArea += Area(OnScreen(corners, basis));
        for (size_t i = 0; i < corners.size(); ++i)
          faceOutline += Length(corners[(i + 1) % corners.size()] - corners[i]);
      }
    }
    double paintedArea = 0, paintedOutline = 0;
    for (const ScenePolygon& p : Painted(tree, basis)) {
      paintedArea += Area(OnScreen(p.corners, basis));
      for (size_t i = 0; i < p.corners.size(); ++i)
        if (p.outline[i])
          paintedOutline += Length(p.corners[(i + 1) % p.corners.size()] - p.corners[i]);
    }
    EXPECT_NEAR(paintedArea, faceArea, 1e-6 * faceArea) << camera.azimuth;
    EXPECT_NEAR(paintedOutline, faceOutline, 1e-6 * faceOutline) << camera.azimuth;
  }
}
