#include "ui/lobby_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/background_job.h"
#include "platform/platform_error.h"
#include "ui/fonts.h"
#include "ui/handler_gate.h"
#include "ui/language.h"
#include "ui/lobby_picture.h"
#include "ui/lobby_ranking_grid.h"
#include "ui/password_prompt_dialog.h"
#include "ui/placed_button.h"
#include "ui/post_to_window.h"
#include "ui/primary_screen.h"
#include "ui/registration_dialog.h"
#include "ui/scaled_rect.h"
#include "ui/statistics_window.h"

namespace durorave {

namespace {

// The screen the lobby's layout is drawn on at its own size, as it was on the
// screens of its day; on a larger one its controls grow by one uniform scale
// that fits, as the maximized table's do, never below 1.
constexpr QSize kLayoutScreen(800, 600);

qreal ScaleFor(QSize screen) {
  return std::max<qreal>(1, std::min(static_cast<qreal>(screen.width()) / kLayoutScreen.width(),
                                     static_cast<qreal>(screen.height()) / kLayoutScreen.height()));
}

// The screen in the layout's pixels: the logic places the controls on it,
// and the window shows them at the scale.
ScreenSize LayoutScreen(ScreenSize screen) {
  const qreal scale = ScaleFor({screen.Width, screen.Height});
  return {qRound(screen.Width / scale), qRound(screen.Height / scale)};
}

// A label whose text has a thin dark edge, so that the yellow name stays
// legible over the light parts of the picture.
class OutlinedLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect();
    painter.setPen(QColor(0, 0, 0, 160));
    // One pixel at the layout's 16-pixel text, as wide again as it grows.
    const int edge = std::max(1, qRound(font().pixelSize() / 16.0));
    for (const QPoint offset :
         {QPoint(-edge, 0), QPoint(edge, 0), QPoint(0, -edge), QPoint(0, edge)})
      painter.drawText(area.translated(offset), alignment(), text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, alignment(), text());
  }
};

// The lobby picture `Image1`, stretched over the whole window below the
// other controls and drawn at the window's resolution. Drawn once for a
// screen and kept (LobbyPictureFolder), it is read at the first paint
// straight from the file into the window's back buffer. Else drawing it at
// the screen's size is a background job, while the rest of the lobby is
// built, and is kept for the next start: it was the largest part of the
// start-up before the first paint. A failure of either job is told after the
// paint, never thrown inside it.
class LobbyPicture : public QWidget {
 public:
  // failed is told why the picture could not be drawn or kept, once the
  // paint is over.
  LobbyPicture(QWidget* parent, std::function<void(const std::string&)> failed)
      : QWidget(parent), failed_(std::move(failed)) {
    setObjectName(QStringLiteral("Image1"));
    // Every pixel is the picture's: nothing is drawn under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The lobby fills its screen (ShowMaximizedOnScreen).
    const QScreen* screen = parent->screen();
    const QSize pixels = DevicePixels(screen->geometry().size(), screen->devicePixelRatio());
    if (!HasKeptLobbyPicture(LobbyPictureFolder(), pixels))
      preparing_.Start([pixels](std::stop_token) { return Draw(pixels); });
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (preparing_.Pending()) Take(Outcome(preparing_));
    QPainter painter(this);
    if (picture_.isNull() && failure_.empty() && ReadKeptIntoBackBuffer(painter, *event)) return;
    const QSize pixels = DevicePixels(size(), devicePixelRatio());
    if (failure_.empty() && picture_.size() != pixels) Take(Draw(pixels));
    if (picture_.isNull()) {
      painter.fillRect(rect(), Qt::black);
      return;
    }
    painter.drawImage(QRectF(rect()), picture_);
  }

  // A screen-sized picture is megabytes; the table has the screen meanwhile.
  void hideEvent(QHideEvent* event) override {
    picture_ = QImage();
    QWidget::hideEvent(event);
  }

 private:
  struct Drawn {
    QImage picture;
    bool fresh = false;  // drawn now, not read back: to be kept
    std::string failure;
  };

  static Drawn Outcome(BackgroundJob<Drawn>& job) {
    Drawn drawn;
    try {
      drawn = job.Take();
    } catch (const std::exception& error) {
      drawn.failure = error.what();
    } catch (...) {
      drawn.failure = "The lobby picture could not be drawn.";
    }
    return drawn;
  }

  static QSize DevicePixels(QSize size, qreal ratio) {
    return {qRound(size.width() * ratio), qRound(size.height() * ratio)};
  }

  // A whole paint into the window's back buffer (not a grab into a pixmap)
  // at one back-buffer pixel a picture pixel: the kept picture is read into
  // it and nothing else is drawn. Later, partial paints draw from the mapped
  // file.
  bool ReadKeptIntoBackBuffer(QPainter& painter, const QPaintEvent& event) const {
    if (!(QRegion(rect()) - event.region()).isEmpty()) return false;
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return false;
    const QTransform& toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale) return false;
    const QRectF area = toDevice.mapRect(QRectF(rect()));
    if (QRectF(area.toRect()) != area ||
        area.size().toSize() != DevicePixels(size(), devicePixelRatio()))
      return false;
    return ReadKeptLobbyPictureInto(LobbyPictureFolder(), *static_cast<QImage*>(device),
                                    area.toRect());
  }

  // The kept picture of that size, else one drawn.
  static Drawn Draw(QSize pixels) {
    Drawn drawn;
    try {
      drawn.picture = ReadKeptLobbyPicture(LobbyPictureFolder(), pixels);
      if (!drawn.picture.isNull()) return drawn;
      drawn.picture = DrawLobbyPicture(pixels);
      drawn.fresh = true;
    } catch (const std::exception& error) {
      drawn.failure = error.what();
    }
    return drawn;
  }

  void Take(Drawn drawn) {
    // Kept for the next start while this one paints: the paint never waits
    // for the disk. Kept once a run.
    if (drawn.fresh && !kept_) {
      kept_ = true;
      keeping_.Start([picture = drawn.picture](
                         std::stop_token) { KeepLobbyPicture(LobbyPictureFolder(), picture); },
                     PostToWindowThread(), [this] { TakeKept(); });
    }
    picture_ = std::move(drawn.picture);
    Fail(drawn.failure);
  }

  void TakeKept() {
    try {
      keeping_.Take();
    } catch (const std::exception& error) {
      Fail(error.what());
    } catch (...) {
      Fail("The lobby picture could not be kept.");
    }
  }

  void Fail(const std::string& failure) {
    if (failure.empty() || !failure_.empty()) return;
    failure_ = failure;
    QTimer::singleShot(0, this, [this] { failed_(failure_); });
  }

  std::function<void(const std::string&)> failed_;
  QImage picture_;
  std::string failure_;  // reported once; no second try
  bool kept_ = false;
  // Last: their ends wait for them before the rest goes.
  BackgroundJob<Drawn> preparing_;
  BackgroundJob<void> keeping_;
};

}  // namespace

LobbyForm::LobbyForm(GameState& game, PlayerRegistry& registry, LobbyState& state,
                     LobbyDisplay& display, const PasswordHashing& hashing,
                     StartSaveRunner& startSave, WindowEffects& effects, QWidget* parent,
                     RoundKeeper* rounds)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      registry_(registry),
      state_(state),
      display_(display),
      hashing_(hashing),
      context_{game,          registry,  state, display, *this, LayoutScreen(PrimaryScreenSize()),
               SystemFiles(), startSave, rounds},
      effects_(effects),
      gate_(new HandlerGate(this, effects)) {
  setObjectName(QStringLiteral("Form2"));
  // The picture covers the window: no background is filled under it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFont(LobbyFont(13));
  resize(423, 307);
  // First, so that every other control lies on it.
  // Reported as any failure of a handler of the lobby; one that comes while a
  // handler runs waits for it rather than being lost.
  image1_ = new LobbyPicture(this, [this](const std::string& failure) {
    gate_->RunOrDefer([failure] { throw PlatformError(failure); });
  });
  image1_->setGeometry(rect());

  table_ = new LobbyRankingGrid(this);
  Place(table_, {14, 1, 219, 192}, 0);

  label1_ = new OutlinedLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setTextFormat(Qt::PlainText);
  label1_->setAlignment(Qt::AlignCenter);
  QPalette yellow = label1_->palette();
  yellow.setColor(QPalette::WindowText, Qt::yellow);
  label1_->setPalette(yellow);
  Place(label1_, {456, 256, 177, 20}, 16);

  constexpr int kTextHeight = 13;
  btStart_ = MakePlacedButton(this, "BtStart", QString(), {});
  Place(btStart_, {504, 280, 83, 25}, kTextHeight);
  btStart_->setDefault(true);
  btNewPlayer_ = MakePlacedButton(this, "btNewPlayer", QString(), {});
  Place(btNewPlayer_, {14, 193, 219, 24}, kTextHeight);
  btEndGame_ = MakePlacedButton(this, "BtEndGame", QString(), {});
  Place(btEndGame_, {504, 392, 81, 25}, kTextHeight);
  // Between Start and End Game, for the chosen player.
  btStatistics_ = MakePlacedButton(this, "BtStatistics", QString(), {});
  Place(btStatistics_, {504, 336, 83, 25}, kTextHeight);
  // A focused button takes Enter itself; elsewhere Enter presses Start.
  for (QPushButton* button : {btStart_, btNewPlayer_, btEndGame_, btStatistics_})
    button->setAutoDefault(true);

  // Below New Player, so that the language is chosen before the first
  // table. Each row is named in itself, and the box in both scripts, so
  // that a player who reads only one finds it.
  languageBox_ = new QComboBox(this);
  languageBox_->setObjectName(QStringLiteral("CbLanguage"));
  languageBox_->setAccessibleName(QStringLiteral("Language / 語言"));
  languageBox_->setToolTip(languageBox_->accessibleName());
  for (const Language& language : kLanguages)
    languageBox_->addItem(QString::fromUtf8(language.MenuName.data(),
                                            static_cast<qsizetype>(language.MenuName.size())));
  Place(languageBox_, {14, 221, 120, 22}, kTextHeight);
  connect(languageBox_, &QComboBox::activated, this, [](int index) {
    if (index < 0 || index >= static_cast<int>(kLanguages.size())) return;
    const Language& language = kLanguages[static_cast<size_t>(index)];
    UseLanguage(language);
    RememberLanguage(language);
  });

  setTabOrder(table_, btStart_);
  setTabOrder(btStart_, btNewPlayer_);
  setTabOrder(btNewPlayer_, btStatistics_);
  setTabOrder(btStatistics_, btEndGame_);
  setTabOrder(btEndGame_, languageBox_);

  connect(table_, &LobbyRankingGrid::RowChosen, this, [this](int column, int row) {
    Handle([=, this] { tableSelectCell(context_, column, row); });
  });
  for (const auto& [button, control] : {std::pair{btStart_, LobbyControl::BtStart},
                                        std::pair{btNewPlayer_, LobbyControl::btNewPlayer},
                                        std::pair{btEndGame_, LobbyControl::BtEndGame},
                                        std::pair{btStatistics_, LobbyControl::BtStatistics}})
    connect(button, &QPushButton::clicked, this, [this, control = control] {
      Handle([this, control] { ClickLobbyControl(context_, control); });
    });
  TranslateOwnTexts();
}

void LobbyForm::TranslateOwnTexts() {
  setWindowTitle(tr("Player Record"));
  // The picture's one text, its calligraphic title.
  image1_->setAccessibleName(tr("賭神"));
  btStart_->setText(tr("&Start Game"));
  btNewPlayer_->setText(tr("&New Player"));
  btEndGame_->setText(tr("&End Game"));
  btStatistics_->setText(tr("S&tatistics"));
  for (QPushButton* button : {btStart_, btNewPlayer_, btEndGame_, btStatistics_})
    button->setAccessibleName(button->text().remove(QLatin1Char('&')));
  for (size_t i = 0; i < kLanguages.size(); ++i)
    if (kLanguages[i] == CurrentLanguage()) languageBox_->setCurrentIndex(static_cast<int>(i));
}

void LobbyForm::Place(QWidget* control, const QRect& rect, int fontHeight) {
  placements_.push_back({control, rect, fontHeight});
  if (fontHeight) control->setFont(LobbyFont(qRound(fontHeight * scale_)));
  control->setGeometry(ScaledRect(rect, scale_));
}

void LobbyForm::MoveInLayout(QWidget* control, QPoint topLeft) {
  for (Placement& placed : placements_) {
    if (placed.control != control) continue;
    placed.rect.moveTopLeft(topLeft);
    control->setGeometry(ScaledRect(placed.rect, scale_));
  }
}

void LobbyForm::ApplyScale(qreal scale) {
  if (scale == scale_) return;
  scale_ = scale;
  table_->SetScale(scale);
  for (const Placement& placed : placements_) {
    if (placed.fontHeight) placed.control->setFont(LobbyFont(qRound(placed.fontHeight * scale)));
    placed.control->setGeometry(ScaledRect(placed.rect, scale));
  }
}

void LobbyForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Another language chosen at the table: the lobby's texts follow.
  if (event->type() == QEvent::LanguageChange) {
    TranslateOwnTexts();
    Render(display_);
  }
}

LobbyForm::~LobbyForm() = default;

void LobbyForm::Handle(const std::function<void()>& handler) { gate_->Run(handler); }

void LobbyForm::Open() {
  table_->setFocus();
  Handle([this] { OpenLobby(context_); });
}

void LobbyForm::Render(const LobbyDisplay& display) {
  for (int row = 0; row < static_cast<int>(display.Grid.size()); ++row)
    for (int column = 0; column < 3; ++column)
      // The headers and the titles are the game's fixed texts; the names are the players'.
      table_->SetCellText(column, row,
                          row == 0 || column == 0
                              ? GameText(display.Grid[row][column])
                              : QString::fromStdString(display.Grid[row][column]));
  label1_->setText(QString::fromStdString(display.ChosenName));
  if (display.SelectedRow >= 1 && display.SelectedRow < table_->rowCount()) {
    if (table_->currentRow() != display.SelectedRow)
      table_->setCurrentCell(display.SelectedRow, std::max(table_->currentColumn(), 1));
  } else {
    table_->setCurrentItem(nullptr);
    table_->clearSelection();
  }
  for (LobbyControl control :
       {LobbyControl::BtStart, LobbyControl::btNewPlayer, LobbyControl::BtEndGame,
        LobbyControl::Label1, LobbyControl::BtStatistics}) {
    const LobbyControlShown& shown = display[control];
    ControlOf(control)->setEnabled(shown.Enabled);
    if (shown.MovedTo)
      MoveInLayout(ControlOf(control), {shown.MovedTo->first, shown.MovedTo->second});
  }
  if (display.Shown && !isVisible())
    ShowMaximizedOnScreen();
  else if (!display.Shown && isVisible())
    hide();
}

QWidget* LobbyForm::ControlOf(LobbyControl control) const {
  switch (control) {
    case LobbyControl::BtStart:
      return btStart_;
    case LobbyControl::btNewPlayer:
      return btNewPlayer_;
    case LobbyControl::BtEndGame:
      return btEndGame_;
    case LobbyControl::BtStatistics:
      return btStatistics_;
    case LobbyControl::Label1:
      break;
  }
  return label1_;
}

void LobbyForm::ShowMessage(MessageKind kind, const ShownText& text) {
  // Said while the lobby opens (a missing tune): shown over the lobby once
  // it is on the screen, not on an empty screen before it.
  if (!isVisible()) {
    heldMessages_.emplace_back(kind, text);
    return;
  }
  effects_.ShowMessage(this, kind, GameText(text).toStdString());
}

void LobbyForm::ShowStatistics(const StatisticsRequest& request) {
  if (!statistics_) statistics_ = new StatisticsWindow(this);
  statistics_->Open(request);
}

bool LobbyForm::Ask(MessageKind kind, const ShownText& text) {
  return effects_.Ask(this, kind, GameText(text).toStdString());
}

// As a handler of its own, so that no other handler of the lobby runs
// while the box is open.
void LobbyForm::ShowHeldMessages() {
  if (gate_->Busy()) {
    QTimer::singleShot(0, this, &LobbyForm::ShowHeldMessages);
    return;
  }
  Handle([this] {
    for (const auto& [kind, text] : std::exchange(heldMessages_, {}))
      effects_.ShowMessage(this, kind, GameText(text).toStdString());
  });
}

void LobbyForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!heldMessages_.empty()) QTimer::singleShot(0, this, &LobbyForm::ShowHeldMessages);
}

void LobbyForm::RunRegistrationDialog() {
  RegistrationDialog dialog(registry_, state_, display_, hashing_, *gate_, this);
  gate_->RunDialog(dialog);
}

void LobbyForm::RunPasswordPrompt() {
  PasswordPromptDialog dialog(registry_, state_, hashing_, *gate_, this);
  gate_->RunDialog(dialog);
}

void LobbyForm::CreateTableWindow() {
  if (tableFactory_) tableFactory_();
}

void LobbyForm::Close() {
  endingGame_ = true;
  // Inside the window manager's close, its event is accepted instead.
  if (!closeAsked_) close();
}

void LobbyForm::ShowMaximizedOnScreen() {
  // Without a window manager a maximized window keeps its size: fill the
  // screen explicitly too.
  setGeometry(screen()->geometry());
  showMaximized();
}

void LobbyForm::resizeEvent(QResizeEvent* event) {
  image1_->setGeometry(rect());
  ApplyScale(ScaleFor(size()));
  QWidget::resizeEvent(event);
}

void LobbyForm::keyPressEvent(QKeyEvent* event) {
  // Enter that no focused button took presses the default button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    btStart_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The window manager's close (Alt+F4, a title bar's close box) is End Game:
// it waits for the Start's save, saves again what could not be saved, and
// asks before results go. Only End Game's own close ends the program.
void LobbyForm::closeEvent(QCloseEvent* event) {
  if (!endingGame_) {
    closeAsked_ = true;
    Handle([this] { ClickLobbyControl(context_, LobbyControl::BtEndGame); });
    closeAsked_ = false;
    if (!endingGame_) {
      event->ignore();
      return;
    }
  }
  QWidget::closeEvent(event);
  emit Closed();
}

}  // namespace durorave
