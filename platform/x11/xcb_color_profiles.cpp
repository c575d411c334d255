#include "platform/x11/xcb_color_profiles.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xinerama.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "platform/x11/xcb_reply.h"

namespace tintora {
namespace {

constexpr const char* kProfileName = "_ICC_PROFILE";

std::vector<ScreenRect> Sorted(std::vector<ScreenRect> rects) {
  std::sort(rects.begin(), rects.end(), [](const ScreenRect& a, const ScreenRect& b) {
    return std::tie(a.x, a.y, a.width, a.height) < std::tie(b.x, b.y, b.width, b.height);
  });
  return rects;
}

}  // namespace

XcbColorProfiles::XcbColorProfiles(xcb_connection_t* connection, std::uint32_t root,
                                   bool ownsEvents)
    : m_connection(connection), m_root(root), m_ownsEvents(ownsEvents) {}

std::vector<ScreenRect> XcbColorProfiles::monitors() const {
  std::vector<ScreenRect> rects;
  for (const Monitor& monitor : m_monitors) rects.push_back(monitor.rect);
  return rects;
}

MonitorProfile XcbColorProfiles::profileAt(ScreenPoint point,
                                           std::span<const ScreenRect> monitorsSeen) {
  if (xcb_connection_has_error(m_connection) != 0) return {};
  if (!m_watching) watch();
  // Without events of its own nothing tells of a change: every answer reads anew.
  if (!m_ownsEvents) m_stale = true;
  // Compared with the layout only when a read finds them different from the read before.
  if (!monitorsSeen.empty() &&
      !std::equal(monitorsSeen.begin(), monitorsSeen.end(), m_lastSeen.begin(), m_lastSeen.end())) {
    m_lastSeen.assign(monitorsSeen.begin(), monitorsSeen.end());
    if (Sorted(m_lastSeen) != Sorted(monitors())) m_stale = true;
  }
  if (m_stale) reload();
  for (const Monitor& monitor : m_monitors) {
    if (!monitor.rect.contains(point)) continue;
    return {monitor.slot.profile(), monitor.slot.refusal()};
  }
  return {};
}

void XcbColorProfiles::watch() {
  m_watching = true;
  m_profileAtom = InternAtom(m_connection, kProfileName);
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(m_connection, &xcb_randr_id);
  if (randr != nullptr && randr->present != 0) {
    const auto version = Await(xcb_randr_query_version_reply, m_connection,
                               xcb_randr_query_version(m_connection, 1, 5));
    if (version) {
      m_randrEvents = randr->first_event;
      m_randrMonitors = version->major_version > 1 ||
                        (version->major_version == 1 && version->minor_version >= 5);
    }
  }
  const xcb_query_extension_reply_t* xinerama =
      xcb_get_extension_data(m_connection, &xcb_xinerama_id);
  m_xinerama = xinerama != nullptr && xinerama->present != 0;
  if (!m_ownsEvents) return;
  // Only this connection's own mask on the root: other clients' selections stay as they are.
  const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
  if (m_randrEvents) {
    xcb_randr_select_input(m_connection, m_root,
                           XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                               XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE |
                               XCB_RANDR_NOTIFY_MASK_OUTPUT_PROPERTY);
  }
}

void XcbColorProfiles::handleEvent(const xcb_generic_event_t& event) {
  const std::uint8_t type = event.response_type & 0x7F;
  if (type == XCB_PROPERTY_NOTIFY) {
    const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    if (property.window == m_root &&
        std::find(m_rootAtoms.begin(), m_rootAtoms.end(), property.atom) != m_rootAtoms.end()) {
      m_stale = true;
    }
    return;
  }
  if (!m_randrEvents) return;
  if (type == *m_randrEvents + XCB_RANDR_SCREEN_CHANGE_NOTIFY) {
    m_stale = true;
  } else if (type == *m_randrEvents + XCB_RANDR_NOTIFY) {
    const auto& notify = reinterpret_cast<const xcb_randr_notify_event_t&>(event);
    if (notify.subCode != XCB_RANDR_NOTIFY_OUTPUT_PROPERTY || notify.u.op.atom == m_profileAtom) {
      m_stale = true;
    }
  }
}

void XcbColorProfiles::reload() {
  m_stale = false;
  std::vector<Monitor> monitors = readLayout();
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    // The transform of a monitor whose bytes stay the same is kept.
    if (i < m_monitors.size()) monitors[i].slot = std::move(m_monitors[i].slot);
    Published published;
    for (const std::uint32_t output : monitors[i].outputs) {
      published = readOutputProperty(output);
      if (published.present) break;
    }
    if (!published.present) published = readRootProperty(rootAtom(i));
    Publish(monitors[i].slot, published);
  }
  m_monitors = std::move(monitors);
}

std::vector<XcbColorProfiles::Monitor> XcbColorProfiles::readLayout() {
  std::vector<Monitor> monitors;
  if (m_randrMonitors) {
    const auto reply = Await(xcb_randr_get_monitors_reply, m_connection,
                             xcb_randr_get_monitors(m_connection, m_root, 1));
    if (reply) {
      for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem > 0;
           xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t& info = *it.data;
        const xcb_randr_output_t* outputs = xcb_randr_monitor_info_outputs(it.data);
        const int count = xcb_randr_monitor_info_outputs_length(it.data);
        monitors.push_back({{info.x, info.y, info.width, info.height},
                            std::vector<std::uint32_t>(outputs, outputs + std::max(count, 0)),
                            {}});
      }
    }
  }
  if (monitors.empty() && m_xinerama) {
    const auto reply = Await(xcb_xinerama_query_screens_reply, m_connection,
                             xcb_xinerama_query_screens(m_connection));
    if (reply) {
      for (auto it = xcb_xinerama_query_screens_screen_info_iterator(reply.get()); it.rem > 0;
           xcb_xinerama_screen_info_next(&it)) {
        monitors.push_back(
            {{it.data->x_org, it.data->y_org, it.data->width, it.data->height}, {}, {}});
      }
    }
  }
  if (monitors.empty()) {
    const auto geometry =
        Await(xcb_get_geometry_reply, m_connection, xcb_get_geometry(m_connection, m_root));
    if (geometry) monitors.push_back({{0, 0, geometry->width, geometry->height}, {}, {}});
  }
  return monitors;
}

std::uint32_t XcbColorProfiles::rootAtom(std::size_t index) {
  while (m_rootAtoms.size() <= index) {
    const std::size_t next = m_rootAtoms.size();
    m_rootAtoms.push_back(next == 0 ? m_profileAtom
                                    : InternAtom(m_connection, std::string(kProfileName) + "_" +
                                                                   std::to_string(next)));
  }
  return m_rootAtoms[index];
}

// A published value read by fetch(longs), which asks for that many 32-bit units of it: first its
// length alone, so that bytes beyond the limit are never fetched, then all of it.
template <typename Fetch, typename Data>
XcbColorProfiles::Published XcbColorProfiles::ReadPublished(Fetch fetch, Data data) {
  Published published;
  const auto length = fetch(0);
  if (!length || length->type == XCB_ATOM_NONE) return published;
  published.present = true;
  if (length->bytes_after > kMaxProfileBytes) {
    published.tooLarge = true;
    return published;
  }
  const auto value = fetch((length->bytes_after + 3) / 4);
  // Gone or grown in between: its event says so, and the next answer reads it again.
  if (!value || value->type == XCB_ATOM_NONE) return {};
  const std::span<const std::uint8_t> bytes = data(*value);
  published.bytes.assign(bytes.begin(), bytes.end());
  return published;
}

XcbColorProfiles::Published XcbColorProfiles::readRootProperty(std::uint32_t atom) {
  if (atom == XCB_ATOM_NONE) return {};
  return ReadPublished(
      [&](std::uint32_t longs) {
        return Await(
            xcb_get_property_reply, m_connection,
            xcb_get_property(m_connection, 0, m_root, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, longs));
      },
      [](const xcb_get_property_reply_t& value) {
        const int size = xcb_get_property_value_length(&value);
        return std::span(static_cast<const std::uint8_t*>(xcb_get_property_value(&value)),
                         static_cast<std::size_t>(std::max(size, 0)));
      });
}

XcbColorProfiles::Published XcbColorProfiles::readOutputProperty(std::uint32_t output) {
  if (m_profileAtom == XCB_ATOM_NONE) return {};
  return ReadPublished(
      [&](std::uint32_t longs) {
        return Await(xcb_randr_get_output_property_reply, m_connection,
                     xcb_randr_get_output_property(m_connection, output, m_profileAtom,
                                                   XCB_ATOM_ANY, 0, longs, 0, 0));
      },
      [](const xcb_randr_get_output_property_reply_t& value) {
        const int size = xcb_randr_get_output_property_data_length(&value);
        return std::span<const std::uint8_t>(xcb_randr_get_output_property_data(&value),
                                             static_cast<std::size_t>(std::max(size, 0)));
      });
}

void XcbColorProfiles::Publish(ProfileSlot& slot, const Published& published) {
  if (!published.present) {
    slot.update(std::nullopt);
  } else if (published.tooLarge) {
    slot.updateTooLarge();
  } else {
    slot.update(published.bytes);
  }
}

}  // namespace tintora
