#pragma once
// The desktop as Qt gives it: QMessageBox, QFileDialog, QPrintDialog,
// QPageSetupDialog, the system beep, the system clock, QRandomGenerator and
// QDesktopServices, and QSettings for the user's settings.  Dialogs open over
// the active window.
#include <memory>

#include "platform/platform.h"

namespace tavolux {

class QtPlatform : public Platform {
 public:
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
  // The ini file the user scope names, opened when first asked for.
  Settings& UserSettings() override;
  const OutputTexts& Texts() override;
  // The window's language; `texts` must outlive the platform's use (English
  // until set).
  void SetTexts(const OutputTexts& texts) { texts_ = &texts; }

 private:
  std::unique_ptr<Settings> settings_;
  const OutputTexts* texts_ = nullptr;
};

}  // namespace tavolux
