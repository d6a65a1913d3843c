#pragma once
// The one seam between the program and the desktop: everything that waits for
// a person or touches the outside world.  Widgets call a Platform; the program
// installs QtPlatform, tests install FakePlatform (fake_platform.h), which
// answers every dialog from a script and records what was shown.
//
// Every message box is modal, has one OK button (except the questions) and carries the
// application title (app_title.h) as its caption.
#include <QDate>
#include <QString>
#include <optional>

#include "measures/output_texts.h"
#include "platform/settings.h"

class QPrinter;

namespace tavolux {

// Options of an open or save file dialog.
struct FileDialogOptions {
  QString title;            // dialog caption; empty for the platform's own
  QString filter;           // Qt filter list, e.g. "Bitmap Image (*.bmp)"
  QString defaultSuffix;    // appended when the name typed has none, e.g. "bmp"
  QString initialFolder;    // folder shown first; empty for the platform's choice
  QString suggestedName;    // file name proposed in the name box
  bool confirmOverwrite = true;  // save dialog: ask before replacing a file
};

// The answers of the unsaved-changes question.
enum class SaveChoice { save, discard, cancel };

class Platform {
 public:
  virtual ~Platform() = default;

  // Information box (information icon, OK) for limits the program checks.
  virtual void ShowInformation(const QString& text) = 0;
  // Error box (error icon, OK) for failures of a command.
  virtual void ShowError(const QString& text) = 0;
  // Help note: no icon, OK.
  virtual void ShowNote(const QString& text) = 0;
  // Yes/No question; true for Yes.
  virtual bool Ask(const QString& text) = 0;
  // The unsaved-changes question: Save, Discard or Cancel (also the answer
  // when the box is closed without a choice).
  virtual SaveChoice AskSaveChanges(const QString& text) = 0;

  virtual void Beep() = 0;

  // File dialogs: the chosen path, or nothing when cancelled.
  virtual std::optional<QString> OpenFileName(const FileDialogOptions& options) = 0;
  virtual std::optional<QString> SaveFileName(const FileDialogOptions& options) = 0;

  // The print dialog on `printer` (printer, copies, print to a PDF file);
  // false when cancelled.  The printer keeps the choices for the next job.
  virtual bool RunPrintDialog(QPrinter& printer) = 0;
  // The printer setup (page) dialog on `printer`; false when cancelled.
  virtual bool RunPrinterSetup(QPrinter& printer) = 0;

  // Today's date on the local clock.
  virtual QDate Today() = 0;
  // A pseudo-random integer in 0 .. bound-1 (bound >= 1).
  virtual int RandomBelow(int bound) = 0;
  // Opens a web address in the user's browser.
  virtual void OpenUrl(const QString& url) = 0;
  // The user's desktop folder, the initial folder of the file dialogs.
  virtual QString DesktopFolder() = 0;
  // The user's settings, for as long as the platform lives.
  virtual Settings& UserSettings() = 0;
  // The language the windows write their documents and messages in (the
  // materials lists, the design check's and the file readers' messages).
  virtual const OutputTexts& Texts() = 0;
};

}  // namespace tavolux
