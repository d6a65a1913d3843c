#include "app/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <QtGlobal>
#include <clocale>

namespace tavolux {

EarlyFontConfiguration::EarlyFontConfiguration() {
  // The application object removes the desktop's start-up notice from the
  // environment as it connects: the reader, which reads the environment,
  // must not run then.  Such a start reads the configuration as Qt does.
  if (qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID")) return;
  // The locale the application object sets as it starts, set first, so that
  // it is not changed while the reader parses the configuration's numbers.
  std::setlocale(LC_ALL, "");
  reader_ = std::thread([] { FcInit(); });
}

EarlyFontConfiguration::~EarlyFontConfiguration() { Wait(); }

void EarlyFontConfiguration::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace tavolux
