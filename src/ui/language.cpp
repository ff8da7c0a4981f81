#include "ui/language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <map>

#include "ui/settings_saver.h"

namespace durorave {

namespace {

constexpr char kLanguageKey[] = "language";

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The language's translator, loaded the first time it is spoken; none for
// the source language.
QTranslator* TranslatorOf(const Language& language) {
  if (language.Translation.empty()) return nullptr;
  static std::map<std::string_view, QTranslator*> loaded;
  QTranslator*& translator = loaded[language.Code];
  if (!translator) {
    translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(FromView(language.Translation)))
      qWarning("durorave: the %s translation is missing", std::string(language.Code).c_str());
  }
  return translator;
}

const Language* current = &kSourceLanguage;

QString Translated(const std::string& form) {
  return QCoreApplication::translate(kTextContext.data(), form.c_str());
}

}  // namespace

const Language& LanguageCoded(std::string_view code) {
  for (const Language& language : kLanguages)
    if (language.Code == code) return language;
  return kSourceLanguage;
}

const Language& SavedLanguage() {
  return LanguageCoded(PlayerSetting(QLatin1String(kLanguageKey)).toString().toStdString());
}

void UseLanguage(const Language& language) {
  QTranslator* spoken = TranslatorOf(*current);
  QTranslator* chosen = TranslatorOf(language);
  if (spoken && spoken != chosen) QCoreApplication::removeTranslator(spoken);
  if (chosen) QCoreApplication::installTranslator(chosen);
  current = &LanguageCoded(language.Code);
}

void RememberLanguage(const Language& language) {
  PlayerSettings().Save(QLatin1String(kLanguageKey), FromView(language.Code));
}

const Language& CurrentLanguage() { return *current; }

QString GameText(const ShownText& text) {
  if (text.Form == "%1" && text.Values.size() == 1) return QString::fromStdString(text.Values[0]);
  return QString::fromStdString(FillIn(Translated(text.Form).toStdString(), text.Values));
}

QString GameText(const std::string& fixed) { return Translated(fixed); }

}  // namespace durorave
