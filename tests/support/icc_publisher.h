#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tintora::test {

// What a colour management daemon does on X11, for tests: publishes bytes as a property of the
// root window or as the _ICC_PROFILE of a RandR output (CARDINAL, 8 bits, as colord's bridges
// write it), or takes it away. Each call returns once the server has carried it out; false when
// the server refused it or the output does not exist.
class IccPublisher {
 public:
  explicit IccPublisher(xcb_connection_t* connection);

  bool setRoot(const std::string& name, const std::vector<std::uint8_t>& bytes);
  bool deleteRoot(const std::string& name);
  bool setOutput(const std::string& output, const std::vector<std::uint8_t>& bytes);
  bool deleteOutput(const std::string& output);

 private:
  xcb_atom_t atom(const std::string& name);
  // The RandR output of that name on the first screen; XCB_NONE where there is none.
  std::uint32_t output(const std::string& name);
  bool sync();

  xcb_connection_t* m_connection;
  xcb_window_t m_root;
};

}  // namespace tintora::test
