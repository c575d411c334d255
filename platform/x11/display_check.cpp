#include "platform/x11/display_check.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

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

// With keep, a connection to a usable screen is left open there rather than closed.
XDisplayCheck Check(const std::string& name, xcb_connection_t** keep = nullptr) {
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
  if (keep != nullptr && check.answer == Answer::kUsable) {
    *keep = connection;
  } else {
    xcb_disconnect(connection);
  }
  return check;
}

// The check, and with it the socket of the connection to keep open where there is one.
bool SendCheck(int socket, const XDisplayCheck& check, int connectionSocket) {
  iovec data{const_cast<XDisplayCheck*>(&check), sizeof check};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int))> control{};
  if (connectionSocket >= 0) {
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &connectionSocket, sizeof(int));
  }
  ssize_t sent = 0;
  do {
    sent = sendmsg(socket, &message, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent == sizeof check;
}

// The check the child sent, and the socket that came with it (-1 for none); a short message
// counts as none.
XDisplayCheck ReceiveCheck(int socket, int& connectionSocket) {
  XDisplayCheck sent;
  iovec data{&sent, sizeof sent};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int))> control{};
  message.msg_control = control.data();
  message.msg_controllen = control.size();
  ssize_t got = 0;
  do {
    got = recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
  } while (got < 0 && errno == EINTR);
  connectionSocket = -1;
  for (cmsghdr* header = got > 0 ? CMSG_FIRSTHDR(&message) : nullptr; header != nullptr;
       header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS) {
      std::memcpy(&connectionSocket, CMSG_DATA(header), sizeof(int));
    }
  }
  if (got == sizeof sent) return sent;
  if (connectionSocket >= 0) close(connectionSocket);
  connectionSocket = -1;
  return {};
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

XDisplayCheck CheckXDisplay(const std::string& name, std::chrono::milliseconds deadline,
                            HeldXConnection* hold) {
  // XCB waits for the server's answer without a time limit, and a thread cannot be taken out of
  // that wait: the check runs in a child process, which is ended when the deadline has passed.
  // A connection to keep comes back over the socket pair, so that it outlives the child.
  std::array<int, 2> ends{};
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) return Check(name);
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    return Check(name);
  }
  if (child == 0) {
    close(ends[0]);
    xcb_connection_t* kept = nullptr;
    const XDisplayCheck check = Check(name, hold != nullptr ? &kept : nullptr);
    // Ending without a disconnect leaves the server's end open while the parent holds the socket.
    _exit(SendCheck(ends[1], check, kept != nullptr ? xcb_get_file_descriptor(kept) : -1) ? 0 : 1);
  }
  close(ends[1]);
  // A child that ends without a word (it crashed on what the server sent) counts as refused.
  XDisplayCheck check;
  if (ReadableWithin(ends[0], deadline)) {
    int connectionSocket = -1;
    check = ReceiveCheck(ends[0], connectionSocket);
    if (hold != nullptr && connectionSocket >= 0) {
      *hold = HeldXConnection(connectionSocket);
    } else if (connectionSocket >= 0) {
      close(connectionSocket);
    }
  } else {
    check.answer = Answer::kSilent;
  }
  close(ends[0]);
  // Ended or not, the child is reaped here and leaves nothing behind.
  kill(child, SIGKILL);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  return check;
}

HeldXConnection::HeldXConnection(HeldXConnection&& other) noexcept
    : m_socket(std::exchange(other.m_socket, -1)) {}

HeldXConnection& HeldXConnection::operator=(HeldXConnection&& other) noexcept {
  if (this != &other) {
    release();
    m_socket = std::exchange(other.m_socket, -1);
  }
  return *this;
}

void HeldXConnection::release() {
  if (m_socket >= 0) close(m_socket);
  m_socket = -1;
}

std::string VisualClassName(int visualClass) {
  static constexpr std::array<const char*, 6> kNames = {"StaticGray",  "GrayScale", "StaticColor",
                                                        "PseudoColor", "TrueColor", "DirectColor"};
  if (visualClass < 0 || visualClass >= static_cast<int>(kNames.size())) return {};
  return kNames[static_cast<std::size_t>(visualClass)];
}

}  // namespace tintora
