// Runs a window test program inside one TavoluxApplication on the offscreen
// platform, whose error boxes go to the same fake platform as the windows'.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "app/tavolux_application.h"
#include "test_application.h"

namespace tavolux::testing {

FakePlatform& TestPlatform() {
  static FakePlatform platform;
  return platform;
}

}  // namespace tavolux::testing

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  tavolux::TavoluxApplication app(argc, argv, tavolux::testing::TestPlatform());
  // The windows' settings go to a folder of the run's own, never the user's.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  return RUN_ALL_TESTS();
}
