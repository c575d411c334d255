#include "platform/portal/portal_screenshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QObject>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <atomic>
#include <utility>
#include <vector>

namespace tintora {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");
const QString kResponseSignature = QStringLiteral("ua{sv}");
constexpr uint kResponseSuccess = 0;
constexpr uint kResponseCancelled = 1;
// Answers kept while Screenshot's reply is still on its way; the portal sends one.
constexpr std::size_t kMostEarlyResponses = 4;

using Answer = ScreenshotService::Answer;
using Outcome = Answer::Outcome;
using Reason = Answer::Reason;

Answer NotTaken(Reason reason) { return {Outcome::kNotTaken, reason, {}}; }

// Whether a call failed for want of an answer in time rather than by the portal's answer.
bool WentUnanswered(const QDBusError& error) {
  return error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout;
}

// Whether the portal object's introspection data declares Screenshot.Screenshot.
bool DeclaresScreenshot(const QString& introspection) {
  QXmlStreamReader xml(introspection);
  bool inScreenshot = false;
  while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
    if (xml.name() == QLatin1String("interface")) {
      inScreenshot = xml.isStartElement() && xml.attributes().value("name") == kScreenshot;
    } else if (inScreenshot && xml.isStartElement() && xml.name() == QLatin1String("method") &&
               xml.attributes().value("name") == QLatin1String("Screenshot")) {
      return true;
    }
  }
  return false;
}

// 128 random bits: another client on the bus must not be able to work out the request's path.
QString NewHandleToken() {
  QRandomGenerator* random = QRandomGenerator::system();
  return QStringLiteral("tintora_%1%2")
      .arg(random->generate64(), 16, 16, QLatin1Char('0'))
      .arg(random->generate64(), 16, 16, QLatin1Char('0'));
}

// The path on which the portal will announce the request: it follows from our unique name and
// the token, so the answer is watched for before the call can possibly produce it.
QString RequestPath(const QString& uniqueName, const QString& token) {
  QString sender = uniqueName.mid(uniqueName.startsWith(QLatin1Char(':')) ? 1 : 0);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

QDBusConnection ConnectToBus(const std::optional<std::string>& address, const QString& name) {
  if (!address) return QDBusConnection(name);
  return QDBusConnection::connectToBus(QString::fromStdString(*address), name);
}

// The uri of a successful response's results; nothing when it is missing or not a string.
std::optional<QString> UriOfResults(const QVariantMap& results) {
  const QVariant uri = results.value(QStringLiteral("uri"));
  if (uri.userType() != QMetaType::QString) return std::nullopt;
  return uri.toString();
}

// The local path that a file: uri names, byte for byte as it names it (a file name need not be
// UTF-8); nothing for a uri of another scheme or host, with a query or a fragment, of a relative
// path, or with a NUL, which would cut the name short.
std::optional<QByteArray> LocalPathOf(const QString& uri) {
  const QUrl url(uri);
  if (!url.isValid() || url.scheme() != QLatin1String("file") || url.hasQuery() ||
      url.hasFragment()) {
    return std::nullopt;
  }
  if (!url.host().isEmpty() && url.host() != QLatin1String("localhost")) return std::nullopt;
  const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
  if (!path.startsWith('/') || path.contains('\0')) return std::nullopt;
  return path;
}

bool IsOwnRegularFile(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_uid == ::getuid();
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The image in the open file, decoded once, unless its header says it is larger than the limits.
std::optional<ScreenImage> Decode(int fd) {
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return std::nullopt;
  QImageReader reader(&file);
  reader.setAllocationLimit(static_cast<int>(kMostScreenshotBytes >> 20));
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() || size.width() > kMostScreenshotSide ||
      size.height() > kMostScreenshotSide ||
      std::size_t(size.width()) * std::size_t(size.height()) * 4 > kMostScreenshotBytes) {
    return std::nullopt;
  }
  QImage decoded;
  if (!reader.read(&decoded) || decoded.size() != size) return std::nullopt;
  auto image =
      std::make_shared<const QImage>(std::move(decoded).convertToFormat(QImage::Format_RGB32));
  if (image->isNull()) return std::nullopt;
  ScreenImage screen;
  screen.width = image->width();
  screen.height = image->height();
  screen.stride = static_cast<std::size_t>(image->bytesPerLine()) / sizeof(std::uint32_t);
  screen.pixels = reinterpret_cast<const std::uint32_t*>(image->constBits());
  screen.owner = std::move(image);
  return screen;
}

// Takes the screenshot file that uri names: decodes it (unless told not to) and removes it,
// where lstat finds there a regular file of the user's own. Nothing else there is read or removed:
// not the target of a link, which could be any of the user's files, nor a file that another user
// could have filled, nor a FIFO, which would block the read. The file read is the one found, and
// the name is removed only while it still names that file.
Answer TakeFile(const QString& uri, bool decode) {
  const std::optional<QByteArray> path = LocalPathOf(uri);
  if (!path) return NotTaken(Reason::kFailed);
  struct stat named {};
  if (::lstat(path->constData(), &named) != 0) return NotTaken(Reason::kUnreadable);
  if (!IsOwnRegularFile(named)) return NotTaken(Reason::kForeignFile);
  Answer answer = NotTaken(Reason::kUnreadable);
  if (decode) {
    const int fd =
        ::open(path->constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
      struct stat opened {};
      if (::fstat(fd, &opened) != 0 || !SameFile(opened, named)) {
        answer = NotTaken(Reason::kForeignFile);
      } else if (std::optional<ScreenImage> image = Decode(fd)) {
        answer = {Outcome::kTaken, Reason::kFailed, std::move(*image)};
      }
      ::close(fd);
    }
  }
  struct stat now {};
  if (::lstat(path->constData(), &now) == 0 && SameFile(now, named) && IsOwnRegularFile(now)) {
    ::unlink(path->constData());
  }
  return answer;
}

class PortalScreenshotService final : public QObject, public ScreenshotService {
  Q_OBJECT

 public:
  PortalScreenshotService(const std::optional<std::string>& busAddress, std::string_view qtPlatform,
                          const PortalScreenshotSettings& settings)
      : m_connectionName(nextConnectionName()),
        m_bus(ConnectToBus(busAddress, m_connectionName)),
        m_qtPlatform(qtPlatform),
        m_callDeadlineMs(static_cast<int>(settings.callDeadline.count())),
        m_answerDeadlineMs(static_cast<int>(settings.answerDeadline.count())),
        m_picturesFolder(settings.picturesFolder.empty()
                             ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                             : QString::fromStdString(settings.picturesFolder)) {
    // A portal that goes away or hands its name on takes the request it holds with it; without
    // this, that request would stay out for good, or the name's next owner could answer it.
    auto* watcher =
        new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &PortalScreenshotService::ownerChanged);
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, [this] {
      abandonRequest();
      finish(NotTaken(Reason::kSilent));
    });
  }

  ~PortalScreenshotService() override {
    cancel();
    QDBusConnection::disconnectFromBus(m_connectionName);
  }

  void request(std::uintptr_t window, AnswerHandler handler) override {
    if (m_handler) return;
    m_handler = std::move(handler);
    m_parentWindow = QString::fromStdString(PortalParentWindow(m_qtPlatform, window));
    if (!m_bus.isConnected()) {
      const int request = m_request;
      QTimer::singleShot(0, this, [this, request] {
        if (request == m_request) finish(NotTaken(Reason::kNoPortal));
      });
      return;
    }
    checkMethod();
  }

  bool pending() const override { return static_cast<bool>(m_handler); }

  void cancel() override {
    if (!m_handler) return;
    abandonRequest();
    endRequest();
  }

 private slots:
  // Every Response on a watched path that the portal itself sends, whatever its arguments: they
  // are decoded only once their signature is known to be the documented one, since decoding
  // another (ua{ss}) as a{sv} crashes inside libdbus.
  void responded(const QDBusMessage& response) {
    if (removeClosedAnswer(response) || !m_handler) return;
    // An answer that overtakes Screenshot's reply waits for it to tell who took the call.
    if (m_owner.isEmpty()) {
      if (m_early.size() < kMostEarlyResponses) m_early.push_back(response);
      return;
    }
    // Whoever owns the portal's name now, only the owner that took the call holds the request.
    if (response.service() != m_owner || response.path() != m_requestPath) return;
    if (response.signature() != kResponseSignature) {
      finish(NotTaken(Reason::kFailed));
      return;
    }
    const QVariantList arguments = response.arguments();
    const uint code = arguments.at(0).toUInt();
    if (code == kResponseCancelled) {
      finish(NotTaken(QFileInfo(m_picturesFolder).isDir() ? Reason::kRefused
                                                          : Reason::kNoPicturesFolder));
      return;
    }
    const auto uri = code == kResponseSuccess
                         ? UriOfResults(qdbus_cast<QVariantMap>(arguments.at(1)))
                         : std::nullopt;
    if (!uri) {
      finish(NotTaken(Reason::kFailed));
      return;
    }
    // Nothing of this request may run once the handler has: end it before the file is read.
    AnswerHandler handler = endRequest();
    const Answer answer = TakeFile(*uri, true);
    if (handler) handler(answer);
  }

 private:
  // A request closed by cancel() whose answer may still come, if it had crossed the Close: its
  // file is removed unread.
  struct Closed {
    QString path;
    QString owner;  // empty while Screenshot's reply had not come
    int request = 0;
  };

  // Before Screenshot no request is out: a call to a portal that has gone fails on its own, and the
  // news of an earlier owner's end must not end a request sent to its successor. Once Screenshot
  // is out, the name's owner at its reply holds the request: a change from that one ends it; news
  // before the reply counts only where the owner it names is not the one that replies.
  void ownerChanged(const QString&, const QString&, const QString& newOwner) {
    if (m_requestPath.isEmpty()) return;
    if (m_owner.isEmpty() && !newOwner.isEmpty()) {
      m_ownerSeen = newOwner;
      return;
    }
    if (!m_owner.isEmpty()) closeRequest();
    finish(NotTaken(Reason::kFailed));
  }

  // Screenshot's reply comes from the unique name that took the call, which alone may answer it.
  void takeOwner(const QString& owner) {
    if (m_ownerSeen && *m_ownerSeen != owner) {
      m_owner = owner;
      closeRequest();
      finish(NotTaken(Reason::kFailed));
      return;
    }
    m_owner = owner;
    for (const QDBusMessage& response : std::exchange(m_early, {})) {
      if (!m_handler) return;
      responded(response);
    }
  }

  static QString nextConnectionName() {
    static std::atomic<int> count = 0;
    return QStringLiteral("tintora-screenshot-%1").arg(++count);
  }

  // Sends the call and hands its reply to onReply, unless this request has ended meanwhile; a call
  // that goes unanswered past the deadline ends the request.
  template <typename Reply, typename OnReply>
  void call(const QDBusMessage& message, OnReply onReply) {
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, m_callDeadlineMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, onReply, request = m_request](QDBusPendingCallWatcher* finished) {
              finished->deleteLater();
              if (request != m_request) return;
              const Reply reply(*finished);
              if (reply.isError() && WentUnanswered(reply.error())) {
                abandonRequest();
                finish(NotTaken(Reason::kSilent));
              } else {
                onReply(reply);
              }
            });
  }

  // A portal without a backend for screenshots has no Screenshot interface at all.
  void checkMethod() {
    call<QDBusPendingReply<QString>>(
        QDBusMessage::createMethodCall(kService, kPath,
                                       QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                       QStringLiteral("Introspect")),
        [this](const QDBusPendingReply<QString>& reply) {
          if (reply.isError() || !DeclaresScreenshot(reply.value())) {
            finish(NotTaken(Reason::kNoPortal));
          } else {
            sendScreenshot();
          }
        });
  }

  void sendScreenshot() {
    const QString token = NewHandleToken();
    watchRequest(RequestPath(m_bus.baseService(), token));
    QDBusMessage shot =
        QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("Screenshot"));
    shot << m_parentWindow
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), false}};
    m_answerTimer.start(m_answerDeadlineMs);
    call<QDBusPendingReply<QDBusObjectPath>>(
        shot, [this](const QDBusPendingReply<QDBusObjectPath>& reply) {
          if (reply.isError()) {
            finish(NotTaken(Reason::kFailed));
            return;
          }
          if (reply.value().path() != m_requestPath) {
            // The portal chose a path of its own: that one is the request.
            watchRequest(reply.value().path());
          }
          takeOwner(reply.reply().service());
        });
  }

  void subscribe(const QString& path) {
    // Any client may send a signal on this path: naming the portal's service lets only the
    // portal's own reach responded.
    m_bus.connect(kService, path, kRequest, kResponse, this, SLOT(responded(QDBusMessage)));
  }

  void unsubscribe(const QString& path) {
    m_bus.disconnect(kService, path, kRequest, kResponse, this, SLOT(responded(QDBusMessage)));
  }

  void watchRequest(const QString& path) {
    unwatchRequest();
    m_requestPath = path;
    subscribe(m_requestPath);
  }

  void unwatchRequest() {
    if (m_requestPath.isEmpty()) return;
    unsubscribe(m_requestPath);
    m_requestPath.clear();
  }

  // Keeps the subscription of the request being cancelled for as long as its answer may come.
  void keepWatchingClosed() {
    if (m_requestPath.isEmpty()) return;
    const int id = ++m_closedCount;
    m_closed.push_back({std::exchange(m_requestPath, {}), m_owner, id});
    QTimer::singleShot(m_answerDeadlineMs, this, [this, id] { forgetClosed(id); });
  }

  void forgetClosed(int id) {
    for (auto it = m_closed.begin(); it != m_closed.end(); ++it) {
      if (it->request != id) continue;
      // A request that is out again on the same path keeps its subscription.
      if (it->path != m_requestPath) unsubscribe(it->path);
      m_closed.erase(it);
      return;
    }
  }

  // Whether the response answers a closed request; if it names a file, that is removed unread.
  bool removeClosedAnswer(const QDBusMessage& response) {
    for (const Closed& closed : m_closed) {
      if (closed.path != response.path()) continue;
      if (!closed.owner.isEmpty() && response.service() != closed.owner) return true;
      if (response.signature() == kResponseSignature &&
          response.arguments().at(0).toUInt() == kResponseSuccess) {
        if (const auto uri = UriOfResults(qdbus_cast<QVariantMap>(response.arguments().at(1)))) {
          TakeFile(*uri, false);
        }
      }
      forgetClosed(closed.request);
      return true;
    }
    return false;
  }

  // Asks the portal to end the request that is out, once Screenshot has gone out; the portal then
  // sends no answer, and one already on its way finds no request.
  void closeRequest() {
    if (m_requestPath.isEmpty()) return;
    m_bus.send(QDBusMessage::createMethodCall(m_owner.isEmpty() ? kService : m_owner, m_requestPath,
                                              kRequest, QStringLiteral("Close")));
  }

  // Closes the request that the program gives up on, whose answer may come all the same.
  void abandonRequest() {
    closeRequest();
    keepWatchingClosed();
  }

  // Ends the request that is out, if any, and gives its handler.
  AnswerHandler endRequest() {
    unwatchRequest();
    m_answerTimer.stop();
    m_owner.clear();
    m_ownerSeen.reset();
    m_early.clear();
    ++m_request;
    return std::exchange(m_handler, {});
  }

  void finish(const Answer& answer) {
    // A stray signal on a path still watched finds no request to end.
    if (AnswerHandler handler = endRequest()) handler(answer);
  }

  QString m_connectionName;
  QDBusConnection m_bus;
  std::string m_qtPlatform;
  int m_callDeadlineMs;
  int m_answerDeadlineMs;
  QString m_picturesFolder;
  QTimer m_answerTimer;
  AnswerHandler m_handler;  // set while a request is out
  int m_request = 0;        // tells a late reply of an ended request from the current one
  QString m_parentWindow;
  QString m_requestPath;
  QString m_owner;                     // the unique name that took Screenshot, once its reply came
  std::optional<QString> m_ownerSeen;  // the name's owner as the news told it before that reply
  std::vector<QDBusMessage> m_early;   // answers that came before that reply
  std::vector<Closed> m_closed;
  int m_closedCount = 0;
};

}  // namespace

std::unique_ptr<ScreenshotService> OpenPortalScreenshot(
    const std::optional<std::string>& busAddress, std::string_view qtPlatform,
    const PortalScreenshotSettings& settings) {
  return std::make_unique<PortalScreenshotService>(busAddress, qtPlatform, settings);
}

}  // namespace tintora

#include "portal_screenshot.moc"
