/*
 * Publishes and removes ICC profile properties over an xcb connection that the caller opened and
 * must keep open, since nothing here closes it. Names are resolved first, to an atom or to a RandR
 * output; WriteInParts then sends the bytes as checked requests, and sync() closes each call with
 * a round trip. The root window is looked up once, in the constructor, while outputs are searched
 * afresh on each call. A failure at one step ends the call, so sync() runs after a write only if
 * the server took all its parts.
 */
#include "tests/support/icc_publisher.h"

#include <xcb/randr.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace tintora::test {
namespace {

// xcb allocates replies and errors with malloc, so they are released with free; a null one is left
// alone.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Requests stay well below any server's request limit; a larger value goes out in parts.
constexpr std::size_t kChunk = 64 * 1024;

// Sends bytes in parts through write (the checked request for one part, given its length in
// units of format), the first part replacing what was there and the others appended; false at
// the first part the server refuses.
template <typename Write>
bool WriteInParts(xcb_connection_t* connection, const std::vector<std::uint8_t>& bytes,
                  std::uint8_t format, Write write) {
  const std::size_t unit = format / 8;
  // A format below 8 gives a unit of 0, which has to be caught before the modulo. Five bytes in
  // format 16 leave a remainder of 1 and are turned down before anything is sent.
  if (unit == 0 || bytes.size() % unit != 0) return false;
  std::size_t at = 0;
  // The body runs once even for no bytes, so an empty vector still replaces the property with an
  // empty one. 150000 bytes go out as 65536, 65536 and 18928; kChunk divides by 1, 2 and 4, so no
  // unit is split.
  do {
    const std::size_t part = std::min(kChunk, bytes.size() - at);
    const std::uint8_t mode = at == 0 ? XCB_PROP_MODE_REPLACE : XCB_PROP_MODE_APPEND;
    // The check waits for the server's verdict on this part before the next is sent. Parts
    // accepted before a refusal stay in the property.
    Reply<xcb_generic_error_t> error(
        xcb_request_check(connection,
                          write(mode, static_cast<std::uint32_t>(part / unit), bytes.data() + at)),
        &std::free);
    if (error) return false;
    at += part;
  } while (at < bytes.size());
  return true;
}

}  // namespace

IccPublisher::IccPublisher(xcb_connection_t* connection)
    : m_connection(connection),
      m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root) {}

// The 0 asks the server to create the atom if the name is new, so XCB_ATOM_NONE means that the
// request failed, not that the name was unknown.
xcb_atom_t IccPublisher::atom(const std::string& name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          m_connection,
          xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
          nullptr),
      &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::uint32_t IccPublisher::output(const std::string& name) {
  Reply<xcb_randr_get_screen_resources_reply_t> resources(
      xcb_randr_get_screen_resources_reply(
          m_connection, xcb_randr_get_screen_resources(m_connection, m_root), nullptr),
      &std::free);
  if (!resources) return XCB_NONE;
  const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_outputs(resources.get());
  for (int i = 0; i < xcb_randr_get_screen_resources_outputs_length(resources.get()); ++i) {
    Reply<xcb_randr_get_output_info_reply_t> info(
        xcb_randr_get_output_info_reply(
            m_connection, xcb_randr_get_output_info(m_connection, outputs[i], XCB_CURRENT_TIME),
            nullptr),
        &std::free);
    // An output whose details can't be had is passed over, and the search goes on with the rest.
    if (!info) continue;
    const auto* text = reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get()));
    // The name in the reply has no terminating zero, so its length must be given.
    if (std::string(text, xcb_randr_get_output_info_name_length(info.get())) == name) {
      return outputs[i];
    }
  }
  return XCB_NONE;
}

// The server handles a connection's requests in order, so a reply to this small one shows that
// those sent before it have been processed.
bool IccPublisher::sync() {
  Reply<xcb_get_input_focus_reply_t> reply(
      xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr),
      &std::free);
  return reply != nullptr && xcb_connection_has_error(m_connection) == 0;
}

bool IccPublisher::setRoot(const std::string& name, const std::vector<std::uint8_t>& bytes,
                           PropertyType as) {
  const xcb_atom_t property = atom(name);
  return WriteInParts(m_connection, bytes, as.format,
                      [&](std::uint8_t mode, std::uint32_t units, const std::uint8_t* data) {
                        return xcb_change_property_checked(m_connection, mode, m_root, property,
                                                           as.type, as.format, units, data);
                      }) &&
         sync();
}

bool IccPublisher::deleteRoot(const std::string& name) {
  xcb_delete_property(m_connection, m_root, atom(name));
  return sync();
}

bool IccPublisher::setOutput(const std::string& name, const std::vector<std::uint8_t>& bytes,
                             PropertyType as) {
  const std::uint32_t target = output(name);
  if (target == XCB_NONE) return false;
  const xcb_atom_t property = atom("_ICC_PROFILE");
  return WriteInParts(m_connection, bytes, as.format,
                      [&](std::uint8_t mode, std::uint32_t units, const std::uint8_t* data) {
                        // RandR takes the mode after type and format, whereas the core request
                        // above takes it first.
                        return xcb_randr_change_output_property_checked(
                            m_connection, target, property, as.type, as.format, mode, units, data);
                      }) &&
         sync();
}

bool IccPublisher::deleteOutput(const std::string& name) {
  const std::uint32_t target = output(name);
  if (target == XCB_NONE) return false;
  xcb_randr_delete_output_property(m_connection, target, atom("_ICC_PROFILE"));
  return sync();
}

}  // namespace tintora::test
