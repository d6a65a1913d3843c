#include "app/window_command_line.h"

#include <QCommandLineParser>

namespace tavolux {

namespace {

// Where the help texts start on a usage line.
constexpr int kHelpColumn = 24;

const QString kHelpName = QStringLiteral("help");
const QString kVersionName = QStringLiteral("version");
const QString kLanguageName = QStringLiteral("language");

QString OptionHead(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names())
    names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
  QString head = QStringLiteral("  ") + names.join(QStringLiteral(", "));
  if (!option.valueName().isEmpty()) head += QLatin1Char(' ') + option.valueName();
  return head;
}

QString PaddedLine(const QString& head, const QString& help) {
  return head.leftJustified(head.size() < kHelpColumn ? kHelpColumn : head.size() + 1) + help +
         QLatin1Char('\n');
}

}  // namespace

std::vector<QCommandLineOption> WindowOptions() {
  return {
      QCommandLineOption({QStringLiteral("h"), kHelpName}, QStringLiteral("print this text")),
      QCommandLineOption({QStringLiteral("v"), kVersionName},
                         QStringLiteral("print the program's version")),
      QCommandLineOption(kLanguageName,
                         QStringLiteral("the language of the window: de, fr, es or en (default: "
                                        "the locale's)"),
                         QStringLiteral("CODE")),
  };
}

WindowCommandLine ReadWindowCommandLine(const QStringList& arguments, bool ignoreUnknown) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const QCommandLineOption& option : WindowOptions()) parser.addOption(option);
  WindowCommandLine line;
  const bool parsed = parser.parse(arguments);
  line.help = parser.isSet(kHelpName);
  line.version = parser.isSet(kVersionName);
  line.language = parser.value(kLanguageName);
  if (!parsed && !ignoreUnknown) {
    line.error = parser.errorText();
    return line;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1 && !ignoreUnknown)
    line.error = QStringLiteral("one design file at a time, got %1").arg(files.size());
  else if (!files.isEmpty())
    line.designFile = files.front();
  return line;
}

QString WindowUsage() {
  QString text = QStringLiteral("usage: tavolux [options] [FILE.tavolux]\n");
  for (const QCommandLineOption& option : WindowOptions())
    text += PaddedLine(OptionHead(option), option.description());
  text += PaddedLine(QStringLiteral("  FILE.tavolux"), QStringLiteral("a design file to open"));
  text += QStringLiteral(
      "\nQt's own options (-platform NAME, -display DISPLAY, -style NAME, ...) are taken too.\n");
  return text;
}

QString WindowVersion() { return QStringLiteral("tavolux " TAVOLUX_VERSION "\n"); }

}  // namespace tavolux
