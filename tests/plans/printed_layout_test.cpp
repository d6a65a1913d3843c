// The printed page's texts as they print on Letter and A4 paper: each text's
// opaque box, measured with the page's own font metrics, overlaps no other.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QFontMetrics>
#include <QPdfWriter>
#include <QRect>

#include "plan_fixture.h"
#include "plans/printed_page.h"
#include "plans/printed_pdf.h"

namespace tavolux::testing {
namespace {

constexpr int kPrintDpi = 600;

struct PrintedText {
  std::string text;
  QRect box;
};

// The texts of the printed page on a PDF page of that paper, each with the
// box the painter canvas fills white under it: the text's advance by the
// font's height, at the page's resolution.
std::vector<PrintedText> PrintedTexts(DesignState& state, QPageSize::PageSizeId paper,
                                      std::string_view statusText) {
  const PdfPage page = PortraitPdfPage(paper, kPrintDpi);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(page.dotsPerInch);
  writer.setPageLayout(page.layout);
  RecordingCanvas recorded;
  EXPECT_TRUE(PaintPrintedPage(state, writer, statusText, &recorded));
  std::vector<PrintedText> texts;
  for (const CanvasOp& op : Texts(recorded.ops())) {
    QFont font(QString::fromStdString(op.font.name));
    font.setPointSize(op.font.size);
    const QFontMetrics metrics(font, &writer);
    const QString text = QString::fromStdString(op.text);
    texts.push_back({op.text, QRect(op.points[0].x, op.points[0].y, metrics.horizontalAdvance(text),
                                    metrics.height())});
  }
  return texts;
}

TEST(PrintedLayout, NoTextOverlapsAnotherOnLetterOrA4) {
  struct Paper {
    QPageSize::PageSizeId id;
    const char* name;
  };
  for (const Paper& paper : {Paper{QPageSize::Letter, "Letter"}, Paper{QPageSize::A4, "A4"}}) {
    for (const PresetDesign& preset : kPresetDesigns) {
      for (bool imperial : {true, false}) {
        DesignState state = Computed(preset, {}, imperial);
        const std::vector<PrintedText> texts = PrintedTexts(state, paper.id, preset.statusText);
        ASSERT_GT(texts.size(), 50u);
        for (size_t i = 0; i < texts.size(); ++i) {
          for (size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(texts[i].box.intersects(texts[j].box))
                << paper.name << ", " << preset.title << (imperial ? "" : ", metric") << ": \""
                << texts[i].text << "\" and \"" << texts[j].text << "\"";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tavolux::testing
