#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tintora {

// The codes of a portal's Response.
inline constexpr uint kPortalResponseSuccess = 0;
inline constexpr uint kPortalResponseCancelled = 1;

// A method of the desktop portal that answers through a Request object: it takes a parent window
// and options (a{sv}), replies with the request's path, and sends the answer later as the
// Request's Response.
struct PortalMethod {
  QString interface;  // of the portal's object, /org/freedesktop/portal/desktop
  QString name;
  // The interface's version that brought the method; above 0 the version is asked before the call,
  // and a portal of an older one counts as one without the method.
  uint leastVersion = 0;
};

struct PortalRequestSettings {
  std::chrono::milliseconds callDeadline{0};  // for each of the program's own calls
  // How long the portal may take to answer once the method is called; none where the user
  // chooses something there, which takes as long as it takes.
  std::optional<std::chrono::milliseconds> answerDeadline;
  // Where set (with an answer deadline), a request given up on (cancelled, or past a deadline) is
  // still listened to for the answer deadline: its answer may have crossed the Close, and what it
  // names may want cleaning up. That answer is handed here, the handler of the request never runs.
  std::function<void(uint code, const QVariantMap& results)> lateResponse;
};

// Requests to one portal method, one at a time, over a bus connection of its own. Each request
// reports once: the portal's Response (its code and results), or why none came. Only the portal's
// own answer counts: a Response from the unique name that took the call, of the documented
// signature, on the request's path; a change of the portal name's owner while a request is out
// ends it. Needs a running QCoreApplication, and must be released before it.
class PortalRequest final : public QObject {
  Q_OBJECT

 public:
  enum class Failure {
    kNoPortal,  // no bus, or no portal on it that offers the method
    kSilent,    // one of the program's own calls, or the answer, came too late
    // The portal refused the call, went away or handed its name on, or answered with another
    // signature.
    kFailed,
  };
  struct Outcome {
    std::optional<Failure> failure;  // nothing: the portal answered with code and results
    uint code = 0;
    QVariantMap results;
  };
  using Handler = std::function<void(const Outcome&)>;

  // On the bus at busAddress (none: no bus); the connection's name begins with connectionPrefix.
  PortalRequest(const std::optional<std::string>& busAddress, const QString& connectionPrefix,
                PortalMethod method, PortalRequestSettings settings);
  ~PortalRequest() override;

  // Calls the method for parentWindow with these options and a handle token of its own, unless a
  // request is out already; then the call is ignored. The handler runs once, later, from the event
  // loop, once the request has ended, and never after cancel() or the release of this object.
  void start(const QString& parentWindow, const QVariantMap& options, Handler handler);
  // Whether a request is out: its handler has yet to run.
  bool pending() const { return static_cast<bool>(m_handler); }
  // Ends the request that is out, if any, at once and without running its handler, and asks the
  // portal to close it. Releasing this object does the same.
  void cancel();

 private slots:
  void responded(const QDBusMessage& response);

 private:
  // A request given up on whose answer may still come.
  struct Closed {
    QString path;
    QString owner;  // empty while the method's reply had not come
    int id = 0;
  };

  void ownerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);
  void takeOwner(const QString& owner);
  template <typename Reply, typename OnReply>
  void call(const QDBusMessage& message, OnReply onReply);
  void checkMethod();
  void checkVersion();
  void sendMethod();
  void subscribe(const QString& path);
  void unsubscribe(const QString& path);
  void watchRequest(const QString& path);
  void unwatchRequest();
  void keepWatchingClosed();
  void forgetClosed(int id);
  bool takeLateResponse(const QDBusMessage& response);
  void closeRequest();
  void abandonRequest();
  Handler endRequest();
  void finish(const Outcome& outcome);
  void fail(Failure failure) { finish({failure, 0, {}}); }

  QString m_connectionName;
  QDBusConnection m_bus;
  PortalMethod m_method;
  PortalRequestSettings m_settings;
  QTimer m_answerTimer;
  Handler m_handler;  // set while a request is out
  int m_request = 0;  // tells a late reply of an ended request from the current one
  QString m_parentWindow;
  QVariantMap m_options;
  QString m_requestPath;
  QString m_owner;                     // the unique name that took the call, once its reply came
  std::optional<QString> m_ownerSeen;  // the name's owner as the news told it before that reply
  std::vector<QDBusMessage> m_early;   // answers that came before that reply
  std::vector<Closed> m_closed;
  int m_closedCount = 0;
};

}  // namespace tintora
