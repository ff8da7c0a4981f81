#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[]) {
  // Headless unless a platform is asked for, also when tests are only listed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The stake box takes the focus as it appears: a caret that stays on (no
  // blinking) keeps the pictures the tests compare the same from one grab
  // to the next.
  QApplication::setCursorFlashTime(0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
