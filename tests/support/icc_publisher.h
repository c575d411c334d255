#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tintora::test {

// A property's type and format (bits a unit: 8, 16 or 32). A profile is CARDINAL in 8 bits, as
// colord's bridges write it; anything else is what a careless client might publish instead.
struct PropertyType {
  xcb_atom_t type = XCB_ATOM_CARDINAL;
  std::uint8_t format = 8;
};

// What a colour management daemon does on X11, for tests: publishes bytes as a property of the
// root window or as the _ICC_PROFILE of a RandR output, or takes it away. Each call returns once
// the server has carried it out; false when the server refused it, the output does not exist or
// the bytes are no whole number of the format's units.
class IccPublisher {
 public:
  explicit IccPublisher(xcb_connection_t* connection);

  bool setRoot(const std::string& name, const std::vector<std::uint8_t>& bytes,
               PropertyType as = {});
  bool deleteRoot(const std::string& name);
  bool setOutput(const std::string& output, const std::vector<std::uint8_t>& bytes,
                 PropertyType as = {});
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
