/*
 * Interns a name in one blocking round trip; the 0 passed lets the server create a missing atom.
 */
#include "platform/x11/xcb_reply.h"

namespace tintora {

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name) {
  const auto reply =
      Await(xcb_intern_atom_reply, connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace tintora
