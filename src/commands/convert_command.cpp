#include "commands/convert_command.h"

#include <QFileInfo>

#include "commands/dialog_texts.h"
#include "export/convert_bitmap_file.h"
#include "platform/handler_guard.h"

namespace tavolux {

namespace {

FileDialogOptions OpenDialogOptions(Platform& platform, const ConvertCommandMemory& memory) {
  FileDialogOptions options;
  options.filter = FileDialogText(kBitmapFilter);
  options.defaultSuffix = QStringLiteral("bmp");
  options.initialFolder = memory.lastBitmap.isEmpty() ? platform.DesktopFolder()
                                                      : QFileInfo(memory.lastBitmap).absolutePath();
  options.suggestedName = memory.lastBitmap;
  options.confirmOverwrite = false;
  return options;
}

FileDialogOptions SaveDialogOptions(const QString& bitmapPath) {
  FileDialogOptions options;
  options.filter = FileDialogText(kGifFilter);
  options.defaultSuffix = QStringLiteral("gif");
  options.suggestedName = SuggestedGifName(bitmapPath);
  options.confirmOverwrite = true;
  return options;
}

}  // namespace

QString SuggestedGifName(const QString& bitmapPath) {
  const QFileInfo info(bitmapPath);
  const QString name = info.fileName();
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot <= 0) return bitmapPath;
  return bitmapPath.left(bitmapPath.size() - (name.size() - dot));
}

void ConvertBitmapToGifCommand(Platform& platform, ConvertCommandMemory& memory) {
  const std::optional<QString> bitmapPath =
      platform.OpenFileName(OpenDialogOptions(platform, memory));
  if (!bitmapPath) return;
  memory.lastBitmap = *bitmapPath;

  const std::optional<QString> gifPath = platform.SaveFileName(SaveDialogOptions(*bitmapPath));
  if (!gifPath) return;

  const GifWriteResult result = ConvertBitmapFile(*bitmapPath, *gifPath);
  switch (result.outcome) {
    case GifWriteOutcome::written:
      break;
    case GifWriteOutcome::notConvertible:
    case GifWriteOutcome::encoderFailed:
      platform.ShowInformation(result.message);
      break;
    case GifWriteOutcome::fileError:
    case GifWriteOutcome::bitmapUnreadable:
      ShowFailure(platform, result.message.toUtf8().constData());
      break;
  }
}

}  // namespace tavolux
