#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace tintora::test {

// An Xvfb of the test's own, on a display number the server picks as free (-displayfd), so that
// tests running side by side never share a server. Stopped when destroyed, and by the kernel if
// the test process dies first.
class XvfbServer {
 public:
  // Starts `Xvfb -displayfd N -nolisten tcp -noreset <arguments>` and returns once it accepts
  // connections. Null, with the reason in *error, when it does not within a few seconds.
  static std::unique_ptr<XvfbServer> start(const std::vector<std::string>& arguments,
                                           std::string* error);

  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // ":N", for xcb_connect or DISPLAY.
  const std::string& display() const { return m_display; }

  // Ends the server now; the destructor then does nothing.
  void stop();

 private:
  XvfbServer(pid_t pid, std::string display) : m_pid(pid), m_display(std::move(display)) {}

  pid_t m_pid;
  std::string m_display;
};

}  // namespace tintora::test
