#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>

#include "platform/close_request_watch.h"
#include "platform/x11/qt_x11.h"
#include "platform/x11/xcb_reply.h"

namespace tintora {
namespace {

// Reads Qt's X events before Qt does, and lets each go on to Qt.
class XcbCloseRequestWatch final : public CloseRequestWatch, public QAbstractNativeEventFilter {
 public:
  XcbCloseRequestWatch(xcb_connection_t* connection, Requested requested)
      : m_protocols(InternAtom(connection, "WM_PROTOCOLS")),
        m_deleteWindow(InternAtom(connection, "WM_DELETE_WINDOW")),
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
