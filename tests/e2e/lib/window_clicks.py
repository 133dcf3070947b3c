"""The real window's trace after keys and a click during the intro, or after
a click or Esc pressed during a job.

Usage: window_clicks.py intro TRACE
       window_clicks.py job TRACE click|Escape
"""
import json
import sys


def intro(lines):
    assert [d["event"] for d in lines] == ["E", "D", "R", "X", "C"], [d["event"] for d in lines]
    assert all(d["Mode"] == 5 and d["Cursor"] == 0 for d in lines), lines
    assert [d["ended"] for d in lines] == [False] * 4 + [True]


def job(lines, how):
    quit = "C" if how == "click" else "E"
    assert [d["event"] for d in lines] == ["start", "R", "D", quit], [d["event"] for d in lines]
    played, end = lines[2], lines[3]
    assert played["Card"][1] == 2 and played["CardUsed"][1] == 1 and played["JTurn"] == 1, played
    assert played["HP"] != lines[1]["HP"], "the training did not run"
    assert played["t"] - lines[1]["t"] > 1000, "the job was too short to be interrupted"
    assert end["ended"] and not played["ended"]


if __name__ == "__main__":
    what, path, *how = sys.argv[1:]
    lines = [json.loads(line) for line in open(path)]
    intro(lines) if what == "intro" else job(lines, *how)
