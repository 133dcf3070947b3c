#!/usr/bin/env python3
"""Game records for the checks, written as the game writes them.

records.py seal VERSION SEED LANG ENTRY...   a record on stdout: the header,
    then each ENTRY ("D120", "W1+40", "M3400 playing", "end esc 1 0") with
    its check.
records.py link <RECORD     the link fragment that holds the record on
    standard input: #game= then its raw DEFLATE in base64url, no padding.
records.py unlink LINK      the record a link holds, on stdout.
"""
import base64
import sys
import zlib


def fnv(h, data):
    for c in data:
        h = ((h ^ c) * 16777619) & 0xFFFFFFFF
    return h


def seal(version, seed, lang, entries):
    head = f"mofurican-record 1 {version} {lang} {seed} 2026-01-31T12:00:00Z\n"
    out, h = [head], fnv(2166136261, head.encode())
    for line in entries:
        h = fnv(h, line.encode())
        out.append(f"{line} {(h ^ (h >> 16)) & 0xFFFF:04x}\n")
    return "".join(out)


def link(text):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = packer.compress(text) + packer.flush()
    return "#game=" + base64.urlsafe_b64encode(packed).decode().rstrip("=")


def unlink(address):
    data = address.split("#game=", 1)[1]
    return zlib.decompress(base64.urlsafe_b64decode(data + "=" * (-len(data) % 4)), -15)


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "link":
        sys.stdout.write(link(sys.stdin.buffer.read()))
    elif len(sys.argv) == 3 and sys.argv[1] == "unlink":
        sys.stdout.buffer.write(unlink(sys.argv[2]))
    elif len(sys.argv) >= 5 and sys.argv[1] == "seal":
        sys.stdout.write(seal(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]))
    else:
        sys.exit(__doc__)
