#!/usr/bin/env python3
"""silent_server.py SOCKET: a server on a Unix socket that takes every
connection and never answers, as a hung sound server would. Prints a line
for each connection it holds."""
import socket
import sys

server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(16)
held = []
while True:
    held.append(server.accept()[0])
    print('held', len(held), flush=True)
