// The illustration window: its pages, pictures and Close button, the caption
// set on each opening, the page kept between openings, and the Close event
// the main window watches.
#include "windows/info/illustration_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace tavolux {
namespace {

// Counts the Close events the window receives, as the main window does.
class CloseWatcher : public QObject {
 public:
  int closes = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) ++closes;
    return false;
  }
};

TEST(IllustrationWindowTest, PagesPicturesAndCloseButtonAreInPlace) {
  TForm2 form;
  EXPECT_EQ(form.size(), QSize(616, 279));
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(form.PageControl1->count(), 3);
  EXPECT_EQ(form.PageControl1->tabText(0), "Photos");
  EXPECT_EQ(form.PageControl1->tabText(1), "Angles");
  EXPECT_EQ(form.PageControl1->tabText(2), "Table Tipping");
  EXPECT_EQ(form.PageControl1->currentIndex(), 0);

  struct Picture {
    const char* name;
    QRect area;
    QSize size;
  };
  // The pictures are decoded when the window is first shown.
  EXPECT_TRUE(form.findChild<QLabel*>("Image1")->pixmap().isNull());
  form.show();
  for (const Picture& p : {Picture{"Image1", {0, 0, 360, 240}, {345, 217}},
                           Picture{"Image2", {360, 0, 246, 240}, {218, 233}},
                           Picture{"Image3", {0, 0, 608, 242}, {428, 206}},
                           Picture{"Image4", {0, 0, 608, 242}, {428, 206}}}) {
    SCOPED_TRACE(p.name);
    auto* label = form.findChild<QLabel*>(p.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), p.area);
    EXPECT_EQ(label->pixmap().size(), p.size);  // shown at its own size, centred
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
  }

  EXPECT_EQ(form.BitBtn1->geometry(), QRect(408, 2, 201, 27));
  EXPECT_EQ(form.BitBtn1->text(), "&Close");
  EXPECT_FALSE(form.BitBtn1->icon().isNull());
  EXPECT_EQ(form.BitBtn1->font().pixelSize(), 19);
  EXPECT_TRUE(form.BitBtn1->font().bold());
  EXPECT_EQ(form.BitBtn1->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
  EXPECT_EQ(form.BitBtn1->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(form.PageControl1->cursor().shape(), Qt::PointingHandCursor);
}

TEST(IllustrationWindowTest, EachOpeningSetsTheCaptionAndKeepsTheLastPage) {
  TForm2 form;
  CloseWatcher watcher;
  form.installEventFilter(&watcher);

  form.ShowWithCaption("Tavolux Patio Table Designs  Tuesday,  December 22, 2026");
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), "Tavolux Patio Table Designs  Tuesday,  December 22, 2026");
  form.PageControl1->setCurrentIndex(2);

  // Opening it again while it is open refreshes the caption.
  form.ShowWithCaption("Tavolux Patio Table Designs  Wednesday,  December 23, 2026");
  EXPECT_EQ(form.windowTitle(), "Tavolux Patio Table Designs  Wednesday,  December 23, 2026");

  QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(watcher.closes, 1);

  form.ShowWithCaption("again");
  EXPECT_EQ(form.PageControl1->currentIndex(), 2);
  form.close();  // as the title bar's close box does
  EXPECT_EQ(watcher.closes, 2);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace tavolux
