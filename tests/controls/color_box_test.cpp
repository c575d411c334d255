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
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "platform/system_colors.h"
#include "tests/support/color_box_steps.h"
#include "tests/support/scripted_color_dialog.h"
#include "ui/controls/swatch_painter.h"

namespace tintora {
namespace {

using std::chrono::milliseconds;

constexpr int kBlack = 1, kMaroon = 2, kGreen = 3, kNavy = 5, kRed = 10, kYellow = 12, kWhite = 16,
              kCream = 19, kWindowText = 52;

// A window that records the keys that reach it past the list.
class Host : public QWidget {
 public:
  std::vector<int> keys;

 protected:
  void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

class ColorBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.setFont(QFont(QStringLiteral("Tahoma"), 8));
    host.resize(220, 200);
    box = new ColorBox(&host);
    box->setGeometry(25, 10, 169, 22);
    box->setCustomColorDialogRunner(dialog.runner());
    box->setTypeAheadClock([this] { return now; });
    QObject::connect(box, &ColorBox::OnSelect, [this] { selects.push_back(box->Selected()); });
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
  }

  void TearDown() override { box->hidePopup(); }

  QAbstractItemView* view() const { return box->view(); }
  bool open() const { return view()->isVisible(); }
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(open() ? static_cast<QWidget*>(view()) : box, k, modifiers);
  }
  void type(const char* text, int msApart = 10) {
    for (const char* c = text; *c != '\0'; ++c) {
      now += milliseconds(msApart);
      QTest::keyClicks(open() ? static_cast<QWidget*>(view()) : box, QString(QChar(*c)));
    }
  }

  void openWithMouse() {
    test::OpenWithMouse(box);
    ASSERT_TRUE(open());
  }
  void pickWithMouse(int row) { test::PickWithMouse(box, row); }
  // Gives the list the focus with Tab: styles draw their keyboard focus rectangle then.
  void enterWithTab() {
    auto* before = new QLineEdit(&host);
    before->setGeometry(120, 175, 50, 20);  // below the open list
    before->show();
    QWidget::setTabOrder(before, box);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(box->hasFocus());
  }
  // Rests the pointer on a row of the open list, which highlights it.
  void hover(int row) {
    const QModelIndex index = box->model()->index(row, 0);
    view()->scrollTo(index);
    QTest::mouseMove(view()->viewport(), view()->visualRect(index).center());
  }
  void wheel(int notches) { test::WheelOver(box, notches); }

  Host host;
  ColorBox* box = nullptr;
  test::ScriptedColorDialog dialog;
  milliseconds now{100000};
  std::vector<PlatformColor> selects;  // the selection as each OnSelect found it
};

TEST_F(ColorBoxTest, ShowsBlackAtFirstWithTheCustomEntryHoldingBlack) {
  ASSERT_EQ(box->count(), kColorListSize);
  EXPECT_EQ(box->currentIndex(), kBlack);
  EXPECT_EQ(box->currentText(), "Black");
  EXPECT_EQ(box->itemText(0), "Custom...");
  EXPECT_EQ(box->customColor(), 0u);
  EXPECT_EQ(box->Selected(), 0u);
  const std::vector<ColorListEntry> entries = ColorListEntries(0);
  for (int i = 0; i < kColorListSize; ++i) {
    EXPECT_EQ(box->itemText(i).toStdString(), entries[i].text);
    EXPECT_EQ(box->itemData(i).toUInt(), entries[i].value);
  }
}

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

TEST_F(ColorBoxTest, WritingTheSelectionNeverReportsAChoice) {
  box->setSelected(0x563412);
  EXPECT_EQ(box->currentIndex(), kCustomEntry);
  EXPECT_EQ(box->customColor(), 0x563412u);
  EXPECT_EQ(box->Selected(), 0x563412u);
  box->setSelected(0xFF);
  EXPECT_EQ(box->currentIndex(), kRed);
  EXPECT_EQ(box->customColor(), 0x563412u);
  box->setSelected(kColorNone);
  EXPECT_EQ(box->currentText(), "None");
  EXPECT_EQ(box->Selected(), kColorNone);
  box->setCurrentIndex(-1);
  EXPECT_EQ(box->Selected(), kNoSelection);
  EXPECT_TRUE(selects.empty());
  EXPECT_TRUE(dialog.given.empty());
}

struct MoveStep {
  Qt::Key key;
  int index;
  bool reported;
};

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
    box->setSelected(0);
    selects.clear();
    if (opened) key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_EQ(open(), opened);
    for (const MoveStep& step : steps) {
      const std::size_t before = selects.size();
      key(step.key);
      EXPECT_EQ(box->currentIndex(), step.index) << opened << " " << step.key;
      EXPECT_EQ(selects.size(), before + (step.reported ? 1 : 0)) << opened << " " << step.key;
      if (opened) {
        EXPECT_EQ(view()->currentIndex().row(), step.index);
      }
      if (step.reported) {
        EXPECT_EQ(selects.back(), box->itemData(step.index).toUInt());
      }
    }
    EXPECT_EQ(open(), opened);
    // Moving onto the custom entry hands on its colour and opens nothing.
    EXPECT_TRUE(dialog.given.empty());
    box->hidePopup();
  }
}

TEST_F(ColorBoxTest, EnterOnTheCustomEntryRunsItsDialogAndIsUsedUp) {
  box->setSelected(0x563412);
  dialog.answer = std::nullopt;
  key(Qt::Key_Return);
  EXPECT_EQ(dialog.given, std::vector<ColorWord>{0x563412});
  EXPECT_TRUE(selects.empty());
  EXPECT_EQ(box->customColor(), 0x563412u);

  dialog.answer = 0x0000AA;
  key(Qt::Key_Enter);
  EXPECT_EQ(dialog.given, (std::vector<ColorWord>{0x563412, 0x563412}));
  EXPECT_EQ(selects, std::vector<PlatformColor>{0x0000AA});
  EXPECT_EQ(box->currentIndex(), kCustomEntry);
  EXPECT_TRUE(host.keys.empty());

  // Elsewhere Enter opens nothing and goes on to the window.
  key(Qt::Key_Down);
  key(Qt::Key_Return);
  EXPECT_EQ(dialog.given.size(), 2u);
  EXPECT_EQ(host.keys, std::vector<int>{Qt::Key_Return});
}

TEST_F(ColorBoxTest, AMousePickOfTheCustomEntryRunsItsDialogFirst) {
  box->setSelected(0x563412);
  box->setSelected(0);

  dialog.answer = std::nullopt;
  pickWithMouse(kCustomEntry);
  EXPECT_FALSE(open());
  EXPECT_EQ(dialog.given, std::vector<ColorWord>{0x563412});
  EXPECT_TRUE(selects.empty());
  EXPECT_EQ(box->currentIndex(), kCustomEntry);  // the old colour stays selected
  EXPECT_EQ(box->customColor(), 0x563412u);

  dialog.answer = 0x00AA00;
  pickWithMouse(kCustomEntry);  // the entry already selected, picked again
  EXPECT_EQ(dialog.given, (std::vector<ColorWord>{0x563412, 0x563412}));
  EXPECT_EQ(selects, std::vector<PlatformColor>{0x00AA00});
  EXPECT_EQ(box->customColor(), 0x00AA00u);

  pickWithMouse(kRed);
  EXPECT_EQ(dialog.given.size(), 2u);
  EXPECT_EQ(selects, (std::vector<PlatformColor>{0x00AA00, 0xFF}));
}

TEST_F(ColorBoxTest, WithoutADialogAPickOfTheCustomEntryCountsAsCancelled) {
  box->setCustomColorDialogRunner({});
  pickWithMouse(kCustomEntry);
  EXPECT_EQ(box->currentIndex(), kCustomEntry);
  EXPECT_TRUE(selects.empty());
  key(Qt::Key_Return);
  EXPECT_TRUE(selects.empty());
}

TEST_F(ColorBoxTest, EnterInTheOpenListPicksWhatIsHighlightedOnce) {
  key(Qt::Key_Down, Qt::AltModifier);
  key(Qt::Key_Up);  // onto the custom entry, reported without a dialog
  EXPECT_EQ(selects, std::vector<PlatformColor>{0});
  dialog.answer = 0x123456;
  key(Qt::Key_Return);
  EXPECT_FALSE(open());
  EXPECT_EQ(dialog.given, std::vector<ColorWord>{0});
  EXPECT_EQ(selects, (std::vector<PlatformColor>{0, 0x123456}));

  key(Qt::Key_Down, Qt::AltModifier);
  key(Qt::Key_Escape);
  EXPECT_FALSE(open());
  EXPECT_EQ(dialog.given.size(), 1u);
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

TEST_F(ColorBoxTest, KeysThatCloseTheOpenListPickTheHighlightedEntryOrLeaveIt) {
  auto* previous = new QLineEdit(&host);
  auto* next = new QLineEdit(&host);
  previous->setGeometry(0, 175, 50, 20);  // below the open list
  next->setGeometry(60, 175, 50, 20);
  previous->show();
  next->show();
  QWidget::setTabOrder(previous, box);
  QWidget::setTabOrder(box, next);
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
      box->hidePopup();
      box->setFocus();
      box->setSelected(0x563412);
      box->setSelected(0x80);
      selects.clear();
      dialog.given.clear();
      dialog.answer = 0x00AA00;
      key(Qt::Key_Down, Qt::AltModifier);
      key(Qt::Key_Down);  // onto Green, reported at once
      hover(hovered);
      ASSERT_EQ(view()->currentIndex().row(), hovered);
      key(k.key, k.modifiers);
      EXPECT_FALSE(open());
      if (k.picks) {
        EXPECT_EQ(box->currentIndex(), hovered);
        // A pick from the open list: the custom entry runs its dialog first.
        const bool custom = hovered == kCustomEntry;
        EXPECT_EQ(dialog.given,
                  custom ? std::vector<ColorWord>{0x563412} : std::vector<ColorWord>{});
        EXPECT_EQ(selects, (std::vector<PlatformColor>{0x8000, custom ? 0x00AA00u : 0xFFu}));
      } else {
        EXPECT_EQ(box->currentIndex(), kGreen);
        EXPECT_TRUE(dialog.given.empty());
        EXPECT_EQ(selects, std::vector<PlatformColor>{0x8000});
      }
      QWidget* focused = box;
      if (k.focusMoves != 0) focused = k.focusMoves > 0 ? next : previous;
      EXPECT_EQ(QApplication::focusWidget(), focused);
    }
  }
}

TEST_F(ColorBoxTest, AltWithAMoveKeyMovesNothing) {
  const Qt::Key moves[] = {Qt::Key_Up,  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                           Qt::Key_End, Qt::Key_Left,   Qt::Key_Right};
  for (bool opened : {false, true}) {
    for (Qt::Key move : moves) {
      if (opened && move == Qt::Key_Up) continue;  // closes the open list, as above
      SCOPED_TRACE(testing::Message() << (opened ? "open " : "closed ") << move);
      box->setSelected(0x80);
      selects.clear();
      if (opened) key(Qt::Key_Down, Qt::AltModifier);
      key(move, Qt::AltModifier);
      EXPECT_EQ(open(), opened);
      EXPECT_EQ(box->currentIndex(), kMaroon);
      if (opened) {
        EXPECT_EQ(view()->currentIndex().row(), kMaroon);
      }
      EXPECT_TRUE(selects.empty());
      box->hidePopup();
    }
  }
}

TEST_F(ColorBoxTest, AfterTheListClosesTheWheelsStepOntoCustomRunsItsDialog) {
  auto* elsewhere = new QLineEdit(&host);
  elsewhere->setGeometry(25, 175, 50, 20);  // below the open list
  elsewhere->show();
  const struct {
    const char* name;
    std::function<void()> close;
  } closes[] = {
      {"Escape", [this] { key(Qt::Key_Escape); }},
      {"a second click on the field", [this] { test::ClickThroughWindow(box); }},
      {"a click elsewhere", [elsewhere] { test::ClickThroughWindow(elsewhere); }},
  };
  for (const auto& way : closes) {
    SCOPED_TRACE(way.name);
    box->setSelected(0x563412);
    box->setSelected(0);
    selects.clear();
    dialog.given.clear();
    openWithMouse();
    way.close();
    ASSERT_FALSE(open());
    wheel(+1);  // cancelled
    EXPECT_EQ(box->currentIndex(), kCustomEntry);
    EXPECT_EQ(dialog.given, std::vector<ColorWord>{0x563412});
    EXPECT_TRUE(selects.empty());
    // Running the dialog cleared the flag: the wheel browses on entry by entry.
    wheel(-1);
    wheel(-1);
    EXPECT_EQ(box->currentIndex(), kMaroon);
    EXPECT_EQ(selects, (std::vector<PlatformColor>{0, 0x80}));

    // A first step onto another entry clears it as well.
    openWithMouse();
    way.close();
    wheel(+1);
    wheel(+1);
    EXPECT_EQ(box->currentIndex(), kCustomEntry);
    EXPECT_EQ(selects, (std::vector<PlatformColor>{0, 0x80, 0, 0x563412}));
    EXPECT_EQ(dialog.given.size(), 1u);
  }
}

TEST_F(ColorBoxTest, AKeyDownAfterTheListClosedLeavesTheWheelBrowsing) {
  for (Qt::Key keyDown : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Escape}) {
    box->setSelected(0x563412);
    box->setSelected(0);
    selects.clear();
    openWithMouse();
    key(Qt::Key_Escape);
    ASSERT_FALSE(open());
    key(keyDown);
    wheel(+1);
    EXPECT_EQ(box->currentIndex(), kCustomEntry) << keyDown;
    EXPECT_EQ(selects, std::vector<PlatformColor>{0x563412}) << keyDown;
  }
  EXPECT_TRUE(dialog.given.empty());
}

TEST_F(ColorBoxTest, TypeAheadSelectsByPrefixWithinHalfASecond) {
  // Typing after a close is a key-down: the custom entry it reaches opens no dialog.
  key(Qt::Key_Down, Qt::AltModifier);
  key(Qt::Key_Escape);
  host.keys.clear();
  type("c");
  EXPECT_EQ(box->currentIndex(), kCustomEntry);
  type("r", 499);
  EXPECT_EQ(box->currentIndex(), kCream);
  type("r", 500);
  EXPECT_EQ(box->currentIndex(), kRed);
  EXPECT_EQ(selects, (std::vector<PlatformColor>{0, 0xF0FBFF, 0xFF}));
  EXPECT_TRUE(dialog.given.empty());

  // A character that matches nothing changes nothing; Backspace takes one back.
  type("eq");
  EXPECT_EQ(box->currentIndex(), kRed);
  now += milliseconds(10);
  key(Qt::Key_Backspace);
  key(Qt::Key_Backspace);
  type("y");
  EXPECT_EQ(box->currentIndex(), kYellow);
  EXPECT_EQ(selects.size(), 4u);
  EXPECT_TRUE(host.keys.empty());
}

TEST_F(ColorBoxTest, TypeAheadWorksInTheOpenListAndLeavesItOpen) {
  key(Qt::Key_Down, Qt::AltModifier);
  type("whi");
  EXPECT_TRUE(open());
  EXPECT_EQ(box->currentIndex(), kWhite);
  EXPECT_EQ(view()->currentIndex().row(), kWhite);
  EXPECT_EQ(selects, std::vector<PlatformColor>{0xFFFFFF});
  type("x");  // no entry, and not Qt's own search either
  EXPECT_EQ(view()->currentIndex().row(), kWhite);
}

TEST_F(ColorBoxTest, SpaceOpensTheList) {
  type(" ");
  EXPECT_TRUE(open());
  EXPECT_TRUE(selects.empty());
}

TEST_F(ColorBoxTest, TheOpenListShowsEightRowsOfSixteenPixelsBelowTheField) {
  openWithMouse();
  EXPECT_EQ(view()->visualRect(box->model()->index(0, 0)).height(), ColorBox::kItemHeight);
  EXPECT_EQ(view()->viewport()->height(), 8 * ColorBox::kItemHeight);
  EXPECT_TRUE(view()->verticalScrollBar()->isVisible());
  // Never narrower than the field, and wide enough for the longest name in the font at hand.
  EXPECT_GE(view()->parentWidget()->width(), box->width());
  EXPECT_GE(view()->viewport()->width(), view()->sizeHintForColumn(0));
  EXPECT_GE(view()->mapToGlobal(QPoint(0, 0)).y(), box->mapToGlobal(QPoint(0, box->height())).y());
}

TEST_F(ColorBoxTest, IsAccessibleByNameAndEachEntryByItsText) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(box);
  ASSERT_NE(list, nullptr);
  // On Linux Qt names a combo box by its label relation and its current text, so the name is
  // the widget's own property here.
  EXPECT_EQ(box->accessibleName(), "Colour list");
  EXPECT_EQ(list->text(QAccessible::Value).toStdString(), "Black");
  QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(view());
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->childCount(), kColorListSize);
  for (int i : {kCustomEntry, kBlack, kCream, kWindowText}) {
    EXPECT_EQ(rows->child(i)->text(QAccessible::Name).toStdString(),
              box->itemText(i).toStdString());
  }
}

// --- Drawing

TEST(SwatchBorderTest, BlackAroundLightColoursWhiteWhenSelectedElseNone) {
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

ColorWord PixelAt(const QImage& image, int x, int y) {
  const QRgb rgb = image.pixel(x, y);
  return static_cast<ColorWord>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}

// The swatch square inside an entry rectangle at (left, top): a 14 by 14 fill one pixel in, the
// border on its edge; around it the background, where that is one flat colour.
void ExpectSwatch(const QImage& image, int left, int top, ColorWord fill, ColorWord border,
                  std::optional<ColorWord> background, const char* what) {
  SCOPED_TRACE(what);
  for (const auto& [x, y] : {std::pair{1, 1}, {14, 1}, {1, 14}, {14, 14}, {7, 1}, {1, 7}}) {
    EXPECT_EQ(PixelAt(image, left + x, top + y), border) << x << "," << y;
  }
  for (const auto& [x, y] : {std::pair{2, 2}, {13, 13}, {7, 7}}) {
    EXPECT_EQ(PixelAt(image, left + x, top + y), fill) << x << "," << y;
  }
  // The column left of the swatch and the gap to the text stay background.
  if (!background) return;
  for (int x : {15, 16, 17, 18, 19}) {
    for (int y : {1, 7, 14}) EXPECT_EQ(PixelAt(image, left + x, top + y), *background) << x;
  }
}

// The first column from x on whose pixels are not all background, between top and bottom.
int FirstInkColumn(const QImage& image, int x, int top, int bottom, ColorWord background) {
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
  box->setSelected(0x0000FF);  // Red, away from the rows under test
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
    if (r.selected) box->setSelected(box->itemData(r.row).toUInt());
    openWithMouse();
    const QModelIndex index = box->model()->index(r.row, 0);
    view()->scrollTo(index);
    QTest::mouseMove(view()->viewport(), view()->visualRect(box->model()->index(0, 0)).center());
    view()->setCurrentIndex(box->model()->index(r.selected ? r.row : kRed, 0));
    const QRect rect = view()->visualRect(index);
    const QImage image = view()->viewport()->grab().toImage();
    const ColorWord background = r.selected ? highlight : window;
    ExpectSwatch(image, rect.left(), rect.top(), r.fill, r.border, background,
                 box->itemText(r.row).toLatin1().constData());
    const int ink =
        FirstInkColumn(image, rect.left() + 15, rect.top() + 1, rect.bottom() - 1, background);
    EXPECT_GE(ink, rect.left() + 20) << r.row;
    EXPECT_LE(ink, rect.left() + 22) << r.row;
    box->hidePopup();
  }
}

TEST_F(ColorBoxTest, AtTwiceTheDensityTheBorderKeepsToTheSwatchEdge) {
  QImage image(2 * 40, 2 * ColorBox::kItemHeight, QImage::Format_RGB32);
  image.setDevicePixelRatio(2);
  {
    QPainter painter(&image);
    PaintColorEntry(painter, QRect(0, 0, 40, ColorBox::kItemHeight), {"", 0x00FFFF, false, false},
                    *box);
  }
  const ColorWord window = GetSysColor(5);
  const ColorWord yellow = 0x00FFFF, black = 0;
  // Device pixels along the swatch's middle row: two of background, two of border, 24 of fill.
  const ColorWord expected[] = {window, window, black, black,  yellow,
                                yellow, black,  black, window, window};
  const int columns[] = {0, 1, 2, 3, 4, 27, 28, 29, 30, 31};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(PixelAt(image, columns[i], 16), expected[i]) << columns[i];
  }
  for (int y : {2, 3, 28, 29}) EXPECT_EQ(PixelAt(image, 16, y), black) << y;
  for (int y : {1, 4, 27, 30}) EXPECT_NE(PixelAt(image, 16, y), black) << y;
}

// The closed list's 16-pixel entry: the style's edit field, centred vertically. Some styles
// (Fusion) push the field in while the list is open.
QRect FieldEntry(const ColorBox& box, bool open = false) {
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
  const QRect swatch(entry.left() + 1, entry.top() + 1, height - 2, height - 2);
  const QRect textBox(entry.left() + height + 4, entry.top() + (height - metrics.height()) / 2,
                      metrics.horizontalAdvance(text) + 1, metrics.height());
  int checked = 0, off = 0;
  for (int y = entry.top() + 1; y < entry.bottom(); ++y) {
    for (int x = entry.left() + 1; x < entry.right(); ++x) {
      if (swatch.contains(x, y) || textBox.contains(x, y)) continue;
      ++checked;
      if (PixelAt(image, x, y) == highlight) continue;
      if (off++ == 0) {
        ADD_FAILURE() << "first pixel off the highlight at " << x << "," << y << ": " << std::hex
                      << PixelAt(image, x, y) << " for " << highlight;
      }
    }
  }
  EXPECT_EQ(off, 0) << "pixels off the highlight, of " << checked;
  const QPoint middle = entry.center();
  for (const QPoint& edge : {QPoint(middle.x(), entry.top()), QPoint(middle.x(), entry.bottom()),
                             QPoint(entry.left(), middle.y()), QPoint(entry.right(), middle.y())}) {
    EXPECT_NE(PixelAt(image, edge.x(), edge.y()), highlight) << edge.x() << "," << edge.y();
  }
}

TEST_F(ColorBoxTest, SelectedAndFocusedEntriesAreAFlatHighlightInsideTheFocusRectangle) {
  // Fusion fills its focus rectangle with a tinted gradient.
  ASSERT_EQ(QApplication::style()->name(), "fusion");
  box->setSelected(0xFF);
  enterWithTab();
  ExpectFlatHighlightInFocusRect(box->grab().toImage(), FieldEntry(*box), *box, "Red",
                                 "the focused closed field");
  key(Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(open());
  ExpectFlatHighlightInFocusRect(view()->viewport()->grab().toImage(),
                                 view()->visualRect(box->model()->index(kRed, 0)), *box, "Red",
                                 "the highlighted row");
}

TEST_F(ColorBoxTest, TheFieldKeepsItsSelectedAndFocusedLookWhileTheListIsOpen) {
  box->setSelected(0xFF);
  const QRect entry = FieldEntry(*box);
  const QPoint pushedIn = FieldEntry(*box, true).topLeft() - entry.topLeft();
  for (bool byKeyboard : {true, false}) {
    SCOPED_TRACE(byKeyboard ? "opened with Alt+Down" : "opened with the mouse");
    if (byKeyboard) enterWithTab();
    const QImage closed = box->grab().toImage();
    if (byKeyboard) {
      key(Qt::Key_Down, Qt::AltModifier);
    } else {
      openWithMouse();
    }
    ASSERT_TRUE(open());
    const QImage opened = box->grab().toImage();
    int differing = 0;
    for (int y = entry.top(); y <= entry.bottom(); ++y) {
      for (int x = entry.left(); x <= entry.right(); ++x) {
        if (opened.pixel(QPoint(x, y) + pushedIn) != closed.pixel(x, y)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << "of " << entry.width() * entry.height();
    EXPECT_EQ(PixelAt(opened, entry.right() - 10, entry.center().y()), GetSysColor(13));
    box->hidePopup();
  }
}

TEST_F(ColorBoxTest, TheClosedListDrawsItsEntryByTheSameRoutine) {
  box->setSelected(0x563412);
  enterWithTab();
  QImage image = box->grab().toImage();
  const QRect entry = FieldEntry(*box);
  const int left = entry.left(), top = entry.top();
  ASSERT_EQ(left, 4);
  ASSERT_EQ(top, 3);
  ExpectSwatch(image, left, top, 0x563412, 0xFFFFFF, GetSysColor(13), "focused");

  host.setFocus();
  box->setSelected(0xF0FBFF);
  image = box->grab().toImage();
  ExpectSwatch(image, left, top, 0xF0FBFF, 0x000000, GetSysColor(5), "Cream without focus");
  const int ink = FirstInkColumn(image, left + 15, top + 1, top + 15, GetSysColor(5));
  EXPECT_GE(ink, left + 20);
  EXPECT_LE(ink, left + 22);
  box->setSelected(0x800000);
  image = box->grab().toImage();
  ExpectSwatch(image, left, top, 0x800000, 0x800000, GetSysColor(5), "Navy without focus");
}

}  // namespace
}  // namespace tintora
