// One Qt application for the whole run, made before any benchmark, as the program has one: the
// benchmarks that go through Qt then measure reads, not start-up.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "bench/bench_support.h"

#ifdef TINTORA_BENCH_WINDOW
// The window installs its error handler on the program's own application object.
#include "ui/application.h"
using BenchApplication = tintora::Application;
#else
using BenchApplication = QApplication;
#endif

namespace tintora::bench {
namespace {

bool HaveDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && *display != '\0';
}

}  // namespace

bool RequireDisplay(benchmark::State& state) {
  if (HaveDisplay()) return true;
  state.SkipWithError("no DISPLAY: run under an X server, e.g. Xvfb");
  return false;
}

bool RequireQtOnXcb(benchmark::State& state) {
  if (!RequireDisplay(state)) return false;
  if (qApp != nullptr && QGuiApplication::platformName() == QLatin1String("xcb")) return true;
  state.SkipWithError("Qt does not run on the xcb platform");
  return false;
}

}  // namespace tintora::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::unique_ptr<QApplication> app;
  if (tintora::bench::HaveDisplay()) app = std::make_unique<BenchApplication>(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
