#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

#include "platform/close_request_watch.h"
#include "platform/x11/qt_x11.h"

namespace tintora {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// Reads Qt's X events before Qt does, and lets each go on to Qt.
class XcbCloseRequestWatch final : public CloseRequestWatch, public QAbstractNativeEventFilter {
 public:
  XcbCloseRequestWatch(xcb_connection_t* connection, Requested requested)
      : m_protocols(Atom(connection, "WM_PROTOCOLS")),
        m_deleteWindow(Atom(connection, "WM_DELETE_WINDOW")),
        m_requested(std::move(requested)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  ~XcbCloseRequestWatch() override {
    if (QCoreApplication::instance() != nullptr) {
      QCoreApplication::instance()->removeNativeEventFilter(this);
    }
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->format == 32 && client->type == m_protocols &&
        client->data.data32[0] == m_deleteWindow) {
      m_requested(client->window);
    }
    return false;
  }

 private:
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
