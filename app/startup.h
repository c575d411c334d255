#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "model/display_profile.h"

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
};

// Reads arguments (the program's name first), answering --help and --version on stdout and a
// bad argument on stderr. The program takes options only, no arguments.
CommandLine ReadCommandLine(const QStringList& arguments);

// Why Qt would find no platform to start on, for stderr: one line for each platform of its list
// that is not installed, or why the X display cannot take the window where Qt comes to xcb.
// Nothing when the platform that Qt comes to can start, or cannot be checked beforehand.
std::optional<QString> PlatformProblem(const StartOptions& options);

// Everything before the application object, once DescribeApplication has named the program: the
// catalogues, loaded into translations for every application object to come, the command line
// and the display. Its exit code is set when the program ends here, without a window.
CommandLine PrepareStart(int argc, char** argv, Translations& translations);

}  // namespace tintora
