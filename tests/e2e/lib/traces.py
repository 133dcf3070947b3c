"""Traces of the real program and of the headless runner (JSON Lines).

Usage: traces.py same WANT GOT [N]
         every line the same but for its time; with N only the first N
         inputs after the start line, which must leave the game running
       traces.py last TRACE NAME=VALUE...
         the last line has these values (VALUE as JSON)
"""
import json
import sys


def read(path):
    return [json.loads(line) for line in open(path)]


def untimed(lines):
    for d in lines:
        del d["t"]
    return lines


def same(want_path, got_path, n=None):
    want, got = untimed(read(want_path)), untimed(read(got_path))
    if n is not None:
        assert want[0]["event"] == "start", want_path
        want, got = want[1 : n + 1], got[1 : n + 1]
        assert len(want) == n and not want[-1]["ended"] and want[-1]["Mode"] == 0, "the keys end the game"
    for i, (w, g) in enumerate(zip(want, got)):
        assert w == g, f"line {i + 1}: wanted {w}, got {g}"
    assert len(got) == len(want), f"{len(want)} lines wanted, {len(got)} came"
    if n is not None:
        cards = sum(1 for a, b in zip(want, want[1:]) if a["CardUsed"] != b["CardUsed"] or a["Day"] != b["Day"])
        print(f"{n} keys, {cards} cards played, day {want[-1]['Day']}: the real program's trace equals the runner's")


def last(path, *pairs):
    line = read(path)[-1]
    for pair in pairs:
        name, value = pair.split("=", 1)
        assert line[name] == json.loads(value), f"{name} is {line[name]} in {line}"


if __name__ == "__main__":
    command, *args = sys.argv[1:]
    if command == "same":
        same(args[0], args[1], int(args[2]) if len(args) > 2 else None)
    else:
        last(*args)
