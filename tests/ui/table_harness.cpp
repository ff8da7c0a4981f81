#include "table_harness.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace durorave::test {

void TableWindowTest::SetUp() {
  dir = std::make_unique<TemporaryWorkingDirectory>();
  WriteMusicFiles(dir->path());
  registry.PlayerRecs[kCurrentPlayerSlot].Name.Assign("ANN");
  lobby.label1 = "ANN";
  lobby.shown = false;
  auto record = [this](Event event) { events.push_back(std::move(event)); };
  lobby.onEvent = record;
  player.onEvent = record;
}

void TableWindowTest::TearDown() {
  if (form) form->MusicTimer()->stop();
  form.reset();
  dir.reset();
}

TableForm& TableWindowTest::Create(int64_t seed) {
  clock = std::make_unique<FixedClock>(seed);
  form = std::make_unique<TableForm>(game, registry, host, *clock, player);
  // The test decides when the music's tick comes.
  form->MusicTimer()->stop();
  form->sleep = [this](int ms) {
    pauses.push_back(ms);
    if (duringPause) duringPause(ms);
  };
  form->errorBox = [this](const std::string& text) { errors.push_back(text); };
  form->runDialog = [](QDialog&) {};
  form->asker = [this](MessageKind kind, const std::string& text) {
    asked.emplace_back(kind, text);
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  };
  return *form;
}

TableForm& TableWindowTest::Open(int64_t seed) {
  Create(seed);
  if (realBoxes) form->asker = nullptr;
  form->StartMatch();
  form->show();
  form->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  return *form;
}

void TableWindowTest::Click(Control control) {
  QWidget* widget = form->Widget(control);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void TableWindowTest::TypeStake(const QString& text) {
  auto* box = static_cast<QLineEdit*>(form->Widget(Control::EdFollowAmount));
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

void TableWindowTest::PressEnter() {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
  QTest::keyClick(target, Qt::Key_Return);
}

void TableWindowTest::Choose(MenuItem item) { form->Action(item)->trigger(); }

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
