// The portal screenshot service against the fake portal on a private session bus: the image that
// comes back, what becomes of the file the answer names, and each reason for no image.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <array>

#include "platform/portal/portal_screenshot.h"
#include "tests/support/fake_portal_bus.h"

namespace tintora {
namespace {

using Answer = ScreenshotService::Answer;
using Outcome = Answer::Outcome;
using Reason = Answer::Reason;

// Eight distinct colours, each row its own, so that a swap of channels, rows or columns shows.
constexpr int kWidth = 4;
constexpr int kHeight = 2;
constexpr std::array<std::uint32_t, kWidth* kHeight> kPixels = {
    0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF,  //
    0xFF000000, 0xFF123456, 0xFFFEDCBA, 0xFF808081,
};

QByteArray TestPng() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) image.setPixel(x, y, kPixels[y * kWidth + x]);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// Paths as bytes, since a file name need not be UTF-8.
bool WriteFile(const QByteArray& path, const QByteArray& bytes) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  const bool written = ::write(fd, bytes.constData(), bytes.size()) == bytes.size();
  return ::close(fd) == 0 && written;
}

// Whether anything is at path, without following a link there.
bool Exists(const QByteArray& path) {
  struct stat status {};
  return ::lstat(path.constData(), &status) == 0;
}

// The file: uri of path, every byte that needs it percent-encoded.
QString UriOf(const QByteArray& path) {
  return QStringLiteral("file://") + QString::fromLatin1(path.toPercentEncoding("/"));
}

// The CRC-32 of a PNG chunk's type and data.
quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<quint8>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

QByteArray BigEndian(quint32 value) {
  QByteArray bytes(4, 0);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (24 - 8 * i));
  return bytes;
}

QByteArray Chunk(const char* type, const QByteArray& data) {
  const QByteArray typed = QByteArray(type) + data;
  return BigEndian(static_cast<quint32>(data.size())) + typed + BigEndian(Crc32(typed));
}

// A grey PNG of this size, valid to its checksums; with pixels false its header alone, which
// tells the size all the same.
QByteArray GreyPng(int width, int height, bool pixels = true) {
  QByteArray header = BigEndian(static_cast<quint32>(width)) +
                      BigEndian(static_cast<quint32>(height)) +
                      QByteArray("\x08\x00\x00\x00\x00", 5);
  QByteArray png = QByteArray("\x89PNG\r\n\x1a\n") + Chunk("IHDR", header);
  if (pixels) {
    // Each row: filter type none, then its grey bytes; qCompress prefixes the zlib stream with
    // the length.
    const QByteArray row = QByteArray(1, '\0') + QByteArray(width, '\x7f');
    const QByteArray rows = row.repeated(height);
    png += Chunk("IDAT", qCompress(rows).mid(4));
  }
  return png + Chunk("IEND", {});
}

class PortalScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(m_bus.address().isEmpty()) << m_bus.error().toStdString();
    ASSERT_TRUE(m_dir.isValid());
  }

  // The pictures folder exists unless a test says otherwise.
  std::unique_ptr<ScreenshotService> open(PortalScreenshotSettings settings = {},
                                          std::string_view qtPlatform = {}) {
    if (settings.picturesFolder.empty()) settings.picturesFolder = m_dir.path().toStdString();
    return OpenPortalScreenshot(m_bus.address().toStdString(), qtPlatform, settings);
  }

  QByteArray path(const QByteArray& name) const { return QFile::encodeName(m_dir.path()) + name; }

  // Writes the test image at path and returns the answer that names it.
  QString shotAt(const QByteArray& path) {
    EXPECT_TRUE(WriteFile(path, TestPng())) << path.constData();
    return QStringLiteral("uri:") + UriOf(path);
  }

  static void send(ScreenshotService& service, std::optional<Answer>& answer,
                   std::uintptr_t window = 0) {
    service.request(window, [&answer](const Answer& a) {
      EXPECT_FALSE(answer.has_value()) << "a second answer";
      answer = a;
    });
  }

  static std::optional<Answer> ask(ScreenshotService& service) {
    std::optional<Answer> answer;
    send(service, answer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    return answer;
  }

  // Whether the service listens for the answer on the path of the portal's last request.
  bool listensForTheAnswer() {
    const QStringList paths = m_bus.requestPaths();
    return !paths.isEmpty() && m_bus.subscribedTo(paths.last());
  }

  // Asks for a shot on a portal of its own that gives this answer; the reason for no image.
  std::optional<Reason> reasonFor(const QString& portalAnswer) {
    EXPECT_TRUE(m_bus.startPortal({"--answer", portalAnswer}));
    const auto service = open();
    const auto answer = ask(*service);
    m_bus.killPortal();
    if (!answer) return std::nullopt;
    EXPECT_EQ(answer->outcome, Outcome::kNotTaken);
    return answer->reason;
  }

  test::FakePortalBus m_bus;
  QTemporaryDir m_dir;
};

void ExpectTheTestImage(const ScreenImage& image) {
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);
  ASSERT_NE(image.pixels, nullptr);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      EXPECT_EQ(image.at(x, y), kPixels[y * kWidth + x]) << x << "," << y;
    }
  }
}

TEST_F(PortalScreenshotTest, TheImageComesBackPixelExactAndItsFileIsGone) {
  struct Case {
    const char* what;
    QByteArray name;
    const char* host = "";
  };
  for (const Case& c : {
           Case{"a plain name", "/shot.png"},
           Case{"a name that needs percent-encoding", "/a b%#?\xc3\xa9.png"},
           Case{"a name that is not UTF-8", "/\xff\xfe.png"},
           Case{"the local host named", "/localhost.png", "localhost"},
       }) {
    SCOPED_TRACE(c.what);
    const QByteArray file = path(c.name);
    ASSERT_TRUE(WriteFile(file, TestPng()));
    QString uri = UriOf(file);
    uri.insert(7, QLatin1String(c.host));
    ASSERT_TRUE(m_bus.startPortal({"--answer", QStringLiteral("uri:") + uri}));
    std::optional<Answer> answer;
    {
      const auto service = open({}, "xcb");
      send(*service, answer, 0x3a00007);
      ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    }
    // The image outlives the service that took it.
    EXPECT_EQ(answer->outcome, Outcome::kTaken) << static_cast<int>(answer->reason);
    ExpectTheTestImage(answer->image);
    EXPECT_FALSE(Exists(file));
    EXPECT_EQ(m_bus.interactiveOptions(), QStringList{"false"});
    EXPECT_EQ(m_bus.parentWindows(), QStringList{"x11:3a00007"});
    ASSERT_EQ(m_bus.handleTokens().size(), 1);
    EXPECT_FALSE(m_bus.handleTokens().first().isEmpty());
    m_bus.killPortal();
    // Left behind, a name that is not UTF-8 would keep the folder from going.
    ::unlink(file.constData());
  }
}

TEST_F(PortalScreenshotTest, WhatIsNoRegularFileOfTheUsersOwnIsNeitherReadNorRemoved) {
  const QByteArray target = path("/target.png");
  ASSERT_TRUE(WriteFile(target, TestPng()));
  const QByteArray link = path("/link.png");
  ASSERT_EQ(::symlink(target.constData(), link.constData()), 0);
  const QByteArray folder = path("/folder.png");
  ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  // Opened as a file, it would block until some writer came.
  const QByteArray fifo = path("/fifo.png");
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  for (const QByteArray& named : {link, folder, fifo}) {
    SCOPED_TRACE(named.constData());
    EXPECT_EQ(reasonFor(QStringLiteral("uri:") + UriOf(named)), Reason::kForeignFile);
    EXPECT_TRUE(Exists(named));
  }
  struct stat status {};
  ASSERT_EQ(::lstat(link.constData(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  EXPECT_TRUE(Exists(target));
}

TEST_F(PortalScreenshotTest, AnotherUsersFileIsNeitherReadNorRemoved) {
  if (::getuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  constexpr uid_t kNobody = 65534;
  const QByteArray file = path("/theirs.png");
  ASSERT_TRUE(WriteFile(file, TestPng()));
  ASSERT_EQ(::chown(file.constData(), kNobody, static_cast<gid_t>(-1)), 0);
  EXPECT_EQ(reasonFor(QStringLiteral("uri:") + UriOf(file)), Reason::kForeignFile);
  EXPECT_TRUE(Exists(file));
}

TEST_F(PortalScreenshotTest, AnAnswerThatNamesNoLocalFileFailsAndTouchesNothing) {
  const QByteArray file = path("/shot.png");
  ASSERT_TRUE(WriteFile(file, TestPng()));
  const QString uri = UriOf(file);
  const QString local = uri.mid(7);
  for (const QString& answer : {
           QStringLiteral("uri:http://localhost") + local,
           QStringLiteral("uri:file://elsewhere") + local,
           QStringLiteral("uri:") + local,
           QStringLiteral("uri:file:shot.png"),
           QStringLiteral("uri:"),
           // Cut at the NUL, the name would be the file's.
           QStringLiteral("uri:") + uri + QStringLiteral("%00.png"),
           QStringLiteral("uri:") + uri + QStringLiteral("#fragment"),
           // A success without a uri.
           QStringLiteral("colour:0.2,0.4,0.6"),
       }) {
    SCOPED_TRACE(answer.toStdString());
    // Each case on its own, should one before it have removed the file.
    if (!Exists(file)) {
      ASSERT_TRUE(WriteFile(file, TestPng()));
    }
    EXPECT_EQ(reasonFor(answer), Reason::kFailed);
    EXPECT_TRUE(Exists(file));
  }
}

TEST_F(PortalScreenshotTest, AFileThatIsNoImageOrTooLargeIsUnreadableAndRemovedAllTheSame) {
  // At the limit, the image is taken.
  const QByteArray widest = path("/widest.png");
  ASSERT_TRUE(WriteFile(widest, GreyPng(kMostScreenshotSide, 1)));
  ASSERT_TRUE(m_bus.startPortal({"--answer", QStringLiteral("uri:") + UriOf(widest)}));
  {
    const auto service = open();
    const auto answer = ask(*service);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->outcome, Outcome::kTaken) << static_cast<int>(answer->reason);
    EXPECT_EQ(answer->image.width, kMostScreenshotSide);
    EXPECT_EQ(answer->image.at(kMostScreenshotSide - 1, 0), 0xFF7F7F7Fu);
    EXPECT_FALSE(Exists(widest));
  }
  m_bus.killPortal();
  const QByteArray png = TestPng();
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  for (const Case& c : {
           Case{"empty", {}},
           Case{"no image", "not an image at all"},
           Case{"a PNG cut short", png.left(png.size() / 2)},
           // Valid images, wider or taller than any desktop.
           Case{"too wide", GreyPng(kMostScreenshotSide + 1, 1)},
           Case{"too tall", GreyPng(1, kMostScreenshotSide + 1)},
           // 1.6 GB at four bytes a pixel, within the sides: refused before any is allocated.
           Case{"too many pixels", GreyPng(20000, 20000, false)},
       }) {
    SCOPED_TRACE(c.what);
    const QByteArray file = path("/shot.img");
    ASSERT_TRUE(WriteFile(file, c.bytes));
    EXPECT_EQ(reasonFor(QStringLiteral("uri:") + UriOf(file)), Reason::kUnreadable);
    EXPECT_FALSE(Exists(file));
  }
}

TEST_F(PortalScreenshotTest, EachRefusalOrFailureSaysWhy) {
  const std::string missing = m_dir.filePath(QStringLiteral("Pictures")).toStdString();
  struct Case {
    const char* what;
    QStringList portal;  // empty: no portal on the bus
    Reason reason;
    std::string picturesFolder = {};  // empty: one that exists
    bool bus = true;
  };
  for (const Case& c : {
           Case{"refused", {"--answer", "cancel"}, Reason::kRefused},
           Case{"refused without a pictures folder",
                {"--answer", "cancel"},
                Reason::kNoPicturesFolder,
                missing},
           Case{"failed", {"--answer", "error"}, Reason::kFailed},
           // The portal's own answer, of the wrong signature.
           Case{"malformed", {"--answer", "ua{ss}"}, Reason::kFailed},
           Case{"a portal without Screenshot", {"--without-screenshot"}, Reason::kNoPortal},
           Case{"no portal on the bus", {}, Reason::kNoPortal},
           Case{"no bus", {}, Reason::kNoPortal, {}, false},
       }) {
    SCOPED_TRACE(c.what);
    if (!c.portal.isEmpty()) {
      ASSERT_TRUE(m_bus.startPortal(c.portal));
    }
    PortalScreenshotSettings settings;
    settings.picturesFolder = c.picturesFolder;
    const auto service = c.bus ? open(settings) : OpenPortalScreenshot(std::nullopt);
    const auto answer = ask(*service);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, Outcome::kNotTaken);
    EXPECT_EQ(answer->reason, c.reason);
    EXPECT_FALSE(service->pending());
    if (c.reason == Reason::kNoPortal && !c.portal.isEmpty()) {
      EXPECT_EQ(m_bus.screenshotCalls(), 0);
    }
    m_bus.killPortal();
  }
}

TEST_F(PortalScreenshotTest, APortalThatNeverAnswersRunsOutOfTimeAndItsLateFileIsRemoved) {
  constexpr std::chrono::milliseconds kDeadline{300};
  const QByteArray file = path("/late.png");
  const QString late = shotAt(file);
  struct Case {
    const char* what;
    QStringList portal;
    int closes;  // the request abandoned, once Screenshot has gone out
  };
  for (const Case& c : {
           Case{"no answer to the request", {"--hold"}, 1},
           Case{"no reply to Screenshot", {"--mute", "Screenshot"}, 1},
           Case{"no reply to Introspect", {"--mute", "Introspect"}, 0},
       }) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(m_bus.startPortal(QStringList{"--answer", late} + c.portal));
    PortalScreenshotSettings settings;
    settings.callDeadline = kDeadline;
    settings.answerDeadline = kDeadline;
    const auto service = open(settings);
    const auto answer = ask(*service);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, Outcome::kNotTaken);
    EXPECT_EQ(answer->reason, Reason::kSilent);
    EXPECT_FALSE(service->pending());
    EXPECT_EQ(m_bus.closedPaths().size(), c.closes);
    m_bus.killPortal();
  }
  // An answer that comes after all leaves no picture behind, and runs no handler twice.
  ASSERT_TRUE(m_bus.startPortal({"--hold", "--answer", late}));
  PortalScreenshotSettings settings;
  settings.answerDeadline = kDeadline;
  const auto service = open(settings);
  const auto answer = ask(*service);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->reason, Reason::kSilent);
  EXPECT_TRUE(Exists(file));
  m_bus.answerHeld();
  m_bus.roundTrip();
  EXPECT_FALSE(Exists(file));
}

TEST_F(PortalScreenshotTest, CancellingClosesTheRequestRunsNoHandlerAndRemovesAFileThatCrossedIt) {
  const QByteArray crossed = path("/crossed.png");
  const QByteArray next = path("/next.png");
  ASSERT_TRUE(m_bus.startPortal({"--hold", "--answer", shotAt(crossed), "--answer", shotAt(next)}));
  ASSERT_TRUE(m_bus.monitorSubscriptions());
  const auto service = open();
  std::optional<Answer> answer;
  send(*service, answer);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_bus.screenshotCalls() == 1; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return listensForTheAnswer(); }, 5000));
  // One request at a time: a second while it is out is ignored.
  std::optional<Answer> second;
  send(*service, second);
  EXPECT_TRUE(service->pending());
  service->cancel();
  EXPECT_FALSE(service->pending());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_bus.closedPaths().isEmpty(); }, 5000));
  EXPECT_EQ(m_bus.closedPaths(), m_bus.requestPaths());
  // The answer that crossed the Close finds no request, and its file goes unread.
  m_bus.answerHeld();
  m_bus.roundTrip();
  EXPECT_FALSE(answer.has_value());
  EXPECT_FALSE(second.has_value());
  EXPECT_FALSE(Exists(crossed));
  EXPECT_EQ(m_bus.screenshotCalls(), 1);
  // Nor does the next request wait for it.
  std::optional<Answer> after;
  send(*service, after);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_bus.screenshotCalls() == 2; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return listensForTheAnswer(); }, 5000));
  m_bus.answerHeld();
  ASSERT_TRUE(QTest::qWaitFor([&] { return after.has_value(); }, 5000));
  EXPECT_EQ(after->outcome, Outcome::kTaken);
  ExpectTheTestImage(after->image);
  EXPECT_FALSE(Exists(next));
  EXPECT_FALSE(answer.has_value());
}

TEST_F(PortalScreenshotTest, AServiceReleasedWithARequestOutClosesItAndNeverAnswers) {
  ASSERT_TRUE(m_bus.startPortal({"--hold", "--answer", shotAt(path("/shot.png"))}));
  auto service = open();
  std::optional<Answer> answer;
  send(*service, answer);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_bus.screenshotCalls() == 1; }, 5000));
  service.reset();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_bus.closedPaths().isEmpty(); }, 5000));
  EXPECT_EQ(m_bus.closedPaths(), m_bus.requestPaths());
  m_bus.answerHeld();
  m_bus.roundTrip();
  EXPECT_FALSE(answer.has_value());
}

TEST_F(PortalScreenshotTest, OnlyThePortalsOwnResponseAnswers) {
  // Another client sends a Response while the request is out: it must neither decide the answer
  // nor have the service read or remove the file it names, a file of the user's own.
  const QByteArray shot = path("/shot.png");
  const QByteArray bait = path("/bait.png");
  ASSERT_TRUE(WriteFile(bait, TestPng()));
  const QString baitAnswer = QStringLiteral("uri:") + UriOf(bait);
  for (const QStringList& impostor : {
           QStringList{"--impostor", baitAnswer},
           QStringList{"--impostor", "cancel"},
           QStringList{"--impostor", "ua{ss}"},
           QStringList{"--blind-impostor", baitAnswer},
           QStringList{"--blind-impostor", "error"},
       }) {
    SCOPED_TRACE(impostor.join(' ').toStdString());
    ASSERT_TRUE(m_bus.startPortal(QStringList{"--hold", "--answer", shotAt(shot)} + impostor));
    const auto service = open();
    std::optional<Answer> answer;
    send(*service, answer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_bus.screenshotCalls() == 1; }, 5000));
    m_bus.roundTrip();
    EXPECT_FALSE(answer.has_value()) << "an answer from another client";
    EXPECT_TRUE(Exists(bait));
    m_bus.answerHeld();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    EXPECT_EQ(answer->outcome, Outcome::kTaken) << static_cast<int>(answer->reason);
    ExpectTheTestImage(answer->image);
    EXPECT_FALSE(Exists(shot));
    EXPECT_TRUE(Exists(bait));
    m_bus.killPortal();
  }
}

TEST_F(PortalScreenshotTest, APortalThatGoesAwayEndsTheRequestItHeld) {
  ASSERT_TRUE(m_bus.startPortal({"--hold", "--answer", "cancel"}));
  const auto service = open();
  std::optional<Answer> answer;
  send(*service, answer);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_bus.screenshotCalls() == 1; }, 5000));
  m_bus.killPortal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
  EXPECT_EQ(answer->outcome, Outcome::kNotTaken);
  EXPECT_EQ(answer->reason, Reason::kFailed);
  EXPECT_FALSE(service->pending());
}

}  // namespace
}  // namespace tintora

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
