// The strip's double-click and the colour dialog component as the window uses them. The dialog
// window itself is scripted: each run records its request and gives the answer set beforehand.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <functional>
#include <optional>
#include <vector>

#include "platform/system_colors.h"
#include "tests/support/color_box_steps.h"
#include "tests/ui/form_fixture.h"
#include "ui/color_dialog/color_dialog.h"
#include "ui/controls/color_box.h"

namespace tintora::test {
namespace {

class ColorDialogFormTest : public FormFixture {
 protected:
  void SetUp() override {
    m_dependencies.runColorDialog = [this](const ColorDialogRequest& request) {
      m_requests.push_back(request);
      return m_answer;
    };
    FormFixture::SetUp();
  }

  QWidget* strip() const { return control<QWidget>("PanelTools"); }
  // A point of the strip that neither the list nor the Picker button covers.
  QPoint uncovered() const { return QPoint(215, 20); }
  void doubleClick(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseDClick(widget, button, {}, at);
  }

  std::optional<ColorDialogResult> m_answer;
  std::vector<ColorDialogRequest> m_requests;
};

ColorDialogResult Chosen(ColorWord color, CustomColorSlots slotColors = {}) {
  if (slotColors == CustomColorSlots{}) slotColors.fill(kEmptySlot);
  return {color, slotColors};
}

TEST_F(ColorDialogFormTest, DoubleClickOpensOnTheCurrentColourExpanded) {
  m_form->SycnColorEdits(WebValueToColor(0xFF8000));
  m_answer = Chosen(WebValueToColor(0xFF8000));
  const int syncsBefore = m_form->syncs;
  doubleClick(strip(), uncovered());
  ASSERT_EQ(m_requests.size(), 1u);
  EXPECT_EQ(m_requests[0].color, WebValueToColor(0xFF8000));
  EXPECT_EQ(m_requests[0].options, cdFullOpen | cdAnyColor);
  for (std::uint32_t slot : m_requests[0].customColors) EXPECT_EQ(slot, kEmptySlot);
  // OK with the same colour writes it again.
  EXPECT_EQ(m_form->syncs, syncsBefore + 1);
  expectShows(WebValueToColor(0xFF8000));
}

TEST_F(ColorDialogFormTest, AChosenColourReachesEveryControlAndCancelChangesNothing) {
  m_answer = Chosen(0x123456);
  doubleClick(strip(), uncovered());
  expectShows(0x123456);

  m_answer = std::nullopt;
  const int syncsBefore = m_form->syncs;
  doubleClick(strip(), uncovered());
  EXPECT_EQ(m_requests.size(), 2u);
  EXPECT_EQ(m_requests[1].color, 0x123456u);
  EXPECT_EQ(m_form->syncs, syncsBefore);
  expectShows(0x123456);
}

TEST_F(ColorDialogFormTest, OnlyALeftDoubleClickOnTheUncoveredStripOpensIt) {
  m_answer = Chosen(0x00FF00);
  doubleClick(strip(), uncovered(), Qt::RightButton);
  doubleClick(strip(), uncovered(), Qt::MiddleButton);
  QTest::mouseClick(strip(), Qt::LeftButton, {}, uncovered());
  doubleClick(control<QComboBox>("ColorBox"), QPoint(60, 10));
  doubleClick(control<QPushButton>("btnColorPicker"), QPoint(10, 10));
  QTest::mouseRelease(m_form.get(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(m_requests.empty());
  EXPECT_EQ(m_form->syncs, 0);
  EXPECT_EQ(m_form->CurrentColor(), 0);
}

TEST_F(ColorDialogFormTest, CustomColoursCarryOverOnlyFromConfirmedRuns) {
  CustomColorSlots slotColors;
  slotColors.fill(kEmptySlot);
  slotColors[4] = 0x0000FF;
  m_answer = Chosen(0x0000FF, slotColors);
  doubleClick(strip(), uncovered());
  EXPECT_EQ(m_form->colorDialog().CustomColors.value(4), "ColorE=0000FF");

  m_answer = std::nullopt;
  doubleClick(strip(), uncovered());
  m_answer = Chosen(0x0000FF);
  doubleClick(strip(), uncovered());
  ASSERT_EQ(m_requests.size(), 3u);
  EXPECT_EQ(m_requests[1].customColors[4], 0x0000FFu);
  EXPECT_EQ(m_requests[2].customColors[4], 0x0000FFu);
}

// Ctrl+D from every control that can hold the focus does what the strip's double-click does:
// the same request, the same calls of the update routine (a focused field's handler runs on the
// rewrite in both), the same colour everywhere and the focus where it was.
TEST_F(ColorDialogFormTest, CtrlDOpensTheStripsDialogFromEveryControl) {
  struct Outcome {
    ColorWord requested;
    ColorDialogOptions options;
    int syncs;
    std::int32_t color;
    QWidget* focus;
  };
  const auto openWith = [this](const std::function<void()>& open) {
    m_form->SycnColorEdits(0x102030);
    m_requests.clear();
    m_answer = Chosen(0x405060);
    const int syncsBefore = m_form->syncs;
    open();
    EXPECT_EQ(m_requests.size(), 1u);
    expectShows(0x405060);
    return Outcome{m_requests.empty() ? 0 : m_requests[0].color,
                   m_requests.empty() ? ColorDialogOptions{} : m_requests[0].options,
                   m_form->syncs - syncsBefore, m_form->CurrentColor(),
                   QApplication::focusWidget()};
  };
  for (const char* name :
       {"meditRGBColor", "editIntColor", "meditHexColor", "ColorBox", "btnColorPicker"}) {
    SCOPED_TRACE(name);
    QWidget* focused = control<QWidget>(name);
    focused->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(focused->hasFocus());
    const Outcome clicked = openWith([this] { doubleClick(strip(), uncovered()); });
    // Through the window, as the window system delivers the key.
    const Outcome keyed = openWith(
        [this] { QTest::keyClick(m_form->windowHandle(), Qt::Key_D, Qt::ControlModifier); });
    EXPECT_EQ(keyed.requested, 0x102030u);
    EXPECT_EQ(keyed.options, cdFullOpen | cdAnyColor);
    EXPECT_EQ(keyed.focus, focused);
    EXPECT_EQ(keyed.requested, clicked.requested);
    EXPECT_EQ(keyed.options, clicked.options);
    EXPECT_EQ(keyed.syncs, clicked.syncs);
    EXPECT_EQ(keyed.color, clicked.color);
    EXPECT_EQ(keyed.focus, clicked.focus);
  }
}

TEST_F(ColorDialogFormTest, CtrlDCancelledChangesNothingAndOtherDsOpenNothing) {
  m_form->SycnColorEdits(0x123456);
  m_answer = std::nullopt;
  QTest::keyClick(m_form->windowHandle(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(m_requests.size(), 1u);
  expectShows(0x123456);

  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::AltModifier),
        Qt::ControlModifier | Qt::ShiftModifier}) {
    QTest::keyClick(m_form->windowHandle(), Qt::Key_D, modifiers);
  }
  EXPECT_EQ(m_requests.size(), 1u);
}

// In the open list Ctrl+D works as from anywhere else: the list closes as Escape closes it, on
// the entry the keys moved to and without the custom entry's dialog, and the strip's dialog opens.
TEST_F(ColorDialogFormTest, CtrlDInTheOpenListClosesItAsEscapeDoesAndOpensTheDialog) {
  auto* list = control<ColorBox>("ColorBox");
  struct Closed {
    QString entry;
    std::int32_t color;
    bool open;
    bool focused;
  };
  // Opens the list on the custom entry, moves one entry down and back onto it, and closes it.
  const auto closeWith = [&](const std::function<void()>& close) {
    m_form->SycnColorEdits(0x563412);
    list->setFocus(Qt::TabFocusReason);
    list->showPopup();
    EXPECT_TRUE(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Up);
    close();
    return Closed{list->currentText(), m_form->CurrentColor(), list->view()->isVisible(),
                  list->hasFocus()};
  };
  m_answer = Chosen(0x405060);
  const Closed escaped = closeWith([&] { QTest::keyClick(list->view(), Qt::Key_Escape); });
  EXPECT_TRUE(m_requests.empty());
  const Closed keyed = closeWith([&] {
    QTest::keyClick(list->view()->window()->windowHandle(), Qt::Key_D, Qt::ControlModifier);
  });
  ASSERT_EQ(m_requests.size(), 1u);
  EXPECT_EQ(m_requests[0].color, 0x563412u);
  EXPECT_EQ(m_requests[0].options, cdFullOpen | cdAnyColor);
  expectShows(0x405060);
  EXPECT_EQ(escaped.entry, QStringLiteral("Custom..."));
  EXPECT_EQ(escaped.color, 0x563412);
  EXPECT_FALSE(keyed.open);
  EXPECT_EQ(keyed.open, escaped.open);
  EXPECT_EQ(keyed.focused, escaped.focused);
}

// A pick holds the pointer, and the strip cannot be double-clicked then: nor does Ctrl+D open the
// dialog, in a drag or in a pick started from the keyboard.
TEST_F(ColorDialogFormTest, CtrlDOpensNothingWhileAPickRuns) {
  auto* picker = control<QPushButton>("btnColorPicker");
  QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(m_form->Picking());
  QTest::keyClick(m_form->windowHandle(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(m_form->Picking());
  QTest::mouseRelease(m_form.get(), Qt::LeftButton, {}, QPoint(5, 5));

  QTest::keyClick(picker, Qt::Key_Space);
  ASSERT_TRUE(m_form->Picking());
  QTest::keyClick(m_form->windowHandle(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(m_form->Picking());
  QTest::keyClick(m_form->windowHandle(), Qt::Key_Space);
  EXPECT_FALSE(m_form->Picking());
  EXPECT_TRUE(m_requests.empty());
}

// What a screen reader offers on the strip: the double-click as an action of its own, which
// opens the dialog once the request that invoked it has its answer.
TEST_F(ColorDialogFormTest, TheStripsAccessibleActionOpensTheDialog) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(strip());
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Colour dialog strip"));
  EXPECT_EQ(accessible->role(), QAccessible::Border);
  QAccessibleActionInterface* actions = accessible->actionInterface();
  ASSERT_NE(actions, nullptr);
  const QString open = QStringLiteral("Open colour dialog");
  ASSERT_EQ(actions->actionNames(), QStringList{open});
  EXPECT_EQ(actions->localizedActionName(open), open);

  m_form->SycnColorEdits(0x00FF80);
  m_answer = Chosen(0x4080C0);
  actions->doAction(open);
  EXPECT_TRUE(m_requests.empty());
  QTRY_COMPARE(m_requests.size(), 1u);
  EXPECT_EQ(m_requests[0].color, 0x00FF80u);
  EXPECT_EQ(m_requests[0].options, cdFullOpen | cdAnyColor);
  expectShows(0x4080C0);

  // Where no double-click could reach the strip, it offers none, and one already asked for does
  // nothing: a disabled window, a modal window in front, a pick holding the pointer.
  const auto expectNoOpening = [&](const char* what, const std::function<void()>& block,
                                   const std::function<void()>& unblock) {
    SCOPED_TRACE(what);
    actions->doAction(open);
    block();
    EXPECT_TRUE(actions->actionNames().isEmpty());
    actions->doAction(open);
    QCoreApplication::processEvents();
    unblock();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(actions->actionNames(), QStringList{open});
  };
  expectNoOpening(
      "disabled", [this] { m_form->setEnabled(false); }, [this] { m_form->setEnabled(true); });
  // Modal for the whole application, as the colour dialog and the error box are.
  QDialog modal(m_form.get());
  modal.setWindowModality(Qt::ApplicationModal);
  expectNoOpening(
      "behind a modal window", [&modal] { modal.show(); }, [&modal] { modal.hide(); });
  auto* picker = control<QPushButton>("btnColorPicker");
  expectNoOpening(
      "during a drag", [picker] { QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(5, 5)); },
      [this] { QTest::mouseRelease(m_form.get(), Qt::LeftButton, {}, QPoint(5, 5)); });
}

TEST_F(ColorDialogFormTest, TheStripShowsItsHint) {
  EXPECT_EQ(strip()->toolTip(), QStringLiteral("Double Click to open ColorDialog."));
}

// The list's custom entry runs the same dialog, in its basic form, on a dialog of its own.
TEST_F(ColorDialogFormTest, TheCustomEntryOpensTheBasicFormOnItsColourInTheFirstSlot) {
  m_form->SycnColorEdits(0x563412);  // into the custom entry
  CustomColorSlots defined;
  defined.fill(kEmptySlot);
  defined[0] = 0x563412;
  defined[5] = 0x00AA00;
  m_answer = Chosen(0x00AA00, defined);
  auto* list = control<ColorBox>("ColorBox");
  PickWithMouse(list, 0);
  ASSERT_EQ(m_requests.size(), 1u);
  EXPECT_EQ(m_requests[0].options, ColorDialogOptions{});
  EXPECT_EQ(m_requests[0].color, 0x563412u);
  EXPECT_EQ(m_requests[0].customColors[0], 0x563412u);
  for (std::size_t slot = 1; slot < 16; ++slot)
    EXPECT_EQ(m_requests[0].customColors[slot], kEmptySlot);
  expectShows(0x00AA00);
  EXPECT_EQ(list->customColor(), 0x00AA00u);

  // What was defined there is gone at its next use, and never reaches the strip's dialog.
  m_answer = std::nullopt;
  PickWithMouse(list, 0);
  ASSERT_EQ(m_requests.size(), 2u);
  EXPECT_EQ(m_requests[1].customColors[0], 0x00AA00u);
  EXPECT_EQ(m_requests[1].customColors[5], kEmptySlot);
  doubleClick(strip(), uncovered());
  ASSERT_EQ(m_requests.size(), 3u);
  for (std::uint32_t slot : m_requests[2].customColors) EXPECT_EQ(slot, kEmptySlot);
  expectShows(0x00AA00);
}

TEST(ColorDialogComponentSysColorTest, ASystemColourOpensOnItsCurrentColour) {
  ColorDialog dialog;
  dialog.Color = 0xFF00000F;  // the button face
  ColorDialogRequest seen;
  dialog.Execute([&seen](const ColorDialogRequest& request) {
    seen = request;
    return std::nullopt;
  });
  EXPECT_EQ(seen.color, GetSysColor(15));
  EXPECT_EQ(dialog.Color, 0xFF00000Fu);
}

}  // namespace
}  // namespace tintora::test
