// A stand-in for the desktop portal's Screenshot interface, for tests on a private session bus:
//   fake_portal [--version N] [--without-pick-color] [--answer WHAT] [--delay MS] [--hold]
//               [--impostor WHAT]
// WHAT is colour:R,G,B (three doubles, "nan" allowed), cancel or error; given more than once, the
// requests get the answers in turn and the last one repeats; without it, every request fails. Each
// PickColor is answered after MS milliseconds (50 unless told), or, with --hold, only when the
// control method Answer is called. With --impostor, another client on the bus answers each request
// at once with its WHAT, on the request's path, before the portal does. Prints "ready" once it
// owns the portal's name. Control interface io.github.tintora.FakePortal: PickColorCalls() -> u,
// Answer().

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
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kControl = QStringLiteral("io.github.tintora.FakePortal");

struct Script {
  uint version = 2;
  bool pickColor = true;
  QStringList answers;
  int delayMs = 50;
  bool hold = false;
  QString impostorAnswer;  // empty: no impostor
};

// The Response signal of a request, on its path, for the caller alone.
QDBusMessage ResponseSignal(const QString& caller, const QString& path, const QString& answer) {
  uint response = 2;
  QVariantMap results;
  if (answer == QLatin1String("cancel")) {
    response = 1;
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
  QDBusMessage signal = QDBusMessage::createTargetedSignal(
      caller, path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
  signal << response << results;
  return signal;
}

class FakePortal final : public QDBusVirtualObject {
 public:
  FakePortal(Script script, QDBusConnection bus) : m_script(std::move(script)), m_bus(bus) {}

  QString introspect(const QString& /*path*/) const override {
    QString xml = QStringLiteral("<interface name=\"%1\">").arg(kScreenshot);
    xml += QStringLiteral(
        "<method name=\"Screenshot\"><arg type=\"s\" direction=\"in\"/>"
        "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"o\" direction=\"out\"/></method>");
    if (m_script.pickColor) {
      xml += QStringLiteral(
          "<method name=\"PickColor\"><arg type=\"s\" direction=\"in\"/>"
          "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"o\" direction=\"out\"/></method>");
    }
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
    if (message.interface() == kControl && member == QLatin1String("PickColorCalls")) {
      bus.send(message.createReply(QVariant::fromValue(m_calls)));
      return true;
    }
    if (message.interface() == kControl && member == QLatin1String("Answer")) {
      for (const auto& [sender, path] : std::exchange(m_held, {})) respond(sender, path);
      bus.send(message.createReply());
      return true;
    }
    return false;  // Introspect and anything unknown: Qt's own handling
  }

 private:
  // The request's path follows from the caller's unique name and handle_token, as the real
  // portal makes it.
  void pickColor(const QDBusMessage& message, const QDBusConnection& bus) {
    ++m_calls;
    const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().at(1));
    QString sender = message.service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString token =
        options.value(QStringLiteral("handle_token"), QStringLiteral("fake%1").arg(m_calls))
            .toString();
    const QString path = kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
    if (!m_script.impostorAnswer.isEmpty()) {
      // A connection of its own: a client that does not own the portal's name.
      QDBusConnection impostor =
          QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("impostor"));
      impostor.send(ResponseSignal(message.service(), path, m_script.impostorAnswer));
    }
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
    } else if (arg == QLatin1String("--answer")) {
      script.answers.append(next);
      ++i;
    } else if (arg == QLatin1String("--delay")) {
      script.delayMs = next.toInt();
      ++i;
    } else if (arg == QLatin1String("--hold")) {
      script.hold = true;
    } else if (arg == QLatin1String("--impostor")) {
      script.impostorAnswer = next;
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
  if (!bus.registerVirtualObject(kPath, &portal) || !bus.registerService(kService)) {
    std::fprintf(stderr, "fake_portal: cannot serve on the bus: %s\n",
                 qPrintable(bus.lastError().message()));
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}
