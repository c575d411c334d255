// The pick that reads the screen, alone: a ScreenPicker serving a plain window with a button, on a
// fake screen, as the window would drive it, on the offscreen platform.

#include "ui/pick/screen_picker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/color_management/display_profile.h"
#include "tests/support/fake_grab_watch.h"
#include "tests/support/fake_screen_dc.h"
#include "tests/support/icc_files.h"
#include "tests/support/manual_clock.h"

namespace tintora::test {
namespace {

// Every pixel its own colour, from its position: 0x40YYXX.
std::uint32_t ColorAt(int x, int y) {
  return static_cast<std::uint32_t>((x & 0xFF) | (y & 0xFF) << 8 | 0x40 << 16);
}

const QString kHint = QStringLiteral("Click here and Drag your mouse to pick pixel color...\n");

class ScreenPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_window.resize(300, 150);
    m_button.setGeometry(10, 10, 65, 25);
    m_window.show();
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    // Nothing off the display, which is 1280x1024.
    m_screen->setPixelFunction([](int x, int y) {
      return x < 0 || y < 0 || x >= 1280 || y >= 1024 ? ScreenDC::kReadFailed : ColorAt(x, y);
    });
    m_screen->setCursor(ScreenPoint{100, 50});
    // The window system reports each move that the picker makes, as to the window holding the
    // pointer.
    m_screen->setMoveHandler([this](ScreenPoint) {
      if (m_picker) m_picker->pointerMoved();
    });
  }
  void TearDown() override {
    // The window's grabs go with the pick.
    if (m_picker) m_picker->end();
  }

  ScreenPicker& open(bool loupe = false, PickAs pickAs = PickAs::kScreen) {
    auto watch = std::make_unique<FakeGrabWatch>();
    m_watch = watch.get();
    m_picker = std::make_unique<ScreenPicker>(Picker::Window{m_window, m_button,
                                                             [this] {
                                                               ++m_shownAsked;
                                                               return m_shown;
                                                             }},
                                              m_screen->open(), std::move(watch), loupe, pickAs,
                                              m_time.clock());
    QObject::connect(m_picker.get(), &Picker::picked,
                     [this](std::uint32_t color) { m_picked.push_back(color); });
    QObject::connect(m_picker.get(), &Picker::restored,
                     [this](const Picker::Shown& before) { m_restored.push_back(before); });
    return *m_picker;
  }
  // A movement report, with the pointer at to.
  void moveTo(std::optional<ScreenPoint> to) {
    m_screen->setCursor(to);
    m_picker->pointerMoved();
  }
  bool key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QKeyEvent event(QEvent::KeyPress, key, modifiers);
    return m_picker->takeKey(event);
  }
  bool holdsThePointer() const { return QWidget::mouseGrabber() == &m_window; }

  QWidget m_window;
  QPushButton m_button{QStringLiteral("Picker"), &m_window};
  std::shared_ptr<FakeScreen> m_screen = FakeScreen::create();
  ManualClock m_time;
  const FakeGrabWatch* m_watch = nullptr;
  Picker::Shown m_shown{0x123456, {}};
  int m_shownAsked = 0;
  std::unique_ptr<ScreenPicker> m_picker;
  std::vector<std::uint32_t> m_picked;
  std::vector<Picker::Shown> m_restored;
};

TEST_F(ScreenPickerTest, APressHoldsThePointerAndEveryMovePicksUntilTheEnd) {
  ScreenPicker& picker = open();
  m_button.setDown(true);
  picker.press();
  EXPECT_TRUE(picker.picking());
  EXPECT_TRUE(holdsThePointer());
  EXPECT_FALSE(m_button.isDown()) << "the button never sees the release";
  EXPECT_TRUE(m_picked.empty()) << "a press reads nothing";
  EXPECT_TRUE(m_screen->pixelReads().empty());
  picker.press();
  EXPECT_TRUE(picker.picking()) << "a second press leaves the pick as it is";

  // The same pixel twice is picked twice; a pointer or a pixel that cannot be read picks all bits.
  const std::vector<std::optional<ScreenPoint>> path = {ScreenPoint{10, 20}, ScreenPoint{11, 20},
                                                        ScreenPoint{11, 20}, std::nullopt,
                                                        ScreenPoint{5000, 5000}};
  for (const auto& to : path) moveTo(to);
  EXPECT_EQ(m_picked, (std::vector<std::uint32_t>{ColorAt(10, 20), ColorAt(11, 20), ColorAt(11, 20),
                                                  ScreenDC::kReadFailed, ScreenDC::kReadFailed}));
  // A drag of any of the three buttons ends at its release, and only at theirs.
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    EXPECT_TRUE(picker.endsAtRelease(button)) << button;
  }
  EXPECT_FALSE(picker.endsAtRelease(Qt::BackButton));
  EXPECT_FALSE(picker.takePress()) << "a drag leaves presses to the window";
  EXPECT_FALSE(key(Qt::Key_Left)) << "a drag leaves keys to the window";

  picker.end();
  EXPECT_FALSE(picker.picking());
  EXPECT_FALSE(holdsThePointer());
  moveTo(ScreenPoint{12, 20});
  EXPECT_EQ(m_picked.size(), path.size()) << "picked after the end";
  EXPECT_TRUE(m_restored.empty());
}

// Every way the pick loses its grab without a release ends it: the window system's watch, for
// this window only, and a grab that Qt lost, at the next move.
TEST_F(ScreenPickerTest, AGrabEndedBehindItsBackEndsThePick) {
  ScreenPicker& picker = open();
  picker.press();
  m_watch->endGrab(m_window.internalWinId() + 1);
  EXPECT_TRUE(picker.picking()) << "another window's grab";
  m_watch->endGrab(m_window.internalWinId());
  EXPECT_FALSE(picker.picking());
  EXPECT_FALSE(holdsThePointer());

  picker.press();
  m_window.releaseMouse();
  moveTo(ScreenPoint{10, 20});
  EXPECT_FALSE(picker.picking());
  EXPECT_TRUE(m_picked.empty());
}

// Closed, the picker has let go of the screen: a press, a key pick and its steps read and move
// nothing.
TEST_F(ScreenPickerTest, AfterCloseNothingReadsTheScreen) {
  ScreenPicker& picker = open();
  picker.press();
  moveTo(ScreenPoint{10, 20});
  picker.close();
  EXPECT_FALSE(picker.picking());
  EXPECT_FALSE(holdsThePointer());
  EXPECT_EQ(m_screen->openHandles(), 0);
  m_screen->clearReads();
  picker.press();
  moveTo(ScreenPoint{11, 20});
  picker.end();
  picker.pressByKey();
  key(Qt::Key_Right);
  picker.end();
  EXPECT_EQ(m_picked, std::vector<std::uint32_t>{ColorAt(10, 20)});
  EXPECT_TRUE(m_screen->pixelReads().empty());
  EXPECT_EQ(m_screen->cursorReads(), 0);
  EXPECT_TRUE(m_screen->warps().empty());
}

// Space or Enter on Picker: the pick holds the pointer and the keys, picks where the pointer is at
// once, and the next Space, Enter or Return keeps what it picked.
TEST_F(ScreenPickerTest, AKeyPickPicksAtOnceAndSpaceOrEnterKeepsIt) {
  for (const int end : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(end);
    m_picked.clear();
    ScreenPicker& picker = open();
    m_screen->setCursor(ScreenPoint{30, 40});
    picker.pressByKey();
    EXPECT_TRUE(picker.picking());
    EXPECT_TRUE(holdsThePointer());
    EXPECT_EQ(QWidget::keyboardGrabber(), &m_window);
    EXPECT_TRUE(m_window.hasMouseTracking()) << "moves come without a button held";
    EXPECT_EQ(m_picked, std::vector<std::uint32_t>{ColorAt(30, 40)});
    EXPECT_TRUE(key(Qt::Key_A)) << "nothing is typed anywhere while the pointer picks";
    EXPECT_TRUE(picker.picking());
    EXPECT_TRUE(key(end));
    EXPECT_FALSE(picker.picking());
    EXPECT_FALSE(holdsThePointer());
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
    EXPECT_FALSE(m_window.hasMouseTracking());
    EXPECT_TRUE(m_restored.empty());
    EXPECT_FALSE(key(Qt::Key_Escape)) << "over: keys are the window's again";
  }
}

// Escape gives back what the window showed as the pick started, not what it shows at the end.
TEST_F(ScreenPickerTest, EscapeGivesBackWhatTheWindowShowedAtTheStart) {
  ScreenPicker& picker = open();
  m_shown = {0x0000FF, {3, 0xABCDEF, 0x00FF00}};
  picker.pressByKey();
  const int asked = m_shownAsked;
  m_shown = {ColorAt(100, 50), {-1, 0, 0}};
  key(Qt::Key_Right);
  EXPECT_TRUE(key(Qt::Key_Escape));
  EXPECT_FALSE(picker.picking());
  ASSERT_EQ(m_restored.size(), 1u);
  EXPECT_EQ(m_restored[0].color, 0x0000FFu);
  EXPECT_EQ(m_restored[0].list.index, 3);
  EXPECT_EQ(m_restored[0].list.customColor, 0xABCDEFu);
  EXPECT_EQ(m_restored[0].list.recorded, 0x00FF00u);
  EXPECT_GE(asked, 1);
}

// The arrows move the pointer by a device pixel, or ten with Shift, and never off the display;
// the window system's report of the move picks there. Other modifiers move nothing.
TEST_F(ScreenPickerTest, ArrowsStepThePointerWithinTheDisplay) {
  struct Case {
    const char* what;
    ScreenPoint from;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::optional<ScreenPoint> to;  // nothing: no move
  };
  const Case cases[] = {
      {"left", {100, 50}, Qt::Key_Left, Qt::NoModifier, ScreenPoint{99, 50}},
      {"right", {100, 50}, Qt::Key_Right, Qt::NoModifier, ScreenPoint{101, 50}},
      {"up", {100, 50}, Qt::Key_Up, Qt::NoModifier, ScreenPoint{100, 49}},
      {"down", {100, 50}, Qt::Key_Down, Qt::NoModifier, ScreenPoint{100, 51}},
      {"shift left", {100, 50}, Qt::Key_Left, Qt::ShiftModifier, ScreenPoint{90, 50}},
      {"shift down", {100, 50}, Qt::Key_Down, Qt::ShiftModifier, ScreenPoint{100, 60}},
      {"keypad right", {100, 50}, Qt::Key_Right, Qt::KeypadModifier, ScreenPoint{101, 50}},
      {"shift left, 4 from the edge", {4, 50}, Qt::Key_Left, Qt::ShiftModifier, ScreenPoint{0, 50}},
      {"shift down, 3 from the bottom",
       {100, 1020},
       Qt::Key_Down,
       Qt::ShiftModifier,
       ScreenPoint{100, 1023}},
      {"left at the edge", {0, 50}, Qt::Key_Left, Qt::NoModifier, std::nullopt},
      {"up at the top", {100, 0}, Qt::Key_Up, Qt::ShiftModifier, std::nullopt},
      {"right in the last column", {1279, 50}, Qt::Key_Right, Qt::NoModifier, std::nullopt},
      {"control", {100, 50}, Qt::Key_Left, Qt::ControlModifier, std::nullopt},
      {"shift and alt", {100, 50}, Qt::Key_Left, Qt::ShiftModifier | Qt::AltModifier, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenPicker& picker = open();
    m_screen->setCursor(c.from);
    picker.pressByKey();
    m_picked.clear();
    const std::size_t warps = m_screen->warps().size();
    EXPECT_TRUE(key(c.key, c.modifiers));
    EXPECT_TRUE(picker.picking());
    if (c.to) {
      ASSERT_EQ(m_screen->warps().size(), warps + 1);
      EXPECT_EQ(m_screen->warps().back(), *c.to);
      EXPECT_EQ(m_picked, std::vector<std::uint32_t>{ColorAt(c.to->x, c.to->y)});
    } else {
      EXPECT_EQ(m_screen->warps().size(), warps);
      EXPECT_TRUE(m_picked.empty());
    }
    picker.end();
  }
}

// The click that ends a key pick: from its press the pick stands, and the window holds the
// pointer until the click's release, whichever button.
TEST_F(ScreenPickerTest, AClickEndsAKeyPickAtItsRelease) {
  ScreenPicker& picker = open();
  picker.pressByKey();
  m_picked.clear();
  EXPECT_TRUE(picker.takePress());
  moveTo(ScreenPoint{10, 20});
  EXPECT_TRUE(m_picked.empty()) << "picked between the click's press and its release";
  EXPECT_TRUE(picker.picking());
  EXPECT_TRUE(holdsThePointer());
  EXPECT_TRUE(picker.endsAtRelease(Qt::BackButton));
  picker.end();
  EXPECT_FALSE(picker.endsAtRelease(Qt::BackButton));
}

// What a pick gives: the screen's value, or in sRGB mode its conversion through the profile of the
// monitor under the pointer; with the loupe and without, and the tooltip says which.
TEST_F(ScreenPickerTest, SrgbModeConvertsThroughTheProfileAndTheTooltipSaysTheMode) {
  auto swapped = OpenDisplayProfile(ReadIccFile(kColordFolder + "SwappedRedAndGreen.icc")).profile;
  ASSERT_NE(swapped, nullptr) << "Debian package colord-data";
  constexpr std::uint32_t kRed = 0x0000FF;
  const std::uint32_t converted = swapped->toSrgb(kRed).color;
  ASSERT_NE(converted & kMaxColor, kRed);
  m_screen->setPixelFunction([](int, int) { return kRed; });
  m_screen->setProfileFunction([&](ScreenPoint) -> MonitorProfile { return {swapped, {}}; });
  const QString screenTip = kHint + "Picks give screen values, as the screen holds them.";
  const QString srgbTip =
      kHint +
      "Picks give sRGB, converted through the colour profile of the monitor under the "
      "pointer.";
  for (const bool loupe : {false, true}) {
    SCOPED_TRACE(loupe ? "with the loupe" : "without");
    ScreenPicker& picker = open(loupe, PickAs::kSrgb);
    EXPECT_EQ(m_button.toolTip(), srgbTip);
    EXPECT_EQ(picker.pickAs(), PickAs::kSrgb);
    m_picked.clear();
    picker.press();
    moveTo(ScreenPoint{100, 50});
    picker.setPickAs(PickAs::kScreen);
    EXPECT_EQ(m_button.toolTip(), screenTip);
    moveTo(ScreenPoint{300, 50});
    picker.setPickAs(PickAs::kSrgb);
    moveTo(ScreenPoint{500, 50});
    EXPECT_EQ(m_picked, (std::vector<std::uint32_t>{converted, kRed, converted}));
    picker.end();
  }
}

// The swatch menu's sRGB entry names the profile it converts through, or why there is none.
TEST_F(ScreenPickerTest, TheMenuChoiceSaysWhySrgbCannotBeHad) {
  struct Case {
    std::optional<ProfileRefusal> refusal;
    const char* text;
  };
  const Case cases[] = {
      {std::nullopt, "Pick sRGB (this monitor has no colour profile)"},
      {ProfileRefusal::kNotRgbDisplay, "Pick sRGB (the profile is not an RGB display profile)"},
      {ProfileRefusal::kUnreadable, "Pick sRGB (the profile cannot be read)"},
      {ProfileRefusal::kTruncated, "Pick sRGB (the profile is cut short)"},
      {ProfileRefusal::kTooLarge, "Pick sRGB (the profile is larger than 16 MiB)"},
  };
  ScreenPicker& picker = open(false, PickAs::kSrgb);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    m_screen->setProfileFunction([&](ScreenPoint) -> MonitorProfile {
      return {nullptr, c.refusal};
    });
    const PickChoice choice = picker.menuChoice();
    EXPECT_EQ(choice.current, PickAs::kSrgb);
    EXPECT_TRUE(choice.available);
    EXPECT_EQ(choice.srgbText, QString::fromUtf8(c.text));
  }
  m_screen->setCursor(std::nullopt);
  EXPECT_EQ(picker.menuChoice().srgbText,
            QStringLiteral("Pick sRGB (this monitor has no colour profile)"))
      << "no pointer, no monitor";
}

}  // namespace
}  // namespace tintora::test
