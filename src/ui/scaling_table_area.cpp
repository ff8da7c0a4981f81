#include "ui/scaling_table_area.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

#include "ui/card_widget.h"
#include "ui/chip_widget.h"
#include "ui/fonts.h"
#include "ui/picture_resource.h"
#include "ui/scaled_rect.h"
#include "ui/table_geometry.h"
#include "ui/table_parts.h"

namespace durorave {

namespace {

using table_geometry::kHeight;
using table_geometry::kWidth;

void SetColours(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette colours = widget->palette();
  colours.setColor(role, colour);
  widget->setPalette(colours);
}

// The picture of an image control for its size on the screen: at scale 1 on
// a screen of ratio 1 exactly the built-in picture, otherwise the scale-2
// picture smoothed to the control's device pixels.
QPixmap PictureFor(const QString& name, const QSize& size, qreal ratio) {
  const QSize device(qRound(size.width() * ratio), qRound(size.height() * ratio));
  QImage image =
      CachedPicture(name, PictureScaleFor(ratio * size.width() / CachedPicture(name).width()));
  if (image.size() != device)
    image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  image.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(image);
}

}  // namespace

ScalingTableArea::ScalingTableArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Felt"));
  setAutoFillBackground(true);
  SetColours(this, QPalette::Window, table_geometry::kGreen);
  surface_ = new QWidget(this);
  surface_->setObjectName(QStringLiteral("ClientArea"));
  surface_->setGeometry(0, 0, kWidth, kHeight);
  surface_->setAutoFillBackground(true);
  SetColours(surface_, QPalette::Window, table_geometry::kGreen);
  SetColours(surface_, QPalette::WindowText, table_geometry::kYellow);
  surface_->setFont(TableFont(16));
}

QSize ScalingTableArea::sizeHint() const { return {kWidth, kHeight}; }

void ScalingTableArea::RecordLayout(const QWidget* notScaled) {
  for (QObject* child : surface_->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget == notScaled) continue;
    const int fontHeight = widget->testAttribute(Qt::WA_SetFont) ? widget->font().pixelSize() : 0;
    QString picture;
    if (widget->objectName().startsWith(QStringLiteral("ImgChip")))
      picture = widget->objectName().toUpper();
    placements_.push_back({widget, widget->geometry(), fontHeight, picture});
  }
  pictureRatio_ = 0;
  ApplyScale(scale_);
}

qreal ScalingTableArea::FittingScale() const {
  // Never below 1: on a screen smaller than the table it keeps its pixels,
  // centred, as it did before it could be scaled.
  const qreal across = static_cast<qreal>(width()) / kWidth;
  const qreal down = static_cast<qreal>(height()) / kHeight;
  return std::max<qreal>(1, std::min(across, down));
}

void ScalingTableArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ApplyScale(FittingScale());
}

void ScalingTableArea::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The pictures for the screen the window shows on.
  ApplyScale(scale_);
}

void ScalingTableArea::ApplyScale(qreal scale) {
  const qreal ratio = devicePixelRatio();
  const bool resized = scale != scale_;
  if (resized || ratio != pictureRatio_) {
    scale_ = scale;
    pictureRatio_ = ratio;
    for (const Placement& placed : placements_) {
      QWidget* widget = placed.widget;
      const QRect rect = ScaledRect(placed.rect, scale);
      if (!placed.picture.isEmpty()) {
        widget->setGeometry(rect);
        static_cast<QLabel*>(widget)->setPixmap(PictureFor(placed.picture, rect.size(), ratio));
        continue;
      }
      if (!resized) continue;
      if (placed.fontHeight) {
        QFont font = widget->font();
        font.setPixelSize(qRound(placed.fontHeight * scale));
        widget->setFont(font);
      }
      if (qobject_cast<CardWidget*>(widget) || qobject_cast<ChipWidget*>(widget))
        widget->setFixedSize(rect.size());
      widget->setGeometry(rect);
      if (auto* label = qobject_cast<TableLabel*>(widget)) label->FitCaption();
      if (auto* panel = qobject_cast<BevelPanel*>(widget)) panel->SetEdgeWidth(qRound(scale));
    }
    if (resized) {
      surface_->setFont(TableFont(qRound(16 * scale)));
      emit ScaleChanged(scale);
    }
  }
  const QSize size(qRound(kWidth * scale), qRound(kHeight * scale));
  surface_->setGeometry(QRect(QPoint(std::max(0, (width() - size.width()) / 2),
                                     std::max(0, (height() - size.height()) / 2)),
                              size));
}

}  // namespace durorave
