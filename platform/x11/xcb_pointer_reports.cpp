/*
 * Keeps only the newest pointer report from Qt's events; events that yield no report leave it
 * untouched.
 */
#include "platform/x11/xcb_pointer_reports.h"

namespace tintora {

std::optional<PointerReport> XcbPointerReports::take() {
  std::optional<PointerReport> latest;
  latest.swap(m_latest);
  return latest;
}

void XcbPointerReports::read(const xcb_generic_event_t& event) {
  if (auto report = PointerReportOf(event, m_inputOpcode)) m_latest = report;
}

}  // namespace tintora
