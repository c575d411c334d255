// The colour dialog window through real key and mouse events on the offscreen platform, and the
// component that runs it. The runner here shows the window without a modal loop, lets the test
// act as the user, and reads the answer back.
#include "ui/color_dialog/color_dialog_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <string_view>

#include "ui/color_dialog/color_grid.h"
#include "ui/color_dialog/hue_sat_field.h"
#include "ui/color_dialog/luminance_bar.h"

namespace tintora {
namespace {

using UserActions = std::function<void(ColorDialogWindow& window)>;

// Looks a control up by the object name that the window gives it, at any depth below the window. A
// miss is recorded as a failure but does not end the test: null comes back, so a test that has to
// stop there asserts on the pointer itself.
template <typename T>
T* Find(QWidget& window, const char* name) {
  T* widget = window.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// Clicks the middle of the cell's rectangle, so that the grid's own hit testing picks the cell.
// Indexes count from 0 along the rows, eight cells to a row in the basic grid: 8 is the first cell
// of the second row.
void ClickCell(ColorDialogWindow& window, const char* grid, int index) {
  auto* cells = Find<ColorGrid>(window, grid);
  QTest::mouseClick(cells, Qt::LeftButton, {}, cells->cellRect(index).center());
}

void ClickButton(ColorDialogWindow& window, const char* name) {
  QTest::mouseClick(Find<QPushButton>(window, name), Qt::LeftButton);
}

// Has the signature of UserActions, so a test can hand it to ScriptedRunner as it stands.
void ClickOk(ColorDialogWindow& window) { ClickButton(window, "okButton"); }

// Replaces a spin box's text as a user would: select all, type, Enter is left out (it is OK).
void TypeInto(QSpinBox* spin, const QString& text) {
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  // The characters arrive one at a time, so the box also sees the shorter texts on the way: 200
  // passes through 2 and 20.
  QTest::keyClicks(spin, text);
}

// A runner that shows the window, runs the user's actions on it and answers as the window did.
ColorDialogRunner ScriptedRunner(UserActions actions, ColorDialogRequest* seen = nullptr) {
  // The runner keeps the pointer seen, not a copy of the request, so the object behind it must
  // live until the runner has been called.
  return [actions = std::move(actions), seen](const ColorDialogRequest& request) {
    // Taken before the window exists, so that a test sees what the component asked for and nothing
    // that the user's actions changed.
    if (seen != nullptr) *seen = request;
    ColorDialogWindow window(request);
    window.show();
    window.activateWindow();
    // QApplication::focusWidget() is null until the window is active, and actions such as the
    // Escape case send their keys to it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    actions(window);
    // With no modal loop nothing waits for the user's answer, so actions that forget to close the
    // window have to be reported here.
    EXPECT_TRUE(window.isHidden()) << "the user's actions must close the dialog";
    // The window's own result() hides the one of QDialog. The base's gives the accept or reject
    // code, the window's gives the colour and the slots; a rejected dialog answers with nothing.
    return window.QDialog::result() == QDialog::Accepted
               ? std::optional<ColorDialogResult>(window.result())
               : std::nullopt;
  };
}

// All sixteen custom slots start empty; a test that needs a filled one sets it on the returned
// request before it builds the window.
ColorDialogRequest Request(ColorWord color, ColorDialogOptions options) {
  ColorDialogRequest request;
  request.color = color;
  request.customColors.fill(kEmptySlot);
  request.options = options;
  return request;
}

// The palette has six rows of eight. Cell 7 ends the first row and 8 starts the second; 28 is the
// fifth cell of the fourth row (3 * 8 + 4); 40 and 47 are the ends of the last row, black and
// white.
TEST(ColorDialogWindowTest, BasicColorsAreTheClassicPaletteRowByRow) {
  ColorDialogWindow window(Request(0, {}));
  const auto& cells = Find<ColorGrid>(window, "basicColors")->colors();
  ASSERT_EQ(cells.size(), 48u);
  EXPECT_EQ(WebText(cells[0]), "#FF8080");
  EXPECT_EQ(WebText(cells[7]), "#FF80FF");
  EXPECT_EQ(WebText(cells[8]), "#FF0000");
  EXPECT_EQ(WebText(cells[28]), "#0000FF");
  EXPECT_EQ(WebText(cells[40]), "#000000");
  EXPECT_EQ(WebText(cells[47]), "#FFFFFF");
}

// One set of options and the form it must open in. defineEnabled is the state of the Define button
// on opening, before the test clicks it; help is whether a help button exists at all.
struct FormCase {
  const char* name;
  ColorDialogOptions options;
  bool expanded;
  bool defineEnabled;
  bool help;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class ColorDialogForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(ColorDialogForm, OpensExpandedOrBasicByTheOptions) {
  const FormCase& c = GetParam();
  ColorDialogWindow window(Request(0x0080FF, c.options));
  window.show();
  EXPECT_EQ(window.isExpanded(), c.expanded);
  EXPECT_EQ(Find<QPushButton>(window, "defineButton")->isEnabled(), c.defineEnabled);
  const bool hasHelp = window.findChild<QPushButton*>(QStringLiteral("helpButton")) != nullptr;
  EXPECT_EQ(hasHelp, c.help);
  // Expanding goes one way: the click that opens the editor also disables the button, so only a
  // case that starts with it enabled can test the step.
  if (c.defineEnabled) {
    ClickButton(window, "defineButton");
    EXPECT_TRUE(window.isExpanded());
    EXPECT_FALSE(Find<QPushButton>(window, "defineButton")->isEnabled());
    // Expanding moves the focus into the editor, ready to type over the hue.
    QSpinBox* hue = Find<QSpinBox>(window, "hue");
    // Asks the window for its focus widget, not the application: this window is never waited for
    // to become active, and the application's answer depends on that.
    EXPECT_EQ(window.focusWidget(), hue);
    auto* hueText = hue->findChild<QLineEdit*>();
    ASSERT_NE(hueText, nullptr);
    // The whole text has to be selected, or a typed digit would be added to the old hue instead of
    // replacing it.
    EXPECT_EQ(hueText->selectedText(), hue->text());
  }
}

// An editor that is open already leaves the Define button nothing to do, so cdFullOpen disables
// it. cdPreventFullOpen disables it too, but with the editor closed, and it wins when both flags
// are given.
INSTANTIATE_TEST_SUITE_P(
    Options, ColorDialogForm,
    ::testing::Values(FormCase{"None", {}, false, true, false},
                      FormCase{"FullOpenAnyColor", cdFullOpen | cdAnyColor, true, false, false},
                      FormCase{"PreventFullOpen", cdPreventFullOpen, false, false, false},
                      FormCase{"BothOpenFlags", cdFullOpen | cdPreventFullOpen, false, false,
                               false},
                      FormCase{"ShowHelpSolid", cdShowHelp | cdSolidColor, false, true, true}));

TEST(ColorDialogWindowTest, OpensOnTheColourWithItsCellSelected) {
  ColorDialogWindow onBasic(Request(WebValueToColor(0xFF8000), cdFullOpen));
  // WebValueToColor takes red in the high byte, while a ColorWord holds it in the low one: web
  // 0xFF8000 becomes 0x0080FF. Its cell is the second of the fourth row, 3 * 8 + 1 = 25.
  EXPECT_EQ(Find<ColorGrid>(onBasic, "basicColors")->selectedIndex(), 25);
  EXPECT_EQ(Find<ColorGrid>(onBasic, "customColors")->selectedIndex(), -1);
  EXPECT_EQ(Find<QSpinBox>(onBasic, "red")->value(), 255);
  EXPECT_EQ(Find<QSpinBox>(onBasic, "green")->value(), 128);
  EXPECT_EQ(Find<QSpinBox>(onBasic, "blue")->value(), 0);

  // This colour is no basic one, so the only cell that can match it is the custom slot filled
  // here.
  ColorDialogRequest request = Request(0x123456, {});
  request.customColors[3] = 0x123456;
  ColorDialogWindow onSlot(request);
  EXPECT_EQ(Find<ColorGrid>(onSlot, "basicColors")->selectedIndex(), -1);
  EXPECT_EQ(Find<ColorGrid>(onSlot, "customColors")->selectedIndex(), 3);

  // A colour found in neither grid selects no cell (-1), and is still returned exactly, not
  // replaced by a near palette colour.
  ColorDialogWindow onNeither(Request(0x010203, {}));
  EXPECT_EQ(Find<ColorGrid>(onNeither, "basicColors")->selectedIndex(), -1);
  EXPECT_EQ(Find<ColorGrid>(onNeither, "customColors")->selectedIndex(), -1);
  EXPECT_EQ(onNeither.result().color, 0x010203u);
}

TEST(ColorDialogWindowTest, ChoosingACellInOneGridClearsTheOther) {
  // The dialog opens with basic cell 25 selected, so the -1 after the click on the custom slot
  // shows that a selection was really cleared.
  ColorDialogRequest request = Request(WebValueToColor(0xFF8000), {});
  request.customColors[5] = 0x123456;
  ColorDialogWindow window(request);
  window.show();
  auto* basic = Find<ColorGrid>(window, "basicColors");
  auto* custom = Find<ColorGrid>(window, "customColors");
  ClickCell(window, "customColors", 5);
  EXPECT_EQ(basic->selectedIndex(), -1);
  EXPECT_EQ(custom->selectedIndex(), 5);
  EXPECT_EQ(window.result().color, 0x123456u);
  ClickCell(window, "basicColors", 8);
  EXPECT_EQ(basic->selectedIndex(), 8);
  EXPECT_EQ(custom->selectedIndex(), -1);
  EXPECT_EQ(WebText(window.result().color), "#FF0000");
}

// A style as the desktop themes that put icons on a dialog's standard buttons.
class IconButtonsStyle : public QProxyStyle {
 public:
  // The base style is named, so that everything but the icon hint comes from Fusion and not from
  // the desktop the test runs on.
  IconButtonsStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // The one hint that differs; whatever else is asked goes on to the base style.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// Each standard icon that a new dialog made stayed in the pixmap cache: its buttons show none.
TEST(ColorDialogWindowTest, ButtonsCarryNoIconsWhateverTheStyle) {
  // Kept as a name, not a pointer: QApplication owns its style and deletes the old one when a new
  // one is set.
  const QString style = QApplication::style()->name();
  QApplication::setStyle(new IconButtonsStyle);
  {
    // The inner block destroys the window before the style it was built with is replaced.
    // cdShowHelp is set so that there is a help button to look at too.
    ColorDialogWindow window(Request(0, cdShowHelp));
    window.show();
    for (const char* name : {"okButton", "cancelButton", "helpButton"}) {
      auto* button = Find<QPushButton>(window, name);
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->icon().isNull()) << name;
    }
    // The buttons must lose their icons only: OK still has to be the default button.
    EXPECT_TRUE(Find<QPushButton>(window, "okButton")->isDefault());
  }
  QApplication::setStyle(style);
}

TEST(ColorDialogComponentTest, OkReturnsTheColourAndWritesAllSixteenLines) {
  ColorDialog dialog;
  // No custom colours are set on the component, so each slot has to reach the window as kEmptySlot
  // and come back as a line of FFFFFFFF. The letters A to P number the sixteen slots.
  dialog.Color = 0x010203;
  dialog.Options = cdFullOpen | cdAnyColor;
  ColorDialogRequest seen;
  ASSERT_TRUE(dialog.Execute(ScriptedRunner(ClickOk, &seen)));
  // The dialog returns the exact colour it opened on, although its editor's scale is coarser.
  EXPECT_EQ(dialog.Color, 0x010203u);
  ASSERT_EQ(dialog.CustomColors.size(), 16);
  EXPECT_EQ(dialog.CustomColors.front(), "ColorA=FFFFFFFF");
  EXPECT_EQ(dialog.CustomColors.back(), "ColorP=FFFFFFFF");
  for (std::uint32_t slot : seen.customColors) EXPECT_EQ(slot, kEmptySlot);
}

TEST(ColorDialogComponentTest, ACellChosenThenOkGivesThatCell) {
  ColorDialog dialog;
  ASSERT_TRUE(dialog.Execute(ScriptedRunner([](ColorDialogWindow& window) {
    ClickCell(window, "basicColors", 8);
    ClickOk(window);
  })));
  EXPECT_EQ(WebText(dialog.Color), "#FF0000");
}

// One way to dismiss the dialog; the function runs on the open window after the test has changed
// things in it.
struct CancelCase {
  const char* name;
  UserActions cancel;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class ColorDialogCancel : public ::testing::TestWithParam<CancelCase> {};

// Changes the colour and adds to a slot first, so that the dismissal has something to throw away.
// The list must still hold its one line as it was written; after OK it would have sixteen.
TEST_P(ColorDialogCancel, KeepsColorAndCustomColors) {
  ColorDialog dialog;
  dialog.Color = 0x00FF00;
  dialog.Options = cdFullOpen;
  dialog.CustomColors = {"ColorA=00ABCDEF"};
  const bool confirmed = dialog.Execute(ScriptedRunner([](ColorDialogWindow& window) {
    ClickCell(window, "basicColors", 3);
    ClickCell(window, "customColors", 5);
    ClickButton(window, "addButton");
    GetParam().cancel(window);
  }));
  EXPECT_FALSE(confirmed);
  EXPECT_EQ(dialog.Color, 0x00FF00u);
  EXPECT_EQ(dialog.CustomColors, QStringList{"ColorA=00ABCDEF"});
}

// The close() of the last case sends the close event that the title bar's button would, and
// QDialog answers that event by rejecting.
INSTANTIATE_TEST_SUITE_P(
    Ways, ColorDialogCancel,
    ::testing::Values(CancelCase{"CancelButton",
                                 [](ColorDialogWindow& window) {
                                   ClickButton(window, "cancelButton");
                                 }},
                      CancelCase{"Escape",
                                 [](ColorDialogWindow& window) {
                                   // Sent to the widget that has the focus, as a real key press
                                   // would be, so that the key has to find its way from there up
                                   // to the dialog.
                                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                                   EXPECT_TRUE(window.isHidden());
                                 }},
                      CancelCase{"CloseBox", [](ColorDialogWindow& window) { window.close(); }}));

TEST(ColorDialogComponentTest, SlotsAddedBeforeOkComeBackAndBeforeCancelDoNot) {
  ColorDialog dialog;
  dialog.Options = cdFullOpen;
  const auto addRedToSlot = [](int slot, bool confirm) {
    return ScriptedRunner([slot, confirm](ColorDialogWindow& window) {
      ClickCell(window, "basicColors", 8);  // #FF0000
      ClickCell(window, "customColors", slot);
      // The click on the slot chose where Add writes. This one makes sure that red is the colour
      // to add; it takes the selection mark off the custom grid, but the slot stays the target.
      ClickCell(window, "basicColors", 8);
      ClickButton(window, "addButton");
      confirm ? ClickOk(window) : window.reject();
    });
  };
  ASSERT_TRUE(dialog.Execute(addRedToSlot(2, true)));
  // Slot 2 is the letter C. The digits are those of the ColorWord, with red in the low byte, so
  // web #FF0000 is written as 0000FF.
  EXPECT_EQ(dialog.CustomColors[2], "ColorC=0000FF");

  ColorDialogRequest seen;
  EXPECT_FALSE(dialog.Execute(ScriptedRunner(
      [&](ColorDialogWindow& window) {
        // What came back is shown again; a slot added now is dropped with the Cancel.
        EXPECT_EQ(Find<ColorGrid>(window, "customColors")->colors()[2], 0x0000FFu);
        ClickCell(window, "customColors", 9);
        ClickButton(window, "addButton");
        window.reject();
      },
      &seen)));
  // The line that the first run wrote was read back into the second run's request.
  EXPECT_EQ(seen.customColors[2], 0x0000FFu);
  // J is slot 9. Its empty line comes from the first OK; the Add before the Cancel must not have
  // touched it.
  EXPECT_EQ(dialog.CustomColors[9], "ColorJ=FFFFFFFF");
}

// The colour list's custom entry opens the basic form on its colour, held in the first slot.
TEST(ColorDialogComponentTest, AddKeepsTheSlotTheDialogOpenedOnAndShowsTheNextOne) {
  ColorDialog dialog;
  // Red is the low byte, 0x12. The colour equals the one in slot 0, so the dialog opens with that
  // slot selected.
  dialog.Color = 0x563412;
  dialog.CustomColors = {"ColorA=00563412"};
  ASSERT_TRUE(dialog.Execute(ScriptedRunner([](ColorDialogWindow& window) {
    auto* custom = Find<ColorGrid>(window, "customColors");
    EXPECT_EQ(custom->selectedIndex(), 0);
    ClickButton(window, "defineButton");
    // Only the low byte changes: 0x563412 becomes 0x563401. The editor had to be opened first,
    // since the request starts in the basic form.
    TypeInto(Find<QSpinBox>(window, "red"), QStringLiteral("1"));
    ClickButton(window, "addButton");
    // The slot the dialog opened on is kept, so this Add wrote slot 1 and moved the selection to
    // slot 2. The next Add writes slot 2 and moves it to 3, which is shown but stays empty.
    EXPECT_EQ(custom->selectedIndex(), 2);
    ClickButton(window, "addButton");
    EXPECT_EQ(custom->selectedIndex(), 3);
    ClickOk(window);
  })));
  // Slot 0 keeps its colour, though the line given with eight digits comes back with six.
  EXPECT_EQ(dialog.CustomColors.mid(0, 4),
            (QStringList{"ColorA=563412", "ColorB=563401", "ColorC=563401", "ColorD=FFFFFFFF"}));
}

enum class Outcome { kStaysOpen, kOk, kCancel };

void PrintTo(Outcome outcome, std::ostream* os) {
  *os << (outcome == Outcome::kStaysOpen ? "stays open"
          : outcome == Outcome::kOk      ? "OK"
                                         : "Cancel");
}

// One control with the focus and what Enter must do there. firstSlot shows whether Enter pressed
// the Add button: slot 0 stays kEmptySlot unless it did.
struct EnterCase {
  const char* name;
  const char* focus;  // the control that has the keyboard focus
  ColorDialogOptions options;
  Outcome outcome;
  bool expanded;
  ColorWord firstSlot;
};

void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }

class ColorDialogEnter : public ::testing::TestWithParam<EnterCase> {};

Outcome OutcomeOf(const ColorDialogWindow& window) {
  // Visibility is asked first because a dialog that has not been answered has the result 0, the
  // same value as QDialog::Rejected, and would pass for a cancelled one.
  if (window.isVisible()) return Outcome::kStaysOpen;
  return window.QDialog::result() == QDialog::Accepted ? Outcome::kOk : Outcome::kCancel;
}

// Enter presses the focused button; anywhere else it is OK.
TEST_P(ColorDialogEnter, PressesTheFocusedButtonElseOk) {
  const EnterCase& c = GetParam();
  ColorDialogWindow window(Request(0x0000FF, c.options));
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Looked up as a plain QWidget, since the cases name buttons, a spin box and a grid.
  QWidget* target = Find<QWidget>(window, c.focus);
  ASSERT_NE(target, nullptr);
  target->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(OutcomeOf(window), c.outcome);
  EXPECT_EQ(window.isExpanded(), c.expanded);
  // The window object outlives its closing, so its slots can be read whether Enter closed it or
  // not.
  EXPECT_EQ(window.result().customColors[0], c.firstSlot);
}

// Add puts the opening colour, red, into slot 0 and leaves the dialog open; Define opens the
// editor and leaves it open as well. Enter on Cancel must cancel although OK is the default
// button, and in a spin box or a grid it must accept.
INSTANTIATE_TEST_SUITE_P(
    Focus, ColorDialogEnter,
    ::testing::Values(
        EnterCase{"AddButton", "addButton", cdFullOpen, Outcome::kStaysOpen, true, 0x0000FF},
        EnterCase{"DefineButton", "defineButton", {}, Outcome::kStaysOpen, true, kEmptySlot},
        EnterCase{"OkButton", "okButton", cdFullOpen, Outcome::kOk, true, kEmptySlot},
        EnterCase{"CancelButton", "cancelButton", cdFullOpen, Outcome::kCancel, true, kEmptySlot},
        EnterCase{"SpinBox", "red", cdFullOpen, Outcome::kOk, true, kEmptySlot},
        EnterCase{"BasicColors", "basicColors", {}, Outcome::kOk, false, kEmptySlot}));

TEST(ColorDialogWindowTest, SpinBoxesTheFieldAndTheBarFollowEachOther) {
  ColorDialogWindow window(Request(WebValueToColor(0x804040), cdFullOpen));
  window.show();
  auto* field = Find<HueSatField>(window, "hueSatField");
  auto* bar = Find<LuminanceBar>(window, "luminanceBar");
  QSpinBox* hue = Find<QSpinBox>(window, "hue");
  QSpinBox* sat = Find<QSpinBox>(window, "sat");
  QSpinBox* lum = Find<QSpinBox>(window, "lum");
  QSpinBox* red = Find<QSpinBox>(window, "red");
  QSpinBox* green = Find<QSpinBox>(window, "green");
  QSpinBox* blue = Find<QSpinBox>(window, "blue");
  // Run after each step: the channel boxes must show the bytes of the colour that would be
  // returned (red lowest, blue highest), and the field and the bar must hold the same hue,
  // saturation and luminance as their boxes.
  auto expectSpinsShowTheColour = [&] {
    const ColorWord color = window.result().color;
    EXPECT_EQ(red->value(), static_cast<int>(color & 0xFF));
    EXPECT_EQ(green->value(), static_cast<int>((color >> 8) & 0xFF));
    EXPECT_EQ(blue->value(), static_cast<int>((color >> 16) & 0xFF));
    EXPECT_EQ(field->hue(), hue->value());
    EXPECT_EQ(field->sat(), sat->value());
    EXPECT_EQ(bar->lum(), lum->value());
  };
  expectSpinsShowTheColour();

  // A click in the field sets hue and saturation there and keeps the luminance.
  const int lumBefore = lum->value();
  const QPoint point(40, 30);
  QTest::mouseClick(field, Qt::LeftButton, {}, point);
  // The expected pair comes from the field's own mapping of that point, so the test does not
  // depend on the field's size.
  EXPECT_EQ(std::pair(hue->value(), sat->value()), field->hueSatAt(point));
  EXPECT_EQ(lum->value(), lumBefore);
  expectSpinsShowTheColour();

  // A drag on the bar follows the pointer.
  QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(5, 20));
  // The release is where the move ended, so the luminance must be that of height 150; a bar that
  // took only the press would still show the one of height 20.
  QTest::mouseMove(bar, QPoint(5, 150));
  QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(5, 150));
  EXPECT_EQ(lum->value(), bar->lumAt(150));
  expectSpinsShowTheColour();

  // A typed channel changes that channel only.
  const int greenBefore = green->value();
  const int blueBefore = blue->value();
  TypeInto(red, QStringLiteral("200"));
  EXPECT_EQ(red->value(), 200);
  // Green and blue must not be computed back from hue, saturation and luminance: the steps of that
  // scale are coarser than a channel's and could shift them by a little.
  EXPECT_EQ(green->value(), greenBefore);
  EXPECT_EQ(blue->value(), blueBefore);
  expectSpinsShowTheColour();

  // The other direction: a typed hue must move the field's marker, and the channels must follow to
  // the new colour.
  TypeInto(hue, QStringLiteral("100"));
  EXPECT_EQ(field->hue(), 100);
  expectSpinsShowTheColour();
}

struct ClampCase {
  const char* name;
  const char* box;
  bool paste;  // else typed
  const char* text;
  // What the box must hold afterwards; -1 stands for a text that is refused, where the box keeps
  // the value it had.
  int value;
};

void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class SpinBoxEntry : public ::testing::TestWithParam<ClampCase> {};

// A number beyond the range is taken as the nearest end of it, typed or pasted; what is no number
// is refused as before.
TEST_P(SpinBoxEntry, ClampsIntoTheRange) {
  const ClampCase& c = GetParam();
  ColorDialogWindow window(Request(WebValueToColor(0x336699), cdFullOpen));
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QSpinBox* spin = Find<QSpinBox>(window, c.box);
  // Read before the entry, for the case whose text is refused.
  const int before = spin->value();
  if (c.paste) {
    QApplication::clipboard()->setText(QString::fromLatin1(c.text));
    spin->setFocus();
    // Selecting all first makes the paste replace the old value; otherwise the clipboard's digits
    // would be added to it.
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
  } else {
    TypeInto(spin, QString::fromLatin1(c.text));
  }
  const int expected = c.value < 0 ? before : c.value;
  EXPECT_EQ(spin->value(), expected);
  // The text is checked as well as the value, since a box could hold 255 and still show the 300
  // that was typed.
  EXPECT_EQ(spin->text(), QString::number(expected));
  // The rest of the dialog follows the box.
  const ColorWord color = window.result().color;
  auto* field = Find<HueSatField>(window, "hueSatField");
  // What the rest of the dialog holds for each box, by the box's object name: hue and saturation
  // from the field, luminance from the bar, the channels from the colour to be returned. A new
  // case needs its box listed here, or at() throws.
  const std::map<std::string_view, int> held = {
      {"hue", field->hue()},
      {"sat", field->sat()},
      {"lum", Find<LuminanceBar>(window, "luminanceBar")->lum()},
      {"red", static_cast<int>(color & 0xFF)},
      {"green", static_cast<int>((color >> 8) & 0xFF)},
      {"blue", static_cast<int>((color >> 16) & 0xFF)}};
  EXPECT_EQ(held.at(c.box), expected);
}

// Hue ends at 239, saturation and luminance at 240, the channels at 255. The text of twenty nines
// is beyond even a 64-bit integer, so it has to be clamped without having been read as a number of
// that size; -20 tests the lower end.
INSTANTIATE_TEST_SUITE_P(Boxes, SpinBoxEntry,
                         ::testing::Values(ClampCase{"RedTyped300", "red", false, "300", 255},
                                           ClampCase{"GreenTyped256", "green", false, "256", 255},
                                           ClampCase{"HueTyped240", "hue", false, "240", 239},
                                           ClampCase{"SatTyped999", "sat", false, "999", 240},
                                           ClampCase{"LumTyped241", "lum", false, "241", 240},
                                           ClampCase{"BlueTypedInRange", "blue", false, "17", 17},
                                           ClampCase{"RedPasted300", "red", true, "300", 255},
                                           ClampCase{"HuePasted1000", "hue", true, "1000", 239},
                                           ClampCase{"GreenPastedBelow", "green", true, "-20", 0},
                                           ClampCase{"BluePastedTooManyDigits", "blue", true,
                                                     "99999999999999999999", 255},
                                           ClampCase{"RedPastedInRange", "red", true, "42", 42},
                                           ClampCase{"RedPastedNoNumber", "red", true, "abc", -1}));

TEST(ColorDialogWindowTest, ArrowKeysMoveWithinTheGrids) {
  ColorDialogWindow window(Request(WebValueToColor(0xFF8080), {}));
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* basic = Find<ColorGrid>(window, "basicColors");
  ASSERT_EQ(QApplication::focusWidget(), basic);
  // From cell 0, Right goes to 1 and Down one row on to 9. The first Left goes to 8, the start of
  // that row, and the second to 15, its end, not back to 7 in the row above.
  QTest::keyClick(basic, Qt::Key_Right);
  QTest::keyClick(basic, Qt::Key_Down);
  EXPECT_EQ(basic->selectedIndex(), 9);
  QTest::keyClick(basic, Qt::Key_Left);
  QTest::keyClick(basic, Qt::Key_Left);
  EXPECT_EQ(basic->selectedIndex(), 15);  // wraps within the row
  // Moving with the keys chooses the colour too; no further key is needed to take it.
  EXPECT_EQ(WebText(window.result().color), "#FF00FF");
}

TEST(ColorDialogWindowTest, TabReachesEveryControlAndEveryControlHasAName) {
  ColorDialogWindow window(Request(0, cdFullOpen));
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QSet<QWidget*> reached;
  // The set swallows repeats, so going round more than once does no harm. The count must not fall
  // below the number of tab stops, or a control that Tab does reach would be reported as missed.
  for (int i = 0; i < 40; ++i) {
    reached.insert(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    // Left out are widgets that cannot take the focus themselves: hidden ones, those without a
    // focus policy, labels, and inner parts that pass the focus on to a proxy.
    if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus ||
        qobject_cast<QLabel*>(widget) != nullptr || widget->focusProxy() != nullptr) {
      continue;
    }
    // Tab passes over a disabled control, such as the Define button of the form opened in full,
    // but it still needs a name for a screen reader.
    if (widget->isEnabled()) {
      EXPECT_TRUE(reached.contains(widget)) << widget->metaObject()->className();
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
        << widget->metaObject()->className() << " " << widget->objectName().toStdString();
  }
}

// The interface belongs to Qt's accessibility cache; the tests only borrow it and must not delete
// it.
QAccessibleInterface* AccessibleOf(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

// What a screen reader gets of the grids: a list each, of cells named by their colour, the
// custom ones by their slot's number too, the selected cell marked, and focused with its grid.
TEST(ColorDialogAccessibilityTest, TheGridsAreListsOfCellsNamedByTheirColour) {
  ColorDialogRequest request = Request(0x123456, cdFullOpen);
  // The opening colour is in slot 3 and in no basic cell, so the custom list starts with the
  // selected cell and the loop below expects none in the basic one.
  request.customColors[3] = 0x123456;  // #563412
  ColorDialogWindow window(request);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* basic = Find<ColorGrid>(window, "basicColors");
  auto* custom = Find<ColorGrid>(window, "customColors");
  QAccessibleInterface* basicList = AccessibleOf(basic);
  QAccessibleInterface* customList = AccessibleOf(custom);
  ASSERT_NE(basicList, nullptr);
  EXPECT_EQ(basicList->role(), QAccessible::List);
  EXPECT_EQ(customList->role(), QAccessible::List);
  EXPECT_EQ(basicList->text(QAccessible::Name), QStringLiteral("Basic colors"));
  ASSERT_EQ(basicList->childCount(), 48);
  ASSERT_EQ(customList->childCount(), 16);
  const auto& colors = BasicColors();
  for (int i = 0; i < 48; ++i) {
    QAccessibleInterface* cell = basicList->child(i);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::ListItem);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), WebText(colors[i] & kMaxColor));
    EXPECT_TRUE(cell->state().selectable);
    EXPECT_FALSE(cell->state().selected);
    // Parent, index and child have to agree, because a screen reader walks the tree in both
    // directions.
    EXPECT_EQ(cell->parent(), basicList);
    EXPECT_EQ(basicList->indexOfChild(cell), i);
    EXPECT_EQ(basicList->child(i), cell) << "a cell is one interface for as long as it lives";
    // Accessible rectangles and hit tests are in screen coordinates, so the middle of the cell is
    // mapped from the grid's own first.
    const QPoint middle = basic->mapToGlobal(basic->cellRect(i).center());
    EXPECT_EQ(basicList->childAt(middle.x(), middle.y()), cell);
    EXPECT_TRUE(cell->rect().contains(middle));
  }
  // Slots are counted from 1 for the user, so index 3 is slot 4. An empty slot is read out as
  // white, as the next line expects.
  EXPECT_EQ(customList->child(3)->text(QAccessible::Name), QStringLiteral("#563412, slot 4"));
  EXPECT_EQ(customList->child(0)->text(QAccessible::Name), QStringLiteral("#FFFFFF, slot 1"));
  ASSERT_TRUE(custom->hasFocus());
  EXPECT_TRUE(customList->child(3)->state().selected);
  // Selected and focused are separate states: a cell is focused only while its grid has the
  // keyboard focus, which the custom grid has on opening here.
  EXPECT_TRUE(customList->child(3)->state().focused);
  EXPECT_EQ(customList->focusChild(), customList->child(3));

  // A click on a basic cell selects it there and nowhere else.
  QTest::mouseClick(basic, Qt::LeftButton, {}, basic->cellRect(25).center());
  EXPECT_TRUE(basicList->child(25)->state().selected);
  EXPECT_FALSE(customList->child(3)->state().selected);
  // Gives the basic grid the focus whatever the click did, so that the custom list must now report
  // no focused child.
  basic->setFocus();
  EXPECT_EQ(basicList->focusChild(), basicList->child(25));
  EXPECT_EQ(customList->focusChild(), nullptr);
}

// The field and the bar are sliders with their values and their names.
TEST(ColorDialogAccessibilityTest, TheFieldAndTheBarAreSlidersWithTheirValues) {
  ColorDialogWindow window(Request(WebValueToColor(0xFF8000), cdFullOpen));
  window.show();
  auto* fieldWidget = Find<HueSatField>(window, "hueSatField");
  auto* barWidget = Find<LuminanceBar>(window, "luminanceBar");
  QAccessibleInterface* field = AccessibleOf(fieldWidget);
  QAccessibleInterface* bar = AccessibleOf(barWidget);
  ASSERT_NE(field, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(field->role(), QAccessible::Slider);
  EXPECT_EQ(bar->role(), QAccessible::Slider);
  EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Hue and saturation"));
  EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Luminance bar"));
  // A slider has one number to offer, and the field has two. Its number is the hue; the saturation
  // can be had only from the text, which gives both.
  QAccessibleValueInterface* hue = field->valueInterface();
  QAccessibleValueInterface* lum = bar->valueInterface();
  ASSERT_NE(hue, nullptr);
  ASSERT_NE(lum, nullptr);
  const int hueValue = Find<QSpinBox>(window, "hue")->value();
  const int satValue = Find<QSpinBox>(window, "sat")->value();
  const int lumValue = Find<QSpinBox>(window, "lum")->value();
  EXPECT_EQ(hue->currentValue().toInt(), hueValue);
  EXPECT_EQ(hue->minimumValue().toInt(), 0);
  EXPECT_EQ(hue->maximumValue().toInt(), 239);
  EXPECT_EQ(lum->currentValue().toInt(), lumValue);
  EXPECT_EQ(lum->maximumValue().toInt(), 240);
  const QString both = QStringLiteral("Hue %1, saturation %2").arg(hueValue).arg(satValue);
  EXPECT_EQ(field->text(QAccessible::Value), both);
  EXPECT_EQ(field->text(QAccessible::Description), both);
  EXPECT_EQ(bar->text(QAccessible::Value), QStringLiteral("Luminance %1").arg(lumValue));

  // A screen reader that sets a value moves the control as the user would, and the rest follow.
  lum->setCurrentValue(60);
  EXPECT_EQ(Find<QSpinBox>(window, "lum")->value(), 60);
  hue->setCurrentValue(80);
  EXPECT_EQ(Find<QSpinBox>(window, "hue")->value(), 80);
  // Setting the hue through the interface must leave the field's other value as it was.
  EXPECT_EQ(Find<QSpinBox>(window, "sat")->value(), satValue);
  // Keys move the values it reads.
  fieldWidget->setFocus();
  QTest::keyClick(fieldWidget, Qt::Key_Right);
  // One key press is one step: the hue goes from the 80 set above to 81, and Up takes the
  // luminance from 60 to 61.
  EXPECT_EQ(hue->currentValue().toInt(), 81);
  barWidget->setFocus();
  QTest::keyClick(barWidget, Qt::Key_Up);
  EXPECT_EQ(lum->currentValue().toInt(), 61);
}

TEST(ColorDialogWindowTest, MnemonicsReachTheirControls) {
  ColorDialogWindow window(Request(0, cdFullOpen));
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Each key has a different target from the one before it, so each press has to move the focus.
  // Alt+B comes last, when the focus has been in the other controls, and must bring it back to the
  // first grid.
  const std::pair<Qt::Key, const char*> mnemonics[] = {
      {Qt::Key_C, "customColors"}, {Qt::Key_E, "hue"},        {Qt::Key_S, "sat"},
      {Qt::Key_L, "lum"},          {Qt::Key_R, "red"},        {Qt::Key_G, "green"},
      {Qt::Key_U, "blue"},         {Qt::Key_B, "basicColors"}};
  for (const auto& [key, name] : mnemonics) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // A spin box's focus sits in its line edit.
    if (focus->parentWidget() != nullptr && qobject_cast<QSpinBox*>(focus->parentWidget())) {
      // The object name that the table gives is the spin box's, so the check steps up from the
      // inner editor to the box.
      focus = focus->parentWidget();
    }
    EXPECT_EQ(focus->objectName().toStdString(), name);
  }
}

TEST(ColorDialogWindowTest, PlacedCentredAcrossTheMonitorAndOneThirdDown) {
  ColorDialogWindow window(Request(0, cdFullOpen));
  // The monitor starts at 1280, so a position that forgets its left edge fails. For a frame of 600
  // by 468, x would be 1280 + 424 / 2 = 1492 and y would be 300 / 3 = 100.
  const QRect monitor(1280, 0, 1024, 768);
  window.placeOnMonitor(monitor);
  const QSize size = window.frameGeometry().size();
  EXPECT_EQ(window.pos(), QPoint(1280 + (1024 - size.width()) / 2, (768 - size.height()) / 3));
}

// What Qt reports for a screen at a scale factor of 0 or not a number (its geometry and its
// available area), and at -1: nothing to centre on, so the dialog stays where it was.
TEST(ColorDialogWindowTest, StaysWhereItWasOnAMonitorOfNoUsableSize) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Built from corner points, which QRect counts as inside, so a width is right - left + 1. From 0
  // to the largest int, or from the smallest to -1, that is one more than an int can hold; the
  // last rectangle is -1280 by -1024.
  for (const QRect& monitor :
       {QRect(QPoint(0, 0), QPoint(kMax, kMax)), QRect(QPoint(kMin, kMin), QPoint(-1, -1)),
        QRect(QPoint(0, 0), QPoint(-1281, -1025))}) {
    ColorDialogWindow window(Request(0, cdFullOpen));
    // A position that none of the placing rules would be expected to give, so that a move can be
    // told from staying.
    window.move(100, 50);
    window.placeOnMonitor(monitor);
    EXPECT_EQ(window.pos(), QPoint(100, 50)) << monitor.right() << ',' << monitor.bottom();
  }
}

// Where the basic form stands before it grows: the given corner of the form lies at the inset from
// the same corner of the screen's available area.
struct GrowCase {
  const char* name;
  Qt::Corner corner;  // of the screen, and of the basic form before it grows
  QPoint inset;       // from the screen's corner to the form's, inwards
};

void PrintTo(const GrowCase& c, std::ostream* os) { *os << c.name; }

class ColorDialogGrow : public ::testing::TestWithParam<GrowCase> {};

// Define Custom Colors widens the dialog from where it stands and moves it only as far as it
// must to stay on the screen.
TEST_P(ColorDialogGrow, StaysOnTheScreen) {
  const GrowCase& c = GetParam();
  ColorDialogWindow window(Request(0, {}));
  const QRect area = window.screen()->availableGeometry();
  window.placeOnMonitor(area);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Measured with the frame and before the move, as the start position for the right and bottom
  // corners is counted back from this size.
  const QSize basic = window.frameGeometry().size();
  const bool right = c.corner == Qt::TopRightCorner || c.corner == Qt::BottomRightCorner;
  const bool bottom = c.corner == Qt::BottomLeftCorner || c.corner == Qt::BottomRightCorner;
  // QRect's right() and bottom() are the last pixels inside, hence the + 1. In an area 800 wide
  // from 0, a form 300 wide with an inset of 2 starts at 799 + 1 - 2 - 300 = 498.
  const QPoint start(
      right ? area.right() + 1 - c.inset.x() - basic.width() : area.left() + c.inset.x(),
      bottom ? area.bottom() + 1 - c.inset.y() - basic.height() : area.top() + c.inset.y());
  window.move(start);
  // Windows may be moved and resized with a delay, so the test waits for the start position, then
  // for the growth, before it measures.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.pos() == start; }));

  ClickButton(window, "defineButton");
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().width() > basic.width(); }));
  const QRect grown = window.frameGeometry();
  EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(window.frameGeometry()); }, 1000));
  // The form keeps its place if it fits there, else moves just to the edge. Grown to 500 in that
  // area of 800, a start at 498 becomes min(498, 300) = 300, while a start at 10 stays at 10.
  EXPECT_EQ(window.pos().x(), std::min(start.x(), area.right() + 1 - grown.width()));
  EXPECT_EQ(window.pos().y(), std::min(start.y(), area.bottom() + 1 - grown.height()));
}

// The first case must not move at all. The ones at an edge have little or no room left there, so
// growth in that direction has to push the form back; the last one tests both directions at once.
INSTANTIATE_TEST_SUITE_P(
    Places, ColorDialogGrow,
    ::testing::Values(GrowCase{"WithRoomWhereItStands", Qt::TopLeftCorner, {10, 20}},
                      GrowCase{"NearTheRightEdge", Qt::TopRightCorner, {2, 20}},
                      GrowCase{"AtTheBottomEdge", Qt::BottomLeftCorner, {10, 0}},
                      GrowCase{"InTheBottomRightCorner", Qt::BottomRightCorner, {0, 0}}));

}  // namespace
}  // namespace tintora
