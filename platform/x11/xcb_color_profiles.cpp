/*
 * Finds the colour profile for a screen point from what the X server publishes, and keeps monitors
 * and profiles between questions. profileAt drives all reading: it sets up on its first call,
 * reads the layout again if that is stale, then reads the profile of the monitor hit unless it is
 * current. handleEvent and layoutRead send no requests; they only set the marks that profileAt
 * tests. A reply that fails is treated like an absent value, so the next source is tried.
 */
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

// Puts rectangles in a fixed order so that two lists compare equal whatever order their sources
// used: {(1920,0), (0,0)} matches {(0,0), (1920,0)}. Duplicates still count.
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

void XcbColorProfiles::layoutRead(std::span<const ScreenRect> monitorsSeen) {
  // An empty list does not count as a change, so the layout already known stays.
  if (monitorsSeen.empty()) return;
  const std::vector<ScreenRect> seen(monitorsSeen.begin(), monitorsSeen.end());
  if (Sorted(seen) != Sorted(monitors())) m_monitorsStale = true;
}

MonitorProfile XcbColorProfiles::profileAt(ScreenPoint point) {
  if (xcb_connection_has_error(m_connection) != 0) return {};
  // Must come before the layout is read: it finds out which monitor queries readLayout may use.
  // With the events selected first, a change made during the read still brings an event.
  if (!m_watching) watch();
  // Without events of its own nothing tells of a change: every answer reads anew.
  if (!m_ownsEvents) m_monitorsStale = true;
  if (m_monitorsStale) reloadMonitors();
  // Where monitors overlap, the first in the server's order that contains the point answers.
  for (std::size_t i = 0; i < m_monitors.size(); ++i) {
    if (!m_monitors[i].rect.contains(point)) continue;
    // Only the monitor asked for: after a burst of changes the others wait until they are.
    if (!m_monitors[i].current) readProfile(i);
    const Monitor& monitor = m_monitors[i];
    // Asked before the slot, because Publish empties the slot for a wrong kind of value just as it
    // does for no value.
    if (monitor.notProfile) return {nullptr, ProfileRefusal::kUnreadable};
    return {monitor.slot.profile(), monitor.slot.refusal()};
  }
  return {};
}

void XcbColorProfiles::watch() {
  // Set first and not cleared again, so the setup runs once even if some of its queries fail.
  m_watching = true;
  m_profileAtom = InternAtom(m_connection, kProfileName);
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(m_connection, &xcb_randr_id);
  if (randr != nullptr && randr->present != 0) {
    const auto version = Await(xcb_randr_query_version_reply, m_connection,
                               xcb_randr_query_version(m_connection, 1, 5));
    if (version) {
      // The server assigns extension event codes at run time, so handleEvent adds its offsets to
      // this base.
      m_randrEvents = randr->first_event;
      // GetMonitors came with RandR 1.5: a server answering 1.4 still gives events but falls back
      // to Xinerama for the layout.
      m_randrMonitors = version->major_version > 1 ||
                        (version->major_version == 1 && version->minor_version >= 5);
    }
  }
  const xcb_query_extension_reply_t* xinerama =
      xcb_get_extension_data(m_connection, &xcb_xinerama_id);
  m_xinerama = xinerama != nullptr && xinerama->present != 0;
  // Setting an event mask replaces the connection's whole mask on that window, so on a shared
  // connection it would undo what the other reader selected.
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
  // Each change only marks what it touches; the next answer reads it, once for any number.
  const std::uint8_t type = event.response_type & 0x7F;
  if (type == XCB_PROPERTY_NOTIFY) {
    const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    if (property.window != m_root) return;
    for (const auto& [index, atom] : m_rootAtoms) {
      // The atom map outlives layouts, so it can hold an index past the end once a monitor has
      // gone.
      if (atom == property.atom && index < m_monitors.size()) m_monitors[index].current = false;
    }
    return;
  }
  if (!m_randrEvents) return;
  if (type == *m_randrEvents + XCB_RANDR_SCREEN_CHANGE_NOTIFY) {
    m_monitorsStale = true;
  } else if (type == *m_randrEvents + XCB_RANDR_NOTIFY) {
    const auto& notify = reinterpret_cast<const xcb_randr_notify_event_t&>(event);
    // RandR's Notify carries several kinds of change under one code. u.op is valid only for an
    // output property; the other kinds can alter the layout.
    if (notify.subCode != XCB_RANDR_NOTIFY_OUTPUT_PROPERTY) {
      m_monitorsStale = true;
    } else if (notify.u.op.atom == m_profileAtom) {
      // Marks every monitor rather than searching for the output's owner; the cost stays low,
      // since only a monitor asked for is read again.
      for (Monitor& monitor : m_monitors) monitor.current = false;
    }
  }
}

void XcbColorProfiles::reloadMonitors() {
  m_monitorsStale = false;
  std::vector<Monitor> monitors = readLayout();
  // The transform of a monitor whose bytes stay the same is kept.
  for (std::size_t i = 0; i < monitors.size() && i < m_monitors.size(); ++i) {
    // Slots are matched by place in the list, and only the slot is carried over. current stays
    // false, so a slot that came from a different monitor is not served before readProfile has
    // refreshed it.
    monitors[i].slot = std::move(m_monitors[i].slot);
  }
  m_monitors = std::move(monitors);
}

void XcbColorProfiles::readProfile(std::size_t index) {
  Monitor& monitor = m_monitors[index];
  Published published;
  for (const std::uint32_t output : monitor.outputs) {
    published = readOutputProperty(output);
    // The first output that has the property decides, even if its value is refused as too large or
    // of the wrong kind; the root is consulted only when no output has one.
    if (published.present) break;
  }
  if (!published.present) published = readRootProperty(rootAtom(index));
  Publish(monitor, published);
  // Set even when nothing was found, so that a missing profile is remembered too and not asked for
  // each time.
  monitor.current = true;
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
        // A negative count would make an invalid iterator range, so it is taken as no outputs.
        const int count = xcb_randr_monitor_info_outputs_length(it.data);
        monitors.push_back({{info.x, info.y, info.width, info.height},
                            std::vector<std::uint32_t>(outputs, outputs + std::max(count, 0)),
                            {}});
      }
    }
  }
  // Xinerama names no outputs, so these monitors get their profiles from the root window alone.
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

// Index 0 uses the plain name and index 2 gives _ICC_PROFILE_2. The map saves a round trip per
// question and lets handleEvent trace a changed property back to its monitor.
std::uint32_t XcbColorProfiles::rootAtom(std::size_t index) {
  const auto known = m_rootAtoms.find(index);
  if (known != m_rootAtoms.end()) return known->second;
  const std::uint32_t atom =
      index == 0
          ? m_profileAtom
          : InternAtom(m_connection, std::string(kProfileName) + "_" + std::to_string(index));
  // Unanswered, asked again next time.
  if (atom != XCB_ATOM_NONE) m_rootAtoms.emplace(index, atom);
  return atom;
}

// A published value read by fetch(longs), which asks for that many 32-bit units of it: first its
// length alone, so that bytes beyond the limit are never fetched, then all of it.
template <typename Fetch, typename Data>
XcbColorProfiles::Published XcbColorProfiles::ReadPublished(Fetch fetch, Data data) {
  // Profiles are published as colour management daemons write them. Anything else is some other
  // client's value, and in 16 or 32-bit units even its bytes reach a client of the other byte
  // order swapped.
  const auto isProfile = [](const auto& reply) {
    return reply.type == XCB_ATOM_CARDINAL && reply.format == 8;
  };
  Published published;
  // Asking for zero units returns the type and format, with the full size in bytes_after.
  const auto length = fetch(0);
  if (!length || length->type == XCB_ATOM_NONE) return published;
  published.present = true;
  if (!isProfile(*length)) {
    published.notProfile = true;
    return published;
  }
  if (length->bytes_after > kMaxProfileBytes) {
    published.tooLarge = true;
    return published;
  }
  // Rounds up to whole 32-bit units: 5 bytes need (5 + 3) / 4 = 2 units, and 8 bytes also need 2.
  // The limit checked above keeps the sum from overflowing.
  const auto value = fetch((length->bytes_after + 3) / 4);
  // Gone, grown or replaced in between: its event says so, and the next answer reads it again.
  if (!value || value->type == XCB_ATOM_NONE) return {};
  if (!isProfile(*value)) {
    published.notProfile = true;
    return published;
  }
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
        // The closing zeros leave the property undeleted and ask for its current value, not a
        // pending one.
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

void XcbColorProfiles::Publish(Monitor& monitor, const Published& published) {
  // Assigned on every read, so an earlier refusal is cleared once a proper profile is published.
  monitor.notProfile = published.notProfile;
  if (!published.present || published.notProfile) {
    monitor.slot.update(std::nullopt);
  } else if (published.tooLarge) {
    monitor.slot.updateTooLarge();
  } else {
    monitor.slot.update(published.bytes);
  }
}

}  // namespace tintora
