#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdint>

#include "ui/chip_type.h"

namespace durorave {

// One casino chip, 32 x 32 whatever size is asked for (only setFixedSize
// changes it, as for the card), with its value printed
// in the middle. It paints onto its parent like the card (see card_widget.h)
// and must likewise stay a non-native child without WA_OpaquePaintEvent.
class ChipWidget : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int32_t ChipValue READ ChipValue WRITE SetChipValue)
  Q_PROPERTY(durorave::TChipType ChipType READ ChipType WRITE SetChipType)

 public:
  static constexpr int kSize = 32;

  // Throws PlatformError when a picture cannot be loaded.
  explicit ChipWidget(QWidget* parent = nullptr);
  ~ChipWidget() override;

  int32_t ChipValue() const { return chipValue_; }
  TChipType ChipType() const { return chipType_; }
  QColor NumberColor() const { return numberColor_; }
  QColor ShadowColor() const { return shadowColor_; }

  // Both paint the chip again, also when the value stays the same.
  void SetChipValue(int32_t value);
  // Also sets the colours of the number and its shadow.
  void SetChipType(TChipType type);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& Look();
  const QImage& Enlarged();

  int32_t chipValue_ = 10;
  TChipType chipType_ = TChipType::RedChip;
  QColor numberColor_;
  QColor shadowColor_;
  QImage enlarged_;
  TChipType enlargedType_ = TChipType::RedChip;
  QImage look_;
  TChipType lookType_ = TChipType::RedChip;
  int32_t lookValue_ = 0;
  QFont lookFont_;
};

}  // namespace durorave
