#pragma once

#include <QString>
#include <QStringList>
#include <csignal>
#include <memory>
#include <optional>

#include "model/color_management/display_profile.h"
#include "platform/x11/display_check.h"

namespace tintora {

class Translations;

// What the command line holds for the start: our own options, and Qt's own, which the
// application object takes later, read here only to know where the window will go.
struct StartOptions {
  std::optional<QString> platform;  // -platform, when given
  QString platformPluginPath;       // -platformpluginpath, else empty
  QString display;                  // -display, else empty
  bool loupe = true;                // false with --no-loupe
  PickAs pickAs = PickAs::kScreen;  // --pick-as=screen|srgb
  bool desktopPicker = false;       // --desktop-picker
};

// The command line read: either the options of a start, or the exit code of a program that has
// answered already (help, version, or an error with the usage on stderr).
struct CommandLine {
  std::optional<int> exitCode;
  StartOptions options;
  // For a start: what stderr says should Qt's platform fail to start after all, and the display
  // check's connection, kept open until Qt has one of its own.
  QString platformFailure = {};
  std::shared_ptr<HeldXConnection> heldDisplay = {};
};

// Reads arguments (the program's name first), answering --help and --version on stdout and a
// bad argument on stderr. The program takes options only, no arguments.
CommandLine ReadCommandLine(const QStringList& arguments);

// The environment variables that Qt scales the window by, as the environment holds them (an unset
// one empty).
struct ScaleSettings {
  QString scaleFactor = {};         // QT_SCALE_FACTOR, the whole program's factor
  QString screenScaleFactors = {};  // QT_SCREEN_SCALE_FACTORS, the screens' factors
  QString fontDpi = {};             // QT_FONT_DPI, which above 96 makes a screen's factor too
};
ScaleSettings ScaleSettingsOfEnvironment();

// Why Qt's scale (as Qt reads the settings) would give no usable window, or none at all: a factor
// that is not a number or lies outside kLeastScaleFactor to kGreatestScaleFactor, alone or times
// the whole program's factor; a font DPI that is not an integer from kLeastFontDpi to
// kGreatestFontDpi. Nothing for sane settings; an unset or empty variable is none, as Qt takes it.
inline constexpr double kLeastScaleFactor = 0.1;
inline constexpr double kGreatestScaleFactor = 10;
// A font DPI is the screen's logical DPI, 96 at a scale of 1. Below 96 it shrinks the texts: at
// 48, half size, the window's are still legible, at 24 no longer, and at 6 Qt's Fusion style
// divides by zero. Above 96 Qt scales the window by DPI / 96 where no screen factor is set, so
// that the greatest DPI is the greatest factor's.
inline constexpr int kLeastFontDpi = 48;
inline constexpr int kGreatestFontDpi = 960;
std::optional<QString> ScaleFactorProblem(const ScaleSettings& settings);

// From before the application object until it stands: Qt's own messages wait, and a fatal one,
// which Qt gives where its platform cannot start after all, ends the program with exit code 1 and
// start.platformFailure on stderr instead of Qt's abort. Afterwards, the messages that waited go
// out and the display check's connection is released.
// A connection that the server closes at once must fail there rather than end the program with
// SIGPIPE, which stays ignored meanwhile.
class PlatformStartGuard {
 public:
  explicit PlatformStartGuard(const CommandLine& start);
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

 private:
  std::shared_ptr<HeldXConnection> m_heldDisplay;
  struct sigaction m_brokenPipe {};
};

// Everything before the application object, once DescribeApplication has named the program: the
// catalogues, loaded into translations for every application object to come, the command line
// and the display. Its exit code is set when the program ends here, without a window.
CommandLine PrepareStart(int argc, char** argv, Translations& translations);

}  // namespace tintora
