// The program in another language: its own texts from its catalogues, Qt's texts (the fields'
// standard context menu) from Qt's, and no mirroring for a right-to-left one.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <map>
#include <memory>
#include <set>
#include <utility>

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
  // The decimal field's menu is Qt's own; the masked fields' menu is the program's, in Qt's
  // words, which Qt's menu has too.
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
  // Debian ships no Qt catalogue for some languages: Qt's own texts stay English there.
  bool qtCatalogue = true;
};

const LanguageCase kLanguages[] = {
    {"de",
     {"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen", "Löschen",
      "Alles auswählen"},
     {"&Ausschneiden", "&Kopieren", "Einf&ügen", "Alles auswählen"},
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
     {"Co&uper", "Cop&ier", "Co&ller", "Tout sélectionner"},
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
     {"&Vyjmout", "&Kopírovat", "&Vložit", "Vybrat vše"},
     {"Hodnota RGB:", "Desítkově:", "Hodnota hex:"},
     "Kapátko",
     "Tintora  [autor: Quorrin]",
     "Černá",
     "Seznam barev",
     "Barva = 255",
     "Dvojklikem otevřete dialog Barva.",
     "Kopírovat jako",
     {"OK", "Zrušit", "&Nápověda"}},
    {"da",
     {"&Fortryd", "&Omgør", "K&lip", "&Kopiér", "&Sæt ind", "Slet", "Markér alt"},
     {"K&lip", "&Kopiér", "&Sæt ind", "Markér alt"},
     {"RGB:", "Decimal:", "Hex:"},
     "Pipette",
     "Tintora  [af Quorrin]",
     "Sort",
     "Farveliste",
     "Farve = 255",
     "Dobbeltklik for at åbne farvedialogen.",
     "Kopiér som",
     {"OK", "Annuller", "&Hjælp"}},
    {"el",
     {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"},
     {"Cu&t", "&Copy", "&Paste", "Select All"},
     {"RGB:", "Δεκαδική:", "Δεκαεξ.:"},
     "Επιλογέας",
     "Tintora  [δημιουργός: Quorrin]",
     "Μαύρο",
     "Λίστα χρωμάτων",
     "Χρώμα = 255",
     "Διπλό κλικ για άνοιγμα του διαλόγου χρώματος.",
     "Αντιγραφή ως",
     {"OK", "Ακύρωση", "&Βοήθεια"},
     false},
    {"es",
     {"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar", "Borrar", "Seleccionar todo"},
     {"Cor&tar", "&Copiar", "&Pegar", "Seleccionar todo"},
     {"Valor RGB:", "Valor dec.:", "Valor hex:"},
     "Capturar",
     "Tintora  [por Quorrin]",
     "Negro",
     "Lista de colores",
     "Color = 255",
     "Doble clic para abrir el diálogo de color.",
     "Copiar como",
     {"Aceptar", "Cancelar", "A&yuda"}},
    {"fi",
     {"&Kumoa", "&Tee uudelleen", "L&eikkaa", "K&opioi", "&Liitä", "Poista", "Valitse kaikki"},
     {"L&eikkaa", "K&opioi", "&Liitä", "Valitse kaikki"},
     {"RGB:", "Desimaali:", "Heksa:"},
     "Pipetti",
     "Tintora  [tekijä: Quorrin]",
     "Musta",
     "Väriluettelo",
     "Väri = 255",
     "Kaksoisnapsauta avataksesi värivalintaikkunan.",
     "Kopioi muodossa",
     {"OK", "Peru", "O&hje"}},
    {"hu",
     {"&Visszavonás", "Új&ra", "&Kivágás", "&Másolás", "&Beillesztés", "Törlés",
      "Összes kijelölése"},
     {"&Kivágás", "&Másolás", "&Beillesztés", "Összes kijelölése"},
     {"RGB:", "Decimális:", "Hexa:"},
     "Pipetta",
     "Tintora  [készítette: Quorrin]",
     "Fekete",
     "Színlista",
     "Szín = 255",
     "Dupla kattintással megnyílik a színválasztó ablak.",
     "Másolás másként",
     {"OK", "Mégse", "&Súgó"}},
    {"it",
     {"Ann&ulla", "&Rifai", "&Taglia", "&Copia", "&Incolla", "Elimina", "Seleziona tutto"},
     {"&Taglia", "&Copia", "&Incolla", "Seleziona tutto"},
     {"Valore RGB:", "Valore dec.:", "Valore hex:"},
     "Preleva",
     "Tintora  [di Quorrin]",
     "Nero",
     "Elenco dei colori",
     "Colore = 255",
     "Doppio clic per aprire la finestra Colori.",
     "Copia come",
     {"OK", "Annulla", "A&iuto"}},
    {"ja",
     {"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "削除",
      "すべてを選択"},
     {"切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "すべてを選択"},
     {"RGB:", "10 進数:", "16 進数:"},
     "スポイト",
     "Tintora  [作: Quorrin]",
     "黒",
     "色の一覧",
     "色 = 255",
     "ダブルクリックすると色の選択ダイアログが開きます。",
     "次の形式でコピー",
     {"OK", "キャンセル", "ヘルプ(&H)"}},
    {"ko",
     {"실행 취소(&U)", "다시 실행(&R)", "잘라내기(&T)", "복사(&C)", "붙여넣기(&P)", "삭제",
      "모두 선택"},
     {"잘라내기(&T)", "복사(&C)", "붙여넣기(&P)", "모두 선택"},
     {"RGB:", "10진수:", "16진수:"},
     "스포이트",
     "Tintora  [제작: Quorrin]",
     "검은색",
     "색 목록",
     "색 = 255",
     "두 번 클릭하면 색 대화 상자가 열립니다.",
     "다음 형식으로 복사",
     {"확인", "취소", "도움말(&H)"}},
    {"nb",
     {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"},
     {"Cu&t", "&Copy", "&Paste", "Select All"},
     {"RGB:", "Desimal:", "Hex:"},
     "Pipette",
     "Tintora  [av Quorrin]",
     "Svart",
     "Fargeliste",
     "Farge = 255",
     "Dobbeltklikk for å åpne fargedialogen.",
     "Kopier som",
     {"OK", "Avbryt", "&Hjelp"},
     false},
    {"nl",
     {"&Ongedaan maken", "Opnie&uw", "Kni&ppen", "&Kopiëren", "P&lakken", "Verwijderen",
      "Alles selecteren"},
     {"Kni&ppen", "&Kopiëren", "P&lakken", "Alles selecteren"},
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
     {"W&ytnij", "S&kopiuj", "&Wklej", "Zaznacz wszystko"},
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
     {"Recor&tar", "&Copiar", "C&olar", "Selecionar tudo"},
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
     {"&Вырезать", "&Копировать", "В&ставить", "Выделить всё"},
     {"RGB:", "Десятичное:", "Hex:"},
     "Пипетка",
     "Tintora  [автор: Quorrin]",
     "Чёрный",
     "Список цветов",
     "Цвет = 255",
     "Двойной щелчок открывает диалог «Цвет».",
     "Копировать как",
     {"OK", "Отмена", "Спр&авка"}},
    {"sv",
     {"&Ångra", "&Gör om", "Klipp &ut", "&Kopiera", "Klistra &in", "Ta bort", "Markera alla"},
     {"Klipp &ut", "&Kopiera", "Klistra &in", "Markera alla"},
     {"RGB:", "Decimalt:", "Hex:"},
     "Pipett",
     "Tintora  [av Quorrin]",
     "Svart",
     "Färglista",
     "Färg = 255",
     "Dubbelklicka för att öppna färgdialogen.",
     "Kopiera som",
     {"OK", "Avbryt", "&Hjälp"},
     false},
    {"tr",
     {"&Geri al", "&Yinele", "Ke&s", "&Kopyala", "Ya&pıştır", "Sil", "Tümünü Seç"},
     {"Ke&s", "&Kopyala", "Ya&pıştır", "Tümünü Seç"},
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
     {"Ви&різати", "&Копіювати", "&Вставити", "Виділити все"},
     {"RGB:", "Десяткове:", "Hex:"},
     "Піпетка",
     "Tintora  [автор: Quorrin]",
     "Чорний",
     "Список кольорів",
     "Колір = 255",
     "Подвійне клацання відкриває діалог «Колір».",
     "Копіювати як",
     {"OK", "Скасувати", "До&відка"}},
    {"zh_CN",
     {"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"},
     {"剪切(&T)", "复制(&C)", "粘贴(&P)", "全选"},
     {"RGB：", "十进制：", "十六进制："},
     "取色器",
     "Tintora  [作者：Quorrin]",
     "黑色",
     "颜色列表",
     "颜色 = 255",
     "双击打开颜色对话框。",
     "复制为",
     {"确定", "取消", "帮助(&H)"}},
    {"zh_TW",
     {"復原(&U)", "重做(&R)", "剪下(&T)", "複製(&C)", "貼上(&P)", "刪除", "全部選擇"},
     {"剪下(&T)", "複製(&C)", "貼上(&P)", "全部選擇"},
     {"RGB：", "十進位：", "十六進位："},
     "取色器",
     "Tintora  [作者：Quorrin]",
     "黑色",
     "顏色清單",
     "顏色 = 255",
     "按兩下以開啟顏色對話框。",
     "複製為",
     {"確定", "取消", "說明(&H)"}},
};

class LanguageTest : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    m_translations = std::make_unique<Translations>(QLocale(QString::fromLatin1(language())));
    m_translations->install();
    // Qt's catalogues come with Debian's qt6-translations-l10n. A catalogue's language names
    // its country too ("de_DE"), where the code may ("pt_BR").
    if (GetParam().qtCatalogue) {
      ASSERT_TRUE(m_translations->qtLanguage().startsWith(QLatin1String(language())))
          << m_translations->qtLanguage().toStdString();
    } else {
      ASSERT_EQ(m_translations->qtLanguage(), QString());
    }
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

// Chinese as Hong Kong, Macau or Singapore write it reads the catalogue of its script: there is
// one for each script, named after the country it is most read in.
TEST(CatalogueTest, ChineseReadsTheCatalogueOfItsScript) {
  const std::pair<const char*, const char*> cases[] = {
      {"zh_HK", "zh_TW"}, {"zh_MO", "zh_TW"}, {"zh_TW", "zh_TW"},
      {"zh_SG", "zh_CN"}, {"zh_CN", "zh_CN"}, {"zh", "zh_CN"},
  };
  for (const auto& [locale, catalogue] : cases) {
    const Translations translations{QLocale(QString::fromLatin1(locale))};
    EXPECT_EQ(translations.programLanguage(), QLatin1String(catalogue)) << locale;
    EXPECT_EQ(translations.qtLanguage(), QLatin1String(catalogue)) << locale;
  }
}

// A language that Qt speaks and the program does not (Catalan, which no catalogue of ours
// covers): the masked fields' menu still reads Qt's words, each entry as Qt's own menu in the
// decimal field has it.
TEST(QtOnlyLanguageTest, TheMaskedFieldsMenuReadsQtsWords) {
  const Translations catalan{QLocale(QLocale::Catalan)};
  catalan.install();
  ASSERT_EQ(catalan.qtLanguage().left(2), QLatin1String("ca"));
  ASSERT_TRUE(catalan.programLanguage().isEmpty()) << "pick another language for this test";
  TFormTintora form;
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const QStringList expected{"Re&talla", "&Copia", "&Enganxa", "Selecciona-ho tot"};
  const QStringList qts =
      RightClick(form.findChild<QWidget*>(QStringLiteral("editIntColor"))).texts;
  for (const QString& text : expected) EXPECT_TRUE(qts.contains(text)) << text.toStdString();
  for (const char* field : {"meditRGBColor", "meditHexColor"}) {
    EXPECT_EQ(RightClick(form.findChild<QWidget*>(QString::fromLatin1(field))).texts, expected)
        << field;
  }
}

// Every control of the window and of the expanded colour dialog has a name of its own, in English
// and in each language that a catalogue of the program's comes in: one name for two controls
// leaves a screen reader's user guessing which is which (German once called both the luminance
// bar and the Lum box "Helligkeit").
TEST(DistinctNamesTest, EveryControlHasANameOfItsOwnInEveryLanguage) {
  QStringList languages{QStringLiteral("en")};
  const QDir catalogues(QString::fromLatin1(kCatalogueFolder));
  for (const QString& file : catalogues.entryList({QStringLiteral("tintora_*.qm")})) {
    languages << file.mid(8, file.size() - 11);
  }
  EXPECT_GE(languages.size(), 3) << "German and French at least";
  for (const QString& language : languages) {
    SCOPED_TRACE(language.toStdString());
    const Translations translations{QLocale(language)};
    translations.install();
    if (language != QLatin1String("en")) {
      ASSERT_TRUE(translations.programLanguage().startsWith(language))
          << translations.programLanguage().toStdString();
    }
    TFormTintora form;
    form.show();
    ColorDialogWindow dialog({0x123456, {}, cdFullOpen});
    dialog.show();
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&dialog)}) {
      std::map<QString, QString> owners;  // each name, and the control that has it
      for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Captions name the controls they stand by; a spin box speaks for its text.
        if (!widget->isVisible() || widget->window() != window ||
            qobject_cast<QLabel*>(widget) != nullptr ||
            qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) != nullptr) {
          continue;
        }
        const QString name = AccessibleName(widget);
        if (name.isEmpty()) continue;  // the panes that hold the controls
        const QString control = QString::fromLatin1(widget->metaObject()->className()) +
                                QLatin1Char(' ') + widget->objectName();
        const auto [found, added] = owners.emplace(name, control);
        EXPECT_TRUE(added) << name.toStdString() << ": " << found->second.toStdString() << " and "
                           << control.toStdString();
      }
      EXPECT_GE(owners.size(), window == &form ? 7u : 12u);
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
