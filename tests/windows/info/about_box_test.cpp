// The About box: its controls and texts, the version set on activation, OK
// and Enter closing it, and the web address label's colours and click.
#include "windows/info/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include "drawing/product_texts.h"
#include "windows/info/web_address_label.h"
#include "platform/fake_platform.h"

namespace tavolux {
namespace {

QColor TextColour(QWidget* w) { return w->palette().color(QPalette::WindowText); }

class AboutBoxTest : public ::testing::Test {
 protected:
  FakePlatform platform;
  TAboutBox box{platform};
};

TEST_F(AboutBoxTest, ControlsSitWhereTheBoxPutsThem) {
  EXPECT_EQ(box.windowTitle(), "About");
  EXPECT_EQ(box.size(), QSize(498, 292));
  EXPECT_EQ(box.palette().color(QPalette::Window), QColor(0, 128, 0));
  struct Place {
    QWidget* control;
    QRect rect;
  };
  for (const Place& p : {Place{box.Panel1, {8, 16, 481, 241}}, Place{box.ProgramIcon, {8, 8, 41, 41}},
                         Place{box.Image1, {432, 8, 41, 41}}, Place{box.Image2, {48, 8, 369, 33}},
                         Place{box.Version, {88, 40, 305, 13}},
                         Place{box.StaticText1, {8, 62, 465, 19}},
                         Place{box.Memo1, {2, 112, 477, 111}},
                         Place{box.Comments, {2, 223, 477, 16}},
                         Place{box.OKButton, {210, 264, 75, 25}}}) {
    SCOPED_TRACE(p.control->objectName().toStdString());
    EXPECT_EQ(p.control->geometry(), p.rect);
  }
  EXPECT_EQ(box.Image2->pixmap().size(), QSize(432, 36));
  EXPECT_EQ(box.ProgramIcon->pixmap().size(), QSize(32, 32));
  EXPECT_TRUE(box.ProgramIcon->hasScaledContents());
  EXPECT_EQ(box.StaticText1->text(), "Designs Construction Plans for Round Patio/Picnic Tables ");
  EXPECT_EQ(TextColour(box.StaticText1), QColor(128, 0, 0));
  EXPECT_EQ(TextColour(box.Version), QColor(128, 0, 0));
  EXPECT_EQ(box.Comments->text(), "A Windows Computer Program");
  EXPECT_EQ(box.OKButton->text(), "OK");
  EXPECT_TRUE(box.OKButton->isDefault());

  const QStringList lines = box.Memo1->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), 6);
  EXPECT_FALSE(lines[0].isEmpty());
  EXPECT_FALSE(lines[1].isEmpty());
  EXPECT_TRUE(lines[2].isEmpty());
  EXPECT_FALSE(lines[3].isEmpty());
  EXPECT_EQ(lines[4], "Always load test you finished table to ensure it will support the ");
  EXPECT_EQ(lines[5], "intended loads.");
  EXPECT_TRUE(box.Memo1->isReadOnly());
  EXPECT_EQ(box.Memo1->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(box.Memo1->document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
  EXPECT_EQ(box.Memo1->palette().color(QPalette::Base), QColor(252, 253, 225));

  // The address label keeps its place and is at least as wide as its text.
  EXPECT_EQ(box.Label3->pos(), QPoint(176, 88));
  EXPECT_GE(box.Label3->width(), 133);
  EXPECT_GE(box.Label3->width(), box.Label3->sizeHint().width());
  EXPECT_EQ(box.Label3->toolTip(), box.Label3->text());
  EXPECT_EQ("https://" + box.Label3->text(), kWebAddress);
  EXPECT_TRUE(box.Label3->font().underline());
  EXPECT_EQ(box.Label3->TextColour(), QColor(0, 0, 128));
}

TEST_F(AboutBoxTest, ShownModallyTheVersionIsSetAndOkOrEnterCloses) {
  EXPECT_TRUE(box.Version->text().isEmpty());
  bool sawVersion = false;
  QTimer::singleShot(0, &box, [&] {
    sawVersion = box.Version->text() == "Version 4.2 - Revised Sep 27, 2001";
    QTest::mouseClick(box.OKButton, Qt::LeftButton);
  });
  EXPECT_EQ(box.exec(), QDialog::Accepted);
  EXPECT_TRUE(sawVersion);
  EXPECT_FALSE(box.isVisible());

  QTimer::singleShot(0, &box, [&] { QTest::keyClick(&box, Qt::Key_Return); });
  EXPECT_EQ(box.exec(), QDialog::Accepted);
}

TEST_F(AboutBoxTest, AddressLabelColoursFollowTheMouseAndAClickOpensTheAddress) {
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  auto over = [&](QWidget* control, QPoint at = QPoint(5, 5)) { QTest::mouseMove(control, at); };

  over(box.Label3);
  EXPECT_EQ(box.Label3->TextColour(), QColor(0, 0, 255));
  // Leaving the label onto another control keeps it blue.
  for (QWidget* control : {static_cast<QWidget*>(box.Memo1->viewport()),
                           static_cast<QWidget*>(box.ProgramIcon),
                           static_cast<QWidget*>(box.StaticText1)}) {
    over(control);
    EXPECT_EQ(box.Label3->TextColour(), QColor(0, 0, 255)) << control->objectName().toStdString();
  }
  // Only the bare panel turns it navy again.
  over(box.Panel1, QPoint(100, 100));
  EXPECT_EQ(box.Label3->TextColour(), QColor(0, 0, 128));

  QTest::mousePress(box.Label3, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(box.Label3->TextColour(), QColor(255, 0, 0));
  EXPECT_TRUE(platform.urlsOpened.empty());
  QTest::mouseRelease(box.Label3, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(platform.urlsOpened, std::vector<QString>{kWebAddress});
}

}  // namespace
}  // namespace tavolux
