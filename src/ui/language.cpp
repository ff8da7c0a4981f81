#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <map>
#include <vector>

#include "ui/settings_saver.h"

namespace durorave {

namespace {

constexpr char kLanguageKey[] = "language";
constexpr char kShowChancesKey[] = "showChances";

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A translation file, loaded.
QTranslator* Loaded(const QString& file, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(file, folder))
    qWarning("durorave: the translation %s is missing", qPrintable(QDir(folder).filePath(file)));
  return translator;
}

// The language's translators, its texts' and Qt's own, loaded the first time
// it is spoken.
const std::vector<QTranslator*>& TranslatorsOf(const Language& language) {
  static std::map<std::string_view, std::vector<QTranslator*>> loaded;
  auto [translators, first] = loaded.try_emplace(language.Code);
  if (first) {
    if (!language.Translation.empty())
      translators->second.push_back(Loaded(FromView(language.Translation), QString()));
    if (!language.QtTranslation.empty())
      translators->second.push_back(Loaded(FromView(language.QtTranslation),
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  }
  return translators->second;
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

const Language& SavedLanguage(const QLocale& desktop) {
  const QVariant saved = PlayerSetting(QLatin1String(kLanguageKey));
  if (saved.isValid()) return LanguageCoded(saved.toString().toStdString());
  return desktop.language() == QLocale::Chinese ? kSourceLanguage
                                                : LanguageCoded(kNonChineseDesktopCode);
}

void UseLanguage(const Language& language) {
  static std::vector<QTranslator*> installed;
  for (QTranslator* translator : installed) QCoreApplication::removeTranslator(translator);
  installed = TranslatorsOf(language);
  for (QTranslator* translator : installed) QCoreApplication::installTranslator(translator);
  current = &LanguageCoded(language.Code);
}

void RememberLanguage(const Language& language) {
  PlayerSettings().Save(QLatin1String(kLanguageKey), FromView(language.Code));
}

const Language& CurrentLanguage() { return *current; }

bool SavedShowChances() { return PlayerSetting(QLatin1String(kShowChancesKey)).toBool(); }

void RememberShowChances(bool on) { PlayerSettings().Save(QLatin1String(kShowChancesKey), on); }

QString GameText(const ShownText& text) {
  if (text.Form == "%1" && text.Values.size() == 1) return QString::fromStdString(text.Values[0]);
  return QString::fromStdString(FillIn(Translated(text.Form).toStdString(), text.Values));
}

QString GameText(const std::string& fixed) { return Translated(fixed); }

}  // namespace durorave
