"""The real window's trace while the first days are played: Esc during the
intro, then eighteen cards to the start of day 4.

Usage: window_play.py TRACE
"""
import json
import sys


def trace(path):
    lines = [json.loads(line) for line in open(path)]
    assert lines[0]["event"] == "E" and lines[0]["Mode"] == 5 and not lines[0]["ended"], lines[0]
    assert lines[1]["event"] == "start"
    last = lines[-1]
    assert last["Day"] == 4 and last["JTurn"] == 0 and last["Cursor"] == 0, last
    played = sum(1 for a, b in zip(lines[1:], lines[2:]) if b["JTurn"] != a["JTurn"])
    assert played == 18, played


if __name__ == "__main__":
    trace(sys.argv[1])
