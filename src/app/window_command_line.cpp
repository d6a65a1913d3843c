#include "app/window_command_line.h"

#include <QCommandLineParser>

namespace tavolux {

namespace {

// Where the help texts start on a usage line.
constexpr int kHelpColumn = 24;

const QString kHelpName = QStringLiteral("help");
const QString kVersionName = QStringLiteral("version");
const QString kLanguageName = QStringLiteral("language");

// Qt's own options that take a value (the next argument, or after '=').
const QStringList kQtValueOptions = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("title"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("icon"),
    QStringLiteral("qwindowicon"),     QStringLiteral("name"),
    QStringLiteral("session"),         QStringLiteral("style"),
    QStringLiteral("stylesheet"),
};
// Qt's own options that stand alone.
const QStringList kQtFlagOptions = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),        QStringLiteral("testability"),
};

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

QStringList WithoutQtOptions(const QStringList& arguments) {
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (i == 0 || !argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-")) {
      kept << argument;
      continue;
    }
    if (argument == QStringLiteral("--")) {
      kept << arguments.mid(i);
      break;
    }
    // Qt takes its options with one dash or two.
    const QString word = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    const qsizetype equals = word.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? word : word.left(equals);
    if (kQtValueOptions.contains(name)) {
      if (equals < 0) ++i;  // its value is the next argument
    } else if (!kQtFlagOptions.contains(name) || equals >= 0) {
      kept << argument;
    }
  }
  return kept;
}

WindowCommandLine ReadWindowCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const QCommandLineOption& option : WindowOptions()) parser.addOption(option);
  WindowCommandLine line;
  const bool parsed = parser.parse(WithoutQtOptions(arguments));
  line.help = parser.isSet(kHelpName);
  line.version = parser.isSet(kVersionName);
  line.language = parser.value(kLanguageName);
  if (!parsed) {
    line.error = parser.errorText();
    return line;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1)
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
