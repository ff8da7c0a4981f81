#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "core/shown_text.h"

namespace durorave {

// A language the windows speak: one row of kLanguages.
struct Language {
  std::string_view Code;         // as the settings keep the choice
  std::string_view MenuName;     // in itself, in Options → Language / 語言
  std::string_view ItemName;     // that menu item's object name
  std::string_view Translation;  // the compiled-in translation; none for the source language
  // Qt's own texts (Yes, No, the file dialog), a file of Qt's translations
  // folder; none for English, the language Qt is written in.
  std::string_view QtTranslation;
  std::string_view HelpPages;  // the folder of its help pages, index.html their contents

  friend bool operator==(const Language& a, const Language& b) { return a.Code == b.Code; }
};

// The languages, in the menu's order. The first is Traditional Chinese, the
// language the game's texts are written in (the translations' source
// language): it needs no translation and is spoken until another is put
// in use. Adding a language is its translations/durorave_<code>.ts and a
// row here. The help pages have the English beside the Chinese; Simplified
// Chinese has its own copy of them.
inline constexpr std::array kLanguages = {
    Language{"zh_HK", "繁體中文", "Chinese1", "", "qtbase_zh_TW", ":/help/"},
    Language{"en", "English", "English1", ":/i18n/durorave_en.qm", "", ":/help/"},
    Language{"zh_CN", "简体中文", "SimplifiedChinese1", ":/i18n/durorave_zh_CN.qm", "qtbase_zh_CN",
             ":/help/zh_CN/"},
};
inline constexpr const Language& kSourceLanguage = kLanguages.front();
// Spoken at the first start on a desktop whose locale is not Chinese.
inline constexpr std::string_view kNonChineseDesktopCode = "en";

// The row of that code; the source language for a code no row has.
const Language& LanguageCoded(std::string_view code);

// The language chosen last time (key "language" of PlayerSettings()); before
// any choice, the desktop's: Traditional Chinese for a Chinese locale, else
// English.
const Language& SavedLanguage(const QLocale& desktop = QLocale::system());
// Speaks `language` from now on. Every window gets Qt's LanguageChange
// event and draws its texts again.
void UseLanguage(const Language& language);
// Keeps the choice for the next start; the disk is written beside the
// window's thread (PlayerSettings()).
void RememberLanguage(const Language& language);
const Language& CurrentLanguage();

// Options → Show Chances as chosen last time (off until chosen), kept with
// the language.
bool SavedShowChances();
void RememberShowChances(bool on);

// One of the game's texts in the current language: its form translated
// (context Game), then its values put in.
QString GameText(const ShownText& text);
// A fixed text of the game (a ranking title, a lobby message) translated by
// its Chinese; a text without a translation (an error) shows as it is.
QString GameText(const std::string& fixed);

}  // namespace durorave
