// The window program's command line: its options, the one design file, and
// usage errors.
#include "app/window_command_line.h"

#include <gtest/gtest.h>

namespace tavolux {
namespace {

struct LineCase {
  QStringList arguments;
  bool help;
  bool version;
  QString designFile;
  bool error;
};

TEST(WindowCommandLine, ReadsOptionsAndTheDesignFile) {
  const LineCase cases[] = {
      {{"tavolux"}, false, false, "", false},
      {{"tavolux", "table.tavolux"}, false, false, "table.tavolux", false},
      {{"tavolux", "--help"}, true, false, "", false},
      {{"tavolux", "-h"}, true, false, "", false},
      {{"tavolux", "--version"}, false, true, "", false},
      {{"tavolux", "-v"}, false, true, "", false},
      // A file whose name starts with a dash, after "--".
      {{"tavolux", "--", "--help"}, false, false, "--help", false},
      {{"tavolux", "--bogus"}, false, false, "", true},
      {{"tavolux", "a.tavolux", "b.tavolux"}, false, false, "", true},
      // Qt's own options, with their values, are passed over.
      {{"tavolux", "-platform", "offscreen", "--help"}, true, false, "", false},
      {{"tavolux", "-display", ":1", "-style", "Fusion", "-geometry", "640x480", "-title", "T",
        "-qwindowgeometry", "1x1", "--platformtheme=gtk3", "-plugin", "p", "-reverse", "-session",
        "s", "table.tavolux"},
       false,
       false,
       "table.tavolux",
       false},
      {{"tavolux", "-platform", "offscreen", "--bogus"}, false, false, "", true},
      {{"tavolux", "-style", "Fusion", "a.tavolux", "b.tavolux"}, false, false, "", true},
      // After "--" nothing is Qt's.
      {{"tavolux", "--", "-reverse"}, false, false, "-reverse", false},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const WindowCommandLine line = ReadWindowCommandLine(c.arguments);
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
