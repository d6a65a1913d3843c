#include "book/book_document.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <algorithm>

#include "canvas/painter_canvas.h"
#include "canvas/tee_canvas.h"
#include "plans/pdf_creation_date.h"

namespace tavolux {

// Keeps the box, in page dots, of every operation drawn: lines and outlines
// grown by half the pen width, texts by the painter's font metrics.
class BookDocument::BoxCanvas : public Canvas {
 public:
  BoxCanvas(QPainter& painter, std::vector<std::vector<DotBox>>& boxes)
      : painter_(painter), boxes_(boxes) {}

  void MoveTo(int x, int y) override { position_ = {x, y}; }
  void LineTo(int x, int y) override {
    if (position_ != Point{x, y})
      Keep(QRectF(QPointF(position_.x, position_.y), QPointF(x, y)), true);
    position_ = {x, y};
  }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    Keep(QRectF(QPointF(x1, y1), QPointF(x2 - 1, y2 - 1)), true);
  }
  void Ellipse(int x1, int y1, int x2, int y2) override { Rectangle(x1, y1, x2, y2); }
  void Polyline(const std::vector<Point>& points) override {
    if (points.empty()) return;
    // Qt's united() drops empty rectangles, so the extremes are taken by hand
    // (a vertical or horizontal line has an empty box).
    int left = points[0].x, top = points[0].y, right = left, bottom = top;
    for (const Point& p : points) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    Keep(QRectF(QPointF(left, top), QPointF(right, bottom)), true);
  }
  void TextOut(int x, int y, const std::string& text) override {
    QFontMetrics metrics(painter_.font(), painter_.device());
    const int width = metrics.horizontalAdvance(QString::fromStdString(text));
    Keep(QRectF(x, y, width, metrics.height()), false);
  }

 protected:
  void PenChanged() override {}
  void FontChanged() override {}

 private:
  void Keep(QRectF box, bool stroked) {
    box = box.normalized();
    if (stroked) {
      const double half = std::max(pen().width, 1) / 2.0;
      box.adjust(-half, -half, half, half);
    }
    const QRectF onPage = painter_.worldTransform().mapRect(box);
    boxes_.back().push_back({static_cast<int>(std::floor(onPage.left())),
                             static_cast<int>(std::floor(onPage.top())),
                             static_cast<int>(std::ceil(onPage.right())),
                             static_cast<int>(std::ceil(onPage.bottom()))});
  }

  QPainter& painter_;
  std::vector<std::vector<DotBox>>& boxes_;
  Point position_;
};

BookDocument::BookDocument(BookPaper paper, const std::string& title, const CalendarDate& date)
    : paper_(paper), date_(date), buffer_(&bytes_) {
  buffer_.open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(&buffer_);
  writer_->setResolution(kBookDotsPerInch);
  writer_->setTitle(QString::fromStdString(title));
  writer_->setCreator(QStringLiteral("Tavolux"));
  const QPageSize size(paper == BookPaper::a4 ? QPageSize::A4 : QPageSize::Letter);
  writer_->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

BookDocument::~BookDocument() {
  if (painter_.isActive()) painter_.end();
}

void BookDocument::NewPage() {
  if (pageCount_ == 0) {
    if (!painter_.begin(writer_.get())) failed_ = true;
    painted_ = std::make_unique<PainterCanvas>(painter_);
    boxed_ = std::make_unique<BoxCanvas>(painter_, boxes_);
    tee_ = std::make_unique<TeeCanvas>(*painted_, *boxed_);
  } else if (!failed_ && !writer_->newPage()) {
    failed_ = true;
  }
  ++pageCount_;
  boxes_.emplace_back();
  areas_.push_back(PrintableArea(paper_));
  painter_.resetTransform();
  painter_.setClipping(false);
  tee_->SetPen(Pen{});
  Font font;
  font.name = "Liberation Sans";
  font.size = 10;
  tee_->SetFont(font);
}

Canvas& BookDocument::canvas() { return *tee_; }

int BookDocument::TextWidth(const std::string& text) {
  QFontMetrics metrics(painter_.font(), painter_.device());
  return metrics.horizontalAdvance(QString::fromStdString(text));
}

int BookDocument::TextHeight() {
  QFontMetrics metrics(painter_.font(), painter_.device());
  return metrics.height();
}

QByteArray BookDocument::Finish() {
  if (painter_.isActive() && !painter_.end()) failed_ = true;
  buffer_.close();
  if (failed_ || pageCount_ == 0) return {};
  SetPdfCreationDate(bytes_, date_);
  return bytes_;
}

}  // namespace tavolux
