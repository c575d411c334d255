#pragma once

#include <QDBusMessage>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tintora::test {

// A private session bus of one test's own and, on request, the fake portal serving on it. Both
// processes end with this object.
class FakePortalBus {
 public:
  FakePortalBus();
  ~FakePortalBus();

  // Empty when dbus-daemon did not start; error() says why.
  const QString& address() const { return m_address; }
  const QString& error() const { return m_error; }

  // Starts fake_portal with these arguments and waits until it owns the portal's name.
  bool startPortal(const QStringList& arguments);
  // Ends the fake portal, as a crash would.
  void killPortal();

  // How many PickColor calls the fake portal has had; -1 when it does not answer.
  int pickColorCalls();
  // How many Screenshot calls the fake portal has had; -1 when it does not answer.
  int screenshotCalls();
  // Makes a portal started with --hold answer the requests it holds.
  void answerHeld();
  // Makes a portal started with --successor pass its name to the client queued for it.
  void handOver();
  // Returns once whatever any client of the bus has sent so far, the fake portal's answers among
  // them, has reached each other client and what that posted to this thread has run: each client
  // answers a ping after the messages that came before it. What has not happened by then was not
  // on its way.
  void roundTrip();
  // Starts watching the bus for the subscriptions that its clients ask of it; false when the
  // monitor does not start.
  bool monitorSubscriptions();
  // Whether a client has subscribed to signals on the object path at path since
  // monitorSubscriptions(), as a pick service does to hear its request's answer.
  bool subscribedTo(const QString& path);
  // What the fake portal has seen, one entry per PickColor call (closedPaths: per Close), in
  // order; empty when it does not answer.
  QStringList requestPaths();
  QStringList handleTokens();
  QStringList parentWindows();
  QStringList closedPaths();
  // Each Screenshot call's "interactive" option, as text ("false"), empty where it had none.
  QStringList interactiveOptions();

 private:
  QDBusMessage callPortal(const QString& method);
  QStringList portalList(const QString& method);

  QProcess m_daemon;
  QProcess m_portal;
  QProcess m_monitor;
  QByteArray m_subscriptions;  // what the monitor has printed
  QString m_address;
  QString m_error;
  QString m_connectionName;
  // The unique name of the fake portal's connection, which the control calls go to: they reach it
  // also after it has passed the portal's name on.
  QString m_portalName;
};

}  // namespace tintora::test
