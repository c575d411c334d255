/*
 * Runs a private dbus-daemon as a child process, starts a fake portal on it on request, and steers
 * that portal with D-Bus calls. The constructor reads the daemon's address, which the portal, the
 * monitor and the control connection then use, so nothing else works while the address is empty.
 * Queries and commands go through callPortal() over that one named connection. Subscriptions are
 * followed separately, by collecting the text that dbus-monitor prints.
 */
#include "tests/support/fake_portal_bus.h"

#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcessEnvironment>
#include <csignal>

namespace tintora::test {
namespace {
constexpr int kStartMs = 10000;
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");

// A test that crashes, as one that finds a fault may, takes the bus and the portal with it
// rather than leaving them to hold its output open.
void EndWithTheTest(QProcess& process) {
  // The modifier runs in the child between fork and exec, and the setting survives the exec. The
  // kernel ties it to the thread that forked, so that thread has to outlive the processes.
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}
}  // namespace

FakePortalBus::FakePortalBus() {
  EndWithTheTest(m_daemon);
  EndWithTheTest(m_portal);
  EndWithTheTest(m_monitor);
  m_daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=" TINTORA_PRIVATE_BUS_CONFIG),
                  QStringLiteral("--print-address"), QStringLiteral("--nofork")});
  if (!m_daemon.waitForStarted(kStartMs)) {
    m_error = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
    return;
  }
  // One read may bring only part of a line, so this waits on until a whole line is there, or until
  // a wait times out or the daemon exits.
  while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(kStartMs)) {
  }
  m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
  if (m_address.isEmpty()) {
    m_error = QStringLiteral("dbus-daemon gave no address: ") +
              QString::fromUtf8(m_daemon.readAllStandardError());
    return;
  }
  // Set only once there is an address, so an empty name tells the destructor that there is no
  // connection to drop. Qt keeps connection names per process, so two of these objects must not
  // live at once.
  m_connectionName = QStringLiteral("fake-portal-control");
  QDBusConnection::connectToBus(m_address, m_connectionName);
}

FakePortalBus::~FakePortalBus() {
  if (!m_connectionName.isEmpty()) QDBusConnection::disconnectFromBus(m_connectionName);
  killPortal();
  m_monitor.kill();
  m_monitor.waitForFinished();
  m_daemon.kill();
  m_daemon.waitForFinished();
}

bool FakePortalBus::startPortal(const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
  m_portal.setProcessEnvironment(environment);
  // Only the error output is forwarded; standard output stays readable here for the "ready" line.
  m_portal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_portal.start(QStringLiteral(TINTORA_FAKE_PORTAL), arguments);
  while (!m_portal.canReadLine() && m_portal.waitForReadyRead(kStartMs)) {
  }
  if (m_portal.readLine().trimmed() != "ready") return false;
  // The unique name, such as ":1.3", stays with the connection when the well-known name changes
  // hands.
  m_portalName = QDBusConnection(m_connectionName).interface()->serviceOwner(kPortalService);
  return !m_portalName.isEmpty();
}

void FakePortalBus::killPortal() {
  // Cleared before the state check, so a portal that ended by itself is forgotten too and
  // callPortal() falls back to the well-known name.
  m_portalName.clear();
  if (m_portal.state() == QProcess::NotRunning) return;
  m_portal.kill();
  m_portal.waitForFinished();
}

QDBusMessage FakePortalBus::callPortal(const QString& method) {
  return QDBusConnection(m_connectionName)
      .call(QDBusMessage::createMethodCall(m_portalName.isEmpty() ? kPortalService : m_portalName,
                                           QStringLiteral("/org/freedesktop/portal/desktop"),
                                           QStringLiteral("io.github.tintora.FakePortal"), method));
}

int FakePortalBus::pickColorCalls() {
  const QDBusMessage reply = callPortal(QStringLiteral("PickColorCalls"));
  // An error reply, as when nobody owns the name, gives -1 and so differs from a portal that had 0
  // calls.
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return -1;
  return static_cast<int>(reply.arguments().first().toUInt());
}

int FakePortalBus::screenshotCalls() {
  const QDBusMessage reply = callPortal(QStringLiteral("ScreenshotCalls"));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return -1;
  return static_cast<int>(reply.arguments().first().toUInt());
}

void FakePortalBus::answerHeld() { callPortal(QStringLiteral("Answer")); }

void FakePortalBus::handOver() { callPortal(QStringLiteral("HandOver")); }

void FakePortalBus::roundTrip() {
  QDBusConnection control(m_connectionName);
  const QStringList names = control.interface()->registeredServiceNames().value();
  for (const QString& name : names) {
    // Unique names start with a colon, so a client is pinged once however many names it owns. With
    // org.freedesktop.DBus, :1.0 (this connection) and :1.1 listed, only :1.1 gets a ping.
    if (!name.startsWith(QLatin1Char(':')) || name == control.baseService()) continue;
    // The bus library answers a peer's ping itself, in turn with what reached the client before.
    control.call(QDBusMessage::createMethodCall(name, QStringLiteral("/"),
                                                QStringLiteral("org.freedesktop.DBus.Peer"),
                                                QStringLiteral("Ping")),
                 QDBus::Block, kStartMs);
  }
  // The deliveries that the clients of this process posted to this thread, and what they post.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

bool FakePortalBus::monitorSubscriptions() {
  if (m_monitor.state() != QProcess::NotRunning) return true;
  m_monitor.start(QStringLiteral("dbus-monitor"),
                  {QStringLiteral("--address"), m_address, QStringLiteral("--monitor"),
                   QStringLiteral("type='method_call',interface='org.freedesktop.DBus',"
                                  "member='AddMatch'")});
  // A monitor gives up the name the bus gave it once it monitors.
  while (!m_subscriptions.contains("member=NameLost") && m_monitor.waitForReadyRead(kStartMs)) {
    // Output is appended, since a chunk may end mid-word and subscribedTo() searches the same text
    // later.
    m_subscriptions += m_monitor.readAllStandardOutput();
  }
  return m_subscriptions.contains("member=NameLost");
}

bool FakePortalBus::subscribedTo(const QString& path) {
  // Takes what has already arrived without waiting, so false may also mean not yet.
  m_subscriptions += m_monitor.readAllStandardOutput();
  // The closing quote keeps /a/1 from matching a subscription to /a/10.
  return m_subscriptions.contains(QStringLiteral("path='%1'").arg(path).toUtf8());
}

QStringList FakePortalBus::portalList(const QString& method) {
  const QDBusMessage reply = callPortal(method);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  return reply.arguments().first().toStringList();
}

QStringList FakePortalBus::requestPaths() { return portalList(QStringLiteral("RequestPaths")); }
QStringList FakePortalBus::handleTokens() { return portalList(QStringLiteral("HandleTokens")); }
QStringList FakePortalBus::parentWindows() { return portalList(QStringLiteral("ParentWindows")); }
QStringList FakePortalBus::closedPaths() { return portalList(QStringLiteral("ClosedPaths")); }
QStringList FakePortalBus::interactiveOptions() {
  return portalList(QStringLiteral("Interactive"));
}

}  // namespace tintora::test
