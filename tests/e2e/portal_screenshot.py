"""Asks the desktop portal for one screenshot, as a program would, and prints its answer.

  portal_screenshot.py [SECONDS]

Prints "CODE URI SECONDS_TAKEN" (URI "-" when the answer has none) once the request's Response
comes, or "none - SECONDS" when none comes within SECONDS (10 unless given). The answer goes to
the caller alone, on the request's path, so gdbus call and a bus monitor cannot see it: gdbus
has left the bus by the time it comes.
"""

import os
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 10
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
token = "e2e_screenshot_%d" % os.getpid()
# The portal puts the request on a path made of the caller's unique name and the token.
sender = bus.get_unique_name()[1:].replace(".", "_")
path = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender, token)
loop = GLib.MainLoop()
answer = []
started = time.monotonic()


def on_response(_connection, _sender, _path, _interface, _signal, parameters):
    code, results = parameters.unpack()
    answer.append("%d %s %.3f" % (code, results.get("uri", "-"), time.monotonic() - started))
    loop.quit()


def on_timeout():
    answer.append("none - %.3f" % (time.monotonic() - started))
    loop.quit()


bus.signal_subscribe(
    None, "org.freedesktop.portal.Request", "Response", path, None, Gio.DBusSignalFlags.NONE,
    on_response,
)
options = {"interactive": GLib.Variant("b", False), "handle_token": GLib.Variant("s", token)}
bus.call_sync(
    "org.freedesktop.portal.Desktop",
    "/org/freedesktop/portal/desktop",
    "org.freedesktop.portal.Screenshot",
    "Screenshot",
    GLib.Variant("(sa{sv})", ("", options)),
    GLib.VariantType("(o)"),
    Gio.DBusCallFlags.NONE,
    int(seconds * 1000),
    None,
)
GLib.timeout_add(int(seconds * 1000), on_timeout)
loop.run()
print(answer[0])
