#pragma once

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

  friend bool operator==(const Language& a, const Language& b) { return a.Code == b.Code; }
};

// The languages, in the menu's order. The first is Traditional Chinese, the
// language the game's texts are written in (the translations' source
// language): it needs no translation and is spoken until another is chosen,
// whatever the system's locale. Adding a language is its
// translations/durorave_<code>.ts and a row here.
inline constexpr std::array kLanguages = {
    Language{"zh_HK", "繁體中文", "Chinese1", ""},
    Language{"en", "English", "English1", ":/i18n/durorave_en.qm"},
};
inline constexpr const Language& kSourceLanguage = kLanguages.front();

// The row of that code; the source language for a code no row has.
const Language& LanguageCoded(std::string_view code);

// The language chosen last time (key "language" of PlayerSettings()).
const Language& SavedLanguage();
// Speaks `language` from now on. Every window gets Qt's LanguageChange
// event and draws its texts again.
void UseLanguage(const Language& language);
// Keeps the choice for the next start; the disk is written beside the
// window's thread (PlayerSettings()).
void RememberLanguage(const Language& language);
const Language& CurrentLanguage();

// One of the game's texts in the current language: its form translated
// (context Game), then its values put in.
QString GameText(const ShownText& text);
// A fixed text of the game (a ranking title, a lobby message) translated by
// its Chinese; a text without a translation (an error) shows as it is.
QString GameText(const std::string& fixed);

}  // namespace durorave
