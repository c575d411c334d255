// The program in another language: its own texts from its catalogues, Qt's texts (the fields'
// standard context menu) from Qt's, and no mirroring for a right-to-left one.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <set>

#include "model/named_colors.h"
#include "ui/Tintora_Form.h"
#include "ui/color_dialog/color_dialog_window.h"
#include "ui/controls/color_box.h"
#include "ui/controls/mask_edit.h"
#include "ui/controls/plain_edit.h"
#include "ui/translations.h"

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace tintora::test {
namespace {

// Types the text character by character, each as the key that carries it.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar character : text) {
    const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, widget, key, QString(character), Qt::NoModifier);
  }
}

// What the context menu that a right-click on the widget opens holds, and how it is laid out.
struct ContextMenu {
  QStringList texts;  // each item's text without its shortcut
  Qt::LayoutDirection direction = Qt::LeftToRight;
};

// A right-click in the middle of the widget, handed to its window as the window system hands it;
// the menu is read and closed as soon as it shows, whether it runs a loop of its own or not.
ContextMenu RightClick(QWidget* widget) {
  ContextMenu seen;
  bool read = false;
  QTimer::singleShot(0, widget, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) seen.texts << action->text().section(QLatin1Char('\t'), 0, 0);
      }
      seen.direction = menu->layoutDirection();
      menu->close();
    }
    read = true;
  });
  QWidget* window = widget->window();
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                    widget->mapTo(window, widget->rect().center()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return read; })) << "no context menu showed";
  return seen;
}

QString AccessibleName(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

struct LanguageCase {
  const char* language;
  // The decimal field's menu is Qt's own; the masked fields' menu is the program's, with Qt's
  // words for what Qt's menu has too.
  QStringList standardMenu;
  QStringList maskedMenu;
  QStringList captions;  // web, decimal, hex
  QString picker;
  QString title;
  QString black;
  QString listName;
  QString label;  // for colour 255
  QString stripTip;
  QString copyAs;  // the swatch's menu
  QStringList dialogButtons;
};

const LanguageCase kLanguages[] = {
    {"de",
     {"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen", "Löschen",
      "Alles auswählen"},
     {"&Ausschneiden", "&Kopieren", "Einf&ügen", "Alles a&uswählen"},
     {"RGB-Wert:", "Int-Wert:", "Hex-Wert:"},
     "Pipette",
     "Ein Tintora  [von Quorrin]",
     "Schwarz",
     "Farbliste",
     "Farbe = 255",
     "Doppelklick öffnet den Farbdialog.",
     "Kopieren als",
     {"OK", "Abbrechen", "&Hilfe"}},
    {"fr",
     {"&Annuler", "&Rétablir", "Co&uper", "Cop&ier", "Co&ller", "Supprimer", "Tout sélectionner"},
     {"Co&uper", "Cop&ier", "Co&ller", "&Tout sélectionner"},
     {"Valeur RVB\u00a0:", "Valeur int\u00a0:", "Valeur hex\u00a0:"},
     "Pipette",
     "Un Tintora  [par Quorrin]",
     "Noir",
     "Liste des couleurs",
     "Couleur = 255",
     "Double-cliquez pour ouvrir la boîte de dialogue Couleur.",
     "Copier comme",
     {"OK", "Annuler", "A&ide"}},
};

class LanguageTest : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    m_translations = std::make_unique<Translations>(QLocale(QString::fromLatin1(language())));
    // Qt's catalogues come with Debian's qt6-translations-l10n.
    ASSERT_EQ(m_translations->qtLanguage().left(2), QLatin1String(language()));
    ASSERT_EQ(m_translations->programLanguage().left(2), QLatin1String(language()));
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    m_form = std::make_unique<TFormTintora>();
    m_form->show();
    m_form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
  }
  void TearDown() override {
    m_form.reset();
    m_translations.reset();
  }

  const char* language() const { return GetParam().language; }
  template <typename T>
  T* control(const char* name) const {
    return m_form->findChild<T*>(QString::fromLatin1(name));
  }

  std::unique_ptr<Translations> m_translations;
  std::unique_ptr<TFormTintora> m_form;
};

TEST_P(LanguageTest, TheContextMenusComeInTheLanguage) {
  // "Copy as" first; the pick's choice below it has tests of its own.
  EXPECT_EQ(RightClick(control<QWidget>("ShowColorPan")).texts.value(0), GetParam().copyAs);
  EXPECT_EQ(RightClick(control<PlainEdit>("editIntColor")).texts, GetParam().standardMenu);
  for (const char* field : {"meditRGBColor", "meditHexColor"}) {
    EXPECT_EQ(RightClick(control<MaskEdit>(field)).texts, GetParam().maskedMenu) << field;
  }
}

TEST_P(LanguageTest, TheWindowsTextsComeInTheLanguage) {
  const LanguageCase& c = GetParam();
  EXPECT_EQ(m_form->windowTitle(), c.title);
  const char* captions[] = {"lblRGBColor", "LblIntColor", "lblHexColor"};
  const char* fields[] = {"meditRGBColor", "editIntColor", "meditHexColor"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(control<QLabel>(captions[i])->text(), c.captions[i]);
    // Screen readers name each field by its caption.
    EXPECT_EQ(AccessibleName(control<QWidget>(fields[i])), c.captions[i]);
  }
  EXPECT_EQ(control<QPushButton>("btnColorPicker")->text(), c.picker);
  auto* list = control<ColorBox>("ColorBox");
  EXPECT_EQ(list->currentText(), c.black);
  EXPECT_EQ(AccessibleName(list), c.listName);
  m_form->SycnColorEdits(255);
  EXPECT_EQ(control<QLabel>("LalColor")->text(), c.label);
  EXPECT_EQ(control<QWidget>("PanelTools")->toolTip(), c.stripTip);
  EXPECT_NE(control<QWidget>("btnColorPicker")->toolTip(),
            "Click here and Drag your mouse to pick pixel color...");
}

TEST_P(LanguageTest, TheColourDialogsButtonsComeInTheLanguage) {
  ColorDialogWindow dialog({0, {}, cdShowHelp});
  QStringList texts;
  for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons()) {
    texts << button->text();
  }
  texts.sort();
  QStringList expected = GetParam().dialogButtons;
  expected.sort();
  EXPECT_EQ(texts, expected);
}

// The search goes by the names as the list shows them, letters beyond ASCII included.
TEST_P(LanguageTest, TheListsTypeAheadSearchesTheTranslatedNames) {
  auto* list = control<ColorBox>("ColorBox");
  list->setFocus(Qt::TabFocusReason);
  const QString green = QCoreApplication::translate("ColorNames", "Green");
  TypeText(list, green.left(3));
  EXPECT_EQ(list->currentText(), green);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.language); });

// Every entry has a name of its own in each catalogue, also the five that the model makes from
// identifiers, which lupdate finds only where they are written out.
TEST(CatalogueTest, NamesEveryEntryOfTheColourListOnce) {
  for (const char* language : {"de", "fr"}) {
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QStringLiteral("%1/tintora_%2.qm")
                                   .arg(QLatin1String(kCatalogueFolder), QLatin1String(language))));
    std::set<QString> names;
    for (const ColorListEntry& entry : ColorListEntries(0)) {
      const QString name = catalogue.translate("ColorNames", entry.text.c_str());
      EXPECT_FALSE(name.isEmpty()) << language << ": " << entry.text;
      EXPECT_TRUE(names.insert(name).second) << language << ": " << name.toStdString() << " twice";
    }
  }
}

// Qt's Hebrew catalogue asks for right-to-left, as -reverse does; the window is laid out by hand
// and mirrors nothing, nor do its list and menus.
TEST(DirectionTest, ARightToLeftLanguageMirrorsNothing) {
  const Translations hebrew{QLocale(QLocale::Hebrew)};
  ASSERT_EQ(hebrew.qtLanguage().left(2), QLatin1String("he"));
  ASSERT_EQ(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
            QLatin1String("RTL"));
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);

  TFormTintora form;
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    EXPECT_EQ(widget->layoutDirection(), Qt::LeftToRight) << widget->objectName().toStdString();
  }
  auto* list = form.findChild<ColorBox*>(QStringLiteral("ColorBox"));
  list->showPopup();
  QWidget* popup = list->view()->parentWidget();
  EXPECT_EQ(popup->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(popup->geometry().left(), list->mapToGlobal(QPoint(0, 0)).x());
  list->hidePopup();
  for (const char* field : {"editIntColor", "meditRGBColor"}) {
    EXPECT_EQ(RightClick(form.findChild<QWidget*>(QString::fromLatin1(field))).direction,
              Qt::LeftToRight)
        << field;
  }
}

}  // namespace
}  // namespace tintora::test
