#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <vector>

namespace tintora {

class XcbEventReader;

// The one filter on Qt's X events, for as long as it lives: it hands each event to every reader
// before Qt handles it, and keeps from Qt the input that another client sent (IsSentInput), so
// that no other program can type into a field, or start, steer or end a pick.
class XcbEventFilter final : public QAbstractNativeEventFilter {
 public:
  XcbEventFilter();
  ~XcbEventFilter() override;
  XcbEventFilter(const XcbEventFilter&) = delete;
  XcbEventFilter& operator=(const XcbEventFilter&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  friend class XcbEventReader;
  std::vector<XcbEventReader*> m_readers;
};

// Reads Qt's X events through a filter, for as long as it lives, and lets each go on.
class XcbEventReader {
 public:
  XcbEventReader(const XcbEventReader&) = delete;
  XcbEventReader& operator=(const XcbEventReader&) = delete;

  virtual void read(const xcb_generic_event_t& event) = 0;

 protected:
  // events must outlive the reader.
  explicit XcbEventReader(XcbEventFilter& events);
  virtual ~XcbEventReader();

 private:
  XcbEventFilter& m_events;
};

}  // namespace tintora
