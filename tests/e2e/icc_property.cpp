// Publishes a monitor's colour profile as a colour management daemon would, for the end-to-end
// tests:
//   icc_property root NAME FILE       the root window's property NAME (_ICC_PROFILE,
//   _ICC_PROFILE_1,
//                                     ...) gets FILE's bytes
//   icc_property root NAME --delete   takes it away
//   icc_property output NAME FILE     the RandR output NAME's _ICC_PROFILE gets FILE's bytes
//   icc_property output NAME --delete
// Returns once the server has carried it out; 1 when it refused, 2 for a wrong command line.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/icc_publisher.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s root|output NAME FILE|--delete\n", argv[0]);
    return 2;
  }
  const std::string where = argv[1], name = argv[2], value = argv[3];
  if (where != "root" && where != "output") return 2;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) return 1;
  tintora::test::IccPublisher publisher(connection);
  bool done = false;
  if (value == "--delete") {
    done = where == "root" ? publisher.deleteRoot(name) : publisher.deleteOutput(name);
  } else {
    std::ifstream file(value, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "cannot read %s\n", value.c_str());
      return 2;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    done = where == "root" ? publisher.setRoot(name, bytes) : publisher.setOutput(name, bytes);
  }
  xcb_disconnect(connection);
  return done ? 0 : 1;
}
