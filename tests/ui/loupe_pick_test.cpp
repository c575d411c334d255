// The loupe in the window's picks: it comes with the first move of a pick, shows what the pick
// read in the same read, goes with every end of a pick, and never lets a pick take its pixels.

#include <QPushButton>
#include <QWindow>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "platform/base/screen_area.h"
#include "tests/support/fake_grab_watch.h"
#include "tests/support/fake_screen_dc.h"
#include "tests/support/manual_clock.h"
#include "tests/support/unanswered_picker.h"
#include "tests/ui/form_fixture.h"
#include "tests/ui/thrower.h"
#include "ui/pick/frame_pacing.h"
#include "ui/pick/loupe.h"

namespace tintora::test {
namespace {

// Every pixel its own colour, from its position: 0x40YYXX.
std::uint32_t ColorAt(int x, int y) {
  return static_cast<std::uint32_t>((x & 0xFF) | (y & 0xFF) << 8 | 0x40 << 16);
}

// Long enough for a settle that a pick started to have fired, a coarse timer's lateness included.
constexpr auto kPastTheSettle = Loupe::kSettle + Loupe::kSettle / 2;

// The picks' time stands still until a case moves it on: a frame or a settle is over where the
// case says so, however slow the machine.
class LoupePickTest : public FormFixture {
 protected:
  void SetUp() override {
    m_dependencies.pickClock = m_time.clock();
    m_screen = FakeScreen::create();
    m_screen->setPixelFunction(ColorAt);
    m_dependencies.openScreen = [this] {
      auto watch = std::make_unique<FakeGrabWatch>();
      m_grabWatch = watch.get();
      return ScreenAccess(m_screen->open(), std::move(watch));
    };
    m_dependencies.loupe = loupeWanted();
    FormFixture::SetUp();
    // Qt reports no move to where the pointer already is: start from elsewhere.
    QTest::mouseMove(m_form.get(), QPoint(299, 149));
  }
  virtual bool loupeWanted() const { return true; }

  QPushButton* picker() const { return control<QPushButton>("btnColorPicker"); }
  Loupe* loupe() const { return m_form->findChild<Loupe*>(); }
  void press(Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(picker(), button, {}, QPoint(5, 5));
  }
  // A movement report; where the pointer is comes from the screen, not from the event.
  void move(ScreenPoint to) {
    m_screen->setCursor(to);
    QTest::mouseMove(m_form.get(), QPoint(to.x % 300, to.y % 150));
  }
  void release(Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(m_form.get(), button, {}, QPoint(290, 160));
  }
  bool loupeShown() const { return loupe() != nullptr && loupe()->isVisible(); }
  // The display's frame is over: the loupe may follow.
  void nextFrame() { m_time.advance(FrameClock::IntervalOf(m_form->screen())); }

  ManualClock m_time;
  const FakeGrabWatch* m_grabWatch = nullptr;
  std::shared_ptr<FakeScreen> m_screen;
};

TEST_F(LoupePickTest, ComesWithTheFirstMoveAndShowsWhatThePickReadInOneRead) {
  ASSERT_NE(loupe(), nullptr);
  press();
  EXPECT_FALSE(loupeShown()) << "shown before any move";
  for (const ScreenPoint pointer :
       {ScreenPoint{100, 100}, ScreenPoint{101, 100}, ScreenPoint{400, 300}, ScreenPoint{0, 0}}) {
    m_screen->clearReads();
    move(pointer);
    SCOPED_TRACE(std::to_string(pointer.x) + "," + std::to_string(pointer.y));
    expectShows(ColorAt(pointer.x, pointer.y));
    ASSERT_TRUE(loupeShown());
    // One read of the area around the pointer serves both, and no pixel is read on its own.
    EXPECT_EQ(m_screen->areaReads(), std::vector<ScreenRect>{UnreadArea(pointer, 7).rect()});
    EXPECT_EQ(m_screen->pixelReads(), std::vector<ScreenPoint>{pointer});
    // It follows within a frame, without reading again.
    nextFrame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loupe()->shownArea().center == pointer; }, 1000));
    EXPECT_EQ(m_screen->areaReads().size(), 1u);
    EXPECT_EQ(loupe()->shownArea().centerColor(), ColorAt(pointer.x, pointer.y));
    EXPECT_EQ(loupe()->shownArea().at(0, 0), ColorAt(pointer.x - 7, pointer.y - 7));
    EXPECT_EQ(loupe()->shownColor(), static_cast<ColorWord>(m_form->CurrentColor()));
    EXPECT_FALSE(Intersects(*loupe()->standing(), UnreadArea(pointer, 7).rect()));
  }
  // It never takes the focus, nor the window's grab.
  EXPECT_TRUE(picker()->hasFocus());
  EXPECT_EQ(QWidget::mouseGrabber(), m_form.get());
  EXPECT_TRUE(m_form->isActiveWindow());
  release();
  EXPECT_FALSE(loupeShown());
}

// A pick from the keyboard starts where the pointer is: with the key and before any move, the
// loupe comes and the colour there is picked, from one read.
TEST_F(LoupePickTest, AKeyboardPickShowsTheLoupeAndPicksAtOnce) {
  const ScreenPoint pointer{120, 80};
  m_screen->setCursor(pointer);
  picker()->setFocus();
  QTest::keyClick(picker(), Qt::Key_Space);
  ASSERT_TRUE(m_form->Picking());
  expectShows(ColorAt(pointer.x, pointer.y));
  ASSERT_TRUE(loupeShown());
  EXPECT_EQ(m_screen->areaReads(), std::vector<ScreenRect>{UnreadArea(pointer, 7).rect()});
  EXPECT_TRUE(loupe()->shownArea().center == pointer);
  EXPECT_EQ(loupe()->shownColor(), ColorAt(pointer.x, pointer.y));
  QTest::keyClick(m_form.get(), Qt::Key_Escape);
  EXPECT_FALSE(loupeShown());
}

// A pick that cannot read the pointer picks white, as without the loupe, and shows no loupe.
TEST_F(LoupePickTest, APointerThatCannotBeReadPicksWhiteWithoutALoupe) {
  press();
  move({100, 100});
  ASSERT_TRUE(loupeShown());
  m_screen->setCursor(std::nullopt);
  QTest::mouseMove(m_form.get(), QPoint(10, 10));
  expectShows(0xFFFFFF);
  EXPECT_FALSE(loupeShown());
}

// Every way a pick ends.
struct PickEnd {
  const char* name;
  bool byKeyboard;
  std::function<void(LoupePickTest&, TFormTintora&, const FakeGrabWatch&)> end;
};

void PrintTo(const PickEnd& end, std::ostream* os) { *os << end.name; }

class LoupeEndTest : public LoupePickTest, public ::testing::WithParamInterface<PickEnd> {
 protected:
  void SetUp() override {
    LoupePickTest::SetUp();
    Application::instance()->setErrorBox([](const QString&, const QString&) {});
  }
  void TearDown() override {
    Application::instance()->setErrorBox(ShowStandardErrorBox);
    LoupePickTest::TearDown();
  }

 public:
  void moveTo(ScreenPoint to) { move(to); }
};

TEST_P(LoupeEndTest, TakesTheLoupeAway) {
  if (GetParam().byKeyboard) {
    picker()->setFocus();
    QTest::keyClick(picker(), Qt::Key_Space);
  } else {
    press();
  }
  ASSERT_TRUE(m_form->Picking());
  move({200, 100});
  ASSERT_TRUE(loupeShown());
  GetParam().end(*this, *m_form, *m_grabWatch);
  EXPECT_FALSE(m_form->Picking());
  EXPECT_FALSE(loupeShown());
  // Nor does it come back, or the pick go on, after a while.
  m_time.advance(Loupe::kSettle);
  FireTimersDueWithin(kPastTheSettle);
  EXPECT_FALSE(loupeShown());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LoupeEndTest,
    ::testing::Values(
        PickEnd{"LeftRelease", false,
                [](LoupePickTest&, TFormTintora& form, const FakeGrabWatch&) {
                  QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(290, 160));
                }},
        PickEnd{"GrabLostAndAMove", false,
                [](LoupePickTest& test, TFormTintora& form, const FakeGrabWatch&) {
                  form.releaseMouse();
                  static_cast<LoupeEndTest&>(test).moveTo({210, 100});
                }},
        PickEnd{"WindowSystemEndsTheGrab", false,
                [](LoupePickTest&, TFormTintora& form, const FakeGrabWatch& watch) {
                  watch.endGrab(form.internalWinId());
                }},
        PickEnd{"WindowHidden", false,
                [](LoupePickTest&, TFormTintora& form, const FakeGrabWatch&) { form.hide(); }},
        PickEnd{
            "WindowMinimised", false,
            [](LoupePickTest&, TFormTintora& form, const FakeGrabWatch&) { form.showMinimized(); }},
        PickEnd{"WindowClosed", false,
                [](LoupePickTest&, TFormTintora& form, const FakeGrabWatch&) { form.close(); }},
        PickEnd{"ErrorDuringThePick", false,
                [](LoupePickTest&, TFormTintora&, const FakeGrabWatch&) {
                  Thrower().raise([] { throw std::runtime_error("Disk full"); });
                }},
        PickEnd{"KeyboardPickEndedWithEnter", true,
                [](LoupePickTest&, TFormTintora& form, const FakeGrabWatch&) {
                  QTest::keyClick(&form, Qt::Key_Return);
                }},
        PickEnd{"KeyboardPickEndedWithAClick", true,
                [](LoupePickTest&, TFormTintora& form, const FakeGrabWatch&) {
                  QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(145, 65));
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The loupe as the screen shows it: one grey over the place where the display last put it, and,
// where the window beneath has yet to paint itself again, also over places it has left.
class ScreenWithLoupe {
 public:
  explicit ScreenWithLoupe(FakeScreen& screen) {
    screen.setPixelFunction([state = m_state](int x, int y) {
      const bool loupe = (state->shown && state->shown->contains({x, y})) ||
                         (state->left && state->left->contains({x, y}));
      return loupe ? kLoupePixel : ColorAt(x, y);
    });
  }
  // The display has carried out the loupe's moves so far; unless the windows beneath paint at
  // once, the place it left still shows it.
  void displayDone(std::optional<ScreenRect> standing, bool beneathPainted) {
    if (!beneathPainted && state().shown != standing) state().left = state().shown;
    state().shown = standing;
  }
  // The window beneath the place the loupe left has painted itself again.
  void beneathPainted() { state().left.reset(); }

  static constexpr std::uint32_t kLoupePixel = 0x2B2B2B;

 private:
  struct State {
    std::optional<ScreenRect> shown;
    std::optional<ScreenRect> left;
  };
  State& state() { return *m_state; }
  std::shared_ptr<State> m_state = std::make_shared<State>();
};

class LoupeOnScreenTest : public LoupePickTest {
 protected:
  void SetUp() override {
    LoupePickTest::SetUp();
    m_shown.emplace(*m_screen);
  }
  // A pick under way at (100, 100), the loupe beside it on the screen; where it goes from there
  // shows once the display has done it, and where it leaves shows the window beneath at once where
  // beneathPaints. Gives a point on the loupe.
  ScreenPoint pickBesideTheLoupe(bool beneathPaints) {
    m_screen->setWindowWaitHandler(
        [this, beneathPaints] { m_shown->displayDone(loupe()->standing(), beneathPaints); });
    press();
    move({100, 100});
    m_shown->displayDone(loupe()->standing(), true);
    const ScreenRect standing = *loupe()->standing();
    return {standing.x + 20, standing.y + 20};
  }

  std::optional<ScreenWithLoupe> m_shown;
};

// The pointer jumps onto the loupe: it moves off first, and once the display has done that, the
// pixel that it uncovered is picked at once, never the loupe's own.
TEST_F(LoupeOnScreenTest, APickWhereTheLoupeStandsMovesItOffAndPicksWhatItUncoveredAtOnce) {
  const ScreenPoint onTheLoupe = pickBesideTheLoupe(true);
  const int syncs = m_form->syncs;

  move(onTheLoupe);
  EXPECT_EQ(m_form->syncs, syncs + 1) << "no pick within the move's own handling";
  expectShows(ColorAt(onTheLoupe.x, onTheLoupe.y));
  EXPECT_FALSE(Intersects(*loupe()->standing(), UnreadArea(onTheLoupe, 7).rect()));
  EXPECT_EQ(m_screen->pixelReads().back(), onTheLoupe);
  // The loupe shows it too, within a frame.
  nextFrame();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return loupe()->shownColor() == ColorAt(onTheLoupe.x, onTheLoupe.y); }, 1000));
  EXPECT_EQ(loupe()->shownArea().center, onTheLoupe);
  EXPECT_EQ(loupe()->shownArea().centerColor(), ColorAt(onTheLoupe.x, onTheLoupe.y));
  // Picked again once the place has settled, as the screen then shows it: the same.
  m_time.advance(Loupe::kSettle);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_form->syncs > syncs + 1; }, 1000));
  expectShows(ColorAt(onTheLoupe.x, onTheLoupe.y));
}

// Where the window beneath has yet to paint itself again, the place the loupe left still shows
// it: that pick waits until the place has settled, and never takes the loupe's grey.
TEST_F(LoupeOnScreenTest, APickWhereTheLoupeLeftItsPictureWaitsUntilThePlaceHasSettled) {
  const ScreenPoint onTheLoupe = pickBesideTheLoupe(false);
  const int syncs = m_form->syncs;

  move(onTheLoupe);
  EXPECT_EQ(m_form->syncs, syncs) << "picked the loupe's picture";
  expectShows(ColorAt(100, 100));
  EXPECT_FALSE(Intersects(*loupe()->standing(), UnreadArea(onTheLoupe, 7).rect()));
  m_shown->beneathPainted();
  m_time.advance(Loupe::kSettle);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_form->syncs > syncs; }, 1000));
  expectShows(ColorAt(onTheLoupe.x, onTheLoupe.y));
  EXPECT_EQ(m_screen->pixelReads().back(), onTheLoupe);
}

// The pointer jumps onto the loupe between two reads, on a screen that shows the same there
// before the loupe moves off and after: that may be the loupe's picture still, so that pick waits
// until the place has settled.
TEST_F(LoupePickTest, APickWhereTheLoupeStoodWaitsUntilThePlaceHasSettled) {
  press();
  move({100, 100});
  const ScreenRect standing = *loupe()->standing();
  const int syncs = m_form->syncs;
  const ScreenPoint onTheLoupe{standing.x + 20, standing.y + 20};

  move(onTheLoupe);
  EXPECT_EQ(m_form->syncs, syncs) << "picked where the loupe stands";
  expectShows(ColorAt(100, 100));
  // It has moved out of the way, and shows its old pixels as not read.
  EXPECT_FALSE(Intersects(*loupe()->standing(), UnreadArea(onTheLoupe, 7).rect()));
  EXPECT_EQ(loupe()->shownArea().centerColor(), ScreenDC::kReadFailed);

  m_time.advance(Loupe::kSettle / 2);
  FireTimersDueWithin(kPastTheSettle);
  EXPECT_EQ(m_form->syncs, syncs) << "picked before the place could have settled";
  m_time.advance(Loupe::kSettle / 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_form->syncs > syncs; }, 1000));
  expectShows(ColorAt(onTheLoupe.x, onTheLoupe.y));
  // The loupe follows with the frame after the one that the window's repaints began.
  nextFrame();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return loupe()->shownArea().centerColor() == ColorAt(onTheLoupe.x, onTheLoupe.y); },
      1000));
  EXPECT_EQ(m_screen->pixelReads().back(), onTheLoupe);
}

// Moving on to a place the loupe never covered picks at once, and nothing more comes later.
TEST_F(LoupePickTest, MovingOnBeforeThePlaceSettledPicksAtOnce) {
  press();
  move({100, 100});
  const ScreenRect standing = *loupe()->standing();
  move({standing.x + 20, standing.y + 20});
  const int syncs = m_form->syncs;
  move({50, 50});
  expectShows(ColorAt(50, 50));
  EXPECT_EQ(m_form->syncs, syncs + 1);
  m_time.advance(Loupe::kSettle);
  FireTimersDueWithin(kPastTheSettle);
  EXPECT_EQ(m_form->syncs, syncs + 1);
}

// Neighbours that the loupe covers or lately covered show as not read, the rest as read.
TEST_F(LoupePickTest, NeighboursUnderTheLoupeShowAsNotRead) {
  press();
  move({100, 100});
  const ScreenRect standing = *loupe()->standing();
  // The area reaches two pixels into the loupe's left edge, the pointer stays clear of it.
  const ScreenPoint beside{standing.x - 6, standing.y + 40};
  move(beside);
  expectShows(ColorAt(beside.x, beside.y));
  const ScreenArea& shown = loupe()->shownArea();
  EXPECT_EQ(shown.at(0, 7), ColorAt(beside.x - 7, beside.y));
  EXPECT_EQ(shown.at(14, 7), ScreenDC::kReadFailed);
  EXPECT_EQ(shown.at(13, 7), ScreenDC::kReadFailed);
  EXPECT_EQ(shown.at(12, 7), ScreenDC::kReadFailed);  // the pixel of room around the loupe
  EXPECT_EQ(shown.at(11, 7), ColorAt(beside.x + 4, beside.y));
}

class NoLoupePickTest : public LoupePickTest {
 protected:
  bool loupeWanted() const override { return false; }
};

// --no-loupe: no loupe, and each move reads the one pixel as always.
TEST_F(NoLoupePickTest, ReadsThePixelAloneAndShowsNoLoupe) {
  EXPECT_EQ(loupe(), nullptr);
  press();
  move({100, 100});
  move({101, 100});
  expectShows(ColorAt(101, 100));
  EXPECT_EQ(m_screen->pixelReads(), (std::vector<ScreenPoint>{{100, 100}, {101, 100}}));
  EXPECT_TRUE(m_screen->areaReads().empty());
  release();
}

// Where the desktop picks (the portal), the desktop's own picker shows: no loupe of ours.
TEST(PortalPickTest, HasNoLoupe) {
  auto service = std::make_unique<UnansweredPicker>();
  const UnansweredPicker* asked = service.get();
  FormDependencies dependencies;
  dependencies.openScreen = [&service] { return ScreenAccess(std::move(service)); };
  TFormTintora form(dependencies);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.findChild<Loupe*>(), nullptr);
  form.btnColorPickerMouseDown();
  EXPECT_EQ(asked->requests, 1);
  EXPECT_EQ(form.findChild<Loupe*>(), nullptr);
}

// The same moves with and without the loupe pick the same colours.
TEST(LoupeOrNotTest, PicksTheSameColoursEitherWay) {
  const std::vector<ScreenPoint> path = {{5, 5},     {6, 5},   {7, 6},      {0, 0},
                                         {799, 599}, {400, 1}, {3000, 3000}};
  std::vector<std::vector<std::int32_t>> picked;
  for (const bool loupe : {true, false}) {
    auto screen = FakeScreen::create();
    // Stripes one pixel wide, and nothing off an 800x600 screen.
    screen->setPixelFunction([](int x, int y) {
      if (x < 0 || y < 0 || x >= 800 || y >= 600) return ScreenDC::kReadFailed;
      return x % 2 == 0 ? 0x0000FFu : 0x00FF00u;
    });
    FormDependencies dependencies;
    dependencies.openScreen = [screen] { return ScreenAccess(screen->open()); };
    dependencies.loupe = loupe;
    TFormTintora form(dependencies);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseMove(&form, QPoint(299, 149));
    form.btnColorPickerMouseDown();
    picked.emplace_back();
    for (const ScreenPoint point : path) {
      screen->setCursor(point);
      form.FormMouseMove();
      picked.back().push_back(form.CurrentColor());
    }
    form.FormMouseUp();
  }
  EXPECT_EQ(picked[0], picked[1]);
  EXPECT_EQ(picked[0], (std::vector<std::int32_t>{0x00FF00, 0x0000FF, 0x00FF00, 0x0000FF, 0x00FF00,
                                                  0x0000FF, 0xFFFFFF}));
}

}  // namespace
}  // namespace tintora::test
