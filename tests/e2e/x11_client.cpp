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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: %s close|client|frame WINDOW | own-clipboard|own-primary silent|incr\n",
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
