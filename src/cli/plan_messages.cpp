#include "cli/plan_messages.h"

#include <QCoreApplication>

#include "measures/escaped_text.h"

namespace tavolux {

void Say(const PlanStreams& streams, std::string_view message) {
  streams.err << EscapedText(message) << "\n";
}

std::string Message(const PlanStreams& streams, const char* source,
                    std::initializer_list<std::string_view> arguments) {
  QString text =
      streams.translator ? streams.translator->translate("PlanMessages", source) : QString();
  if (text.isEmpty()) text = QString::fromUtf8(source);
  for (std::string_view argument : arguments)
    text = text.arg(QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size())));
  return text.toStdString();
}

void SayCannotWrite(const PlanStreams& streams, std::string_view path, std::string_view reason) {
  Say(streams,
      "tavolux-plan: " + Message(streams, QT_TRANSLATE_NOOP("PlanMessages", "cannot write %1: %2"),
                                 {path, reason}));
}

}  // namespace tavolux
