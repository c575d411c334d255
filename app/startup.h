#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tintora {

// What the command line holds for the start: our own options, and Qt's own, which the
// application object takes later, read here only to know where the window will go.
struct StartOptions {
  QString platform;   // -platform, else empty
  QString display;    // -display, else empty
  bool loupe = true;  // false with --no-loupe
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

// Why the X server that Qt would use cannot be reached, as one line for stderr; nothing when it
// answers, or when Qt will first try another platform.
std::optional<QString> DisplayProblem(const StartOptions& options);

// Everything before the application object: the program's name and version, the command line
// and the display. Its exit code is set when the program ends here, without a window.
CommandLine PrepareStart(int argc, char** argv);

}  // namespace tintora
