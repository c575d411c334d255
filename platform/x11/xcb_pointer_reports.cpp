#include "platform/x11/xcb_pointer_reports.h"

#include <xcb/xcb.h>

#include <QCoreApplication>

#include "platform/x11/pointer_report.h"

namespace tintora {

XcbPointerReports::XcbPointerReports(std::uint8_t inputOpcode) : m_inputOpcode(inputOpcode) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

XcbPointerReports::~XcbPointerReports() {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

std::optional<PointerReport> XcbPointerReports::take() {
  std::optional<PointerReport> latest;
  latest.swap(m_latest);
  return latest;
}

bool XcbPointerReports::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto& event = *static_cast<const xcb_generic_event_t*>(message);
  if (auto report = PointerReportOf(event, XcbEventSize(event), m_inputOpcode)) m_latest = report;
  // Qt still handles every event itself.
  return false;
}

}  // namespace tintora
