#include "ui/lobby_picture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRadialGradient>
#include <QResource>
#include <QSaveFile>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/platform_error.h"

namespace durorave {

namespace {

constexpr QSizeF kLayoutSize(288, 191);

// Part of a kept picture's name: change it whenever DrawFelt or
// DrawLobbyPicture draws differently, so that no picture of the old look is
// read back.
constexpr int kDrawingVersion = 1;

// A kept picture: this header, then its rows of pixels as a Format_RGB32
// QImage holds them, so that it can be shown straight from the mapped file:
// no decoding, and no fresh memory to fault in (on this project's machines
// decoding a full-screen PPM cost 14 ms for 1024 x 768, nearly all of it
// page faults; mapping it costs 0.2 ms).
struct KeptHeader {
  char magic[8];  // "DVLOBBY1"
  uint32_t width;
  uint32_t height;
};
static_assert(sizeof(KeptHeader) == 16, "rows stay 32-bit aligned in the mapping");

QString& Folder() {
  static QString folder;
  return folder;
}

// A digest of the built-in vectors and the drawing's version.
const QString& SceneDigest() {
  static const QString scene = [] {
    const QResource svg(QStringLiteral(":/LOBBY.svg"));
    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(QByteArrayView(reinterpret_cast<const char*>(svg.data()), svg.size()));
    digest.addData(QByteArray::number(kDrawingVersion));
    return QString::fromLatin1(digest.result().toHex().left(16));
  }();
  return scene;
}

// "lobby-1920x1080-<scene>.rgb32".
QString KeptName(QSize pixels) {
  return QStringLiteral("lobby-%1x%2-%3.rgb32")
      .arg(pixels.width())
      .arg(pixels.height())
      .arg(SceneDigest());
}

// Blue baize: a vignette with a fine fixed grain, the same on every run.
void DrawFelt(QImage& image) {
  {
    QPainter painter(&image);
    painter.scale(image.width() / kLayoutSize.width(), image.height() / kLayoutSize.height());
    QRadialGradient light(QPointF(170, 100), 220);
    light.setColorAt(0, QColor(20, 70, 170));
    light.setColorAt(1, QColor(5, 20, 70));
    painter.fillRect(QRectF(QPointF(0, 0), kLayoutSize), light);
  }
  uint32_t seed = 20250611u;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int grain = static_cast<int>(seed >> 29) - 4;
      const QRgb c = line[x];
      line[x] = qRgb(std::clamp(qRed(c) + grain, 0, 255), std::clamp(qGreen(c) + grain, 0, 255),
                     std::clamp(qBlue(c) + 2 * grain, 0, 255));
    }
  }
}

}  // namespace

QImage DrawLobbyPicture(QSize pixels) {
  QSvgRenderer scene(QStringLiteral(":/LOBBY.svg"));
  if (!scene.isValid()) throw PlatformError("Cannot load the picture LOBBY.svg");
  QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  DrawFelt(image);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  scene.render(&painter, QRectF(image.rect()));
  return image;
}

void KeepLobbyPicture(const QString& folder, const QImage& picture) {
  if (folder.isEmpty() || picture.isNull() || !QDir().mkpath(folder)) return;
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  // Another copy of the game may read it meanwhile: it sees the whole file or none.
  QSaveFile file(QDir(folder).filePath(KeptName(pixels.size())));
  if (!file.open(QIODevice::WriteOnly)) return;
  const KeptHeader header{{'D', 'V', 'L', 'O', 'B', 'B', 'Y', '1'},
                          static_cast<uint32_t>(pixels.width()),
                          static_cast<uint32_t>(pixels.height())};
  bool written = file.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header;
  for (int y = 0; written && y < pixels.height(); ++y) {
    const qint64 line = qint64(pixels.width()) * 4;
    written = file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), line) == line;
  }
  if (!written || !file.commit()) return;
  // Pictures of an earlier scene or drawing are never read again.
  QDir kept(folder);
  for (const QString& name :
       kept.entryList({QStringLiteral("lobby-*.rgb32")}, QDir::Files | QDir::NoDotAndDotDot)) {
    if (!name.endsWith(QLatin1Char('-') + SceneDigest() + QStringLiteral(".rgb32")))
      kept.remove(name);
  }
}

namespace {

// The kept picture of that size and scene, its header checked; null when
// there is none or it is damaged.
std::unique_ptr<QFile> OpenKept(const QString& folder, QSize pixels) {
  if (folder.isEmpty() || pixels.isEmpty()) return nullptr;
  auto file = std::make_unique<QFile>(QDir(folder).filePath(KeptName(pixels)));
  const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
  if (!file->open(QIODevice::ReadOnly) || file->size() != qint64(sizeof(KeptHeader)) + bytes)
    return nullptr;
  KeptHeader header{};
  if (file->read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
      std::memcmp(header.magic, "DVLOBBY1", sizeof header.magic) != 0 ||
      header.width != static_cast<uint32_t>(pixels.width()) ||
      header.height != static_cast<uint32_t>(pixels.height()))
    return nullptr;
  return file;
}

}  // namespace

QImage ReadKeptLobbyPicture(const QString& folder, QSize pixels) {
  std::unique_ptr<QFile> file = OpenKept(folder, pixels);
  if (!file) return {};
  // Read-only: the image copies itself before any change.
  const uchar* mapped = file->map(0, file->size());
  if (!mapped) return {};
  // The picture lies in the mapped file, which goes when the last copy of the
  // image does.
  QFile* owner = file.release();
  return QImage(
      mapped + sizeof(KeptHeader), pixels.width(), pixels.height(), pixels.width() * 4,
      QImage::Format_RGB32, [](void* kept) { delete static_cast<QFile*>(kept); }, owner);
}

bool HasKeptLobbyPicture(const QString& folder, QSize pixels) {
  return OpenKept(folder, pixels) != nullptr;
}

bool ReadKeptLobbyPictureInto(const QString& folder, QImage& target, const QRect& area) {
  const bool opaqueRgb = target.format() == QImage::Format_RGB32 ||
                         target.format() == QImage::Format_ARGB32_Premultiplied ||
                         target.format() == QImage::Format_ARGB32;
  if (!opaqueRgb || !target.rect().contains(area)) return false;
  std::unique_ptr<QFile> file = OpenKept(folder, area.size());
  if (!file) return false;
  const qint64 line = qint64(area.width()) * 4;
  uchar* const into = target.bits() + qint64(area.top()) * target.bytesPerLine() + area.left() * 4;
  // Rows that follow each other in the target too: one read for all.
  if (target.bytesPerLine() == line)
    return file->read(reinterpret_cast<char*>(into), line * area.height()) == line * area.height();
  for (int y = 0; y < area.height(); ++y)
    if (file->read(reinterpret_cast<char*>(into + y * target.bytesPerLine()), line) != line)
      return false;
  return true;
}

void SetLobbyPictureFolder(const QString& folder) { Folder() = folder; }

QString LobbyPictureFolder() { return Folder(); }

}  // namespace durorave
