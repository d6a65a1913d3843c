// The window program's command line: its options, the one design file, and
// usage errors.
#include "app/window_command_line.h"

#include <gtest/gtest.h>

namespace tavolux {
namespace {

struct LineCase {
  QStringList arguments;
  bool ignoreUnknown;
  bool help;
  bool version;
  QString designFile;
  bool error;
};

TEST(WindowCommandLine, ReadsOptionsAndTheDesignFile) {
  const LineCase cases[] = {
      {{"tavolux"}, false, false, false, "", false},
      {{"tavolux", "table.tavolux"}, false, false, false, "table.tavolux", false},
      {{"tavolux", "--help"}, false, true, false, "", false},
      {{"tavolux", "-h"}, false, true, false, "", false},
      {{"tavolux", "--version"}, false, false, true, "", false},
      {{"tavolux", "-v"}, false, false, true, "", false},
      // A file whose name starts with a dash, after "--".
      {{"tavolux", "--", "--help"}, false, false, false, "--help", false},
      {{"tavolux", "--bogus"}, false, false, false, "", true},
      {{"tavolux", "a.tavolux", "b.tavolux"}, false, false, false, "", true},
      // Before Qt takes its options: they are no error, --help still answers.
      {{"tavolux", "-platform", "offscreen", "--help"}, true, true, false, "offscreen", false},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const WindowCommandLine line = ReadWindowCommandLine(c.arguments, c.ignoreUnknown);
    EXPECT_EQ(line.help, c.help);
    EXPECT_EQ(line.version, c.version);
    EXPECT_EQ(line.designFile, c.designFile);
    EXPECT_EQ(!line.error.isEmpty(), c.error) << line.error.toStdString();
  }
}

TEST(WindowCommandLine, UsageListsEveryOption) {
  const QString usage = WindowUsage();
  for (const QCommandLineOption& option : WindowOptions())
    for (const QString& name : option.names())
      EXPECT_TRUE(usage.contains((name.size() == 1 ? "-" : "--") + name)) << name.toStdString();
  EXPECT_EQ(WindowVersion(), "tavolux " TAVOLUX_VERSION "\n");
}

}  // namespace
}  // namespace tavolux
