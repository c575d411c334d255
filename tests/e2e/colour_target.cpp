// Another program's window for the end-to-end tests: vertical stripes of known colours at a known
// place on the root, which logs every mouse button press and release it receives.
//   colour_target X Y STRIPE_WIDTH HEIGHT #RRGGBB...
// Prints "ready" once the stripes are on the screen, then "press N" or "release N" for each event
// of button N, one line each, flushed at once so that a test can read the log while it runs.
#include <xcb/xcb.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Stripes {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, left to right
};

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

std::optional<std::uint32_t> ParseRgb(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str() + 1, &end, 16);
  if (*end != '\0') return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::optional<Stripes> ParseArguments(int argc, char** argv) {
  if (argc < 6) return std::nullopt;
  Stripes stripes{
      std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), {}};
  for (int i = 5; i < argc; ++i) {
    const auto rgb = ParseRgb(argv[i]);
    if (!rgb) return std::nullopt;
    stripes.rgb.push_back(*rgb);
  }
  if (stripes.width <= 0 || stripes.height <= 0) return std::nullopt;
  return stripes;
}

const xcb_visualtype_t* RootVisual(const xcb_screen_t* screen) {
  for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem > 0;
       xcb_depth_next(&depth)) {
    for (auto v = xcb_depth_visuals_iterator(depth.data); v.rem > 0; xcb_visualtype_next(&v)) {
      if (v.data->visual_id == screen->root_visual) return v.data;
    }
  }
  return nullptr;
}

// An 8-bit channel in a channel of the visual: the low bits dropped, as a 16-bit screen shows it.
std::uint32_t PlaceChannel(std::uint32_t channel, std::uint32_t mask) {
  const int bits = std::popcount(mask);
  const std::uint32_t value = bits >= 8 ? channel << (bits - 8) : channel >> (8 - bits);
  return (value << std::countr_zero(mask)) & mask;
}

std::uint32_t PixelValue(const xcb_visualtype_t& visual, std::uint32_t rgb) {
  return PlaceChannel((rgb >> 16) & 0xFF, visual.red_mask) |
         PlaceChannel((rgb >> 8) & 0xFF, visual.green_mask) |
         PlaceChannel(rgb & 0xFF, visual.blue_mask);
}

class Target {
 public:
  Target(xcb_connection_t* connection, const xcb_screen_t& screen, const xcb_visualtype_t& visual,
         Stripes stripes)
      : m_connection(connection), m_stripes(std::move(stripes)) {
    for (const std::uint32_t rgb : m_stripes.rgb) m_pixels.push_back(PixelValue(visual, rgb));
    createWindow(screen);
  }

  // Paints on every exposure and logs the buttons until the server goes away.
  void run() {
    bool ready = false;
    while (Reply<xcb_generic_event_t> event{xcb_wait_for_event(m_connection), &std::free}) {
      switch (event->response_type & 0x7F) {
        case XCB_EXPOSE:
          paint();
          if (!ready) {
            // Once the round trip returns the stripes are on the screen, not only requested.
            sync();
            std::printf("ready\n");
            ready = true;
          }
          break;
        case XCB_BUTTON_PRESS:
          std::printf("press %u\n",
                      reinterpret_cast<xcb_button_press_event_t*>(event.get())->detail);
          break;
        case XCB_BUTTON_RELEASE:
          std::printf("release %u\n",
                      reinterpret_cast<xcb_button_release_event_t*>(event.get())->detail);
          break;
        default:
          break;
      }
      std::fflush(stdout);
    }
  }

 private:
  void createWindow(const xcb_screen_t& screen) {
    m_window = xcb_generate_id(m_connection);
    // Override-redirect: placed exactly where asked, with no frame, window manager or not.
    const std::uint32_t values[] = {
        1, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE};
    const auto width = static_cast<std::uint16_t>(m_stripes.width * m_stripes.rgb.size());
    xcb_create_window(
        m_connection, XCB_COPY_FROM_PARENT, m_window, screen.root,
        static_cast<std::int16_t>(m_stripes.x), static_cast<std::int16_t>(m_stripes.y), width,
        static_cast<std::uint16_t>(m_stripes.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
        XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    m_gc = xcb_generate_id(m_connection);
    xcb_create_gc(m_connection, m_gc, m_window, 0, nullptr);
    xcb_map_window(m_connection, m_window);
    xcb_flush(m_connection);
  }

  void paint() {
    for (std::size_t i = 0; i < m_pixels.size(); ++i) {
      xcb_change_gc(m_connection, m_gc, XCB_GC_FOREGROUND, &m_pixels[i]);
      const xcb_rectangle_t stripe = {static_cast<std::int16_t>(i * m_stripes.width), 0,
                                      static_cast<std::uint16_t>(m_stripes.width),
                                      static_cast<std::uint16_t>(m_stripes.height)};
      xcb_poly_fill_rectangle(m_connection, m_window, m_gc, 1, &stripe);
    }
    xcb_flush(m_connection);
  }

  void sync() {
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
  }

  xcb_connection_t* m_connection;
  Stripes m_stripes;
  std::vector<std::uint32_t> m_pixels;
  xcb_window_t m_window = 0;
  xcb_gcontext_t m_gc = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const auto stripes = ParseArguments(argc, argv);
  if (!stripes) {
    std::fprintf(stderr, "usage: %s X Y STRIPE_WIDTH HEIGHT #RRGGBB...\n", argv[0]);
    return 2;
  }
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection) != 0) return 1;
  auto it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&it);
  const xcb_visualtype_t* visual = RootVisual(it.data);
  // The stripes' pixel values come from the channel masks: a colormap screen has none.
  if (visual == nullptr || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR) {
    std::fprintf(stderr, "the root visual is not TrueColor\n");
    return 1;
  }
  Target target(connection, *it.data, *visual, *stripes);
  target.run();
  xcb_disconnect(connection);
  return 0;
}
