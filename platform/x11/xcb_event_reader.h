#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>

namespace tintora {

// Reads Qt's X events before Qt handles them, for as long as it lives, and lets each go on to Qt.
class XcbEventReader : public QAbstractNativeEventFilter {
 public:
  XcbEventReader(const XcbEventReader&) = delete;
  XcbEventReader& operator=(const XcbEventReader&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) final;

 protected:
  XcbEventReader();
  ~XcbEventReader() override;

  virtual void read(const xcb_generic_event_t& event) = 0;
};

}  // namespace tintora
