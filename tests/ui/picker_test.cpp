#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QWindow>
#include <cctype>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "tests/support/color_box_steps.h"
#include "tests/support/fake_grab_watch.h"
#include "tests/support/fake_screen_dc.h"
#include "tests/ui/form_fixture.h"
#include "tests/ui/thrower.h"

namespace tintora::test {
namespace {

class PickerTest : public FormFixture {
 protected:
  void SetUp() override {
    m_screen = FakeScreen::create();
    // An X11 session: the reader comes with a watch of the grabs that the window system ends.
    m_dependencies.openScreen = [this] {
      auto watch = std::make_unique<FakeGrabWatch>();
      m_grabWatch = watch.get();
      return ScreenAccess(m_screen->open(), std::move(watch));
    };
    FormFixture::SetUp();
    m_screen->setPixel(10, 20, 0x0000FF);
    m_screen->setPixel(11, 20, 0xABCDEF);
    m_screen->setCursor(ScreenPoint{10, 20});
  }

  QPushButton* picker() const { return control<QPushButton>("btnColorPicker"); }
  void press(Qt::MouseButton button) { QTest::mousePress(picker(), button, {}, QPoint(5, 5)); }
  // A movement report; where the pointer is comes from the screen, not from the event.
  void move(ScreenPoint to) {
    m_screen->setCursor(to);
    QTest::mouseMove(m_form.get(), QPoint(to.x % 300, to.y % 150));
  }
  void release(Qt::MouseButton button) {
    QTest::mouseRelease(m_form.get(), button, {}, QPoint(290, 160));
  }

  // The window owns it, and it lives as long as the window.
  const FakeGrabWatch* m_grabWatch = nullptr;
  std::shared_ptr<FakeScreen> m_screen;
};

TEST_F(PickerTest, ALeftDragPicksEveryMoveAndTheReleaseEndsIt) {
  press(Qt::LeftButton);
  EXPECT_TRUE(m_form->Picking());
  EXPECT_EQ(QWidget::mouseGrabber(), m_form.get());
  EXPECT_TRUE(picker()->hasFocus());
  EXPECT_FALSE(picker()->isDown());
  EXPECT_TRUE(m_screen->pixelReads().empty());

  move({10, 20});
  expectShows(0x0000FF);
  move({11, 20});
  expectShows(0xABCDEF);
  move({11, 20});  // the same pixel again is read again
  EXPECT_EQ(m_screen->pixelReads().size(), 3u);

  release(Qt::LeftButton);
  EXPECT_FALSE(m_form->Picking());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  move({10, 20});
  EXPECT_EQ(m_screen->pixelReads().size(), 3u);
  expectShows(0xABCDEF);
  EXPECT_TRUE(picker()->hasFocus());
}

TEST_F(PickerTest, PressAndReleaseWithoutMovingReadNothing) {
  m_form->SycnColorEdits(0x123456);
  press(Qt::LeftButton);
  release(Qt::LeftButton);
  EXPECT_TRUE(m_screen->pixelReads().empty());
  expectShows(0x123456);
}

TEST_F(PickerTest, AnUnreadablePixelPicksWhite) {
  press(Qt::LeftButton);
  move({5000, 5000});  // off every monitor
  expectShows(0xFFFFFF);
  m_form->SycnColorEdits(0);
  m_screen->setReadsFail(true);
  move({10, 20});
  expectShows(0xFFFFFF);
}

TEST_F(PickerTest, RightAndMiddleDragsPickAndLeaveTheFocusWhereItWas) {
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(button);
    m_form->SycnColorEdits(0);
    ASSERT_TRUE(webField()->hasFocus());
    press(button);
    EXPECT_TRUE(m_form->Picking());
    move({11, 20});
    // The focused web field's handler runs on each pick and keeps the picked colour.
    expectShows(0xABCDEF);
    release(button);
    EXPECT_FALSE(m_form->Picking());
    EXPECT_TRUE(webField()->hasFocus());
  }
}

// The screen shows the window as it paints itself, in window coordinates.
TEST_F(PickerTest, APickOverTheSwatchKeepsTheColour) {
  m_screen->setPixelFunction([this](int x, int y) {
    const QColor c = m_form->grab().toImage().pixelColor(x, y);
    return static_cast<std::uint32_t>(c.red() | c.green() << 8 | c.blue() << 16);
  });
  // Red, green and blue differ, so that a byte order mixed up anywhere changes the colour.
  m_form->SycnColorEdits(0x123456);
  press(Qt::LeftButton);
  const QPoint centre = swatch()->mapTo(m_form.get(), swatch()->rect().center());
  for (int i = 0; i < 3; ++i) {
    move({centre.x() + i, centre.y()});
    expectShows(0x123456);
  }
  EXPECT_EQ(m_screen->pixelReads().size(), 3u);
}

TEST_F(PickerTest, OtherButtonsNeitherStartNorEndAPick) {
  press(Qt::BackButton);
  EXPECT_FALSE(m_form->Picking());
  press(Qt::LeftButton);
  release(Qt::BackButton);
  EXPECT_TRUE(m_form->Picking());
  // Nor do keys, Escape included.
  QTest::keyClick(picker(), Qt::Key_Escape);
  QTest::keyClick(picker(), Qt::Key_Space);
  EXPECT_TRUE(m_form->Picking());
  move({10, 20});
  expectShows(0x0000FF);
}

TEST_F(PickerTest, TheFirstReleaseOfAnyOfTheThreeButtonsEndsThePick) {
  press(Qt::LeftButton);
  press(Qt::RightButton);  // a second press while picking changes nothing
  EXPECT_TRUE(m_form->Picking());
  release(Qt::RightButton);
  EXPECT_FALSE(m_form->Picking());
}

TEST_F(PickerTest, TheSecondPressOfADoubleClickStartsAgain) {
  press(Qt::LeftButton);
  release(Qt::LeftButton);
  QTest::mouseDClick(picker(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(m_form->Picking());
}

TEST_F(PickerTest, AGrabLostWithoutAReleaseEndsThePick) {
  m_form->SycnColorEdits(0x123456);
  press(Qt::LeftButton);
  m_form->releaseMouse();  // as the error filter does before it reports
  move({10, 20});
  EXPECT_FALSE(m_form->Picking());
  EXPECT_TRUE(m_screen->pixelReads().empty());
  expectShows(0x123456);
}

// The window system dropped the grab and Qt still believes the window holds it.
TEST_F(PickerTest, TheWindowSystemEndingTheGrabEndsThePickOfThisWindowOnly) {
  press(Qt::LeftButton);
  m_grabWatch->endGrab(m_form->internalWinId() + 1);
  EXPECT_TRUE(m_form->Picking());
  EXPECT_EQ(QWidget::mouseGrabber(), m_form.get());

  m_grabWatch->endGrab(m_form->internalWinId());
  EXPECT_FALSE(m_form->Picking());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  move({10, 20});
  EXPECT_TRUE(m_screen->pixelReads().empty());
  // Nor does a later report end anything, or start anything.
  m_grabWatch->endGrab(m_form->internalWinId());
  EXPECT_FALSE(m_form->Picking());
}

TEST_F(PickerTest, HidingOrMinimisingTheWindowEndsThePick) {
  for (auto takeAway :
       {+[](QWidget* form) { form->hide(); }, +[](QWidget* form) { form->showMinimized(); }}) {
    m_form->showNormal();
    press(Qt::LeftButton);
    ASSERT_TRUE(m_form->Picking());
    takeAway(m_form.get());
    EXPECT_FALSE(m_form->Picking());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  }
}

TEST_F(PickerTest, ClosingTheWindowEndsThePickAndReleasesTheScreen) {
  EXPECT_EQ(m_screen->openHandles(), 1);
  press(Qt::LeftButton);
  m_form->close();
  EXPECT_EQ(m_screen->openHandles(), 0);
  EXPECT_FALSE(m_form->Picking());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(m_form.get(), &move);
  // Nor does a pick started after the close (the window is hidden: only a call gets there).
  m_form->btnColorPickerMouseDown();
  QApplication::sendEvent(m_form.get(), &move);
  m_form->FormMouseUp();
  EXPECT_TRUE(m_screen->pixelReads().empty());
}

// Picking without a drag: Space or Enter on the focused button starts, the next click or one of
// the four keys ends it. Escape gives back the colour the pick started from; the others keep the
// last pick.
struct KeyPickCase {
  const char* name;
  Qt::Key start;
  std::function<void(TFormTintora& form)> end;
  bool keepsThePick;
};

void PrintTo(const KeyPickCase& c, std::ostream* os) { *os << c.name; }

class KeyboardPickTest : public PickerTest, public ::testing::WithParamInterface<KeyPickCase> {};

TEST_P(KeyboardPickTest, EveryMovePicksUntilTheNextClickOrKey) {
  m_form->SycnColorEdits(0x123456);
  // Qt reports no move to where the pointer already is: start from elsewhere.
  QTest::mouseMove(m_form.get(), QPoint(299, 149));
  picker()->setFocus();
  m_screen->setCursor(ScreenPoint{11, 20});
  QTest::keyClick(picker(), GetParam().start);
  ASSERT_TRUE(m_form->Picking());
  EXPECT_EQ(QWidget::mouseGrabber(), m_form.get());
  EXPECT_EQ(QWidget::keyboardGrabber(), m_form.get());
  // The key picked where the pointer is, before any move.
  EXPECT_EQ(m_screen->pixelReads(), (std::vector<ScreenPoint>{ScreenPoint{11, 20}}));
  expectShows(0xABCDEF);
  move({10, 20});
  expectShows(0x0000FF);
  move({11, 20});
  expectShows(0xABCDEF);

  const int syncsBefore = m_form->syncs;
  GetParam().end(*m_form);
  EXPECT_FALSE(m_form->Picking());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
  const ColorWord after = GetParam().keepsThePick ? 0xABCDEF : 0x123456;
  expectShows(after);
  // Giving the colour back goes through the one routine that shows a colour everywhere.
  EXPECT_EQ(m_form->syncs, syncsBefore + (GetParam().keepsThePick ? 0 : 1));
  move({10, 20});
  expectShows(after);
  // The key or click that ended it reached no control: the focus stays on the button.
  EXPECT_TRUE(picker()->hasFocus());
}

void EndWithKey(TFormTintora& form, Qt::Key key) { QTest::keyClick(&form, key); }

INSTANTIATE_TEST_SUITE_P(
    StartAndEnd, KeyboardPickTest,
    ::testing::Values(KeyPickCase{"SpaceThenEscape", Qt::Key_Space,
                                  [](TFormTintora& f) { EndWithKey(f, Qt::Key_Escape); }, false},
                      KeyPickCase{"ReturnThenEscape", Qt::Key_Return,
                                  [](TFormTintora& f) { EndWithKey(f, Qt::Key_Escape); }, false},
                      KeyPickCase{"SpaceThenSpace", Qt::Key_Space,
                                  [](TFormTintora& f) { EndWithKey(f, Qt::Key_Space); }, true},
                      KeyPickCase{"ReturnThenReturn", Qt::Key_Return,
                                  [](TFormTintora& f) { EndWithKey(f, Qt::Key_Return); }, true},
                      KeyPickCase{"EnterThenEnter", Qt::Key_Enter,
                                  [](TFormTintora& f) { EndWithKey(f, Qt::Key_Enter); }, true},
                      KeyPickCase{"SpaceThenAClickOnTheDecimalField", Qt::Key_Space,
                                  [](TFormTintora& f) {
                                    // The window holds the pointer: the click comes to it, wherever
                                    // it is.
                                    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(145, 65));
                                  },
                                  true}));

// A hand's click holds the button a while: the window keeps the pointer from the press to the
// release, which would reach the program under the pointer otherwise, and moves in between pick
// nothing.
TEST_F(PickerTest, AClickEndsAKeyboardPickAtItsReleaseAndHoldsThePointerUntilThen) {
  QTest::mouseMove(m_form.get(), QPoint(299, 149));
  picker()->setFocus();
  QTest::keyClick(picker(), Qt::Key_Space);
  move({11, 20});
  expectShows(0xABCDEF);

  QTest::mousePress(m_form.get(), Qt::LeftButton, {}, QPoint(145, 65));
  EXPECT_EQ(QWidget::mouseGrabber(), m_form.get());
  const size_t readsAtThePress = m_screen->pixelReads().size();
  move({10, 20});
  EXPECT_EQ(m_screen->pixelReads().size(), readsAtThePress);
  expectShows(0xABCDEF);

  QTest::mouseRelease(m_form.get(), Qt::LeftButton, {}, QPoint(145, 65));
  EXPECT_FALSE(m_form->Picking());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
  expectShows(0xABCDEF);
  EXPECT_TRUE(picker()->hasFocus());
}

// The arrow keys aim a keyboard pick: each press moves the pointer by one device pixel, ten with
// Shift, never off the display, and the window system's report of the move picks it. Every pixel
// has a colour of its own, so that what the fields show tells which pixel was read.
ColorWord ColorAt(ScreenPoint p) {
  return static_cast<ColorWord>((p.x & 0xFFF) | (p.y & 0xFFF) << 12);
}

struct KeyPress {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct StepCase {
  const char* name;
  ScreenPoint from;
  std::vector<KeyPress> presses;
  // Where each press moved the pointer; a press that moves nothing adds nothing.
  std::vector<ScreenPoint> moves;
  ScreenSize display = {1280, 1024};
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class PointerStepTest : public PickerTest, public ::testing::WithParamInterface<StepCase> {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    m_screen->setPixelFunction([](int x, int y) { return ColorAt({x, y}); });
    // The window system reports a move of the pointer to the window that holds it.
    m_screen->setMoveHandler(
        [this](ScreenPoint to) { QTest::mouseMove(m_form.get(), QPoint(to.x % 300, to.y % 150)); });
  }
};

TEST_P(PointerStepTest, ArrowsMoveThePointerAndEachMovePicks) {
  const StepCase& c = GetParam();
  m_screen->setDisplaySize(c.display);
  m_screen->setCursor(c.from);
  m_form->SycnColorEdits(0x123456);
  picker()->setFocus();
  QTest::keyClick(picker(), Qt::Key_Space);
  ASSERT_TRUE(m_form->Picking());
  m_screen->clearReads();

  for (const KeyPress& press : c.presses) QTest::keyClick(m_form.get(), press.key, press.modifiers);
  EXPECT_EQ(m_screen->warps(), c.moves);
  EXPECT_EQ(m_screen->pixelReads(), c.moves);
  EXPECT_TRUE(m_form->Picking());
  // The start picked where the pointer was.
  const ColorWord last = ColorAt(c.moves.empty() ? c.from : c.moves.back());
  expectShows(last);
  // Nothing was typed anywhere.
  EXPECT_EQ(webField()->displayText().toStdString(), WebText(last));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PointerStepTest,
    ::testing::Values(
        StepCase{"OneEachWay",
                 {100, 200},
                 {{Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Left}, {Qt::Key_Up}},
                 {{101, 200}, {101, 201}, {100, 201}, {100, 200}}},
        StepCase{"TenEachWayWithShift",
                 {100, 200},
                 {{Qt::Key_Right, Qt::ShiftModifier},
                  {Qt::Key_Down, Qt::ShiftModifier},
                  {Qt::Key_Left, Qt::ShiftModifier},
                  {Qt::Key_Up, Qt::ShiftModifier}},
                 {{110, 200}, {110, 210}, {100, 210}, {100, 200}}},
        StepCase{"TheKeypadsArrows",
                 {100, 200},
                 {{Qt::Key_Right, Qt::KeypadModifier},
                  {Qt::Key_Up, Qt::KeypadModifier | Qt::ShiftModifier}},
                 {{101, 200}, {101, 190}}},
        StepCase{"OtherModifiersMoveNothing",
                 {100, 200},
                 {{Qt::Key_Right, Qt::ControlModifier},
                  {Qt::Key_Left, Qt::AltModifier},
                  {Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier}},
                 {}},
        StepCase{"NothingBeyondTheTopLeftCorner",
                 {0, 0},
                 {{Qt::Key_Left}, {Qt::Key_Up}, {Qt::Key_Left, Qt::ShiftModifier}},
                 {}},
        StepCase{"NothingBeyondTheBottomRightCorner",
                 {1279, 1023},
                 {{Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Down, Qt::ShiftModifier}},
                 {}},
        StepCase{"TenStopsAtTheEdge",
                 {3, 1020},
                 {{Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Down, Qt::ShiftModifier}},
                 {{0, 1020}, {0, 1023}}},
        StepCase{"TheEdgeOfALargerDisplay",
                 {2555, 1595},
                 {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right}, {Qt::Key_Down}},
                 {{2559, 1595}, {2559, 1596}},
                 {2560, 1600}}));

TEST_F(PickerTest, AStepOnADisplayThatCannotBeReadMovesNothing) {
  picker()->setFocus();
  QTest::keyClick(picker(), Qt::Key_Space);
  ASSERT_TRUE(m_form->Picking());
  m_screen->setReadsFail(true);
  QTest::keyClick(m_form.get(), Qt::Key_Right);
  m_screen->setReadsFail(false);
  m_screen->setDisplaySize(std::nullopt);
  QTest::keyClick(m_form.get(), Qt::Key_Right);
  EXPECT_TRUE(m_screen->warps().empty());
  EXPECT_TRUE(m_form->Picking());
}

// A drag keeps its rules: the keys go to the focused control, the arrows move no pointer and
// Escape ends nothing.
TEST_F(PickerTest, DuringADragArrowsAndEscapeGoToTheFocusedControl) {
  m_form->SycnColorEdits(0x123456);
  decimalField()->setFocus();
  press(Qt::RightButton);
  ASSERT_TRUE(m_form->Picking());
  QTest::keyClick(decimalField(), Qt::Key_Right);
  QTest::keyClick(decimalField(), Qt::Key_Right, Qt::ShiftModifier);
  // "1193046": the caret went one right, then Shift took the next digit in.
  EXPECT_EQ(decimalField()->cursorPosition(), 2);
  EXPECT_EQ(decimalField()->selectedText(), QStringLiteral("1"));
  QTest::keyClick(decimalField(), Qt::Key_Escape);
  EXPECT_TRUE(m_form->Picking());
  EXPECT_TRUE(m_screen->warps().empty());
  move({11, 20});
  expectShows(0xABCDEF);
  release(Qt::RightButton);
  expectShows(0xABCDEF);
}

TEST_F(PickerTest, KeysOtherThanTheFourTypeNothingWhileAKeyboardPickRuns) {
  picker()->setFocus();
  QTest::keyClick(picker(), Qt::Key_Space);
  const int syncs = m_form->syncs;
  QTest::keyClicks(m_form.get(), "12");
  EXPECT_TRUE(m_form->Picking());
  EXPECT_EQ(m_form->syncs, syncs);
  EXPECT_EQ(webField()->displayText(), QStringLiteral("#FF0000"));  // the pixel under the pointer
  QTest::keyClick(m_form.get(), Qt::Key_Escape);
  EXPECT_FALSE(m_form->Picking());
  expectShows(0x000000);
}

// A screen reader's "Press" on Picker starts the pick that Space starts.
TEST_F(PickerTest, AScreenReadersPressStartsAKeyboardPick) {
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(picker());
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->actionInterface(), nullptr);
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(QTest::qWaitFor([this] { return m_form->Picking(); }, 2000));
  EXPECT_EQ(QWidget::keyboardGrabber(), m_form.get());
  QTest::keyClick(m_form.get(), Qt::Key_Escape);
  EXPECT_FALSE(m_form->Picking());
}

// Escape gives back all that the pick changed, the list's entry included: an entry whose colour
// another entry holds too (Window Text is black) or that no named colour holds (Info Background,
// which the pick's colours push into the custom entry), and the custom entry's own colour.
class KeyboardPickEscapeTest : public PickerTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(KeyboardPickEscapeTest, GivesBackTheListsEntryAndTheCustomColour) {
  auto* list = control<ColorBox>("ColorBox");
  m_form->SycnColorEdits(0x563412);  // into the custom entry
  const PlatformColor custom = list->customColor();
  const QString entry = QString::fromLatin1(GetParam());
  if (list->currentText() != entry) PickWithMouse(list, list->findText(entry));
  ASSERT_EQ(list->currentText(), entry);
  const std::int32_t color = m_form->CurrentColor();
  picker()->setFocus();
  QTest::keyClick(picker(), Qt::Key_Space);
  move({10, 20});
  move({11, 20});
  ASSERT_NE(m_form->CurrentColor(), color);
  QTest::keyClick(m_form.get(), Qt::Key_Escape);
  EXPECT_FALSE(m_form->Picking());
  expectShows(static_cast<ColorWord>(color));
  EXPECT_EQ(list->currentText(), entry);
  EXPECT_EQ(list->customColor(), custom);
}

INSTANTIATE_TEST_SUITE_P(Entries, KeyboardPickEscapeTest,
                         ::testing::Values("Window Text", "Info Background", "Custom...", "Red"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase_if(name, [](char c) { return !std::isalnum(c); });
                           return name;
                         });

// A keyboard pick whose mouse grab goes away without the key or click that ends it: the pick
// must be over at once, the keyboard and the pointer free, and the fields typeable again. The
// steps go through the window as the window system delivers them, grabs included.
enum class GrabLoss {
  kErrorDuringThePick,     // an exception escapes a handler; the error box's handling releases it
  kReleasedBehindItsBack,  // the grab goes away and the pointer then moves over the window
  kWindowSystemEndsIt,     // the window system ends it and the grab watch tells
};

void PrintTo(GrabLoss loss, std::ostream* os) {
  switch (loss) {
    case GrabLoss::kErrorDuringThePick:
      *os << "ErrorDuringThePick";
      break;
    case GrabLoss::kReleasedBehindItsBack:
      *os << "ReleasedBehindItsBack";
      break;
    case GrabLoss::kWindowSystemEndsIt:
      *os << "WindowSystemEndsIt";
      break;
  }
}

class LostGrabPickTest : public PickerTest, public ::testing::WithParamInterface<GrabLoss> {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    Application::instance()->setErrorBox([this](const QString& text, const QString&) {
      boxes.push_back(text);
      keyboardGrabberDuringBox = QWidget::keyboardGrabber();
    });
  }
  void TearDown() override {
    Application::instance()->setErrorBox(ShowStandardErrorBox);
    PickerTest::TearDown();
  }

  QWindow* window() const { return m_form->windowHandle(); }
  QPoint centreOf(QWidget* widget) const {
    return widget->mapTo(m_form.get(), widget->rect().center());
  }
  void MoveOverWindow(QPoint to) { QTest::mouseMove(window(), to); }

  void LoseGrab(GrabLoss loss) {
    switch (loss) {
      case GrabLoss::kErrorDuringThePick:
        Thrower().raise([] { throw std::runtime_error("Disk full"); });
        ASSERT_EQ(boxes, QStringList{"Disk full."});
        break;
      case GrabLoss::kReleasedBehindItsBack:
        m_form->releaseMouse();
        MoveOverWindow({5, 5});
        break;
      case GrabLoss::kWindowSystemEndsIt:
        m_grabWatch->endGrab(m_form->internalWinId());
        break;
    }
  }

  QStringList boxes;
  QWidget* keyboardGrabberDuringBox = nullptr;
};

TEST_P(LostGrabPickTest, EndsThePickAndTheFieldsTakeTypingAgain) {
  MoveOverWindow({300, 10});  // Qt reports no move to where the pointer already is
  picker()->setFocus();
  QTest::keyClick(window(), Qt::Key_Space);
  ASSERT_TRUE(m_form->Picking());
  ASSERT_EQ(QWidget::keyboardGrabber(), m_form.get());

  LoseGrab(GetParam());
  EXPECT_FALSE(m_form->Picking());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
  EXPECT_EQ(keyboardGrabberDuringBox, nullptr);
  EXPECT_FALSE(m_form->hasMouseTracking());

  m_screen->clearReads();
  MoveOverWindow(centreOf(swatch()));
  EXPECT_TRUE(m_screen->pixelReads().empty());
  QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(decimalField()));
  EXPECT_TRUE(decimalField()->hasFocus());
  QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
  for (const char key : {'1', '2'}) QTest::keyClick(window(), key);
  EXPECT_EQ(decimalField()->text(), QStringLiteral("12"));
  expectShows(12);
}

INSTANTIATE_TEST_SUITE_P(Losses, LostGrabPickTest,
                         ::testing::Values(GrabLoss::kErrorDuringThePick,
                                           GrabLoss::kReleasedBehindItsBack,
                                           GrabLoss::kWindowSystemEndsIt));

}  // namespace
}  // namespace tintora::test
