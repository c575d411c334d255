// The colour list as a widget: real key, mouse and wheel events on the offscreen platform, and
// the pixels it draws.
#include "ui/controls/color_box.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/system_colors.h"
#include "tests/support/color_box_steps.h"
#include "tests/support/scripted_color_dialog.h"
#include "ui/controls/swatch_painter.h"

namespace tintora {
namespace {

using std::chrono::milliseconds;

// Row numbers in the list. They fit a list of 53 rows: the custom entry is row 0, Black follows
// it, and the End key lands on kWindowText, the last row.
constexpr int kBlack = 1, kMaroon = 2, kGreen = 3, kNavy = 5, kRed = 10, kYellow = 12, kWhite = 16,
              kCream = 19, kWindowText = 52;

// A window that records the keys that reach it past the list.
class Host : public QWidget {
 public:
  std::vector<int> keys;

 protected:
  // A key press that a widget ignores travels on to its parent. An entry in keys therefore shows
  // that the list left the key alone, and an empty keys shows that the list used it up.
  void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

// Puts a ColorBox in an active window, with a scripted dialog in place of a real one and a clock
// that moves when a test says so. Input goes through key, type, hover, wheel and the mouse
// helpers; the results come back as the box's state, m_selects for reported choices,
// m_dialog.given for the colours the dialog was opened with, and m_host.keys for keys passed on.
class ColorBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_host.setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_host.resize(220, 200);
    // The parent owns the box, so m_box is a plain pointer that stays valid until m_host is
    // destroyed.
    m_box = new ColorBox(&m_host);
    m_box->setGeometry(25, 10, 169, 22);
    m_box->setCustomColorDialogRunner(m_dialog.runner());
    // Type-ahead reads m_now instead of real time, so a gap of 499 or 500 milliseconds is exact
    // however slowly the test runs.
    m_box->setTypeAheadClock([this] { return m_now; });
    // The selection is read inside the handler, so a signal sent before the selection changed
    // would record the old colour and fail the comparisons.
    QObject::connect(m_box, &ColorBox::OnSelect,
                     [this] { m_selects.push_back(m_box->Selected()); });
    m_host.show();
    m_host.activateWindow();
    // A widget in an inactive window does not report hasFocus, so activation has to come before
    // the focus is set and checked. A failed assertion here keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_host));
    m_box->setFocus();
    ASSERT_TRUE(m_box->hasFocus());
  }

  // Closes a list that a test left open while the fixture is still whole. Members are destroyed in
  // reverse order, so m_selects, m_now and m_dialog, which the box's callbacks use, go before
  // m_host and the box in it.
  void TearDown() override { m_box->hidePopup(); }

  QAbstractItemView* view() const { return m_box->view(); }
  bool open() const { return view()->isVisible(); }
  // QTest delivers a key to the widget it is given, so the target is chosen afresh on each call:
  // the view while the list is open, otherwise the field. The cast gives both branches of the
  // conditional one pointer type.
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(open() ? static_cast<QWidget*>(view()) : m_box, k, modifiers);
  }
  // The clock moves before each character, the first one included, so msApart is also the gap
  // since the last key of an earlier call. The target is looked up per character, because a space
  // can open the list halfway through a text.
  void type(const char* text, int msApart = 10) {
    for (const char* c = text; *c != '\0'; ++c) {
      m_now += milliseconds(msApart);
      QTest::keyClicks(open() ? static_cast<QWidget*>(view()) : m_box, QString(QChar(*c)));
    }
  }

  // A failed assertion in a helper leaves just the helper, so the calling test runs on.
  void openWithMouse() {
    test::OpenWithMouse(m_box);
    ASSERT_TRUE(open());
  }
  void pickWithMouse(int row) { test::PickWithMouse(m_box, row); }
  // Gives the list the focus with Tab: styles draw their keyboard focus rectangle then.
  void enterWithTab() {
    // Each call adds another line edit, owned by the host, and puts it just before the box in the
    // tab order. The Tab key then moves the focus into the box as a user would, which a bare
    // setFocus does not.
    auto* before = new QLineEdit(&m_host);
    before->setGeometry(120, 175, 50, 20);  // below the open list
    before->show();
    QWidget::setTabOrder(before, m_box);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(m_box->hasFocus());
  }
  // Rests the pointer on a row of the open list, which highlights it.
  void hover(int row) {
    // The row is scrolled into view first: the list shows eight rows, and the rectangle of a row
    // outside them lies where the pointer cannot reach it.
    const QModelIndex index = m_box->model()->index(row, 0);
    view()->scrollTo(index);
    QTest::mouseMove(view()->viewport(), view()->visualRect(index).center());
  }
  // Positive notches go up the list towards the custom entry, negative ones down: from Black, +1
  // reaches row 0.
  void wheel(int notches) { test::WheelOver(m_box, notches); }

  Host m_host;
  ColorBox* m_box = nullptr;
  test::ScriptedColorDialog m_dialog;
  milliseconds m_now{100000};
  std::vector<PlatformColor> m_selects;  // the selection as each OnSelect found it
};

// The custom entry starts with the value 0, the same as Black, yet the selection is row 1. The
// loop compares text and value row by row with ColorListEntries for a custom colour of 0.
TEST_F(ColorBoxTest, ShowsBlackAtFirstWithTheCustomEntryHoldingBlack) {
  ASSERT_EQ(m_box->count(), kColorListSize);
  EXPECT_EQ(m_box->currentIndex(), kBlack);
  EXPECT_EQ(m_box->currentText(), "Black");
  EXPECT_EQ(m_box->itemText(0), "Custom...");
  EXPECT_EQ(m_box->customColor(), 0u);
  EXPECT_EQ(m_box->Selected(), 0u);
  const std::vector<ColorListEntry> entries = ColorListEntries(0);
  for (int i = 0; i < kColorListSize; ++i) {
    EXPECT_EQ(m_box->itemText(i).toStdString(), entries[i].text);
    EXPECT_EQ(m_box->itemData(i).toUInt(), entries[i].value);
  }
}

// Until the box is shown it has no rows, and Selected gives back the last value written. In the
// other tests 0x563412 goes into the custom entry; here customColor is still 0 after showing, so
// the first write was dropped and not replayed.
TEST(ColorBoxBeforeShowTest, RecordsWritesUntilFilledAndThenSelectsTheLastOne) {
  ColorBox box;
  EXPECT_EQ(box.count(), 0);
  box.setSelected(0x563412);
  box.setSelected(0xFF00000F);
  EXPECT_EQ(box.Selected(), 0xFF00000Fu);
  EXPECT_EQ(box.count(), 0);
  box.show();
  ASSERT_EQ(box.count(), kColorListSize);
  EXPECT_EQ(box.currentText(), "Button Face");
  EXPECT_EQ(box.customColor(), 0u);  // only the last write counts
}

// A listed colour selects its own row, and 0x563412, which has none, goes into the custom entry
// and becomes the custom colour. Selecting Red afterwards leaves that custom colour in place.
// Index -1 reads back as kNoSelection, which is a different state from the entry None.
TEST_F(ColorBoxTest, WritingTheSelectionNeverReportsAChoice) {
  m_box->setSelected(0x563412);
  EXPECT_EQ(m_box->currentIndex(), kCustomEntry);
  EXPECT_EQ(m_box->customColor(), 0x563412u);
  EXPECT_EQ(m_box->Selected(), 0x563412u);
  m_box->setSelected(0xFF);
  EXPECT_EQ(m_box->currentIndex(), kRed);
  EXPECT_EQ(m_box->customColor(), 0x563412u);
  m_box->setSelected(kColorNone);
  EXPECT_EQ(m_box->currentText(), "None");
  EXPECT_EQ(m_box->Selected(), kColorNone);
  m_box->setCurrentIndex(-1);
  EXPECT_EQ(m_box->Selected(), kNoSelection);
  EXPECT_TRUE(m_selects.empty());
  EXPECT_TRUE(m_dialog.given.empty());
}

// One key, the row it must lead to, and whether OnSelect must fire. At either end of the list the
// row stays and nothing is reported.
struct MoveStep {
  Qt::Key key;
  int index;
  bool reported;
};

// The steps form one path from Black, so their order matters. A page is seven rows, one less than
// the eight shown: 0 to 7, 7 to 14, and back from 52 to 45. Left and Right act as Up and Down.
TEST_F(ColorBoxTest, KeysMoveAndReportEntryByEntryOpenOrClosed) {
  const std::vector<MoveStep> steps = {
      {Qt::Key_Down, kMaroon, true},       {Qt::Key_Right, kGreen, true},
      {Qt::Key_Up, kMaroon, true},         {Qt::Key_Left, kBlack, true},
      {Qt::Key_Up, kCustomEntry, true},    {Qt::Key_Up, kCustomEntry, false},
      {Qt::Key_PageDown, 7, true},         {Qt::Key_PageDown, 14, true},
      {Qt::Key_End, kWindowText, true},    {Qt::Key_PageDown, kWindowText, false},
      {Qt::Key_PageUp, 45, true},          {Qt::Key_Home, kCustomEntry, true},
      {Qt::Key_Home, kCustomEntry, false},
  };
  for (bool opened : {false, true}) {
    // The first round ends on the custom entry, so the second has to be put back on Black. Both
    // rows hold 0 at this point, and the write must choose Black for the first step to reach
    // Maroon.
    m_box->setSelected(0);
    m_selects.clear();
    if (opened) key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_EQ(open(), opened);
    for (const MoveStep& step : steps) {
      const std::size_t before = m_selects.size();
      key(step.key);
      EXPECT_EQ(m_box->currentIndex(), step.index) << opened << " " << step.key;
      EXPECT_EQ(m_selects.size(), before + (step.reported ? 1 : 0)) << opened << " " << step.key;
      if (opened) {
        // In the open list the highlight has to follow the selection, or Enter would pick another
        // row than the one the field shows.
        EXPECT_EQ(view()->currentIndex().row(), step.index);
      }
      if (step.reported) {
        EXPECT_EQ(m_selects.back(), m_box->itemData(step.index).toUInt());
      }
    }
    EXPECT_EQ(open(), opened);
    // Moving onto the custom entry hands on its colour and opens nothing.
    EXPECT_TRUE(m_dialog.given.empty());
    m_box->hidePopup();
  }
}

// The dialog is opened with the current custom colour. A cancel reports nothing and keeps that
// colour, so the second run is given 0x563412 again; an accepted answer is reported once and
// replaces it.
TEST_F(ColorBoxTest, EnterOnTheCustomEntryRunsItsDialogAndIsUsedUp) {
  m_box->setSelected(0x563412);
  // An empty answer stands for a cancelled dialog.
  m_dialog.answer = std::nullopt;
  key(Qt::Key_Return);
  EXPECT_EQ(m_dialog.given, std::vector<ColorWord>{0x563412});
  EXPECT_TRUE(m_selects.empty());
  EXPECT_EQ(m_box->customColor(), 0x563412u);

  m_dialog.answer = 0x0000AA;
  key(Qt::Key_Enter);
  EXPECT_EQ(m_dialog.given, (std::vector<ColorWord>{0x563412, 0x563412}));
  EXPECT_EQ(m_selects, std::vector<PlatformColor>{0x0000AA});
  EXPECT_EQ(m_box->currentIndex(), kCustomEntry);
  // Covers both Return and the keypad's Enter: on the custom entry neither goes on to the window,
  // where it could set off a default button.
  EXPECT_TRUE(m_host.keys.empty());

  // Elsewhere Enter opens nothing and goes on to the window.
  key(Qt::Key_Down);
  key(Qt::Key_Return);
  EXPECT_EQ(m_dialog.given.size(), 2u);
  EXPECT_EQ(m_host.keys, std::vector<int>{Qt::Key_Return});
}

TEST_F(ColorBoxTest, AMousePickOfTheCustomEntryRunsItsDialogFirst) {
  // The first write leaves 0x563412 in the custom entry and the second moves the selection to
  // Black. The dialog must then be given the custom entry's colour, not the selected 0.
  m_box->setSelected(0x563412);
  m_box->setSelected(0);

  m_dialog.answer = std::nullopt;
  pickWithMouse(kCustomEntry);
  EXPECT_FALSE(open());
  EXPECT_EQ(m_dialog.given, std::vector<ColorWord>{0x563412});
  EXPECT_TRUE(m_selects.empty());
  EXPECT_EQ(m_box->currentIndex(), kCustomEntry);  // the old colour stays selected
  EXPECT_EQ(m_box->customColor(), 0x563412u);

  m_dialog.answer = 0x00AA00;
  pickWithMouse(kCustomEntry);  // the entry already selected, picked again
  EXPECT_EQ(m_dialog.given, (std::vector<ColorWord>{0x563412, 0x563412}));
  EXPECT_EQ(m_selects, std::vector<PlatformColor>{0x00AA00});
  EXPECT_EQ(m_box->customColor(), 0x00AA00u);

  // Picking a listed colour leaves the dialog alone: its count stays at two and just the colour is
  // reported.
  pickWithMouse(kRed);
  EXPECT_EQ(m_dialog.given.size(), 2u);
  EXPECT_EQ(m_selects, (std::vector<PlatformColor>{0x00AA00, 0xFF}));
}

// An empty runner is allowed. Mouse pick and Enter then act as after a cancel: the custom entry
// may become current, but nothing is reported.
TEST_F(ColorBoxTest, WithoutADialogAPickOfTheCustomEntryCountsAsCancelled) {
  m_box->setCustomColorDialogRunner({});
  pickWithMouse(kCustomEntry);
  EXPECT_EQ(m_box->currentIndex(), kCustomEntry);
  EXPECT_TRUE(m_selects.empty());
  key(Qt::Key_Return);
  EXPECT_TRUE(m_selects.empty());
}

// Two reports are expected in all: 0 from the move onto the custom entry, and 0x123456 from the
// pick. A third would mean that the view and the box had both handled Return. Escape on the same
// row closes the list without running the dialog again.
TEST_F(ColorBoxTest, EnterInTheOpenListPicksWhatIsHighlightedOnce) {
  key(Qt::Key_Down, Qt::AltModifier);
  key(Qt::Key_Up);  // onto the custom entry, reported without a dialog
  EXPECT_EQ(m_selects, std::vector<PlatformColor>{0});
  m_dialog.answer = 0x123456;
  key(Qt::Key_Return);
  EXPECT_FALSE(open());
  EXPECT_EQ(m_dialog.given, std::vector<ColorWord>{0});
  EXPECT_EQ(m_selects, (std::vector<PlatformColor>{0, 0x123456}));

  key(Qt::Key_Down, Qt::AltModifier);
  key(Qt::Key_Escape);
  EXPECT_FALSE(open());
  EXPECT_EQ(m_dialog.given.size(), 1u);
}

// A key that closes the open list: it picks the highlighted entry, as Enter does, or leaves the
// selection as the list opened on or as the keys moved it, as Escape does.
struct CloseKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool picks;
  int focusMoves;  // to the next control (+1), the previous one (-1), or not at all
};

// Each round sets three rows apart: Maroon, on which the list opens, Green, to which Down moves
// the selection, and the hovered row, which is highlighted without being selected. A key that
// picks must end on the hovered row; the others must end on Green, without a second report.
TEST_F(ColorBoxTest, KeysThatCloseTheOpenListPickTheHighlightedEntryOrLeaveIt) {
  auto* previous = new QLineEdit(&m_host);
  auto* next = new QLineEdit(&m_host);
  previous->setGeometry(0, 175, 50, 20);  // below the open list
  next->setGeometry(60, 175, 50, 20);
  previous->show();
  next->show();
  QWidget::setTabOrder(previous, m_box);
  QWidget::setTabOrder(m_box, next);
  const CloseKey keys[] = {
      {"Enter", Qt::Key_Return, {}, true, 0},
      {"F4", Qt::Key_F4, {}, false, 0},
      {"Alt+Down", Qt::Key_Down, Qt::AltModifier, false, 0},
      {"Alt+Up", Qt::Key_Up, Qt::AltModifier, false, 0},
      {"Escape", Qt::Key_Escape, {}, false, 0},
      {"Tab", Qt::Key_Tab, {}, false, +1},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, false, -1},
  };
  for (const CloseKey& k : keys) {
    for (int hovered : {kRed, kCustomEntry}) {
      SCOPED_TRACE(testing::Message() << k.name << " on row " << hovered);
      // Undoes what the round before may have left: an open list if a check failed, and the focus
      // on a neighbour after Tab or Shift+Tab.
      m_box->hidePopup();
      m_box->setFocus();
      m_box->setSelected(0x563412);
      // 0x563412 is now the custom colour and Maroon the selection, so the dialog's starting
      // colour shows which of the two it was given.
      m_box->setSelected(0x80);
      m_selects.clear();
      m_dialog.given.clear();
      m_dialog.answer = 0x00AA00;
      key(Qt::Key_Down, Qt::AltModifier);
      key(Qt::Key_Down);  // onto Green, reported at once
      hover(hovered);
      // Without this check a hover that missed would leave Green highlighted, and the keys that do
      // not pick would pass for the wrong reason.
      ASSERT_EQ(view()->currentIndex().row(), hovered);
      key(k.key, k.modifiers);
      EXPECT_FALSE(open());
      if (k.picks) {
        EXPECT_EQ(m_box->currentIndex(), hovered);
        // A pick from the open list: the custom entry runs its dialog first.
        const bool custom = hovered == kCustomEntry;
        EXPECT_EQ(m_dialog.given,
                  custom ? std::vector<ColorWord>{0x563412} : std::vector<ColorWord>{});
        // The first value is Green's report from the Down key. The second is the dialog's answer
        // on the custom row or Red's own value on the other.
        EXPECT_EQ(m_selects, (std::vector<PlatformColor>{0x8000, custom ? 0x00AA00u : 0xFFu}));
      } else {
        EXPECT_EQ(m_box->currentIndex(), kGreen);
        EXPECT_TRUE(m_dialog.given.empty());
        EXPECT_EQ(m_selects, std::vector<PlatformColor>{0x8000});
      }
      QWidget* focused = m_box;
      if (k.focusMoves != 0) focused = k.focusMoves > 0 ? next : previous;
      EXPECT_EQ(QApplication::focusWidget(), focused);
    }
  }
}

// Starts on Maroon, row 2, from which any of these keys without Alt would move: Up to 1, Home to
// 0, Page Down to 9. Alt+Down is not in the list because it opens and closes the popup.
TEST_F(ColorBoxTest, AltWithAMoveKeyMovesNothing) {
  const Qt::Key moves[] = {Qt::Key_Up,  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                           Qt::Key_End, Qt::Key_Left,   Qt::Key_Right};
  for (bool opened : {false, true}) {
    for (Qt::Key move : moves) {
      if (opened && move == Qt::Key_Up) continue;  // closes the open list, as above
      SCOPED_TRACE(testing::Message() << (opened ? "open " : "closed ") << move);
      m_box->setSelected(0x80);
      m_selects.clear();
      if (opened) key(Qt::Key_Down, Qt::AltModifier);
      key(move, Qt::AltModifier);
      EXPECT_EQ(open(), opened);
      EXPECT_EQ(m_box->currentIndex(), kMaroon);
      if (opened) {
        EXPECT_EQ(view()->currentIndex().row(), kMaroon);
      }
      EXPECT_TRUE(m_selects.empty());
      m_box->hidePopup();
    }
  }
}

// Closing the list without a pick leaves a flag set, so that the wheel's next step counts as a
// pick. From Black, +1 lands on the custom entry and runs the dialog; once the flag is cleared,
// the same step just reports the entry's colour.
TEST_F(ColorBoxTest, AfterTheListClosesTheWheelsStepOntoCustomRunsItsDialog) {
  auto* elsewhere = new QLineEdit(&m_host);
  elsewhere->setGeometry(25, 175, 50, 20);  // below the open list
  elsewhere->show();
  const struct {
    const char* name;
    std::function<void()> close;
  } closes[] = {
      {"Escape", [this] { key(Qt::Key_Escape); }},
      {"a second click on the field", [this] { test::ClickThroughWindow(m_box); }},
      {"a click elsewhere", [elsewhere] { test::ClickThroughWindow(elsewhere); }},
  };
  for (const auto& way : closes) {
    SCOPED_TRACE(way.name);
    // The round before ended on the custom entry, so both writes are needed again: one for the
    // custom colour, one to start from Black.
    m_box->setSelected(0x563412);
    m_box->setSelected(0);
    m_selects.clear();
    m_dialog.given.clear();
    openWithMouse();
    way.close();
    ASSERT_FALSE(open());
    wheel(+1);  // cancelled
    EXPECT_EQ(m_box->currentIndex(), kCustomEntry);
    EXPECT_EQ(m_dialog.given, std::vector<ColorWord>{0x563412});
    EXPECT_TRUE(m_selects.empty());
    // Running the dialog cleared the flag: the wheel browses on entry by entry.
    wheel(-1);
    wheel(-1);
    EXPECT_EQ(m_box->currentIndex(), kMaroon);
    EXPECT_EQ(m_selects, (std::vector<PlatformColor>{0, 0x80}));

    // A first step onto another entry clears it as well.
    openWithMouse();
    // This time the first notch goes from Maroon to Black and uses up the flag, so the second
    // reaches the custom entry as plain browsing: 0x563412 is reported and the dialog count stays
    // at one.
    way.close();
    wheel(+1);
    wheel(+1);
    EXPECT_EQ(m_box->currentIndex(), kCustomEntry);
    EXPECT_EQ(m_selects, (std::vector<PlatformColor>{0, 0x80, 0, 0x563412}));
    EXPECT_EQ(m_dialog.given.size(), 1u);
  }
}

// The Escape that closes the list goes to the view and leaves the flag set. The key after it goes
// to the closed field and clears the flag, even if it is a bare modifier or a second Escape. The
// wheel then reports 0x563412 and no dialog runs.
TEST_F(ColorBoxTest, AKeyDownAfterTheListClosedLeavesTheWheelBrowsing) {
  for (Qt::Key keyDown : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Escape}) {
    m_box->setSelected(0x563412);
    m_box->setSelected(0);
    m_selects.clear();
    openWithMouse();
    key(Qt::Key_Escape);
    ASSERT_FALSE(open());
    key(keyDown);
    wheel(+1);
    EXPECT_EQ(m_box->currentIndex(), kCustomEntry) << keyDown;
    EXPECT_EQ(m_selects, std::vector<PlatformColor>{0x563412}) << keyDown;
  }
  EXPECT_TRUE(m_dialog.given.empty());
}

TEST_F(ColorBoxTest, TypeAheadSelectsByPrefixWithinHalfASecond) {
  // Typing after a close is a key-down: the custom entry it reaches opens no dialog.
  key(Qt::Key_Down, Qt::AltModifier);
  key(Qt::Key_Escape);
  // Drops whatever the closing keys may have left, so that the check at the end speaks for the
  // typed keys alone.
  m_host.keys.clear();
  type("c");
  EXPECT_EQ(m_box->currentIndex(), kCustomEntry);
  // After 499 ms the r extends the prefix to cr and reaches Cream. After 500 ms the next r starts
  // a new prefix and reaches Red, so the limit itself already counts as too late.
  type("r", 499);
  EXPECT_EQ(m_box->currentIndex(), kCream);
  type("r", 500);
  EXPECT_EQ(m_box->currentIndex(), kRed);
  EXPECT_EQ(m_selects, (std::vector<PlatformColor>{0, 0xF0FBFF, 0xFF}));
  EXPECT_TRUE(m_dialog.given.empty());

  // A character that matches nothing changes nothing; Backspace takes one back.
  type("eq");
  EXPECT_EQ(m_box->currentIndex(), kRed);
  // The y comes 40 ms after the last r, so the time limit cannot have cleared the prefix. The e
  // makes re and stays on Red; the q must be dropped, for if it were kept, two Backspaces would
  // leave r and the y would make ry, with which Yellow does not begin.
  m_now += milliseconds(10);
  key(Qt::Key_Backspace);
  key(Qt::Key_Backspace);
  type("y");
  EXPECT_EQ(m_box->currentIndex(), kYellow);
  EXPECT_EQ(m_selects.size(), 4u);
  EXPECT_TRUE(m_host.keys.empty());
}

TEST_F(ColorBoxTest, TypeAheadWorksInTheOpenListAndLeavesItOpen) {
  key(Qt::Key_Down, Qt::AltModifier);
  // The w already reaches White, and the h and i stay there, so the three letters give a single
  // report.
  type("whi");
  EXPECT_TRUE(open());
  EXPECT_EQ(m_box->currentIndex(), kWhite);
  EXPECT_EQ(view()->currentIndex().row(), kWhite);
  EXPECT_EQ(m_selects, std::vector<PlatformColor>{0xFFFFFF});
  type("x");  // no entry, and not Qt's own search either
  EXPECT_EQ(view()->currentIndex().row(), kWhite);
}

// With no prefix typed, a space is a command to the closed field and not a character to search
// for.
TEST_F(ColorBoxTest, SpaceOpensTheList) {
  type(" ");
  EXPECT_TRUE(open());
  EXPECT_TRUE(m_selects.empty());
}

TEST_F(ColorBoxTest, TheOpenListShowsEightRowsOfSixteenPixelsBelowTheField) {
  openWithMouse();
  // Row height and viewport height are checked apart: eight rows of 16 pixels make 128, and the
  // remaining rows need the scroll bar.
  EXPECT_EQ(view()->visualRect(m_box->model()->index(0, 0)).height(), ColorBox::kItemHeight);
  EXPECT_EQ(view()->viewport()->height(), 8 * ColorBox::kItemHeight);
  EXPECT_TRUE(view()->verticalScrollBar()->isVisible());
  // Never narrower than the field, and wide enough for the longest name in the font at hand.
  EXPECT_GE(view()->parentWidget()->width(), m_box->width());
  EXPECT_GE(view()->viewport()->width(), view()->sizeHintForColumn(0));
  // The list is a window of its own, so both points are taken to screen coordinates. The field's
  // height as y is the first line below it.
  EXPECT_GE(view()->mapToGlobal(QPoint(0, 0)).y(),
            m_box->mapToGlobal(QPoint(0, m_box->height())).y());
}

TEST_F(ColorBoxTest, IsAccessibleByNameAndEachEntryByItsText) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_box);
  ASSERT_NE(list, nullptr);
  // On Linux Qt names a combo box by its label relation and its current text, so the name is
  // the widget's own property here.
  EXPECT_EQ(m_box->accessibleName(), "Colour list");
  EXPECT_EQ(list->text(QAccessible::Value).toStdString(), "Black");
  QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(view());
  ASSERT_NE(rows, nullptr);
  // Has one child per row, so a child's index can be used as the row number below.
  ASSERT_EQ(rows->childCount(), kColorListSize);
  for (int i : {kCustomEntry, kBlack, kCream, kWindowText}) {
    EXPECT_EQ(rows->child(i)->text(QAccessible::Name).toStdString(),
              m_box->itemText(i).toStdString());
  }
}

// --- Drawing

TEST(SwatchBorderTest, BlackAroundLightColoursWhiteWhenSelectedElseNone) {
  // A border equal to the fill means no visible border. A colour is light as soon as one channel
  // exceeds 192: 0xC1C0C0 has a blue byte of 193 and gets black. Lightness goes before selection,
  // so the selected Cream keeps its black border while the selected Navy gets white.
  const struct {
    ColorWord color;
    bool selected;
    ColorWord border;
  } cases[] = {
      {0xFFFFFF, false, 0x000000}, {0x00FFFF, false, 0x000000},  // White, Yellow
      {0xF0FBFF, true, 0x000000},  {0x0000C1, false, 0x000000},  // Cream, a red byte of 193
      {0x0000C0, false, 0x0000C0}, {0xC00000, true, 0xFFFFFF},   // 192 is not light
      {0x800000, false, 0x800000}, {0x800000, true, 0xFFFFFF},   // Navy
      {0x000000, false, 0x000000}, {0xC1C0C0, false, 0x000000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SwatchBorderColor(c.color, c.selected), c.border)
        << std::hex << c.color << " " << c.selected;
  }
}

// Puts a pixel in the order of ColorWord, red in the low byte, and drops the alpha: pure red,
// 0xFFFF0000 as QRgb, becomes 0x0000FF. The coordinates are device pixels, whatever the image's
// pixel ratio.
ColorWord PixelAt(const QImage& image, int x, int y) {
  const QRgb rgb = image.pixel(x, y);
  return static_cast<ColorWord>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}

// The swatch square inside an entry rectangle at (left, top): a 14 by 14 fill one pixel in, the
// border on its edge; around it the background, where that is one flat colour.
void ExpectSwatch(const QImage& image, int left, int top, ColorWord fill, ColorWord border,
                  std::optional<ColorWord> background, const char* what) {
  SCOPED_TRACE(what);
  // The swatch covers offsets 1 to 14. The points are its four corners and one inner point each on
  // the top and left edges; the fill begins one pixel further in, at 2, and ends at 13.
  for (const auto& [x, y] : {std::pair{1, 1}, {14, 1}, {1, 14}, {14, 14}, {7, 1}, {1, 7}}) {
    EXPECT_EQ(PixelAt(image, left + x, top + y), border) << x << "," << y;
  }
  for (const auto& [x, y] : {std::pair{2, 2}, {13, 13}, {7, 7}}) {
    EXPECT_EQ(PixelAt(image, left + x, top + y), fill) << x << "," << y;
  }
  // The column left of the swatch and the gap to the text stay background.
  if (!background) return;
  // The swatch ends at offset 14 and the text starts at 20, so these columns lie between the two.
  for (int x : {15, 16, 17, 18, 19}) {
    for (int y : {1, 7, 14}) EXPECT_EQ(PixelAt(image, left + x, top + y), *background) << x;
  }
}

// The first column from x on whose pixels are not all background, between top and bottom.
int FirstInkColumn(const QImage& image, int x, int top, int bottom, ColorWord background) {
  // Top is included and bottom is not. An entry without ink gives -1, which fails the callers'
  // lower bound instead of passing as a position.
  for (; x < image.width(); ++x) {
    for (int y = top; y < bottom; ++y) {
      if (PixelAt(image, x, y) != background) return x;
    }
  }
  return -1;
}

TEST_F(ColorBoxTest, OpenRowsDrawTheSwatchWithItsBorderAndTheTextFivePixelsRight) {
  const ColorWord window = GetSysColor(5);
  const ColorWord highlight = GetSysColor(13);
  // The rows to be drawn unselected come first in the table, while Red is still the selection; the
  // selected ones then set their own.
  m_box->setSelected(0x0000FF);  // Red, away from the rows under test
  const struct {
    int row;
    bool selected;
    ColorWord fill;
    ColorWord border;
  } rows[] = {
      {kWhite, false, 0xFFFFFF, 0x000000}, {kYellow, false, 0x00FFFF, 0x000000},
      {kCream, false, 0xF0FBFF, 0x000000}, {kNavy, false, 0x800000, 0x800000},
      {kNavy, true, 0x800000, 0xFFFFFF},   {kCream, true, 0xF0FBFF, 0x000000},
  };
  for (const auto& r : rows) {
    if (r.selected) m_box->setSelected(m_box->itemData(r.row).toUInt());
    openWithMouse();
    const QModelIndex index = m_box->model()->index(r.row, 0);
    view()->scrollTo(index);
    // Hovering moves the highlight too, so the pointer is sent to the first row before the
    // highlight is set. The other way round it could take the highlight away again.
    QTest::mouseMove(view()->viewport(), view()->visualRect(m_box->model()->index(0, 0)).center());
    view()->setCurrentIndex(m_box->model()->index(r.selected ? r.row : kRed, 0));
    // Read after the scrolling and the change of current row, since both can move the rows. The
    // rectangle is in the viewport's coordinates, as is the picture grabbed below.
    const QRect rect = view()->visualRect(index);
    const QImage image = view()->viewport()->grab().toImage();
    const ColorWord background = r.selected ? highlight : window;
    ExpectSwatch(image, rect.left(), rect.top(), r.fill, r.border, background,
                 m_box->itemText(r.row).toLatin1().constData());
    // The search starts right after the swatch and leaves out the entry's edge rows, where a focus
    // outline would count as ink. The text starts at offset 20; two more columns are allowed for
    // the blank space at the left of a glyph.
    const int ink =
        FirstInkColumn(image, rect.left() + 15, rect.top() + 1, rect.bottom() - 1, background);
    EXPECT_GE(ink, rect.left() + 20) << r.row;
    EXPECT_LE(ink, rect.left() + 22) << r.row;
    m_box->hidePopup();
  }
}

TEST_F(ColorBoxTest, AtTwiceTheDensityTheBorderKeepsToTheSwatchEdge) {
  QImage image(2 * 40, 2 * ColorBox::kItemHeight, QImage::Format_RGB32);
  image.setDevicePixelRatio(2);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter painter(&image);
    PaintColorEntry(painter, QRect(0, 0, 40, ColorBox::kItemHeight), {"", 0x00FFFF, false, false},
                    *m_box, m_box->palette());
  }
  const ColorWord window = GetSysColor(5);
  const ColorWord yellow = 0x00FFFF, black = 0;
  // Device pixels along the swatch's middle row: two of background, two of border, 24 of fill.
  const ColorWord expected[] = {window, window, black, black,  yellow,
                                yellow, black,  black, window, window};
  // The swatch's offsets 1 to 14 become device columns 2 to 29. The samples sit on both sides of
  // each change of colour, so a border off by a single device pixel shows up.
  const int columns[] = {0, 1, 2, 3, 4, 27, 28, 29, 30, 31};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(PixelAt(image, columns[i], 16), expected[i]) << columns[i];
  }
  // The same check down the middle column: rows 2, 3, 28 and 29 are border, while 1 and 30 lie
  // just outside it and 4 and 27 just inside.
  for (int y : {2, 3, 28, 29}) EXPECT_EQ(PixelAt(image, 16, y), black) << y;
  for (int y : {1, 4, 27, 30}) EXPECT_NE(PixelAt(image, 16, y), black) << y;
}

// The closed list's 16-pixel entry: the style's edit field, centred vertically. Some styles
// (Fusion) push the field in while the list is open.
QRect FieldEntry(const ColorBox& box, bool open = false) {
  // Asks the style for the edit field as the box itself would, so the tests follow the style's
  // margins. In the fixture's box, 22 pixels high, the entry starts at top 3, which leaves three
  // pixels above and below its 16.
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.subControls = QStyle::SC_All;
  if (open) option.state |= QStyle::State_On;
  const QRect field =
      box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
  return {field.left(), field.top() + (field.height() - ColorBox::kItemHeight) / 2, field.width(),
          ColorBox::kItemHeight};
}

// An entry drawn selected and focused: every pixel inside its edge, but for the swatch and the
// text's box, is the flat highlight, and the focus rectangle's outline lies on that edge.
void ExpectFlatHighlightInFocusRect(const QImage& image, const QRect& entry, const QWidget& list,
                                    const QString& text, const char* what) {
  SCOPED_TRACE(what);
  const ColorWord highlight = GetSysColor(13);
  const QFontMetrics metrics(list.font());
  const int height = entry.height();
  // Swatch and text are left out of the flatness check. The text box starts 20 pixels in for a
  // 16-pixel entry and is one pixel wider than the text's advance, for glyph edges that spill
  // over.
  const QRect swatch(entry.left() + 1, entry.top() + 1, height - 2, height - 2);
  const QRect textBox(entry.left() + height + 4, entry.top() + (height - metrics.height()) / 2,
                      metrics.horizontalAdvance(text) + 1, metrics.height());
  int checked = 0, off = 0;
  for (int y = entry.top() + 1; y < entry.bottom(); ++y) {
    for (int x = entry.left() + 1; x < entry.right(); ++x) {
      if (swatch.contains(x, y) || textBox.contains(x, y)) continue;
      ++checked;
      if (PixelAt(image, x, y) == highlight) continue;
      // Just the first wrong pixel is described; the rest are counted, so a tinted fill does not
      // flood the output.
      if (off++ == 0) {
        ADD_FAILURE() << "first pixel off the highlight at " << x << "," << y << ": " << std::hex
                      << PixelAt(image, x, y) << " for " << highlight;
      }
    }
  }
  EXPECT_EQ(off, 0) << "pixels off the highlight, of " << checked;
  // One point in the middle of each side is enough to show an outline. The loop above left these
  // edges out, since there the colour has to differ from the highlight.
  const QPoint middle = entry.center();
  for (const QPoint& edge : {QPoint(middle.x(), entry.top()), QPoint(middle.x(), entry.bottom()),
                             QPoint(entry.left(), middle.y()), QPoint(entry.right(), middle.y())}) {
    EXPECT_NE(PixelAt(image, edge.x(), edge.y()), highlight) << edge.x() << "," << edge.y();
  }
}

TEST_F(ColorBoxTest, SelectedAndFocusedEntriesAreAFlatHighlightInsideTheFocusRectangle) {
  // Fusion fills its focus rectangle with a tinted gradient.
  ASSERT_EQ(QApplication::style()->name(), "fusion");
  m_box->setSelected(0xFF);
  // The focus has to arrive by keyboard, or the style may draw no focus rectangle and the edge
  // checks would fail.
  enterWithTab();
  ExpectFlatHighlightInFocusRect(m_box->grab().toImage(), FieldEntry(*m_box), *m_box, "Red",
                                 "the focused closed field");
  key(Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(open());
  ExpectFlatHighlightInFocusRect(view()->viewport()->grab().toImage(),
                                 view()->visualRect(m_box->model()->index(kRed, 0)), *m_box, "Red",
                                 "the highlighted row");
}

TEST_F(ColorBoxTest, TheFieldKeepsItsSelectedAndFocusedLookWhileTheListIsOpen) {
  m_box->setSelected(0xFF);
  const QRect entry = FieldEntry(*m_box);
  // How far the style shifts the field while the list is open. The comparison adds this to each
  // position, so a pushed-in field still counts as the same look.
  const QPoint pushedIn = FieldEntry(*m_box, true).topLeft() - entry.topLeft();
  for (bool byKeyboard : {true, false}) {
    SCOPED_TRACE(byKeyboard ? "opened with Alt+Down" : "opened with the mouse");
    if (byKeyboard) enterWithTab();
    // Grabbed before the list opens, as the picture the open state has to match.
    const QImage closed = m_box->grab().toImage();
    if (byKeyboard) {
      key(Qt::Key_Down, Qt::AltModifier);
    } else {
      openWithMouse();
    }
    ASSERT_TRUE(open());
    const QImage opened = m_box->grab().toImage();
    int differing = 0;
    for (int y = entry.top(); y <= entry.bottom(); ++y) {
      for (int x = entry.left(); x <= entry.right(); ++x) {
        if (opened.pixel(QPoint(x, y) + pushedIn) != closed.pixel(x, y)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << "of " << entry.width() * entry.height();
    // Equal pictures could both lack the highlight, so one pixel near the right end, beyond the
    // short text, is checked for it.
    EXPECT_EQ(PixelAt(opened, entry.right() - 10, entry.center().y()), GetSysColor(13));
    m_box->hidePopup();
  }
}

TEST_F(ColorBoxTest, TheClosedListDrawsItsEntryByTheSameRoutine) {
  m_box->setSelected(0x563412);
  // With the focus the entry is drawn as selected. The bytes of 0x563412 are all below 193, so its
  // border is white on the highlight.
  enterWithTab();
  QImage image = m_box->grab().toImage();
  const QRect entry = FieldEntry(*m_box);
  const int left = entry.left(), top = entry.top();
  // The positions checked below are built on this corner, so a change in the style's margins stops
  // the test here instead of failing pixel by pixel.
  ASSERT_EQ(left, 4);
  ASSERT_EQ(top, 3);
  ExpectSwatch(image, left, top, 0x563412, 0xFFFFFF, GetSysColor(13), "focused");

  // Takes the focus from the box, so the next entries are drawn on the window colour: Cream with
  // its black border, and Navy with none.
  m_host.setFocus();
  m_box->setSelected(0xF0FBFF);
  image = m_box->grab().toImage();
  ExpectSwatch(image, left, top, 0xF0FBFF, 0x000000, GetSysColor(5), "Cream without focus");
  const int ink = FirstInkColumn(image, left + 15, top + 1, top + 15, GetSysColor(5));
  EXPECT_GE(ink, left + 20);
  EXPECT_LE(ink, left + 22);
  m_box->setSelected(0x800000);
  image = m_box->grab().toImage();
  ExpectSwatch(image, left, top, 0x800000, 0x800000, GetSysColor(5), "Navy without focus");
}

// How far the entry's text goes from the background towards the text colour at its most covered
// glyph pixel: 1 where a pixel carries the text colour itself. Read on the channel that differs
// most between the two.
double TextCoverage(const QImage& image, const QRect& entry, ColorWord background, ColorWord text) {
  // The sign of span is kept, so light text on dark and dark on light both give 0 to 1. From
  // background (0x10, 0x20, 0x30) to text (0xF0, 0xE0, 0xD0) red differs most, by 224, and a red
  // byte of 0xF0 gives 224 / 224 = 1. The two colours must differ, since span is the divisor.
  int shift = 0, span = 0;
  for (int s : {0, 8, 16}) {
    const int d = static_cast<int>((text >> s) & 0xFF) - static_cast<int>((background >> s) & 0xFF);
    if (std::abs(d) > std::abs(span)) std::tie(shift, span) = std::pair{s, d};
  }
  const int from = static_cast<int>((background >> shift) & 0xFF);
  double best = 0;
  for (int y = entry.top() + 1; y < entry.bottom(); ++y) {
    // Starts at offset 20, where the text begins, so the swatch cannot be taken for ink.
    for (int x = entry.left() + entry.height() + 4; x < entry.right(); ++x) {
      const int value = static_cast<int>((PixelAt(image, x, y) >> shift) & 0xFF);
      best = std::max(best, (value - from) / static_cast<double>(span));
    }
  }
  return best;
}

// The same byte order as PixelAt, so the two can be compared: (0x10, 0x20, 0x30) becomes 0x302010.
ColorWord WordOf(const QColor& color) {
  return static_cast<ColorWord>(color.red() | color.green() << 8 | color.blue() << 16);
}

TEST_F(ColorBoxTest, EntriesTakeBackgroundTextAndSelectionFromTheListsOwnPalette) {
  // Colours unlike the application's, as a style sheet or a palette of the list's own sets them.
  QPalette palette = m_box->palette();
  const QColor base(0x10, 0x20, 0x30), text(0xF0, 0xE0, 0xD0);
  const QColor highlight(0xE0, 0xC0, 0x40), highlightedText(0x20, 0x10, 0x00);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Highlight, highlight);
  palette.setColor(QPalette::HighlightedText, highlightedText);
  m_box->setPalette(palette);
  // If the two were equal, an entry painted in the system colour would pass as one painted from
  // the palette.
  ASSERT_NE(WordOf(base), GetSysColor(5));
  m_box->setSelected(0xFF);  // Red

  const auto expectEntry = [](const QImage& image, const QRect& entry, const QColor& background,
                              const QColor& ink, const char* what) {
    SCOPED_TRACE(what);
    // Offset 17 lies in the gap between swatch and text, where the plain background shows.
    EXPECT_EQ(PixelAt(image, entry.left() + ColorBox::kItemHeight + 1, entry.center().y()),
              WordOf(background));
    // Smoothed glyphs may have no pixel in the full text colour, so nine tenths of the way is
    // enough.
    EXPECT_GE(TextCoverage(image, entry, WordOf(background), WordOf(ink)), 0.9);
  };
  // The same entry is drawn first without the focus, in Base and Text, and then with it, in
  // Highlight and HighlightedText.
  m_host.setFocus();
  expectEntry(m_box->grab().toImage(), FieldEntry(*m_box), base, text, "the closed list");
  enterWithTab();
  expectEntry(m_box->grab().toImage(), FieldEntry(*m_box), highlight, highlightedText,
              "the focused closed list");
  key(Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(open());
  // Red is the selection and so the highlighted row; Maroon shows that a row without the highlight
  // in the same list uses Base and Text.
  for (int row : {kRed, kMaroon}) {
    const QModelIndex index = m_box->model()->index(row, 0);
    view()->scrollTo(index);
    const bool highlighted = row == kRed;
    expectEntry(view()->viewport()->grab().toImage(), view()->visualRect(index),
                highlighted ? highlight : base, highlighted ? highlightedText : text,
                highlighted ? "the highlighted row" : "another row");
  }
}

}  // namespace
}  // namespace tintora
