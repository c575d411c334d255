/*
 * Gives baselines for a pick: finding the pointer and reading the one pixel under it, by bare XCB
 * requests on a connection of its own or on Qt's, and through QScreen. The benchmarks check that
 * they can run, warp the pointer to a fixed spot and time only the loop that follows.
 * BareMotionPicker makes the same bare read after a motion event, under a pointer grab that lasts
 * from its constructor to its destructor.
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
#include <memory>

#include "bench/bench_support.h"

namespace tintora::bench {

// Null without an application object or when Qt does not run on X11. The connection stays Qt's, so
// callers must not disconnect it.
xcb_connection_t* QtConnection() {
  auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* connection, int screenNumber) {
  auto it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&it);
  return it.data->root;
}

void WarpPointerAside(xcb_connection_t* connection, xcb_window_t root) {
  constexpr int kX = 20;
  constexpr int kY = 20;
  xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, kX, kY);
  // A warp has no reply, so this asks for one and drops it: the server handles a connection's
  // requests in order, so the warp is done once the answer arrives.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

BareMotionPicker::BareMotionPicker() : m_connection(xcb_connect(nullptr, nullptr)) {
  if (xcb_connection_has_error(m_connection) != 0) return;
  m_root = RootOf(m_connection, 0);
  // The grab brings motion events here whichever window the pointer is over; the asynchronous
  // modes keep pointer and keyboard events flowing meanwhile.
  std::unique_ptr<xcb_grab_pointer_reply_t, decltype(&std::free)> grab(
      xcb_grab_pointer_reply(
          m_connection,
          xcb_grab_pointer(m_connection, 0, m_root, XCB_EVENT_MASK_POINTER_MOTION,
                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                           XCB_CURRENT_TIME),
          nullptr),
      &std::free);
  // A refused grab is answered too, for instance while another client holds the pointer, so the
  // status decides.
  m_grabbed = grab && grab->status == XCB_GRAB_STATUS_SUCCESS;
}

BareMotionPicker::~BareMotionPicker() {
  if (m_grabbed) {
    xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
    // The ungrab is only queued until this sends it.
    xcb_flush(m_connection);
  }
  xcb_disconnect(m_connection);
}

// Blocks until the pointer moves, then reads where it is now, not where the event put it. Nothing
// comes back when the connection breaks or a reply fails.
std::optional<std::uint32_t> BareMotionPicker::pickNextMove() {
  bool moved = false;
  while (!moved) {
    xcb_generic_event_t* event = xcb_wait_for_event(m_connection);
    if (event == nullptr) return std::nullopt;
    // The top bit marks an event sent by another client; without the mask, a motion event (6) sent
    // that way would arrive as 0x86 and be missed.
    moved = (event->response_type & 0x7F) == XCB_MOTION_NOTIFY;
    std::free(event);
  }
  // As a toolkit would, moves already queued count as one.
  while (xcb_generic_event_t* event = xcb_poll_for_queued_event(m_connection)) std::free(event);
  std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> pointer(
      xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr),
      &std::free);
  if (!pointer) return std::nullopt;
  std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
      xcb_get_image_reply(m_connection,
                          xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root,
                                        pointer->root_x, pointer->root_y, 1, 1, ~0u),
                          nullptr),
      &std::free);
  if (!image || xcb_get_image_data_length(image.get()) < 4) return std::nullopt;
  const std::uint8_t* data = xcb_get_image_data(image.get());
  // Puts the first byte lowest and drops the fourth: 33 22 11 FF in hex gives 0x112233.
  return std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 | std::uint32_t{data[2]} << 16;
}

namespace {

// The pointer, then its pixel: two round trips per iteration.
void BareRead(benchmark::State& state, xcb_connection_t* connection, xcb_window_t root) {
  WarpPointerAside(connection, root);
  for (auto _ : state) {
    auto* pointer =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    auto* image = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, pointer ? pointer->root_x : 0,
                      pointer ? pointer->root_y : 0, 1, 1, ~0u),
        nullptr);
    // Using a byte of the reply keeps the compiler from dropping the read; a failed one counts as
    // 0.
    benchmark::DoNotOptimize(image != nullptr ? *xcb_get_image_data(image) : 0);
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
  // Needed after a failed connect too, since xcb_connect returns an object even then.
  xcb_disconnect(connection);
}
BENCHMARK(BM_BareXcb_OwnConnection);

void BM_BareXcb_QtConnection(benchmark::State& state) {
  // Must come first: RootOf cannot take the null that QtConnection gives off X11.
  if (!RequireQtOnXcb(state)) return;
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
    // Window 0 stands for the whole screen.
    const QImage image = screen->grabWindow(0, pos.x(), pos.y(), 1, 1).toImage();
    benchmark::DoNotOptimize(image.isNull() ? 0u : image.pixel(0, 0));
  }
}
BENCHMARK(BM_QScreen_GrabWindow);

}  // namespace
}  // namespace tintora::bench
