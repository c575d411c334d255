// One pick as the program makes it, on the real window: the pointer read, the pixel read and
// SycnColorEdits with the colour it already shows, the picker's common case while the pointer
// rests. Beside it, in the same run, the baselines of baselines.h. The window reads through a
// connection of its own, so BM_BareXcb_OwnConnection is the one to hold it against.
// Under Xvfb on a small machine one run drifts by tens of percent: keep the server and the
// benchmark on a core each, and interleave repetitions so that all four share the conditions:
//   taskset -pc 1 "$(pgrep Xvfb)"
//   QT_QPA_PLATFORM=xcb taskset -c 0 pick_bench --benchmark_repetitions=20
//       --benchmark_min_time=0.1 --benchmark_enable_random_interleaving=true
//       --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QWindow>
#include <chrono>

#include "bench/baselines.h"
#include "bench/bench_support.h"
#include "ui/Tintora_Form.h"

namespace tintora::bench {
namespace {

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
  WarpPointerAside(connection, RootOf(connection, 0));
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

}  // namespace
}  // namespace tintora::bench
