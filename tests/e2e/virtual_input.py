"""A pointer and a keyboard on a wlroots desktop, for the end-to-end tests.

A headless sway has no input devices, so its seat offers clients no pointer and no keyboard:
`swaymsg seat - cursor` moves a cursor that no window hears of, and no software cursor is
drawn. This client adds one device of each (zwlr_virtual_pointer_manager_v1,
zwp_virtual_keyboard_manager_v1) for the whole test and drives them from lines on stdin:

  move X Y WIDTH HEIGHT   the pointer to (X, Y) in the layout's logical coordinates, fractions
                          and all, WIDTH x HEIGHT being the layout's size (absolute motion is
                          a fraction of it)
  press CODE              a pointer button down, by its evdev code (272 the left one)
  release CODE
  key [MOD+]...NAME       a key pressed and released, with Shift or Ctrl held if named before
                          it: "Escape", "shift+Right", "ctrl+a", "7"

After each line it answers "ok", once the compositor has handled it (a wl_display.sync round
trip), so that the next step starts after this one. "ready" comes first, once both devices are
there. One keyboard for the whole test, where wtype makes a new one at each run: sway drops the
first key of each new keyboard before any window gets it. It speaks the Wayland wire format
itself, as Debian 12 packages no Python binding of it.
"""

import array
import os
import socket
import struct
import sys

# Absolute motion is a whole number out of an extent: this many steps to a logical pixel reach
# a quarter of a device pixel at scale 2, and Wayland's own 24.8 fixed point beyond.
STEPS = 256

# The evdev codes of the keys a test presses, by their xkb names.
KEYS = {
    "Escape": 1, "BackSpace": 14, "Tab": 15, "Return": 28, "space": 57, "Home": 102, "Up": 103,
    "Left": 105, "Right": 106, "End": 107, "Down": 108, "Delete": 111,
}
KEYS.update({str(digit): 2 + (digit - 1) % 10 for digit in range(10)})
for row, first in (("qwertyuiop", 16), ("asdfghjkl", 30), ("zxcvbnm", 44)):
    KEYS.update({letter: first + i for i, letter in enumerate(row)})
# The held key and the modifier bit of the keymap below (xkb's Shift and Control).
MODIFIERS = {"shift": (42, 1 << 0), "ctrl": (29, 1 << 2)}
KEYMAP = b"""xkb_keymap {
  xkb_keycodes { include "evdev+aliases(qwerty)" };
  xkb_types { include "complete" };
  xkb_compat { include "complete" };
  xkb_symbols { include "pc+us+inet(evdev)" };
};
\0"""


class Connection:
    DISPLAY = 1  # wl_display is object 1 on every connection

    def __init__(self):
        name = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
        path = name if name.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], name)
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.last_id = self.DISPLAY
        self.pending = b""
        self.registry = self.new_id()
        self.globals = {}
        self.send(self.DISPLAY, 1, struct.pack("<I", self.registry))  # get_registry

    def new_id(self):
        self.last_id += 1
        return self.last_id

    def send(self, obj, opcode, args=b"", fd=None):
        message = struct.pack("<II", obj, (8 + len(args)) << 16 | opcode) + args
        ancillary = []
        if fd is not None:
            ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", [fd]))]
        self.sock.sendmsg([message], ancillary)

    @staticmethod
    def string(text):
        data = text.encode() + b"\0"
        return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)

    def event(self):
        while len(self.pending) < 8 or len(self.pending) < self.size_of_first():
            data = self.sock.recv(65536)
            if not data:
                sys.exit("virtual_input: the compositor closed the connection")
            self.pending += data
        obj, word = struct.unpack_from("<II", self.pending)
        size = word >> 16
        args, self.pending = self.pending[8:size], self.pending[size:]
        return obj, word & 0xFFFF, args

    def size_of_first(self):
        return struct.unpack_from("<I", self.pending, 4)[0] >> 16

    def roundtrip(self):
        callback = self.new_id()
        self.send(self.DISPLAY, 0, struct.pack("<I", callback))  # sync
        while True:
            obj, opcode, args = self.event()
            if obj == self.DISPLAY and opcode == 0:  # error
                _, code, length = struct.unpack_from("<III", args)
                message = args[12 : 12 + length - 1].decode()
                sys.exit("virtual_input: protocol error %d: %s" % (code, message))
            if obj == self.registry and opcode == 0:  # global
                name, length = struct.unpack_from("<II", args)
                self.globals[args[8 : 8 + length - 1].decode()] = name
            if obj == callback and opcode == 0:  # done
                return

    def bind(self, interface, version):
        if interface not in self.globals:
            sys.exit("virtual_input: the compositor offers no %s" % interface)
        obj = self.new_id()
        name = struct.pack("<I", self.globals[interface])
        version_and_id = struct.pack("<II", version, obj)
        self.send(self.registry, 0, name + self.string(interface) + version_and_id)
        return obj


class Devices:
    def __init__(self, wayland):
        self.wayland = wayland
        wayland.roundtrip()
        seat = wayland.bind("wl_seat", 1)
        pointers = wayland.bind("zwlr_virtual_pointer_manager_v1", 1)
        keyboards = wayland.bind("zwp_virtual_keyboard_manager_v1", 1)
        self.pointer = wayland.new_id()
        wayland.send(pointers, 0, struct.pack("<II", seat, self.pointer))  # create_virtual_pointer
        self.keyboard = wayland.new_id()
        # create_virtual_keyboard
        wayland.send(keyboards, 0, struct.pack("<II", seat, self.keyboard))
        keymap = os.memfd_create("keymap")
        os.write(keymap, KEYMAP)
        # keymap, of the format xkb v1
        wayland.send(self.keyboard, 0, struct.pack("<II", 1, len(KEYMAP)), fd=keymap)
        wayland.roundtrip()
        os.close(keymap)

    def move(self, x, y, width, height):
        extents = (round(x * STEPS), round(y * STEPS), round(width * STEPS), round(height * STEPS))
        self.wayland.send(self.pointer, 1, struct.pack("<IIIII", 0, *extents))  # motion_absolute
        self.wayland.send(self.pointer, 4)  # frame

    def button(self, code, pressed):
        self.wayland.send(self.pointer, 2, struct.pack("<III", 0, code, pressed))  # button
        self.wayland.send(self.pointer, 4)  # frame

    def key(self, code, pressed):
        self.wayland.send(self.keyboard, 1, struct.pack("<III", 0, code, pressed))  # key

    def modifiers(self, mask):
        self.wayland.send(self.keyboard, 2, struct.pack("<IIII", mask, 0, 0, 0))  # modifiers

    def type_key(self, chord):
        *held, name = chord.split("+")
        if name not in KEYS or any(modifier not in MODIFIERS for modifier in held):
            sys.exit("virtual_input: no such key: %r" % chord)
        mask = 0
        for modifier in held:
            code, bit = MODIFIERS[modifier]
            self.key(code, True)
            mask |= bit
            self.modifiers(mask)
        self.key(KEYS[name], True)
        self.key(KEYS[name], False)
        for modifier in reversed(held):
            code, bit = MODIFIERS[modifier]
            self.key(code, False)
            mask &= ~bit
            self.modifiers(mask)


def main():
    wayland = Connection()
    devices = Devices(wayland)
    print("ready", flush=True)
    for line in sys.stdin:
        words = line.split()
        if len(words) == 5 and words[0] == "move":
            devices.move(*(float(word) for word in words[1:]))
        elif len(words) == 2 and words[0] in ("press", "release"):
            devices.button(int(words[1]), words[0] == "press")
        elif len(words) == 2 and words[0] == "key":
            devices.type_key(words[1])
        else:
            sys.exit("virtual_input: not a command: %r" % line)
        wayland.roundtrip()
        print("ok", flush=True)


main()
