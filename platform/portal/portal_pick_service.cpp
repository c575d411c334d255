#include "platform/portal/portal_pick_service.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>
#include <QXmlStreamReader>
#include <atomic>
#include <utility>
#include <vector>

#include "platform/portal/portal_color.h"

namespace tintora {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");
const QString kResponseSignature = QStringLiteral("ua{sv}");
constexpr uint kFirstVersionWithPickColor = 2;
constexpr uint kResponseSuccess = 0;
// Answers kept while PickColor's reply is still on its way; the portal sends one.
constexpr std::size_t kMostEarlyResponses = 4;

using Answer = PickService::Answer;
using Outcome = Answer::Outcome;

using Reason = Answer::Reason;

Answer Picked(std::uint32_t color) { return {Outcome::kPicked, color}; }
Answer Dismissed() { return {Outcome::kDismissed}; }
Answer Unavailable() { return {Outcome::kUnavailable, 0, Reason::kNoPortal}; }
Answer Silent() { return {Outcome::kUnavailable, 0, Reason::kSilent}; }

// Whether a call failed for want of an answer in time rather than by the portal's answer.
bool WentUnanswered(const QDBusError& error) {
  return error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout;
}

// Whether the portal object's introspection data declares Screenshot.PickColor.
bool DeclaresPickColor(const QString& introspection) {
  QXmlStreamReader xml(introspection);
  bool inScreenshot = false;
  while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
    if (xml.name() == QLatin1String("interface")) {
      inScreenshot = xml.isStartElement() && xml.attributes().value("name") == kScreenshot;
    } else if (inScreenshot && xml.isStartElement() && xml.name() == QLatin1String("method") &&
               xml.attributes().value("name") == QLatin1String("PickColor")) {
      return true;
    }
  }
  return false;
}

// The colour word of a successful response's "color", a struct of three doubles; nothing when
// it is missing or malformed.
std::optional<std::uint32_t> ColorOfResults(const QVariantMap& results) {
  const QVariant color = results.value(QStringLiteral("color"));
  if (color.userType() != qMetaTypeId<QDBusArgument>()) return std::nullopt;
  const auto argument = color.value<QDBusArgument>();
  if (argument.currentSignature() != QLatin1String("(ddd)")) return std::nullopt;
  double red = 0, green = 0, blue = 0;
  argument.beginStructure();
  argument >> red >> green >> blue;
  argument.endStructure();
  return ColorFromPortal(red, green, blue);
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

class PortalPickService final : public QObject, public PickService {
  Q_OBJECT

 public:
  PortalPickService(const std::optional<std::string>& busAddress, std::string_view qtPlatform,
                    std::chrono::milliseconds callDeadline)
      : m_connectionName(nextConnectionName()),
        m_bus(ConnectToBus(busAddress, m_connectionName)),
        m_qtPlatform(qtPlatform),
        m_callDeadlineMs(static_cast<int>(callDeadline.count())) {
    // A portal that goes away or hands its name on takes the request it holds with it; without
    // this, that request would stay out for good, or the name's next owner could answer it.
    auto* watcher =
        new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &PortalPickService::ownerChanged);
  }

  ~PortalPickService() override {
    cancelPick();
    QDBusConnection::disconnectFromBus(m_connectionName);
  }

  void requestPick(std::uintptr_t window, AnswerHandler handler) override {
    if (m_handler) return;
    m_handler = std::move(handler);
    m_parentWindow = QString::fromStdString(PortalParentWindow(m_qtPlatform, window));
    if (!m_bus.isConnected()) {
      const int request = m_request;
      QTimer::singleShot(0, this, [this, request] {
        if (request == m_request) finish(Unavailable());
      });
      return;
    }
    checkMethod();
  }

  bool pickPending() const override { return static_cast<bool>(m_handler); }

  void cancelPick() override {
    if (!m_handler) return;
    closeRequest();
    endRequest();
  }

 private slots:
  // Every Response on the request's path that the portal itself sends, whatever its arguments:
  // they are decoded only once their signature is known to be the documented one, since decoding
  // another (ua{ss}) as a{sv} crashes inside libdbus.
  void responded(const QDBusMessage& response) {
    // An answer that overtakes PickColor's reply waits for it to tell who took the call.
    if (m_owner.isEmpty()) {
      if (m_early.size() < kMostEarlyResponses) m_early.push_back(response);
      return;
    }
    // Whoever owns the portal's name now, only the owner that took the call holds the request.
    if (response.service() != m_owner || response.path() != m_requestPath) return;
    if (response.signature() != kResponseSignature) {
      finish(Dismissed());
      return;
    }
    const QVariantList arguments = response.arguments();
    const auto color = arguments.at(0).toUInt() == kResponseSuccess
                           ? ColorOfResults(qdbus_cast<QVariantMap>(arguments.at(1)))
                           : std::nullopt;
    finish(color ? Picked(*color) : Dismissed());
  }

 private:
  // Before PickColor no request is out: a call to a portal that has gone fails on its own, and the
  // news of an earlier owner's end must not end a request sent to its successor. Once PickColor
  // is out, the name's owner at its reply holds the request: a change from that one ends it; news
  // before the reply counts only where the owner it names is not the one that replies.
  void ownerChanged(const QString&, const QString&, const QString& newOwner) {
    if (m_requestPath.isEmpty()) return;
    if (m_owner.isEmpty() && !newOwner.isEmpty()) {
      m_ownerSeen = newOwner;
      return;
    }
    if (!m_owner.isEmpty()) closeRequest();
    finish(Dismissed());
  }

  // PickColor's reply comes from the unique name that took the call, which alone may answer it.
  void takeOwner(const QString& owner) {
    if (m_ownerSeen && *m_ownerSeen != owner) {
      m_owner = owner;
      closeRequest();
      finish(Dismissed());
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
    return QStringLiteral("tintora-portal-%1").arg(++count);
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
                closeRequest();
                finish(Silent());
              } else {
                onReply(reply);
              }
            });
  }

  // Older portals have no PickColor; a portal without a backend for it has no Screenshot at all.
  void checkMethod() {
    call<QDBusPendingReply<QString>>(
        QDBusMessage::createMethodCall(kService, kPath,
                                       QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                       QStringLiteral("Introspect")),
        [this](const QDBusPendingReply<QString>& reply) {
          if (reply.isError() || !DeclaresPickColor(reply.value())) {
            finish(Unavailable());
          } else {
            checkVersion();
          }
        });
  }

  void checkVersion() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kScreenshot << QStringLiteral("version");
    call<QDBusPendingReply<QDBusVariant>>(
        get, [this](const QDBusPendingReply<QDBusVariant>& reply) {
          bool isNumber = false;
          const uint version = reply.isError() ? 0 : reply.value().variant().toUInt(&isNumber);
          if (isNumber && version >= kFirstVersionWithPickColor) {
            sendPickColor();
          } else {
            finish(Unavailable());
          }
        });
  }

  void sendPickColor() {
    const QString token = NewHandleToken();
    watchRequest(RequestPath(m_bus.baseService(), token));
    QDBusMessage pick =
        QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("PickColor"));
    pick << m_parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    call<QDBusPendingReply<QDBusObjectPath>>(
        pick, [this](const QDBusPendingReply<QDBusObjectPath>& reply) {
          if (reply.isError()) {
            finish(Dismissed());
            return;
          }
          if (reply.value().path() != m_requestPath) {
            // The portal chose a path of its own: that one is the request.
            watchRequest(reply.value().path());
          }
          takeOwner(reply.reply().service());
        });
  }

  void watchRequest(const QString& path) {
    unwatchRequest();
    m_requestPath = path;
    // Any client may send a signal on this path: naming the portal's service lets only the
    // portal's own reach responded.
    m_bus.connect(kService, m_requestPath, kRequest, kResponse, this,
                  SLOT(responded(QDBusMessage)));
  }

  void unwatchRequest() {
    if (m_requestPath.isEmpty()) return;
    m_bus.disconnect(kService, m_requestPath, kRequest, kResponse, this,
                     SLOT(responded(QDBusMessage)));
    m_requestPath.clear();
  }

  // Asks the portal to end the picker of the request that is out, once PickColor has gone out;
  // the portal then sends no answer, and one already on its way finds no request.
  void closeRequest() {
    if (m_requestPath.isEmpty()) return;
    m_bus.send(QDBusMessage::createMethodCall(m_owner.isEmpty() ? kService : m_owner, m_requestPath,
                                              kRequest, QStringLiteral("Close")));
  }

  // Ends the request that is out, if any, and gives its handler.
  AnswerHandler endRequest() {
    unwatchRequest();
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
  AnswerHandler m_handler;  // set while a request is out
  int m_request = 0;        // tells a late reply of an ended request from the current one
  QString m_parentWindow;
  QString m_requestPath;
  QString m_owner;                     // the unique name that took PickColor, once its reply came
  std::optional<QString> m_ownerSeen;  // the name's owner as the news told it before that reply
  std::vector<QDBusMessage> m_early;   // answers that came before that reply
};

}  // namespace

std::string PortalParentWindow(std::string_view qtPlatform, std::uintptr_t window) {
  if (qtPlatform != "xcb") return {};
  return "x11:" + QString::number(static_cast<qulonglong>(window), 16).toStdString();
}

std::unique_ptr<PickService> OpenPortalPickService(const std::optional<std::string>& busAddress,
                                                   std::string_view qtPlatform,
                                                   std::chrono::milliseconds callDeadline) {
  return std::make_unique<PortalPickService>(busAddress, qtPlatform, callDeadline);
}

}  // namespace tintora

#include "portal_pick_service.moc"
