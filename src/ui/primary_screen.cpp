#include "ui/primary_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace durorave {

ScreenSize PrimaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  return {screen->geometry().width(), screen->geometry().height()};
}

}  // namespace durorave
