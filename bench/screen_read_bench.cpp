// What one pick's screen reads cost on our reader, on its own connection and on Qt's, beside the
// baselines of baselines.h (the bare XCB requests it makes, and Qt's grabWindow). Plus the price of
// opening it, on a connection of its own and on Qt's: what start-up pays for the faster reads.

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QGuiApplication>

#include "bench/baselines.h"
#include "bench/bench_support.h"
#include "platform/base/screen_dc.h"
#include "platform/platform.h"
#include "platform/x11/xcb_screen_dc.h"

namespace tintora::bench {
namespace {

void ReadPick(benchmark::State& state, ScreenDC& dc) {
  for (auto _ : state) {
    const auto pos = dc.GetCursorPos();
    benchmark::DoNotOptimize(dc.GetPixel(pos ? pos->x : 0, pos ? pos->y : 0));
  }
}

void BM_XcbScreenDC_OwnConnection(benchmark::State& state) {
  if (!RequireDisplay(state)) return;
  const auto dc = XcbScreenDC::connect();
  if (!dc) return state.SkipWithError("cannot connect to the X server");
  ReadPick(state, *dc);
}
BENCHMARK(BM_XcbScreenDC_OwnConnection);

// The read of a pick with the loupe: the pointer, then the 15 by 15 pixels around it.
void BM_XcbScreenDC_Area(benchmark::State& state) {
  if (!RequireDisplay(state)) return;
  const auto dc = XcbScreenDC::connect();
  if (!dc) return state.SkipWithError("cannot connect to the X server");
  const int radius = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto pos = dc->GetCursorPos();
    benchmark::DoNotOptimize(dc->readArea(pos.value_or(ScreenPoint{}), radius));
  }
}
BENCHMARK(BM_XcbScreenDC_Area)->ArgName("radius")->Arg(0)->Arg(7);

void BM_XcbScreenDC_QtConnection(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  const auto dc = XcbScreenDC::borrow(QtConnection());
  ReadPick(state, *dc);
}
BENCHMARK(BM_XcbScreenDC_QtConnection);

// Opening and closing a reader of one's own: connection set-up, the server's setup data, auth.
void BM_XcbScreenDC_Connect(benchmark::State& state) {
  if (!RequireDisplay(state)) return;
  for (auto _ : state) {
    auto dc = XcbScreenDC::connect();
    if (!dc) return state.SkipWithError("cannot connect to the X server");
    benchmark::DoNotOptimize(dc.get());
  }
}
BENCHMARK(BM_XcbScreenDC_Connect);

// Opening the display the program's way: a connection of its own to Qt's display.
void BM_OpenDisplayDC(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  const auto platform = OpenPlatform();
  for (auto _ : state) {
    auto dc = platform->openScreen().dc;
    benchmark::DoNotOptimize(dc.get());
  }
}
BENCHMARK(BM_OpenDisplayDC);

// Reading through Qt's connection instead, the fallback: nearly free to open.
void BM_XcbScreenDC_Borrow(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  for (auto _ : state) {
    auto dc = XcbScreenDC::borrow(QtConnection());
    benchmark::DoNotOptimize(dc.get());
  }
}
BENCHMARK(BM_XcbScreenDC_Borrow);

}  // namespace
}  // namespace tintora::bench
