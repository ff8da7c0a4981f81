#include "table_harness.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/card_widget.h"
#include "ui/scaling_table_area.h"

namespace durorave::test {

namespace {

QString NameOf(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

void TableWindowTest::SetUp() {
  dir = std::make_unique<TemporaryWorkingDirectory>();
  WriteMusicFiles(dir->path());
  registry.PlayerRecs[kCurrentPlayerSlot].Name.Assign("ANN");
  lobbyState.ChosenName = "ANN";
  lobbyShown.Shown = false;
  auto record = [this](Event event) { events.push_back(std::move(event)); };
  lobby.onEvent = record;
  player.onEvent = record;
}

void TableWindowTest::TearDown() {
  form.reset();
  dir.reset();
}

TableForm& TableWindowTest::Create(int64_t seed, WindowEffects* effects) {
  clock = std::make_unique<FixedClock>(seed);
  form = std::make_unique<TableForm>(game, registry, host, *clock, player,
                                     effects ? *effects : static_cast<WindowEffects&>(*this));
  // The test decides when the music's tick comes.
  form->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
  QObject::connect(form.get(), &TableForm::Released, [this] { released = true; });
  return *form;
}

TableForm& TableWindowTest::Open(int64_t seed) {
  Create(seed);
  form->StartMatch();
  form->show();
  form->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  return *form;
}

bool TableWindowTest::Ask(QWidget* over, MessageKind kind, const std::string& text) {
  if (realBoxes) return WindowEffects::Ask(over, kind, text);
  asked.emplace_back(kind, text);
  if (answers.empty()) return false;
  const bool yes = answers.front();
  answers.pop_front();
  return yes;
}

void TableWindowTest::ShowMessage(QWidget*, MessageKind, const std::string& text) {
  errors.push_back(text);
  if (onError) onError(text);
}

void TableWindowTest::RunDialog(QDialog& dialog) {
  if (onDialog) onDialog(dialog);
}

QString TableWindowTest::SaveFileName(QWidget*, const QString&, const QString& suggested) {
  savesAsked.push_back(suggested);
  return saveAs;
}

void TableWindowTest::Sleep(int ms) {
  pauses.push_back(ms);
  if (duringPause) duringPause(ms);
}

QWidget* TableWindowTest::Widget(Control control) const {
  return form->findChild<QWidget*>(NameOf(ControlName(control)));
}

CardWidget* TableWindowTest::Card(int position) const {
  return static_cast<CardWidget*>(Widget(CardControl(position)));
}

QAction* TableWindowTest::Action(MenuItem item) const {
  return form->findChild<QAction*>(NameOf(MenuItemName(item)));
}

ScalingTableArea* TableWindowTest::Felt() const {
  return form->findChild<ScalingTableArea*>(QStringLiteral("Felt"));
}

QWidget* TableWindowTest::Surface() const {
  return form->findChild<QWidget*>(QStringLiteral("ClientArea"));
}

QMenuBar* TableWindowTest::MenuBar() const { return form->findChild<QMenuBar*>(); }

std::string TableWindowTest::Text(Control control) const {
  QString text;
  QWidget* widget = Widget(control);
  if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
  if (auto* button = qobject_cast<QPushButton*>(widget)) text = button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) text = edit->text();
  return text.replace(QLatin1Char('\n'), QLatin1Char('\r')).toStdString();
}

bool TableWindowTest::FaceUp(int position) const { return Card(position)->ShowCard(); }

void TableWindowTest::Click(Control control) {
  QWidget* widget = Widget(control);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void TableWindowTest::TypeStake(const QString& text) {
  auto* box = static_cast<QLineEdit*>(Widget(Control::EdFollowAmount));
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

void TableWindowTest::PressEnter() {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
  QTest::keyClick(target, Qt::Key_Return);
}

void TableWindowTest::Choose(MenuItem item) { Action(item)->trigger(); }

void WhenModalShows(std::function<void(QWidget*)> answer) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    answer(modal);
  });
  poll->start();
}

}  // namespace durorave::test
