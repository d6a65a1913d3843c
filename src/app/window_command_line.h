#pragma once
// The command line of the tavolux window program: its own options (--help,
// --version) and the design file it opens at start.  It is read twice: once
// before the application object exists, so that --help and --version answer
// without a display, and once after Qt has taken its own options (-platform,
// -display, -style, ...) out of the arguments.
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

// Reads the arguments, the program's name first.  With `ignoreUnknown` an
// option the program does not know is no error (the first reading, before
// Qt has taken its options).  More than one design file is a usage error.
[[nodiscard]] WindowCommandLine ReadWindowCommandLine(const QStringList& arguments,
                                                      bool ignoreUnknown);

// The --help text: the usage line, every option with its help, the argument.
[[nodiscard]] QString WindowUsage();
// The --version line.
[[nodiscard]] QString WindowVersion();

}  // namespace tavolux
