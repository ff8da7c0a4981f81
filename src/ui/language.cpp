#include "ui/language.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

namespace durorave {

namespace {

constexpr char kLanguageKey[] = "language";

// The settings file durorave/durorave.conf under $XDG_CONFIG_HOME (~/.config).
QSettings Settings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("durorave"),
                   QStringLiteral("durorave"));
}

QTranslator& English() {
  static QTranslator* translator = [] {
    auto* loaded = new QTranslator(QCoreApplication::instance());
    if (!loaded->load(QStringLiteral(":/i18n/durorave_en.qm")))
      qWarning("durorave: the English translation is missing");
    return loaded;
  }();
  return *translator;
}

Language current = Language::Chinese;

QString Translated(const std::string& form) {
  return QCoreApplication::translate(kTextContext.data(), form.c_str());
}

}  // namespace

Language SavedLanguage() {
  return Settings().value(QLatin1String(kLanguageKey)).toString() == QLatin1String("en")
             ? Language::English
             : Language::Chinese;
}

void UseLanguage(Language language) {
  if (language == Language::English)
    QCoreApplication::installTranslator(&English());
  else
    QCoreApplication::removeTranslator(&English());
  current = language;
}

void RememberLanguage(Language language) {
  Settings().setValue(QLatin1String(kLanguageKey), language == Language::English
                                                       ? QStringLiteral("en")
                                                       : QStringLiteral("zh_HK"));
}

Language CurrentLanguage() { return current; }

QString GameText(const ShownText& text) {
  if (text.Form == "%1" && text.Values.size() == 1) return QString::fromStdString(text.Values[0]);
  return QString::fromStdString(FillIn(Translated(text.Form).toStdString(), text.Values));
}

QString GameText(const std::string& fixed) { return Translated(fixed); }

}  // namespace durorave
