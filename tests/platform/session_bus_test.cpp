// Which session bus address the program puts into its environment before D-Bus is used.

#include "platform/session_bus.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tintora {
namespace {

namespace fs = std::filesystem;

// A runtime directory of its own; `odd name` holds characters a D-Bus address must escape.
class SessionBusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
    // string holds the real directory name afterwards.
    std::string pattern = (fs::temp_directory_path() / "tintora-bus-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
    m_odd = m_dir / "odd name;=,%";
    fs::create_directory(m_odd);
  }
  void TearDown() override {
    // Closing a bound UNIX socket leaves its file in place; removing the directory tree deletes
    // it.
    for (const int fd : m_sockets) ::close(fd);
    fs::remove_all(m_dir);
  }

  // Binding alone creates the socket file. Nothing listens or accepts on it, so a test must not
  // depend on connecting to it.
  void listenAt(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    m_sockets.push_back(fd);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than sun_path, so that the zeroed structure still ends it with a
    // null byte.
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }

  fs::path m_dir;
  fs::path m_odd;
  std::vector<int> m_sockets;
};

TEST_F(SessionBusTest, ABusNamedInTheEnvironmentStaysAsItIs) {
  // With a usable socket in the directory, an empty result can only mean that the address in the
  // environment won.
  listenAt(m_dir / "bus");
  EXPECT_EQ(SessionBusAddressOverride("unix:path=/run/user/1000/bus", m_dir.c_str()), std::nullopt);
  EXPECT_EQ(SessionBusAddressOverride("unix:path=/run/user/1000/bus", nullptr), std::nullopt);
}

TEST_F(SessionBusTest, TheStandardSocketIsNamedWithItsPathEscaped) {
  listenAt(m_dir / "bus");
  listenAt(m_odd / "bus");
  // The expected text takes m_dir unescaped, so the temporary directory's own path must hold no
  // character that needs escaping. In the odd name, the space becomes %20 and the semicolon %3b,
  // while slashes stay.
  EXPECT_EQ(SessionBusAddressOverride(nullptr, m_dir.c_str()),
            "unix:path=" + m_dir.string() + "/bus");
  EXPECT_EQ(SessionBusAddressOverride("", m_odd.c_str()),
            "unix:path=" + m_dir.string() + "/odd%20name%3b%3d%2c%25/bus");
}

TEST_F(SessionBusTest, WithoutABusNothingIsLaunched) {
  // A regular file under the socket's name must count as no bus, so checking that the path exists
  // is not enough.
  std::ofstream(m_odd / "bus") << "not a socket";
  for (const char* runtimeDir :
       {static_cast<const char*>(nullptr), "", m_dir.c_str(), m_odd.c_str(), "/nonexistent"}) {
    SCOPED_TRACE(runtimeDir ? runtimeDir : "(unset)");
    EXPECT_EQ(SessionBusAddressOverride(nullptr, runtimeDir), "disabled:");
    EXPECT_EQ(SessionBusAddressOverride("", runtimeDir), "disabled:");
  }
}

}  // namespace
}  // namespace tintora
