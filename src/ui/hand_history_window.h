#pragma once

#include <QPersistentModelIndex>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>

#include "table/hand_history.h"

class QComboBox;
class QPushButton;
class QTreeView;

namespace durorave {

class HandHistoryModel;
class WindowEffects;

// "Hand History": every round of the table visit, newest first, each with
// its cards, stakes, the computer's words and the result under it. It stays
// open beside the table and follows the game; the list can be saved as
// plain text. It only reads the history, which the table's logic writes.
class HandHistoryWindow : public QWidget {
  Q_OBJECT

 public:
  // history outlives the window; effects asks for the file to save to.
  HandHistoryWindow(const HandHistory& history, WindowEffects& effects, QWidget* parent = nullptr);

  // Lists the history as it now stands and brings the window to the front,
  // leaving the keyboard where it is: the history takes it only when
  // clicked. Not on the screen yet, it opens where the player last put a
  // hand history in this run, else beside the table (its frame) and below
  // the computer's cards (a screen y).
  void Open(const QRect& tableFrame, bool tableMaximized, int computersCardsBottom);
  // Lists what has been played since the last call.
  void Follow();
  // Asks for a file and writes the whole history to it as UTF-8 text.
  void Save();

 protected:
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The window's own texts in the current language.
  void TranslateOwnTexts();
  // The newest round shows its lines; the one the window opened before closes.
  void OpenNewest(const QModelIndex& entry);
  // Lines under a line open as they come.
  void OpenLines(const QModelIndex& parent);
  // Lists the rounds the filter chooses: this visit's, this player's in
  // the hand database, or all of the database's.
  void ListChosen();

  const HandHistory& history_;
  WindowEffects& effects_;
  HandHistoryModel* model_;
  QTreeView* tree_;
  QComboBox* filter_;
  QPushButton* save_;
  QPushButton* close_;
  // The newest round, opened by the window rather than by the player.
  QPersistentModelIndex opened_;
  // Where the window put itself as it first opened.
  std::optional<QPoint> placed_;
};

}  // namespace durorave
