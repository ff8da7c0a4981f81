#include "ui/chip_widget.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "ui/fonts.h"
#include "ui/picture_resource.h"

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

const QImage& Faces(int scale) { return CachedPicture(QStringLiteral("CHIPSET"), scale); }
const QImage& Mask(int scale) { return CachedMonochromePicture(QStringLiteral("CHIPMASK"), scale); }

}  // namespace

ChipWidget::ChipWidget(QWidget* parent) : QWidget(parent) {
  // Checked now, so that a missing picture fails here and not while painting.
  for (int scale : {1, 2})
    for (const char* name : {"CHIPSET", "CHIPMASK"}) CheckPicture(name, scale);
  setFixedSize(kSize, kSize);
  setFont(ChipNumberFont());
  SetChipType(TChipType::RedChip);
}

ChipWidget::~ChipWidget() = default;

void ChipWidget::SetChipValue(int32_t value) {
  chipValue_ = value;
  update();
}

void ChipWidget::SetChipType(TChipType type) {
  chipType_ = type;
  const NumberColours& colours = kNumberColours.at(static_cast<size_t>(type));
  numberColor_ = colours.number;
  shadowColor_ = colours.shadow;
  update();
}

// Drawn straight onto what lies beneath, as the card is (card_widget.cpp):
// Qt has already painted the parent and the lower chips of a stack here.
void ChipWidget::paintEvent(QPaintEvent*) { QPainter(this).drawImage(QRectF(rect()), Look()); }

// The chip as it shows, face and number, drawn once into a picture of its
// size in device pixels and kept while nothing about it changes: a pile
// repaints dozens of chips, and laying out their numbers every time was most
// of a table's repaint. Above a device pixel ratio of 1 the scale-2 pictures
// are drawn into the chip's logical square, and the number at the screen's
// resolution.
const QImage& ChipWidget::Look() {
  const qreal ratio = devicePixelRatio();
  const QSize device(qRound(width() * ratio), qRound(height() * ratio));
  if (look_.size() == device && lookType_ == chipType_ && lookValue_ == chipValue_ &&
      lookFont_ == font())
    return look_;
  look_ = QImage(device, QImage::Format_ARGB32_Premultiplied);
  look_.setDevicePixelRatio(ratio);
  look_.fill(Qt::transparent);
  lookType_ = chipType_;
  lookValue_ = chipValue_;
  lookFont_ = font();

  QPainter painter(&look_);
  painter.setFont(font());
  if (size() == QSize(kSize, kSize)) {
    const int scale = PictureScaleFor(ratio);
    painter.drawImage(
        QRect(0, 0, kSize, kSize),
        CachedShapedPicture(QStringLiteral("CHIPSET"), QStringLiteral("CHIPMASK"), scale),
        QRect(static_cast<int>(chipType_) * kSize * scale, 0, kSize * scale, kSize * scale));
  } else {
    painter.drawImage(QRectF(rect()), Enlarged());
  }

  // The number one pixel up and left of its shadow at the centre (one
  // enlarged pixel on an enlarged chip); both are clipped to the chip. The
  // font grows with the chip (see the table's scaling).
  const QString text = QString::number(chipValue_);
  const QFontMetrics metrics = painter.fontMetrics();
  const int step = std::max(1, qRound(static_cast<qreal>(width()) / kSize));
  const int x = width() / 2 - metrics.horizontalAdvance(text) / 2;
  const int y = height() / 2 - metrics.height() / 2;
  const int baseline = metrics.ascent();
  painter.setPen(shadowColor_);
  painter.drawText(x, y + baseline, text);
  painter.setPen(numberColor_);
  painter.drawText(x - step, y - step + baseline, text);
  return look_;
}

// The disc of an enlarged chip, smoothed to its size in device pixels with a
// blended edge, as an enlarged card is drawn.
const QImage& ChipWidget::Enlarged() {
  const qreal ratio = devicePixelRatio();
  const QSize device(qRound(width() * ratio), qRound(height() * ratio));
  if (enlarged_.size() == device && enlargedType_ == chipType_) return enlarged_;
  const int scale = PictureScaleFor(ratio * width() / kSize);
  QImage shape = Mask(scale).convertToFormat(QImage::Format_Grayscale8);
  shape.invertPixels();
  enlarged_ =
      Faces(scale)
          .copy(static_cast<int>(chipType_) * kSize * scale, 0, kSize * scale, kSize * scale)
          .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_ARGB32);
  // In plain pixels while the shape is applied: the ratio a picture takes
  // from its name would scale the shape as it is painted in.
  enlarged_.setDevicePixelRatio(1);
  enlarged_.setAlphaChannel(shape.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  enlarged_.setDevicePixelRatio(ratio);
  enlargedType_ = chipType_;
  return enlarged_;
}

}  // namespace durorave
