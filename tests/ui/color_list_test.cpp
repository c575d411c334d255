// The colour list in the window: what each kind of choice does to the current colour and every
// control, and how the list follows colours from elsewhere.
#include <QAbstractItemView>
#include <QImage>
#include <functional>

#include "platform/system_colors.h"
#include "tests/support/color_box_steps.h"
#include "tests/support/paint_counter.h"
#include "tests/support/scripted_color_dialog.h"
#include "tests/ui/form_fixture.h"
#include "tests/ui/key_steps.h"
#include "ui/color_dialog/color_dialog.h"
#include "ui/controls/color_box.h"

namespace tintora::test {
namespace {

constexpr int kBlack = 1, kMaroon = 2, kGreen = 3, kRed = 10, kWhite = 16, kButtonFace = 25,
              kDefault = 30, kNone = 46, kWindowBackground = 50;

class ColorListTest : public FormFixture {
 protected:
  void SetUp() override {
    // The window's colour dialog, as the custom entry runs it: the answer's colour on OK, the
    // custom slots as they went in.
    m_dependencies.runColorDialog =
        [this](const ColorDialogRequest& request) -> std::optional<ColorDialogResult> {
      const std::optional<ColorWord> chosen = m_dialog.run(request.color);
      if (!chosen) return std::nullopt;
      return ColorDialogResult{*chosen, request.customColors};
    };
    FormFixture::SetUp();
  }

  ColorBox* list() const { return control<ColorBox>("ColorBox"); }

  // Every control shows the colour, and the list the entry with the custom colour given.
  void expectShowsOnList(ColorWord color, int entry, PlatformColor customColor) const {
    expectShows(color);
    EXPECT_EQ(list()->currentIndex(), entry) << list()->currentText().toStdString();
    EXPECT_EQ(list()->customColor(), customColor);
  }

  // Replaces the whole text of a field by typing; the web field is typed over from its start.
  void typeInto(QWidget* field, const char* keys) {
    field->setFocus(Qt::MouseFocusReason);
    if (field == webField() || field == hexField()) {
      Press(Qt::Key_Home)(field);
      Press(Qt::Key_Right)(field);
    } else {
      Press(Qt::Key_A, Qt::ControlModifier)(field);
    }
    Type(keys)(field);
  }
  // The decimal field's whole text replaced at one go, with no colours on the way.
  void pasteDecimal(const char* text) {
    decimalField()->setFocus(Qt::MouseFocusReason);
    Press(Qt::Key_A, Qt::ControlModifier)(decimalField());
    Paste(text)(decimalField());
  }

  // The swatch colour in the middle of the closed list's swatch, as drawn now.
  ColorWord closedSwatch() const {
    const QRgb rgb = list()->grab().toImage().pixel(4 + 7, 3 + 7);
    return static_cast<ColorWord>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
  }

  ScriptedColorDialog m_dialog;
};

TEST_F(ColorListTest, TypingNamedColoursSelectsTheirEntriesAndZeroSelectsBlack) {
  pasteDecimal("255");
  expectShowsOnList(0x0000FF, kRed, 0);
  typeInto(decimalField(), "0");
  expectShowsOnList(0, kBlack, 0);  // the custom entry holds black too
  EXPECT_EQ(closedSwatch(), 0u);
  // Typed digit by digit, the colours on the way pass through the custom entry.
  typeInto(decimalField(), "255");
  expectShowsOnList(0x0000FF, kRed, 25);
}

TEST_F(ColorListTest, AColourNoEntryHoldsShowsInTheCustomEntryFromAnyInput) {
  const struct {
    const char* name;
    QWidget* field;
    const char* keys;
  } inputs[] = {
      {"web", webField(), "123456"},
      {"hex", hexField(), "563412"},
      {"decimal", decimalField(), "5649426"},
  };
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.name);
    m_form->SycnColorEdits(0x0000FF);
    typeInto(input.field, input.keys);
    expectShowsOnList(0x563412, kCustomEntry, 0x563412);
    EXPECT_EQ(list()->currentText(), "Custom...");
    EXPECT_EQ(closedSwatch(), 0x563412u);
  }
  // A named colour afterwards selects its entry and leaves the custom colour.
  pasteDecimal("65280");
  expectShowsOnList(0x00FF00, 11, 0x563412);
}

TEST_F(ColorListTest, TheListRedrawsAtOnceWhenOnlyTheCustomColourChanges) {
  m_form->SycnColorEdits(0x563412);
  PaintCounter counter;
  list()->installEventFilter(&counter);
  m_form->SycnColorEdits(0x214365);  // the index stays on the custom entry
  EXPECT_GT(counter.paints, 0);
  expectShowsOnList(0x214365, kCustomEntry, 0x214365);
  EXPECT_EQ(closedSwatch(), 0x214365u);
}

TEST_F(ColorListTest, ACustomEntryResolvingToTheColourStaysSelected) {
  m_dialog.answer = 0x0000FF;
  PickWithMouse(list(), kCustomEntry);
  expectShowsOnList(0x0000FF, kCustomEntry, 0x0000FF);
  pasteDecimal("255");
  expectShowsOnList(0x0000FF, kCustomEntry, 0x0000FF);
  pasteDecimal("0");
  pasteDecimal("255");
  expectShowsOnList(0x0000FF, kRed, 0x0000FF);
}

TEST_F(ColorListTest, NoneMakesBlackAndStaysSelected) {
  m_form->SycnColorEdits(0x123456);
  PickWithMouse(list(), kNone);
  expectShowsOnList(0, kNone, 0x123456);
  EXPECT_EQ(closedSwatch(), 0u);

  // Already black: nothing changes at all.
  PickWithMouse(list(), kBlack);
  m_form->syncs = 0;
  PickWithMouse(list(), kNone);
  EXPECT_EQ(m_form->syncs, 0);
  expectShowsOnList(0, kNone, 0x123456);
}

TEST_F(ColorListTest, DefaultMakesTheScrollBarColourAndKeepsItsBlackSwatch) {
  PickWithMouse(list(), kDefault);
  expectShowsOnList(GetSysColor(0), kDefault, 0);
  EXPECT_EQ(closedSwatch(), 0u);
}

TEST_F(ColorListTest, ASystemEntryGivesItsCurrentElementColour) {
  PickWithMouse(list(), kButtonFace);
  expectShowsOnList(GetSysColor(15), kButtonFace, 0);
  EXPECT_EQ(closedSwatch(), GetSysColor(15));

  // An entry whose colour is the current colour already changes nothing.
  m_form->SycnColorEdits(GetSysColor(5));
  ASSERT_EQ(list()->currentIndex(), kWhite);  // a named entry holds the window colour here
  m_form->syncs = 0;
  PickWithMouse(list(), kWindowBackground);
  EXPECT_EQ(m_form->syncs, 0);
  expectShowsOnList(GetSysColor(5), kWindowBackground, 0);
}

TEST_F(ColorListTest, AMousePickOfCustomRunsItsDialogOnTheCustomColour) {
  typeInto(webField(), "123456");
  pasteDecimal("128");
  expectShowsOnList(0x000080, kMaroon, 0x563412);

  m_dialog.answer = std::nullopt;
  m_form->syncs = 0;
  PickWithMouse(list(), kCustomEntry);
  EXPECT_EQ(m_dialog.given, std::vector<ColorWord>{0x563412});
  EXPECT_EQ(m_form->syncs, 0);
  expectShowsOnList(0x000080, kCustomEntry, 0x563412);  // the list disagrees until the next sync

  m_dialog.answer = 0x00AA00;
  PickWithMouse(list(), kCustomEntry);
  EXPECT_EQ(m_dialog.given, (std::vector<ColorWord>{0x563412, 0x563412}));
  expectShowsOnList(0x00AA00, kCustomEntry, 0x00AA00);
  EXPECT_EQ(closedSwatch(), 0x00AA00u);
}

TEST_F(ColorListTest, ArrowsBrowseEntryByEntryAndEnterOnCustomRunsTheDialog) {
  typeInto(webField(), "123456");
  typeInto(decimalField(), "0");
  list()->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Down)(list());
  expectShowsOnList(0x000080, kMaroon, 0x563412);
  Press(Qt::Key_Down)(list());
  expectShowsOnList(0x008000, kGreen, 0x563412);
  Press(Qt::Key_Home)(list());
  expectShowsOnList(0x563412, kCustomEntry, 0x563412);
  EXPECT_TRUE(m_dialog.given.empty());

  m_dialog.answer = 0x111111;
  Press(Qt::Key_Return)(list());
  EXPECT_EQ(m_dialog.given, std::vector<ColorWord>{0x563412});
  expectShowsOnList(0x111111, kCustomEntry, 0x111111);
}

TEST_F(ColorListTest, AWheelStepOntoCustomAfterTheListClosedRunsItsDialog) {
  typeInto(webField(), "123456");
  pasteDecimal("0");
  expectShowsOnList(0, kBlack, 0x563412);
  const struct {
    const char* name;
    std::function<void()> close;
  } closes[] = {
      {"Escape", [this] { Press(Qt::Key_Escape)(list()->view()); }},
      {"a second click on the field", [this] { ClickThroughWindow(list()); }},
      {"a click on the web field", [this] { ClickThroughWindow(webField()); }},
  };
  for (const auto& way : closes) {
    SCOPED_TRACE(way.name);
    m_dialog.given.clear();
    OpenWithMouse(list());
    ASSERT_TRUE(list()->view()->isVisible());
    way.close();
    ASSERT_FALSE(list()->view()->isVisible());
    m_form->syncs = 0;
    WheelOver(list(), +1);
    EXPECT_EQ(m_dialog.given, std::vector<ColorWord>{0x563412});
    EXPECT_EQ(m_form->syncs, 0);
    expectShowsOnList(0, kCustomEntry, 0x563412);  // cancelled: the colour stays black
    m_form->SycnColorEdits(0);                     // the list follows the colour again: Black
  }

  // Confirmed, the dialog's colour becomes the current colour.
  m_dialog.given.clear();
  OpenWithMouse(list());
  Press(Qt::Key_Escape)(list()->view());
  m_dialog.answer = 0x00AA00;
  WheelOver(list(), +1);
  EXPECT_EQ(m_dialog.given, std::vector<ColorWord>{0x563412});
  expectShowsOnList(0x00AA00, kCustomEntry, 0x00AA00);
}

TEST_F(ColorListTest, AKeyDownInTheListBeforeTheWheelStepMeansNoDialog) {
  typeInto(webField(), "123456");
  pasteDecimal("0");
  OpenWithMouse(list());
  Press(Qt::Key_Escape)(list()->view());
  ASSERT_FALSE(list()->view()->isVisible());
  Press(Qt::Key_Shift)(list());
  WheelOver(list(), +1);
  EXPECT_TRUE(m_dialog.given.empty());
  expectShowsOnList(0x563412, kCustomEntry, 0x563412);
}

}  // namespace
}  // namespace tintora::test
