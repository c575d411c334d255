#include "app/startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <chrono>
#include <cstdio>

#include "platform/display_check.h"
#include "ui/application.h"

namespace tintora {

namespace {

// Qt's standard options, which the application object removes from the arguments when it starts;
// the parser must know them so that they are not unknown options here.
const char* const kQtOptionsWithValue[] = {
    "platform",     "platformpluginpath", "platformtheme",   "plugin", "display",
    "name",         "geometry",           "qwindowgeometry", "title",  "qwindowtitle",
    "icon",         "qwindowicon",        "session",         "style",  "stylesheet",
    "qmljsdebugger"};
const char* const kQtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

// How long the X server may take to answer the display check.
constexpr std::chrono::seconds kXServerDeadline{5};

// The platforms Qt tries, in order, the way it chooses them itself.
QString PlatformList(const QString& requested) {
  if (!requested.isEmpty()) return requested;
  const QString fromEnvironment = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
             ? QStringLiteral("wayland;xcb")
             : QStringLiteral("xcb");
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Screen colour picker and colour notation converter."));
  // Qt's own options start with one dash and are whole words, not bundles of letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  for (const char* name : kQtOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  const QString name = QCoreApplication::applicationName();
  QString error;
  if (!parser.parse(arguments)) {
    error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  }
  if (!error.isEmpty()) {
    Print(stderr, name + QStringLiteral(": ") + error + QLatin1Char('\n') + parser.helpText());
    return {2, {}};
  }
  if (parser.isSet(help)) {
    Print(stdout, parser.helpText());
    return {0, {}};
  }
  if (parser.isSet(version)) {
    Print(stdout,
          name + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    return {0, {}};
  }
  return {std::nullopt,
          {parser.value(QStringLiteral("platform")), parser.value(QStringLiteral("display"))}};
}

std::optional<QString> DisplayProblem(const StartOptions& options) {
  const QString first = PlatformList(options.platform).section(QLatin1Char(';'), 0, 0);
  // "xcb:option=value" passes options to the plugin.
  if (first.section(QLatin1Char(':'), 0, 0) != QLatin1String("xcb")) return std::nullopt;
  const QString display =
      options.display.isEmpty() ? qEnvironmentVariable("DISPLAY") : options.display;
  const QString name = QCoreApplication::applicationName();
  if (display.isEmpty()) {
    return name + QStringLiteral(": cannot open an X display: DISPLAY is not set");
  }
  const XDisplayCheck check = CheckXDisplay(display.toStdString(), kXServerDeadline);
  const QString cannotOpen =
      QStringLiteral("%1: cannot open the X display '%2'").arg(name, display);
  switch (check.answer) {
    case XDisplayCheck::Answer::kUsable:
      return std::nullopt;
    case XDisplayCheck::Answer::kRefused:
      return cannotOpen;
    case XDisplayCheck::Answer::kSilent:
      return cannotOpen + QStringLiteral(": its X server did not answer within %1 seconds")
                              .arg(kXServerDeadline.count());
    case XDisplayCheck::Answer::kNoSuchScreen:
      if (check.screens == 0) return cannotOpen + QStringLiteral(": its X server has no screen");
      if (check.screens == 1) {
        return cannotOpen + QStringLiteral(": its X server has screen 0 only");
      }
      return cannotOpen +
             QStringLiteral(": its X server has screens 0 to %1 only").arg(check.screens - 1);
    case XDisplayCheck::Answer::kTooFewColors:
      return QStringLiteral(
                 "%1: cannot draw on the X display '%2': its screen is %3-bit %4, and "
                 "Tintora needs TrueColor or DirectColor of 15 bits or more")
          .arg(name, display, QString::number(check.depth),
               QString::fromStdString(VisualClassName(check.visualClass)));
  }
  return cannotOpen;
}

std::optional<int> PrepareStart(int argc, char** argv) {
  DescribeApplication();
  // The usage names the program as the core application's first argument; a core application
  // needs no display.
  const QCoreApplication core(argc, argv);
  const CommandLine commandLine = ReadCommandLine(QCoreApplication::arguments());
  if (commandLine.exitCode) return commandLine.exitCode;
  if (const std::optional<QString> problem = DisplayProblem(commandLine.options)) {
    Print(stderr, *problem + QLatin1Char('\n'));
    return 1;
  }
  return std::nullopt;
}

}  // namespace tintora
