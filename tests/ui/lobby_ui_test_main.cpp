#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[]) {
  // Headless unless a platform is asked for, also when tests are only listed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Durorave"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
