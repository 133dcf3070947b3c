#!/usr/bin/env python3
"""Game records for the checks, written as the game writes them.

records.py seal VERSION SEED LANG ENTRY...   a record on stdout: the header,
    then each ENTRY ("D120", "W1+40", "M3400 playing", "end esc 1 0") with
    its check.
"""
import sys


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


if __name__ == "__main__":
    if len(sys.argv) < 5 or sys.argv[1] != "seal":
        sys.exit(__doc__)
    sys.stdout.write(seal(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]))
