// What an output path names, and the kind of file written to it.
#include "files/output_target.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace tavolux {
namespace {

TEST(OutputTargetTest, TheExtensionNamesTheKindExceptForStreamsWithoutOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("folder"));
  struct Case {
    QString path;
    const char* suffix;
  };
  const Case cases[] = {
      {dir.filePath("plan.BMP"), "bmp"},
      {dir.filePath("plan"), ""},
      {"-", "sheet"},
      {"/dev/null", "sheet"},
      {dir.filePath("folder"), ""},
      {"/dev/null.png", "png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(OutputSuffix(c.path, "sheet"), c.suffix);
  }
  EXPECT_EQ(ResolveOutputTarget("-").kind, OutputKind::standardOutput);
  EXPECT_EQ(ResolveOutputTarget(dir.filePath("folder")).kind, OutputKind::directory);
  EXPECT_EQ(ResolveOutputTarget(dir.filePath("plan")).kind, OutputKind::file);
  EXPECT_EQ(ResolveOutputTarget(dir.filePath("plan/inside")).kind, OutputKind::file);
}

}  // namespace
}  // namespace tavolux
