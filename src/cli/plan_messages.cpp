#include "cli/plan_messages.h"

#include <QCoreApplication>
#include <cstddef>

#include "measures/escaped_text.h"

namespace tavolux {

void Say(const PlanStreams& streams, std::string_view message) {
  streams.err << EscapedText(message) << "\n";
}

std::string Message(const PlanStreams& streams, const char* source,
                    std::initializer_list<std::string_view> arguments) {
  // The run's texts take turns between a batch's threads; the translator alone does not.
  if (streams.texts) return streams.texts->Filled("PlanMessages", source, arguments);
  return TranslatedMessage(streams.translator, source, arguments);
}

std::string TranslatedMessage(const QTranslator* translator, const char* source,
                              std::initializer_list<std::string_view> arguments) {
  const QString translated = translator ? translator->translate("PlanMessages", source) : QString();
  const std::string text = translated.isEmpty() ? std::string(source) : translated.toStdString();
  // %1 to %9 replaced in one pass, so that an argument holding "%2" stays as it is.
  std::string message;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
    if (text[i] == '%' && n >= 1 && n <= arguments.size() && n <= 9) {
      message += *(arguments.begin() + (n - 1));
      ++i;
    } else {
      message += text[i];
    }
  }
  return message;
}

const OutputTexts& DocumentTexts(const PlanStreams& streams) {
  return streams.texts ? *streams.texts : EnglishTexts();
}

void SayCannotWrite(const PlanStreams& streams, std::string_view path, std::string_view reason) {
  Say(streams,
      "tavolux-plan: " + Message(streams, QT_TRANSLATE_NOOP("PlanMessages", "cannot write %1: %2"),
                                 {path, reason}));
}

}  // namespace tavolux
