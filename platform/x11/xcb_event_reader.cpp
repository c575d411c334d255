/*
 * Hooks into Qt's native event filtering and passes X events to the readers, which join and leave
 * the list in their constructor and destructor.
 */
#include "platform/x11/xcb_event_reader.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/x11/sent_input.h"

namespace tintora {

XcbEventFilter::XcbEventFilter() { QCoreApplication::instance()->installNativeEventFilter(this); }

XcbEventFilter::~XcbEventFilter() {
  // The application may be destroyed before the filter, and then there is nothing to remove it
  // from.
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

bool XcbEventFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto& event = *static_cast<const xcb_generic_event_t*>(message);
  if (IsSentInput(event)) return true;
  // A reader may go, or another come, while one reads: each reads from a copy of the list.
  const std::vector<XcbEventReader*> readers = m_readers;
  for (XcbEventReader* reader : readers) {
    // Checking the live list keeps a reader destroyed by an earlier one from being called.
    if (std::find(m_readers.begin(), m_readers.end(), reader) != m_readers.end()) {
      reader->read(event);
    }
  }
  return false;
}

XcbEventReader::XcbEventReader(XcbEventFilter& events) : m_events(events) {
  m_events.m_readers.push_back(this);
}

XcbEventReader::~XcbEventReader() { std::erase(m_events.m_readers, this); }

}  // namespace tintora
