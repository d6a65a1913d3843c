#pragma once
// A scripted Platform for tests: nothing blocks, every dialog is answered from
// the script below, and everything shown is recorded in order.
//
// Script (set before the code under test runs):
//   fileAnswers      answers of the open/save dialogs, first first; a nullopt
//                    entry, or an empty queue, is a cancelled dialog.
//   askAnswers       answers of Ask, first first; empty queue answers No.
//   saveChoices      answers of the unsaved-changes question, first first;
//                    an empty queue answers Discard.
//   printDialogAccepts / printerSetupAccepts   false for Cancel.
//   printToFile      when set and the print dialog is accepted, the printer
//                    is turned into a PDF printer writing that file (as the
//                    print dialog's "print to file" does).
//   today, randomAnswers (taken first first, each reduced below the bound;
//                    when empty a fixed-seed generator answers), desktopFolder.
//   settings         the user's settings as the run finds them; what the
//                    program writes is recorded there.  Nothing reaches the
//                    user's configuration folder.
//   texts            the windows' language (English when unset).
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "platform/platform.h"

namespace tavolux {

// Settings in memory, every value as it was last set.
class RecordedSettings : public Settings {
 public:
  std::map<QString, QVariant> values;

  QVariant Value(const QString& key, const QVariant& fallback) const override;
  void SetValue(const QString& key, const QVariant& value) override;
};

class FakePlatform : public Platform {
 public:
  enum class MessageKind { information, error, note, question };
  struct Message {
    MessageKind kind;
    QString title;  // the caption the box would carry
    QString text;
  };
  struct FileDialog {
    bool save;
    FileDialogOptions options;
  };

  // Script.
  std::deque<std::optional<QString>> fileAnswers;
  std::deque<bool> askAnswers;
  std::deque<SaveChoice> saveChoices;
  bool printDialogAccepts = true;
  bool printerSetupAccepts = true;
  QString printToFile;
  QDate today{2026, 12, 22};
  std::deque<int> randomAnswers;
  QString desktopFolder = QStringLiteral("/tmp");
  RecordedSettings settings;
  const OutputTexts* texts = nullptr;

  // Records.
  std::vector<Message> messages;
  std::vector<QString> saveQuestions;  // the unsaved-changes questions asked, apart
  int beeps = 0;
  std::vector<FileDialog> fileDialogs;
  int printDialogs = 0;
  int printerSetups = 0;
  std::vector<QString> urlsOpened;

  void ShowInformation(const QString& text) override;
  void ShowError(const QString& text) override;
  void ShowNote(const QString& text) override;
  bool Ask(const QString& text) override;
  SaveChoice AskSaveChanges(const QString& text) override;
  void Beep() override;
  std::optional<QString> OpenFileName(const FileDialogOptions& options) override;
  std::optional<QString> SaveFileName(const FileDialogOptions& options) override;
  bool RunPrintDialog(QPrinter& printer) override;
  bool RunPrinterSetup(QPrinter& printer) override;
  QDate Today() override;
  int RandomBelow(int bound) override;
  void OpenUrl(const QString& url) override;
  QString DesktopFolder() override;
  Settings& UserSettings() override { return settings; }
  const OutputTexts& Texts() override { return texts ? *texts : EnglishTexts(); }

 private:
  std::optional<QString> AnswerFileDialog(bool save, const FileDialogOptions& options);
  std::mt19937 generator_{20011927};
};

}  // namespace tavolux
