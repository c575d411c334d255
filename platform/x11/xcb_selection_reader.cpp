#include <poll.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <memory>

#include "platform/x11/xcb_reply.h"
#include "platform/x11/xcb_selection_reader.h"
#include "platform/x11/xcb_setup.h"

namespace tintora {
namespace {

using Clock = std::chrono::steady_clock;

// More than any text a field takes, by far; a holder that offers more is not waited for.
constexpr std::size_t kMostBytes = 1 << 20;

std::string Utf8OfLatin1(const std::string& latin1) {
  std::string utf8;
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | byte >> 6);
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

class XcbSelectionReader final : public SelectionReader {
 public:
  XcbSelectionReader(xcb_connection_t* connection, xcb_window_t root)
      : m_connection(connection),
        m_root(root),
        m_clipboard(InternAtom(connection, "CLIPBOARD")),
        m_utf8(InternAtom(connection, "UTF8_STRING")),
        m_incr(InternAtom(connection, "INCR")),
        m_property(InternAtom(connection, "TINTORA_SELECTION")) {}

  ~XcbSelectionReader() override { xcb_disconnect(m_connection); }
  XcbSelectionReader(const XcbSelectionReader&) = delete;
  XcbSelectionReader& operator=(const XcbSelectionReader&) = delete;

  bool held(Selection selection) override {
    const auto reply = Await(xcb_get_selection_owner_reply, m_connection,
                             xcb_get_selection_owner(m_connection, atomOf(selection)));
    return reply && reply->owner != XCB_NONE;
  }

  std::optional<std::string> text(Selection selection,
                                  std::chrono::milliseconds deadline) override {
    const Clock::time_point end = Clock::now() + deadline;
    // A window for each read: an answer to an earlier read that gave up finds a window that is
    // gone, not this one.
    const xcb_window_t window = xcb_generate_id(m_connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    std::optional<std::string> text;
    for (const xcb_atom_t target : {m_utf8, static_cast<xcb_atom_t>(XCB_ATOM_STRING)}) {
      const Transfer transfer = convert(window, atomOf(selection), target, end);
      if (transfer.outcome == Outcome::kRefused) continue;
      if (transfer.outcome == Outcome::kDone) {
        text = target == m_utf8 ? transfer.bytes : Utf8OfLatin1(transfer.bytes);
      }
      break;
    }
    xcb_destroy_window(m_connection, window);
    xcb_flush(m_connection);
    return text;
  }

 private:
  enum class Outcome { kDone, kRefused, kFailed };
  struct Transfer {
    Outcome outcome = Outcome::kFailed;
    std::string bytes;
  };

  xcb_atom_t atomOf(Selection selection) const {
    return selection == Selection::kClipboard ? m_clipboard
                                              : static_cast<xcb_atom_t>(XCB_ATOM_PRIMARY);
  }

  Transfer convert(xcb_window_t window, xcb_atom_t selection, xcb_atom_t target,
                   Clock::time_point end) {
    xcb_convert_selection(m_connection, window, selection, target, m_property, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    const auto notify = waitFor(end, [window](const xcb_generic_event_t& event) {
      return (event.response_type & 0x7F) == XCB_SELECTION_NOTIFY &&
             reinterpret_cast<const xcb_selection_notify_event_t&>(event).requestor == window;
    });
    if (!notify) return {};
    if (reinterpret_cast<const xcb_selection_notify_event_t*>(notify.get())->property == XCB_NONE) {
      return {Outcome::kRefused, {}};
    }
    Transfer transfer{Outcome::kDone, {}};
    xcb_atom_t type = XCB_ATOM_NONE;
    if (!takeProperty(window, transfer.bytes, type)) return {};
    if (type != m_incr) return transfer;
    // Incremental: the holder hands over a piece each time the last one has been taken (the
    // read deletes it), and an empty piece at the end.
    transfer.bytes.clear();
    for (;;) {
      const auto piece = waitFor(end, [this, window](const xcb_generic_event_t& event) {
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        return (event.response_type & 0x7F) == XCB_PROPERTY_NOTIFY && change.window == window &&
               change.atom == m_property && change.state == XCB_PROPERTY_NEW_VALUE;
      });
      if (!piece) return {};
      const std::size_t before = transfer.bytes.size();
      if (!takeProperty(window, transfer.bytes, type)) return {};
      if (transfer.bytes.size() == before) return transfer;
    }
  }

  // Appends the property's bytes and deletes it; false where the server refuses or it is too long.
  bool takeProperty(xcb_window_t window, std::string& bytes, xcb_atom_t& type) {
    const auto reply = Await(xcb_get_property_reply, m_connection,
                             xcb_get_property(m_connection, 1, window, m_property,
                                              XCB_GET_PROPERTY_TYPE_ANY, 0, kMostBytes / 4));
    if (!reply || reply->bytes_after > 0) return false;
    const int length = xcb_get_property_value_length(reply.get());
    if (bytes.size() + static_cast<std::size_t>(length) > kMostBytes) return false;
    bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())),
                 static_cast<std::size_t>(length));
    type = reply->type;
    return true;
  }

  // The first event that matches, once it comes before end; nothing after end or where the
  // connection breaks. Other events are dropped: this connection serves reads only.
  template <typename Matches>
  Reply<xcb_generic_event_t> waitFor(Clock::time_point end, Matches matches) {
    for (;;) {
      while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)}) {
        if (matches(*event)) return event;
      }
      if (xcb_connection_has_error(m_connection)) break;
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (left <= 0) break;
      pollfd entry{xcb_get_file_descriptor(m_connection), POLLIN, 0};
      if (poll(&entry, 1, static_cast<int>(left)) < 0 && errno != EINTR) break;
    }
    return nullptr;
  }

  xcb_connection_t* m_connection;
  xcb_window_t m_root;
  xcb_atom_t m_clipboard;
  xcb_atom_t m_utf8;
  xcb_atom_t m_incr;
  xcb_atom_t m_property;
};

}  // namespace

std::unique_ptr<SelectionReader> OpenXcbSelectionReader(const char* displayName) {
  // A connection of its own: on Qt's, Qt's event reader would take the answers.
  const OwnConnection own = ConnectToDisplay(displayName);
  if (own.connection == nullptr) return nullptr;
  const xcb_screen_t* screen = ScreenNumber(xcb_get_setup(own.connection), own.screenNumber);
  if (screen == nullptr) {
    xcb_disconnect(own.connection);
    return nullptr;
  }
  return std::make_unique<XcbSelectionReader>(own.connection, screen->root);
}

}  // namespace tintora
