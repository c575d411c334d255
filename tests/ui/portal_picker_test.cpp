// The Picker where the desktop portal picks: the window on the fake portal, on a private session
// bus that DBUS_SESSION_BUS_ADDRESS names.

#include <QPushButton>
#include <functional>
#include <vector>

#include "platform/portal/portal_pick_service.h"
#include "platform/session_bus.h"
#include "tests/support/fake_portal_bus.h"
#include "tests/support/fake_screen_dc.h"
#include "tests/ui/form_fixture.h"

namespace tintora::test {
namespace {

// Upper bound in milliseconds for each wait below. QTest::qWaitFor() returns as soon as its
// condition holds, so only a failing test takes this long.
constexpr int kWaitMs = 5000;
// The fake portal's answer and the colour word it stands for.
const QString kPicked = QStringLiteral("colour:0.2,0.4,0.6");
// Red sits in the lowest byte: 0.2 * 255 = 51 = 0x33, 0.4 * 255 = 102 = 0x66 and 0.6 * 255 = 153 =
// 0x99, which makes 0x996633.
constexpr ColorWord kPickedColor = 0x996633;
const QString kWaitCaption = QStringLiteral("Waiting...");
const QString kAskTip = QStringLiteral(
    "Click here, then pick a pixel with the desktop's own picker (dragging does not pick on this "
    "desktop)");
const QString kWaitTip = QStringLiteral(
    "Waiting for a pixel from the desktop's own picker: click here again or press Esc to cancel");

// Each test runs the window against m_bus, where no portal answers until the test calls
// startPortal(). Messages are collected in vectors instead of opening boxes, which would halt the
// test.
class PortalPickerTest : public FormFixture {
 protected:
  void SetUp() override {
    ASSERT_FALSE(m_bus.address().isEmpty()) << m_bus.error().toStdString();
    // Must come before a pick service is opened, since the opener below asks for the session bus
    // address only when it is called.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    m_dependencies.openScreen = [] { return OpenPortalPickService(SessionBusAddress()); };
    // The handler captures this fixture, so TearDown() has to put the standard box back before the
    // fixture is destroyed.
    Application::instance()->setNoticeBox(
        [this](const QString& text, const QString&) { m_boxes.push_back(text); });
    Application::instance()->setErrorBox(
        [this](const QString& text, const QString&) { m_errorBoxes.push_back(text); });
    FormFixture::SetUp();
    // A starting colour that differs from kPickedColor, so that a pick is seen as a change. The
    // counter is zeroed afterwards to leave this call out of the tests' counts.
    m_form->SycnColorEdits(0x123456);
    m_form->syncs = 0;
  }
  void TearDown() override {
    // The base goes first, while the recording handlers are still in place, so a message raised
    // during its teardown still lands in the vectors.
    FormFixture::TearDown();
    Application::instance()->setErrorBox(ShowStandardErrorBox);
    Application::instance()->setNoticeBox(ShowStandardNoticeBox);
    // A desktop without a picker is no failure of the program.
    EXPECT_TRUE(m_errorBoxes.empty());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  }

  QPushButton* picker() const { return control<QPushButton>("btnColorPicker"); }
  void click(Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(picker(), button, {}, QPoint(5, 5));
    QTest::mouseRelease(picker(), button, {}, QPoint(5, 5));
  }
  // The count must match exactly, so a surplus request fails the wait too. The looping tests
  // expect it to begin again at 1 with each startPortal().
  bool waitForRequests(int count) {
    return QTest::qWaitFor([&] { return m_bus.pickColorCalls() == count; }, kWaitMs);
  }
  bool waitForColor(ColorWord color) {
    return QTest::qWaitFor([&] { return m_form->CurrentColor() == std::int32_t(color); }, kWaitMs);
  }
  bool showsTheWait() const { return picker()->text() == kWaitCaption; }
  // Until the request that is out has been dealt with and the Picker looks as before.
  bool waitForTheAnswer() {
    return QTest::qWaitFor([&] { return !showsTheWait(); }, kWaitMs);
  }
  // Every request must have been closed, in the order they were made. The check for an empty list
  // matters because two empty lists are equal and would end the wait at once.
  bool waitForTheClose() {
    return QTest::qWaitFor(
        [&] {
          return !m_bus.closedPaths().isEmpty() && m_bus.closedPaths() == m_bus.requestPaths();
        },
        kWaitMs);
  }

  FakePortalBus m_bus;
  std::vector<QString> m_boxes;  // notices
  std::vector<QString> m_errorBoxes;
};

TEST_F(PortalPickerTest, APickReachesEveryControlWithoutAGrab) {
  ASSERT_TRUE(m_bus.startPortal({"--answer", kPicked}));
  click();
  // Checked straight after the click, before any wait: the portal does the picking, so the window
  // must neither enter its own picking mode nor hold the mouse.
  EXPECT_FALSE(m_form->Picking());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  ASSERT_TRUE(waitForColor(kPickedColor));
  expectShows(kPickedColor);
  EXPECT_EQ(m_form->syncs, 1);
  EXPECT_EQ(m_bus.pickColorCalls(), 1);
  EXPECT_TRUE(m_boxes.empty());
}

TEST_F(PortalPickerTest, CancelAndErrorChangeNothingAndTheNextPickWorks) {
  for (const char* answer : {"cancel", "error"}) {
    SCOPED_TRACE(answer);
    m_form->SycnColorEdits(0x123456);
    m_form->syncs = 0;
    // The first request gets the cancel or error, the second the colour. Held answers let the test
    // look at the window before each one is released.
    ASSERT_TRUE(m_bus.startPortal({"--hold", "--answer", answer, "--answer", kPicked}));
    click();
    ASSERT_TRUE(waitForRequests(1));
    m_bus.answerHeld();
    ASSERT_TRUE(waitForTheAnswer());
    click();
    ASSERT_TRUE(waitForRequests(2));
    // The second request is still held here, so any change of colour could only have come from the
    // cancel or error before it.
    expectShows(0x123456);
    EXPECT_EQ(m_form->syncs, 0);
    m_bus.answerHeld();
    ASSERT_TRUE(waitForColor(kPickedColor));
    EXPECT_EQ(m_form->syncs, 1);
    EXPECT_TRUE(m_boxes.empty());
    m_bus.killPortal();
  }
}

TEST_F(PortalPickerTest, WhileARequestIsOutThePickerSaysSoAndTheWindowWorks) {
  ASSERT_TRUE(m_bus.startPortal({"--hold", "--answer", kPicked}));
  EXPECT_EQ(picker()->toolTip(), kAskTip);
  click();
  EXPECT_TRUE(showsTheWait());
  EXPECT_EQ(picker()->toolTip(), kWaitTip);
  // However long the user takes in the desktop's picker.
  ASSERT_TRUE(waitForRequests(1));
  m_bus.roundTrip();
  EXPECT_TRUE(showsTheWait());

  decimalField()->setFocus();
  decimalField()->selectAll();
  // 4660 is 0x1234, that is red 0x34, green 0x12 and blue 0, so it can't be confused with the
  // starting colour or the picked one.
  QTest::keyClicks(decimalField(), "4660");
  expectShows(4660);
  EXPECT_TRUE(showsTheWait());

  m_bus.answerHeld();
  ASSERT_TRUE(waitForColor(kPickedColor));
  expectShows(kPickedColor);
  EXPECT_EQ(picker()->text(), QStringLiteral("Picker"));
  EXPECT_EQ(picker()->toolTip(), kAskTip);
  // Still one: typing a colour during the wait must not send another request.
  EXPECT_EQ(m_bus.pickColorCalls(), 1);
}

TEST_F(PortalPickerTest, ASecondClickOrEscapeEndsTheWaitAtOnceAndClosesTheRequest) {
  // One way of ending the wait, with the text that names it when an expectation fails.
  struct Case {
    const char* what;
    std::function<void()> endTheWait;
  };
  for (const Case& c : {
           Case{"a second click", [this] { click(); }},
           Case{"a second click with the right button", [this] { click(Qt::RightButton); }},
           Case{"Space on Picker", [this] { QTest::keyClick(picker(), Qt::Key_Space); }},
           Case{"Escape on Picker", [this] { QTest::keyClick(picker(), Qt::Key_Escape); }},
           Case{"Escape in the decimal field",
                [this] {
                  decimalField()->setFocus();
                  QTest::keyClick(decimalField(), Qt::Key_Escape);
                }},
           Case{"Escape in the colour list",
                [this] {
                  QWidget* list = control<QWidget>("ColorBox");
                  list->setFocus();
                  QTest::keyClick(list, Qt::Key_Escape);
                }},
           Case{"Escape in the web field",
                [this] {
                  webField()->setFocus();
                  QTest::keyClick(webField(), Qt::Key_Escape);
                }},
       }) {
    SCOPED_TRACE(c.what);
    m_form->SycnColorEdits(0x123456);
    m_form->syncs = 0;
    ASSERT_TRUE(m_bus.startPortal({"--hold", "--answer", kPicked}));
    click();
    ASSERT_TRUE(waitForRequests(1));
    c.endTheWait();
    // No qWaitFor() here: the Picker must be back to normal when the click or key returns, whereas
    // the close is awaited because it has to travel over the bus.
    EXPECT_FALSE(showsTheWait());
    EXPECT_EQ(picker()->toolTip(), kAskTip);
    EXPECT_TRUE(waitForTheClose());
    // An answer already on its way when the request closed changes nothing.
    m_bus.answerHeld();
    m_bus.roundTrip();
    expectShows(0x123456);
    EXPECT_EQ(m_form->syncs, 0);
    // The next click asks again.
    click();
    // Two is the first request plus this click's. The click or key that ended the wait must not
    // have sent one of its own.
    EXPECT_TRUE(waitForRequests(2));
    EXPECT_TRUE(showsTheWait());
    m_bus.answerHeld();
    EXPECT_TRUE(waitForColor(kPickedColor));
    EXPECT_TRUE(m_boxes.empty());
    m_bus.killPortal();
  }
}

TEST_F(PortalPickerTest, AnEditToAbandonTakesEscapeBeforeTheWaitDoes) {
  ASSERT_TRUE(m_bus.startPortal({"--hold", "--answer", kPicked}));
  click();
  ASSERT_TRUE(waitForRequests(1));
  webField()->setFocus();
  webField()->selectAll();
  QTest::keyClick(webField(), Qt::Key_7);
  // Makes sure that an edit is pending. Without one the first Escape would end the wait, as it
  // does in the web field case above.
  ASSERT_NE(webField()->displayText().toStdString(), WebText(0x123456));
  QTest::keyClick(webField(), Qt::Key_Escape);
  EXPECT_TRUE(showsTheWait());
  EXPECT_TRUE(m_bus.closedPaths().isEmpty());
  // The first Escape was spent on the edit, so this one reaches the wait.
  QTest::keyClick(webField(), Qt::Key_Escape);
  EXPECT_FALSE(showsTheWait());
  EXPECT_TRUE(waitForTheClose());
}

TEST_F(PortalPickerTest, WithoutAPortalAClickShowsOneMessageAndChangesNothing) {
  click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_boxes.empty(); }, kWaitMs));
  m_bus.roundTrip();
  // Fatal on a mismatch, because front() below needs an entry. The round trip before it leaves
  // time for a second message to show up.
  ASSERT_EQ(m_boxes.size(), 1u);
  EXPECT_EQ(m_boxes.front(),
            ErrorBoxText(QStringLiteral(
                "Picking a colour from the screen on Wayland needs the desktop portal "
                "(xdg-desktop-portal) with a backend that can pick colours, and none is running")));
  EXPECT_TRUE(m_boxes.front().contains(QLatin1String("Wayland")));
  expectShows(0x123456);
  EXPECT_EQ(m_form->syncs, 0);
  EXPECT_FALSE(picker()->isDown());
  EXPECT_FALSE(m_form->Picking());
}

TEST_F(PortalPickerTest, ClosingTheWindowClosesTheRequestAndDropsItsAnswer) {
  ASSERT_TRUE(m_bus.startPortal({"--hold", "--answer", kPicked}));
  click();
  ASSERT_TRUE(waitForRequests(1));
  // Closed while the answer is still held, so the colour released afterwards must find no one to
  // take it and syncs stays 0.
  m_form->close();
  EXPECT_TRUE(waitForTheClose());
  m_bus.answerHeld();
  m_bus.roundTrip();
  EXPECT_EQ(m_form->syncs, 0);
}

TEST_F(PortalPickerTest, OnlyThePortalsPickerSaysThatThereIsNoDrag) {
  const QString dragTip = QStringLiteral("Click here and Drag your mouse to pick pixel color...");
  EXPECT_NE(picker()->toolTip(), dragTip);
  EXPECT_TRUE(picker()->toolTip().contains(QLatin1String("dragging does not pick")));

  // A second window whose opener gives a fake screen instead of the portal, to show that the tip
  // follows the service in use.
  FormDependencies readsTheScreen;
  readsTheScreen.openScreen = FakeScreen::create()->opener();
  TFormTintora x11Form(readsTheScreen);
  EXPECT_TRUE(x11Form.findChild<QPushButton*>(QStringLiteral("btnColorPicker"))
                  ->toolTip()
                  .startsWith(dragTip + QLatin1Char('\n')));
}

}  // namespace
}  // namespace tintora::test
