#include "app/startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "platform/x11/display_check.h"
#include "translations/translations.h"

namespace tintora {

namespace {

// The context of the start's texts in the catalogues.
struct Startup {
  Q_DECLARE_TR_FUNCTIONS(Startup)
};

// Qt's standard options, which the application object removes from the arguments when it starts;
// the parser must know them so that they are not unknown options here.
const char* const kQtOptionsWithValue[] = {
    "platform",     "platformpluginpath", "platformtheme",   "plugin", "display",
    "name",         "geometry",           "qwindowgeometry", "title",  "qwindowtitle",
    "icon",         "qwindowicon",        "session",         "style",  "stylesheet",
    "qmljsdebugger"};
const char* const kQtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};

// --pick-as's value, exactly as the help writes it; nothing for any other.
std::optional<PickAs> PickAsOf(const QString& value) {
  if (value == QLatin1String("screen")) return PickAs::kScreen;
  if (value == QLatin1String("srgb")) return PickAs::kSrgb;
  return std::nullopt;
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

// How long the X server may take to answer the display check.
constexpr std::chrono::seconds kXServerDeadline{5};

// The interface that Qt's platform plugins implement, as their metadata names it.
const QLatin1String kPlatformPluginIid(
    "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3");

QString Name() { return QCoreApplication::applicationName(); }

// The platforms Qt tries, in order, the way it chooses them itself.
QString PlatformList(const std::optional<QString>& requested) {
  if (requested) return *requested;
  const QString fromEnvironment = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
             ? QStringLiteral("wayland;xcb")
             : QStringLiteral("xcb");
}

// The folders Qt looks for platform plugins in, as it does: the one named by -platformpluginpath
// or QT_QPA_PLATFORM_PLUGIN_PATH first, then "platforms" in each library path.
QStringList PlatformPluginFolders(const QString& requested) {
  const QString named =
      requested.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH") : requested;
  QStringList folders;
  if (!named.isEmpty()) folders << named;
  for (const QString& path : QCoreApplication::libraryPaths()) {
    folders << path + QStringLiteral("/platforms");
  }
  return folders;
}

void AddPlatformNames(const QJsonObject& metaData, QStringList& names) {
  if (metaData.value(QLatin1String("IID")).toString() != kPlatformPluginIid) return;
  const QJsonObject keys = metaData.value(QLatin1String("MetaData")).toObject();
  for (const QJsonValue& key : keys.value(QLatin1String("Keys")).toArray()) {
    names << key.toString().toLower();
  }
}

// The names of the platforms whose plugins are installed, sorted, from each plugin's metadata,
// which Qt reads from the file without loading the plugin.
QStringList InstalledPlatforms(const QString& pluginPath) {
  QStringList names;
  for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) {
    AddPlatformNames(plugin.metaData(), names);
  }
  for (const QString& folder : PlatformPluginFolders(pluginPath)) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      AddPlatformNames(QPluginLoader(dir.filePath(file)).metaData(), names);
    }
  }
  names.sort();
  names.removeDuplicates();
  return names;
}

// The Debian package that brings a platform plugin which Qt's GUI library does not, of those that
// can show the program's window.
QString DebianPackageOf(const QString& platform) {
  if (platform.startsWith(QLatin1String("wayland"))) return QStringLiteral("qt6-wayland");
  return {};
}

// Qt's platforms that show a desktop window: X11, Wayland (in each of its plugins' variants), and
// the tests' offscreen one. The others (eglfs, linuxfb, vnc, minimal...) draw on a whole screen
// or none, and some abort where they find none.
bool ShowsDesktopWindows(const QString& platform) {
  return platform == QLatin1String("xcb") || platform == QLatin1String("offscreen") ||
         platform.startsWith(QLatin1String("wayland"));
}

QString UnsupportedPlatform(const QString& platform) {
  return Startup::tr(
             "%1: the Qt platform '%2' cannot show Tintora's window; Tintora runs on xcb (X11), "
             "wayland and offscreen")
      .arg(Name(), platform);
}

QString InstalledText(const QStringList& installed) {
  return installed.isEmpty() ? Startup::tr("installed are: none")
                             : Startup::tr("installed are: %1").arg(installed.join(u", "));
}

QString MissingPlatform(const QString& platform, const QStringList& installed) {
  const QString package = DebianPackageOf(platform);
  const QString remedy = package.isEmpty()
                             ? InstalledText(installed)
                             : Startup::tr("it comes in the Debian package %1").arg(package);
  return Startup::tr("%1: the Qt platform plugin '%2' is not installed; %3")
      .arg(Name(), platform, remedy);
}

// The X display that Qt would open.
QString DisplayOf(const StartOptions& options) {
  return options.display.isEmpty() ? qEnvironmentVariable("DISPLAY") : options.display;
}

QString CannotOpen(const QString& display) {
  return Startup::tr("%1: cannot open the X display '%2'").arg(Name(), display);
}

// Why the X server that Qt would use cannot take the window, as one line; nothing when it can.
std::optional<QString> DisplayProblem(const StartOptions& options, HeldXConnection* hold) {
  const QString display = DisplayOf(options);
  if (display.isEmpty()) {
    return Startup::tr("%1: cannot open an X display: DISPLAY is not set").arg(Name());
  }
  const XDisplayCheck check = CheckXDisplay(display.toStdString(), kXServerDeadline, hold);
  const QString cannotOpen = CannotOpen(display);
  switch (check.answer) {
    case XDisplayCheck::Answer::kUsable:
      return std::nullopt;
    case XDisplayCheck::Answer::kRefused:
      return cannotOpen;
    case XDisplayCheck::Answer::kSilent:
      return cannotOpen + Startup::tr(": its X server did not answer within %1 seconds")
                              .arg(kXServerDeadline.count());
    case XDisplayCheck::Answer::kNoSuchScreen:
      if (check.screens == 0) return cannotOpen + Startup::tr(": its X server has no screen");
      if (check.screens == 1) return cannotOpen + Startup::tr(": its X server has screen 0 only");
      return cannotOpen +
             Startup::tr(": its X server has screens 0 to %1 only").arg(check.screens - 1);
    case XDisplayCheck::Answer::kTooFewColors:
      return Startup::tr(
                 "%1: cannot draw on the X display '%2': its screen is %3-bit %4, and "
                 "Tintora needs TrueColor or DirectColor of 15 bits or more")
          .arg(Name(), display, QString::number(check.depth),
               QString::fromStdString(VisualClassName(check.visualClass)));
  }
  return cannotOpen;
}

// The platform of the list that Qt comes to: the first that is installed; empty for none.
QString PlatformQtComesTo(const QString& list, const QStringList& installed) {
  for (const QString& entry : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    // "xcb:option=value" passes options to the plugin.
    const QString platform = entry.section(QLatin1Char(':'), 0, 0).toLower();
    if (installed.contains(platform)) return platform;
  }
  return {};
}

// Qt's list of platforms, the plugins installed and the one Qt comes to: read once for a start,
// since the plugins' metadata is read from every file in their folders.
struct PlatformChoice {
  QString list;
  QStringList installed;
  QString platform;
};

PlatformChoice ChoosePlatform(const StartOptions& options) {
  PlatformChoice choice{
      PlatformList(options.platform), InstalledPlatforms(options.platformPluginPath), {}};
  choice.platform = PlatformQtComesTo(choice.list, choice.installed);
  return choice;
}

// Why Qt would find no platform to start on, for stderr: one line for each platform of its list
// that is not installed, that the platform Qt comes to cannot show the program's window (only
// xcb, wayland and offscreen can), or why the X display cannot take the window where Qt comes to
// xcb. Nothing when the platform that Qt comes to can start, or cannot be checked beforehand.
// A usable X display's connection stays open in hold.
std::optional<QString> PlatformProblem(const PlatformChoice& choice, const StartOptions& options,
                                       HeldXConnection* hold) {
  // Qt goes on to the next platform of the list where a plugin is not installed or cannot
  // start; of the starts, only an X display's can be checked beforehand.
  if (choice.platform == QLatin1String("xcb")) return DisplayProblem(options, hold);
  if (!choice.platform.isEmpty()) {
    if (!ShowsDesktopWindows(choice.platform)) return UnsupportedPlatform(choice.platform);
    return std::nullopt;
  }
  QStringList missing;
  for (const QString& entry : choice.list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString name = entry.section(QLatin1Char(':'), 0, 0).toLower();
    if (!name.isEmpty()) missing << MissingPlatform(name, choice.installed);
  }
  if (missing.isEmpty()) {
    return Startup::tr("%1: no Qt platform plugin is named in '%2'; %3")
        .arg(Name(), choice.list, InstalledText(choice.installed));
  }
  return missing.join(QLatin1Char('\n'));
}

// What stderr says where the platform that Qt comes to fails to start after the checks passed:
// for X, the check's own words for a display that refuses the connection.
QString PlatformFailure(const PlatformChoice& choice, const StartOptions& options) {
  if (choice.platform == QLatin1String("xcb")) return CannotOpen(DisplayOf(options));
  return Startup::tr("%1: the Qt platform '%2' could not start").arg(Name(), choice.platform);
}

// What Qt said while its platform started; it goes out once the application object stands.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

std::mutex heldMessagesMutex;
std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;
QString platformFailureText;
constexpr std::size_t kMostHeldMessages = 100;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt aborts once this returns; what it said is no news to the user.
    Print(stderr, platformFailureText + QLatin1Char('\n'));
    std::fflush(stderr);
    _exit(1);
  }
  const std::lock_guard lock(heldMessagesMutex);
  if (heldMessages.size() < kMostHeldMessages) {
    heldMessages.push_back({type, context.category ? context.category : "", text});
  }
}

// A factor as Qt reads it (QString::toDouble in the C locale, blanks around it allowed); nothing
// for no number.
std::optional<double> FactorOf(QStringView text) {
  bool isNumber = false;
  const double factor = text.toDouble(&isNumber);
  return isNumber ? std::optional(factor) : std::nullopt;
}

bool IsSane(std::optional<double> factor) {
  // Written so that NaN fails too.
  return factor && *factor >= kLeastScaleFactor && *factor <= kGreatestScaleFactor;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  //: The help's first lines; the keys' explanations line up in one column.
  parser.setApplicationDescription(
      Startup::tr("Screen colour picker and colour notation converter.\n"
                  "\n"
                  "Keys:\n"
                  "  Ctrl+D         Open the colour dialog, as a double-click on the bottom strip "
                  "does.\n"
                  "  Ctrl+Shift+C   Open the swatch's menu (Copy as); on Picker and on the closed "
                  "list\n"
                  "                 the Menu key and Shift+F10 open it too.\n"
                  "  Space, Enter   On Picker: pick without holding a mouse button, at once and at "
                  "every\n"
                  "                 pointer move. The arrow keys move the pointer by one screen "
                  "pixel\n"
                  "                 (Shift: ten); Space, Enter or a click keeps the colour, Escape "
                  "gives\n"
                  "                 back the colour and the list's entry from before."));
  // Qt's own options start with one dash and are whole words, not bundles of letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                Startup::tr("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   Startup::tr("Show the version and exit."));
  const QCommandLineOption noLoupe(
      QStringLiteral("no-loupe"),
      Startup::tr("Pick without the loupe that magnifies the pixels around the pointer."));
  //: <mode> is screen or srgb, as typed; neither word is translated.
  const QCommandLineOption pickAs(
      QStringLiteral("pick-as"),
      Startup::tr("What a pick gives: screen, the pixel as the screen holds it (the default), or "
                  "srgb, the sRGB colour it stands for, converted through the monitor's colour "
                  "profile."),
      Startup::tr("mode"));
  const QCommandLineOption desktopPicker(
      QStringLiteral("desktop-picker"),
      Startup::tr("On Wayland, pick with the desktop's own picker rather than over a still image "
                  "of the screen."));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(noLoupe);
  parser.addOption(pickAs);
  parser.addOption(desktopPicker);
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

  const QString name = Name();
  QString error;
  if (!parser.parse(arguments)) {
    error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    error = Startup::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  } else if (parser.isSet(pickAs) && !PickAsOf(parser.value(pickAs))) {
    error =
        Startup::tr("Unknown value '%1' for --pick-as: screen or srgb.").arg(parser.value(pickAs));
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
  const QString platform = QStringLiteral("platform");
  return {std::nullopt,
          {parser.isSet(platform) ? std::optional(parser.value(platform)) : std::nullopt,
           parser.value(QStringLiteral("platformpluginpath")),
           parser.value(QStringLiteral("display")), !parser.isSet(noLoupe),
           parser.isSet(pickAs) ? *PickAsOf(parser.value(pickAs)) : PickAs::kScreen,
           parser.isSet(desktopPicker)}};
}

ScaleSettings ScaleSettingsOfEnvironment() {
  return {qEnvironmentVariable("QT_SCALE_FACTOR"), qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS"),
          qEnvironmentVariable("QT_FONT_DPI")};
}

std::optional<QString> ScaleFactorProblem(const ScaleSettings& settings) {
  const QString least = QString::number(kLeastScaleFactor);
  const QString greatest = QString::number(kGreatestScaleFactor);
  const std::optional<double> global = FactorOf(settings.scaleFactor);
  if (!settings.scaleFactor.isEmpty() && !IsSane(global)) {
    return Startup::tr("%1: QT_SCALE_FACTOR is '%2'; it must be a number from %3 to %4")
        .arg(Name(), settings.scaleFactor, least, greatest);
  }
  // Qt splits at ';' alone and skips an entry that is not a number above 0, blank ones too, so
  // that the entries after it take its screens' places; a factor goes to the screens in order,
  // NAME=FACTOR to the screen of that name, which ends at the last '='.
  struct Entry {
    QStringView text;
    double factor;
  };
  std::optional<Entry> leastEntry;
  std::optional<Entry> greatestEntry;
  for (const QStringView entry : QStringView(settings.screenScaleFactors).split(u';')) {
    if (entry.trimmed().isEmpty()) continue;
    const std::optional<double> factor = FactorOf(entry.mid(entry.lastIndexOf(u'=') + 1));
    if (!IsSane(factor)) {
      return Startup::tr(
                 "%1: QT_SCREEN_SCALE_FACTORS has the entry '%2'; each factor must be a number "
                 "from %3 to %4")
          .arg(Name(), entry.toString(), least, greatest);
    }
    if (!leastEntry || *factor < leastEntry->factor) leastEntry = Entry{entry, *factor};
    if (!greatestEntry || *factor > greatestEntry->factor) greatestEntry = Entry{entry, *factor};
  }
  // Qt reads QT_FONT_DPI as an integer in C's notations (0x78 and 0170 are 120), blanks around
  // it allowed, and ignores what is none.
  std::optional<int> dpi;
  if (!settings.fontDpi.isEmpty()) {
    bool isInteger = false;
    dpi = settings.fontDpi.toInt(&isInteger, 0);
    if (!isInteger || *dpi < kLeastFontDpi || *dpi > kGreatestFontDpi) {
      return Startup::tr("%1: QT_FONT_DPI is '%2'; it must be a whole number from %3 to %4")
          .arg(Name(), settings.fontDpi, QString::number(kLeastFontDpi),
               QString::number(kGreatestFontDpi));
    }
  }
  // Qt multiplies the whole program's factor by each screen's, from QT_SCREEN_SCALE_FACTORS or
  // from the DPI; either may be the one a screen takes.
  if (!global) return std::nullopt;
  for (const std::optional<Entry>& entry : {greatestEntry, leastEntry}) {
    if (!entry || IsSane(*global * entry->factor)) continue;
    return Startup::tr(
               "%1: QT_SCALE_FACTOR '%2' with the entry '%3' of QT_SCREEN_SCALE_FACTORS scales "
               "the window by %4; together they must scale it by %5 to %6")
        .arg(Name(), settings.scaleFactor, entry->text.toString(),
             QString::number(*global * entry->factor), least, greatest);
  }
  constexpr double kDpiOfScaleOne = 96;
  if (dpi && *dpi > kDpiOfScaleOne && !IsSane(*global * *dpi / kDpiOfScaleOne)) {
    return Startup::tr(
               "%1: QT_SCALE_FACTOR '%2' with QT_FONT_DPI '%3' scales the window by %4; together "
               "they must scale it by %5 to %6")
        .arg(Name(), settings.scaleFactor, settings.fontDpi,
             QString::number(*global * *dpi / kDpiOfScaleOne), least, greatest);
  }
  return std::nullopt;
}

PlatformStartGuard::PlatformStartGuard(const CommandLine& start)
    : m_heldDisplay(start.heldDisplay) {
  platformFailureText = start.platformFailure;
  previousHandler = qInstallMessageHandler(HoldMessage);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &m_brokenPipe);
}

PlatformStartGuard::~PlatformStartGuard() {
  sigaction(SIGPIPE, &m_brokenPipe, nullptr);
  qInstallMessageHandler(previousHandler);
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard lock(heldMessagesMutex);
    messages.swap(heldMessages);
  }
  for (const HeldMessage& message : messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    previousHandler(message.type, context, message.text);
  }
  if (m_heldDisplay) m_heldDisplay->release();
}

CommandLine PrepareStart(int argc, char** argv, Translations& translations) {
  // The usage names the program as the core application's first argument; a core application
  // needs no display.
  const QCoreApplication core(argc, argv);
  translations = Translations(QLocale::system());
  translations.install();
  CommandLine commandLine = ReadCommandLine(QCoreApplication::arguments());
  if (commandLine.exitCode) return commandLine;
  const PlatformChoice choice = ChoosePlatform(commandLine.options);
  auto held = std::make_shared<HeldXConnection>();
  std::optional<QString> problem = PlatformProblem(choice, commandLine.options, held.get());
  if (!problem) problem = ScaleFactorProblem(ScaleSettingsOfEnvironment());
  if (problem) {
    Print(stderr, *problem + QLatin1Char('\n'));
    commandLine.exitCode = 1;
    return commandLine;
  }
  commandLine.platformFailure = PlatformFailure(choice, commandLine.options);
  commandLine.heldDisplay = std::move(held);
  return commandLine;
}

}  // namespace tintora
