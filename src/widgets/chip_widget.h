#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "widgets/chip_type.h"

namespace durorave {

// One casino chip, 32 x 32 whatever size is asked for, with its value printed
// in the middle. It paints onto its parent like the card (see card_widget.h)
// and must likewise stay a non-native child without WA_OpaquePaintEvent.
class TChip : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int32_t ChipValue READ ChipValue WRITE SetChipValue)
  Q_PROPERTY(durorave::TChipType ChipType READ ChipType WRITE SetChipType)

 public:
  static constexpr int kSize = 32;

  // Throws PlatformError when a picture cannot be loaded.
  explicit TChip(QWidget* parent = nullptr);
  ~TChip() override;

  int32_t ChipValue() const { return chipValue_; }
  TChipType ChipType() const { return chipType_; }
  QColor NumberColor() const { return numberColor_; }
  QColor ShadowColor() const { return shadowColor_; }

  // Both repaint at once, also when the value stays the same.
  void SetChipValue(int32_t value);
  // Also sets the colours of the number and its shadow.
  void SetChipType(TChipType type);

  // Moves the chip; the size asked for is ignored.
  void SetBounds(int left, int top, int width, int height);

  // Whether the pictures shared by all chips are held now.
  static bool PicturesLoaded();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Pictures;

  int32_t chipValue_ = 10;
  TChipType chipType_ = TChipType::RedChip;
  QColor numberColor_;
  QColor shadowColor_;

  static int instanceCount_;
  static std::unique_ptr<Pictures> pictures_;
};

}  // namespace durorave
