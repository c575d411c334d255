#include "app/startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>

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
  const QCommandLineOption noLoupe(
      QStringLiteral("no-loupe"),
      QStringLiteral("Pick without the loupe that magnifies the pixels around the pointer."));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(noLoupe);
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
          {parser.value(QStringLiteral("platform")), parser.value(QStringLiteral("display")),
           !parser.isSet(noLoupe)}};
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
  if (!XServerAnswers(display.toStdString())) {
    return name + QStringLiteral(": cannot open the X display '%1'").arg(display);
  }
  return std::nullopt;
}

CommandLine PrepareStart(int argc, char** argv) {
  DescribeApplication();
  // The usage names the program as the core application's first argument; a core application
  // needs no display.
  const QCoreApplication core(argc, argv);
  CommandLine commandLine = ReadCommandLine(QCoreApplication::arguments());
  if (commandLine.exitCode) return commandLine;
  if (const std::optional<QString> problem = DisplayProblem(commandLine.options)) {
    Print(stderr, *problem + QLatin1Char('\n'));
    commandLine.exitCode = 1;
  }
  return commandLine;
}

}  // namespace tintora
