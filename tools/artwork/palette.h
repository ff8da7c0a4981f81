#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRgb>

namespace durorave::artwork {

// The eight colours the card faces are held in.
QList<QRgb> CardFacePalette();
// The standard 16-colour palette of the card back and the chips.
QList<QRgb> StandardPalette();

// The palette colour nearest to each pixel among `inks` (no dithering), then
// stored as an indexed image with `palette` as its colour table.
QImage Quantize(const QImage& image, const QList<QRgb>& inks, const QList<QRgb>& palette);

// An indexed copy of an image that already uses only palette colours.
QImage Indexed(const QImage& image, const QList<QRgb>& palette);

}  // namespace durorave::artwork
