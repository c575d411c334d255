// The choice of screen access, the portal's colour and bus address, and the portal pick service
// against the fake portal on a private session bus.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/platform.h"
#include "platform/portal/portal_color.h"
#include "platform/portal/portal_pick_service.h"
#include "platform/session_bus.h"
#include "tests/support/fake_portal_bus.h"

namespace tintora {
namespace {

using Outcome = PickService::Answer::Outcome;
using Reason = PickService::Answer::Reason;

// The channel is scaled by 255 and a half goes up: 0.5 gives 127.5 and so 128. Out of range
// values, infinities included, are clamped to 0 or 255, but NaN has no nearest byte and converting
// it to an integer would be undefined, so it gives nothing.
TEST(ChannelByteTest, RoundsToNearestClampsAndRefusesNaN) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    double channel;
    std::optional<std::uint8_t> byte;
  };
  for (const Case c :
       {Case{0.0, 0}, Case{1.0, 255}, Case{0.5, 128}, Case{127.4 / 255, 127},
        Case{127.6 / 255, 128}, Case{-0.0, 0}, Case{-0.001, 0}, Case{1.001, 255},
        Case{-kInfinity, 0}, Case{kInfinity, 255}, Case{std::nan(""), std::nullopt}}) {
    EXPECT_EQ(ChannelByte(c.channel), c.byte) << c.channel;
  }
}

// The channels become 51 (0x33), 102 (0x66) and 153 (0x99), and red goes lowest: 0x996633. NaN is
// tried in each position because one bad channel must void the whole colour.
TEST(ColorFromPortalTest, RedIsTheLowByteAndNaNInAnyChannelGivesNothing) {
  EXPECT_EQ(ColorFromPortal(0.2, 0.4, 0.6), 0x996633u);
  const double nan = std::nan("");
  EXPECT_EQ(ColorFromPortal(nan, 0, 0), std::nullopt);
  EXPECT_EQ(ColorFromPortal(0, nan, 0), std::nullopt);
  EXPECT_EQ(ColorFromPortal(0, 0, nan), std::nullopt);
}

TEST(ChooseScreenKindTest, AWaylandSessionAsksThePortalWhateverQtRunsOn) {
  struct Case {
    const char* platform;
    const char* waylandDisplay;
    const char* sessionType;
    ScreenKind kind;
  };
  for (const Case c : {
           Case{"xcb", "", "", ScreenKind::kX11},
           Case{"xcb", "", "x11", ScreenKind::kX11},
           Case{"xcb", "", "tty", ScreenKind::kX11},
           Case{"xcb", "wayland-0", "", ScreenKind::kPortal},
           Case{"xcb", "", "wayland", ScreenKind::kPortal},
           Case{"wayland", "", "", ScreenKind::kPortal},
           Case{"wayland-egl", "wayland-0", "wayland", ScreenKind::kPortal},
           Case{"offscreen", "", "", ScreenKind::kUnreadable},
           Case{"offscreen", "wayland-0", "wayland", ScreenKind::kUnreadable},
           Case{"", "", "", ScreenKind::kUnreadable},
       }) {
    EXPECT_EQ(ChooseScreenKind(c.platform, c.waylandDisplay, c.sessionType), c.kind)
        << c.platform << " / " << c.waylandDisplay << " / " << c.sessionType;
  }
}

// A listening socket at path, as a user bus's is.
int ListenAt(const std::string& path) {
  // The caller owns the descriptor and closes it; the socket's file stays until its temporary
  // folder is removed.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The structure starts zeroed and the copy stops one byte short of the field, so the path is
  // terminated whatever its length.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  // An ASSERT would not compile here, because it returns without a value and this function returns
  // an int.
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
  return fd;
}

// Three folders tell the fallback's conditions apart: one has a socket named bus, one a regular
// file of that name and one nothing. Only the socket yields an address, and a bus address that is
// given wins even over that.
TEST(SessionBusAddressTest, TheVariableElseTheUserBusSocketElseNothing) {
  // The blank in the name is deliberate, as it makes the expected address differ from the plain
  // path. QTemporaryDir replaces the trailing X characters.
  QTemporaryDir withSocket(QDir::tempPath() + QStringLiteral("/bus dir-XXXXXX"));
  QTemporaryDir withFile;
  QTemporaryDir empty;
  ASSERT_TRUE(withSocket.isValid() && withFile.isValid() && empty.isValid());
  // The rows below borrow c_str() from these strings, so they must stay alive and unchanged until
  // the loop ends.
  const std::string socketDir = withSocket.path().toStdString();
  const int fd = ListenAt(socketDir + "/bus");
  // A file that exists under the right name but is not a socket must not be taken for a bus.
  QFile file(withFile.filePath(QStringLiteral("bus")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const std::string fileDir = withFile.path().toStdString();
  const std::string emptyDir = empty.path().toStdString();
  // The blank in the folder's name is escaped as an address value must be.
  std::string escapedSocketDir = socketDir;
  // In a D-Bus address a blank is written as a percent sign and its hex code, so bus dir becomes
  // bus%20dir.
  escapedSocketDir.replace(escapedSocketDir.find(' '), 1, "%20");

  // A null pointer stands for a variable that is not set, as getenv reports it.
  struct Case {
    const char* busAddress;
    const char* runtimeDir;
    std::optional<std::string> address;
  };
  for (const Case& c : {
           Case{"unix:path=/run/user/1000/bus", socketDir.c_str(), "unix:path=/run/user/1000/bus"},
           Case{"", socketDir.c_str(), "unix:path=" + escapedSocketDir + "/bus"},
           Case{nullptr, socketDir.c_str(), "unix:path=" + escapedSocketDir + "/bus"},
           Case{nullptr, fileDir.c_str(), std::nullopt},
           Case{nullptr, emptyDir.c_str(), std::nullopt},
           Case{nullptr, "", std::nullopt},
           Case{nullptr, nullptr, std::nullopt},
       }) {
    EXPECT_EQ(SessionBusAddress(c.busAddress, c.runtimeDir), c.address)
        << (c.busAddress ? c.busAddress : "(unset)") << " / "
        << (c.runtimeDir ? c.runtimeDir : "(unset)");
  }
  ::close(fd);
}

class PortalPickServiceTest : public ::testing::Test {
 protected:
  // A fatal failure here makes googletest skip the test body, which could do nothing without a
  // bus.
  void SetUp() override { ASSERT_FALSE(m_bus.address().isEmpty()) << m_bus.error().toStdString(); }

  // The caller owns the service returned. Tests shorten callDeadline where a silent portal has to
  // be waited out, and pass qtPlatform where the parent window matters.
  std::unique_ptr<PickService> open(std::chrono::milliseconds callDeadline = kPortalCallDeadline,
                                    std::string_view qtPlatform = {}) {
    return OpenPortalPickService(m_bus.address().toStdString(), qtPlatform, callDeadline);
  }

  // Sends one request, whose answer lands in answer.
  static void send(PickService& service, std::optional<PickService::Answer>& answer,
                   std::uintptr_t window = 0) {
    // The callback holds a reference to answer, so that variable must live for as long as an
    // answer can still arrive. An empty optional means that none has come.
    service.requestPick(window, [&answer](const PickService::Answer& a) { answer = a; });
  }

  // Asks once and waits for the answer.
  static std::optional<PickService::Answer> ask(PickService& service) {
    std::optional<PickService::Answer> answer;
    send(service, answer);
    // Waiting runs the event loop, without which no D-Bus message would be delivered. A timeout is
    // a non-fatal failure and returns an empty answer, so callers assert that there is one before
    // reading it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    return answer;
  }

  // Whether the service listens for the answer on the path of the portal's last request.
  bool listensForTheAnswer() {
    const QStringList paths = m_bus.requestPaths();
    return !paths.isEmpty() && m_bus.subscribedTo(paths.last());
  }

  // As a fixture member it outlives the services, which are locals of the test bodies and may
  // still send a Close while they are destroyed.
  test::FakePortalBus m_bus;
};

TEST_F(PortalPickServiceTest, WhereNoPortalCanPickEveryRequestIsUnavailable) {
  struct Case {
    const char* what;
    QStringList portal;  // empty: no portal on the bus
    bool bus = true;
  };
  for (const Case& c : {
           Case{"no bus", {}, false},
           Case{"no portal on the bus", {}},
           Case{"a portal older than PickColor", {"--version", "1"}},
           Case{"a portal without the method", {"--without-pick-color"}},
       }) {
    SCOPED_TRACE(c.what);
    if (!c.portal.isEmpty()) {
      ASSERT_TRUE(m_bus.startPortal(c.portal));
    }
    const auto service = c.bus ? open() : OpenPortalPickService(std::nullopt);
    const auto answer = ask(*service);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, Outcome::kUnavailable);
    EXPECT_EQ(answer->reason, Reason::kNoPortal);
    if (!c.portal.isEmpty()) {
      EXPECT_EQ(m_bus.pickColorCalls(), 0);
    }
    m_bus.killPortal();
  }
}

TEST_F(PortalPickServiceTest, AnAnswerWithoutAUsableColourPicksNothing) {
  // The portal's own answer of the wrong signature ends the request too.
  for (const char* reply : {"colour:nan,0.5,0.5", "colour:0.5,0.5", "ua{ss}", "ua{si}"}) {
    SCOPED_TRACE(reply);
    ASSERT_TRUE(m_bus.startPortal({"--answer", reply}));
    const auto service = open();
    const auto answer = ask(*service);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, Outcome::kDismissed);
    m_bus.killPortal();
  }
}

TEST_F(PortalPickServiceTest, APortalThatGoesAwayEndsTheRequestItHeld) {
  ASSERT_TRUE(m_bus.startPortal({"--hold", "--answer", "colour:1,1,1"}));
  const auto service = open();
  std::optional<PickService::Answer> answer;
  send(*service, answer);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_bus.pickColorCalls() == 1; }, 5000));
  m_bus.killPortal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
  EXPECT_EQ(answer->outcome, Outcome::kDismissed);
  // The next press finds no portal rather than a request still out.
  const auto next = ask(*service);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->outcome, Outcome::kUnavailable);
}

TEST_F(PortalPickServiceTest, OnlyThePortalsOwnResponseAnswers) {
  // Another client on the bus sends a Response while the request is out, before the portal
  // answers: one that knows the request's path, or one that tries every client and every path
  // a guessable token would give. Nothing it sends may decide, end or break the pick, whatever
  // its signature.
  for (const QStringList& impostor : {
           QStringList{"--impostor", "colour:0.2,0.4,0.6"},
           QStringList{"--impostor", "cancel"},
           QStringList{"--impostor", "ua{ss}"},
           QStringList{"--impostor", "ua{si}"},
           QStringList{"--blind-impostor", "colour:0.2,0.4,0.6"},
           QStringList{"--blind-impostor", "cancel"},
           QStringList{"--blind-impostor", "ua{ss}"},
           QStringList{"--blind-impostor", "ua{si}"},
       }) {
    SCOPED_TRACE(impostor.join(' ').toStdString());
    ASSERT_TRUE(m_bus.startPortal(QStringList{"--hold", "--answer", "colour:1,1,1"} + impostor));
    const auto service = open();
    std::optional<PickService::Answer> answer;
    send(*service, answer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_bus.pickColorCalls() == 1; }, 5000));
    // What must not come (an answer from another client, or one that crossed the Close) has
    // come by the end of a round trip over the bus, if it was sent.
    m_bus.roundTrip();
    EXPECT_FALSE(answer.has_value()) << "an answer from another client, colour " << answer->color;
    m_bus.answerHeld();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    EXPECT_EQ(answer->outcome, Outcome::kPicked);
    EXPECT_EQ(answer->color, 0xFFFFFFu);
    m_bus.killPortal();
  }
}

TEST_F(PortalPickServiceTest, APortalThatHandsItsNameOnEndsTheRequestAndItsSuccessorCannotAnswer) {
  // A second client queued for the portal's name gets it the moment the portal lets go, with no
  // moment in between without an owner, and answers on the request's path: while the request
  // is out, or before the portal's reply to PickColor has come.
  for (const QStringList& handOver : {QStringList{}, QStringList{"--hand-over-first"}}) {
    SCOPED_TRACE(handOver.join(' ').toStdString());
    ASSERT_TRUE(m_bus.startPortal(
        QStringList{"--hold", "--answer", "colour:1,1,1", "--successor", "colour:0.9,0.1,0.1"} +
        handOver));
    ASSERT_TRUE(m_bus.monitorSubscriptions());
    const auto service = open();
    std::optional<PickService::Answer> answer;
    send(*service, answer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_bus.pickColorCalls() == 1; }, 5000));
    if (handOver.isEmpty()) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return listensForTheAnswer(); }, 5000));
      EXPECT_TRUE(service->pickPending());
      m_bus.handOver();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    EXPECT_EQ(answer->outcome, Outcome::kDismissed) << "colour " << std::hex << answer->color;
    EXPECT_FALSE(service->pickPending());
    // Nor does the portal that let go answer it later.
    answer.reset();
    m_bus.answerHeld();
    m_bus.roundTrip();
    EXPECT_FALSE(answer.has_value());
    m_bus.killPortal();
  }
}

TEST_F(PortalPickServiceTest, TheAnswerCountsWhereverTheRequestTurnsOutToBe) {
  struct Case {
    const char* what;
    QStringList portal;
  };
  for (const Case& c : {
           Case{"on the path that the token gives", {}},
           // The answer may overtake the call's reply: it is watched for before the call.
           Case{"before the call's reply", {"--answer-first"}},
           Case{"on a path of the portal's own choosing", {"--own-path"}},
       }) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(m_bus.startPortal(QStringList{"--answer", "colour:0.2,0.4,0.6"} + c.portal));
    const auto service = open();
    const auto answer = ask(*service);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, Outcome::kPicked);
    EXPECT_EQ(answer->color, 0x996633u);
    m_bus.killPortal();
  }
}

// Tokens must differ between requests and also between services, which rules out a counter that
// starts again with each service.
TEST_F(PortalPickServiceTest, EachRequestHasAHandleTokenOfItsOwnThatNoOtherClientCanForetell) {
  ASSERT_TRUE(m_bus.startPortal({"--answer", "cancel"}));
  // Two runs of the program, two requests each.
  for (int run = 0; run < 2; ++run) {
    // A new service stands for a new run, since the old one is destroyed at the end of the loop's
    // body.
    const auto service = open();
    for (int request = 0; request < 2; ++request) ASSERT_TRUE(ask(*service));
  }
  const QStringList tokens = m_bus.handleTokens();
  ASSERT_EQ(tokens.size(), 4);
  // A set drops duplicates, so it keeps all four only if no two are equal.
  EXPECT_EQ(QSet<QString>(tokens.begin(), tokens.end()).size(), 4)
      << tokens.join(' ').toStdString();
  // Each is one element of the request's object path.
  const QRegularExpression pathElement(QStringLiteral("^[A-Za-z0-9_]+$"));
  // D-Bus allows only letters, digits and underscores in a path element; a token with a dash, such
  // as a plain UUID, would make the path invalid.
  for (const QString& token : tokens)
    EXPECT_TRUE(pathElement.match(token).hasMatch()) << token.toStdString();
}

TEST_F(PortalPickServiceTest, CancellingClosesTheRequestWhereverItIsAndDropsItsAnswer) {
  for (const QStringList& portal : {QStringList{}, QStringList{"--own-path"}}) {
    SCOPED_TRACE(portal.join(' ').toStdString());
    ASSERT_TRUE(m_bus.startPortal(QStringList{"--hold", "--answer", "colour:1,1,1"} + portal));
    ASSERT_TRUE(m_bus.monitorSubscriptions());
    const auto service = open();
    std::optional<PickService::Answer> answer;
    send(*service, answer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_bus.pickColorCalls() == 1; }, 5000));
    // The path comes with the call's reply: the service listens on it once the reply is in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listensForTheAnswer(); }, 5000));
    EXPECT_TRUE(service->pickPending());
    service->cancelPick();
    EXPECT_FALSE(service->pickPending());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_bus.closedPaths().isEmpty(); }, 5000));
    EXPECT_EQ(m_bus.closedPaths(), m_bus.requestPaths());
    // An answer that crossed the Close on its way finds no request.
    m_bus.answerHeld();
    m_bus.roundTrip();
    EXPECT_FALSE(answer.has_value());
    // Nor does the next request wait for it.
    std::optional<PickService::Answer> next;
    send(*service, next);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_bus.pickColorCalls() == 2; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listensForTheAnswer(); }, 5000));
    m_bus.answerHeld();
    ASSERT_TRUE(QTest::qWaitFor([&] { return next.has_value(); }, 5000));
    EXPECT_EQ(next->outcome, Outcome::kPicked);
    EXPECT_FALSE(answer.has_value());
    m_bus.killPortal();
  }
}

TEST_F(PortalPickServiceTest, AServiceReleasedWithARequestOutClosesItAndNeverAnswers) {
  ASSERT_TRUE(m_bus.startPortal({"--hold", "--answer", "colour:1,1,1"}));
  auto service = open();
  std::optional<PickService::Answer> answer;
  send(*service, answer);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_bus.pickColorCalls() == 1; }, 5000));
  service.reset();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_bus.closedPaths().isEmpty(); }, 5000));
  EXPECT_EQ(m_bus.closedPaths(), m_bus.requestPaths());
  m_bus.answerHeld();
  m_bus.roundTrip();
  EXPECT_FALSE(answer.has_value());
}

TEST_F(PortalPickServiceTest, ACallLeftUnansweredSaysSoOnceItsDeadlinePasses) {
  constexpr std::chrono::milliseconds kDeadline{300};
  struct Case {
    const char* muted;
    int closes;  // the request abandoned, once PickColor has gone out
  };
  for (const Case& c : {Case{"Introspect", 0}, Case{"Get", 0}, Case{"PickColor", 1}}) {
    SCOPED_TRACE(c.muted);
    ASSERT_TRUE(m_bus.startPortal({"--mute", c.muted, "--answer", "colour:1,1,1"}));
    const auto service = open(kDeadline);
    QElapsedTimer clock;
    clock.start();
    const auto answer = ask(*service);
    ASSERT_TRUE(answer);
    EXPECT_LT(clock.elapsed(), 3 * kDeadline.count());
    EXPECT_EQ(answer->outcome, Outcome::kUnavailable);
    EXPECT_EQ(answer->reason, Reason::kSilent);
    EXPECT_FALSE(service->pickPending());
    EXPECT_EQ(m_bus.closedPaths().size(), c.closes);
    m_bus.killPortal();
  }
}

TEST_F(PortalPickServiceTest, TheUsersChoosingInThePortalsPickerHasNoDeadline) {
  constexpr std::chrono::milliseconds kDeadline{300};
  ASSERT_TRUE(m_bus.startPortal({"--hold", "--answer", "colour:0.2,0.4,0.6"}));
  const auto service = open(kDeadline);
  std::optional<PickService::Answer> answer;
  send(*service, answer);
  QTest::qWait(4 * kDeadline.count());
  EXPECT_FALSE(answer.has_value());
  EXPECT_TRUE(service->pickPending());
  m_bus.answerHeld();
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
  EXPECT_EQ(answer->outcome, Outcome::kPicked);
  EXPECT_EQ(answer->color, 0x996633u);
}

// An X11 window is named by its number in lower-case hex without 0x, so 0x3a00007 becomes
// x11:3a00007. Elsewhere the name is left empty, even though a window number was passed.
TEST_F(PortalPickServiceTest, PickColorNamesTheWindowThatAsksWhereQtCanNameIt) {
  struct Case {
    const char* qtPlatform;
    std::uintptr_t window;
    const char* parentWindow;
  };
  // One portal serves all the rows, as only the service's platform and window change between them.
  ASSERT_TRUE(m_bus.startPortal({"--answer", "cancel"}));
  for (const Case& c : {
           Case{"xcb", 0x3a00007, "x11:3a00007"},
           Case{"xcb", 0xffffffff, "x11:ffffffff"},
           // Qt 6.4 has no handle of a Wayland window to give.
           Case{"wayland", 0x55d0c0ffee00, ""},
           Case{"offscreen", 1, ""},
       }) {
    SCOPED_TRACE(c.qtPlatform);
    const auto service = open(kPortalCallDeadline, c.qtPlatform);
    std::optional<PickService::Answer> answer;
    send(*service, answer, c.window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    ASSERT_FALSE(m_bus.parentWindows().isEmpty());
    // The portal's list grows with each row, so the newest entry is the one to compare.
    EXPECT_EQ(m_bus.parentWindows().last(), QLatin1String(c.parentWindow));
  }
}

}  // namespace
}  // namespace tintora

// The services and the waits need an event loop, hence the application object, which must exist
// before the tests run. Googletest takes its own options out of the arguments before Qt sees them.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
