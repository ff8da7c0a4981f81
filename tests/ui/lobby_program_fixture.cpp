#include "lobby_program_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include "records/record_file.h"
#include "support/registry_fixture.h"
#include "ui/message_boxes.h"

namespace durorave {

LobbyProgram::LobbyProgram()
    : hashing(QuickHashing()), lobby(game, registry, state, display, hashing), clock_(45296789) {
  WriteMusicFiles(folder.path());
  lobby.SetTableFactory([this] {
    table_ = std::make_unique<TableForm>(game, registry, host_, clock_, player_, answerYes_);
    tableReleased_ = false;
    QObject::connect(table_.get(), &TableForm::Released, [this] { tableReleased_ = true; });
    ++tablesOpened_;
    table_->StartMatch();
    table_->show();
  });
}

LobbyProgram::~LobbyProgram() = default;

void LobbyProgram::WriteRecordFile(const std::vector<ListedPlayer>& players) {
  PlayerRegistry file;
  int slot = 1;
  for (const ListedPlayer& player : players) {
    SetPlayer(file, slot, player.name, player.win, player.loss,
              player.win / static_cast<long double>(std::max(player.loss, 1)) +
                  (player.win + player.loss) * 0.001L);
    StorePassword(file.PlayerRecs[slot].Password, player.password, hashing);
    ++slot;
  }
  WriteRec(file);
}

PlayerRegistry LobbyProgram::RecordFileOnDisk() const {
  const std::vector<uint8_t> bytes = ReadBytes("DV.SAV");
  PlayerRegistry file;
  LoadRecords(file, bytes.data(), bytes.size());
  return file;
}

QTableWidget* LobbyProgram::Grid() const { return lobby.findChild<QTableWidget*>("table"); }

QPushButton* LobbyProgram::Button(const char* name) const {
  return lobby.findChild<QPushButton*>(name);
}

QString LobbyProgram::Label1() const { return lobby.findChild<QLabel*>("Label1")->text(); }

std::vector<QString> LobbyProgram::Row(int row) const {
  std::vector<QString> texts;
  for (int column = 0; column < 3; ++column) texts.push_back(Grid()->item(row, column)->text());
  return texts;
}

void LobbyProgram::ClickCell(int row, int column) const {
  QTableWidget* grid = Grid();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualItemRect(grid->item(row, column)).center());
}

void LobbyProgram::Click(const char* button) const {
  QTest::mouseClick(Button(button), Qt::LeftButton);
}

void LobbyProgram::PlayRound() {
  ASSERT_TRUE(TableOpen()) << "no table is open";
  auto* main = table_->findChild<QPushButton*>("BtRunGame");
  QTest::mouseClick(main, Qt::LeftButton);  // the round set up
  QTest::mouseClick(main, Qt::LeftButton);  // the antes and the first street
  ASSERT_EQ(game.Street, 1);
  // Folding, or "OK" after the computer dropped out: the round is decided.
  QTest::mouseClick(main, Qt::LeftButton);
  EXPECT_FALSE(game.RoundOpen && game.DealReady);
}

void LobbyProgram::LeaveWithForfeit() {
  ASSERT_TRUE(TableOpen()) << "no table is open";
  table_->findChild<QAction*>(QStringLiteral("Exit1"))->trigger();
  EXPECT_TRUE(tableReleased_);
  table_.reset();
}

}  // namespace durorave
