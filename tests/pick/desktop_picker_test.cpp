// The pick that the desktop makes, alone: a DesktopPicker serving a plain window with a button,
// asking a desktop picker that the test answers, on the offscreen platform.

#include "ui/pick/desktop_picker.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tintora::test {
namespace {

using Answer = PickService::Answer;

const QString kAskTip = QStringLiteral(
    "Click here, then pick a pixel with the desktop's own picker (dragging does not pick on this "
    "desktop)");
const QString kWaitTip = QStringLiteral(
    "Waiting for a pixel from the desktop's own picker: click here again or press Esc to cancel");

// A desktop picker whose answers the test gives. What it saw outlives it, as the picker lets go of
// it at close.
class ScriptedPickService final : public PickService {
 public:
  struct Seen {
    int requests = 0;
    int cancels = 0;
    std::uintptr_t window = 0;
    AnswerHandler handler;  // the request that is out
  };

  explicit ScriptedPickService(std::shared_ptr<Seen> seen) : m_seen(std::move(seen)) {}
  ~ScriptedPickService() override { cancelPick(); }

  void requestPick(std::uintptr_t window, AnswerHandler handler) override {
    if (m_seen->handler) return;
    ++m_seen->requests;
    m_seen->window = window;
    m_seen->handler = std::move(handler);
  }
  bool pickPending() const override { return static_cast<bool>(m_seen->handler); }
  void cancelPick() override {
    if (!m_seen->handler) return;
    ++m_seen->cancels;
    m_seen->handler = nullptr;
  }

 private:
  std::shared_ptr<Seen> m_seen;
};

class DesktopPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_button.setGeometry(10, 10, 65, 25);
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    m_picker = std::make_unique<DesktopPicker>(Picker::Window{m_window, m_button,
                                                              [] {
                                                                return Picker::Shown{0x123456, {}};
                                                              }},
                                               std::make_unique<ScriptedPickService>(m_seen));
    QObject::connect(m_picker.get(), &Picker::picked,
                     [this](std::uint32_t color) { m_picked.push_back(color); });
    QObject::connect(m_picker.get(), &Picker::notice,
                     [this](const QString& text) { m_notices.push_back(text); });
    QObject::connect(m_picker.get(), &Picker::restored,
                     [this](const Picker::Shown&) { ++m_restored; });
  }

  // The desktop answers the request that is out, later, as its handler may run.
  void answer(const Answer& answer) {
    ASSERT_TRUE(m_seen->handler) << "no request is out";
    std::exchange(m_seen->handler, nullptr)(answer);
  }
  bool escape() {
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    return m_picker->takeKey(event);
  }
  bool showsTheWait() const {
    if (m_button.text() == QStringLiteral("Waiting...")) {
      EXPECT_EQ(m_button.toolTip(), kWaitTip);
      return true;
    }
    EXPECT_EQ(m_button.text(), QStringLiteral("Picker"));
    EXPECT_EQ(m_button.toolTip(), kAskTip);
    return false;
  }

  QWidget m_window;
  QPushButton m_button{QStringLiteral("Picker"), &m_window};
  std::shared_ptr<ScriptedPickService::Seen> m_seen = std::make_shared<ScriptedPickService::Seen>();
  std::unique_ptr<DesktopPicker> m_picker;
  std::vector<std::uint32_t> m_picked;
  std::vector<QString> m_notices;
  int m_restored = 0;
};

// A press, or Space or Enter, asks the desktop once for this window, and nothing holds the
// pointer; another, or Escape, gives up on it and Picker reads as before.
TEST_F(DesktopPickerTest, APressAsksOnceAndAnotherOrEscapeGivesUp) {
  struct Case {
    const char* what;
    std::function<void()> ask;
    std::function<void()> giveUp;
  };
  const Case cases[] = {
      {"a second press", [this] { m_picker->press(); }, [this] { m_picker->press(); }},
      {"Space on Picker", [this] { m_picker->pressByKey(); }, [this] { m_picker->pressByKey(); }},
      {"Escape", [this] { m_picker->press(); }, [this] { EXPECT_TRUE(escape()); }},
  };
  EXPECT_FALSE(showsTheWait());
  EXPECT_FALSE(escape()) << "nothing to give up: Escape is the window's";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int requests = m_seen->requests;
    const int cancels = m_seen->cancels;
    c.ask();
    EXPECT_EQ(m_seen->requests, requests + 1);
    EXPECT_EQ(m_seen->window, static_cast<std::uintptr_t>(m_window.winId()));
    EXPECT_TRUE(showsTheWait());
    EXPECT_FALSE(m_picker->picking());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    const QKeyEvent other(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    EXPECT_FALSE(m_picker->takeKey(other));
    EXPECT_FALSE(m_picker->takePress());

    c.giveUp();
    EXPECT_EQ(m_seen->requests, requests + 1) << "asked again";
    EXPECT_EQ(m_seen->cancels, cancels + 1);
    EXPECT_FALSE(showsTheWait());
  }
  EXPECT_TRUE(m_picked.empty());
  EXPECT_TRUE(m_notices.empty());
  EXPECT_EQ(m_restored, 0) << "the window shows what it showed";
}

// The desktop's answer ends the wait: a colour is picked; a desktop that cannot pick is said in a
// notice, with the reason; a dismissed pick changes nothing.
TEST_F(DesktopPickerTest, TheAnswerEndsTheWait) {
  struct Case {
    const char* what;
    Answer answer;
    std::vector<std::uint32_t> picked;
    std::vector<QString> notices;
  };
  const Case cases[] = {
      {"picked", {Answer::Outcome::kPicked, 0x996633}, {0x996633}, {}},
      {"picked black", {Answer::Outcome::kPicked, 0}, {0}, {}},
      {"dismissed", {Answer::Outcome::kDismissed, 0x996633}, {}, {}},
      {"no portal",
       {Answer::Outcome::kUnavailable, 0, Answer::Reason::kNoPortal},
       {},
       {QStringLiteral("Picking a colour from the screen on Wayland needs the desktop portal "
                       "(xdg-desktop-portal) with a backend that can pick colours, and none is "
                       "running")}},
      {"a silent portal",
       {Answer::Outcome::kUnavailable, 0, Answer::Reason::kSilent},
       {},
       {QStringLiteral("Picking a colour from the screen on Wayland needs the desktop portal "
                       "(xdg-desktop-portal), and it did not answer")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_picked.clear();
    m_notices.clear();
    m_picker->press();
    // The press that asked is still held as the answer comes.
    m_button.setDown(true);
    answer(c.answer);
    EXPECT_FALSE(showsTheWait());
    EXPECT_EQ(m_picked, c.picked);
    EXPECT_EQ(m_notices, c.notices);
    // A notice's box takes the press's release: the button must not stay drawn pressed.
    if (!c.notices.empty()) {
      EXPECT_FALSE(m_button.isDown());
    }
    m_button.setDown(false);
  }
  EXPECT_EQ(m_seen->cancels, 0);
  EXPECT_EQ(m_restored, 0);
}

// The desktop gives the colour as it is: sRGB cannot be chosen, and the menu says why.
TEST_F(DesktopPickerTest, TheMenuChoiceIsNotAvailable) {
  const PickChoice choice = m_picker->menuChoice();
  EXPECT_EQ(choice.current, PickAs::kScreen);
  EXPECT_FALSE(choice.available);
  EXPECT_EQ(choice.srgbText,
            QStringLiteral("Pick sRGB (the desktop's picker gives the colour itself)"));
  m_picker->setPickAs(PickAs::kSrgb);
  EXPECT_EQ(m_picker->pickAs(), PickAs::kScreen);
  EXPECT_EQ(m_button.toolTip(), kAskTip);
}

// Closed, the picker gives up the request that is out and asks nothing more.
TEST_F(DesktopPickerTest, CloseGivesUpTheRequestAndAsksNoMore) {
  m_picker->press();
  ASSERT_EQ(m_seen->requests, 1);
  m_picker->close();
  EXPECT_EQ(m_seen->cancels, 1);
  EXPECT_FALSE(m_seen->handler);
  m_picker->press();
  m_picker->pressByKey();
  EXPECT_EQ(m_seen->requests, 1);
  EXPECT_FALSE(escape());
}

}  // namespace
}  // namespace tintora::test
