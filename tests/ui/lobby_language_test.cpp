// The language chosen in the lobby, before the first table, and the one a
// first start speaks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTest>
#include <algorithm>
#include <string>

#include "lobby_program_fixture.h"
#include "ui/language.h"
#include "ui/settings_saver.h"

namespace durorave {
namespace {

class LobbyLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of settings of its own, as a fresh $XDG_CONFIG_HOME: tests
    // run side by side.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString((config.path() / "config").string()));
  }
  void TearDown() override {
    UseLanguage(kSourceLanguage);
    // Nothing is written into this test's folder once it is gone.
    PlayerSettings().Flush();
  }

  TemporaryDirectory config;
};

// The desktop's locale as Qt reads it from $LANG.
QLocale DesktopWith(const char* lang) { return QLocale(QString::fromLatin1(lang)); }

constexpr const char* kDesktops[] = {
    "en_US.UTF-8", "zh_HK.UTF-8", "zh_TW.UTF-8", "zh_CN.UTF-8", "fr_FR.UTF-8", "C.UTF-8", "C"};

TEST_F(LobbyLanguage, TheFirstStartFollowsTheDesktopAndLaterStartsThePlayersChoice) {
  struct Case {
    const char* lang;
    std::string_view spoken;
  };
  const Case firstStarts[] = {
      {"en_US.UTF-8", "en"},
      {"zh_HK.UTF-8", "zh_HK"},
      {"zh_TW.UTF-8", "zh_HK"},
      {"zh_CN.UTF-8", "zh_HK"},
      {"fr_FR.UTF-8", "en"},
      {"C.UTF-8", "en"},
      {"C", "en"},
  };
  for (const Case& c : firstStarts)
    EXPECT_EQ(SavedLanguage(DesktopWith(c.lang)).Code, c.spoken) << c.lang;
  for (const Language& chosen : kLanguages) {
    RememberLanguage(chosen);
    for (const char* lang : kDesktops)
      EXPECT_EQ(SavedLanguage(DesktopWith(lang)), chosen) << chosen.Code << " under " << lang;
  }
}

// The lobby offers every row of the languages, each named in itself; one
// chosen there is spoken at once (the lobby's own texts and the ranking's
// fixed cells) and kept for the next start; one chosen at a table shows in
// the lobby's box.
TEST_F(LobbyLanguage, TheLobbyOffersEveryLanguageAndSpeaksAndKeepsTheChoice) {
  LobbyProgram p;
  p.lobby.Open();
  auto* box = p.lobby.findChild<QComboBox*>("CbLanguage");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->accessibleName(), "Language / 語言");
  ASSERT_EQ(box->count(), static_cast<int>(kLanguages.size()));
  for (size_t i = 0; i < kLanguages.size(); ++i)
    EXPECT_EQ(box->itemText(static_cast<int>(i)).toStdString(), kLanguages[i].MenuName);
  EXPECT_EQ(box->currentIndex(), 0);

  // 級別: another in every other language (级别 in Simplified).
  const QString chineseHeader = p.Grid()->item(0, 0)->text();
  for (size_t i = 1; i < kLanguages.size(); ++i) {
    SCOPED_TRACE(std::string(kLanguages[i].Code));
    QTest::keyClick(box, Qt::Key_Down);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(CurrentLanguage(), kLanguages[i]);
    EXPECT_EQ(SavedLanguage(), kLanguages[i]);
    EXPECT_EQ(box->currentIndex(), static_cast<int>(i));
    EXPECT_EQ(p.Grid()->item(0, 0)->text() != chineseHeader, !kLanguages[i].Translation.empty());
  }
  const auto english = std::find(kLanguages.begin(), kLanguages.end(), LanguageCoded("en"));
  QTest::keyClick(box, Qt::Key_Home);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(SavedLanguage(), kSourceLanguage);
  EXPECT_EQ(p.Grid()->item(0, 0)->text(), chineseHeader);

  // As the table's menu chooses.
  UseLanguage(*english);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(box->currentIndex(), static_cast<int>(english - kLanguages.begin()));
  EXPECT_NE(p.Grid()->item(0, 0)->text(), chineseHeader);
}

}  // namespace
}  // namespace durorave
