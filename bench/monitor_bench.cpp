// What a pick pays for the monitors' colour profiles when there are many monitors (RandR 1.5's
// SetMonitor makes as many as one likes), on the reader's own connection as the program reads:
//  - BM_PickAfterMonitorChange: one pick (the pixel, then its monitor's profile) right after
//    another client has narrowed or widened one monitor, so that the pick finds the layout changed
//    and reads the monitors and profiles again; every monitor has a profile of its own on the root
//    (_ICC_PROFILE, _ICC_PROFILE_1, ...), as a colour management daemon publishes them.
//  - BM_PickAtRest: the same pick with nothing changed, its yardstick.
// Needs an X server with RandR 1.5 whose root is at least 1280x1024, e.g.
//   Xvfb :9 -screen 0 1280x1024x24 -noreset & DISPLAY=:9 build/bench/monitor_bench
// The monitors it sets are taken away again after each case. What the whole program spends in a
// burst of such changes, Qt's own screen handling with it, bench/monitor_burst.sh measures; the
// figures of both are in docs/many_monitors.md.

#include <benchmark/benchmark.h>
#include <sys/uio.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "platform/x11/xcb_screen_dc.h"
#include "tests/support/icc_publisher.h"

namespace tintora::bench {
namespace {

constexpr int kTile = 64;     // each monitor a square of this many pixels
constexpr int kColumns = 20;  // tiles across a 1280 pixel root

std::vector<std::uint8_t> ProfileBytes(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Another client's monitors, set with RandR's SetMonitor, each the tile of its index; taken away
// when it ends.
class Monitors {
 public:
  explicit Monitors(xcb_connection_t* connection)
      : m_connection(connection),
        m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root) {}
  ~Monitors() {
    for (std::size_t i = 0; i < m_names.size(); ++i) {
      if (m_set[i]) xcb_randr_delete_monitor(m_connection, m_root, m_names[i]);
    }
    sync();
  }
  Monitors(const Monitors&) = delete;
  Monitors& operator=(const Monitors&) = delete;

  // Sets monitor index on its tile, narrower by shrink pixels; false when the server refuses.
  bool set(int index, int shrink = 0) {
    const auto at = static_cast<std::size_t>(index);
    while (m_names.size() <= at) {
      const std::string name = "BENCH-" + std::to_string(m_names.size());
      std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
          xcb_intern_atom_reply(
              m_connection,
              xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(name.size()),
                              name.c_str()),
              nullptr),
          &std::free);
      if (!atom) return false;
      m_names.push_back(atom->atom);
      m_set.push_back(false);
    }
    // Debian 12's server refuses a name it has already, rather than replacing that monitor: a
    // change goes out as a delete and a new one.
    if (m_set[at]) xcb_randr_delete_monitor(m_connection, m_root, m_names[at]);
    m_set[at] = true;
    xcb_randr_monitor_info_t info{};
    info.name = m_names[at];
    info.x = static_cast<std::int16_t>((index % kColumns) * kTile);
    info.y = static_cast<std::int16_t>((index / kColumns) * kTile);
    info.width = static_cast<std::uint16_t>(kTile - shrink);
    info.height = kTile;
    info.width_in_millimeters = 17;
    info.height_in_millimeters = 17;
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(m_connection, setMonitor(info)), &std::free);
    return !error;
  }

  void sync() {
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
  }

 private:
  // SetMonitor sent by hand: Debian 12's libxcb-randr miscounts its length and aborts.
  xcb_void_cookie_t setMonitor(xcb_randr_monitor_info_t& info) {
    static const xcb_protocol_request_t kRequest = {2, &xcb_randr_id, XCB_RANDR_SET_MONITOR, 1};
    xcb_randr_set_monitor_request_t header{};
    header.window = m_root;
    iovec parts[4];
    parts[2] = {&header, sizeof(header)};
    parts[3] = {&info, sizeof(info)};
    return {xcb_send_request(m_connection, XCB_REQUEST_CHECKED, parts + 2, &kRequest)};
  }

  xcb_connection_t* m_connection;
  xcb_window_t m_root;
  std::vector<xcb_atom_t> m_names;
  std::vector<bool> m_set;
};

// The root's profiles of the first count monitors (the server's own monitor first), taken away
// when it ends.
class RootProfiles {
 public:
  RootProfiles(xcb_connection_t* connection, int count) : m_publisher(connection) {
    const auto bytes = ProfileBytes("/usr/share/color/icc/colord/AdobeRGB1998.icc");
    for (int i = 0; i < count && !bytes.empty(); ++i) {
      if (!m_publisher.setRoot(Name(i), bytes)) break;
      m_count = i + 1;
    }
  }
  ~RootProfiles() {
    for (int i = 0; i < m_count; ++i) m_publisher.deleteRoot(Name(i));
  }
  RootProfiles(const RootProfiles&) = delete;
  RootProfiles& operator=(const RootProfiles&) = delete;

  int count() const { return m_count; }

 private:
  static std::string Name(int index) {
    return index == 0 ? std::string("_ICC_PROFILE") : "_ICC_PROFILE_" + std::to_string(index);
  }

  test::IccPublisher m_publisher;
  int m_count = 0;
};

// A pick as the program makes it in sRGB mode: the pixel, then its monitor's profile.
void Pick(ScreenDC& dc, ScreenPoint at) {
  benchmark::DoNotOptimize(dc.GetPixel(at.x, at.y));
  benchmark::DoNotOptimize(dc.profileAt(at));
}

struct Setup {
  xcb_connection_t* other = nullptr;
  std::unique_ptr<Monitors> monitors;
  std::unique_ptr<RootProfiles> profiles;
  std::unique_ptr<XcbScreenDC> dc;
  ~Setup() {
    dc.reset();
    profiles.reset();
    monitors.reset();
    if (other != nullptr) xcb_disconnect(other);
  }
};

// count monitors, each with its profile, and a reader that has read them once.
bool Prepare(benchmark::State& state, Setup& setup, int count) {
  if (!RequireDisplay(state)) return false;
  setup.other = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(setup.other) != 0) {
    state.SkipWithError("cannot connect to the X server");
    return false;
  }
  setup.monitors = std::make_unique<Monitors>(setup.other);
  for (int i = 0; i < count; ++i) {
    if (!setup.monitors->set(i)) {
      state.SkipWithError("the server refuses SetMonitor (RandR 1.5 needed)");
      return false;
    }
  }
  setup.monitors->sync();
  // The server's own monitor comes first in its list, so count + 1 in all.
  setup.profiles = std::make_unique<RootProfiles>(setup.other, count + 1);
  if (setup.profiles->count() != count + 1) {
    state.SkipWithError("no profile to publish (Debian package colord-data)");
    return false;
  }
  setup.dc = XcbScreenDC::connect();
  if (!setup.dc) {
    state.SkipWithError("cannot connect to the X server");
    return false;
  }
  Pick(*setup.dc, {10, 10});
  return true;
}

void BM_PickAfterMonitorChange(benchmark::State& state) {
  Setup setup;
  const int count = static_cast<int>(state.range(0));
  if (!Prepare(state, setup, count)) return;
  int shrink = 0;
  for (auto _ : state) {
    state.PauseTiming();
    shrink = 1 - shrink;
    if (!setup.monitors->set(count - 1, shrink)) return state.SkipWithError("SetMonitor refused");
    state.ResumeTiming();
    Pick(*setup.dc, {10, 10});
  }
}
BENCHMARK(BM_PickAfterMonitorChange)->ArgName("monitors")->Arg(1)->Arg(50)->Arg(100)->Arg(300);

void BM_PickAtRest(benchmark::State& state) {
  Setup setup;
  if (!Prepare(state, setup, static_cast<int>(state.range(0)))) return;
  for (auto _ : state) Pick(*setup.dc, {10, 10});
}
BENCHMARK(BM_PickAtRest)->ArgName("monitors")->Arg(1)->Arg(50)->Arg(100)->Arg(300);

}  // namespace
}  // namespace tintora::bench
