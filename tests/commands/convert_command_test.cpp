// File > Convert Bitmap to GIF, driven through the scripted desktop seam.
#include "commands/convert_command.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "export/convert_bitmap_file.h"
#include "gif_readback.h"
#include "platform/app_title.h"
#include "platform/fake_platform.h"
#include "test_bitmaps.h"

namespace tavolux {
namespace {

using Kind = FakePlatform::MessageKind;
using testing::CyclingPicture;
using testing::DistinctColours;
using testing::ReadBytes;

// Gives each test its own folder with one readable bitmap in it, and a fake desktop whose dialogs
// are answered in advance. The platform's record of dialogs and the command's memory both last
// through a test, so a second Run sees what the first one left behind.
class ConvertCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.desktopFolder = dir.path();
    ASSERT_TRUE(CyclingPicture(45, 30, DistinctColours(6), 4).save(bitmap, "BMP"));
    bitmapBytes = ReadBytes(bitmap);
  }
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files); }
  // The first answer goes to the open dialog and the second to the save dialog; nullopt stands for
  // a cancelled one. Assigning the list, rather than adding to it, drops an answer the previous
  // Run did not use.
  void Run(std::optional<QString> open, std::optional<QString> save) {
    platform.fileAnswers = {open, save};
    ConvertBitmapToGifCommand(platform, memory);
  }

  // Must stay declared before bitmap and gif: members are initialised in order of declaration, and
  // both paths are built from this folder.
  QTemporaryDir dir;
  QString bitmap = dir.filePath("plan.bmp");
  QString gif = dir.filePath("plan.gif");
  // The bitmap as first saved, so that a test can show the conversion left its source untouched.
  QByteArray bitmapBytes;
  FakePlatform platform;
  ConvertCommandMemory memory;
};

TEST_F(ConvertCommandTest, CancellingEitherDialogReadsAndWritesNothing) {
  Run(std::nullopt, gif);
  EXPECT_EQ(platform.fileDialogs.size(), 1u);  // the save dialog never opened
  Run(bitmap, std::nullopt);
  // The recorded dialogs add up over both runs: one from the cancelled open, then an open and a
  // save, 1 + 2 = 3.
  EXPECT_EQ(platform.fileDialogs.size(), 3u);
  EXPECT_TRUE(platform.messages.empty());
  // Listing the whole folder also catches a stray or half-written file under some other name.
  EXPECT_EQ(Files(), QStringList{"plan.bmp"});
  EXPECT_EQ(ReadBytes(bitmap), bitmapBytes);
}

TEST_F(ConvertCommandTest, SuggestedNameWritesTheGifBesideTheBitmapAndSaysNothing) {
  Run(bitmap, gif);
  ASSERT_EQ(platform.fileDialogs.size(), 2u);
  const auto& open = platform.fileDialogs[0];
  EXPECT_FALSE(open.save);
  EXPECT_EQ(open.options.filter, "Bitmap Image (*.bmp)");
  EXPECT_EQ(open.options.defaultSuffix, "bmp");
  EXPECT_EQ(open.options.initialFolder, dir.path());
  const auto& save = platform.fileDialogs[1];
  EXPECT_TRUE(save.save);
  EXPECT_EQ(save.options.filter, "GIF Image (*.gif)");
  EXPECT_EQ(save.options.defaultSuffix, "gif");
  // The suggestion keeps the folder and drops .bmp without putting .gif in its place; the
  // extension is left to the default suffix.
  EXPECT_EQ(save.options.suggestedName, dir.filePath("plan"));
  EXPECT_TRUE(save.options.confirmOverwrite);

  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(ReadBytes(bitmap), bitmapBytes);
  const auto decoded = testing::DecodeGifFile(gif);
  ASSERT_TRUE(decoded.ok);
  // Six colours fit a GIF palette, so nothing is lost and the pixels can be compared exactly.
  EXPECT_EQ(decoded.pixels, testing::PixelsOf(QImage(bitmap)));
  // The program's fixed flags: neither interlaced nor transparent.
  EXPECT_FALSE(decoded.interlaced);
  EXPECT_EQ(decoded.transparentEntry, -1);

  // The next conversion starts at the bitmap chosen last, and asks before
  // replacing the GIF written the first time.
  Run(std::nullopt, std::nullopt);
  // Index 2 is the open dialog of this second run, since the first run recorded dialogs 0 and 1.
  EXPECT_EQ(platform.fileDialogs[2].options.suggestedName, bitmap);
  EXPECT_EQ(platform.fileDialogs[2].options.initialFolder, dir.path());
}

TEST_F(ConvertCommandTest, NoGifWrittenIsReportedInTheRightBox) {
  const QString many = dir.filePath("many.bmp");
  // 257 is one colour more than a GIF palette holds, and the picture's 30 x 30 = 900 pixels leave
  // room for all of them.
  ASSERT_TRUE(CyclingPicture(30, 30, DistinctColours(257), 1).save(many, "BMP"));
  const QString corrupt = dir.filePath("corrupt.bmp");
  // The bytes begin with BM, the signature of a bitmap, so the file has to be refused for what
  // follows it.
  ASSERT_TRUE(testing::WriteBytes(corrupt, "BM this is not a bitmap at all........"));
  // An ordinary file used below as if it were a folder; no path beneath it can be created,
  // whatever rights the test runs with.
  ASSERT_TRUE(testing::WriteBytes(dir.filePath("plain-file"), "x"));

  struct Case {
    QString bitmap;
    QString gif;
    Kind kind;
    // Only the beginning is fixed for the two errors, because the reason after the colon comes
    // from further down; the end is checked just for its full stop.
    QString textStart;
  };
  for (const Case& c : {
           Case{many, dir.filePath("many.gif"), Kind::information,
                "No GIF file was written: the bitmap has 257 colours and a GIF holds at most 256."},
           Case{corrupt, dir.filePath("corrupt.gif"), Kind::error,
                "The bitmap \"" + corrupt + "\" cannot be read: "},
           Case{bitmap, dir.filePath("plain-file/plan.gif"), Kind::error,
                "Cannot write the GIF file \"" + dir.filePath("plain-file/plan.gif") + "\": "},
       }) {
    SCOPED_TRACE(c.gif.toStdString());
    // Without this the boxes of earlier cases would still be counted and messages[0] would be the
    // first case's.
    platform.messages.clear();
    Run(c.bitmap, c.gif);
    ASSERT_EQ(platform.messages.size(), 1u);
    const auto& box = platform.messages[0];
    EXPECT_EQ(box.kind, c.kind);
    EXPECT_EQ(box.title, kApplicationTitle);
    EXPECT_TRUE(box.text.startsWith(c.textStart)) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith('.'));
    EXPECT_FALSE(QFile::exists(c.gif));
  }
}

// Calls ConvertBitmapFile directly, with no dialogs or message boxes, and expects the same outcome
// for every kind of bad input. The PNG case shows that a readable picture of another format is
// refused even when its name ends in .bmp.
TEST(ConvertBitmapFileTest, UnreadableBitmapsGiveTheLoadersMessageAndNoFile) {
  QTemporaryDir dir;
  QByteArray valid;
  {
    const QString path = dir.filePath("valid.bmp");
    ASSERT_TRUE(CyclingPicture(64, 64, DistinctColours(3), 7).save(path, "BMP"));
    valid = ReadBytes(path);
  }
  QByteArray png;
  {
    const QString path = dir.filePath("picture.png");
    ASSERT_TRUE(CyclingPicture(8, 8, DistinctColours(3), 1).save(path, "PNG"));
    png = ReadBytes(path);
  }
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  // 54 bytes are a bitmap's 14-byte file header and 40-byte info header, with nothing after them.
  // Width and height sit at bytes 18 to 25, so huge-header keeps 18 bytes, puts in 8 of its own
  // and goes on from byte 26: 18 + 8 + 36 = 62.
  for (const Case& c : {Case{"empty", {}}, Case{"header-only", valid.left(54)},
                        Case{"truncated", valid.left(valid.size() / 2)},
                        Case{"corrupt-header", QByteArray("BM") + QByteArray(60, '\xff')},
                        // 2^31-1 pixels square declared in a 62-byte file.
                        Case{"huge-header", valid.left(18) + QByteArray("\xff\xff\xff\x7f\xff\xff\xff\x7f", 8) +
                                                valid.mid(26, 36)},
                        Case{"png-named-bmp", png}}) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name) + ".bmp");
    ASSERT_TRUE(testing::WriteBytes(path, c.bytes));
    const QString target = dir.filePath(QString::fromLatin1(c.name) + ".gif");
    const GifWriteResult result = ConvertBitmapFile(path, target);
    EXPECT_EQ(result.outcome, GifWriteOutcome::bitmapUnreadable);
    EXPECT_TRUE(result.message.startsWith("The bitmap \"" + path + "\" cannot be read: "))
        << result.message.toStdString();
    EXPECT_FALSE(QFile::exists(target));
  }
  const GifWriteResult missing =
      ConvertBitmapFile(dir.filePath("missing.bmp"), dir.filePath("missing.gif"));
  EXPECT_EQ(missing.outcome, GifWriteOutcome::bitmapUnreadable);
  EXPECT_FALSE(QFile::exists(dir.filePath("missing.gif")));
}

// Only the part after the last dot of the file name goes: plan.v2.BMP keeps .v2, and the dot in
// the folder u.d is not taken for an extension.
TEST(SuggestedGifNameTest, DropsOnlyTheLastExtensionOfTheFileName) {
  EXPECT_EQ(SuggestedGifName("/home/u/Desktop/plan.bmp"), "/home/u/Desktop/plan");
  EXPECT_EQ(SuggestedGifName("/home/u/plan.v2.BMP"), "/home/u/plan.v2");
  EXPECT_EQ(SuggestedGifName("/home/u.d/plan"), "/home/u.d/plan");
}

}  // namespace
}  // namespace tavolux
