#include "translations/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tintora {

namespace {

// The first catalogue "name_<language>.qm" in folder for the languages, or nothing.
std::unique_ptr<QTranslator> FirstCatalogue(const QStringList& languages, const QString& name,
                                            const QString& folder) {
  for (const QString& language : languages) {
    const QLocale locale(language);
    // The source texts are English: a language after it is one the user wants less.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) break;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(locale, name, QStringLiteral("_"), folder)) return translator;
  }
  return nullptr;
}

// The languages, each Chinese one followed by the catalogue of its script, which is named after
// the country it is most read in: Hong Kong's and Macau's Chinese read Taiwan's, Singapore's
// reads mainland China's.
QStringList WithChineseScripts(const QStringList& languages) {
  QStringList result;
  for (const QString& language : languages) {
    result.append(language);
    const QLocale locale(language);
    if (locale.language() != QLocale::Chinese) continue;
    result.append(locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh_TW")
                                                                       : QStringLiteral("zh_CN"));
  }
  return result;
}

void Install(const std::unique_ptr<QTranslator>& translator) {
  if (translator) QCoreApplication::installTranslator(translator.get());
}

QString LanguageOf(const std::unique_ptr<QTranslator>& translator) {
  return translator ? translator->language() : QString();
}

}  // namespace

Translations::Translations() = default;

Translations::Translations(const QLocale& locale) {
  const QStringList languages = WithChineseScripts(locale.uiLanguages());
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  m_qt = FirstCatalogue(languages, QStringLiteral("qtbase"), qtFolder);
  // Some languages (Swedish among them) have only Qt's older catalogue of all its modules.
  if (!m_qt) m_qt = FirstCatalogue(languages, QStringLiteral("qt"), qtFolder);
  m_program =
      FirstCatalogue(languages, QStringLiteral("tintora"), QString::fromLatin1(kCatalogueFolder));
}

// A translator removes itself from the application as it goes.
Translations::~Translations() = default;
Translations::Translations(Translations&&) noexcept = default;
Translations& Translations::operator=(Translations&&) noexcept = default;

void Translations::install() const {
  Install(m_qt);
  Install(m_program);
}

QString Translations::qtLanguage() const { return LanguageOf(m_qt); }

QString Translations::programLanguage() const { return LanguageOf(m_program); }

}  // namespace tintora
