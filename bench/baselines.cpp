/*
 * Times three ways of reading the one pixel under the pointer: plain xcb on a connection of its
 * own, plain xcb on Qt's connection, and QScreen::grabWindow. Each benchmark first checks that it
 * can run here, then parks the pointer at a fixed spot, and only then enters its timing loop.
 */
#include "bench/baselines.h"

#include <benchmark/benchmark.h>

#include <QtGui/qguiapplication_platform.h>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdlib>

#include "bench/bench_support.h"

namespace tintora::bench {

xcb_connection_t* QtConnection() {
  auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* connection, int screenNumber) {
  // screenNumber counts from 0 and must name a screen the server has: 0 stays on the first, 1
  // advances once.
  auto it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&it);
  return it.data->root;
}

void WarpPointerAside(xcb_connection_t* connection, xcb_window_t root) {
  constexpr int kX = 20;
  constexpr int kY = 20;
  xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, kX, kY);
  // The server handles a connection's requests in order, so this reply, itself unused, shows that
  // the warp is done.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

namespace {

// The pointer, then its pixel: two round trips per iteration.
void BareRead(benchmark::State& state, xcb_connection_t* connection, xcb_window_t root) {
  WarpPointerAside(connection, root);
  for (auto _ : state) {
    auto* pointer =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    // The image request needs the pointer's coordinates, so the two requests cannot be sent
    // together. Without a pointer reply it reads the pixel at 0,0.
    auto* image = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, pointer ? pointer->root_x : 0,
                      pointer ? pointer->root_y : 0, 1, 1, ~0u),
        nullptr);
    benchmark::DoNotOptimize(image != nullptr ? *xcb_get_image_data(image) : 0);
    // xcb leaves replies to the caller to free; a failed request gives null, which free accepts.
    std::free(image);
    std::free(pointer);
  }
}

void BM_BareXcb_OwnConnection(benchmark::State& state) {
  if (!RequireDisplay(state)) return;
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection) == 0) {
    BareRead(state, connection, RootOf(connection, screenNumber));
  } else {
    state.SkipWithError("cannot connect to the X server");
  }
  // Runs on both paths, since xcb_connect returns an object to release even when connecting
  // failed.
  xcb_disconnect(connection);
}
BENCHMARK(BM_BareXcb_OwnConnection);

void BM_BareXcb_QtConnection(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  // Not null after the check above. Qt owns this connection, so it is not closed here.
  xcb_connection_t* connection = QtConnection();
  BareRead(state, connection, RootOf(connection, 0));
}
BENCHMARK(BM_BareXcb_QtConnection);

// Qt's route: the pointer from QCursor in logical pixels, then a pixmap and an image of one pixel.
void BM_QScreen_GrabWindow(benchmark::State& state) {
  if (!RequireQtOnXcb(state)) return;
  xcb_connection_t* connection = QtConnection();
  WarpPointerAside(connection, RootOf(connection, 0));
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
