#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

#include "platform/base/close_request_watch.h"
#include "platform/x11/qt_x11.h"
#include "platform/x11/xcb_event_reader.h"
#include "platform/x11/xcb_reply.h"

namespace tintora {
namespace {

// The window manager's close requests among Qt's X events.
class XcbCloseRequestWatch final : public CloseRequestWatch, public XcbEventReader {
 public:
  XcbCloseRequestWatch(xcb_connection_t* connection, Requested requested)
      : m_protocols(InternAtom(connection, "WM_PROTOCOLS")),
        m_deleteWindow(InternAtom(connection, "WM_DELETE_WINDOW")),
        m_requested(std::move(requested)) {}

 private:
  void read(const xcb_generic_event_t& event) override {
    if ((event.response_type & 0x7F) != XCB_CLIENT_MESSAGE) return;
    const auto& client = reinterpret_cast<const xcb_client_message_event_t&>(event);
    if (client.format == 32 && client.type == m_protocols &&
        client.data.data32[0] == m_deleteWindow) {
      m_requested(client.window);
    }
  }

  xcb_atom_t m_protocols;
  xcb_atom_t m_deleteWindow;
  Requested m_requested;
};

}  // namespace

std::unique_ptr<CloseRequestWatch> WatchCloseRequests(CloseRequestWatch::Requested requested) {
#if QT_CONFIG(xcb)
  auto* x11 = QtX11Application();
  if (x11 == nullptr || x11->connection() == nullptr) return nullptr;
  return std::make_unique<XcbCloseRequestWatch>(x11->connection(), std::move(requested));
#else
  return nullptr;
#endif
}

}  // namespace tintora
