"""A socket where an X server would listen that never gives a client a usable answer.

fake_x_server.py MODE NUMBER serves display :NUMBER on the abstract socket that XCB tries first
on Linux, prints "ready" and serves until it is killed, keeping every connection open:
  silent   accepts and never writes;
  garbage  reads the client's setup request and answers with the first line of an HTTP error,
           which reads as the start of a setup reply that promises far more bytes than follow.
"""

import socket
import sys

GARBAGE = b"HTTP/1.0 400 Bad Request\r\n"


def main():
    mode, number = sys.argv[1], sys.argv[2]
    if mode not in ("silent", "garbage"):
        sys.exit(f"unknown mode {mode}")
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(f"\0/tmp/.X11-unix/X{number}")
    listener.listen(16)
    print("ready", flush=True)
    clients = []
    while True:
        client, _ = listener.accept()
        clients.append(client)
        if mode == "garbage":
            client.recv(4096)
            client.sendall(GARBAGE)


if __name__ == "__main__":
    main()
