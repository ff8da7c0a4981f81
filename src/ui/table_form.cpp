#include "ui/table_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "table/table_layout.h"
#include "table/table_screen.h"
#include "ui/about_box.h"
#include "ui/card_face.h"
#include "ui/card_widget.h"
#include "ui/chip_widget.h"
#include "ui/fonts.h"
#include "ui/handler_gate.h"
#include "ui/help_window.h"
#include "ui/message_boxes.h"
#include "ui/picture_resource.h"
#include "ui/record_view.h"
#include "ui/table_parts.h"

namespace durorave {

namespace {

constexpr int kMenuItemCount = static_cast<int>(MenuItem::AboutDurorave1) + 1;

constexpr QColor kGreen(0, 128, 0);
constexpr QColor kYellow(255, 255, 0);
constexpr QColor kWhite(255, 255, 255);
constexpr QColor kBlack(0, 0, 0);
constexpr QColor kNavy(0, 0, 128);
constexpr QColor kAqua(0, 255, 255);
constexpr QColor kOlive(128, 128, 0);
constexpr QColor kRed(255, 0, 0);
// The main button's face: dark enough for the window's yellow caption.
constexpr QColor kMainButtonFace(0, 64, 0);
constexpr QColor kButtonFace(212, 208, 200);

struct LabelLayout {
  Control control;
  QRect rect;
  bool autoSize;
  bool centred;
  QColor background;
  QColor text;
  int fontHeight;
};

// Creation order is stacking order: these come in two runs, around the
// cards, names and chips.
const LabelLayout kLabelWhoWin = {
    Control::LabelWhoWin, {184, 184, 257, 33}, false, true, kGreen, kWhite, 16};
const LabelLayout kNameLabels[] = {
    {Control::Label1, {64, 120, 69, 18}, true, false, kGreen, kYellow, 16},
    {Control::LbPlayerName, {272, 384, 44, 18}, true, false, kGreen, kYellow, 16},
};
const LabelLayout kMoneyAndTalkLabels[] = {
    {Control::LabelComputerMoney, {544, 16, 40, 17}, true, false, kGreen, kBlack, 15},
    {Control::LabelPotMoney, {80, 224, 18, 18}, true, false, kGreen, kWhite, 16},
    {Control::LabelPlayerMoney, {56, 384, 89, 18}, false, true, kGreen, kNavy, 16},
    {Control::LabelScore1, {248, 120, 113, 41}, false, true, kGreen, kAqua, 12},
    {Control::LabelScore2, {248, 240, 113, 41}, false, true, kGreen, kAqua, 12},
    {Control::LabelMessg, {440, 72, 177, 41}, false, true, kOlive, kWhite, 16},
};

struct ChipStack {
  int first;
  int last;
  TChipType type;
  int value;
  int left;
  int firstTop;
};
const ChipStack kChipStacks[] = {
    {1, 10, TChipType::WhiteChip, 1, 167, 278},  {12, 20, TChipType::GreenChip, 10, 127, 286},
    {22, 30, TChipType::RedChip, 100, 87, 286},  {32, 40, TChipType::YellowChip, 1000, 47, 287},
    {41, 42, TChipType::BlueChip, 5000, 7, 343},
};

const QPoint kPotPictures[] = {{40, 208}, {80, 184}, {48, 168}, {112, 176}, {144, 160}};

QString Caption(const std::string& text) { return QString::fromStdString(text); }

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
                     MediaPlayer& player, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_{game, registry, *this, host, player, clock} {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Durorave v1.03a"));

  static const bool pictureRoles = [] {
    QAccessible::installFactory(PictureAccessible);
    return true;
  }();
  Q_UNUSED(pictureRoles);
  gate_ = new HandlerGate(this);
  gate_->showError = [this](const std::string& text) {
    if (errorBox)
      errorBox(text);
    else
      ShowMessageBox(this, MessageKind::Error, text);
  };
  gate_->afterHandler = [this] {
    if (released_) FinishRelease();
  };
  sleep = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
  runDialog = [](QDialog& dialog) { dialog.exec(); };

  // The menu bar over a table of fixed size: the window is as tall as both,
  // whatever height the menu bar has.
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  layout_->setSizeConstraint(QLayout::SetFixedSize);
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("MainMenu1"));
  layout_->setMenuBar(menuBar_);
  // The green felt under the table fills what a maximized window adds.
  felt_ = new QWidget(this);
  felt_->setObjectName(QStringLiteral("Felt"));
  felt_->setAutoFillBackground(true);
  SetColours(felt_, QPalette::Window, kGreen);
  auto* feltLayout = new QVBoxLayout(felt_);
  feltLayout->setContentsMargins(0, 0, 0, 0);
  area_ = new QWidget(felt_);
  area_->setObjectName(QStringLiteral("ClientArea"));
  area_->setFixedSize(kTableWidth, kTableHeight);
  area_->setAutoFillBackground(true);
  SetColours(area_, QPalette::Window, kGreen);
  SetColours(area_, QPalette::WindowText, kYellow);
  area_->setFont(TableFont(16));
  feltLayout->addWidget(area_, 0, Qt::AlignCenter);
  layout_->addWidget(felt_);
  felt_->installEventFilter(this);

  BuildTable();
  BuildButtons();
  BuildMenu();
  // The texts and visibility of the layout, as loaded.
  for (int i = 0; i <= static_cast<int>(Control::LabelPlayerMoney); ++i) {
    const auto control = static_cast<Control>(i);
    QWidget* widget = widgets_.at(control);
    if (!InitiallyVisible(control)) widget->hide();
    if (control == Control::EdFollowAmount) continue;
    const std::string text = InitialText(control);
    if (!text.empty() || qobject_cast<TableLabel*>(widget)) SetText(control, text);
  }

  for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* enter = new QShortcut(QKeySequence(key), this);
    enter->setContext(Qt::WindowShortcut);
    connect(enter, &QShortcut::activated, this, &TableForm::PressEnter);
  }

  RecordLayout();

  // The main button has the focus when the table opens, so Enter starts.
  btRunGame_->setFocus();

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
  auto addLabel = [this](const LabelLayout& layout) {
    const Qt::Alignment alignment = layout.centred ? Qt::AlignHCenter : Qt::AlignLeft;
    auto* label = new TableLabel(area_, layout.rect, layout.autoSize, alignment, layout.background,
                                 layout.text, layout.fontHeight);
    label->setObjectName(Caption(std::string(ControlName(layout.control))));
    widgets_[layout.control] = label;
  };

  addLabel(kLabelWhoWin);
  for (int p = kFirstPosition; p <= kLastPosition; ++p) {
    auto* card = new CardWidget(area_);
    const bool computer = p <= 5;
    card->move(computer ? 21 + 80 * (p - 1) : 213 + 80 * (p - 6), computer ? 16 : 280);
    card->setObjectName(QStringLiteral("Card%1").arg(p));
    cards_[static_cast<size_t>(p)] = card;
    widgets_[CardControl(p)] = card;
    UpdateCardName(p);
  }
  connect(cards_[1], &CardWidget::clicked, this,
          [this] { Handle([this] { ClickControl(context_, Control::Card1); }); });
  connect(cards_[6], &CardWidget::clicked, this,
          [this] { Handle([this] { ClickControl(context_, Control::Card6); }); });
  for (const LabelLayout& layout : kNameLabels) addLabel(layout);
  for (const ChipStack& stack : kChipStacks) {
    for (int n = stack.first; n <= stack.last; ++n) {
      auto* chip = new ChipWidget(area_);
      chip->move(stack.left, stack.firstTop + 8 * (n - stack.first));
      chip->SetChipType(stack.type);
      chip->SetChipValue(stack.value);
      chip->setObjectName(QStringLiteral("Chip%1").arg(n));
      chip->setAccessibleName(QString::number(stack.value));
      widgets_[ChipControl(n)] = chip;
    }
  }
  for (const LabelLayout& layout : kMoneyAndTalkLabels) addLabel(layout);
  for (int i = 0; i < 5; ++i) {
    auto* picture = new QLabel(area_);
    const QString name = QStringLiteral("ImgChip%1").arg(i + 1);
    picture->setObjectName(name);
    const QImage& image = CachedPicture(QStringLiteral("IMGCHIP%1").arg(i + 1));
    picture->setGeometry(QRect(kPotPictures[i], image.size()));
    picture->setAccessibleName(QStringLiteral("chips in the pot"));
    widgets_[static_cast<Control>(static_cast<int>(Control::ImgChip1) + i)] = picture;
  }
}

void TableForm::BuildButtons() {
  auto* panel = new BevelPanel(area_, {440, 128, 177, 137}, kGreen);
  panel->setObjectName(QStringLiteral("Panel1"));

  auto addButton = [this](Control control, const QRect& rect, const QColor& face,
                          const QColor& text, int fontHeight) {
    auto* button = new QPushButton(area_);
    button->setObjectName(Caption(std::string(ControlName(control))));
    button->setGeometry(rect);
    button->setAutoDefault(false);
    SetColours(button, QPalette::Button, face);
    SetColours(button, QPalette::ButtonText, text);
    if (fontHeight > 0) button->setFont(TableFont(fontHeight));
    widgets_[control] = button;
    return button;
  };
  btRunGame_ = addButton(Control::BtRunGame, {456, 224, 145, 25}, kMainButtonFace, kYellow, 0);
  btDialogFollow_ =
      addButton(Control::BtDialogFollow, {456, 144, 145, 25}, kButtonFace, kBlack, 16);
  btRaise_ = addButton(Control::BtRaise, {456, 184, 89, 25}, kButtonFace, kRed, 16);
  connect(btRunGame_, &QPushButton::clicked, this,
          [this] { Handle([this] { ClickControl(context_, Control::BtRunGame); }); });
  connect(btDialogFollow_, &QPushButton::clicked, this,
          [this] { Handle([this] { ClickControl(context_, Control::BtDialogFollow); }); });
  connect(btRaise_, &QPushButton::clicked, this,
          [this] { Handle([this] { ClickControl(context_, Control::BtRaise); }); });

  edFollowAmount_ = new QLineEdit(area_);
  edFollowAmount_->setObjectName(QStringLiteral("EdFollowAmount"));
  edFollowAmount_->setGeometry(544, 184, 57, 24);
  edFollowAmount_->setFrame(false);
  edFollowAmount_->setMaxLength(5);
  // The table face's Latin letters and digits are all one width.
  edFollowAmount_->setFont(TableFont(16));
  SetColours(edFollowAmount_, QPalette::Base, kWhite);
  SetColours(edFollowAmount_, QPalette::Text, kBlack);
  edFollowAmount_->setToolTip(QStringLiteral("Input your stake"));
  edFollowAmount_->setAccessibleName(QStringLiteral("Stake"));
  widgets_[Control::EdFollowAmount] = edFollowAmount_;

  auto* staticText = new QLabel(QStringLiteral("現有籌碼 $"), area_);
  staticText->setObjectName(QStringLiteral("StaticText1"));
  staticText->setGeometry(464, 16, 80, 21);
  staticText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  staticText->setFont(TableFont(15));
  SetColours(staticText, QPalette::WindowText, kBlack);
  staticText->setAccessibleName(staticText->text());

  cardFocus_ = new CardFocusFrame(area_);
  cardFocus_->setObjectName(QStringLiteral("CardFocus"));
  // The hole cards take the focus last (see focusNextPrevChild); Space turns
  // them over, as a click does.
  for (CardWidget* card : {cards_[1], cards_[6]}) {
    card->setFocusPolicy(Qt::TabFocus);
    card->installEventFilter(this);
  }
}

void TableForm::BuildMenu() {
  actions_.assign(kMenuItemCount, nullptr);
  menuChecked_.assign(kMenuItemCount, false);
  menuCaptions_.assign(kMenuItemCount, "");
  musicGroup_ = new QActionGroup(this);
  musicGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

  QMenu* game = menuBar_->addMenu(QStringLiteral("&Game"));
  game->setObjectName(QStringLiteral("Game1"));
  AddMenuItem(game, MenuItem::CutCard);
  AddSeparator(game, "N1");
  AddMenuItem(game, MenuItem::PlayerRec);
  AddSeparator(game, "N2");
  AddMenuItem(game, MenuItem::Exit1);

  QMenu* options = menuBar_->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("Game2"));
  AddMenuItem(options, MenuItem::Mini1);
  AddMenuItem(options, MenuItem::Max1);
  AddSeparator(options, "N4");
  for (int i = static_cast<int>(MenuItem::Music11); i <= static_cast<int>(MenuItem::NoMusic1);
       ++i) {
    QAction* action = AddMenuItem(options, static_cast<MenuItem>(i));
    action->setCheckable(true);
    musicGroup_->addAction(action);
  }

  QMenu* help = menuBar_->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  AddMenuItem(help, MenuItem::HowToPlay1);
  AddSeparator(help, "N3");
  AddMenuItem(help, MenuItem::AboutDurorave1);
}

QAction* TableForm::AddMenuItem(QMenu* menu, MenuItem item) {
  const auto index = static_cast<size_t>(item);
  QAction* action = menu->addAction(Caption(InitialMenuCaption(item)));
  action->setObjectName(Caption(std::string(MenuItemName(item))));
  action->setEnabled(InitiallyEnabled(item));
  actions_[index] = action;
  menuCaptions_[index] = InitialMenuCaption(item);
  connect(action, &QAction::triggered, this, [this, item] { ChooseMenuItem(item); });
  return action;
}

void TableForm::AddSeparator(QMenu* menu, const char* name) {
  menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

void TableForm::ChooseMenuItem(MenuItem item) {
  // The radio items show only what the music logic checks; Qt's own toggle
  // on the click is taken back before the logic reads the checks.
  SyncMusicChecks();
  Handle([this, item] { durorave::ChooseMenuItem(context_, item); });
}

void TableForm::SyncMusicChecks() {
  const int first = static_cast<int>(MenuItem::Music11);
  const int last = static_cast<int>(MenuItem::NoMusic1);
  for (int i = first; i <= last; ++i)
    if (!menuChecked_[static_cast<size_t>(i)]) actions_[static_cast<size_t>(i)]->setChecked(false);
  for (int i = first; i <= last; ++i)
    if (menuChecked_[static_cast<size_t>(i)]) actions_[static_cast<size_t>(i)]->setChecked(true);
}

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

bool TableForm::Busy() const { return gate_->Busy(); }

void TableForm::StartMatch() {
  Handle([this] { durorave::StartMatch(context_); });
}

void TableForm::FireTimer1() {
  gate_->RunOrDefer([this] { MusicTimerTick(context_); });
}

void TableForm::FinishRelease() {
  if (finished_) return;
  finished_ = true;
  gate_->Stop();
  timer1_->stop();
  if (help_) help_->close();
  if (!inCloseEvent_) close();
  emit Released();
}

void TableForm::closeEvent(QCloseEvent* event) {
  // Alt+F4 or the window manager's close: the same question as "E&xit".
  if (!released_ && !gate_->Busy()) {
    inCloseEvent_ = true;
    Handle([this] { Exit1Click(context_); });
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
  if (watched == felt_) {
    if (event->type() == QEvent::Resize) ApplyScale(FittingScale());
    return QWidget::eventFilter(watched, event);
  }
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
  // The pictures for the screen the window shows on.
  ApplyScale(scale_);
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
  if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMaximized))
    ApplyScale(1);
}

void TableForm::RecordLayout() {
  for (QObject* child : area_->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget == cardFocus_) continue;
    const int fontHeight = widget->testAttribute(Qt::WA_SetFont) ? widget->font().pixelSize() : 0;
    QString picture;
    if (widget->objectName().startsWith(QStringLiteral("ImgChip")))
      picture = widget->objectName().toUpper();
    placements_.push_back({widget, widget->geometry(), fontHeight, picture});
  }
  ApplyScale(1);
}

qreal TableForm::FittingScale() const {
  if (!(windowState() & Qt::WindowMaximized)) return 1;
  // Never below 1: on a screen smaller than the table it keeps its pixels,
  // centred, as it did before it could be scaled.
  const qreal across = static_cast<qreal>(felt_->width()) / kTableWidth;
  const qreal down = static_cast<qreal>(felt_->height()) / kTableHeight;
  return std::max<qreal>(1, std::min(across, down));
}

namespace {

// A logical rectangle at a scale, its edges rounded, so that controls that
// meet or overlap at scale 1 still do.
QRect Scaled(const QRect& rect, qreal scale) {
  const int left = qRound(rect.left() * scale);
  const int top = qRound(rect.top() * scale);
  const int right = qRound((rect.left() + rect.width()) * scale);
  const int bottom = qRound((rect.top() + rect.height()) * scale);
  return {left, top, right - left, bottom - top};
}

// The picture of an image control for its size on the screen: at scale 1 on
// a screen of ratio 1 exactly the built-in picture, otherwise the scale-2
// picture smoothed to the control's device pixels.
QPixmap PictureFor(const QString& name, const QSize& size, qreal ratio) {
  const QSize device(qRound(size.width() * ratio), qRound(size.height() * ratio));
  QImage image =
      CachedPicture(name, PictureScaleFor(ratio * size.width() / CachedPicture(name).width()));
  if (image.size() != device)
    image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  image.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(image);
}

}  // namespace

void TableForm::ApplyScale(qreal scale) {
  const qreal ratio = devicePixelRatio();
  if (scale == scale_ && ratio == pictureRatio_) return;
  const bool resized = scale != scale_;
  scale_ = scale;
  pictureRatio_ = ratio;
  for (const Placement& placed : placements_) {
    QWidget* widget = placed.widget;
    const QRect rect = Scaled(placed.rect, scale);
    if (!placed.picture.isEmpty()) {
      widget->setGeometry(rect);
      static_cast<QLabel*>(widget)->setPixmap(PictureFor(placed.picture, rect.size(), ratio));
      continue;
    }
    if (!resized) continue;
    if (placed.fontHeight) {
      QFont font = widget->font();
      font.setPixelSize(qRound(placed.fontHeight * scale));
      widget->setFont(font);
    }
    if (qobject_cast<CardWidget*>(widget) || qobject_cast<ChipWidget*>(widget))
      widget->setFixedSize(rect.size());
    widget->setGeometry(rect);
    if (auto* label = qobject_cast<TableLabel*>(widget)) label->FitCaption();
    if (auto* panel = qobject_cast<BevelPanel*>(widget)) panel->SetEdgeWidth(qRound(scale));
  }
  if (!resized) return;
  area_->setFont(TableFont(qRound(16 * scale)));
  area_->setFixedSize(qRound(kTableWidth * scale), qRound(kTableHeight * scale));
  // Centred now, not once the posted layout request comes.
  felt_->layout()->activate();
  cardFocus_->SetScale(scale);
}

void TableForm::SetVisible(Control control, bool visible) {
  widgets_.at(control)->setVisible(visible);
  for (int p = kFirstPosition; p <= kLastPosition; ++p)
    if (control == CardControl(p)) UpdateCardName(p);
}

bool TableForm::IsVisible(Control control) const {
  // The control's own flag: it holds also while the window is not shown.
  return !widgets_.at(control)->isHidden();
}

void TableForm::SetText(Control control, const std::string& text) {
  QWidget* widget = widgets_.at(control);
  if (control == Control::EdFollowAmount) {
    edFollowAmount_->setText(Caption(text));
    return;
  }
  texts_[control] = text;
  if (auto* label = qobject_cast<TableLabel*>(widget)) {
    label->SetCaption(Caption(text));
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->setText(Caption(text));
    button->setAccessibleName(WithoutAccelerator(Caption(text)));
  }
}

std::string TableForm::Text(Control control) const {
  if (control == Control::EdFollowAmount) return edFollowAmount_->text().toStdString();
  const auto it = texts_.find(control);
  return it == texts_.end() ? std::string() : it->second;
}

void TableForm::SetCardFaceUp(int position, bool faceUp) {
  CardAt(position)->SetShowCard(faceUp);
  UpdateCardName(position);
}

bool TableForm::IsCardFaceUp(int position) const { return CardAt(position)->ShowCard(); }

void TableForm::SetCard(int position, Card card) {
  const CardFace face = FaceOf(card);
  CardAt(position)->SetCard(face.Value);
  CardAt(position)->SetSuit(face.Suit);
  UpdateCardName(position);
}

void TableForm::UpdateCardName(int position) {
  CardWidget* card = CardAt(position);
  // A card not yet on the table tells nothing of the card it will be.
  card->setAccessibleName(
      card->isHidden() ? QString() : SpokenName({card->Card(), card->Suit()}, card->ShowCard()));
}

void TableForm::SetMenuEnabled(MenuItem item, bool enabled) { Action(item)->setEnabled(enabled); }

bool TableForm::IsMenuEnabled(MenuItem item) const { return Action(item)->isEnabled(); }

void TableForm::SetMenuChecked(MenuItem item, bool checked) {
  menuChecked_[static_cast<size_t>(item)] = checked;
  Action(item)->setChecked(checked);
}

bool TableForm::IsMenuChecked(MenuItem item) const {
  return menuChecked_[static_cast<size_t>(item)];
}

void TableForm::SetMenuCaption(MenuItem item, const std::string& caption) {
  menuCaptions_[static_cast<size_t>(item)] = caption;
  Action(item)->setText(Caption(caption));
}

std::string TableForm::MenuCaption(MenuItem item) const {
  return menuCaptions_[static_cast<size_t>(item)];
}

void TableForm::RepaintAndPause(int ms) {
  area_->update();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  sleep(ms);
  // Input made during the wait is delivered now, while the gate still drops it.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool TableForm::Ask(MessageKind kind, const std::string& text) {
  if (asker) return asker(kind, text);
  return AskYesNo(this, kind, text);
}

bool TableForm::ScreenIs640Wide() const {
  const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
  return where && where->geometry().width() == 640;
}

void TableForm::SetMaximized(bool maximized) {
  if (maximized) {
    // The table keeps its size, centred on the green of the whole screen.
    layout_->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(layout_->sizeHint());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(windowState() | Qt::WindowMaximized);
  } else {
    setWindowState(windowState() & ~Qt::WindowMaximized);
    ApplyScale(1);
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    layout_->activate();
  }
}

void TableForm::MinimizeApplication() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) window->showMinimized();
}

void TableForm::ShowHelpContents() {
  if (!help_) help_ = new HelpWindow(this);
  help_->ShowContents();
}

void TableForm::ShowAboutBox() {
  AboutBox box(this);
  runDialog(box);
}

void TableForm::ShowRecordView(const Ranking& rows) {
  RecordView view(rows, this);
  runDialog(view);
}

}  // namespace durorave
