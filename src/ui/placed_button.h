#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace durorave {

// A push button at a fixed place, named for the code (objectName) and for a
// screen reader (its caption without the "&" of its accelerator).
QPushButton* MakePlacedButton(QWidget* parent, const char* objectName, const QString& caption,
                              QRect place);

}  // namespace durorave
