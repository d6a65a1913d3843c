#include "cli/design_file_options.h"

#include <QString>

#include "cli/plan_files.h"
#include "design/design_error.h"
#include "files/quoted_text.h"

namespace tavolux {

bool ReadStartDesign(const std::optional<std::string>& path,
                     std::optional<DesignFileContent>& start, const PlanStreams& streams) {
  if (!path) return true;
  QString message;
  const QString name = QString::fromStdString(*path);
  const OutputTexts& texts = DocumentTexts(streams);
  if (streams.memory) {
    const auto input = streams.memory->inputs.find(*path);
    if (input != streams.memory->inputs.end())
      start = ReadDesignFileBytes(name, input->second, message, texts);
    else
      message = QString::fromStdString(texts.Filled(
          "DesignFile",
          QT_TRANSLATE_NOOP("DesignFile", "The design file \"%1\" is not among the run's files"),
          {name.toStdString()}));
  } else {
    start = ReadDesignFile(name, message, texts);
  }
  if (!start) Say(streams, WithFullStop(message.toStdString()));
  if (start && !start->notice.empty())
    Say(streams,
        WithFullStop("tavolux-plan: " +
                     texts.Filled("DesignFile",
                                  QT_TRANSLATE_NOOP("DesignFile", "note: the design file %1 %2"),
                                  {QuotedText(name, kWholeText).toStdString(), start->notice})));
  return start.has_value();
}

bool SaveDesign(const PlanDesign& design, const std::string& path, const PlanStreams& streams) {
  DesignFileContent content;
  content.panel = design.millimetrePanel.value_or(design.panel);
  if (design.millimetrePanel) content.textUnits = TextUnits::millimetres;
  content.imperialUnits = design.state.imperialUnits;
  content.note = design.note;
  content.species = design.species;
  const QString problem = UnwritableText(content, DocumentTexts(streams));
  if (!problem.isEmpty()) {
    SayCannotWrite(streams, path, problem.toStdString());
    return false;
  }
  return WriteOutputFile(path, DesignFileBytes(content), streams);
}

}  // namespace tavolux
