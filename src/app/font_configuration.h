#pragma once
// Fontconfig's start, read on a thread of its own while the application
// connects to the display.  Qt's font database reads the font configuration
// and the font caches (FcInit) when the first window first measures a text:
// a quarter of the work before the main window shows, and none of it needs
// the display.  The reading is finished (Wait) before any window is made, so
// that Qt finds the configuration read and never reads it a second time.
#include <thread>

namespace tavolux {

class EarlyFontConfiguration {
 public:
  // Starts the reading, before the application object is made.
  EarlyFontConfiguration();
  ~EarlyFontConfiguration();
  EarlyFontConfiguration(const EarlyFontConfiguration&) = delete;
  EarlyFontConfiguration& operator=(const EarlyFontConfiguration&) = delete;

  // Returns once the configuration is read.
  void Wait();

 private:
  std::thread reader_;
};

}  // namespace tavolux
