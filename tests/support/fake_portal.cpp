// A stand-in for the desktop portal's Screenshot interface, for tests on a private session bus:
//   fake_portal [--version N] [--without-pick-color] [--answer WHAT] [--delay MS] [--hold]
//               [--answer-first] [--own-path] [--mute METHOD] [--impostor WHAT]
//               [--blind-impostor WHAT] [--successor WHAT [--hand-over-first]]
//               [--without-screenshot]
// WHAT is colour:R,G,B (three doubles, "nan" allowed), cancel or error, or ua{ss} or ua{si}: a
// success whose results have that malformed signature. Given more than once, the requests get the
// answers in turn and the last one repeats; without it, every request fails. Each PickColor is
// answered after MS milliseconds (50 unless told), or, with --hold, only when the control method
// Answer is called; with --answer-first, at once and before the call's reply. With --own-path the
// request's path ignores handle_token, as portals older than it chose one. --mute METHOD
// (Introspect, Get or PickColor) leaves every call of that method unanswered. Request.Close on a
// request's path is recorded and leaves the request held, as if its answer were already on the
// way. With --impostor, another client on the bus answers each request at once with its WHAT, on
// the request's path, before the portal does; with --blind-impostor, one that knows neither the
// caller nor the path sends WHAT to every client on the bus, and to all, on each path that the
// handle tokens tintora0 to tintora15 would give. With --successor, a second client queues for the
// portal's name; the control method HandOver makes the portal release it, so that the name passes
// straight to that client, which then answers each held request with WHAT on its path; with
// --hand-over-first, that happens on each PickColor, before its reply. Prints "ready" once it owns
// the portal's name (and the successor waits in the queue). Screenshot calls are served as
// PickColor's are, WHAT uri:URI answering with that uri (a file the test wrote); with
// --without-screenshot the portal has no Screenshot method.
// Control interface io.github.tintora.FakePortal: PickColorCalls() -> u, Answer(), HandOver(),
// RequestPaths() -> as, HandleTokens() -> as, ParentWindows() -> as, ClosedPaths() -> as,
// ScreenshotCalls() -> u, Interactive() -> as (each Screenshot call's option, "" when missing).

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequestPrefix = kPath + QStringLiteral("/request/");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kControl = QStringLiteral("io.github.tintora.FakePortal");
constexpr int kBlindTokens = 16;

struct Script {
  uint version = 2;
  bool pickColor = true;
  QStringList answers;
  int delayMs = 50;
  bool hold = false;
  bool answerFirst = false;
  bool ownPath = false;
  QStringList muted;
  QString impostorAnswer;  // empty: no impostor
  QString blindImpostorAnswer;
  QString successorAnswer;  // empty: no successor
  bool handOverFirst = false;
  bool screenshot = true;
};

// Results of one entry "color" whose value has the type of T rather than a variant.
template <typename T>
QDBusArgument MalformedResults(const T& value) {
  QDBusArgument results;
  results.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<T>());
  results.beginMapEntry();
  results << QStringLiteral("color") << value;
  results.endMapEntry();
  results.endMap();
  return results;
}

// The Response signal of a request on its path, for the caller alone, or for every client
// when caller is empty.
QDBusMessage ResponseSignal(const QString& caller, const QString& path, const QString& answer) {
  QDBusMessage signal =
      caller.isEmpty()
          ? QDBusMessage::createSignal(path, kRequest, QStringLiteral("Response"))
          : QDBusMessage::createTargetedSignal(caller, path, kRequest, QStringLiteral("Response"));
  if (answer == QLatin1String("ua{ss}")) {
    signal << 0u << QVariant::fromValue(MalformedResults(QStringLiteral("0.2,0.4,0.6")));
    return signal;
  }
  if (answer == QLatin1String("ua{si}")) {
    signal << 0u << QVariant::fromValue(MalformedResults(0x996633));
    return signal;
  }
  uint response = 2;
  QVariantMap results;
  if (answer == QLatin1String("cancel")) {
    response = 1;
  } else if (answer.startsWith(QLatin1String("uri:"))) {
    response = 0;
    results.insert(QStringLiteral("uri"), answer.mid(4));
  } else if (answer.startsWith(QLatin1String("colour:"))) {
    response = 0;
    const QStringList channels = answer.mid(7).split(QLatin1Char(','));
    QDBusArgument color;
    color.beginStructure();
    for (const QString& channel : channels)
      color << std::strtod(channel.toUtf8().constData(), nullptr);
    color.endStructure();
    results.insert(QStringLiteral("color"), QVariant::fromValue(color));
  }
  signal << response << results;
  return signal;
}

// A client of the bus that does not own the portal's name.
QDBusConnection Impostor() {
  return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("impostor"));
}

// What a client can do that knows only that some program on the bus waits for a pick: answer
// on every path that a guessable token gives, to each client and to all.
void SendBlindly(const QString& answer) {
  QDBusConnection impostor = Impostor();
  const QStringList names = impostor.interface()->registeredServiceNames().value();
  for (const QString& name : names) {
    if (!name.startsWith(QLatin1Char(':')) || name == impostor.baseService()) continue;
    QString sender = name.mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    for (int token = 0; token < kBlindTokens; ++token) {
      const QString path = kRequestPrefix + sender + QStringLiteral("/tintora%1").arg(token);
      impostor.send(ResponseSignal(name, path, answer));
      impostor.send(ResponseSignal(QString(), path, answer));
    }
  }
}

// A method of the Screenshot interface: parent window and options in, request path out.
QString ScreenshotMethod(const QString& name) {
  return QStringLiteral(
             "<method name=\"%1\"><arg type=\"s\" direction=\"in\"/>"
             "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"o\" direction=\"out\"/></method>")
      .arg(name);
}

// A client of the bus that has asked for the portal's name and waits in the queue for it.
QDBusConnection Successor() {
  QDBusConnection successor =
      QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("successor"));
  successor.interface()->registerService(kService, QDBusConnectionInterface::QueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
  return successor;
}

class FakePortal final : public QDBusVirtualObject {
 public:
  FakePortal(Script script, QDBusConnection bus) : m_script(std::move(script)), m_bus(bus) {}

  // Gives up the portal's name to the client queued for it, which answers these requests.
  void handOver(const std::vector<std::pair<QString, QString>>& requests) {
    if (m_script.successorAnswer.isEmpty()) return;
    // The release's reply comes once the bus has passed the name on: whatever the successor sends
    // from here on comes from the name's owner.
    m_bus.interface()->unregisterService(kService);
    QDBusConnection successor(QStringLiteral("successor"));
    for (const auto& [caller, path] : requests) {
      successor.send(ResponseSignal(caller, path, m_script.successorAnswer));
    }
  }

  QString introspect(const QString& path) const override {
    if (path != kPath) return {};
    QString xml = QStringLiteral("<interface name=\"%1\">").arg(kScreenshot);
    if (m_script.screenshot) xml += ScreenshotMethod(QStringLiteral("Screenshot"));
    if (m_script.pickColor) xml += ScreenshotMethod(QStringLiteral("PickColor"));
    xml += QStringLiteral("<property name=\"version\" type=\"u\" access=\"read\"/></interface>");
    xml += QStringLiteral(
               "<interface name=\"%1\"><method name=\"PickColorCalls\">"
               "<arg type=\"u\" direction=\"out\"/></method>"
               "<method name=\"Answer\"/></interface>")
               .arg(kControl);
    return xml;
  }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
    const QString member = message.member();
    if (m_script.muted.contains(member)) return true;
    if (message.path().startsWith(kRequestPrefix)) {
      if (message.interface() != kRequest || member != QLatin1String("Close")) return false;
      m_closed.append(message.path());
      bus.send(message.createReply());
      return true;
    }
    if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") &&
        member == QLatin1String("Get")) {
      const QVariantList args = message.arguments();
      if (args.size() == 2 && args[0] == kScreenshot && args[1] == QLatin1String("version")) {
        bus.send(message.createReply(QVariant::fromValue(QDBusVariant(m_script.version))));
      } else {
        bus.send(
            message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"),
                                     QStringLiteral("no such property")));
      }
      return true;
    }
    if (message.interface() == kScreenshot && member == QLatin1String("PickColor") &&
        m_script.pickColor && message.signature() == QLatin1String("sa{sv}")) {
      pickColor(message, bus);
      return true;
    }
    if (message.interface() == kScreenshot && member == QLatin1String("Screenshot") &&
        m_script.screenshot && message.signature() == QLatin1String("sa{sv}")) {
      ++m_screenshotCalls;
      const QVariant interactive =
          qdbus_cast<QVariantMap>(message.arguments().at(1)).value(QStringLiteral("interactive"));
      m_interactive.append(interactive.isValid() ? interactive.toString() : QString());
      request(message, bus);
      return true;
    }
    if (message.interface() == kControl) return control(message, bus);
    return false;  // Introspect and anything unknown: Qt's own handling
  }

 private:
  bool control(const QDBusMessage& message, const QDBusConnection& bus) {
    const QString member = message.member();
    if (member == QLatin1String("PickColorCalls")) {
      bus.send(message.createReply(QVariant::fromValue(m_calls)));
    } else if (member == QLatin1String("Answer")) {
      for (const auto& [sender, path] : std::exchange(m_held, {})) respond(sender, path);
      bus.send(message.createReply());
    } else if (member == QLatin1String("HandOver")) {
      handOver(m_held);
      bus.send(message.createReply());
    } else if (member == QLatin1String("RequestPaths")) {
      bus.send(message.createReply(m_paths));
    } else if (member == QLatin1String("HandleTokens")) {
      bus.send(message.createReply(m_tokens));
    } else if (member == QLatin1String("ParentWindows")) {
      bus.send(message.createReply(m_parentWindows));
    } else if (member == QLatin1String("ClosedPaths")) {
      bus.send(message.createReply(m_closed));
    } else if (member == QLatin1String("ScreenshotCalls")) {
      bus.send(message.createReply(QVariant::fromValue(m_screenshotCalls)));
    } else if (member == QLatin1String("Interactive")) {
      bus.send(message.createReply(m_interactive));
    } else {
      return false;
    }
    return true;
  }

  // Unless told otherwise, the request's path follows from the caller's unique name and
  // handle_token, as the real portal makes it.
  void pickColor(const QDBusMessage& message, const QDBusConnection& bus) {
    ++m_calls;
    request(message, bus);
  }

  // One request of either method, answered as the script says.
  void request(const QDBusMessage& message, const QDBusConnection& bus) {
    const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().at(1));
    m_parentWindows.append(message.arguments().at(0).toString());
    const QString token = options.value(QStringLiteral("handle_token")).toString();
    m_tokens.append(token);
    QString sender = message.service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString pathToken = m_script.ownPath || token.isEmpty()
                                  ? QStringLiteral("fake%1").arg(m_paths.size() + 1)
                                  : token;
    const QString path = kRequestPrefix + sender + QLatin1Char('/') + pathToken;
    m_paths.append(path);
    if (m_script.answerFirst) respond(message.service(), path);
    if (m_script.handOverFirst) handOver({{message.service(), path}});
    bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
    if (!m_script.impostorAnswer.isEmpty()) {
      Impostor().send(ResponseSignal(message.service(), path, m_script.impostorAnswer));
    }
    if (!m_script.blindImpostorAnswer.isEmpty()) SendBlindly(m_script.blindImpostorAnswer);
    if (m_script.answerFirst) return;
    if (m_script.hold) {
      m_held.emplace_back(message.service(), path);
    } else {
      QTimer::singleShot(m_script.delayMs,
                         [this, caller = message.service(), path] { respond(caller, path); });
    }
  }

  void respond(const QString& caller, const QString& path) {
    const QString answer =
        m_script.answers.isEmpty()
            ? QStringLiteral("error")
            : m_script.answers[std::min<qsizetype>(m_answered++, m_script.answers.size() - 1)];
    m_bus.send(ResponseSignal(caller, path, answer));
  }

  Script m_script;
  QDBusConnection m_bus;
  uint m_calls = 0;
  qsizetype m_answered = 0;
  std::vector<std::pair<QString, QString>> m_held;
  QStringList m_paths;
  QStringList m_tokens;
  QStringList m_parentWindows;
  QStringList m_closed;
  uint m_screenshotCalls = 0;
  QStringList m_interactive;
};

Script ParseScript(const QStringList& args) {
  Script script;
  for (int i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    const QString next = i + 1 < args.size() ? args[i + 1] : QString();
    if (arg == QLatin1String("--version")) {
      script.version = next.toUInt();
      ++i;
    } else if (arg == QLatin1String("--without-pick-color")) {
      script.pickColor = false;
    } else if (arg == QLatin1String("--without-screenshot")) {
      script.screenshot = false;
    } else if (arg == QLatin1String("--answer")) {
      script.answers.append(next);
      ++i;
    } else if (arg == QLatin1String("--delay")) {
      script.delayMs = next.toInt();
      ++i;
    } else if (arg == QLatin1String("--hold")) {
      script.hold = true;
    } else if (arg == QLatin1String("--answer-first")) {
      script.answerFirst = true;
    } else if (arg == QLatin1String("--own-path")) {
      script.ownPath = true;
    } else if (arg == QLatin1String("--mute")) {
      script.muted.append(next);
      ++i;
    } else if (arg == QLatin1String("--impostor")) {
      script.impostorAnswer = next;
      ++i;
    } else if (arg == QLatin1String("--successor")) {
      script.successorAnswer = next;
      ++i;
    } else if (arg == QLatin1String("--hand-over-first")) {
      script.handOverFirst = true;
    } else if (arg == QLatin1String("--blind-impostor")) {
      script.blindImpostorAnswer = next;
      ++i;
    } else {
      std::fprintf(stderr, "fake_portal: unknown argument %s\n", qPrintable(arg));
      std::exit(2);
    }
  }
  return script;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const Script script = ParseScript(QCoreApplication::arguments());
  QDBusConnection bus = QDBusConnection::sessionBus();
  FakePortal portal(script, bus);
  // The sub-paths are the requests, which take Close.
  if (!bus.registerVirtualObject(kPath, &portal, QDBusConnection::SubPath) ||
      !bus.registerService(kService)) {
    std::fprintf(stderr, "fake_portal: cannot serve on the bus: %s\n",
                 qPrintable(bus.lastError().message()));
    return 1;
  }
  if (!script.successorAnswer.isEmpty()) Successor();
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}
