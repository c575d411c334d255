// One pick as the program makes it, on the real window: the pointer read, the pixel read and
// SycnColorEdits with the colour it already shows, the picker's common case while the pointer
// rests. Beside it, in the same run, the two requests a pick needs with nothing around them, on a
// connection of their own and on Qt's, and Qt's own route to the same pixel. The window reads
// through a connection of its own, so the bare figure on one is the one to hold it against.
// Under Xvfb on a small machine one run drifts by tens of percent: keep the server and the
// benchmark on a core each, and interleave repetitions so that all four share the conditions:
//   taskset -pc 1 "$(pgrep Xvfb)"
//   QT_QPA_PLATFORM=xcb taskset -c 0 pick_bench --benchmark_repetitions=20
//       --benchmark_min_time=0.1 --benchmark_enable_random_interleaving=true
//       --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/bare_xcb.h"
#include "bench/bench_support.h"
#include "ui/Tintora_Form.h"

namespace tintora::bench {
namespace {

// Off the window, so that the pixel there never changes with what the window paints.
constexpr int kPointerX = 20;
constexpr int kPointerY = 20;

xcb_connection_t* QtConnection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

void WarpPointer(xcb_connection_t* connection, xcb_window_t root) {
  xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, kPointerX, kPointerY);
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

bool WaitExposed(QWidget& widget) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (widget.windowHandle() == nullptr || !widget.windowHandle()->isExposed()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QCoreApplication::processEvents();
  return true;
}

void BM_Pick_TFormTintora(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  xcb_connection_t* connection = QtConnection();
  WarpPointer(connection, RootOf(connection, 0));
  TFormTintora form;
  form.show();
  if (!WaitExposed(form)) return state.SkipWithError("the window was never shown");
  // The press on the Picker button: the window takes the pointer, and movements pick.
  form.btnColorPickerMouseDown();
  // A colour that the screen at the pointer does not show, so that the first pick must change it.
  constexpr std::uint32_t kNotOnScreen = 0x123456;
  form.SycnColorEdits(kNotOnScreen);
  form.FormMouseMove();
  const std::int32_t picked = form.CurrentColor();
  if (!form.Picking() || picked == static_cast<std::int32_t>(kNotOnScreen)) {
    form.FormMouseUp();
    return state.SkipWithError("the first pick did not read the screen");
  }
  for (auto _ : state) form.FormMouseMove();
  if (form.CurrentColor() != picked) state.SkipWithError("the colour changed while picking");
  form.FormMouseUp();
}
BENCHMARK(BM_Pick_TFormTintora);

void BM_BareXcb_OwnConnection(benchmark::State& state) {
  if (!RequireDisplay(state)) return;
  int screen_number = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    return state.SkipWithError("cannot connect to the X server");
  }
  const xcb_window_t root = RootOf(connection, screen_number);
  WarpPointer(connection, root);
  BareRead(state, connection, root);
  xcb_disconnect(connection);
}
BENCHMARK(BM_BareXcb_OwnConnection);

void BM_BareXcb_QtConnection(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  xcb_connection_t* connection = QtConnection();
  const xcb_window_t root = RootOf(connection, 0);
  WarpPointer(connection, root);
  BareRead(state, connection, root);
}
BENCHMARK(BM_BareXcb_QtConnection);

// Qt's route to the same pixel: the pointer from QCursor, one pixel from grabWindow.
void BM_QScreen_GrabWindow(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  xcb_connection_t* connection = QtConnection();
  WarpPointer(connection, RootOf(connection, 0));
  QScreen* screen = QGuiApplication::primaryScreen();
  for (auto _ : state) {
    const QPoint pos = QCursor::pos(screen);
    const QImage image = screen->grabWindow(0, pos.x(), pos.y(), 1, 1).toImage();
    benchmark::DoNotOptimize(image.isNull() ? 0u : image.pixel(0, 0));
  }
}
BENCHMARK(BM_QScreen_GrabWindow);

}  // namespace
}  // namespace tintora::bench
