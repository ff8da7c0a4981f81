#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace durorave {

// The green felt below the table's menu bar, holding the table surface of
// 640 x 446 logical pixels. When the felt is larger than the table (the
// window maximized), the surface and every control on it scale up uniformly
// to fit, centred and crisp: each control keeps its logical rectangle and
// font height, and is placed and sized at Scale() times them.
class ScalingTableArea : public QWidget {
  Q_OBJECT

 public:
  explicit ScalingTableArea(QWidget* parent);

  // The surface the table's controls are created on.
  QWidget* Surface() const { return surface_; }
  // Takes the controls' logical places from where they now are; call once,
  // after every control is on the surface.
  void RecordLayout(const QWidget* notScaled);
  // How many times its logical size the table is drawn: 1, or more on a
  // felt larger than the table.
  qreal Scale() const { return scale_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  void ScaleChanged(qreal scale);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Placement {
    QWidget* widget;
    QRect rect;
    int fontHeight;   // 0: the font of the table
    QString picture;  // the picture an image control shows
  };

  qreal FittingScale() const;
  void ApplyScale(qreal scale);

  QWidget* surface_;
  std::vector<Placement> placements_;
  qreal scale_ = 1;
  qreal pictureRatio_ = 0;  // the device pixel ratio the pictures were made for
};

}  // namespace durorave
