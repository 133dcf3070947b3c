"""The real window's trace: Right and Down during the intro changed nothing;
Down on the office screen started a job, and the keys pressed during it
came afterwards, in order.

Usage: window_intro.py TRACE
"""
import json
import sys

lines = [json.loads(line) for line in open(sys.argv[1])]
events = [d["event"] for d in lines]
assert events == ["R", "D", "start", "D", "R", "R", "L"], events
intro = lines[:2]
assert all(d["Mode"] == 5 and d["Cursor"] == 0 for d in intro), intro
start = lines[2]
assert start["Mode"] == 0 and start["Cursor"] == 0 and start["CardUsed"] == [0] * 6, start
job, r1, r2, l1 = lines[3:]
assert job["CardUsed"][0] == 1 and job["JTurn"] == 1 and job["t"] - start["t"] > 500, job
assert [d["Cursor"] for d in (r1, r2, l1)] == [1, 2, 1]
assert l1["t"] - job["t"] < 300, "the keys were not queued during the job"
