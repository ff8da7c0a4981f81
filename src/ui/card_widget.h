#pragma once

#include <QImage>
#include <QWidget>

#include "ui/card_face.h"

namespace durorave {

// One playing card, 71 x 96 whatever size is asked for (only setFixedSize
// changes it: a maximized table enlarges its cards), face up or down,
// optionally drawn as a colour negative. Like every window-less control of
// the table it paints onto its parent: it must stay a non-native child
// without WA_OpaquePaintEvent (see Paint in card_widget.cpp).
class CardWidget : public QWidget {
  Q_OBJECT
  Q_PROPERTY(durorave::TCardValue Card READ Card WRITE SetCard)
  Q_PROPERTY(bool SelectedCard READ SelectedCard WRITE SetSelectedCard)
  Q_PROPERTY(bool ShowCard READ ShowCard WRITE SetShowCard)
  Q_PROPERTY(durorave::TCardSuit Suit READ Suit WRITE SetSuit)

 public:
  static constexpr int kWidth = 71;
  static constexpr int kHeight = 96;

  // Throws PlatformError when a picture cannot be loaded.
  explicit CardWidget(QWidget* parent = nullptr);
  ~CardWidget() override;

  TCardValue Card() const { return card_; }
  TCardSuit Suit() const { return suit_; }
  bool ShowCard() const { return showCard_; }
  bool SelectedCard() const { return selectedCard_; }

  // A new face is painted only while the card is face up.
  void SetCard(TCardValue card);
  void SetSuit(TCardSuit suit);
  // These are painted only when the value changes.
  void SetShowCard(bool show);
  void SetSelectedCard(bool selected);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct CardLook {
    bool shown;
    bool selected;
    TCardValue card;
    TCardSuit suit;
    QSize device;
    bool operator==(const CardLook&) const = default;
  };
  void PaintEnlarged();

  TCardValue card_ = TCardValue::Ace;
  TCardSuit suit_ = TCardSuit::Clubs;
  bool showCard_ = false;
  bool selectedCard_ = false;
  bool pressed_ = false;
  // The last enlarged picture and what it shows.
  QImage enlarged_;
  CardLook enlargedLook_{};
};

}  // namespace durorave
