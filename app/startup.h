#pragma once

#include <QString>
#include <QStringList>
#include <csignal>
#include <memory>
#include <optional>

#include "model/display_profile.h"
#include "platform/display_check.h"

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

// Why Qt's scale factor (QT_SCALE_FACTOR, as Qt reads it) would give no usable window: not a
// number, or one outside kLeastScaleFactor to kGreatestScaleFactor. Nothing for a sane factor, or
// none (unset or empty, as Qt takes it).
inline constexpr double kLeastScaleFactor = 0.1;
inline constexpr double kGreatestScaleFactor = 10;
std::optional<QString> ScaleFactorProblem(const QString& factor);

// From before the application object until it stands: Qt's own messages wait, and a fatal one,
// which Qt gives where its platform cannot start after all, ends the program with exit code 1 and
// start.platformFailure on stderr instead of Qt's abort. Afterwards, the messages that waited go
// out, the display check's connection is released, the X server's loss is said in one line, and
// input that other clients send is refused.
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
