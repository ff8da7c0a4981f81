#include "widgets/chip_widget.h"

#include <QPainter>
#include <array>

#include "resources/picture_resource.h"
#include "widgets/table_fonts.h"

namespace durorave {

namespace {

struct NumberColours {
  QColor number;
  QColor shadow;
};

constexpr QColor kMaroon(128, 0, 0);
constexpr QColor kNavy(0, 0, 128);
constexpr QColor kGray(128, 128, 128);
constexpr QColor kSilver(192, 192, 192);
constexpr QColor kWhite(255, 255, 255);

// By chip type: red, blue, white, green, yellow.
constexpr std::array<NumberColours, 5> kNumberColours = {{
    {kMaroon, kWhite},
    {kNavy, kWhite},
    {kGray, kSilver},
    {kGray, kWhite},
    {kGray, kWhite},
}};

}  // namespace

struct TChip::Pictures {
  QImage faces = LoadPicture(QStringLiteral("CHIPSET"));
  QImage mask = LoadMonochromePicture(QStringLiteral("CHIPMASK"));
};

int TChip::instanceCount_ = 0;
std::unique_ptr<TChip::Pictures> TChip::pictures_;

TChip::TChip(QWidget* parent) : QWidget(parent) {
  if (instanceCount_ < 1) pictures_ = std::make_unique<Pictures>();
  setFixedSize(kSize, kSize);
  setFont(ChipNumberFont());
  SetChipType(TChipType::RedChip);
  ++instanceCount_;
}

TChip::~TChip() {
  --instanceCount_;
  if (instanceCount_ < 1) pictures_.reset();
}

bool TChip::PicturesLoaded() { return pictures_ != nullptr; }

void TChip::SetChipValue(int32_t value) {
  chipValue_ = value;
  repaint();
}

void TChip::SetChipType(TChipType type) {
  chipType_ = type;
  const NumberColours& colours = kNumberColours.at(static_cast<size_t>(type));
  numberColor_ = colours.number;
  shadowColor_ = colours.shadow;
  repaint();
}

void TChip::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
}

// Drawn straight onto what lies beneath, as the card is (card_widget.cpp):
// Qt has already painted the parent and the lower chips of a stack here.
void TChip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.drawImage(0, 0, pictures_->mask);
  painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  painter.drawImage(QPoint(0, 0), pictures_->faces,
                    QRect(static_cast<int>(chipType_) * kSize, 0, kSize, kSize));

  // The number one pixel up and left of the centre, its shadow one pixel
  // down and right of it; both are clipped to the chip.
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const QString text = QString::number(chipValue_);
  const QFontMetrics metrics = painter.fontMetrics();
  const int x = kSize / 2 - metrics.horizontalAdvance(text) / 2;
  const int y = kSize / 2 - metrics.height() / 2;
  const int baseline = metrics.ascent();
  painter.setPen(shadowColor_);
  painter.drawText(x, y + baseline, text);
  painter.setPen(numberColor_);
  painter.drawText(x - 1, y - 1 + baseline, text);
}

}  // namespace durorave
