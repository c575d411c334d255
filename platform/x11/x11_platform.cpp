#include "platform/x11/x11_platform.h"

#include <QtGui/qguiapplication_platform.h>

#include <string>

#include "platform/x11/display_check.h"
#include "platform/x11/display_name.h"
#include "platform/x11/qt_x11.h"
#include "platform/x11/xcb_close_request_watch.h"
#include "platform/x11/xcb_event_reader.h"
#include "platform/x11/xcb_grab_watch.h"
#include "platform/x11/xcb_screen_dc.h"
#include "platform/x11/xcb_selection_reader.h"

namespace tintora {
namespace {

// The clipboard reader, connected at the first paste rather than at start.
class SelectionReaderOnDemand final : public SelectionReader {
 public:
  explicit SelectionReaderOnDemand(std::string displayName)
      : m_displayName(std::move(displayName)) {}

  bool held(Selection selection) override {
    SelectionReader* reader = opened();
    return reader != nullptr && reader->held(selection);
  }
  std::optional<std::string> text(Selection selection,
                                  std::chrono::milliseconds deadline) override {
    SelectionReader* reader = opened();
    return reader != nullptr ? reader->text(selection, deadline) : std::nullopt;
  }

 private:
  SelectionReader* opened() {
    if (!m_tried) {
      m_tried = true;
      m_reader = OpenXcbSelectionReader(m_displayName.empty() ? nullptr : m_displayName.c_str());
    }
    return m_reader.get();
  }

  std::string m_displayName;
  bool m_tried = false;
  std::unique_ptr<SelectionReader> m_reader;
};

#if QT_CONFIG(xcb)
class X11Platform final : public Platform {
 public:
  explicit X11Platform(QNativeInterface::QX11Application& x11)
      : m_connection(x11.connection()),
        m_displayName(DisplayName(x11.display())),
        m_selectionReader(m_displayName) {
    ReportConnectionLossInOneLine();
  }

  ScreenAccess openScreen() override {
    return {openScreenDC(), std::make_unique<XcbGrabWatch>(m_events)};
  }

  SelectionReader* selectionReader() override { return &m_selectionReader; }

  std::unique_ptr<CloseRequestWatch> watchCloseRequests(
      CloseRequestWatch::Requested requested) override {
    if (m_connection == nullptr) return nullptr;
    return std::make_unique<XcbCloseRequestWatch>(m_events, m_connection, std::move(requested));
  }

 private:
  const char* displayNameOrNull() const {
    return m_displayName.empty() ? nullptr : m_displayName.c_str();
  }

  std::unique_ptr<ScreenDC> openScreenDC() {
    // A connection of its own to the display Qt opened: on Qt's, every reply first wakes Qt's
    // event reader thread, which costs a pick about a quarter of its time. Qt's connection is the
    // fallback when the name is unknown or a second connection is refused.
    std::unique_ptr<XcbScreenDC> dc;
    if (displayNameOrNull() != nullptr) dc = XcbScreenDC::connect(displayNameOrNull());
    if (!dc) dc = XcbScreenDC::borrow(m_connection, displayNameOrNull());
    if (!dc) return OpenUnreadableScreenDC();
    dc->setWindowsConnection(m_connection, &m_events);
    return dc;
  }

  xcb_connection_t* m_connection;
  std::string m_displayName;
  XcbEventFilter m_events;
  SelectionReaderOnDemand m_selectionReader;
};
#endif

}  // namespace

std::unique_ptr<Platform> OpenX11Platform() {
#if QT_CONFIG(xcb)
  if (auto* x11 = QtX11Application()) return std::make_unique<X11Platform>(*x11);
#endif
  return nullptr;
}

}  // namespace tintora
