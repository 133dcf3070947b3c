"""Whole games on the headless runner: a won and a lost game to the last line
of the ending, a bankruptcy on a payday, the four paydays, the arrival order
day after day, Esc, clicks and other keys in each mode, and a flood of keys.

Usage: whole_games.py RUNNER TABLES_TOOL FIXTURES
"""
import json, os, subprocess, sys, tempfile

from tables import Tables

RUNNER, TABLES, FIXTURES = sys.argv[1], Tables(sys.argv[2]), sys.argv[3]
STATE = ["Mode", "Day", "JTurn", "Cursor", "Multiplier", "Funds", "Esa", "Score", "HoroiCount",
         "StageCount", "HP", "Card", "CardUsed", "JOrder", "PlanHint", "BonusJ", "EndStep", "ended",
         "msg", "est"]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
    return ok


def run(keys, random=None, seed=None, gap=1):
    with tempfile.NamedTemporaryFile("r", suffix=".jsonl") as trace:
        args = [RUNNER, "--keys", keys, "--trace", trace.name]
        args += ["--random", str(random)] if random is not None else ["--seed", str(seed)]
        if gap is not None:
            args += ["--gap", str(gap)]
        done = subprocess.run(args, capture_output=True, text=True, timeout=300)
        if done.returncode != 0:
            raise SystemExit(f"runner failed ({done.returncode}): {done.stderr}")
        # The runner puts a new file in the name's place when it is complete.
        with open(trace.name) as written:
            return [json.loads(line) for line in written]


def state(line, skip=()):
    return {k: line[k] for k in STATE if k not in skip}


def key_randoms(keys, first):
    """The constant in force for each input of a key script."""
    out, current = [], first
    for token in keys.split():
        if token.startswith("="):
            current = float(token[1:])
        else:
            out += [current] * (int(token[:-1]) if len(token) > 1 else 1)
    return out


def arrival(r, day, bonus):
    """The order in which the employees come in on a new day."""
    if day == 46:
        return [6, 3, 0, 2, 4, 1]
    order = list(range(6))
    for i in range(6):
        pick = int(r * 6)
        a, b = order[i], order[pick]  # the entries, not the places
        order[a], order[b] = order[b], order[a]
    for first, applies in ((bonus, day % 10 == 1), (4, day == 1)):
        if applies:
            p = order.index(first)
            order[p], order[0] = order[0], first
    return order


def fixture(name):
    with open(os.path.join(FIXTURES, name)) as f:
        return " ".join(f.read().split())


def day_starts(lines):
    """Index of the line on which each day begins (day 1: the start line)."""
    starts = {1: 0}
    for i, line in enumerate(lines):
        starts.setdefault(line["Day"], i)
    return starts


def check_arrivals(lines, randoms, what):
    """randoms[k]: the constant in force for the input of line k + 1."""
    starts = day_starts(lines)
    for day in sorted(starts):
        i = starts[day]
        if day > 1:
            want = arrival(randoms[i - 1], day, lines[i - 1]["BonusJ"])
            check(lines[i]["JOrder"] == want, f"{what}: day {day} order {lines[i]['JOrder']}, wanted {want}")
        check(lines[i]["JTurn"] == 0 and lines[i]["Multiplier"] == 2, f"{what}: day {day} begins with turn 0, doubled")


def check_ending(lines, script, what):
    """Day 46 and the fourteen Downs of the ending, with other keys pressed first."""
    begin = next((i for i, d in enumerate(lines) if d["Day"] == 46), None)
    if begin is None:
        last = lines[-1]
        check(False, f"{what}: no ending; the game stopped on day {last['Day']} in mode {last['Mode']}")
        return last["Score"]
    first = lines[begin]
    check(not any(d["Mode"] == 1 for d in lines), f"{what}: went bankrupt")
    check(first["Mode"] == 2 and first["EndStep"] == 1 and first["JOrder"] == [6, 3, 0, 2, 4, 1],
          f"{what}: ending begins {state(first)}")
    check(first["msg"] == script[0], f"{what}: first line {first['msg']}")
    rest = lines[begin + 1:]
    others = [d for d in rest if d["event"] != "D"]
    check([d["event"] for d in others] == list("LRUEX"), f"{what}: keys during the ending {[d['event'] for d in others]}")
    for d in others:
        check(state(d) == state(first), f"{what}: {d['event']} during the ending changed {state(d)}")
    downs = [d for d in rest if d["event"] == "D"]
    if not check(len(downs) == 14, f"{what}: {len(downs)} Downs in the ending"):
        return first["Score"]
    for n, d in enumerate(downs, start=1):
        check(d["msg"] == script[n], f"{what}: ending line {n} is {d['msg']}")
        check(d["EndStep"] == n + 1 and d["ended"] == (n == 14), f"{what}: after Down {n}: {d['EndStep']} {d['ended']}")
        check(d["Score"] == first["Score"], f"{what}: score moved during the ending")
    check(downs[9]["t"] - downs[8]["t"] > 25 * 50, f"{what}: no logo rise before the tenth line")
    check(downs[13]["t"] - downs[12]["t"] > 1000, f"{what}: the program did not wait a second before ending")
    return first["Score"]


def check_paydays(lines, what):
    starts = day_starts(lines)
    for day in (10, 20, 30, 40):
        if not check(day + 1 in starts, f"{what}: the game did not get past day {day}"):
            return
        i, j = starts[day], starts[day + 1]
        d = lines[i]
        check(d["Card"] == [10, 9, 9, 9, 9, 9] and d["CardUsed"] == [0] * 6, f"{what}: day {day} cards {d['Card']}")
        check(d["Funds"] >= 0, f"{what}: day {day} begins with funds {d['Funds']}")
        check(d["msg"] == TABLES.said(d["JOrder"][0], "payday"), f"{what}: day {day} first arrival says {d['msg']}")
        plays = [k for k in range(i + 1, j) if lines[k]["JTurn"] != lines[k - 1]["JTurn"]]
        for k in plays:
            actor = lines[k]["JOrder"][lines[k]["JTurn"]]
            check(lines[k]["msg"] == TABLES.said(actor, "payday"), f"{what}: day {day} turn {lines[k]['JTurn']} says {lines[k]['msg']}")
        bonus = next(k for k in range(i + 1, j + 1) if lines[k]["CardUsed"][0] or lines[k]["Day"] > day)
        payer = lines[bonus - 1]["JOrder"][lines[bonus - 1]["JTurn"]]
        after = lines[j]
        check(after["Funds"] == d["Funds"] - 6500, f"{what}: day {day} cost {d['Funds'] - after['Funds']}, not 6500")
        check(after["BonusJ"] == payer, f"{what}: day {day} bonus went to {payer}, BonusJ is {after['BonusJ']}")
        check(after["JOrder"][0] == payer, f"{what}: day {day + 1} first is {after['JOrder'][0]}, not the bonus receiver {payer}")
        check(after["Card"] != [10, 9, 9, 9, 9, 9], f"{what}: day {day + 1} still pays")


def check_quiet_keys(lines, what):
    """Up and space change nothing while playing."""
    for prev, d in zip(lines, lines[1:]):
        if d["event"] in "UX" and d["Mode"] == 0:
            check(state(d) == state(prev), f"{what}: {d['event']} on day {d['Day']} changed the game")


def whole_game(name, random, winning):
    keys = fixture(name)
    lines = run(keys + " L R U E X 14D", random=random)
    randoms = key_randoms(keys, random)
    check(len(lines) == len(randoms) + 20, f"{name}: {len(lines)} trace lines")
    score = check_ending(lines, TABLES.closing(winning), name)
    check((score >= 30000) == winning, f"{name}: score {score}")
    check_paydays(lines, name)
    check_arrivals(lines[:len(randoms) + 1], randoms, name)
    check_quiet_keys(lines, name)
    scores = [d["Score"] for d in lines]
    check(scores == sorted(scores), f"{name}: the score went down")
    return lines, score


# Key scripts of a won and a lost game, with the constant they start from. A new
# constant (=R) always follows a cursor key or Up, which draw nothing, so it holds
# for the Down after it.
won, won_score = whole_game("winning_game.keys", 0.7, True)
lost, lost_score = whole_game("losing_game.keys", 0.55, False)

# The time between inputs does not change the game.
later = run(fixture("winning_game.keys"), random=0.7, gap=None)[-1]
check((later["Day"], later["Score"], later["Funds"]) == (46, won_score, won[-21]["Funds"]),
      f"the won game with the default gap ended {later['Day']} {later['Score']}")

# A click during the ending ends the program at once.
clicked = run(fixture("losing_game.keys") + " 5D C X", random=0.55)
check(clicked[-1]["event"] == "C" and clicked[-1]["ended"] and clicked[-1]["EndStep"] == 6,
      f"click in the ending: {clicked[-1]['event']} {clicked[-1]['ended']} {clicked[-1]['EndStep']}")

# Nine days of playing the cards from left to right, the day's last card with a
# new constant each day: every arrival order, then bankruptcy on day 10.
per_day = [0.05, 0.18, 0.35, 0.55, 0.7, 0.9, 0.45, 0.62, 0.81]
broke_keys = " 5L ".join(f"D R D R D R D R D R ={r} D" for r in per_day)
broke = run(broke_keys, random=0.3)
check_arrivals(broke, key_randoms(broke_keys, 0.3), "left to right")
starts = day_starts(broke)
orders = {tuple(broke[starts[day]]["JOrder"]) for day in range(2, 8)}
check(len(orders) == 6, f"left to right: only {len(orders)} different orders on days 2 to 7")
down = broke[-1]
check(down["Day"] == 10 and down["Mode"] == 1 and down["Funds"] < 0 and not down["ended"],
      f"bankruptcy: {state(down)}")
check(down["msg"] == TABLES.said(down["JOrder"][0], "bankrupt"), f"bankruptcy says {down['msg']}")
check(all(d["Mode"] == 0 for d in broke[:-1]), "bankrupt before day 10")
for key in "LRUDEXC":
    after = run(broke_keys + f" {key} X", random=0.3)
    last = after[-1]
    check(len(after) == len(broke) + 1 and last["event"] == key and last["ended"],
          f"game over, then {key}: {[d['event'] for d in after[len(broke):]]}")
    check(state(last, skip=("ended",)) == state(down, skip=("ended",)), f"game over, then {key}: the state changed")

# While playing: Up and space do nothing; Esc and a click end the program, and
# nothing after them is handled.
for keys, end in (("U X R U X D U X E X", "E"), ("D R D C X", "C"), ("E D", "E")):
    lines = run(keys, random=0.5)
    check_quiet_keys(lines, keys)
    check(lines[-1]["event"] == end and lines[-1]["ended"] and not any(d["ended"] for d in lines[:-1]),
          f"'{keys}': ended with {lines[-1]['event']}")
    check(len(lines) == keys.split().index(end) + 2, f"'{keys}': keys after {end} were handled")

# A flood of 2000 keys: each is handled in turn and does what its key does.
flood, x = [], 12345
for _ in range(2000):
    x = (x * 1103515245 + 12345) % 2**31
    flood.append("LRDDUX"[(x >> 16) % 6])
lines = run(" ".join(flood), seed=1, gap=0)
check(len(lines) == 2001 or (lines[-1]["ended"] and lines[-2]["Mode"] == 1), f"flood: {len(lines)} lines")
played = 0
for prev, d in zip(lines, lines[1:]):
    if prev["Mode"] != 0:
        break
    same = state(d, skip=("est",)) == state(prev, skip=("est",))
    if d["event"] in "UX":
        check(same and d["est"] == prev["est"], f"flood: {d['event']} changed the game")
    elif d["event"] in "LR":
        step = 1 if d["event"] == "R" else -1
        moved = min(5, max(0, prev["Cursor"] + step))
        check(state(d, skip=("Cursor", "est")) == state(prev, skip=("Cursor", "est")) and d["Cursor"] == moved,
              f"flood: {d['event']} from {prev['Cursor']} went to {d['Cursor']}")
    elif prev["CardUsed"][prev["Cursor"]]:
        check(same, f"flood: Down on a played card changed the game")
    else:
        played += 1
        turn = (prev["JTurn"] + 1) % 6
        check(d["JTurn"] == turn and d["Day"] == prev["Day"] + (turn == 0), f"flood: Down did not pass the turn")
        check(sum(d["CardUsed"]) == (0 if turn == 0 else sum(prev["CardUsed"]) + 1), "flood: played marks")
    check(sorted(d["JOrder"]) == list(range(6)) and 0 <= d["Cursor"] <= 5, "flood: order or cursor out of range")
    check(all(0 <= hp <= top for hp, top in zip(d["HP"], TABLES.hp_max)), f"flood: stamina {d['HP']}")
    check(d["HoroiCount"] % 2 == 0 and 2 <= d["HoroiCount"] <= 20 and sum(d["StageCount"]) <= 199,
          f"flood: horoi {d['HoroiCount']}, head count {sum(d['StageCount'])}")
check(played >= 50, f"flood: only {played} cards played")

if failures:
    print("whole games: %d failed checks" % len(failures))
    for f in failures[:40]:
        print("  " + f)
    sys.exit(1)
print(f"whole games: ok (won with {won_score}, lost with {lost_score}, flood played {played} cards)")
