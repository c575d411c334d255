#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include "tests/support/fake_screen_dc.h"
#include "tests/ui/form_fixture.h"

namespace tintora::test {
namespace {

class PickerTest : public FormFixture {
 protected:
  void SetUp() override {
    screen = FakeScreen::Create();
    m_openScreen = screen->Opener();
    FormFixture::SetUp();
    screen->SetPixel(10, 20, 0x0000FF);
    screen->SetPixel(11, 20, 0xABCDEF);
    screen->SetCursor(ScreenPoint{10, 20});
  }

  QPushButton* picker() const { return control<QPushButton>("btnColorPicker"); }
  void Press(Qt::MouseButton button) { QTest::mousePress(picker(), button, {}, QPoint(5, 5)); }
  // A movement report; where the pointer is comes from the screen, not from the event.
  void Move(ScreenPoint to) {
    screen->SetCursor(to);
    QTest::mouseMove(m_form.get(), QPoint(to.x % 300, to.y % 150));
  }
  void Release(Qt::MouseButton button) {
    QTest::mouseRelease(m_form.get(), button, {}, QPoint(290, 160));
  }

  std::shared_ptr<FakeScreen> screen;
};

TEST_F(PickerTest, ALeftDragPicksEveryMoveAndTheReleaseEndsIt) {
  Press(Qt::LeftButton);
  EXPECT_TRUE(m_form->Picking());
  EXPECT_EQ(QWidget::mouseGrabber(), m_form.get());
  EXPECT_TRUE(picker()->hasFocus());
  EXPECT_FALSE(picker()->isDown());
  EXPECT_TRUE(screen->pixel_reads().empty());

  Move({10, 20});
  ExpectShows(0x0000FF);
  Move({11, 20});
  ExpectShows(0xABCDEF);
  Move({11, 20});  // the same pixel again is read again
  EXPECT_EQ(screen->pixel_reads().size(), 3u);

  Release(Qt::LeftButton);
  EXPECT_FALSE(m_form->Picking());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  Move({10, 20});
  EXPECT_EQ(screen->pixel_reads().size(), 3u);
  ExpectShows(0xABCDEF);
  EXPECT_TRUE(picker()->hasFocus());
}

TEST_F(PickerTest, PressAndReleaseWithoutMovingReadNothing) {
  m_form->SycnColorEdits(0x123456);
  Press(Qt::LeftButton);
  Release(Qt::LeftButton);
  EXPECT_TRUE(screen->pixel_reads().empty());
  ExpectShows(0x123456);
}

TEST_F(PickerTest, AnUnreadablePixelPicksWhite) {
  Press(Qt::LeftButton);
  Move({5000, 5000});  // off every monitor
  ExpectShows(0xFFFFFF);
  m_form->SycnColorEdits(0);
  screen->SetReadsFail(true);
  Move({10, 20});
  ExpectShows(0xFFFFFF);
}

TEST_F(PickerTest, RightAndMiddleDragsPickAndLeaveTheFocusWhereItWas) {
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(button);
    m_form->SycnColorEdits(0);
    ASSERT_TRUE(webField()->hasFocus());
    Press(button);
    EXPECT_TRUE(m_form->Picking());
    Move({11, 20});
    // The focused web field's handler runs on each pick and keeps the picked colour.
    ExpectShows(0xABCDEF);
    Release(button);
    EXPECT_FALSE(m_form->Picking());
    EXPECT_TRUE(webField()->hasFocus());
  }
}

// The screen shows the window as it paints itself, in window coordinates.
TEST_F(PickerTest, APickOverTheSwatchKeepsTheColour) {
  screen->SetPixelFunction([this](int x, int y) {
    const QColor c = m_form->grab().toImage().pixelColor(x, y);
    return static_cast<std::uint32_t>(c.red() | c.green() << 8 | c.blue() << 16);
  });
  // Red, green and blue differ, so that a byte order mixed up anywhere changes the colour.
  m_form->SycnColorEdits(0x123456);
  Press(Qt::LeftButton);
  const QPoint centre = swatch()->mapTo(m_form.get(), swatch()->rect().center());
  for (int i = 0; i < 3; ++i) {
    Move({centre.x() + i, centre.y()});
    ExpectShows(0x123456);
  }
  EXPECT_EQ(screen->pixel_reads().size(), 3u);
}

TEST_F(PickerTest, OtherButtonsNeitherStartNorEndAPick) {
  Press(Qt::BackButton);
  EXPECT_FALSE(m_form->Picking());
  Press(Qt::LeftButton);
  Release(Qt::BackButton);
  EXPECT_TRUE(m_form->Picking());
  // Nor do keys, Escape included.
  QTest::keyClick(picker(), Qt::Key_Escape);
  QTest::keyClick(picker(), Qt::Key_Space);
  EXPECT_TRUE(m_form->Picking());
  Move({10, 20});
  ExpectShows(0x0000FF);
}

TEST_F(PickerTest, TheFirstReleaseOfAnyOfTheThreeButtonsEndsThePick) {
  Press(Qt::LeftButton);
  Press(Qt::RightButton);  // a second press while picking changes nothing
  EXPECT_TRUE(m_form->Picking());
  Release(Qt::RightButton);
  EXPECT_FALSE(m_form->Picking());
}

TEST_F(PickerTest, TheSecondPressOfADoubleClickStartsAgain) {
  Press(Qt::LeftButton);
  Release(Qt::LeftButton);
  QTest::mouseDClick(picker(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(m_form->Picking());
}

TEST_F(PickerTest, AGrabLostWithoutAReleaseEndsThePick) {
  m_form->SycnColorEdits(0x123456);
  Press(Qt::LeftButton);
  m_form->releaseMouse();  // as the error filter does before it reports
  Move({10, 20});
  EXPECT_FALSE(m_form->Picking());
  EXPECT_TRUE(screen->pixel_reads().empty());
  ExpectShows(0x123456);
}

TEST_F(PickerTest, HidingOrMinimisingTheWindowEndsThePick) {
  for (auto takeAway :
       {+[](QWidget* form) { form->hide(); }, +[](QWidget* form) { form->showMinimized(); }}) {
    m_form->showNormal();
    Press(Qt::LeftButton);
    ASSERT_TRUE(m_form->Picking());
    takeAway(m_form.get());
    EXPECT_FALSE(m_form->Picking());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  }
}

TEST_F(PickerTest, ClosingTheWindowEndsThePickAndReleasesTheScreen) {
  EXPECT_EQ(screen->open_handles(), 1);
  Press(Qt::LeftButton);
  m_form->close();
  EXPECT_EQ(screen->open_handles(), 0);
  EXPECT_FALSE(m_form->Picking());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(m_form.get(), &move);
  EXPECT_TRUE(screen->pixel_reads().empty());
}

}  // namespace
}  // namespace tintora::test
