"""The runner's trace after "R U X 2L" and its screenshot: a start line with
every key, then one line per input; a PNG of the 768x576 drawing area.

Usage: runner_contract.py TRACE SHOT.png
"""
import json
import struct
import sys

lines = [json.loads(l) for l in open(sys.argv[1])]
want = dict.fromkeys("event t Mode Day JTurn Cursor Multiplier Funds Esa Score HoroiCount PlanHint BonusJ EndStep ended".split())
want.update(StageCount=5, HP=7, Card=6, CardUsed=6, JOrder=6, msg=2, est=2)
for d in lines:
    for k, n in want.items():
        assert k in d, k
        if n:
            assert isinstance(d[k], list) and len(d[k]) == n, (k, d[k])
assert [d["event"] for d in lines] == ["start", "R", "U", "X", "L", "L"], [d["event"] for d in lines]
start = lines[0]
assert start["Mode"] == 0 and start["Day"] == 1 and start["JTurn"] == 0 and start["Multiplier"] == 2
assert start["JOrder"][0] == 4, start["JOrder"]
assert sorted(start["JOrder"]) == list(range(6))
assert start["PlanHint"] is None and start["ended"] is False
assert start["msg"][0] != "", start["msg"]
assert [d["Cursor"] for d in lines] == [0, 1, 1, 1, 0, 0]
assert all(b["t"] > a["t"] for a, b in zip(lines, lines[1:]))
png = open(sys.argv[2], "rb").read()
assert png[:8] == b"\x89PNG\r\n\x1a\n"
w, h = struct.unpack(">II", png[16:24])
assert (w, h) == (768, 576), (w, h)
print("runner contract: ok")
