#pragma once
// The command line of the tavolux window program: its own options (--help,
// --version, --language) and the design file it opens at start.  It is read
// before the application object exists, so that --help, --version and usage
// errors answer without a display; Qt's own options (-platform NAME,
// -display NAME, -style NAME, -reverse, ...) are passed over in that reading
// and left for Qt.
#include <QCommandLineOption>
#include <QString>
#include <QStringList>
#include <vector>

namespace tavolux {

struct WindowCommandLine {
  bool help = false;     // -h, --help
  bool version = false;  // -v, --version
  QString language;      // --language CODE, empty when not given
  QString designFile;    // the one positional argument, empty when none
  QString error;         // a usage problem, one line; empty when the line is sound
};

// The program's own options, in the order --help lists them.
[[nodiscard]] std::vector<QCommandLineOption> WindowOptions();

// The arguments without Qt's own options and their values (the program's
// name stays first; everything after "--" stays).
[[nodiscard]] QStringList WithoutQtOptions(const QStringList& arguments);

// Reads the arguments, the program's name first, passing over Qt's own
// options.  An unknown option or more than one design file is a usage error.
[[nodiscard]] WindowCommandLine ReadWindowCommandLine(const QStringList& arguments);

// The --help text: the usage line, every option with its help, the argument.
[[nodiscard]] QString WindowUsage();
// The --version line.
[[nodiscard]] QString WindowVersion();

}  // namespace tavolux
