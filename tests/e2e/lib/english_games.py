"""The same games in Japanese and in English, from the runner's traces
NAME.ja and NAME.en in a folder: turn for turn the same, every message and
estimate in English, none empty where the Japanese one is not, no Japanese
character left, and each game's last line shown.

Usage: english_games.py FOLDER
"""
import json, re, sys
out = sys.argv[1]
japanese = re.compile("[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]")
last = {"won": "I'm off on holiday again~!", "lost": "guess I'll get to work too!",
        "bankrupt": "[GAME OVER] Press a key."}
failed = False
for game in ("won", "lost", "bankrupt"):
    ja = [json.loads(l) for l in open(f"{out}/{game}.ja")]
    en = [json.loads(l) for l in open(f"{out}/{game}.en")]
    if len(ja) != len(en):
        sys.exit(f"FAIL: {game}: {len(ja)} Japanese lines, {len(en)} English")
    shown = set()
    for n, (j, e) in enumerate(zip(ja, en)):
        for key in j:
            if key not in ("msg", "est") and j[key] != e[key]:
                print(f"FAIL: {game} line {n}: {key} is {e[key]} in English, {j[key]} in Japanese"); failed = True
        for key in ("msg", "est"):
            for jt, et in zip(j[key], e[key]):
                if bool(jt) != bool(et):
                    print(f"FAIL: {game} line {n}: {key} {et!r} for {jt!r}"); failed = True
                if japanese.search(et):
                    print(f"FAIL: {game} line {n}: Japanese left in {et!r}"); failed = True
                shown.add(et)
    if not en[-1]["ended"]:
        print(f"FAIL: {game}: the English game did not end"); failed = True
    if last[game] not in shown:
        print(f"FAIL: {game}: never showed {last[game]!r}"); failed = True
    print(f"{game}: {len(en)} lines, {len(shown)} different English texts")
sys.exit(1 if failed else 0)
