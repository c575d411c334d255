#pragma once

// What every pick needs from the server with nothing around it, for the benchmarks to hold the
// program's reads against.

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace tintora::bench {

inline xcb_window_t RootOf(xcb_connection_t* connection, int screen_number) {
  auto it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&it);
  return it.data->root;
}

// The pointer, then its pixel: two round trips per iteration.
inline void BareRead(benchmark::State& state, xcb_connection_t* connection, xcb_window_t root) {
  for (auto _ : state) {
    auto* pointer =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    auto* image = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, pointer ? pointer->root_x : 0,
                      pointer ? pointer->root_y : 0, 1, 1, ~0u),
        nullptr);
    benchmark::DoNotOptimize(image != nullptr ? *xcb_get_image_data(image) : 0);
    std::free(image);
    std::free(pointer);
  }
}

}  // namespace tintora::bench
