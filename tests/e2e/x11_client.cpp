// Small X11 client for the end-to-end tests: what xdotool cannot do.
//   x11_client close WINDOW   asks the window to close, as its close box would (WM_DELETE_WINDOW)
//   x11_client client WINDOW  prints the window's position on the root and its size: X Y W H
//   x11_client frame WINDOW   the same for its outer frame: the window manager's frame around it,
//                             border included, or the window itself where nothing frames it
//   x11_client own-clipboard silent|incr
//                             takes the CLIPBOARD, prints "ready" and holds it until another
//                             client takes it: silent never answers a request for its data; incr
//                             answers that an incremental transfer follows, and stalls before
//                             its first piece
//   x11_client own-primary silent|incr
//                             the same for the PRIMARY selection, which a middle click pastes
//   x11_client forge WINDOW motion|press|release|escape|space|focus-out X Y
//                             sends the window an event that the user did not make (SendEvent):
//                             the pointer at (X, Y) on the root, a press or release of the left
//                             button there, a press of Escape or Space, or the keyboard focus gone
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

int Close(xcb_connection_t* connection, xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom(connection, "WM_PROTOCOLS");
  message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&message));
  // A round trip, so the server has handled the message before this client goes away.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  return 0;
}

int Client(xcb_connection_t* connection, xcb_window_t window) {
  std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
      &std::free);
  if (!geometry) return 1;
  // The root of the window's own screen, which need not be the first.
  std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
      xcb_translate_coordinates_reply(
          connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0), nullptr),
      &std::free);
  if (!origin) return 1;
  std::printf("%d %d %u %u\n", origin->dst_x, origin->dst_y, geometry->width, geometry->height);
  return 0;
}

int Frame(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // The frame is the window's ancestor that is a child of the root.
  for (;;) {
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (!tree) return 1;
    if (tree->parent == root) break;
    window = tree->parent;
  }
  std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
      &std::free);
  if (!geometry) return 1;
  const int border = geometry->border_width;
  std::printf("%d %d %d %d\n", geometry->x, geometry->y, geometry->width + 2 * border,
              geometry->height + 2 * border);
  return 0;
}

// A holder of the selection of that name that never hands anything over.
int OwnSelection(xcb_connection_t* connection, const char* selection, const std::string& mode) {
  if (mode != "silent" && mode != "incr") return 2;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_window_t window = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t clipboard = Atom(connection, selection);
  const xcb_atom_t incr = Atom(connection, "INCR");
  xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
  std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard),
                                    nullptr),
      &std::free);
  if (!owner || owner->owner != window) return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  while (auto* event = xcb_wait_for_event(connection)) {
    const int type = event->response_type & 0x7F;
    if (type == XCB_SELECTION_CLEAR) return 0;
    if (type == XCB_SELECTION_REQUEST && mode == "incr") {
      const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
      // The size of what would follow; nothing follows.
      const uint32_t size = 1 << 20;
      xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, request->property,
                          incr, 32, 1, &size);
      const uint32_t changes = XCB_EVENT_MASK_PROPERTY_CHANGE;
      xcb_change_window_attributes(connection, request->requestor, XCB_CW_EVENT_MASK, &changes);
      xcb_selection_notify_event_t notify{};
      notify.response_type = XCB_SELECTION_NOTIFY;
      notify.time = request->time;
      notify.requestor = request->requestor;
      notify.selection = request->selection;
      notify.target = request->target;
      notify.property = request->property;
      xcb_send_event(connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                     reinterpret_cast<const char*>(&notify));
      xcb_flush(connection);
    }
    std::free(event);
  }
  return 1;
}

// The keycode that gives keysym, unshifted, in the server's keyboard mapping; 0 where none does.
xcb_keycode_t KeycodeOf(xcb_connection_t* connection, xcb_keysym_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
      xcb_get_keyboard_mapping_reply(
          connection,
          xcb_get_keyboard_mapping(connection, setup->min_keycode, static_cast<uint8_t>(count)),
          nullptr),
      &std::free);
  if (!mapping) return 0;
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
  for (int code = 0; code < count; ++code) {
    if (keysyms[code * mapping->keysyms_per_keycode] == keysym) {
      return static_cast<xcb_keycode_t>(setup->min_keycode + code);
    }
  }
  return 0;
}

int Forge(xcb_connection_t* connection, xcb_window_t window, const std::string& kind, int x,
          int y) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at(
      xcb_translate_coordinates_reply(
          connection,
          xcb_translate_coordinates(connection, root, window, static_cast<int16_t>(x),
                                    static_cast<int16_t>(y)),
          nullptr),
      &std::free);
  if (!at) return 1;
  // Key, button and motion events share one layout.
  xcb_motion_notify_event_t event{};
  event.root = root;
  event.event = window;
  event.root_x = static_cast<int16_t>(x);
  event.root_y = static_cast<int16_t>(y);
  event.event_x = at->dst_x;
  event.event_y = at->dst_y;
  event.same_screen = 1;
  if (kind == "motion") {
    event.response_type = XCB_MOTION_NOTIFY;
    event.state = XCB_KEY_BUT_MASK_BUTTON_1;
  } else if (kind == "press" || kind == "release") {
    event.response_type = kind == "press" ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
    event.detail = 1;
    event.state = kind == "press" ? 0 : XCB_KEY_BUT_MASK_BUTTON_1;
  } else if (kind == "escape" || kind == "space") {
    event.response_type = XCB_KEY_PRESS;
    event.detail = KeycodeOf(connection, kind == "escape" ? 0xff1b : 0x20);
    if (event.detail == 0) return 1;
  } else if (kind == "focus-out") {
    xcb_focus_out_event_t focus{};
    focus.response_type = XCB_FOCUS_OUT;
    focus.event = window;
    focus.mode = XCB_NOTIFY_MODE_NORMAL;
    focus.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    std::memcpy(&event, &focus, sizeof focus);
  } else {
    return 2;
  }
  // No mask: the event goes to the client that made the window, whatever it selects.
  xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&event));
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::string(argv[1]) == "forge") {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 1;
    const int result = Forge(connection, static_cast<xcb_window_t>(std::stoul(argv[2], nullptr, 0)),
                             argv[3], std::stoi(argv[4]), std::stoi(argv[5]));
    xcb_disconnect(connection);
    return result;
  }
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: %s close|client|frame WINDOW | own-clipboard|own-primary silent|incr | "
                 "forge WINDOW KIND X Y\n",
                 argv[0]);
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) return 1;
  if (std::string(argv[1]) == "own-clipboard")
    return OwnSelection(connection, "CLIPBOARD", argv[2]);
  if (std::string(argv[1]) == "own-primary") return OwnSelection(connection, "PRIMARY", argv[2]);
  const auto window = static_cast<xcb_window_t>(std::stoul(argv[2], nullptr, 0));
  const std::string command = argv[1];
  const int result = command == "close"   ? Close(connection, window)
                     : command == "frame" ? Frame(connection, window)
                                          : Client(connection, window);
  xcb_disconnect(connection);
  return result;
}
