"""A socket where an X server would listen that never gives a client a usable answer, or that
stands in front of a real one and lets only some clients through.

fake_x_server.py MODE NUMBER [TARGET] serves display :NUMBER on the abstract socket that XCB tries
first on Linux, prints "ready" and serves until it is killed, keeping every connection open:
  silent     accepts and never writes;
  garbage    reads the client's setup request and answers with the first line of an HTTP error,
             which reads as the start of a setup reply that promises far more bytes than follow;
  once       passes the first client through to the real server at display :TARGET and closes
             every later one at once, as a server that takes one client only;
  resetting  passes clients through to :TARGET, but once its last client has left it closes every
             new one for two seconds, as an Xvfb does while it resets.
"""

import array
import os
import select
import socket
import sys
import threading
import time

GARBAGE = b"HTTP/1.0 400 Bad Request\r\n"
RESET_SECONDS = 2.0
MAX_FDS = 16


def copy(source, sink):
    """One read's bytes and the file descriptors that came with them (Qt hands the server its
    shared-memory images so); false once the source has ended."""
    data, ancillary, _, _ = source.recvmsg(65536, socket.CMSG_SPACE(MAX_FDS * 4))
    if not data:
        return False
    fds = array.array("i")
    for level, kind, payload in ancillary:
        if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
            fds.frombytes(payload[:len(payload) - len(payload) % fds.itemsize])
    sent = sink.sendmsg([data], [(socket.SOL_SOCKET, socket.SCM_RIGHTS, fds)] if fds else [])
    if sent < len(data):
        sink.sendall(data[sent:])
    for fd in fds:
        os.close(fd)
    return True


def forward(client, target):
    """Copies bytes both ways until either side ends, then closes both."""
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.connect(f"\0/tmp/.X11-unix/X{target}")
    ends = {client: server, server: client}
    try:
        while True:
            readable, _, _ = select.select(list(ends), [], [])
            for end in readable:
                if not copy(end, ends[end]):
                    return
    except OSError:
        pass
    finally:
        client.close()
        server.close()


class Gate:
    """The clients that pass through, and when the last one left."""

    def __init__(self):
        self.lock = threading.Lock()
        self.clients = 0
        self.passed = 0
        self.empty_since = None

    def admits(self, mode):
        with self.lock:
            if mode == "once" and self.passed > 0:
                return False
            if (mode == "resetting" and self.clients == 0 and self.empty_since is not None
                    and time.monotonic() - self.empty_since < RESET_SECONDS):
                return False
            self.clients += 1
            self.passed += 1
            return True

    def left(self):
        with self.lock:
            self.clients -= 1
            if self.clients == 0:
                self.empty_since = time.monotonic()


def serve(gate, mode, client, target):
    forward(client, target)
    gate.left()


def main():
    mode, number = sys.argv[1], sys.argv[2]
    if mode not in ("silent", "garbage", "once", "resetting"):
        sys.exit(f"unknown mode {mode}")
    target = sys.argv[3] if mode in ("once", "resetting") else None
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(f"\0/tmp/.X11-unix/X{number}")
    listener.listen(16)
    print("ready", flush=True)
    clients = []
    gate = Gate()
    while True:
        client, _ = listener.accept()
        if target is not None:
            if gate.admits(mode):
                threading.Thread(target=serve, args=(gate, mode, client, target),
                                 daemon=True).start()
            else:
                client.close()
            continue
        clients.append(client)
        if mode == "garbage":
            client.recv(4096)
            client.sendall(GARBAGE)


if __name__ == "__main__":
    main()
