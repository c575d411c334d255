#include "platform/x11/xcb_event_reader.h"

#include <QCoreApplication>

namespace tintora {

XcbEventReader::XcbEventReader() { QCoreApplication::instance()->installNativeEventFilter(this); }

XcbEventReader::~XcbEventReader() {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

bool XcbEventReader::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType == "xcb_generic_event_t") read(*static_cast<const xcb_generic_event_t*>(message));
  // Qt still handles every event itself.
  return false;
}

}  // namespace tintora
