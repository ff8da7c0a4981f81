#include "ui/table_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "table/table_layout.h"
#include "table/table_screen.h"
#include "ui/about_box.h"
#include "ui/card_face.h"
#include "ui/card_widget.h"
#include "ui/chip_widget.h"
#include "ui/fonts.h"
#include "ui/hand_history_window.h"
#include "ui/handler_gate.h"
#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/message_boxes.h"
#include "ui/picture_resource.h"
#include "ui/post_to_window.h"
#include "ui/primary_screen.h"
#include "ui/record_view.h"
#include "ui/scaling_table_area.h"
#include "ui/statistics_window.h"
#include "ui/table_geometry.h"
#include "ui/table_parts.h"

namespace durorave {

namespace {

using namespace table_geometry;

QString NameOf(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString WithoutAccelerator(QString caption) {
  // "&&" stands for one "&"; any other "&" only marks the accelerator.
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return caption;
}

void SetColours(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette colours = widget->palette();
  colours.setColor(role, colour);
  widget->setPalette(colours);
}

bool Usable(const QWidget* widget) { return !widget->isHidden() && widget->isEnabled(); }

// Cards and chips are pictures to a screen reader, not empty panes.
QAccessibleInterface* PictureAccessible(const QString&, QObject* object) {
  if (!qobject_cast<CardWidget*>(object) && !qobject_cast<ChipWidget*>(object)) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

}  // namespace

TableForm::TableForm(GameState& game, PlayerRegistry& registry, TableHost& host, Clock& clock,
                     MediaPlayer& player, WindowEffects& effects, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMaximizeButtonHint),
      display_(TableAsLoaded()),
      context_{game, display_, history_, registry, *this, host, player, clock, PrimaryScreenSize()},
      effects_(effects) {
  setObjectName(QStringLiteral("Form1"));

  static const bool pictureRoles = [] {
    QAccessible::installFactory(PictureAccessible);
    return true;
  }();
  Q_UNUSED(pictureRoles);
  gate_ = new HandlerGate(this, effects_);
  gate_->afterHandler = [this] {
    if (released_) FinishRelease();
  };

  // The menu bar over a table of fixed size: the window is as tall as both,
  // whatever height the menu bar has. It is no larger unless maximized, but
  // a window manager offers the maximize button only to a window whose size
  // may grow (KeepTableSize holds the size instead).
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  layout_->setSizeConstraint(QLayout::SetMinimumSize);
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("MainMenu1"));
  layout_->setMenuBar(menuBar_);
  area_ = new ScalingTableArea(this);
  layout_->addWidget(area_);

  BuildTable();
  BuildButtons();
  BuildMenu();
  area_->RecordLayout(cardFocus_);
  connect(area_, &ScalingTableArea::ScaleChanged, cardFocus_, &CardFocusFrame::SetScale);
  chances_ = std::make_unique<ChanceFinder>(
      PostToWindowThread(), [this] { gate_->RunOrDefer([this] { ChanceFound(context_); }); });
  context_.Chances = chances_.get();
  TranslateOwnTexts();
  Render(display_);

  for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* enter = new QShortcut(QKeySequence(key), this);
    enter->setContext(Qt::WindowShortcut);
    connect(enter, &QShortcut::activated, this, &TableForm::PressEnter);
  }

  // The main button has the focus when the table opens, so Enter starts.
  btRunGame_->setFocus();

  keepSize_ = new QTimer(this);
  keepSize_->setSingleShot(true);
  keepSize_->setInterval(kSettleMs);
  connect(keepSize_, &QTimer::timeout, this, &TableForm::KeepTableSize);

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(1000);
  connect(timer1_, &QTimer::timeout, this, &TableForm::FireTimer1);
  timer1_->start();
}

TableForm::~TableForm() {
  timer1_->stop();
  gate_->Stop();
}

void TableForm::BuildTable() {
  QWidget* surface = area_->Surface();
  auto addLabel = [this, surface](const LabelLayout& layout) {
    const Qt::Alignment alignment = layout.centred ? Qt::AlignHCenter : Qt::AlignLeft;
    auto* label = new TableLabel(surface, layout.rect, layout.autoSize, alignment,
                                 layout.background, layout.text, layout.fontHeight);
    label->setObjectName(NameOf(ControlName(layout.control)));
    widgets_[static_cast<size_t>(layout.control)] = label;
  };

  addLabel(kLabelWhoWin);
  for (int p = kFirstPosition; p <= kLastPosition; ++p) {
    auto* card = new CardWidget(surface);
    card->move(CardPlace(p));
    card->setObjectName(QStringLiteral("Card%1").arg(p));
    cards_[static_cast<size_t>(p)] = card;
    widgets_[static_cast<size_t>(CardControl(p))] = card;
  }
  for (Control control : {Control::Card1, Control::Card6})
    connect(cards_[control == Control::Card1 ? 1 : 6], &CardWidget::clicked, this,
            [this, control] { Handle([this, control] { ClickControl(context_, control); }); });
  for (const LabelLayout& layout : kNameLabels) addLabel(layout);
  for (const ChipStack& stack : kChipStacks) {
    for (int n = stack.first; n <= stack.last; ++n) {
      auto* chip = new ChipWidget(surface);
      chip->move(stack.left, stack.firstTop + 8 * (n - stack.first));
      chip->SetChipType(stack.type);
      chip->SetChipValue(stack.value);
      chip->setObjectName(QStringLiteral("Chip%1").arg(n));
      chip->setAccessibleName(QString::number(stack.value));
      widgets_[static_cast<size_t>(ChipControl(n))] = chip;
    }
  }
  for (const LabelLayout& layout : kMoneyAndTalkLabels) addLabel(layout);
  for (int i = 0; i < 5; ++i) {
    auto* picture = new QLabel(surface);
    const QString name = QStringLiteral("ImgChip%1").arg(i + 1);
    picture->setObjectName(name);
    const QImage& image = CachedPicture(name.toUpper());
    picture->setGeometry(QRect(kPotPictures[i], image.size()));
    widgets_[static_cast<size_t>(Control::ImgChip1) + static_cast<size_t>(i)] = picture;
  }
}

void TableForm::BuildButtons() {
  QWidget* surface = area_->Surface();
  auto* panel = new BevelPanel(surface, kButtonPanel, kGreen);
  panel->setObjectName(QStringLiteral("Panel1"));

  for (const ButtonLayout& layout : kButtons) {
    auto* button = new TableButton(surface);
    button->setObjectName(NameOf(ControlName(layout.control)));
    button->setGeometry(layout.rect);
    button->setAutoDefault(false);
    // A click leaves the focus where it is, so that digits typed after it
    // still land in the stake box; Tab reaches the button.
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(this);
    SetColours(button, QPalette::Button, layout.face);
    SetColours(button, QPalette::ButtonText, layout.text);
    if (layout.fontHeight > 0) button->setFont(TableFont(layout.fontHeight));
    widgets_[static_cast<size_t>(layout.control)] = button;
    connect(button, &QPushButton::clicked, this, [this, button, control = layout.control] {
      // Pressed from the keyboard (a click leaves the focus elsewhere): once
      // the play comes back to the stake box, digits typed next go there, as
      // after a click.
      const bool fromKeyboard = button->hasFocus();
      Handle([this, control] { ClickControl(context_, control); });
      if (fromKeyboard && Usable(edFollowAmount_)) edFollowAmount_->setFocus();
    });
  }
  btRunGame_ = static_cast<QPushButton*>(widgets_[static_cast<size_t>(Control::BtRunGame)]);
  btDialogFollow_ =
      static_cast<QPushButton*>(widgets_[static_cast<size_t>(Control::BtDialogFollow)]);
  btRaise_ = static_cast<QPushButton*>(widgets_[static_cast<size_t>(Control::BtRaise)]);

  edFollowAmount_ = new StakeBox(surface);
  edFollowAmount_->setObjectName(QStringLiteral("EdFollowAmount"));
  edFollowAmount_->setGeometry(kStakeBox);
  edFollowAmount_->setFrame(false);
  edFollowAmount_->setMaxLength(5);
  // The table face's Latin letters and digits are all one width.
  edFollowAmount_->setFont(TableFont(16));
  SetColours(edFollowAmount_, QPalette::Base, kWhite);
  SetColours(edFollowAmount_, QPalette::Text, kBlack);
  widgets_[static_cast<size_t>(Control::EdFollowAmount)] = edFollowAmount_;
  connect(edFollowAmount_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Handle([this, typed = text.toStdString()] { StakeTextEdited(context_, typed); });
  });

  moneyCaption_ = new QLabel(surface);
  moneyCaption_->setObjectName(QStringLiteral("StaticText1"));
  moneyCaption_->setGeometry(kMoneyCaption);
  moneyCaption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  moneyCaption_->setFont(TableFont(15));
  SetColours(moneyCaption_, QPalette::WindowText, kBlack);

  cardFocus_ = new CardFocusFrame(surface);
  cardFocus_->setObjectName(QStringLiteral("CardFocus"));
  // The hole cards take the focus last (see focusNextPrevChild); Space turns
  // them over, as a click does.
  for (CardWidget* card : {cards_[1], cards_[6]}) {
    card->setFocusPolicy(Qt::TabFocus);
    card->installEventFilter(this);
  }
}

void TableForm::BuildMenu() {
  auto* musicGroup = new QActionGroup(this);
  musicGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  auto addMenu = [this](const QString& title, const char* name) {
    QMenu* menu = menuBar_->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
  };
  auto addSeparator = [](QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
  };

  QMenu* game = gameMenu_ = addMenu(QString(), "Game1");
  AddMenuItem(game, MenuItem::CutCard);
  addSeparator(game, "N1");
  AddMenuItem(game, MenuItem::PlayerRec);
  AddMenuItem(game, MenuItem::HandHistory1)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  AddMenuItem(game, MenuItem::Statistics1);
  addSeparator(game, "N2");
  AddMenuItem(game, MenuItem::Exit1);

  QMenu* options = optionsMenu_ = addMenu(QString(), "Game2");
  // A disabled music item says why.
  options->setToolTipsVisible(true);
  AddMenuItem(options, MenuItem::Mini1);
  AddMenuItem(options, MenuItem::Max1);
  addSeparator(options, "N4");
  for (int i = static_cast<int>(MenuItem::Music11); i <= static_cast<int>(MenuItem::NoMusic1);
       ++i) {
    QAction* action = AddMenuItem(options, static_cast<MenuItem>(i));
    action->setCheckable(true);
    musicGroup->addAction(action);
  }

  addSeparator(options, "N5");
  AddMenuItem(options, MenuItem::ShowChances1)->setCheckable(true);
  // The language is the window's own: it changes no game state. Each name
  // is in its own language, so a player who reads only one finds it.
  QMenu* languages = options->addMenu(QStringLiteral("&Language / 語言"));
  languages->setObjectName(QStringLiteral("Language1"));
  languages->menuAction()->setObjectName(QStringLiteral("Language1"));
  auto* languageGroup = new QActionGroup(this);
  for (const Language& language : kLanguages) {
    QAction* action = languages->addAction(QString::fromUtf8(
        language.MenuName.data(), static_cast<qsizetype>(language.MenuName.size())));
    action->setObjectName(QString::fromLatin1(language.ItemName.data(),
                                              static_cast<qsizetype>(language.ItemName.size())));
    action->setCheckable(true);
    languageGroup->addAction(action);
    languageItems_.emplace_back(&language, action);
    connect(action, &QAction::triggered, this, [&language] {
      UseLanguage(language);
      RememberLanguage(language);
    });
  }

  QMenu* help = helpMenu_ = addMenu(QString(), "Help1");
  AddMenuItem(help, MenuItem::HowToPlay1)->setShortcut(QKeySequence::HelpContents);
  addSeparator(help, "N3");
  AddMenuItem(help, MenuItem::AboutDurorave1);
}

QAction* TableForm::AddMenuItem(QMenu* menu, MenuItem item) {
  QAction* action = menu->addAction(QString());
  action->setObjectName(NameOf(MenuItemName(item)));
  actions_[static_cast<size_t>(item)] = action;
  // A radio item's own toggle on the click is undone by the render that
  // follows the handler: the check marks are the logic's.
  connect(action, &QAction::triggered, this,
          [this, item] { Handle([this, item] { ChooseMenuItem(context_, item); }); });
  return action;
}

void TableForm::TranslateOwnTexts() {
  setWindowTitle(tr("Durorave v%1").arg(QStringLiteral(DURORAVE_VERSION)));
  gameMenu_->setTitle(tr("&Game"));
  optionsMenu_->setTitle(tr("&Options"));
  helpMenu_->setTitle(tr("&Help"));
  moneyCaption_->setText(tr("現有籌碼 $"));
  moneyCaption_->setAccessibleName(moneyCaption_->text());
  edFollowAmount_->setToolTip(tr("Input your stake"));
  edFollowAmount_->setAccessibleName(tr("Stake"));
  for (int i = 0; i < 5; ++i)
    widgets_[static_cast<size_t>(Control::ImgChip1) + static_cast<size_t>(i)]->setAccessibleName(
        tr("chips in the pot"));
  for (const auto& [language, item] : languageItems_)
    item->setChecked(*language == CurrentLanguage());
  widgets_[static_cast<size_t>(Control::LabelChance)]->setAccessibleDescription(
      tr("雙方都跟到底時你贏這局的機會，按你看得見的牌計算"));
}

void TableForm::Render(const TableDisplay& display) {
  const bool stakeBoxWasHidden = edFollowAmount_->isHidden();
  for (size_t i = 0; i < widgets_.size(); ++i) {
    QWidget* widget = widgets_[i];
    const ControlShown& shown = display.Controls[i];
    widget->setVisible(shown.Visible);
    widget->setEnabled(shown.Enabled);
    if (auto* label = qobject_cast<TableLabel*>(widget)) {
      const QString caption = GameText(shown.Text);
      if (label->text() != DisplayText(caption)) label->SetCaption(caption);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      const QString caption = GameText(shown.Text);
      if (button->text() != caption) {
        button->setText(caption);
        button->setAccessibleName(WithoutAccelerator(button->text()));
      }
    } else if (widget == edFollowAmount_) {
      // Setting the same text would move the cursor the player is typing at.
      const QString typed = GameText(shown.Text);
      if (edFollowAmount_->text() != typed) edFollowAmount_->setText(typed);
    }
  }
  for (int p = kFirstPosition; p <= kLastPosition; ++p)
    RenderCard(p, display.CardAt(p), display[CardControl(p)].Visible);
  // The stake box takes the focus as it appears: digits typed after a click
  // on a button go there, and Enter then follows or raises.
  if (stakeBoxWasHidden && !edFollowAmount_->isHidden()) edFollowAmount_->setFocus();
  for (size_t i = 0; i < actions_.size(); ++i) {
    const MenuItemShown& shown = display.Menu[i];
    actions_[i]->setEnabled(shown.Enabled);
    actions_[i]->setChecked(shown.Checked);
    actions_[i]->setText(GameText(shown.Caption));
    actions_[i]->setToolTip(shown.Tip.Form.empty() ? QString() : GameText(shown.Tip));
  }
  if (historyWindow_ && historyWindow_->isVisible()) historyWindow_->Follow();
}

void TableForm::RenderCard(int position, const CardShown& shown, bool visible) {
  CardWidget* card = cards_[static_cast<size_t>(position)];
  if (shown.Face.Rank != 0) {
    const CardFace face = FaceOf(shown.Face);
    card->SetCard(face.Value);
    card->SetSuit(face.Suit);
  }
  card->SetShowCard(shown.FaceUp);
  // A card not yet on the table tells nothing of the card it will be.
  const QString name =
      visible ? SpokenName({card->Card(), card->Suit()}, card->ShowCard()) : QString();
  if (card->accessibleName() != name) card->setAccessibleName(name);
}

void TableForm::KeepShowChances(bool on) { RememberShowChances(on); }

void TableForm::PressEnter() {
  QWidget* focus = focusWidget();
  if (auto* button = qobject_cast<QPushButton*>(focus); button && Usable(button)) {
    button->click();
  } else if (Usable(btDialogFollow_)) {
    btDialogFollow_->click();
  } else if (Usable(btRaise_)) {
    btRaise_->click();
  }
}

void TableForm::Handle(const std::function<void()>& handler) { gate_->Run(handler); }

void TableForm::StartMatch() {
  Handle([this] { TableWindowOpened(context_); });
}

void TableForm::FireTimer1() {
  gate_->RunOrDefer([this] { TimerTick(context_); });
}

void TableForm::FinishRelease() {
  if (finished_) return;
  finished_ = true;
  gate_->Stop();
  timer1_->stop();
  if (help_) help_->close();
  if (historyWindow_) historyWindow_->close();
  if (!inCloseEvent_) close();
  emit Released();
}

void TableForm::closeEvent(QCloseEvent* event) {
  // Alt+F4 or the window manager's close: the same question as "E&xit".
  if (!released_ && !gate_->Busy()) {
    inCloseEvent_ = true;
    Handle([this] { ChooseMenuItem(context_, MenuItem::Exit1); });
    inCloseEvent_ = false;
  }
  event->setAccepted(released_);
}

bool TableForm::focusNextPrevChild(bool next) {
  // Tab goes from the stake box to the raise, follow and main buttons and on
  // to the player's and the computer's hole cards, skipping what is hidden.
  const std::array<QWidget*, 6> order = {edFollowAmount_, btRaise_,  btDialogFollow_,
                                         btRunGame_,      cards_[6], cards_[1]};
  const int count = static_cast<int>(order.size());
  const auto at = std::find(order.begin(), order.end(), focusWidget());
  const int from = at != order.end() ? static_cast<int>(at - order.begin()) : next ? -1 : count;
  for (int step = 1; step <= count; ++step) {
    QWidget* candidate =
        order[static_cast<size_t>(((from + (next ? step : -step)) % count + count) % count)];
    if (Usable(candidate)) {
      candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

bool TableForm::eventFilter(QObject* watched, QEvent* event) {
  // The second press of a double-click never reaches a button or card: the
  // main button changes its meaning after a deal, and a double-click must not
  // deal and fold at once. Two clicks further apart are two clicks.
  if (event->type() == QEvent::MouseButtonDblClick) return true;
  auto* card = qobject_cast<CardWidget*>(watched);
  if (!card) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      cardFocus_->Follow(card);
      break;
    case QEvent::FocusOut:
      cardFocus_->Follow(nullptr);
      break;
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        emit card->clicked();
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void TableForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!heldMessages_.empty()) QTimer::singleShot(0, this, &TableForm::ShowHeldMessages);
  if (centred_ || event->spontaneous()) return;
  centred_ = true;
  if (windowState() & Qt::WindowMaximized) return;
  QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!where) return;
  QRect frame = frameGeometry();
  frame.moveCenter(where->availableGeometry().center());
  move(frame.topLeft());
}

void TableForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Restored by the window manager as by the menu: back to the table's size.
  if (event->type() == QEvent::WindowStateChange) KeepTableSizeSoon();
  // Another language chosen: every text drawn again in it.
  if (event->type() == QEvent::LanguageChange && gameMenu_) {
    TranslateOwnTexts();
    Render(display_);
  }
}

void TableForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  KeepTableSizeSoon();
}

// Checked once the window has stopped changing for a moment: a window
// manager resizes the window and reports the maximized state that goes with
// it one after the other (openbox even reports a normal state in between),
// and a size set back in the middle of that becomes where the window is
// restored to.
void TableForm::KeepTableSizeSoon() {
  if (keepSize_) keepSize_->start();
}

void TableForm::KeepTableSize() {
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  const QSize own = layout_->totalSizeHint();
  if (size() != own) resize(own);
}

void TableForm::Pause(int ms) {
  area_->update();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  effects_.Sleep(ms);
  // Input made during the wait is delivered now, while the gate still drops it.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool TableForm::Ask(MessageKind kind, const ShownText& text) {
  return effects_.Ask(this, kind, GameText(text).toStdString());
}

// As a handler of its own, so that the music's tick waits for the box.
void TableForm::ShowHeldMessages() {
  if (gate_->Busy()) {
    QTimer::singleShot(0, this, &TableForm::ShowHeldMessages);
    return;
  }
  Handle([this] {
    for (const auto& [kind, text] : std::exchange(heldMessages_, {}))
      effects_.ShowMessage(this, kind, GameText(text).toStdString());
  });
}

void TableForm::ShowMessage(MessageKind kind, const ShownText& text) {
  // Said while the table opens: shown over the table once it is on the screen.
  if (!isVisible()) {
    heldMessages_.emplace_back(kind, text);
    return;
  }
  effects_.ShowMessage(this, kind, GameText(text).toStdString());
}

void TableForm::ShowHandDatabaseNotice(const ShownText& text) {
  ShowMessage(MessageKind::Information, text);
}

void TableForm::SetMaximized(bool maximized) {
  // The same as the title bar's maximize button: the felt fills the screen
  // and the table scales to fit it (ScalingTableArea).
  if (maximized)
    setWindowState(windowState() | Qt::WindowMaximized);
  else
    setWindowState(windowState() & ~Qt::WindowMaximized);
}

void TableForm::MinimizeApplication() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) window->showMinimized();
}

void TableForm::ShowHelpContents() {
  if (!help_) help_ = new HelpWindow(this);
  help_->ShowContents();
  activateWindow();
}

void TableForm::ShowAboutBox() {
  AboutBox box(this);
  effects_.RunDialog(box);
}

void TableForm::ShowHandHistory(const HandHistory& history) {
  if (!historyWindow_) historyWindow_ = new HandHistoryWindow(history, effects_, this);
  const CardWidget* card = cards_[1];
  historyWindow_->Open(frameGeometry(), windowState() & Qt::WindowMaximized,
                       card->mapToGlobal(QPoint(0, card->height())).y());
  // Digits typed next still go to the table's stake box.
  activateWindow();
}

void TableForm::ShowStatistics(const StatisticsRequest& request) {
  if (!statistics_) statistics_ = new StatisticsWindow(this);
  statistics_->Open(request);
}

void TableForm::ShowRecordView(const Ranking& rows) {
  RecordView view(rows, this);
  effects_.RunDialog(view);
}

}  // namespace durorave
