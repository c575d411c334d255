// What one pick's screen reads cost, by three routes: our reader (on its own connection and on
// Qt's), the bare XCB requests it makes, and Qt's grabWindow. Plus the price of opening it, on a
// connection of its own and on Qt's: what start-up pays for the faster reads.

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdlib>

#include "bench/bare_xcb.h"
#include "bench/bench_support.h"
#include "platform/screen_dc.h"
#include "platform/x11/xcb_screen_dc.h"

namespace tintora::bench {
namespace {

xcb_connection_t* QtConnection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

void ReadPick(benchmark::State& state, ScreenDC& dc) {
  for (auto _ : state) {
    const auto pos = dc.CursorPos();
    benchmark::DoNotOptimize(dc.GetPixel(pos ? pos->x : 0, pos ? pos->y : 0));
  }
}

void BM_XcbScreenDC_OwnConnection(benchmark::State& state) {
  if (!RequireDisplay(state)) return;
  const auto dc = XcbScreenDC::Connect();
  if (!dc) return state.SkipWithError("cannot connect to the X server");
  ReadPick(state, *dc);
}
BENCHMARK(BM_XcbScreenDC_OwnConnection);

void BM_XcbScreenDC_QtConnection(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  const auto dc = XcbScreenDC::Borrow(QtConnection());
  ReadPick(state, *dc);
}
BENCHMARK(BM_XcbScreenDC_QtConnection);

// The same two requests with nothing around them: what the reader adds over the protocol.
void BM_BareXcb_QueryPointerAndGetImage(benchmark::State& state) {
  if (!RequireDisplay(state)) return;
  int screen_number = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    return state.SkipWithError("cannot connect to the X server");
  }
  BareRead(state, connection, RootOf(connection, screen_number));
  xcb_disconnect(connection);
}
BENCHMARK(BM_BareXcb_QueryPointerAndGetImage);

// Qt's route: logical coordinates, a pixmap and an image for one pixel.
void BM_QScreen_GrabWindow(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  QScreen* screen = QGuiApplication::primaryScreen();
  for (auto _ : state) {
    const QImage image = screen->grabWindow(0, 10, 10, 1, 1).toImage();
    benchmark::DoNotOptimize(image.isNull() ? 0u : image.pixel(0, 0));
  }
}
BENCHMARK(BM_QScreen_GrabWindow);

// Opening and closing a reader of one's own: connection set-up, the server's setup data, auth.
void BM_XcbScreenDC_Connect(benchmark::State& state) {
  if (!RequireDisplay(state)) return;
  for (auto _ : state) {
    auto dc = XcbScreenDC::Connect();
    if (!dc) return state.SkipWithError("cannot connect to the X server");
    benchmark::DoNotOptimize(dc.get());
  }
}
BENCHMARK(BM_XcbScreenDC_Connect);

// Opening the display the program's way: a connection of its own to Qt's display.
void BM_OpenDisplayDC(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  for (auto _ : state) {
    auto dc = OpenDisplayDC();
    benchmark::DoNotOptimize(dc.get());
  }
}
BENCHMARK(BM_OpenDisplayDC);

// Reading through Qt's connection instead, the fallback: nearly free to open.
void BM_XcbScreenDC_Borrow(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  for (auto _ : state) {
    auto dc = XcbScreenDC::Borrow(QtConnection());
    benchmark::DoNotOptimize(dc.get());
  }
}
BENCHMARK(BM_XcbScreenDC_Borrow);

}  // namespace
}  // namespace tintora::bench
