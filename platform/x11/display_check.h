#pragma once

#include <chrono>
#include <string>

namespace tintora {

// What an X server answered about the screen that a display name asks for.
struct XDisplayCheck {
  enum class Answer {
    kUsable,
    kRefused,       // no server there, a connection refused or ended, or a failed handshake
    kSilent,        // no whole answer before the deadline
    kNoSuchScreen,  // the server has no screen of the name's number
    kTooFewColors,  // the screen's pixels are of a kind that Qt cannot draw windows into
  };
  Answer answer = Answer::kRefused;
  int screens = 0;       // the server's
  int depth = 0;         // of the screen's root window
  int visualClass = -1;  // of the root window's visual, as X numbers the classes
};

// The check's connection to an X server that can take the window, kept open until released: a
// server that resets once its last client leaves (as Xvfb does) must not do so between the check
// and the connection of the program's own that follows it.
class HeldXConnection {
 public:
  HeldXConnection() = default;
  explicit HeldXConnection(int socket) : m_socket(socket) {}
  HeldXConnection(HeldXConnection&& other) noexcept;
  HeldXConnection& operator=(HeldXConnection&& other) noexcept;
  ~HeldXConnection() { release(); }

  bool held() const { return m_socket >= 0; }
  void release();

 private:
  int m_socket = -1;
};

// Connects to the X server at name, a display name as $DISPLAY holds one, and looks at the
// screen that the name asks for; a server that has not answered within deadline is given up.
// With hold, a connection to a usable screen stays open in it.
XDisplayCheck CheckXDisplay(const std::string& name, std::chrono::milliseconds deadline,
                            HeldXConnection* hold = nullptr);

// Once Qt's application object has connected to an X server: where Xlib rather than Qt is the
// first to find the server gone, the program says so in one line, the one Qt says where it finds
// it first, and ends with exit code 1, as there. Off X11, nothing.
void ReportConnectionLossInOneLine();

// The name of an X visual class as X's tools write it ("PseudoColor"); empty for no class.
std::string VisualClassName(int visualClass);

}  // namespace tintora
