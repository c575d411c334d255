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
#include "translations/languages.h"
#include "translations/translations.h"
#include "ui/Tintora_Form.h"
#include "ui/color_dialog/color_dialog_window.h"
#include "ui/controls/color_box.h"
#include "ui/controls/mask_edit.h"
#include "ui/controls/plain_edit.h"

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
     {"RGB-Wert:", "Dezimalwert:", "Hex-Wert:"},
     "Pipette",
     "Tintora  [von Quorrin]",
     "Schwarz",
     "Farbliste",
     "Farbe = 255",
     "Doppelklick öffnet den Farbdialog.",
     "Kopieren als",
     {"OK", "Abbrechen", "&Hilfe"}},
    {"fr",
     {"&Annuler", "&Rétablir", "Co&uper", "Cop&ier", "Co&ller", "Supprimer", "Tout sélectionner"},
     {"Co&uper", "Cop&ier", "Co&ller", "&Tout sélectionner"},
     {"Valeur RVB\u00a0:", "Valeur déc.\u00a0:", "Valeur hex\u00a0:"},
     "Pipette",
     "Tintora  [par Quorrin]",
     "Noir",
     "Liste des couleurs",
     "Couleur = 255",
     "Double-cliquez pour ouvrir la boîte de dialogue Couleur.",
     "Copier au format",
     {"OK", "Annuler", "A&ide"}},
    {"cs",
     {"&Zpět", "&Znovu", "&Vyjmout", "&Kopírovat", "&Vložit", "Smazat", "Vybrat vše"},
     {"&Vyjmout", "&Kopírovat", "&Vložit", "V&ybrat vše"},
     {"Hodnota RGB:", "Desítkově:", "Hodnota hex:"},
     "Kapátko",
     "Tintora  [autor: Quorrin]",
     "Černá",
     "Seznam barev",
     "Barva = 255",
     "Dvojklikem otevřete dialog Barva.",
     "Kopírovat jako",
     {"OK", "Zrušit", "&Nápověda"}},
    {"es",
     {"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar", "Borrar", "Seleccionar todo"},
     {"Cor&tar", "&Copiar", "&Pegar", "&Seleccionar todo"},
     {"Valor RGB:", "Valor dec.:", "Valor hex:"},
     "Capturar",
     "Tintora  [por Quorrin]",
     "Negro",
     "Lista de colores",
     "Color = 255",
     "Doble clic para abrir el diálogo de color.",
     "Copiar como",
     {"Aceptar", "Cancelar", "A&yuda"}},
    {"it",
     {"Ann&ulla", "&Rifai", "&Taglia", "&Copia", "&Incolla", "Elimina", "Seleziona tutto"},
     {"&Taglia", "&Copia", "&Incolla", "&Seleziona tutto"},
     {"Valore RGB:", "Valore dec.:", "Valore hex:"},
     "Preleva",
     "Tintora  [di Quorrin]",
     "Nero",
     "Elenco dei colori",
     "Colore = 255",
     "Doppio clic per aprire la finestra Colori.",
     "Copia come",
     {"OK", "Annulla", "A&iuto"}},
    {"nl",
     {"&Ongedaan maken", "Opnie&uw", "Kni&ppen", "&Kopiëren", "P&lakken", "Verwijderen",
      "Alles selecteren"},
     {"Kni&ppen", "&Kopiëren", "P&lakken", "Alles &selecteren"},
     {"RGB-waarde:", "Decimaal:", "Hex-waarde:"},
     "Pipet",
     "Tintora  [door Quorrin]",
     "Zwart",
     "Kleurenlijst",
     "Kleur = 255",
     "Dubbelklik om het kleurenvenster te openen.",
     "Kopiëren als",
     {"OK", "Annuleren", "He&lp"}},
    {"pl",
     {"&Cofnij", "&Przywróć", "W&ytnij", "S&kopiuj", "&Wklej", "Usuń", "Zaznacz wszystko"},
     {"W&ytnij", "S&kopiuj", "&Wklej", "&Zaznacz wszystko"},
     {"Wartość RGB:", "Dziesiętnie:", "Wartość hex:"},
     "Pipeta",
     "Tintora  [autor: Quorrin]",
     "Czarny",
     "Lista kolorów",
     "Kolor = 255",
     "Kliknij dwukrotnie, aby otworzyć okno kolorów.",
     "Kopiuj jako",
     {"OK", "Anuluj", "&Pomoc"}},
    {"pt_BR",
     {"&Desfazer", "&Refazer", "Recor&tar", "&Copiar", "C&olar", "Excluir", "Selecionar tudo"},
     {"Recor&tar", "&Copiar", "C&olar", "&Selecionar tudo"},
     {"Valor RGB:", "Valor dec.:", "Valor hex:"},
     "Capturar",
     "Tintora  [por Quorrin]",
     "Preto",
     "Lista de cores",
     "Cor = 255",
     "Clique duplo para abrir o diálogo de cores.",
     "Copiar como",
     {"OK", "Cancelar", "A&juda"}},
    {"ru",
     {"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать", "В&ставить",
      "Удалить", "Выделить всё"},
     {"&Вырезать", "&Копировать", "В&ставить", "В&ыделить всё"},
     {"RGB:", "Десятичное:", "Hex:"},
     "Пипетка",
     "Tintora  [автор: Quorrin]",
     "Чёрный",
     "Список цветов",
     "Цвет = 255",
     "Двойной щелчок открывает диалог «Цвет».",
     "Копировать как",
     {"OK", "Отмена", "Спр&авка"}},
    {"tr",
     {"&Geri al", "&Yinele", "Ke&s", "&Kopyala", "Ya&pıştır", "Sil", "Tümünü Seç"},
     {"Ke&s", "&Kopyala", "Ya&pıştır", "&Tümünü Seç"},
     {"RGB değeri:", "Onluk değer:", "Hex değeri:"},
     "Damlalık",
     "Tintora  [Quorrin tarafından]",
     "Siyah",
     "Renk listesi",
     "Renk = 255",
     "Renk iletişim kutusunu açmak için çift tıklayın.",
     "Şu biçimde kopyala",
     {"Tamam", "İptal", "Y&ardım"}},
    {"uk",
     {"&Повернути", "П&овторити", "Ви&різати", "&Копіювати", "&Вставити", "Видалити",
      "Виділити все"},
     {"Ви&різати", "&Копіювати", "&Вставити", "Виді&лити все"},
     {"RGB:", "Десяткове:", "Hex:"},
     "Піпетка",
     "Tintora  [автор: Quorrin]",
     "Чорний",
     "Список кольорів",
     "Колір = 255",
     "Подвійне клацання відкриває діалог «Колір».",
     "Копіювати як",
     {"OK", "Скасувати", "До&відка"}},
};

class LanguageTest : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    m_translations = std::make_unique<Translations>(QLocale(QString::fromLatin1(language())));
    m_translations->install();
    // Qt's catalogues come with Debian's qt6-translations-l10n. A catalogue's language names
    // its country too ("de_DE"), where the code may ("pt_BR").
    ASSERT_TRUE(m_translations->qtLanguage().startsWith(QLatin1String(language())))
        << m_translations->qtLanguage().toStdString();
    ASSERT_TRUE(m_translations->programLanguage().startsWith(QLatin1String(language())))
        << m_translations->programLanguage().toStdString();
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

// The list's order is one of its rules: the names are translated, not sorted.
TEST_P(LanguageTest, TheListKeepsItsOrder) {
  auto* list = control<ColorBox>("ColorBox");
  const std::vector<ColorListEntry> entries = ColorListEntries(0);
  ASSERT_EQ(list->count(), static_cast<int>(entries.size()));
  for (int row = 0; row < list->count(); ++row) {
    const std::string& english = entries.at(static_cast<std::size_t>(row)).text;
    EXPECT_EQ(list->itemText(row), QCoreApplication::translate("ColorNames", english.c_str()))
        << "row " << row << ", " << english;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.language); });

// Every entry has a name of its own in each catalogue, also the five that the model makes from
// identifiers, which lupdate finds only where they are written out.
TEST(CatalogueTest, NamesEveryEntryOfTheColourListOnce) {
  for (const char* language : kCatalogueLanguages) {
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
  hebrew.install();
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
