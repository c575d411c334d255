// The masked field as a widget: real key, mouse, clipboard and focus events on the offscreen
// platform, checked against what the line edit shows.
#include "ui/controls/mask_edit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/paint_counter.h"
#include "ui/application.h"
#include "ui/engines/edit_error.h"

namespace tintora {
namespace {

// The tests below show its effect: a fixed "#" at offset 0, then six positions that turn letters
// into capitals, refuse "-" and show a blank as a space. The shown text is therefore seven
// characters long, with offset 7 as the end position.
const QString kWebMask = QStringLiteral("!\\#>AAAAAA;1; ");

// A centre point of the band where a click lands the caret on `offset`.
QPoint PointForOffset(QLineEdit& edit, int offset) {
  // Asking the widget at each pixel keeps the point right for whatever font, frame and margins the
  // platform gives.
  const int y = edit.height() / 2;
  int first = -1;
  int last = -1;
  for (int x = 0; x < edit.width(); ++x) {
    if (edit.cursorPositionAt(QPoint(x, y)) != offset) continue;
    if (first < 0) first = x;
    last = x;
  }
  // An offset that no pixel maps to leaves both ends at -1, and the point then lies outside the
  // field at x = -1. Callers must pass an offset that is in view.
  return QPoint((first + last) / 2, y);
}

// Puts the masked field between a plain line edit and a button, so that a test can enter it by Tab
// or click and leave it towards the button. The window owns the three widgets. Changes, clicks and
// errors are counted in members that the handlers reach through `this`.
class MaskEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::instance()->setExceptionHandler([this](QObject*, const std::exception& error) {
      m_errors.push_back(error.what());
      // The bool adds 0 or 1, so this counts the validation errors alone, while m_errors takes the
      // message of every exception.
      m_editErrors += dynamic_cast<const EDBEditError*>(&error) != nullptr;
    });
    auto* layout = new QVBoxLayout(&m_window);
    // Qt's tab order follows the order of creation: one Tab leads from m_other into the field, the
    // next from the field to the button.
    m_other = new QLineEdit(&m_window);
    m_field = new MaskEdit(&m_window);
    m_button = new QPushButton(QStringLiteral("Button"), &m_window);
    layout->addWidget(m_other);
    layout->addWidget(m_field);
    layout->addWidget(m_button);
    m_field->setEditMask(kWebMask);
    m_field->setText(QStringLiteral("#123456"));
    // Connected after the first setText, so that filling the field does not count and each test
    // starts from 0 changes.
    QObject::connect(m_field, &MaskEdit::changed, [this] { ++m_changes; });
    QObject::connect(m_button, &QPushButton::clicked, [this] { ++m_clicks; });
    // The focus starts outside the field, which leaves the way of entering it to each test.
    m_other->setFocus();
    m_window.show();
    m_window.activateWindow();
    // hasFocus() is false in a window that is not active, so nothing can be checked or typed
    // before the activation has arrived.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    ASSERT_TRUE(m_other->hasFocus());
  }

  void TearDown() override {
    // The handler from SetUp writes to this fixture's members. The application object outlives the
    // fixture, so the handler must be replaced before those members go.
    Application::instance()->setExceptionHandler([](QObject*, const std::exception&) {});
  }

  void enterWithTab() {
    QTest::keyClick(m_other, Qt::Key_Tab);
    // A fatal failure ends only this helper, not the test that called it.
    ASSERT_TRUE(m_field->hasFocus());
  }

  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(m_field, k, modifiers);
  }

  // The line edit must show exactly the engine's cursor.
  void expectShown(const QString& text, int selStart, int selLength) {
    // The qualified call reads the base class's text, whatever MaskEdit itself offers under that
    // name. Comparing it with displayText() catches the widget and the engine drifting apart.
    EXPECT_EQ(m_field->QLineEdit::text(), text);
    EXPECT_EQ(m_field->displayText(), text);
    EXPECT_EQ(m_field->caretPosition(), selStart);
    if (selLength > 0) {
      // QLineEdit's own cursor may stand at either end of a selection, so the start is compared
      // instead.
      EXPECT_EQ(m_field->selectionStart(), selStart);
      EXPECT_EQ(m_field->selectionLength(), selLength);
    } else {
      // This is the case of the end position, offset 7. Elsewhere the cursor covers the character
      // it stands on and shows as a selection of length 1.
      EXPECT_FALSE(m_field->hasSelectedText());
      EXPECT_EQ(m_field->cursorPosition(), selStart);
    }
  }

  QWidget m_window;
  QLineEdit* m_other = nullptr;
  MaskEdit* m_field = nullptr;
  QPushButton* m_button = nullptr;
  int m_changes = 0;
  int m_clicks = 0;
  int m_editErrors = 0;
  std::vector<std::string> m_errors;
};

TEST_F(MaskEditTest, TabEntrySelectsAllAndTypingBlanksFirst) {
  enterWithTab();
  expectShown("#123456", 0, 7);
  // The typed character goes to the start of the selection, offset 0, but "#" is fixed there. The
  // 9 therefore lands on offset 1 and the cursor moves on to 2.
  QTest::keyClicks(m_field, "9");
  expectShown("#9     ", 2, 1);
  // Blanking the selected text is one change and writing the 9 over the first blank is another.
  EXPECT_EQ(m_changes, 2);
}

// Here the focus comes from the window's activation, with no Tab pressed, and must select the
// whole text just as Tab does.
TEST_F(MaskEditTest, FirstFocusOfActivatedWindowSelectsAll) {
  QWidget second;
  auto* edit = new MaskEdit(&second);
  edit->setEditMask(kWebMask);
  edit->setText(QStringLiteral("#000000"));
  second.show();
  second.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
  ASSERT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->selectedText(), QStringLiteral("#000000"));
}

TEST_F(MaskEditTest, TypingBackspaceAndDeleteKeys) {
  enterWithTab();
  key(Qt::Key_Home);
  expectShown("#123456", 0, 1);
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  // The cursor covers the "2" at offset 2. The letter replaces it as a capital, and the rest of
  // the text stays where it is.
  QTest::keyClicks(m_field, "a");
  expectShown("#1A3456", 3, 1);
  // Delete blanks the position under the cursor and stays there; Backspace blanks the one before
  // and moves onto it. Neither closes the gap, so the length stays at seven.
  key(Qt::Key_Delete);
  expectShown("#1A 456", 3, 1);
  key(Qt::Key_Backspace);
  expectShown("#1  456", 2, 1);
  QTest::keyClicks(m_field, "-");  // refused: only a beep
  expectShown("#1  456", 2, 1);
  EXPECT_EQ(m_changes, 3);
}

TEST_F(MaskEditTest, LineEditShortcutsDoNotBypassTheMask) {
  enterWithTab();
  key(Qt::Key_End);
  key(Qt::Key_Left);
  QTest::keyClicks(m_field, "f");
  expectShown("#12345F", 7, 0);
  key(Qt::Key_Left);
  // Ctrl+A and Ctrl+Z type refused control characters: no select-all, no undo.
  key(Qt::Key_A, Qt::ControlModifier);
  // A select-all would show 0 and 7 here, and an undo below would bring back the "6" that the "F"
  // replaced.
  expectShown("#12345F", 6, 1);
  key(Qt::Key_Z, Qt::ControlModifier);
  expectShown("#12345F", 6, 1);
  key(Qt::Key_Up);
  expectShown("#12345F", 6, 1);
  EXPECT_EQ(m_changes, 1);
}

TEST_F(MaskEditTest, ComposedTextIsTypedOverPositions) {
  enterWithTab();
  key(Qt::Key_Home);
  key(Qt::Key_Right);
  QInputMethodEvent composed;
  // The three characters arrive in one event, yet each passes the mask by itself: "e" fills offset
  // 1, "-" is dropped, "f" fills offset 2. That makes two changes.
  composed.setCommitString(QStringLiteral("e-f"));
  QApplication::sendEvent(m_field, &composed);
  // "-" is refused in between; the length never changes.
  expectShown("#EF3456", 3, 1);
  EXPECT_EQ(m_changes, 2);
}

TEST_F(MaskEditTest, ShiftArrowsHomeAndEnd) {
  enterWithTab();
  key(Qt::Key_End);
  expectShown("#123456", 7, 0);
  // The end position covers no character, so two steps from 7 select exactly offsets 5 and 6.
  key(Qt::Key_Left, Qt::ShiftModifier);
  key(Qt::Key_Left, Qt::ShiftModifier);
  expectShown("#123456", 5, 2);
  key(Qt::Key_Left);
  expectShown("#123456", 5, 1);
  // The character under the cursor belongs to the extended selection: from offset 5 it reaches
  // over 0 to 5, which is six characters and not five.
  key(Qt::Key_Home, Qt::ShiftModifier);
  expectShown("#123456", 0, 6);
  key(Qt::Key_Right);  // back to the last caret mark
  expectShown("#123456", 0, 1);
  key(Qt::Key_Right, Qt::ShiftModifier);
  expectShown("#123456", 0, 2);
  key(Qt::Key_End, Qt::ShiftModifier);
  expectShown("#123456", 0, 7);
  key(Qt::Key_Right, Qt::ControlModifier);  // over the prefix, a word of its own
  expectShown("#123456", 1, 1);
  EXPECT_EQ(m_changes, 0);
}

TEST_F(MaskEditTest, ClickEntersWithCursorAndDragSelects) {
  // A click puts the cursor where it lands. Entering with Tab would have selected all seven
  // characters instead.
  QTest::mouseClick(m_field, Qt::LeftButton, Qt::NoModifier, PointForOffset(*m_field, 3));
  ASSERT_TRUE(m_field->hasFocus());
  expectShown("#123456", 3, 1);
  // Pressing at 2 and releasing at 5 selects offsets 2 to 4, the "234" that Delete then blanks in
  // one go.
  QTest::mousePress(m_field, Qt::LeftButton, Qt::NoModifier, PointForOffset(*m_field, 2));
  QTest::mouseMove(m_field, PointForOffset(*m_field, 5));
  QTest::mouseRelease(m_field, Qt::LeftButton, Qt::NoModifier, PointForOffset(*m_field, 5));
  expectShown("#123456", 2, 3);
  key(Qt::Key_Delete);
  expectShown("#1   56", 2, 1);
}

struct ClipboardKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* display;  // after the key, with positions 2 and 3 selected and "ff" on the clipboard
  // The clipboard's text after the key: cut and copy replace the "ff" with "23", while paste
  // leaves it alone.
  const char* clipboard;
  int selStart;
  int selLength;
};

// googletest finds this by argument type and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const ClipboardKey& c, std::ostream* os) { *os << c.name; }

class MaskEditClipboard : public MaskEditTest,
                          public ::testing::WithParamInterface<ClipboardKey> {};

TEST_P(MaskEditClipboard, KeyGoesThroughTheMask) {
  const ClipboardKey& c = GetParam();
  enterWithTab();
  key(Qt::Key_Home);
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  // Two steps right put the cursor on offset 2, and Shift+Right adds offset 3 to the character
  // already covered.
  key(Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_EQ(m_field->selectedText(), QStringLiteral("23"));
  QGuiApplication::clipboard()->setText(QStringLiteral("ff"));
  key(c.key, c.modifiers);
  expectShown(c.display, c.selStart, c.selLength);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(c.clipboard));
}

// Each pair of rows is one action under its two key combinations, with equal results. Paste writes
// "FF" over offsets 2 and 3 and ends on 4; cut blanks them and returns to 2; copy keeps the
// selection. The names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, MaskEditClipboard,
    ::testing::Values(
        ClipboardKey{"CtrlX", Qt::Key_X, Qt::ControlModifier, "#1  456", "23", 2, 1},
        ClipboardKey{"ShiftDelete", Qt::Key_Delete, Qt::ShiftModifier, "#1  456", "23", 2, 1},
        ClipboardKey{"CtrlC", Qt::Key_C, Qt::ControlModifier, "#123456", "23", 2, 2},
        ClipboardKey{"CtrlInsert", Qt::Key_Insert, Qt::ControlModifier, "#123456", "23", 2, 2},
        ClipboardKey{"CtrlV", Qt::Key_V, Qt::ControlModifier, "#1FF456", "ff", 4, 1},
        ClipboardKey{"ShiftInsert", Qt::Key_Insert, Qt::ShiftModifier, "#1FF456", "ff", 4, 1}),
    [](const ::testing::TestParamInfo<ClipboardKey>& info) { return info.param.name; });

TEST_F(MaskEditTest, CopyWithCursorOnLiteral) {
  enterWithTab();
  key(Qt::Key_Home);
  // Ctrl+C with the cursor on the literal copies just that character.
  key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#"));
}

TEST_F(MaskEditTest, ContextMenuCutGoesThroughTheMask) {
  enterWithTab();
  key(Qt::Key_Home);
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  key(Qt::Key_Right, Qt::ShiftModifier);
  bool triggered = false;
  // Queued before the event is sent, because the send may not return until the menu closes. The
  // timer then fires inside the menu's own loop, while the menu is the active popup.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      if (action->text() == QStringLiteral("Cu&t")) {
        triggered = true;
        action->trigger();
      }
    }
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                          m_field->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(m_field, &event);
  // Fails when no menu was open as the timer fired, or when it had no item with exactly this text.
  ASSERT_TRUE(triggered);
  // The popup took the window's activation, and offscreen no window manager hands it back; the
  // focus then returns with it, as it was, not as a new entry.
  m_window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
  EXPECT_TRUE(m_field->hasFocus());
  expectShown("#1  456", 2, 1);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("23"));
  // The cut has left two blanks, which would fail validation. No error means that losing the
  // activation to the popup did not count as leaving the field.
  EXPECT_EQ(m_editErrors, 0);
}

TEST_F(MaskEditTest, EscapeAbandonsEdits) {
  enterWithTab();
  key(Qt::Key_Home);
  key(Qt::Key_Right);
  QTest::keyClicks(m_field, "ab");
  expectShown("#AB3456", 3, 1);
  key(Qt::Key_Escape);
  // The text from before the entry is back, and the cursor goes to offset 1, the first position
  // after the fixed "#".
  expectShown("#123456", 1, 1);
  EXPECT_EQ(m_changes, 3);
}

TEST_F(MaskEditTest, HandlerRewritesInsideTheKeystroke) {
  // Like the colour fields' handlers: the blank reads as 0, the caret is put back last.
  std::vector<QString> shownToHandler;
  QObject::connect(m_field, &MaskEdit::changed, [this, &shownToHandler] {
    // Records the line edit's own text, to show that it is already up to date when the signal
    // arrives.
    shownToHandler.push_back(m_field->QLineEdit::text());
    const int caret = m_field->caretPosition();
    // This write emits changed again, so the handler runs once more inside itself. The second run
    // finds no blank, its write is equal to the shown text and emits nothing, and the nesting ends
    // there.
    m_field->setDisplayText(m_field->displayText().replace(QLatin1Char(' '), QLatin1Char('0')));
    // A write that changes the text moves the cursor to offset 1. The outer run saved 2 before its
    // write and restores it after the nested run is over.
    m_field->setCaretPosition(caret);
  });
  enterWithTab();
  key(Qt::Key_Home);
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  key(Qt::Key_Backspace);
  expectShown("#103456", 2, 1);
  EXPECT_EQ(m_changes, 2);  // the key's change and the nested one of the rewrite
  EXPECT_EQ(shownToHandler, (std::vector<QString>{"#1 3456", "#103456"}));
}

TEST_F(MaskEditTest, FailedValidationOnTabKeepsFocus) {
  enterWithTab();
  key(Qt::Key_Home);
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  key(Qt::Key_Delete);
  key(Qt::Key_Home);
  // From the "#" at offset 0 there is no position to the left, and Backspace blanks the first one,
  // offset 1. The text now has two blanks, at 1 and 3.
  key(Qt::Key_Backspace);
  ASSERT_EQ(m_field->displayText(), QStringLiteral("# 2 456"));
  // With the cursor at 7, the jump to the first blank that follows the failed validation can be
  // seen.
  key(Qt::Key_End);
  QTest::keyClick(m_field, Qt::Key_Tab);
  EXPECT_EQ(m_editErrors, 1);
  EXPECT_EQ(m_errors, std::vector<std::string>{kInvalidInputMessage});
  EXPECT_TRUE(m_field->hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), m_field);
  expectShown("# 2 456", 1, 1);
  // Taking the focus back is no new entry: Escape still returns to the text from before.
  key(Qt::Key_Escape);
  expectShown("#123456", 1, 1);
  QTest::keyClick(m_field, Qt::Key_Tab);
  EXPECT_EQ(m_editErrors, 1);
  EXPECT_TRUE(m_button->hasFocus());
}

TEST_F(MaskEditTest, FailedValidationOnClickKeepsFocusAndSwallowsClick) {
  enterWithTab();
  key(Qt::Key_Backspace);  // whole text selected: every position blank
  ASSERT_EQ(m_field->displayText(), QStringLiteral("#      "));
  QTest::mouseClick(m_button, Qt::LeftButton);
  EXPECT_EQ(m_editErrors, 1);
  EXPECT_TRUE(m_field->hasFocus());
  expectShown("#      ", 1, 1);
  // The press would move the focus, which makes the field validate. When that fails the button
  // must not go on to report a click.
  EXPECT_EQ(m_clicks, 0);
  // Once the text is whole the same click leaves the field and presses the button.
  key(Qt::Key_Escape);
  QTest::mouseClick(m_button, Qt::LeftButton);
  EXPECT_EQ(m_editErrors, 1);
  EXPECT_TRUE(m_button->hasFocus());
  EXPECT_EQ(m_clicks, 1);
}

TEST_F(MaskEditTest, EnterValidates) {
  enterWithTab();
  key(Qt::Key_Home);
  key(Qt::Key_Right);
  // Types the same "12" that is already there, so the text is whole for Return and the cursor ends
  // on offset 3, where Delete makes the blank.
  QTest::keyClicks(m_field, "12");
  key(Qt::Key_Return);
  EXPECT_EQ(m_editErrors, 0);
  key(Qt::Key_Delete);
  key(Qt::Key_End);
  key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(m_editErrors, 1);
  expectShown("#12 456", 3, 1);
}

TEST_F(MaskEditTest, EqualWriteEmitsAndPaintsNothing) {
  enterWithTab();
  key(Qt::Key_Home);
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  PaintCounter counter;
  m_field->installEventFilter(&counter);
  // Lets the paints still pending from the keys above happen now, so that they are not counted
  // against the writes below.
  QCoreApplication::processEvents();
  counter.paints = 0;
  m_field->setText(QStringLiteral("#123456"));
  m_field->setDisplayText(QStringLiteral("#123456"));
  // Two digits too long: fitted to the six positions it loses the leading zeros and equals the
  // shown text, so it must count as no change either.
  m_field->setText(QStringLiteral("#00123456"));
  // Repaints are delivered by the event loop, so the counter means nothing until the events have
  // been processed.
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);
  EXPECT_EQ(m_changes, 0);
  expectShown("#123456", 2, 1);
  // The counter does see the paint of a real change.
  m_field->setDisplayText(QStringLiteral("#ABCDEF"));
  QCoreApplication::processEvents();
  EXPECT_GT(counter.paints, 0);
  EXPECT_EQ(m_changes, 1);
  expectShown("#ABCDEF", 1, 1);
}

// Each QLineEdit route that could edit the text behind the engine's back, taken after one typed
// edit: it either leaves the engine's text as it was or goes through the engine.
struct LineEditRoute {
  const char* name;
  std::function<void(MaskEdit&)> take;
  QString expected;
};

void PrintTo(const LineEditRoute& route, std::ostream* os) { *os << route.name; }

void SendComposition(MaskEdit& field, const QString& preedit, const QString& commit) {
  // A route passes either the preedit, text still being composed, or the commit, finished text,
  // and leaves the other empty.
  QInputMethodEvent event(preedit, {});
  event.setCommitString(commit);
  QApplication::sendEvent(&field, &event);
}

// Must be called before the event that opens the menu, since a menu with a loop of its own would
// otherwise hold up the test.
void DismissNextMenu() {
  QTimer::singleShot(0, [] {
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  });
}

class MaskEditSealedRoute : public MaskEditTest,
                            public ::testing::WithParamInterface<LineEditRoute> {};

TEST_P(MaskEditSealedRoute, NeverEditsBehindTheEngine) {
  enterWithTab();
  key(Qt::Key_Home);
  key(Qt::Key_Right);
  // Gives QLineEdit something it could undo, and leaves the cursor on offset 2.
  QTest::keyClicks(m_field, "f");
  ASSERT_EQ(m_field->displayText(), QStringLiteral("#F23456"));
  const int changesBefore = m_changes;
  GetParam().take(*m_field);
  // A route that opened a popup may have cost the window its activation.
  m_window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
  EXPECT_EQ(m_field->displayText(), GetParam().expected);
  EXPECT_EQ(m_field->QLineEdit::text(), GetParam().expected);
  // The signal is only compared where the text should stay: the commit route changes it, with "ab"
  // going over offsets 2 and 3.
  if (GetParam().expected == QStringLiteral("#F23456")) {
    EXPECT_EQ(m_changes, changesBefore);
  }
}

// The text after the "f" typed in the test above, which repeats it as a literal. All of them must
// change together.
const QString kUnchanged = QStringLiteral("#F23456");

INSTANTIATE_TEST_SUITE_P(
    Routes, MaskEditSealedRoute,
    ::testing::Values(
        LineEditRoute{"Drop",
                      [](MaskEdit& field) {
                        QMimeData data;
                        data.setText(QStringLiteral("999"));
                        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                                        Qt::NoModifier);
                        QApplication::sendEvent(&field, &drop);
                      },
                      kUnchanged},
        LineEditRoute{"MiddleClick",
                      [](MaskEdit& field) {
                        QGuiApplication::clipboard()->setText(QStringLiteral("999"));
                        // Middle-click paste reads the selection clipboard, which not every
                        // platform has. Both hold "999", so a paste from either one would show.
                        if (QGuiApplication::clipboard()->supportsSelection()) {
                          QGuiApplication::clipboard()->setText(QStringLiteral("999"),
                                                                QClipboard::Selection);
                        }
                        QTest::mouseClick(&field, Qt::MiddleButton, {}, QPoint(5, 5));
                      },
                      kUnchanged},
        LineEditRoute{"ContextMenuDismissed",
                      [](MaskEdit& field) {
                        DismissNextMenu();
                        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                                field.mapToGlobal(QPoint(2, 2)));
                        QApplication::sendEvent(&field, &event);
                      },
                      kUnchanged},
        LineEditRoute{
            "UndoKey",
            [](MaskEdit& field) { QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier); },
            kUnchanged},
        LineEditRoute{"RedoKeys",
                      [](MaskEdit& field) {
                        // The redo shortcut differs between platforms, so both common ones are
                        // tried.
                        QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                        QTest::keyClick(&field, Qt::Key_Y, Qt::ControlModifier);
                      },
                      kUnchanged},
        LineEditRoute{"Preedit",
                      [](MaskEdit& field) { SendComposition(field, QStringLiteral("77"), {}); },
                      kUnchanged},
        LineEditRoute{"CommitTypesThroughTheEngine",
                      [](MaskEdit& field) { SendComposition(field, {}, QStringLiteral("ab")); },
                      QStringLiteral("#FAB456")},
        LineEditRoute{"BaseUndo", [](MaskEdit& field) { static_cast<QLineEdit&>(field).undo(); },
                      kUnchanged},
        LineEditRoute{
            "BaseInsert",
            [](MaskEdit& field) { static_cast<QLineEdit&>(field).insert(QStringLiteral("99")); },
            kUnchanged},
        LineEditRoute{"BaseClear", [](MaskEdit& field) { static_cast<QLineEdit&>(field).clear(); },
                      kUnchanged},
        LineEditRoute{"BaseSetText",
                      [](MaskEdit& field) {
                        // QLineEdit::setText is not virtual, so a call through the base reference
                        // runs the base version even if MaskEdit declares its own. The field must
                        // still end up with the engine's text.
                        static_cast<QLineEdit&>(field).setText(QStringLiteral("#999999"));
                      },
                      kUnchanged}));

}  // namespace
}  // namespace tintora
