#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/screen_dc.h"
#include "platform/x11/pixel_format.h"

// Declared as xcb.h and Qt declare them, so that users of this header need neither.
class QSocketNotifier;
struct xcb_connection_t;
struct xcb_get_geometry_reply_t;
struct xcb_get_image_reply_t;

namespace tintora {

class XcbColorProfiles;
class XcbEventFilter;
class XcbPointerReports;

// Reads the root window of one X screen: the pointer with QueryPointer (or from Qt's events, see
// GetCursorPos), and a pixel or an area with one GetImage of its part on the root, all in device
// pixels of the root, so that no scale factor and no monitor layout comes between a position and
// its pixel. One round trip per read (two for a pixel of an indexed screen). Every read asks the
// server for the pixels and the monitors anew, so that it shows what the screen shows now; what
// is kept is the screen's fixed setup, the root's size as the last read found it (a read past it
// asks again), and the monitors' profiles until a change is seen. For the thread that owns it; a
// borrowed connection may be read by other threads as well, which XCB allows.
class XcbScreenDC final : public ScreenDC {
 public:
  // Opens a connection of its own to displayName ($DISPLAY when null) and reads that display's
  // default screen. Null when the server cannot be reached.
  static std::unique_ptr<XcbScreenDC> connect(const char* displayName = nullptr);

  // Reads through a connection owned by someone else (Qt's), which must outlive this object.
  // The screen is the default screen of displayName ($DISPLAY when null), the one Qt chose when
  // it connected to that name. Null when connection is.
  static std::unique_ptr<XcbScreenDC> borrow(xcb_connection_t* connection,
                                             const char* displayName = nullptr);

  ~XcbScreenDC() override;
  XcbScreenDC(const XcbScreenDC&) = delete;
  XcbScreenDC& operator=(const XcbScreenDC&) = delete;

  // Nothing when the pointer is on another X screen of the display: its position there is not a
  // position on this root. While the pointer is held, the report of the move that Qt's connection
  // has just brought, where one came since the last answer, the hold's start or the last warp;
  // else QueryPointer.
  std::optional<ScreenPoint> GetCursorPos() override;
  // Held, reads the reports of the windows' events (none without their filter).
  void setPointerHeld(bool held) override;

  // The centre of a read of the area of radius 0: kReadFailed outside the root, outside every
  // monitor, or when the server refuses the read.
  std::uint32_t GetPixel(int x, int y) override;

  // The root window's geometry, asked anew each time: RandR can resize the root while we run.
  std::optional<ScreenSize> displaySize() override;

  // WarpPointer on the root, sent at once. The server keeps the pointer on the root; a point
  // beyond what a request can carry is not sent.
  void warpPointer(ScreenPoint to) override;
  // One round trip (two on an indexed screen; one more where the area reaches past the root as
  // last known, which may have grown). Off the root and off every monitor, pixels are marked as
  // not read.
  ScreenArea readArea(ScreenPoint center, int radius) override;
  // One round trip on the windows' connection; none without one.
  void waitForWindows() override;

  // The connection that the program's windows talk through (Qt's), where it is not this one's,
  // and the filter that reads its events, where one does; both must outlive this object.
  void setWindowsConnection(xcb_connection_t* connection, XcbEventFilter* events = nullptr) {
    m_windowsConnection = connection;
    m_windowsEvents = events;
  }

  // The monitors' profiles as XcbColorProfiles reads them: on a connection of its own it follows
  // their changes by events, which this reader then reads as they come (through Qt's event loop,
  // where one runs) and before each answer; on a borrowed one it reads them anew for each.
  MonitorProfile profileAt(ScreenPoint point) override;

 private:
  enum class MonitorQuery { kUnknown, kAvailable, kUnavailable };

  XcbScreenDC(xcb_connection_t* connection, bool owned, int screenNumber);

  void readScreenSetup(int screenNumber);
  bool usable() const;
  bool monitorsAvailable();
  // The colour words of raw pixel values; kReadFailed for any the server cannot tell.
  std::vector<std::uint32_t> colorsOfPixelValues(const std::vector<std::uint32_t>& values);
  // Whether the root is still the size it was; where it is not, takes the new size.
  bool rootSizeConfirmed(const xcb_get_geometry_reply_t* geometry);
  // Asks the root's size: true when it has changed.
  bool rootSizeChanged();
  void fillFromImage(ScreenArea& area, const ScreenRect& part, const xcb_get_image_reply_t& image);
  // Hands the events that have come to the profiles: those read already, or also those waiting
  // on the socket.
  void takeEvents(bool fromSocket);

  xcb_connection_t* m_connection;
  bool m_owned;
  xcb_connection_t* m_windowsConnection = nullptr;
  XcbEventFilter* m_windowsEvents = nullptr;
  std::uint32_t m_root = 0;
  std::uint32_t m_colormap = 0;
  std::uint8_t m_depth = 0;
  // The root's size, as the setup gave it and area reads found it later (RandR resizes it).
  int m_rootWidth = 0;
  int m_rootHeight = 0;
  bool m_trueColor = false;
  PixelFormat m_format;
  ColorLayout m_layout;
  MonitorQuery m_monitorQuery = MonitorQuery::kUnknown;
  // The monitors as the latest read found them.
  std::vector<ScreenRect> m_monitorsSeen;
  std::unique_ptr<XcbColorProfiles> m_profiles;
  std::unique_ptr<QSocketNotifier> m_eventNotifier;
  // While the pointer is held.
  std::unique_ptr<XcbPointerReports> m_pointerReports;
};

}  // namespace tintora
