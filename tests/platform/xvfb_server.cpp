#include "tests/platform/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace tintora::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kStartTimeout = std::chrono::seconds(10);

// Built before fork: between fork and exec only async-signal-safe calls are allowed, and a test
// process may have threads (Qt's) that hold the allocator's lock at that moment.
// -noreset: otherwise the server resets when its last client leaves, and the client that checks
// readiness is the first to leave; a test client that connects in that moment is cut off and its
// painting and pointer moves are lost.
std::vector<std::string> CommandLine(int displayFd, const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {"Xvfb",      "-displayfd", std::to_string(displayFd),
                                    "-nolisten", "tcp",        "-noreset"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return words;
}

[[noreturn]] void ExecXvfb(char* const* argv) {
  // The server must not outlive a test that crashes or is killed by ctest's timeout.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const int nullFd = open("/dev/null", O_WRONLY);
  if (nullFd >= 0) {
    dup2(nullFd, STDOUT_FILENO);
    dup2(nullFd, STDERR_FILENO);
  }
  execvp(argv[0], argv);
  _exit(127);
}

// Xvfb writes its display number and a newline once it accepts connections.
std::string ReadDisplayNumber(int fd, Clock::time_point deadline) {
  std::string text;
  while (text.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return {};
    pollfd pfd{fd, POLLIN, 0};
    const int ready = poll(&pfd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return {};
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return {};
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text.substr(0, text.find('\n'));
}

bool AcceptsConnections(const std::string& display) {
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool ok = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return ok;
}

void EndProcess(pid_t pid) {
  kill(pid, SIGTERM);
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (waitpid(pid, nullptr, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

std::unique_ptr<XvfbServer> XvfbServer::start(const std::vector<std::string>& arguments,
                                              std::string* error) {
  int fds[2];
  if (pipe(fds) != 0) {
    *error = "pipe failed";
    return nullptr;
  }
  std::vector<std::string> words = CommandLine(fds[1], arguments);
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    *error = "fork failed";
    return nullptr;
  }
  if (pid == 0) {
    close(fds[0]);
    ExecXvfb(argv.data());
  }
  close(fds[1]);
  const std::string number = ReadDisplayNumber(fds[0], Clock::now() + kStartTimeout);
  close(fds[0]);
  if (number.empty()) {
    EndProcess(pid);
    *error = "Xvfb did not report a display (is it installed, are the arguments valid?)";
    return nullptr;
  }
  std::unique_ptr<XvfbServer> server(new XvfbServer(pid, ":" + number));
  if (!AcceptsConnections(server->display())) {
    *error = "Xvfb on " + server->display() + " refused a connection";
    return nullptr;
  }
  return server;
}

XvfbServer::~XvfbServer() { stop(); }

void XvfbServer::stop() {
  if (m_pid <= 0) return;
  EndProcess(m_pid);
  m_pid = -1;
}

}  // namespace tintora::test
