// The pick over a still image of the desktop, alone: a StillImagePicker serving a plain window
// with a button, over an image that the test makes and hands over as the desktop would, on the
// offscreen platform; run at 1x and at twice the density.

#include "ui/pick/still_image_picker.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "model/color_model.h"
#include "ui/pick/loupe.h"
#include "ui/pick/still_image_view.h"

namespace tintora::test {
namespace {

using Answer = ScreenshotService::Answer;

// The desktop's still image: each device pixel a colour of its own, from its position.
constexpr std::uint32_t PixelAt(int x, int y) {
  return 0xFF000000u | static_cast<std::uint32_t>(x & 0xFFF) << 12 |
         static_cast<std::uint32_t>(y & 0xFFF);
}
ColorWord ColorAt(int x, int y) {
  const std::uint32_t pixel = PixelAt(x, y);
  return Rgb(static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
             static_cast<int>(pixel & 0xFF));
}

ScreenImage ImageOfSize(int width, int height) {
  auto pixels = std::make_shared<std::vector<std::uint32_t>>(static_cast<std::size_t>(width) *
                                                             static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      (*pixels)[static_cast<std::size_t>(y * width + x)] = PixelAt(x, y);
    }
  }
  return {width, height, static_cast<std::size_t>(width), pixels->data(), pixels};
}

// The desktop, whose answers the test gives.
class ScriptedScreenshots final : public ScreenshotService {
 public:
  struct Seen {
    int requests = 0;
    int cancels = 0;
    AnswerHandler handler;
  };
  explicit ScriptedScreenshots(std::shared_ptr<Seen> seen) : m_seen(std::move(seen)) {}
  void request(std::uintptr_t, AnswerHandler handler) override {
    if (m_seen->handler) return;
    ++m_seen->requests;
    m_seen->handler = std::move(handler);
  }
  bool pending() const override { return static_cast<bool>(m_seen->handler); }
  void cancel() override {
    if (!m_seen->handler) return;
    ++m_seen->cancels;
    m_seen->handler = nullptr;
  }

 private:
  std::shared_ptr<Seen> m_seen;
};

// The desktop's own picker, asked where no image can be had.
class CountingPickService final : public PickService {
 public:
  CountingPickService(int& requests, AnswerHandler& handler)
      : m_requests(requests), m_handler(handler) {}
  void requestPick(std::uintptr_t, AnswerHandler handler) override {
    ++m_requests;
    m_handler = std::move(handler);
  }
  bool pickPending() const override { return static_cast<bool>(m_handler); }
  void cancelPick() override { m_handler = nullptr; }

 private:
  int& m_requests;
  AnswerHandler& m_handler;
};

class StillImagePickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    m_picker = std::make_unique<StillImagePicker>(
        Picker::Window{m_window, m_button,
                       [] {
                         return Picker::Shown{0x123456, {}};
                       }},
        std::make_unique<ScriptedScreenshots>(m_seen),
        std::make_unique<CountingPickService>(m_desktopRequests, m_desktopHandler));
    QObject::connect(m_picker.get(), &Picker::picked,
                     [this](std::uint32_t color) { m_picked.push_back(color); });
    QObject::connect(m_picker.get(), &Picker::restored,
                     [this](const Picker::Shown& before) { m_restored.push_back(before.color); });
  }

  QScreen& screen() const { return *QGuiApplication::primaryScreen(); }
  // The desktop's size in device pixels: all screens side by side, at one ratio.
  int deviceWidth() const {
    int width = 0;
    for (const QScreen* each : QGuiApplication::screens()) {
      width = std::max(width, each->geometry().right() + 1);
    }
    return static_cast<int>(width * screen().devicePixelRatio());
  }
  int deviceHeight() const {
    int height = 0;
    for (const QScreen* each : QGuiApplication::screens()) {
      height = std::max(height, each->geometry().bottom() + 1);
    }
    return static_cast<int>(height * screen().devicePixelRatio());
  }

  // A press on Picker, and the desktop's image of the whole screen in device pixels, or with a
  // pixel fewer each way, as a desktop that scaled its image gives it.
  void pickOverImage(bool scaled = false) {
    m_picker->press();
    ASSERT_TRUE(m_seen->handler);
    Answer answer;
    answer.outcome = Answer::Outcome::kTaken;
    answer.image = ImageOfSize(deviceWidth() - (scaled ? 1 : 0), deviceHeight() - (scaled ? 1 : 0));
    std::exchange(m_seen->handler, nullptr)(answer);
    ASSERT_TRUE(m_picker->picking());
    ASSERT_NE(view(), nullptr);
  }

  // The shown view of the image on that screen (the first one unless told).
  StillImageView* view(const QScreen* on = nullptr) const {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* view = qobject_cast<StillImageView*>(top);
      if (view != nullptr && view->isVisible() && view->screen() == (on ? on : &screen())) {
        return view;
      }
    }
    return nullptr;
  }

  // A pointer event of the view's window, with the fraction it carries.
  void send(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::NoButton,
            const QScreen* on = nullptr) {
    QWindow* window = view(on)->windowHandle();
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
    QMouseEvent event(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
  }

  // The pointer coming over from another window: its entry alone says where.
  void enter(QPointF at, const QScreen* on) {
    QWindow* window = view(on)->windowHandle();
    QEnterEvent event(at, at, window->mapToGlobal(at));
    QCoreApplication::sendEvent(window, &event);
  }

  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(view(), static_cast<Qt::Key>(key), modifiers);
  }

  QWidget m_window;
  QPushButton m_button{&m_window};
  std::shared_ptr<ScriptedScreenshots::Seen> m_seen = std::make_shared<ScriptedScreenshots::Seen>();
  int m_desktopRequests = 0;
  PickService::AnswerHandler m_desktopHandler;
  std::unique_ptr<StillImagePicker> m_picker;
  std::vector<std::uint32_t> m_picked;
  std::vector<std::uint32_t> m_restored;
};

TEST_F(StillImagePickerTest, EveryMovePicksTheDevicePixelUnderThePointer) {
  ASSERT_NO_FATAL_FAILURE(pickOverImage());
  const qreal ratio = screen().devicePixelRatio();
  // Each device pixel answers from its left edge to just short of the next; at 2x that is half a
  // logical pixel, which a widget's rounded positions would lose.
  struct Case {
    qreal logical;
    int device;
  };
  const qreal one = 1.0 / ratio;  // a device pixel, in logical ones
  const int ten = static_cast<int>(10 * ratio);
  for (const Case c : {Case{0, 0}, Case{one - 0.01, 0}, Case{one, 1}, Case{10, ten},
                       Case{10 + one - 0.01, ten}, Case{10 + one, ten + 1}}) {
    m_picked.clear();
    send(QEvent::MouseMove, QPointF(c.logical, 7));
    ASSERT_EQ(m_picked.size(), 1u) << c.logical;
    EXPECT_EQ(m_picked.front(), ColorAt(c.device, static_cast<int>(7 * ratio))) << c.logical;
  }
  // The last device pixel comes at x = width exactly, and goes no further.
  m_picked.clear();
  send(QEvent::MouseMove, QPointF(view()->width(), 0));
  ASSERT_EQ(m_picked.size(), 1u);
  const Rect part = view()->part();
  EXPECT_EQ(m_picked.front(), ColorAt(part.x + part.width - 1, 0));
}

// The loupe follows inside the image's window, and says where the values are only near.
TEST_F(StillImagePickerTest, TheLoupeShowsThePickAndSaysWhereTheImageWasScaled) {
  using Label = LoupeLine::Label;
  for (const bool scaled : {false, true}) {
    SCOPED_TRACE(scaled ? "scaled" : "one for one");
    ASSERT_NO_FATAL_FAILURE(pickOverImage(scaled));
    auto* loupe = view()->findChild<Loupe*>();
    ASSERT_NE(loupe, nullptr);
    EXPECT_FALSE(loupe->isVisible());
    send(QEvent::MouseMove, QPointF(30, 20));
    ASSERT_FALSE(m_picked.empty());
    EXPECT_TRUE(loupe->isVisible());
    EXPECT_EQ(loupe->shownColor(), m_picked.back());
    const std::vector<LoupeLine> approximate = {{Label::kScreen, m_picked.back()},
                                                {Label::kApproximate, std::nullopt}};
    EXPECT_EQ(loupe->shownLines(), scaled ? approximate : std::vector<LoupeLine>{});
    key(Qt::Key_Escape);
  }
}

TEST_F(StillImagePickerTest, TheReleaseOfThePressOnPickerLeavesThePickRunning) {
  ASSERT_NO_FATAL_FAILURE(pickOverImage());
  EXPECT_FALSE(m_picker->endsAtRelease(Qt::LeftButton));
  EXPECT_TRUE(m_picker->picking());
}

TEST_F(StillImagePickerTest, AClickKeepsARightClickGivesBack) {
  ASSERT_NO_FATAL_FAILURE(pickOverImage());
  send(QEvent::MouseButtonPress, QPointF(3, 4), Qt::LeftButton);
  send(QEvent::MouseMove, QPointF(5, 4));
  send(QEvent::MouseButtonRelease, QPointF(5, 4), Qt::LeftButton);
  const qreal ratio = screen().devicePixelRatio();
  EXPECT_FALSE(m_picker->picking());
  EXPECT_EQ(view(), nullptr);
  ASSERT_FALSE(m_picked.empty());
  EXPECT_EQ(m_picked.back(), ColorAt(static_cast<int>(5 * ratio), static_cast<int>(4 * ratio)));
  EXPECT_TRUE(m_restored.empty());

  ASSERT_NO_FATAL_FAILURE(pickOverImage());
  send(QEvent::MouseButtonPress, QPointF(3, 4), Qt::RightButton);
  EXPECT_FALSE(m_picker->picking());
  EXPECT_EQ(m_restored, std::vector<std::uint32_t>{0x123456});
}

TEST_F(StillImagePickerTest, ArrowsMoveTheAimByDevicePixelsAndTheKeysEndThePick) {
  ASSERT_NO_FATAL_FAILURE(pickOverImage());
  const qreal ratio = screen().devicePixelRatio();
  // The keys go on from the pixel under the pointer.
  send(QEvent::MouseMove, QPointF(20, 20));
  const int x = static_cast<int>(20 * ratio);
  const int y = static_cast<int>(20 * ratio);
  m_picked.clear();
  key(Qt::Key_Right);
  key(Qt::Key_Down, Qt::ShiftModifier);
  key(Qt::Key_Left, Qt::ControlModifier);  // moves nothing
  ASSERT_EQ(m_picked.size(), 2u);
  EXPECT_EQ(m_picked[0], ColorAt(x + 1, y));
  EXPECT_EQ(m_picked[1], ColorAt(x + 1, y + 10));
  // At the image's edge the aim stays.
  send(QEvent::MouseMove, QPointF(0, 0));
  m_picked.clear();
  key(Qt::Key_Left);
  key(Qt::Key_Up, Qt::ShiftModifier);
  ASSERT_EQ(m_picked.size(), 2u);
  EXPECT_EQ(m_picked[0], ColorAt(0, 0));
  EXPECT_EQ(m_picked[1], ColorAt(0, 0));
  key(Qt::Key_Escape);
  EXPECT_FALSE(m_picker->picking());
  EXPECT_EQ(m_restored, std::vector<std::uint32_t>{0x123456});

  for (const int keeps : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    m_restored.clear();
    ASSERT_NO_FATAL_FAILURE(pickOverImage());
    key(keeps);
    EXPECT_FALSE(m_picker->picking()) << keeps;
    EXPECT_TRUE(m_restored.empty()) << keeps;
  }
}

TEST_F(StillImagePickerTest, EscapeOrAnotherPressGivesUpOnTheImageAskedFor) {
  m_picker->press();
  ASSERT_TRUE(m_seen->handler);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  EXPECT_TRUE(m_picker->takeKey(escape));
  EXPECT_EQ(m_seen->cancels, 1);
  m_picker->press();
  m_picker->press();
  EXPECT_EQ(m_seen->requests, 2);
  EXPECT_EQ(m_seen->cancels, 2);
  EXPECT_FALSE(m_picker->picking());
}

// Without an image the desktop's own picker picks: this press and every later one, and the
// tooltip says why.
TEST_F(StillImagePickerTest, WithoutAnImageTheDesktopsPickerPicksForTheRestOfTheRun) {
  m_picker->press();
  Answer refused;
  refused.outcome = Answer::Outcome::kNotTaken;
  refused.reason = Answer::Reason::kRefused;
  std::exchange(m_seen->handler, nullptr)(refused);
  EXPECT_TRUE(m_picker->fellBack());
  EXPECT_EQ(m_desktopRequests, 1);
  ASSERT_TRUE(m_desktopHandler);
  std::exchange(m_desktopHandler, nullptr)({PickService::Answer::Outcome::kPicked, 0x445566, {}});
  EXPECT_EQ(m_picked, std::vector<std::uint32_t>{0x445566});
  EXPECT_TRUE(m_button.toolTip().contains(QStringLiteral("screenshots were refused")))
      << m_button.toolTip().toStdString();
  m_picker->press();
  EXPECT_EQ(m_desktopRequests, 2);
  EXPECT_EQ(m_seen->requests, 1);
}

// Two outputs side by side: each shows its own part of the one image, and the keys cross from one
// to the other.
TEST_F(StillImagePickerTest, EachOutputShowsItsPartAndTheAimCrossesBetweenThem) {
  if (QGuiApplication::screens().size() < 2)
    GTEST_SKIP() << "one screen: run with two_outputs.json";
  ASSERT_NO_FATAL_FAILURE(pickOverImage());
  const QScreen* second = QGuiApplication::screens()[1];
  ASSERT_NE(view(second), nullptr);
  const int left = second->geometry().x();
  m_picked.clear();
  enter(QPointF(10, 5), second);
  ASSERT_EQ(m_picked.size(), 1u);
  EXPECT_EQ(m_picked.front(), ColorAt(left + 10, 5));
  // The keys go on from there.
  key(Qt::Key_Down);
  ASSERT_EQ(m_picked.size(), 2u);
  EXPECT_EQ(m_picked.back(), ColorAt(left + 10, 6));
  // From the first output's last column one step right lands on the second's first.
  send(QEvent::MouseMove, QPointF(view()->width(), 5));
  m_picked.clear();
  key(Qt::Key_Right);
  ASSERT_EQ(m_picked.size(), 1u);
  EXPECT_EQ(m_picked.front(), ColorAt(left, 5));
  key(Qt::Key_Escape);
  EXPECT_EQ(view(second), nullptr);
  EXPECT_EQ(view(), nullptr);
}

}  // namespace
}  // namespace tintora::test
