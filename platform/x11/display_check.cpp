#include "platform/display_check.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <type_traits>

#include "platform/x11/xcb_setup.h"

namespace tintora {
namespace {

using Answer = XDisplayCheck::Answer;

// The child hands its check to the parent as bytes.
static_assert(std::is_trivially_copyable_v<XDisplayCheck>);

// Qt's windows take the root window's kind of visual, and Qt draws only into pixels of 15 to 32
// bits with colour masks: on an 8-bit screen of any class its widgets paint without a paint
// engine, and the first caret crashes it.
bool QtDrawsInto(const xcb_screen_t& screen, const xcb_visualtype_t* visual) {
  return visual != nullptr && screen.root_depth >= 15 &&
         (visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR ||
          visual->_class == XCB_VISUAL_CLASS_DIRECT_COLOR);
}

struct DisplayAndScreen {
  std::string display;
  int screen = 0;
};

// The name without its screen number (":0.1" is ":0", and the screen 1), as XCB reads it: XCB
// refuses a connection that names a screen past the server's, and then tells nothing of them.
DisplayAndScreen SplitScreen(const std::string& name) {
  char* host = nullptr;
  int display = 0;
  int screen = 0;
  const bool parsed = xcb_parse_display(name.c_str(), &host, &display, &screen) != 0;
  std::free(host);
  // XCB refuses a name that it cannot read anyway.
  if (!parsed) return {name, 0};
  const std::size_t colon = name.rfind(':');
  const std::size_t dot = colon == std::string::npos ? colon : name.find('.', colon);
  return {dot == std::string::npos ? name : name.substr(0, dot), screen};
}

XDisplayCheck Check(const std::string& name) {
  XDisplayCheck check;
  const DisplayAndScreen target = SplitScreen(name);
  xcb_connection_t* connection = xcb_connect(target.display.c_str(), nullptr);
  const int error = xcb_connection_has_error(connection);
  if (error == XCB_CONN_CLOSED_INVALID_SCREEN) {
    check.answer = Answer::kNoSuchScreen;
  } else if (error == 0) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    check.screens = xcb_setup_roots_length(setup);
    // Also a screen number that the name wraps to a negative int.
    const xcb_screen_t* screen = ScreenNumber(setup, target.screen);
    if (screen == nullptr) {
      check.answer = Answer::kNoSuchScreen;
    } else {
      const xcb_visualtype_t* visual = RootVisual(screen);
      check.depth = screen->root_depth;
      if (visual != nullptr) check.visualClass = visual->_class;
      check.answer = QtDrawsInto(*screen, visual) ? Answer::kUsable : Answer::kTooFewColors;
    }
  }
  xcb_disconnect(connection);
  return check;
}

bool ReadableWithin(int fd, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    pollfd entry{fd, POLLIN, 0};
    const int ready =
        poll(&entry, 1, static_cast<int>(std::max<decltype(left.count())>(left.count(), 0)));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

}  // namespace

XDisplayCheck CheckXDisplay(const std::string& name, std::chrono::milliseconds deadline) {
  // XCB waits for the server's answer without a time limit, and a thread cannot be taken out of
  // that wait: the check runs in a child process, which is ended when the deadline has passed.
  std::array<int, 2> pipeEnds{};
  if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) return Check(name);
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return Check(name);
  }
  if (child == 0) {
    close(pipeEnds[0]);
    const XDisplayCheck check = Check(name);
    const bool sent = write(pipeEnds[1], &check, sizeof check) == sizeof check;
    _exit(sent ? 0 : 1);
  }
  close(pipeEnds[1]);
  // A child that ends without a word (it crashed on what the server sent) counts as refused.
  XDisplayCheck check;
  if (ReadableWithin(pipeEnds[0], deadline)) {
    XDisplayCheck sent;
    ssize_t got = 0;
    do {
      got = read(pipeEnds[0], &sent, sizeof sent);
    } while (got < 0 && errno == EINTR);
    if (got == sizeof sent) check = sent;
  } else {
    check.answer = Answer::kSilent;
  }
  close(pipeEnds[0]);
  // Ended or not, the child is reaped here and leaves nothing behind.
  kill(child, SIGKILL);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  return check;
}

std::string VisualClassName(int visualClass) {
  static constexpr std::array<const char*, 6> kNames = {"StaticGray",  "GrayScale", "StaticColor",
                                                        "PseudoColor", "TrueColor", "DirectColor"};
  if (visualClass < 0 || visualClass >= static_cast<int>(kNames.size())) return {};
  return kNames[static_cast<std::size_t>(visualClass)];
}

}  // namespace tintora
