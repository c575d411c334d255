#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace tintora {

struct FreeDeleter {
  void operator()(void* pointer) const { std::free(pointer); }
};

// XCB hands out replies and errors allocated with malloc.
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// Waits for a reply and drops the error: every failure ends the same way, in a failed read.
template <typename Cookie, typename T>
Reply<T> Await(T* (*replyFunction)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
               xcb_connection_t* connection, Cookie cookie) {
  xcb_generic_error_t* error = nullptr;
  Reply<T> reply(replyFunction(connection, cookie, &error));
  std::free(error);
  return reply;
}

// The atom of that name, made where the server has none yet (a property set later then carries
// it); XCB_ATOM_NONE where the server does not answer.
xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name);

}  // namespace tintora
