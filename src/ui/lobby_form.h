#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lobby/lobby_screen.h"
#include "lobby/lobby_window.h"
#include "records/password_storage.h"
#include "ui/window_effects.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace durorave {

class HandlerGate;
class LobbyRankingGrid;
class StatisticsWindow;

// The lobby `TForm2`, the program's main window: the ranking grid over the
// lobby picture, the chosen player's name, the three buttons and the
// language. On a screen larger than its layout's its controls grow with the
// picture, by one uniform scale, crisp. It draws
// the lobby's display and runs the lobby's logic for its controls, one
// handler at a time; it opens the registration dialog, the password prompt
// and, through the factory the program sets, the table.
class LobbyForm : public QWidget, public LobbyWindow {
  Q_OBJECT

 public:
  LobbyForm(GameState& game, PlayerRegistry& registry, LobbyState& state, LobbyDisplay& display,
            const PasswordHashing& hashing, StartSaveRunner& startSave = SavesAtOnce(),
            WindowEffects& effects = WindowEffects::Real(), QWidget* parent = nullptr,
            RoundKeeper* rounds = nullptr);
  ~LobbyForm() override;

  // Creates the table window for the player in slot 10; the window shows
  // itself and, when it closes, shows the lobby again through this window.
  void SetTableFactory(std::function<void()> factory) { tableFactory_ = std::move(factory); }
  // The lobby's creation (records read, grid filled, a missing tune
  // reported), then the lobby shown maximized.
  void Open();

  // LobbyWindow
  void Render(const LobbyDisplay& display) override;
  void ShowMessage(MessageKind kind, const ShownText& text) override;
  bool Ask(MessageKind kind, const ShownText& text) override;
  void ShowStatistics(const StatisticsRequest& request) override;
  void RunRegistrationDialog() override;
  void RunPasswordPrompt() override;
  void CreateTableWindow() override;
  void Close() override;

 signals:
  // The lobby has closed: the program ends.
  void Closed();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Runs a handler of the lobby through its gate; one at a time, since a
  // modal dialog's controls are not the only way in (an accessibility
  // "Press" reaches the lobby's buttons behind it).
  void Handle(const std::function<void()>& handler);
  QWidget* ControlOf(LobbyControl control) const;
  void ShowMaximizedOnScreen();
  void ShowHeldMessages();
  // The window's own texts in the current language.
  void TranslateOwnTexts();
  // A control at its rectangle of the layout (and its font's height, 0 for
  // the grid's own), shown at the current scale.
  void Place(QWidget* control, const QRect& rect, int fontHeight);
  void MoveInLayout(QWidget* control, QPoint topLeft);
  // Every control at this many times its layout's size.
  void ApplyScale(qreal scale);

  PlayerRegistry& registry_;
  LobbyState& state_;
  LobbyDisplay& display_;
  const PasswordHashing& hashing_;
  LobbyContext context_;
  WindowEffects& effects_;
  HandlerGate* gate_;
  std::function<void()> tableFactory_;
  // End Game has decided to close: the close that follows ends the program.
  bool endingGame_ = false;
  // The window manager's close is running End Game.
  bool closeAsked_ = false;
  // Boxes asked for before the lobby was first shown.
  std::vector<std::pair<MessageKind, ShownText>> heldMessages_;

  struct Placement {
    QWidget* control;
    QRect rect;
    int fontHeight;
  };
  std::vector<Placement> placements_;
  qreal scale_ = 1;

  QWidget* image1_;
  LobbyRankingGrid* table_;
  QLabel* label1_;
  QPushButton* btStart_;
  QPushButton* btNewPlayer_;
  QPushButton* btEndGame_;
  // The language, the window's own control: no state of the game.
  QComboBox* languageBox_;
  QPushButton* btStatistics_;
  StatisticsWindow* statistics_ = nullptr;
};

}  // namespace durorave
