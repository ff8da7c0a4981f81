#include "ui/placed_button.h"

#include <QPushButton>

namespace durorave {

QPushButton* MakePlacedButton(QWidget* parent, const char* objectName, const QString& caption,
                              QRect place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
  button->setGeometry(place);
  return button;
}

}  // namespace durorave
