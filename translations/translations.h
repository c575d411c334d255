#pragma once

#include <QLocale>
#include <QString>
#include <memory>

class QTranslator;

namespace tintora {

// The catalogues for a locale's languages: Qt's own (qtbase, from Qt's translations folder),
// which words the standard context menus, the message boxes' and the dialogs' buttons and the
// command line's usage, and the program's own, embedded in it. Each comes from the first of the
// locale's languages, in the user's order of preference, that has one, as gettext picks each
// domain's catalogue; none comes from a language after English, the language of both sets of
// source texts. Loaded once, they serve each application object the program makes in turn.
class Translations {
 public:
  // No catalogues.
  Translations();
  explicit Translations(const QLocale& locale);
  ~Translations();
  Translations(Translations&&) noexcept;
  Translations& operator=(Translations&&) noexcept;

  // Installs the catalogues in the running application object, for as long as both live.
  void install() const;

  // The language of each catalogue, such as "de"; empty where there is none.
  QString qtLanguage() const;
  QString programLanguage() const;

 private:
  std::unique_ptr<QTranslator> m_qt;
  std::unique_ptr<QTranslator> m_program;
};

// Where the program's own catalogues are embedded.
inline constexpr char kCatalogueFolder[] = ":/i18n";

}  // namespace tintora
