#include "platform/x11/sent_input.h"

#include <QtGui/qguiapplication_platform.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include "platform/x11/display_check.h"
#include "platform/x11/pointer_report.h"
#include "platform/x11/qt_x11.h"

namespace tintora {
namespace {

// Takes sent input out of Qt's X events, so that no widget ever sees it.
class SentInputRefusal final : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    return eventType == "xcb_generic_event_t" &&
           IsSentInput(*static_cast<const xcb_generic_event_t*>(message));
  }
};

}  // namespace

bool IsSentInput(const xcb_generic_event_t& event) {
  if (!IsSent(event)) return false;
  switch (event.response_type & ~kSentBit) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY:
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
    case XCB_GE_GENERIC:
      return true;
    default:
      // A window manager's sent ConfigureNotify and close request are how it speaks to clients.
      return false;
  }
}

void RefuseSentInput() {
#if QT_CONFIG(xcb)
  if (QtX11Application() == nullptr) return;
  // For the rest of the run; it takes itself out should it outlive the application.
  static SentInputRefusal refusal;
  QCoreApplication::instance()->installNativeEventFilter(&refusal);
#endif
}

}  // namespace tintora
