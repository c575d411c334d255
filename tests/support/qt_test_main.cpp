// Runs GoogleTest inside a tintora::Application on the offscreen platform.
#include <gtest/gtest.h>

#include "ui/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tintora::Application application(argc, argv);
  // A blinking caret would repaint on its own and blur counts of paint events.
  QApplication::setCursorFlashTime(0);
  return RUN_ALL_TESTS();
}
