#include "platform/x11/xcb_screen_dc.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xcb/xinerama.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "platform/base/screen_area.h"

#include "platform/x11/xcb_color_profiles.h"
#include "platform/x11/xcb_pointer_reports.h"
#include "platform/x11/xcb_reply.h"
#include "platform/x11/xcb_setup.h"

namespace tintora {
namespace {

// Depth counts the bits that carry colour and not the storage: a pixel of depth 24 often takes 32
// bits, so its size and the scanline padding are looked up here.
const xcb_format_t* PixmapFormat(const xcb_setup_t* setup, std::uint8_t depth) {
  for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem > 0;
       xcb_format_next(&format)) {
    if (format.data->depth == depth) return format.data;
  }
  return nullptr;
}

// Request coordinates are 16-bit; anything wider would wrap to a pixel somewhere else.
bool FitsRequest(int x, int y) {
  // The limit is 32767: an x of 40000 cast to 16 bits would become -25536.
  constexpr int kMax = std::numeric_limits<std::int16_t>::max();
  return x >= 0 && y >= 0 && x <= kMax && y <= kMax;
}

std::vector<ScreenRect> Monitors(const xcb_xinerama_query_screens_reply_t& reply) {
  std::vector<ScreenRect> monitors;
  for (auto it = xcb_xinerama_query_screens_screen_info_iterator(&reply); it.rem > 0;
       xcb_xinerama_screen_info_next(&it)) {
    monitors.push_back({it.data->x_org, it.data->y_org, it.data->width, it.data->height});
  }
  return monitors;
}

// XInput, which Qt's pointer events come under: XCB asks for an extension and keeps the answer
// by this, as libxcb-xinput's own would.
xcb_extension_t xcbInputId = {"XInputExtension", 0};

}  // namespace

std::unique_ptr<XcbScreenDC> XcbScreenDC::connect(const char* displayName) {
  const OwnConnection own = ConnectToDisplay(displayName);
  if (own.connection == nullptr) return nullptr;
  return std::unique_ptr<XcbScreenDC>(new XcbScreenDC(own.connection, true, own.screenNumber));
}

std::unique_ptr<XcbScreenDC> XcbScreenDC::borrow(xcb_connection_t* connection,
                                                 const char* displayName) {
  if (connection == nullptr) return nullptr;
  return std::unique_ptr<XcbScreenDC>(
      new XcbScreenDC(connection, false, ScreenNumberOfName(displayName)));
}

XcbScreenDC::XcbScreenDC(xcb_connection_t* connection, bool owned, int screenNumber)
    : m_connection(connection), m_owned(owned) {
  if (xcb_connection_has_error(m_connection) != 0) return;
  readScreenSetup(screenNumber);
  m_profiles = std::make_unique<XcbColorProfiles>(m_connection, m_root, m_owned);
  // Asks now without waiting, so that the first read finds the answer and start-up pays nothing.
  xcb_prefetch_extension_data(m_connection, &xcb_xinerama_id);
  xcb_prefetch_extension_data(m_connection, &xcbInputId);
}

XcbScreenDC::~XcbScreenDC() {
  // Before the connection whose socket it watches.
  m_eventNotifier.reset();
  if (m_owned) xcb_disconnect(m_connection);
}

void XcbScreenDC::readScreenSetup(int screenNumber) {
  const xcb_setup_t* setup = xcb_get_setup(m_connection);
  const xcb_screen_t* screen = ScreenNumber(setup, screenNumber);
  // A screen number that the server does not have falls back to its first screen.
  if (screen == nullptr) screen = ScreenNumber(setup, 0);
  if (screen == nullptr) return;
  const xcb_visualtype_t* visual = RootVisual(screen);
  if (visual == nullptr) return;

  // Nothing is stored until both the screen and its visual are found, because a non-zero m_root is
  // what tells usable() that the setup is complete.
  m_root = screen->root;
  m_colormap = screen->default_colormap;
  m_depth = screen->root_depth;
  // DirectColor has masks as well, but its channel values are indices into the colormap, so it
  // counts as not TrueColor here.
  m_trueColor = visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR;
  m_rootWidth = screen->width_in_pixels;
  m_rootHeight = screen->height_in_pixels;
  const xcb_format_t* format = PixmapFormat(setup, m_depth);
  // With no format for this depth the zeros make FirstPixelValue and ScanlineStride refuse the
  // data, so reads fail instead of decoding with a guessed layout.
  m_format.bitsPerPixel = format != nullptr ? format->bits_per_pixel : 0;
  m_format.scanlinePad = format != nullptr ? format->scanline_pad : 0;
  m_format.msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
  m_format.redMask = visual->red_mask;
  m_format.greenMask = visual->green_mask;
  m_format.blueMask = visual->blue_mask;
  m_layout = ColorLayout(m_format);
}

bool XcbScreenDC::usable() const {
  return m_root != XCB_NONE && xcb_connection_has_error(m_connection) == 0;
}

std::optional<ScreenPoint> XcbScreenDC::GetCursorPos() {
  if (!usable()) return std::nullopt;
  // A pick's move was reported with its position: asking again would cost a round trip.
  if (const auto reported = m_pointerReports ? m_pointerReports->take() : std::nullopt) {
    if (reported->root != m_root) return std::nullopt;
    return ScreenPoint{reported->x, reported->y};
  }
  const auto reply =
      Await(xcb_query_pointer_reply, m_connection, xcb_query_pointer(m_connection, m_root));
  if (!reply || reply->same_screen == 0) return std::nullopt;
  return ScreenPoint{reply->root_x, reply->root_y};
}

std::uint32_t XcbScreenDC::GetPixel(int x, int y) { return readArea({x, y}, 0).centerColor(); }

// Leaves m_rootWidth and m_rootHeight as they are; it is readArea that refreshes them.
std::optional<ScreenSize> XcbScreenDC::displaySize() {
  if (!usable()) return std::nullopt;
  const auto reply =
      Await(xcb_get_geometry_reply, m_connection, xcb_get_geometry(m_connection, m_root));
  if (!reply) return std::nullopt;
  return ScreenSize{reply->width, reply->height};
}

void XcbScreenDC::setPointerHeld(bool held) {
  if (!held || !usable() || m_windowsEvents == nullptr) {
    m_pointerReports.reset();
    return;
  }
  const xcb_query_extension_reply_t* input = xcb_get_extension_data(m_connection, &xcbInputId);
  const std::uint8_t inputOpcode =
      input != nullptr && input->present != 0 ? input->major_opcode : 0;
  m_pointerReports = std::make_unique<XcbPointerReports>(*m_windowsEvents, inputOpcode);
}

void XcbScreenDC::warpPointer(ScreenPoint to) {
  if (!usable() || !FitsRequest(to.x, to.y)) return;
  // Until the server reports the warp, the latest report is where the pointer was.
  if (m_pointerReports) m_pointerReports->forget();
  xcb_warp_pointer(m_connection, XCB_NONE, m_root, 0, 0, 0, 0, static_cast<std::int16_t>(to.x),
                   static_cast<std::int16_t>(to.y));
  // A borrowed connection is flushed by its owner only when its owner gets round to it.
  xcb_flush(m_connection);
}

ScreenArea XcbScreenDC::readArea(ScreenPoint center, int radius) {
  ScreenArea area = UnreadArea(center, radius);
  if (!usable()) return area;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const ScreenRect part = Intersection(area.rect(), {0, 0, m_rootWidth, m_rootHeight});
    // Where the area reaches past the root as last known, the root may have grown since: its
    // size comes along with the image at no extra trip.
    const bool askSize = part != area.rect();
    xcb_get_image_cookie_t imageCookie{};
    if (!part.empty()) {
      imageCookie = xcb_get_image(
          m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, static_cast<std::int16_t>(part.x),
          static_cast<std::int16_t>(part.y), static_cast<std::uint16_t>(part.width),
          static_cast<std::uint16_t>(part.height), std::numeric_limits<std::uint32_t>::max());
    }
    xcb_get_geometry_cookie_t geometryCookie{};
    if (askSize) geometryCookie = xcb_get_geometry(m_connection, m_root);
    const bool checkMonitors = monitorsAvailable();
    xcb_xinerama_query_screens_cookie_t monitorsCookie{};
    if (checkMonitors) monitorsCookie = xcb_xinerama_query_screens(m_connection);

    const auto image =
        part.empty() ? nullptr : Await(xcb_get_image_reply, m_connection, imageCookie);
    const auto geometry =
        askSize ? Await(xcb_get_geometry_reply, m_connection, geometryCookie) : nullptr;
    const auto monitors =
        checkMonitors ? Await(xcb_xinerama_query_screens_reply, m_connection, monitorsCookie)
                      : nullptr;
    // A new size cuts the image anew; a refused image may lie past a root that has shrunk.
    if (attempt == 0 && askSize && !rootSizeConfirmed(geometry.get())) continue;
    if (attempt == 0 && !part.empty() && !image && rootSizeChanged()) continue;
    if (image && image->depth == m_depth) fillFromImage(area, part, *image);
    if (monitors) {
      std::vector<ScreenRect> seen = Monitors(*monitors);
      if (seen != m_monitorsSeen) {
        m_monitorsSeen = std::move(seen);
        if (m_profiles) m_profiles->layoutRead(m_monitorsSeen);
      }
      MarkOffMonitors(area, m_monitorsSeen);
    }
    break;
  }
  takeEvents(false);
  return area;
}

MonitorProfile XcbScreenDC::profileAt(ScreenPoint point) {
  if (!usable() || !m_profiles) return {};
  // A pick asks after its read, whose round trip has brought every event the server sent
  // before it: a change made before the pick counts for it. Between picks the notifier reads.
  takeEvents(false);
  MonitorProfile profile = m_profiles->profileAt(point);
  if (m_profiles->watching() && m_owned && !m_eventNotifier && QCoreApplication::instance()) {
    // Between picks the events wait on the socket: read as they come, none pile up.
    m_eventNotifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection),
                                                        QSocketNotifier::Read);
    QObject::connect(m_eventNotifier.get(), &QSocketNotifier::activated,
                     [this] { takeEvents(true); });
  }
  return profile;
}

void XcbScreenDC::takeEvents(bool fromSocket) {
  for (;;) {
    Reply<xcb_generic_event_t> event(fromSocket ? xcb_poll_for_event(m_connection)
                                                : xcb_poll_for_queued_event(m_connection));
    if (!event) break;
    if (m_profiles) m_profiles->handleEvent(*event);
  }
}

bool XcbScreenDC::rootSizeConfirmed(const xcb_get_geometry_reply_t* geometry) {
  if (geometry == nullptr) return true;  // nothing new to go by
  if (geometry->width == m_rootWidth && geometry->height == m_rootHeight) return true;
  // The new size is stored before returning false, so that the caller's next pass cuts its request
  // to it.
  m_rootWidth = geometry->width;
  m_rootHeight = geometry->height;
  return false;
}

bool XcbScreenDC::rootSizeChanged() {
  const auto geometry =
      Await(xcb_get_geometry_reply, m_connection, xcb_get_geometry(m_connection, m_root));
  return !rootSizeConfirmed(geometry.get());
}

// Expects part to be the non-empty rectangle the image was requested for, lying inside the area:
// the size check subtracts one from its height, and the copy does no clipping.
void XcbScreenDC::fillFromImage(ScreenArea& area, const ScreenRect& part,
                                const xcb_get_image_reply_t& image) {
  const std::span<const std::uint8_t> data(
      xcb_get_image_data(&image), static_cast<std::size_t>(xcb_get_image_data_length(&image)));
  // A short image leaves every pixel unread rather than some.
  const std::size_t stride = ScanlineStride(m_format, part.width);
  // The last row needs no padding: 3 by 2 pixels of 24 bits with a stride of 12 need 12 + 9 = 21
  // bytes.
  const std::size_t rowBytes = static_cast<std::size_t>(part.width) * (m_format.bitsPerPixel / 8);
  if (stride == 0 || data.size() < stride * static_cast<std::size_t>(part.height - 1) + rowBytes) {
    return;
  }
  std::vector<std::uint32_t> values;
  values.reserve(static_cast<std::size_t>(part.width * part.height));
  for (int row = 0; row < part.height; ++row) {
    for (int column = 0; column < part.width; ++column) {
      values.push_back(PixelValueAt(m_format, data, part.width, column, row).value_or(0));
    }
  }
  const std::vector<std::uint32_t> colors = colorsOfPixelValues(values);
  const ScreenRect whole = area.rect();
  for (int row = 0; row < part.height; ++row) {
    // Moves from the part's coordinates to the area's: with the area at x -2 and the part at x 0,
    // each row starts 2 pixels in, and the skipped pixels keep their unread mark.
    std::copy_n(colors.begin() + row * part.width, part.width,
                area.pixels.begin() + (part.y - whole.y + row) * whole.width + (part.x - whole.x));
  }
}

std::vector<std::uint32_t> XcbScreenDC::colorsOfPixelValues(
    const std::vector<std::uint32_t>& values) {
  // Starting from kReadFailed means that a missing or short reply leaves the values without an
  // answer marked as unread.
  std::vector<std::uint32_t> colors(values.size(), kReadFailed);
  if (m_trueColor) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      colors[i] = m_layout.colorWord(values[i]);
    }
    return colors;
  }
  // One lookup in the colormap for the whole area.
  const auto reply =
      Await(xcb_query_colors_reply, m_connection,
            xcb_query_colors(m_connection, m_colormap, static_cast<std::uint32_t>(values.size()),
                             values.data()));
  // A single value outside the colormap makes the server refuse the whole request, and then no
  // pixel of the area gets a colour.
  if (!reply) return colors;
  const std::span<const xcb_rgb_t> rgb(
      xcb_query_colors_colors(reply.get()),
      static_cast<std::size_t>(xcb_query_colors_colors_length(reply.get())));
  for (std::size_t i = 0; i < values.size() && i < rgb.size(); ++i) {
    colors[i] = ColorWordFrom16Bit(rgb[i].red, rgb[i].green, rgb[i].blue);
  }
  return colors;
}

bool XcbScreenDC::monitorsAvailable() {
  // The first call may wait for the answer that the constructor asked for; the result is kept, so
  // later reads do not look it up again.
  if (m_monitorQuery == MonitorQuery::kUnknown) {
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(m_connection, &xcb_xinerama_id);
    m_monitorQuery = extension != nullptr && extension->present != 0 ? MonitorQuery::kAvailable
                                                                     : MonitorQuery::kUnavailable;
  }
  return m_monitorQuery == MonitorQuery::kAvailable;
}

void XcbScreenDC::waitForWindows() {
  // Requests on one connection are carried out in order: once this reply is back, so is every
  // move and hide the windows asked for before it.
  if (m_windowsConnection == nullptr) return;
  Await(xcb_get_input_focus_reply, m_windowsConnection, xcb_get_input_focus(m_windowsConnection));
}

}  // namespace tintora
