#pragma once

#include <QLocale>
#include <QString>
#include <memory>

class QTranslator;

namespace tintora {

// The catalogues for a locale's languages, installed in the running application for as long as
// this lives: Qt's own (qtbase, from Qt's translations folder), which words the standard context
// menus, the message boxes' and the dialogs' buttons and the command line's usage, and the
// program's own, embedded in it. Each comes from the first of the locale's languages, in the
// user's order of preference, that has one, as gettext picks each domain's catalogue; none
// comes from a language after English, the language of both sets of source texts.
class Translations {
 public:
  explicit Translations(const QLocale& locale = QLocale::system());
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // The language of each installed catalogue, such as "de"; empty where none was installed.
  QString qtLanguage() const;
  QString programLanguage() const;

 private:
  std::unique_ptr<QTranslator> m_qt;
  std::unique_ptr<QTranslator> m_program;
};

// Where the program's own catalogues are embedded.
inline constexpr char kCatalogueFolder[] = ":/i18n";

}  // namespace tintora
