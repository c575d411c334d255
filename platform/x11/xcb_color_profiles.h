#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "model/color_management/display_profile.h"
#include "platform/base/screen_dc.h"

namespace tintora {

// The monitors' colour profiles as colour management daemons publish them on an X display: the
// RandR output property _ICC_PROFILE of a monitor's output; else, on the root window,
// _ICC_PROFILE for the first monitor and _ICC_PROFILE_n for the (n+1)th, in the order the server
// lists its monitors (RandR's monitors, else Xinerama's screens, else the root as one). The
// monitors are read when first asked, and a monitor's profile when first asked for a point on it;
// each again only when next asked after a change: its events on a connection of its own, or a
// monitor layout that a read of the screen found different. However many changes came between,
// that is one read of the monitors and one of the profile asked for, never one of every
// monitor's. Each profile's transform is built once and kept while its bytes stay the same.
// Bytes of any kind give a profile or a refusal, never more; a property that is not CARDINAL in
// 8-bit units, as profiles are published, is refused as unreadable.
class XcbColorProfiles {
 public:
  // On an own connection (ownsEvents), selects the events that tell of a change and follows
  // them; on a connection that another reader's events belong to (Qt's), reads the monitors and
  // the profile asked for anew each time.
  XcbColorProfiles(xcb_connection_t* connection, std::uint32_t root, bool ownsEvents);

  // The monitors as a read of the screen found them (Xinerama's), where they differ from the read
  // before: they tell of a layout changed without any RandR event (a monitor set by RandR's
  // SetMonitor), and the monitors are read again when next asked if they differ from these.
  void layoutRead(std::span<const ScreenRect> monitorsSeen);

  // The profile of the monitor that shows point.
  MonitorProfile profileAt(ScreenPoint point);

  // An event from the connection; whatever it says of profiles or monitors is read again when
  // next asked. Any other event is ignored.
  void handleEvent(const xcb_generic_event_t& event);

  // Whether events of this object are selected on the connection, which then needs reading.
  bool watching() const { return m_watching; }

 private:
  struct Monitor {
    ScreenRect rect;
    std::vector<std::uint32_t> outputs;
    ProfileSlot slot;
    // Whether slot holds what is published now, as far as any event tells.
    bool current = false;
    // What is published is of a type or format that no profile is published in.
    bool notProfile = false;
  };
  // A published value as read: nothing, a value of the wrong kind, too many bytes to read, or its
  // bytes.
  struct Published {
    bool present = false;
    bool notProfile = false;
    bool tooLarge = false;
    std::vector<std::uint8_t> bytes;
  };

  // The monitors as last read, in the server's order.
  std::vector<ScreenRect> monitors() const;
  void watch();
  // Reads the monitors anew; each keeps the slot of the monitor at its place before, to be read
  // again when asked.
  void reloadMonitors();
  void readProfile(std::size_t index);
  std::vector<Monitor> readLayout();
  std::uint32_t rootAtom(std::size_t index);
  Published readRootProperty(std::uint32_t atom);
  Published readOutputProperty(std::uint32_t output);
  template <typename Fetch, typename Data>
  static Published ReadPublished(Fetch fetch, Data data);
  static void Publish(Monitor& monitor, const Published& published);

  xcb_connection_t* m_connection;
  std::uint32_t m_root;
  bool m_ownsEvents;
  bool m_watching = false;
  bool m_monitorsStale = true;
  std::optional<std::uint8_t> m_randrEvents;  // RandR's first event code, where it is present
  bool m_randrMonitors = false;               // RandR 1.5: GetMonitors
  bool m_xinerama = false;
  std::uint32_t m_profileAtom = 0;  // _ICC_PROFILE
  // The root's _ICC_PROFILE, _ICC_PROFILE_1, ... by monitor, made as a monitor is first asked.
  std::map<std::size_t, std::uint32_t> m_rootAtoms;
  std::vector<Monitor> m_monitors;
};

}  // namespace tintora
