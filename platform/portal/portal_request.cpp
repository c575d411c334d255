#include "platform/portal/portal_request.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QRandomGenerator>
#include <QXmlStreamReader>
#include <atomic>
#include <utility>

namespace tintora {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");
const QString kResponseSignature = QStringLiteral("ua{sv}");
// Answers kept while the method's reply is still on its way; the portal sends one.
constexpr std::size_t kMostEarlyResponses = 4;

// Whether a call failed for want of an answer in time rather than by the portal's answer.
bool WentUnanswered(const QDBusError& error) {
  return error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout;
}

// Whether the portal object's introspection data declares the method.
bool DeclaresMethod(const QString& introspection, const PortalMethod& method) {
  QXmlStreamReader xml(introspection);
  bool inInterface = false;
  while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
    if (xml.name() == QLatin1String("interface")) {
      inInterface = xml.isStartElement() && xml.attributes().value("name") == method.interface;
    } else if (inInterface && xml.isStartElement() && xml.name() == QLatin1String("method") &&
               xml.attributes().value("name") == method.name) {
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

QString NextConnectionName(const QString& prefix) {
  static std::atomic<int> count = 0;
  return QStringLiteral("%1-%2").arg(prefix).arg(++count);
}

QDBusConnection ConnectToBus(const std::optional<std::string>& address, const QString& name) {
  if (!address) return QDBusConnection(name);
  return QDBusConnection::connectToBus(QString::fromStdString(*address), name);
}

}  // namespace

PortalRequest::PortalRequest(const std::optional<std::string>& busAddress,
                             const QString& connectionPrefix, PortalMethod method,
                             PortalRequestSettings settings)
    : m_connectionName(NextConnectionName(connectionPrefix)),
      m_bus(ConnectToBus(busAddress, m_connectionName)),
      m_method(std::move(method)),
      m_settings(std::move(settings)) {
  // A portal that goes away or hands its name on takes the request it holds with it; without
  // this, that request would stay out for good, or the name's next owner could answer it.
  auto* watcher =
      new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &PortalRequest::ownerChanged);
  m_answerTimer.setSingleShot(true);
  connect(&m_answerTimer, &QTimer::timeout, this, [this] {
    abandonRequest();
    fail(Failure::kSilent);
  });
}

PortalRequest::~PortalRequest() {
  cancel();
  QDBusConnection::disconnectFromBus(m_connectionName);
}

void PortalRequest::start(const QString& parentWindow, const QVariantMap& options,
                          Handler handler) {
  if (m_handler) return;
  m_handler = std::move(handler);
  m_parentWindow = parentWindow;
  m_options = options;
  if (!m_bus.isConnected()) {
    const int request = m_request;
    QTimer::singleShot(0, this, [this, request] {
      if (request == m_request) fail(Failure::kNoPortal);
    });
    return;
  }
  checkMethod();
}

void PortalRequest::cancel() {
  if (!m_handler) return;
  abandonRequest();
  endRequest();
}

// Every Response on a watched path that the portal itself sends, whatever its arguments: they are
// decoded only once their signature is known to be the documented one, since decoding another
// (ua{ss}) as a{sv} crashes inside libdbus.
void PortalRequest::responded(const QDBusMessage& response) {
  if (takeLateResponse(response) || !m_handler) return;
  // An answer that overtakes the method's reply waits for it to tell who took the call.
  if (m_owner.isEmpty()) {
    if (m_early.size() < kMostEarlyResponses) m_early.push_back(response);
    return;
  }
  // Whoever owns the portal's name now, only the owner that took the call holds the request.
  if (response.service() != m_owner || response.path() != m_requestPath) return;
  if (response.signature() != kResponseSignature) {
    fail(Failure::kFailed);
    return;
  }
  const QVariantList arguments = response.arguments();
  finish({std::nullopt, arguments.at(0).toUInt(), qdbus_cast<QVariantMap>(arguments.at(1))});
}

// Before the method's call no request is out: a call to a portal that has gone fails on its own,
// and the news of an earlier owner's end must not end a request sent to its successor. Once the
// call is out, the name's owner at its reply holds the request: a change from that one ends it;
// news before the reply counts only where the owner it names is not the one that replies.
void PortalRequest::ownerChanged(const QString&, const QString&, const QString& newOwner) {
  if (m_requestPath.isEmpty()) return;
  if (m_owner.isEmpty() && !newOwner.isEmpty()) {
    m_ownerSeen = newOwner;
    return;
  }
  if (!m_owner.isEmpty()) closeRequest();
  fail(Failure::kFailed);
}

// The method's reply comes from the unique name that took the call, which alone may answer it.
void PortalRequest::takeOwner(const QString& owner) {
  if (m_ownerSeen && *m_ownerSeen != owner) {
    m_owner = owner;
    closeRequest();
    fail(Failure::kFailed);
    return;
  }
  m_owner = owner;
  for (const QDBusMessage& response : std::exchange(m_early, {})) {
    if (!m_handler) return;
    responded(response);
  }
}

// Sends the call and hands its reply to onReply, unless this request has ended meanwhile; a call
// that goes unanswered past the deadline ends the request.
template <typename Reply, typename OnReply>
void PortalRequest::call(const QDBusMessage& message, OnReply onReply) {
  auto* watcher = new QDBusPendingCallWatcher(
      m_bus.asyncCall(message, static_cast<int>(m_settings.callDeadline.count())), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, onReply, request = m_request](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            if (request != m_request) return;
            const Reply reply(*finished);
            if (reply.isError() && WentUnanswered(reply.error())) {
              abandonRequest();
              fail(Failure::kSilent);
            } else {
              onReply(reply);
            }
          });
}

// A portal without a backend for the method's interface does not declare it at all, and an older
// portal may lack the method.
void PortalRequest::checkMethod() {
  call<QDBusPendingReply<QString>>(
      QDBusMessage::createMethodCall(kService, kPath,
                                     QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                     QStringLiteral("Introspect")),
      [this](const QDBusPendingReply<QString>& reply) {
        if (reply.isError() || !DeclaresMethod(reply.value(), m_method)) {
          fail(Failure::kNoPortal);
        } else if (m_method.leastVersion > 0) {
          checkVersion();
        } else {
          sendMethod();
        }
      });
}

void PortalRequest::checkVersion() {
  QDBusMessage get = QDBusMessage::createMethodCall(
      kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << m_method.interface << QStringLiteral("version");
  call<QDBusPendingReply<QDBusVariant>>(get, [this](const QDBusPendingReply<QDBusVariant>& reply) {
    bool isNumber = false;
    const uint version = reply.isError() ? 0 : reply.value().variant().toUInt(&isNumber);
    if (isNumber && version >= m_method.leastVersion) {
      sendMethod();
    } else {
      fail(Failure::kNoPortal);
    }
  });
}

void PortalRequest::sendMethod() {
  const QString token = NewHandleToken();
  watchRequest(RequestPath(m_bus.baseService(), token));
  QDBusMessage message =
      QDBusMessage::createMethodCall(kService, kPath, m_method.interface, m_method.name);
  QVariantMap options = m_options;
  options.insert(QStringLiteral("handle_token"), token);
  message << m_parentWindow << options;
  if (m_settings.answerDeadline) {
    m_answerTimer.start(static_cast<int>(m_settings.answerDeadline->count()));
  }
  call<QDBusPendingReply<QDBusObjectPath>>(message,
                                           [this](const QDBusPendingReply<QDBusObjectPath>& reply) {
                                             if (reply.isError()) {
                                               fail(Failure::kFailed);
                                               return;
                                             }
                                             if (reply.value().path() != m_requestPath) {
                                               // The portal chose a path of its own: that one is
                                               // the request.
                                               watchRequest(reply.value().path());
                                             }
                                             takeOwner(reply.reply().service());
                                           });
}

void PortalRequest::subscribe(const QString& path) {
  // Any client may send a signal on this path: naming the portal's service lets only the
  // portal's own reach responded.
  m_bus.connect(kService, path, kRequest, kResponse, this, SLOT(responded(QDBusMessage)));
}

void PortalRequest::unsubscribe(const QString& path) {
  m_bus.disconnect(kService, path, kRequest, kResponse, this, SLOT(responded(QDBusMessage)));
}

void PortalRequest::watchRequest(const QString& path) {
  unwatchRequest();
  m_requestPath = path;
  subscribe(m_requestPath);
}

void PortalRequest::unwatchRequest() {
  if (m_requestPath.isEmpty()) return;
  unsubscribe(m_requestPath);
  m_requestPath.clear();
}

// Keeps the subscription of the request being given up on for as long as its answer may come.
void PortalRequest::keepWatchingClosed() {
  if (m_requestPath.isEmpty() || !m_settings.lateResponse || !m_settings.answerDeadline) return;
  const int id = ++m_closedCount;
  m_closed.push_back({std::exchange(m_requestPath, {}), m_owner, id});
  QTimer::singleShot(static_cast<int>(m_settings.answerDeadline->count()), this,
                     [this, id] { forgetClosed(id); });
}

void PortalRequest::forgetClosed(int id) {
  for (auto it = m_closed.begin(); it != m_closed.end(); ++it) {
    if (it->id != id) continue;
    // A request that is out again on the same path keeps its subscription.
    if (it->path != m_requestPath) unsubscribe(it->path);
    m_closed.erase(it);
    return;
  }
}

// Whether the response answers a request given up on; one of the documented signature goes to
// lateResponse.
bool PortalRequest::takeLateResponse(const QDBusMessage& response) {
  for (const Closed& closed : m_closed) {
    if (closed.path != response.path()) continue;
    if (!closed.owner.isEmpty() && response.service() != closed.owner) return true;
    // Forgotten before lateResponse runs: forgetting erases closed from the list.
    forgetClosed(closed.id);
    if (response.signature() == kResponseSignature) {
      const QVariantList arguments = response.arguments();
      m_settings.lateResponse(arguments.at(0).toUInt(), qdbus_cast<QVariantMap>(arguments.at(1)));
    }
    return true;
  }
  return false;
}

// Asks the portal to end the request that is out, once the method's call has gone out; the portal
// then sends no answer, and one already on its way finds no request.
void PortalRequest::closeRequest() {
  if (m_requestPath.isEmpty()) return;
  m_bus.send(QDBusMessage::createMethodCall(m_owner.isEmpty() ? kService : m_owner, m_requestPath,
                                            kRequest, QStringLiteral("Close")));
}

// Closes the request that the program gives up on, whose answer may come all the same.
void PortalRequest::abandonRequest() {
  closeRequest();
  keepWatchingClosed();
}

// Ends the request that is out, if any, and gives its handler.
PortalRequest::Handler PortalRequest::endRequest() {
  unwatchRequest();
  m_answerTimer.stop();
  m_owner.clear();
  m_ownerSeen.reset();
  m_early.clear();
  ++m_request;
  return std::exchange(m_handler, {});
}

void PortalRequest::finish(const Outcome& outcome) {
  // A stray signal on a path still watched finds no request to end.
  if (Handler handler = endRequest()) handler(outcome);
}

}  // namespace tintora
