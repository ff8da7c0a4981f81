#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "table/table_context.h"
#include "table/table_display.h"
#include "table/table_window.h"
#include "ui/language.h"
#include "ui/window_effects.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace durorave {

class CardFocusFrame;
class CardWidget;
class HandHistoryWindow;
class HandlerGate;
class HelpWindow;
class StatisticsWindow;
class ScalingTableArea;

// The card table, Form1: a fixed 640 x 446 green table under its menu bar,
// with every control of the table's layout. It holds no game rule and no
// state the game reads: it draws what the logic's display says and hands
// clicks, keys, the typed stake, menu choices, the close request and the
// music timer to the logic's handlers, one at a time.
class TableForm : public QWidget, public TableWindow {
  Q_OBJECT

 public:
  // player plays the music; it outlives the table. effects stands in for
  // every box, dialog and wait.
  TableForm(GameState& game, PlayerRegistry& registry, TableHost& host, Clock& clock,
            MediaPlayer& player, WindowEffects& effects = WindowEffects::Real(),
            QWidget* parent = nullptr);
  ~TableForm() override;

  // The match start that opening the table runs; call once, before show().
  void StartMatch();
  // What Timer1 does each second: the music's tick, or once the running
  // handler has returned.
  void FireTimer1();
  // What the logic has the table show: a player's view of it.
  const TableDisplay& Shown() const { return display_; }

  // TableWindow
  void Render(const TableDisplay& display) override;
  void Pause(int ms) override;
  bool Ask(MessageKind kind, const ShownText& text) override;
  void ShowMessage(MessageKind kind, const ShownText& text) override;
  void SetMaximized(bool maximized) override;
  void MinimizeApplication() override;
  void ShowHelpContents() override;
  void ShowAboutBox() override;
  void ShowRecordView(const Ranking& rows) override;
  void ShowHandHistory(const HandHistory& history) override;
  void KeepShowChances(bool on) override;
  void ShowStatistics(const StatisticsRequest& request) override;
  void ShowHandDatabaseNotice(const ShownText& text) override;
  void ReleaseTable() override { released_ = true; }

 signals:
  // The table has closed for good; its owner may now delete it.
  void Released();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void BuildTable();
  void BuildButtons();
  void BuildMenu();
  QAction* AddMenuItem(QMenu* menu, MenuItem item);
  // The window's own texts in the current language; the logic's come with Render.
  void TranslateOwnTexts();
  void PressEnter();
  // Runs a handler through the gate.
  void Handle(const std::function<void()>& handler);
  void FinishRelease();
  void RenderCard(int position, const CardShown& shown, bool visible);
  // Back to the table's own size unless maximized: a drag on the window's
  // frame does not resize the table.
  void KeepTableSizeSoon();
  void KeepTableSize();
  void ShowHeldMessages();

  TableDisplay display_;
  HandHistory history_;
  TableContext context_;
  WindowEffects& effects_;
  HandlerGate* gate_ = nullptr;

  QVBoxLayout* layout_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  ScalingTableArea* area_ = nullptr;
  QTimer* timer1_ = nullptr;
  HelpWindow* help_ = nullptr;
  HandHistoryWindow* historyWindow_ = nullptr;
  StatisticsWindow* statistics_ = nullptr;
  QMenu* gameMenu_ = nullptr;
  QMenu* optionsMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QLabel* moneyCaption_ = nullptr;
  // Options → Language's items, each with its language.
  std::vector<std::pair<const Language*, QAction*>> languageItems_;
  QPushButton* btRunGame_ = nullptr;
  QPushButton* btDialogFollow_ = nullptr;
  QPushButton* btRaise_ = nullptr;
  QLineEdit* edFollowAmount_ = nullptr;
  CardFocusFrame* cardFocus_ = nullptr;

  std::array<QWidget*, kControlCount> widgets_{};
  std::array<CardWidget*, kLastPosition + 1> cards_{};
  std::array<QAction*, kMenuItemCount> actions_{};

  bool released_ = false;
  bool finished_ = false;
  bool inCloseEvent_ = false;
  bool centred_ = false;
  // How long the window's size and state must stay unchanged before a size
  // other than the table's is undone.
  static constexpr int kSettleMs = 300;
  QTimer* keepSize_ = nullptr;
  // Boxes the match start asked for before the window was shown.
  std::vector<std::pair<MessageKind, ShownText>> heldMessages_;
  // Ends first: its work stops before anything it reports to is gone.
  std::unique_ptr<ChanceFinder> chances_;
};

}  // namespace durorave
