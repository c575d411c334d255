// Random event sequences on the window through its real handlers: keys, pastes of random text up
// to 1 MB, input-method text, focus moves, picks on a fake screen and colours from elsewhere.
// After every event the three fields, the label and the swatch show CurrentColor. A short run in
// the suite; by hand, under the sanitizer build:
//   form_soak_test --events=1000000 [--seed=N]
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "tests/support/fake_screen_dc.h"
#include "ui/Tintora_Form.h"
#include "ui/application.h"
#include "ui/controls/color_swatch.h"
#include "ui/controls/mask_edit.h"
#include "ui/controls/plain_edit.h"

namespace tintora::test {
namespace {

// Both values are defaults that main overwrites before the tests run, so a plain run in the suite
// repeats the same seed.
long long g_events = 20000;
std::uint64_t g_seed = 1;

// Drives one real window. event() performs one randomly drawn step and returns a description of
// it; disagreement() then compares what the controls show with CurrentColor and returns an empty
// string if they agree. The choices all come from the one generator m_random, so adding, removing
// or reordering a draw changes the whole sequence that a seed stands for.
class FormSoak {
 public:
  explicit FormSoak(std::uint64_t seed) : m_random(seed), m_screen(FakeScreen::create()) {
    // Any screen pixel, also over the window: a colour made from its position.
    m_screen->setPixelFunction(
        [](int x, int y) { return static_cast<std::uint32_t>(x * 2654435761u ^ y * 40503u); });
    m_screen->setCursor(ScreenPoint{0, 0});
    // Errors are collected here and reported by disagreement(). The handler is set before the
    // window exists, so errors during its construction count too. It captures this, so the
    // destructor has to put the standard box back.
    Application::instance()->setErrorBox(
        [this](const QString& text, const QString&) { m_boxes.push_back(text); });
    FormDependencies dependencies;
    dependencies.openScreen = m_screen->opener();
    // A dialog the events open (Enter on the list's custom entry, say) is answered at once.
    dependencies.runColorDialog = [](const ColorDialogRequest&) {
      return std::optional<ColorDialogResult>();
    };
    m_form = std::make_unique<TFormTintora>(dependencies);
    m_form->show();
    m_form->activateWindow();
  }
  ~FormSoak() {
    // The window goes first, while the fake screen and the collecting error box still exist.
    m_form.reset();
    Application::instance()->setErrorBox(ShowStandardErrorBox);
  }

  // Has to succeed before the first event: without an active window there may be no focus widget,
  // and keys would go to the window itself through focused().
  bool activated() { return QTest::qWaitForWindowActive(m_form.get()); }
  std::string event();
  std::string disagreement() const;
  long long bytesPasted() const { return m_bytesPasted; }

 private:
  template <typename T>
  T* control(const char* name) const {
    // findChild gives null for a name or type that no child has, so the names used here must
    // follow the window's object names.
    return m_form->findChild<T*>(QString::fromLatin1(name));
  }
  // Uniform over 0 to n - 1, so n must be at least 1; below(3) gives 0, 1 or 2.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
  bool oneIn(int n) { return below(n) == 0; }
  QWidget* focused() const {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused : m_form.get();
  }
  QString randomText(int length);
  std::string key();
  std::string paste();
  std::string inputMethod();
  std::string focusMove();
  std::string pick();

  std::mt19937_64 m_random;
  std::shared_ptr<FakeScreen> m_screen;
  std::unique_ptr<TFormTintora> m_form;
  std::vector<QString> m_boxes;
  // The button that began the simulated pick, or NoButton while none is held; pick() chooses its
  // next step by it.
  Qt::MouseButton m_pickButton = Qt::NoButton;
  // Adds up the lengths put on the clipboard, in UTF-16 units, whatever part of them a field
  // accepts.
  long long m_bytesPasted = 0;
};

QString FormSoak::randomText(int length) {
  // Besides digits, prefixes, signs and white space there are letters beyond F, an accented letter
  // and the full-width seven, which Unicode counts as a digit although it is not an ASCII one.
  static const QString kAlphabet =
      QStringLiteral("0123456789abcdefABCDEFxX$#+- \t.ghzGZ\u00e9\uff17\n");
  QString text(length, QChar(' '));
  for (QChar& c : text) c = kAlphabet[below(static_cast<int>(kAlphabet.size()))];
  return text;
}

std::string FormSoak::key() {
  struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  // Plain characters, editing, selecting, clipboard and undo shortcuts, and keys that a list or
  // button may act on. Ctrl+V here pastes whatever an earlier event left on the clipboard, which
  // may be text that a field itself copied or cut.
  static const KeyChoice kKeys[] = {
      {Qt::Key_0, {}},
      {Qt::Key_5, {}},
      {Qt::Key_9, {}},
      {Qt::Key_A, {}},
      {Qt::Key_F, {}},
      {Qt::Key_G, {}},
      {Qt::Key_X, {}},
      {Qt::Key_Space, {}},
      {Qt::Key_Minus, {}},
      {Qt::Key_Dollar, {}},
      {Qt::Key_Backspace, {}},
      {Qt::Key_Delete, {}},
      {Qt::Key_Left, {}},
      {Qt::Key_Right, {}},
      {Qt::Key_Home, {}},
      {Qt::Key_End, {}},
      {Qt::Key_Left, Qt::ShiftModifier},
      {Qt::Key_Right, Qt::ShiftModifier},
      {Qt::Key_Home, Qt::ShiftModifier},
      {Qt::Key_End, Qt::ShiftModifier},
      {Qt::Key_Left, Qt::ControlModifier},
      {Qt::Key_A, Qt::ControlModifier},
      {Qt::Key_C, Qt::ControlModifier},
      {Qt::Key_X, Qt::ControlModifier},
      {Qt::Key_V, Qt::ControlModifier},
      {Qt::Key_Z, Qt::ControlModifier},
      {Qt::Key_H, Qt::ControlModifier},
      {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier},
      {Qt::Key_Delete, Qt::ShiftModifier},
      {Qt::Key_Insert, Qt::ShiftModifier},
      {Qt::Key_5, Qt::AltModifier},
      {Qt::Key_Escape, {}},
      {Qt::Key_Return, {}},
      {Qt::Key_Up, {}},
      {Qt::Key_Down, Qt::ShiftModifier},
      {Qt::Key_D, Qt::ControlModifier},
  };
  const KeyChoice& k = kKeys[below(static_cast<int>(std::size(kKeys)))];
  QWidget* target = focused();
  // Described before the key is sent, since the key may move the focus or change the window.
  const std::string what = "key " + QKeySequence(k.key | k.modifiers).toString().toStdString() +
                           " to " + target->objectName().toStdString();
  QTest::keyClick(target, k.key, k.modifiers);
  return what;
}

std::string FormSoak::paste() {
  // One paste in 2000 has 1048576 characters; of the others one in 50 has 0 to 1999, and the rest
  // have 0 to 11. The huge ones stay rare to keep the run fast, and an empty text is a case too.
  const int length = oneIn(2000) ? 1 << 20 : oneIn(50) ? below(2000) : below(12);
  const QString text = randomText(length);
  m_bytesPasted += length;
  QGuiApplication::clipboard()->setText(text);
  QWidget* target = focused();
  QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
  // Only the first 20 characters are quoted, so a huge paste does not flood the failure message.
  return "paste of " + std::to_string(length) + " characters \"" + text.left(20).toStdString() +
         "\" to " + target->objectName().toStdString();
}

std::string FormSoak::inputMethod() {
  const QString text = randomText(below(4) + 1);
  QInputMethodEvent event;
  // Only committed text, without a preedit stage, reaches the widget: one to four characters
  // arrive at once and without any key event.
  event.setCommitString(text);
  QWidget* target = focused();
  QApplication::sendEvent(target, &event);
  return "input method \"" + text.toStdString() + "\" to " + target->objectName().toStdString();
}

std::string FormSoak::focusMove() {
  static const char* const kTargets[] = {"meditRGBColor", "editIntColor", "meditHexColor",
                                         "ColorBox"};
  switch (below(3)) {
    case 0: {
      // The 4 is the number of entries in kTargets and has to change with them.
      QWidget* target = control<QWidget>(kTargets[below(4)]);
      // Any point inside the widget, in its own coordinates. A click that opens the colour list
      // leaves a popup, which event() closes.
      const QPoint at(below(target->width()), below(target->height()));
      QTest::mouseClick(target, Qt::LeftButton, {}, at);
      return "click into " + target->objectName().toStdString();
    }
    case 1:
      QTest::keyClick(focused(), Qt::Key_Tab);
      return "tab";
    default:
      QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
      return "shift+tab";
  }
}

std::string FormSoak::pick() {
  static const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
  // With no button held the step must be a press. While one is held, a further press comes in 1 of
  // 8 cases, a release in 7 of 32 and a move in the remaining 21 of 32.
  if (m_pickButton == Qt::NoButton || oneIn(8)) {
    const Qt::MouseButton button = kButtons[below(3)];
    QTest::mousePress(control<QWidget>("btnColorPicker"), button, {}, QPoint(5, 5));
    // A second press during a pick leaves the remembered button alone, so the later release is
    // that of the button that began the pick.
    if (m_pickButton == Qt::NoButton) m_pickButton = button;
    return "press " + std::to_string(button) + " on Picker";
  }
  if (oneIn(4)) {
    // Sent to the window and not to the Picker button, because the window holds the mouse grab
    // during a pick. The range goes a little beyond the window's 363 by 186 pixels, so some
    // releases fall outside it.
    QTest::mouseRelease(m_form.get(), m_pickButton, {}, QPoint(below(400), below(200)));
    const std::string what = "release " + std::to_string(m_pickButton);
    m_pickButton = Qt::NoButton;
    return what;
  }
  // Off every monitor now and then: an unreadable pixel.
  const ScreenPoint to{below(3000) - 500, below(2000) - 500};
  m_screen->setCursor(to);
  // Now the pointer has no position at all, unlike one that is off the monitors; the returned text
  // still names the position drawn before.
  if (oneIn(20)) m_screen->setCursor(std::nullopt);
  // The event only reports that the mouse moved. Its coordinates are drawn apart from the fake
  // screen's pointer, which holds the position to pick from.
  QTest::mouseMove(m_form.get(), QPoint(below(363), below(186)));
  return "move to " + std::to_string(to.x) + "," + std::to_string(to.y);
}

std::string FormSoak::event() {
  std::string what;
  // Out of 20 draws on average 9 are keys, 3 pastes, 1 input-method text, 2 focus moves, 4 pick
  // steps and 1 a colour set from outside.
  const int kind = below(20);
  if (kind < 9) {
    what = key();
  } else if (kind < 12) {
    what = paste();
  } else if (kind < 13) {
    what = inputMethod();
  } else if (kind < 15) {
    what = focusMove();
  } else if (kind < 19) {
    what = pick();
  } else {
    // Covers all 32 bits in two draws, as below() is limited to int: the largest value is (2^30 -
    // 1) * 4 + 3 = 2^32 - 1. The top byte is therefore often set, and the window has to drop it.
    const auto color = static_cast<std::uint32_t>(below(1 << 30)) * 4 + below(4);
    m_form->SycnColorEdits(color);
    what = "colour from elsewhere " + std::to_string(color);
  }
  // A list that a key opened is closed as a click elsewhere would.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  // Posted events are delivered only now and then, so most checks see the state right after the
  // handlers, before any deferred work has run.
  if (oneIn(50)) QCoreApplication::processEvents();
  return what;
}

std::string FormSoak::disagreement() const {
  const std::int32_t current = m_form->CurrentColor();
  // Reported on its own and at once, since the comparisons below need a valid colour to format.
  if (current < 0 || current > static_cast<std::int32_t>(kMaxColor)) {
    return "CurrentColor " + std::to_string(current) + " out of range";
  }
  const auto color = static_cast<ColorWord>(current);
  const std::string decimal = control<PlainEdit>("editIntColor")->text().toStdString();
  const std::string hex = control<MaskEdit>("meditHexColor")->displayText().toStdString();
  const std::string web = control<MaskEdit>("meditRGBColor")->displayText().toStdString();
  const std::string label = control<QWidget>("LalColor")->property("text").toString().toStdString();
  const ColorWord swatch = control<ColorSwatch>("ShowColorPan")->color();
  std::string problem;
  if (decimal != DecimalText(color)) problem += " decimal \"" + decimal + "\"";
  if (hex != HexText(color)) problem += " hex \"" + hex + "\"";
  if (web != WebText(color)) problem += " web \"" + web + "\"";
  // The label stays empty until the first synchronisation.
  if (label != "Color = " + DecimalText(color) && !(label.empty() && color == 0)) {
    problem += " label \"" + label + "\"";
  }
  if (swatch != color) problem += " swatch " + std::to_string(swatch);
  // The two must be both true or both false: a pick without the grab would miss its release, and a
  // grab without a pick would keep the mouse from other widgets.
  if (m_form->Picking() != (QWidget::mouseGrabber() == m_form.get())) {
    problem += m_form->Picking() ? " picking without the grab" : " the grab without picking";
  }
  // Boxes are never cleared, so a single error is enough to end the run at the next check.
  if (!m_boxes.empty()) problem += " an error box: " + m_boxes.front().toStdString();
  if (problem.empty()) return {};
  return "CurrentColor " + std::to_string(color) + ", but" + problem;
}

TEST(FormSoakTest, EveryControlShowsTheCurrentColourAfterEveryEvent) {
  FormSoak soak(g_seed);
  ASSERT_TRUE(soak.activated());
  // The fresh window is checked first, so a fault in its starting state is not blamed on the first
  // event.
  ASSERT_EQ(soak.disagreement(), "");
  std::deque<std::string> recent;
  const auto start = std::chrono::steady_clock::now();
  for (long long event = 0; event < g_events; ++event) {
    // Recorded before the check, so the last line of the trail is the event that caused the
    // disagreement. The thirteenth entry pushes out the oldest, which leaves twelve.
    recent.push_back(soak.event());
    if (recent.size() > 12) recent.pop_front();
    const std::string problem = soak.disagreement();
    if (!problem.empty()) {
      std::string trail;
      for (const std::string& what : recent) trail += "\n  " + what;
      // FAIL leaves the test at the first disagreement; the seed and the event number are what a
      // rerun needs to get there again.
      FAIL() << "seed " << g_seed << ", event " << event << ": " << problem
             << "\nlast events:" << trail;
    }
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::cout << g_events << " events, seed " << g_seed << ", " << soak.bytesPasted()
            << " characters pasted, " << seconds.count() << " s\n";
}

}  // namespace
}  // namespace tintora::test

namespace {
// The offscreen platform says so on every grab and every list popup; a million events would
// drown everything else.
void QuietAboutOffscreenLimits(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  // An installed handler replaces Qt's own output, so the other messages have to be formatted and
  // written here.
  std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
}
}  // namespace

// Order matters: GoogleTest first takes its own flags out of argv, the remaining ones set the
// run's length and seed, and the platform has to be in the environment before the application
// object reads it.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qInstallMessageHandler(QuietAboutOffscreenLimits);
  for (int i = 1; i < argc; ++i) {
    // The 9 is the length of the prefix. Text that is not a number gives 0 events, so that only
    // the fresh window is checked.
    if (std::strncmp(argv[i], "--events=", 9) == 0)
      tintora::test::g_events = std::atoll(argv[i] + 9);
    if (std::strncmp(argv[i], "--seed=", 7) == 0) {
      // Base 0 lets the seed be written in decimal, in hexadecimal with 0x, or in octal with a
      // leading 0.
      tintora::test::g_seed = std::strtoull(argv[i] + 7, nullptr, 0);
    }
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  tintora::Application application(argc, argv);
  // Stops the text cursor from blinking, so no timer repaints the fields during the run.
  QApplication::setCursorFlashTime(0);
  return RUN_ALL_TESTS();
}
