#include "platform/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "platform/app_title.h"

namespace tavolux {
namespace {

constexpr const char* kSettingsOrganisation = "Tavolux";
constexpr const char* kSettingsApplication = "tavolux";

class FileSettings : public Settings {
 public:
  FileSettings()
      : settings_(QSettings::IniFormat, QSettings::UserScope, kSettingsOrganisation,
                  kSettingsApplication) {}
  QVariant Value(const QString& key, const QVariant& fallback) const override {
    return settings_.value(key, fallback);
  }
  void SetValue(const QString& key, const QVariant& value) override {
    settings_.setValue(key, value);
  }

 private:
  QSettings settings_;
};

int ShowBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, QString::fromUtf8(kApplicationTitle), text, buttons,
                  QApplication::activeWindow());
  return box.exec();
}

std::optional<QString> RunFileDialog(const FileDialogOptions& options, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(QApplication::activeWindow(), options.title, options.initialFolder, options.filter);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(options.defaultSuffix);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
  dialog.setSizeGripEnabled(true);
  if (!options.suggestedName.isEmpty()) dialog.selectFile(options.suggestedName);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return files.front();
}

}  // namespace

void QtPlatform::ShowInformation(const QString& text) {
  ShowBox(QMessageBox::Information, text, QMessageBox::Ok);
}

void QtPlatform::ShowError(const QString& text) {
  ShowBox(QMessageBox::Critical, text, QMessageBox::Ok);
}

void QtPlatform::ShowNote(const QString& text) {
  ShowBox(QMessageBox::NoIcon, text, QMessageBox::Ok);
}

bool QtPlatform::Ask(const QString& text) {
  return ShowBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

SaveChoice QtPlatform::AskSaveChanges(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kApplicationTitle), text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                  QApplication::activeWindow());
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveChoice::save;
    case QMessageBox::Discard:
      return SaveChoice::discard;
    default:
      return SaveChoice::cancel;
  }
}

void QtPlatform::Beep() { QApplication::beep(); }

std::optional<QString> QtPlatform::OpenFileName(const FileDialogOptions& options) {
  return RunFileDialog(options, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPlatform::SaveFileName(const FileDialogOptions& options) {
  return RunFileDialog(options, QFileDialog::AcceptSave);
}

bool QtPlatform::RunPrintDialog(QPrinter& printer) {
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  return dialog.exec() == QDialog::Accepted;
}

bool QtPlatform::RunPrinterSetup(QPrinter& printer) {
  QPageSetupDialog dialog(&printer, QApplication::activeWindow());
  return dialog.exec() == QDialog::Accepted;
}

QDate QtPlatform::Today() { return QDate::currentDate(); }

int QtPlatform::RandomBelow(int bound) {
  return static_cast<int>(QRandomGenerator::global()->bounded(bound));
}

void QtPlatform::OpenUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

QString QtPlatform::DesktopFolder() {
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  return desktop.isEmpty() ? QDir::homePath() : desktop;
}

Settings& QtPlatform::UserSettings() {
  if (!settings_) settings_ = std::make_unique<FileSettings>();
  return *settings_;
}

const OutputTexts& QtPlatform::Texts() { return texts_ ? *texts_ : EnglishTexts(); }

}  // namespace tavolux
