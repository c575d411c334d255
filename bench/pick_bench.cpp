// Picks as the program makes them, on the real window, with the loupe and without it (--no-loupe):
//  - BM_Pick_TFormTintora: one pick while the pointer rests (the pointer read, the pixel or area
//    read, SycnColorEdits with the colour it already shows, the loupe unchanged), the picker's
//    common case. The window reads through a connection of its own, so BM_BareXcb_OwnConnection
//    of baselines.h, in the same run, is the one to hold it against.
//  - BM_PickProfile_TFormTintora: the same pick at rest with a monitor profile published on the
//    root (colord's Adobe RGB, profile 1) or none (profile 0), picking screen values or sRGB
//    (srgb 1): what colour management adds to a pick, the profile's look-up, the conversion and
//    the loupe's second readout; profile 0, srgb 0 is the pick as it was.
//  - BM_PickProfilePaired: with the profile published, runs of picks at rest alternate between
//    screen values and sRGB in one loop, so that a busy machine's drift falls on both alike;
//    ratio is sRGB's time over the screen's. Without the loupe a pick of screen values runs the
//    code of a pick without colour management; with it, both runs look the profile up and convert
//    the pixel for the loupe's readout, whose sRGB line serves the sRGB pick.
//  - BM_PickMove_TFormTintora: one pointer move over stripes one pixel wide, through the event loop
//    as a user's move comes: the motion event, the pick (the area or pixel read; the pointer's
//    position comes with the move's report, as the window holds the pointer), and the window's
//    repaint and, with the loupe, its move and repaint, both at most once a display frame (the
//    screen's refresh). The moves come back to back (pace_ms 0), or a mouse's 1 ms or 8 ms apart:
//    the window and the loupe then follow after every 16th or so, or every second move. CPU time
//    is the whole process's (Qt's event reader thread included), the loupe's deferred repaints
//    too; server_cpu_us, where TINTORA_BENCH_SERVER_PID names the X server, is the server's;
//    loupe_paints the share of moves after which the loupe repainted.
//  - BM_PickMove_BareXcb: the same moves to the bare client of baselines.h, which grabs the pointer
//    and reads the pointer and its pixel on every motion: BM_PickMove_TFormTintora's yardstick.
//  - BM_MotionToSwatch: the time from a pointer move to the swatch showing the new colour on the
//    screen, as another client sees it; median_ms and p90_ms over the iterations. With moves 20 ms
//    apart, every one comes after an idle frame and shows at once; back to back, each waits for the
//    end of the frame that the one before began.
// Under Xvfb on a small machine one run drifts by tens of percent: keep the server and the
// benchmark on a core each, and interleave repetitions so that all share the conditions:
//   taskset -pc 1 "$(pgrep Xvfb)"
//   QT_QPA_PLATFORM=xcb TINTORA_BENCH_SERVER_PID="$(pgrep Xvfb)" taskset -c 0 pick_bench
//       --benchmark_repetitions=20 --benchmark_min_time=0.1
//       --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// docs/pick_cost.md has the figures of the last such runs and where the time went.

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <unistd.h>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/baselines.h"
#include "bench/bench_support.h"
#include "tests/support/icc_publisher.h"
#include "tests/support/paint_counter.h"
#include "ui/Tintora_Form.h"
#include "ui/controls/color_swatch.h"
#include "ui/pick/loupe.h"

namespace tintora::bench {
namespace {

using Clock = std::chrono::steady_clock;

bool WaitExposed(QWidget& widget) {
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (widget.windowHandle() == nullptr || !widget.windowHandle()->isExposed()) {
    if (Clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QCoreApplication::processEvents();
  return true;
}

// The window, counting its picks.
class CountingForm : public TFormTintora {
 public:
  using TFormTintora::TFormTintora;
  void SycnColorEdits(std::uint32_t rgb) override {
    ++picks;
    TFormTintora::SycnColorEdits(rgb);
  }
  int picks = 0;
};

std::unique_ptr<CountingForm> ShownForm(bool loupe, PickAs pickAs = PickAs::kScreen) {
  FormDependencies dependencies;
  dependencies.loupe = loupe;
  dependencies.pickAs = pickAs;
  auto form = std::make_unique<CountingForm>(std::move(dependencies));
  form->show();
  if (!WaitExposed(*form)) return nullptr;
  return form;
}

// Picks with the pointer at rest on form, one an iteration, after a first pick that must change
// the colour shown (which, with a profile, also reads it and builds its transform).
void PickAtRest(benchmark::State& state, CountingForm& form) {
  // The press on the Picker button: the window takes the pointer, and movements pick.
  form.btnColorPickerMouseDown();
  // A colour that the screen at the pointer does not show, so that the first pick must change it.
  constexpr std::uint32_t kNotOnScreen = 0x123456;
  form.SycnColorEdits(kNotOnScreen);
  form.FormMouseMove();
  QCoreApplication::processEvents();
  const std::int32_t picked = form.CurrentColor();
  if (!form.Picking() || picked == static_cast<std::int32_t>(kNotOnScreen)) {
    form.FormMouseUp();
    return state.SkipWithError("the first pick did not read the screen");
  }
  for (auto _ : state) {
    form.FormMouseMove();
    // What the pick leaves to the event loop (a loupe's repaint, were anything to change).
    QCoreApplication::processEvents();
  }
  if (form.CurrentColor() != picked) state.SkipWithError("the colour changed while picking");
  form.FormMouseUp();
}

void BM_Pick_TFormTintora(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  xcb_connection_t* connection = QtConnection();
  WarpPointerAside(connection, RootOf(connection, 0));
  const auto form = ShownForm(state.range(0) != 0);
  if (!form) return state.SkipWithError("the window was never shown");
  PickAtRest(state, *form);
}
BENCHMARK(BM_Pick_TFormTintora)->ArgNames({"loupe", "pace_ms"})->ArgsProduct({{0, 1}, {0}});

std::vector<std::uint8_t> ProfileBytes(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void BM_PickProfile_TFormTintora(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  xcb_connection_t* connection = QtConnection();
  WarpPointerAside(connection, RootOf(connection, 0));
  test::IccPublisher publisher(connection);
  const bool profile = state.range(1) != 0;
  if (profile) {
    const auto bytes = ProfileBytes("/usr/share/color/icc/colord/AdobeRGB1998.icc");
    if (bytes.empty() || !publisher.setRoot("_ICC_PROFILE", bytes)) {
      return state.SkipWithError("no profile to publish (Debian package colord-data)");
    }
  } else {
    publisher.deleteRoot("_ICC_PROFILE");
  }
  const auto form =
      ShownForm(state.range(0) != 0, state.range(2) != 0 ? PickAs::kSrgb : PickAs::kScreen);
  if (!form) return state.SkipWithError("the window was never shown");
  PickAtRest(state, *form);
  publisher.deleteRoot("_ICC_PROFILE");
}
void BM_PickProfilePaired(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  xcb_connection_t* connection = QtConnection();
  WarpPointerAside(connection, RootOf(connection, 0));
  test::IccPublisher publisher(connection);
  const auto bytes = ProfileBytes("/usr/share/color/icc/colord/AdobeRGB1998.icc");
  if (bytes.empty() || !publisher.setRoot("_ICC_PROFILE", bytes)) {
    return state.SkipWithError("no profile to publish (Debian package colord-data)");
  }
  const auto form = ShownForm(state.range(0) != 0, PickAs::kSrgb);
  if (!form) return state.SkipWithError("the window was never shown");
  form->btnColorPickerMouseDown();
  form->FormMouseMove();
  QCoreApplication::processEvents();
  constexpr int kRun = 20;
  const auto run = [&](PickAs mode) {
    form->setPickAs(mode);
    const auto start = Clock::now();
    for (int i = 0; i < kRun; ++i) {
      form->FormMouseMove();
      QCoreApplication::processEvents();
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  };
  double screen = 0;
  double srgb = 0;
  for (auto _ : state) {
    screen += run(PickAs::kScreen);
    srgb += run(PickAs::kSrgb);
  }
  form->FormMouseUp();
  publisher.deleteRoot("_ICC_PROFILE");
  const double picks = static_cast<double>(state.iterations()) * kRun;
  state.counters["screen_us"] = screen / picks;
  state.counters["srgb_us"] = srgb / picks;
  state.counters["ratio"] = screen > 0 ? srgb / screen : 0;
}
BENCHMARK(BM_PickProfilePaired)->ArgName("loupe")->Arg(0)->Arg(1);

BENCHMARK(BM_PickProfile_TFormTintora)
    ->ArgNames({"loupe", "profile", "srgb"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}});

// Another program's window of vertical stripes one pixel wide in 13 colours, over and over, which
// the server paints itself from the window's background: uncovering it costs no client a repaint,
// so the loupe's moves cost what they cost the server and this program, nothing more. 13, so that
// a loupe that follows every 2nd or 16th move still finds other pixels to show each time.
class Stripes {
 public:
  static constexpr int kX = 900;
  static constexpr int kY = 100;
  static constexpr int kSize = 300;
  static constexpr int kColors = 13;

  // The pixel value of each stripe, 24-bit TrueColor 0xRRGGBB.
  static std::uint32_t rgbAt(int x) {
    const auto i = static_cast<std::uint32_t>((x - kX) % kColors);
    return (20 * i) << 16 | (255 - 15 * i) << 8 | (i * 97) % 256;
  }
  // The same as a colour word, 0x00BBGGRR.
  static std::uint32_t colorAt(int x) {
    const std::uint32_t rgb = rgbAt(x);
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
  }

  Stripes() : m_connection(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(m_connection) != 0) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_root = screen->root;
    if (screen->root_depth != 24) return;  // the pixel values are 24-bit TrueColor
    const xcb_pixmap_t tile = xcb_generate_id(m_connection);
    xcb_create_pixmap(m_connection, screen->root_depth, tile, screen->root, kColors, 1);
    const xcb_gcontext_t gc = xcb_generate_id(m_connection);
    xcb_create_gc(m_connection, gc, tile, 0, nullptr);
    for (int i = 0; i < kColors; ++i) {
      const std::uint32_t pixel = rgbAt(kX + i);
      xcb_change_gc(m_connection, gc, XCB_GC_FOREGROUND, &pixel);
      const xcb_rectangle_t dot{static_cast<std::int16_t>(i), 0, 1, 1};
      xcb_poly_fill_rectangle(m_connection, tile, gc, 1, &dot);
    }
    const xcb_window_t window = xcb_generate_id(m_connection);
    const std::uint32_t values[] = {tile, 1};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root, kX, kY, kSize,
                      kSize, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(m_connection, window);
    sync();
    m_ready = true;
  }
  ~Stripes() { xcb_disconnect(m_connection); }

  bool ready() const { return m_ready; }

  // Moves the pointer, and does not wait for the server: the program under test hears of it.
  void warp(int x, int y) {
    xcb_warp_pointer(m_connection, XCB_NONE, m_root, 0, 0, 0, 0, static_cast<std::int16_t>(x),
                     static_cast<std::int16_t>(y));
    xcb_flush(m_connection);
  }

  // The root's pixel there, 24-bit TrueColor as 0xRRGGBB.
  std::optional<std::uint32_t> pixel(int x, int y) {
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root,
                          static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 1, 1, ~0u),
            nullptr),
        &std::free);
    if (!image || xcb_get_image_data_length(image.get()) < 4) return std::nullopt;
    const std::uint8_t* data = xcb_get_image_data(image.get());
    return std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 | std::uint32_t{data[2]} << 16;
  }

  void sync() {
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
  }

 private:
  xcb_connection_t* m_connection;
  xcb_window_t m_root = 0;
  bool m_ready = false;
};

// The X server's CPU time so far, from /proc, where TINTORA_BENCH_SERVER_PID names it.
std::optional<double> ServerCpuSeconds() {
  const char* pid = std::getenv("TINTORA_BENCH_SERVER_PID");
  if (pid == nullptr || *pid == '\0') return std::nullopt;
  std::ifstream stat(std::string("/proc/") + pid + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  // The fields after the command's name, which ends with the last ')': utime and stime are the
  // 12th and 13th of them.
  const auto close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  long long utime = 0;
  long long stime = 0;
  for (int i = 1; i <= 13 && fields >> field; ++i) {
    if (i == 12) utime = std::atoll(field.c_str());
    if (i == 13) stime = std::atoll(field.c_str());
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Runs the event loop for a while, as between two moves of a mouse.
void Idle(std::chrono::milliseconds time) {
  if (time.count() == 0) return;
  QEventLoop loop;
  QTimer::singleShot(time, &loop, &QEventLoop::quit);
  loop.exec();
}

// A drag under way over the stripes, the pointer first at their middle; the benchmark's first
// argument says whether the loupe shows, its second how many milliseconds apart moves come.
struct StripedDrag {
  explicit StripedDrag(benchmark::State& state) : pace(state.range(1)), ok(start(state)) {}
  ~StripedDrag() {
    if (form) form->FormMouseUp();
  }

  // The next move: one pixel right, onto the next stripe, and from the right end back to the left.
  // Returns the colour word there.
  std::uint32_t move() {
    x = x >= kRight ? kLeft : x + 1;
    stripes.warp(x, kTop);
    return Stripes::colorAt(x);
  }

  bool start(benchmark::State& state) {
    if (!RequireQtOnXcb(state)) return false;
    if (!stripes.ready()) return fail(state, "no 24-bit screen for the stripes");
    form = ShownForm(state.range(0) != 0);
    if (!form) return fail(state, "the window was never shown");
    // The keyboard's pick: no button is held, and the window follows the pointer all the same.
    form->btnColorPickerKeyPick();
    if (!form->Picking()) return fail(state, "no pick under way");
    if (QWidget* loupe = form->findChild<Loupe*>()) loupe->installEventFilter(&loupePaints);
    // Qt drops a move to where it saw the pointer last, in an earlier run too: the first pick
    // goes to a place that the moves then never take. The keyboard's pick has read the pointer
    // where it was already: the drag starts once that move has picked.
    stripes.warp(x, kTop);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (form->CurrentColor() != static_cast<std::int32_t>(Stripes::colorAt(x))) {
      if (Clock::now() > deadline) return fail(state, "the pointer's move picked nothing");
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    return true;
  }
  static bool fail(benchmark::State& state, const char* why) {
    state.SkipWithError(why);
    return false;
  }

  // Room for the loupe to the right and below, within the stripes.
  static constexpr int kLeft = Stripes::kX + 20;
  static constexpr int kRight = Stripes::kX + 100;
  static constexpr int kTop = Stripes::kY + 20;
  Stripes stripes;
  std::unique_ptr<CountingForm> form;
  PaintCounter loupePaints;
  int x = kLeft - 1;
  const std::chrono::milliseconds pace;
  const bool ok;
};

void BM_PickMove_TFormTintora(benchmark::State& state) {
  StripedDrag drag(state);
  if (!drag.ok) return;
  const auto serverBefore = ServerCpuSeconds();
  const int paintsBefore = drag.loupePaints.paints;
  for (auto _ : state) {
    Idle(drag.pace);
    const int picks = drag.form->picks;
    const std::uint32_t color = drag.move();
    // Waits for the motion without spinning, so that the CPU time is the work alone.
    while (drag.form->picks == picks) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The repaints the pick asked for.
    QCoreApplication::processEvents();
    if (drag.form->CurrentColor() != static_cast<std::int32_t>(color)) {
      return state.SkipWithError("a move picked another colour than the stripe's");
    }
  }
  // The loupe's last repaint, due within a frame, belongs to the moves.
  Idle(Loupe::kFrame * 2);
  const auto moves = static_cast<double>(state.iterations());
  state.counters["loupe_paints"] = (drag.loupePaints.paints - paintsBefore) / moves;
  if (const auto serverAfter = ServerCpuSeconds(); serverBefore && serverAfter) {
    state.counters["server_cpu_us"] = (*serverAfter - *serverBefore) * 1e6 / moves;
  }
}
BENCHMARK(BM_PickMove_TFormTintora)
    ->ArgNames({"loupe", "pace_ms"})
    ->ArgsProduct({{0, 1}, {0, 1, 8}})
    ->MeasureProcessCPUTime();

// The same moves to the bare client of baselines.h, which picks and shows nothing: the yardstick
// for BM_PickMove_TFormTintora in the same run.
void BM_PickMove_BareXcb(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  Stripes stripes;
  if (!stripes.ready()) return state.SkipWithError("no 24-bit screen for the stripes");
  BareMotionPicker picker;
  if (!picker.ready()) return state.SkipWithError("the pointer could not be grabbed");
  const std::chrono::milliseconds pace(state.range(0));
  int x = StripedDrag::kLeft;
  // Off the moves' path first: a move to where the pointer already is reports nothing.
  stripes.warp(x, StripedDrag::kTop + 5);
  if (!picker.pickNextMove()) return state.SkipWithError("the connection broke");
  for (auto _ : state) {
    Idle(pace);
    x = x >= StripedDrag::kRight ? StripedDrag::kLeft : x + 1;
    stripes.warp(x, StripedDrag::kTop);
    if (picker.pickNextMove() != Stripes::rgbAt(x)) {
      return state.SkipWithError("a move picked another colour than the stripe's");
    }
  }
}
BENCHMARK(BM_PickMove_BareXcb)
    ->ArgNames({"pace_ms"})
    ->Arg(0)
    ->Arg(1)
    ->Arg(8)
    ->MeasureProcessCPUTime();

void BM_MotionToSwatch(benchmark::State& state) {
  StripedDrag drag(state);
  if (!drag.ok) return;
  const auto* swatch = drag.form->findChild<ColorSwatch*>();
  // Device pixels are logical ones at the scale the benchmarks run at.
  const QPoint at = swatch->mapToGlobal(swatch->rect().center());
  std::vector<double> latencies;
  for (auto _ : state) {
    Idle(drag.pace);
    const auto start = Clock::now();
    drag.move();
    const std::uint32_t rgb = Stripes::rgbAt(drag.x);
    const auto deadline = start + std::chrono::seconds(1);
    while (drag.stripes.pixel(at.x(), at.y()) != rgb) {
      if (Clock::now() > deadline) return state.SkipWithError("the swatch never showed the move");
      QCoreApplication::processEvents();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    latencies.push_back(seconds);
  }
  if (latencies.empty()) return;
  std::sort(latencies.begin(), latencies.end());
  const auto quantile = [&](double q) {
    return latencies[static_cast<std::size_t>(q * static_cast<double>(latencies.size() - 1))];
  };
  state.counters["median_ms"] = quantile(0.5) * 1e3;
  state.counters["p90_ms"] = quantile(0.9) * 1e3;
}
BENCHMARK(BM_MotionToSwatch)
    ->ArgNames({"loupe", "pace_ms"})
    ->ArgsProduct({{0, 1}, {0, 20}})
    ->UseManualTime();

}  // namespace
}  // namespace tintora::bench
