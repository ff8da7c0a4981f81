// The lobby's background, drawn at the size it is shown rather than
// enlarged from a small picture.
#include "ui/lobby_picture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>

namespace durorave {
namespace {

// Pixels whose brightness differs from their right-hand neighbour's by more
// than 96 of 255: the crisp edges of outlines, pips and letters. The felt's
// grain is far finer than that, and an enlarged picture spreads each edge
// over several pixels.
int SharpEdges(const QImage& picture) {
  int edges = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x + 1 < picture.width(); ++x) {
      const int step = qGray(picture.pixel(x, y)) - qGray(picture.pixel(x + 1, y));
      edges += std::abs(step) > 96;
    }
  }
  return edges;
}

// The mean difference per colour channel (0..255) of `large` averaged over
// blocks of `factor` x `factor` pixels and `small`.
double DifferenceWhenAveraged(const QImage& large, const QImage& small, int factor) {
  double sum = 0;
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) {
      double r = 0, g = 0, b = 0;
      for (int d = 0; d < factor * factor; ++d) {
        const QRgb p = large.pixel(factor * x + d % factor, factor * y + d / factor);
        r += qRed(p), g += qGreen(p), b += qBlue(p);
      }
      const double n = factor * factor;
      const QRgb q = small.pixel(x, y);
      sum += std::abs(r / n - qRed(q)) + std::abs(g / n - qGreen(q)) + std::abs(b / n - qBlue(q));
    }
  }
  return sum / (3.0 * small.width() * small.height());
}

TEST(LobbyPicture, IsDrawnAtTheSizeItIsShown) {
  for (const QSize size : {QSize(288, 191), QSize(1024, 768), QSize(1920, 1080)})
    EXPECT_EQ(DrawLobbyPicture(size).size(), size);
}

// On a full-HD screen the picture has the sharp edges of a picture drawn
// for it, many times those of the layout's picture enlarged to that size.
TEST(LobbyPicture, IsSharpOnAFullHdScreen) {
  const QSize screen(1920, 1080);
  const int drawn = SharpEdges(DrawLobbyPicture(screen));
  const int enlarged = SharpEdges(
      DrawLobbyPicture({288, 191}).scaled(screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  RecordProperty("drawn", drawn);
  RecordProperty("enlarged", enlarged);
  EXPECT_GT(drawn, 5 * enlarged);
  EXPECT_GT(drawn, 2000);
}

// Drawn larger it is the same picture: averaged back down, it is close to
// the picture of the layout's size.
TEST(LobbyPicture, DepictsTheSameSceneAtEverySize) {
  const QImage small = DrawLobbyPicture({288, 191});
  EXPECT_LT(DifferenceWhenAveraged(DrawLobbyPicture({576, 382}), small, 2), 6.0);
  EXPECT_LT(DifferenceWhenAveraged(DrawLobbyPicture({1152, 764}), small, 4), 6.0);
  // Blue baize at a corner, the gold title at the top right.
  const QColor corner(small.pixel(2, 2));
  EXPECT_GT(corner.blue(), corner.red() + 20);
  int gold = 0;
  for (int y = 10; y < 55; ++y)
    for (int x = 180; x < 285; ++x) {
      const QColor c(small.pixel(x, y));
      gold += c.red() > 180 && c.green() > 100 && c.blue() < 100;
    }
  EXPECT_GT(gold, 200);
}

// A picture kept for a screen comes back pixel for pixel, for that size
// only, mapped or read straight into a window's back buffer at the widget's
// place; a damaged or foreign file, or no folder, gives nothing to show, and
// the lobby draws the picture instead.
TEST(LobbyPicture, KeptPictureIsReadBackOnlyWhenWhole) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("cache/durorave"));
  const QSize size(320, 200);
  const QImage drawn = DrawLobbyPicture(size);
  EXPECT_TRUE(ReadKeptLobbyPicture(folder, size).isNull()) << "nothing kept yet";
  EXPECT_FALSE(HasKeptLobbyPicture(folder, size));
  KeepLobbyPicture(folder, drawn);
  EXPECT_TRUE(HasKeptLobbyPicture(folder, size));
  EXPECT_EQ(ReadKeptLobbyPicture(folder, size), drawn);
  EXPECT_TRUE(ReadKeptLobbyPicture(folder, QSize(200, 320)).isNull());
  EXPECT_TRUE(ReadKeptLobbyPicture(QString(), size).isNull());
  // Back buffers of both 32-bit kinds, the picture filling one and lying
  // inside a wider one, whose rows are not the picture's.
  for (const auto& [format, buffer, at] :
       {std::tuple{QImage::Format_RGB32, size, QPoint(0, 0)},
        std::tuple{QImage::Format_ARGB32_Premultiplied, QSize(400, 260), QPoint(30, 40)}}) {
    QImage backBuffer(buffer, format);
    backBuffer.fill(Qt::red);
    ASSERT_TRUE(ReadKeptLobbyPictureInto(folder, backBuffer, QRect(at, size))) << format;
    EXPECT_EQ(backBuffer.copy(QRect(at, size)).convertToFormat(QImage::Format_RGB32), drawn)
        << format;
    if (buffer != size) {
      EXPECT_EQ(backBuffer.pixel(0, 0), QColor(Qt::red).rgb()) << "the rest left alone";
    }
  }
  QImage tooSmall(QSize(100, 100), QImage::Format_RGB32);
  EXPECT_FALSE(ReadKeptLobbyPictureInto(folder, tooSmall, QRect(QPoint(0, 0), size)));

  // A picture of an earlier scene goes when a new one is kept.
  QFile earlier(QDir(folder).filePath(QStringLiteral("lobby-320x200-0123456789abcdef.rgb32")));
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.close();
  KeepLobbyPicture(folder, drawn);
  const QStringList kept = QDir(folder).entryList(QDir::Files);
  ASSERT_EQ(kept.size(), 1) << kept.join(' ').toStdString();
  EXPECT_TRUE(kept[0].startsWith(QStringLiteral("lobby-320x200-"))) << kept[0].toStdString();
  QFile file(QDir(folder).filePath(kept[0]));
  struct Damage {
    const char* what;
    std::function<void(QByteArray&)> done;
  };
  const uint32_t otherSize[] = {200, 320};  // as many pixels, another shape
  const Damage damages[] = {
      {"cut short", [](QByteArray& bytes) { bytes.chop(5000); }},
      {"only its header", [](QByteArray& bytes) { bytes.truncate(16); }},
      {"another size in its header",
       [&](QByteArray& bytes) {
         bytes.replace(8, 8, reinterpret_cast<const char*>(otherSize), sizeof otherSize);
       }},
      {"another kind of file", [](QByteArray& bytes) { bytes.replace(0, 8, "P6\n320 2"); }},
      {"not a picture", [](QByteArray& bytes) { bytes = "not a picture at all"; }},
  };
  for (const Damage& damage : damages) {
    KeepLobbyPicture(folder, drawn);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    damage.done(bytes);
    file.resize(0);
    file.seek(0);
    file.write(bytes);
    file.close();
    EXPECT_TRUE(ReadKeptLobbyPicture(folder, size).isNull()) << damage.what;
    QImage backBuffer(size, QImage::Format_RGB32);
    EXPECT_FALSE(ReadKeptLobbyPictureInto(folder, backBuffer, backBuffer.rect())) << damage.what;
  }
}

}  // namespace
}  // namespace durorave
