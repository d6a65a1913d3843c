#include "platform/fake_platform.h"

#include <QPrinter>

#include "platform/app_title.h"

namespace tavolux {

QVariant RecordedSettings::Value(const QString& key, const QVariant& fallback) const {
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

void RecordedSettings::SetValue(const QString& key, const QVariant& value) { values[key] = value; }

void FakePlatform::ShowInformation(const QString& text) {
  messages.push_back({MessageKind::information, QString::fromUtf8(kApplicationTitle), text});
}

void FakePlatform::ShowError(const QString& text) {
  messages.push_back({MessageKind::error, QString::fromUtf8(kApplicationTitle), text});
}

void FakePlatform::ShowNote(const QString& text) {
  messages.push_back({MessageKind::note, QString::fromUtf8(kApplicationTitle), text});
}

bool FakePlatform::Ask(const QString& text) {
  messages.push_back({MessageKind::question, QString::fromUtf8(kApplicationTitle), text});
  if (askAnswers.empty()) return false;
  const bool answer = askAnswers.front();
  askAnswers.pop_front();
  return answer;
}

SaveChoice FakePlatform::AskSaveChanges(const QString& text) {
  saveQuestions.push_back(text);
  if (saveChoices.empty()) return SaveChoice::discard;
  const SaveChoice answer = saveChoices.front();
  saveChoices.pop_front();
  return answer;
}

void FakePlatform::Beep() { ++beeps; }

std::optional<QString> FakePlatform::AnswerFileDialog(bool save, const FileDialogOptions& options) {
  fileDialogs.push_back({save, options});
  if (fileAnswers.empty()) return std::nullopt;
  const QString path = fileAnswers.front().value_or(QString());
  const bool chosen = fileAnswers.front().has_value();
  fileAnswers.pop_front();
  if (!chosen) return std::nullopt;
  return path;
}

std::optional<QString> FakePlatform::OpenFileName(const FileDialogOptions& options) {
  return AnswerFileDialog(false, options);
}

std::optional<QString> FakePlatform::SaveFileName(const FileDialogOptions& options) {
  return AnswerFileDialog(true, options);
}

bool FakePlatform::RunPrintDialog(QPrinter& printer) {
  ++printDialogs;
  if (!printDialogAccepts) return false;
  if (!printToFile.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToFile);
  }
  return true;
}

bool FakePlatform::RunPrinterSetup(QPrinter&) {
  ++printerSetups;
  return printerSetupAccepts;
}

QDate FakePlatform::Today() { return today; }

int FakePlatform::RandomBelow(int bound) {
  if (bound <= 1) return 0;
  if (!randomAnswers.empty()) {
    const int answer = randomAnswers.front();
    randomAnswers.pop_front();
    return ((answer % bound) + bound) % bound;
  }
  return std::uniform_int_distribution<int>(0, bound - 1)(generator_);
}

void FakePlatform::OpenUrl(const QString& url) { urlsOpened.push_back(url); }

QString FakePlatform::DesktopFolder() { return desktopFolder; }

}  // namespace tavolux
