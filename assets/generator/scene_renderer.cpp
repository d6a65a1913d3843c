#include "scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tavolux::assets {

namespace {

constexpr float kPi = 3.14159265f;

// World to camera: x to the right, y up, z towards the viewer.
QVector3D ToCamera(const View& view, QVector3D p) {
  const float a = view.azimuthDeg * kPi / 180, e = view.elevationDeg * kPi / 180;
  const float x = p.x() * std::cos(a) + p.y() * std::sin(a);
  const float y = -p.x() * std::sin(a) + p.y() * std::cos(a);
  return QVector3D(x, p.z() * std::cos(e) + y * std::sin(e), -y * std::cos(e) + p.z() * std::sin(e));
}

QVector3D Centre(const std::vector<QVector3D>& points) {
  QVector3D sum;
  for (const QVector3D& p : points) sum += p;
  return sum / float(points.size());
}

}  // namespace

void SceneRenderer::Add(const Solid& solid) {
  std::vector<std::vector<QVector3D>> faces;
  std::vector<QVector3D> top;
  for (const QVector3D& p : solid.base) top.push_back(p + solid.sweep);
  faces.push_back(solid.base);
  faces.push_back(top);
  const size_t m = solid.base.size();
  for (size_t i = 0; i < m; ++i) {
    const size_t j = (i + 1) % m;
    faces.push_back({solid.base[i], solid.base[j], top[j], top[i]});
  }
  const QVector3D centre = Centre(solid.base) + solid.sweep / 2;
  for (auto& points : faces) {
    QVector3D normal =
        QVector3D::crossProduct(points[1] - points[0], points[2] - points[0]).normalized();
    if (QVector3D::dotProduct(normal, Centre(points) - centre) < 0) normal = -normal;
    faces_.push_back({points, normal, solid.colour});
  }
}

QPointF SceneRenderer::Project(const View& view, QVector3D point) {
  const QVector3D c = ToCamera(view, point);
  const float f = view.distance / (view.distance - c.z());
  return {view.origin.x() + c.x() * view.pixelsPerFoot * f,
          view.origin.y() - c.y() * view.pixelsPerFoot * f};
}

void SceneRenderer::Draw(QPainter& painter, const View& view) const {
  const QVector3D eye(0, 0, view.distance);
  const QVector3D light = QVector3D(-0.45f, 0.75f, 0.55f).normalized();
  struct Visible {
    const Face* face;
    float depth;
    QVector3D normal;
  };
  std::vector<Visible> visible;
  for (const Face& face : faces_) {
    const QVector3D n = ToCamera(view, face.normal) - ToCamera(view, QVector3D());
    const QVector3D centre = ToCamera(view, Centre(face.points));
    if (QVector3D::dotProduct(n, eye - centre) <= 0) continue;
    visible.push_back({&face, centre.z(), n});
  }
  std::stable_sort(visible.begin(), visible.end(),
                   [](const Visible& a, const Visible& b) { return a.depth < b.depth; });
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const Visible& v : visible) {
    const float lit = 0.5f + 0.5f * std::max(0.0f, QVector3D::dotProduct(v.normal, light));
    const QColor& c = v.face->colour;
    const QColor shade(std::min(255, int(c.red() * lit * 1.1f)),
                       std::min(255, int(c.green() * lit * 1.1f)),
                       std::min(255, int(c.blue() * lit * 1.1f)));
    QPolygonF polygon;
    for (const QVector3D& p : v.face->points) polygon << Project(view, p);
    painter.setPen(QPen(shade.darker(150), 0.6));
    painter.setBrush(shade);
    painter.drawPolygon(polygon);
  }
  painter.restore();
}

void AddGrain(QImage& image, int strength, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> noise(-strength, strength);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int n = noise(random);
      image.setPixel(x, y, qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                                std::clamp(qBlue(p) + n, 0, 255)));
    }
}

}  // namespace tavolux::assets
