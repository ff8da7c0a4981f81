// Draws one of the program's pictures and saves it as PNG:
//   durorave-artwork NAME OUTPUT [INPUT ...]
// NAME@2x draws it at scale 2. CARDSET takes the SVG card deck; ICON<size>
// (ICON48) renders the program's icon from its SVG at that size. LOBBY, the
// lobby's scene, is saved as SVG and takes the card deck.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>

#include "pictures.h"

int main(int argc, char* argv[]) {
  using namespace durorave::artwork;
  // The pictures never need a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: durorave-artwork NAME OUTPUT [INPUT ...]\n");
    return 2;
  }
  const QStringList inputs = args.mid(3);
  auto input = [&](int i) {
    if (i >= inputs.size()) throw std::runtime_error("an input file is missing");
    return inputs[i];
  };
  QString name = args[1];
  int scale = 1;
  if (name.endsWith(QStringLiteral("@2x"))) {
    name.chop(3);
    scale = 2;
  }
  const std::map<QString, std::function<QImage()>> pictures = {
      {"CARDSET", [&] { return CardFaces(input(0), scale); }},
      {"CARDMASK", [&] { return CardMask(scale); }},
      {"CARDBACK", [&] { return CardBack(scale); }},
      {"CHIPSET", [&] { return ChipFaces(scale); }},
      {"CHIPMASK", [&] { return ChipMask(scale); }},
      {"IMGCHIP1", [&] { return ChipPile(1, scale); }},
      {"IMGCHIP2", [&] { return ChipPile(2, scale); }},
      {"IMGCHIP3", [&] { return ChipPile(3, scale); }},
      {"IMGCHIP4", [&] { return ChipPile(4, scale); }},
      {"IMGCHIP5", [&] { return ChipPile(5, scale); }},
  };
  try {
    if (name == QStringLiteral("LOBBY") && scale == 1) {
      const QByteArray scene = LobbyScene(input(0));
      QFile out(args[2]);
      if (!out.open(QIODevice::WriteOnly) || out.write(scene) != scene.size() || !out.flush())
        throw std::runtime_error("cannot write " + args[2].toStdString());
      return 0;
    }
    QImage image;
    bool isIcon = false;
    const int iconSize = QStringView(name).mid(4).toInt(&isIcon);
    if (name.startsWith(QStringLiteral("ICON")) && isIcon && iconSize > 0 && scale == 1) {
      image = Icon(input(0), iconSize);
    } else {
      const auto picture = pictures.find(name);
      if (picture == pictures.end())
        throw std::runtime_error("no picture " + args[1].toStdString());
      image = picture->second();
    }
    if (!image.save(args[2], "PNG"))
      throw std::runtime_error("cannot write " + args[2].toStdString());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "durorave-artwork: %s\n", e.what());
    return 1;
  }
  return 0;
}
