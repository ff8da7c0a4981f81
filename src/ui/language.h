#pragma once

#include <QString>
#include <string>

#include "core/shown_text.h"

namespace durorave {

// The languages the windows speak. Chinese is what the game's texts are
// written in (the translations' source language), so it needs no
// translation; English is the compiled-in durorave_en.qm.
enum class Language { Chinese, English };

// The language chosen last time (QSettings, in the XDG config folder):
// Chinese unless English was chosen, whatever the system's locale.
Language SavedLanguage();
// Speaks `language` from now on. Every window gets Qt's LanguageChange
// event and draws its texts again.
void UseLanguage(Language language);
// Keeps the choice for the next start.
void RememberLanguage(Language language);
Language CurrentLanguage();

// One of the game's texts in the current language: its form translated
// (context Game), then its values put in.
QString GameText(const ShownText& text);
// A fixed text of the game (a ranking title, a lobby message) translated by
// its Chinese; a text without a translation (an error) shows as it is.
QString GameText(const std::string& fixed);

}  // namespace durorave
