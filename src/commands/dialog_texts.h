#pragma once
// The texts of the file dialogs and message boxes in the window's language:
// `source` is marked where it is written with QT_TRANSLATE_NOOP and the
// context named here; with no translation it is shown as it is.
#include <QCoreApplication>
#include <QString>

namespace tavolux {

// Dialog titles and filters (context "FileDialogs").
inline QString FileDialogText(const char* source) {
  return QCoreApplication::translate("FileDialogs", source);
}

// Message boxes' texts (context "MessageBoxes").
inline QString MessageText(const char* source) {
  return QCoreApplication::translate("MessageBoxes", source);
}

}  // namespace tavolux
