#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "table/table_context.h"
#include "table/table_window.h"

class QAction;
class QActionGroup;
class QDialog;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace durorave {

class CardFocusFrame;
class HandlerGate;
class HelpWindow;
class CardWidget;

inline constexpr int kTableWidth = 640;
inline constexpr int kTableHeight = 446;

// The card table, Form1: a fixed 640 x 446 green table under its menu bar,
// with every control of the table's layout. It holds no game rule: it shows
// what the game's logic asks for and hands clicks, keys, menu choices, the
// close request and the music timer to the logic's handlers, one at a time.
class TableForm : public QWidget, public TableWindow {
  Q_OBJECT

 public:
  // player plays the music; it outlives the table.
  TableForm(GameState& game, PlayerRegistry& registry, TableHost& host, Clock& clock,
            MediaPlayer& player, QWidget* parent = nullptr);
  ~TableForm() override;

  // The match start that opening the table runs; call once, before show().
  void StartMatch();

  // What the game's logic does with the window.
  void SetVisible(Control control, bool visible) override;
  bool IsVisible(Control control) const override;
  void SetText(Control control, const std::string& text) override;
  std::string Text(Control control) const override;
  void SetCardFaceUp(int position, bool faceUp) override;
  bool IsCardFaceUp(int position) const override;
  void SetCard(int position, Card card) override;
  void SetMenuEnabled(MenuItem item, bool enabled) override;
  void SetMenuChecked(MenuItem item, bool checked) override;
  bool IsMenuChecked(MenuItem item) const override;
  void SetMenuCaption(MenuItem item, const std::string& caption) override;
  std::string MenuCaption(MenuItem item) const override;
  void RepaintAndPause(int ms) override;
  bool Ask(MessageKind kind, const std::string& text) override;
  bool ScreenIs640Wide() const override;
  void SetMaximized(bool maximized) override;
  void MinimizeApplication() override;
  void ShowHelpContents() override;
  void ShowAboutBox() override;
  void ShowRecordView(const Ranking& rows) override;
  void ReleaseTable() override { released_ = true; }

  // The window's parts, by their names in the layout.
  QWidget* Widget(Control control) const { return widgets_.at(control); }
  CardWidget* CardAt(int position) const { return cards_.at(static_cast<size_t>(position)); }
  QAction* Action(MenuItem item) const { return actions_.at(static_cast<size_t>(item)); }
  bool IsMenuEnabled(MenuItem item) const;
  QWidget* TableArea() const { return area_; }
  // How many times its logical size the table is drawn: 1, or more while the
  // window is maximized on a screen larger than the table.
  qreal TableScale() const { return scale_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  QTimer* MusicTimer() const { return timer1_; }
  HelpWindow* Help() const { return help_; }
  MediaPlayer& Player() const { return context_.Player; }
  bool Busy() const;
  bool IsReleased() const { return released_; }

  // What Timer1 does each second: the music's tick, or once the running
  // handler has returned.
  void FireTimer1();

  // Stand-ins for tests and the demo; each defaults to the real thing.
  // Yes/No questions (true = Yes).
  std::function<bool(MessageKind, const std::string&)> asker;
  // The error box for an error that ended a handler.
  std::function<void(const std::string&)> errorBox;
  // Runs a modal dialog of the table (record view, About box).
  std::function<void(QDialog&)> runDialog;
  // The wait of a pause, after the repaint.
  std::function<void(int ms)> sleep;

 signals:
  // The table has closed for good; its owner may now delete it.
  void Released();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void BuildTable();
  void BuildButtons();
  void BuildMenu();
  QAction* AddMenuItem(QMenu* menu, MenuItem item);
  void AddSeparator(QMenu* menu, const char* name);
  void ChooseMenuItem(MenuItem item);
  void PressEnter();
  // Runs a handler through the gate.
  void Handle(const std::function<void()>& handler);
  void FinishRelease();
  void UpdateCardName(int position);
  void SyncMusicChecks();
  // Scaling the maximized table: every control keeps its logical rectangle
  // and font height, and is placed and sized at scale_ times them.
  void RecordLayout();
  qreal FittingScale() const;
  void ApplyScale(qreal scale);

  TableContext context_;
  HandlerGate* gate_ = nullptr;

  QVBoxLayout* layout_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QWidget* felt_ = nullptr;
  QWidget* area_ = nullptr;
  QTimer* timer1_ = nullptr;
  HelpWindow* help_ = nullptr;
  QPushButton* btRunGame_ = nullptr;
  QPushButton* btDialogFollow_ = nullptr;
  QPushButton* btRaise_ = nullptr;
  QLineEdit* edFollowAmount_ = nullptr;
  CardFocusFrame* cardFocus_ = nullptr;

  std::map<Control, QWidget*> widgets_;
  std::map<Control, std::string> texts_;
  std::array<CardWidget*, 11> cards_{};
  std::vector<QAction*> actions_;
  std::vector<bool> menuChecked_;
  std::vector<std::string> menuCaptions_;
  QActionGroup* musicGroup_ = nullptr;

  struct Placement {
    QWidget* widget;
    QRect rect;
    int fontHeight;   // 0: the font of the table
    QString picture;  // the picture an image control shows
  };
  std::vector<Placement> placements_;
  qreal scale_ = 1;
  qreal pictureRatio_ = 0;  // the device pixel ratio the pictures were made for

  bool released_ = false;
  bool finished_ = false;
  bool inCloseEvent_ = false;
  bool centred_ = false;
};

}  // namespace durorave
