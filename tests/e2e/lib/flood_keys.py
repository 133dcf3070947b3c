"""N keys for the flood of the real window: a card now and then, the cursor
wandering, Up and space (which do nothing) in between; few enough cards
that the game is not over yet. Prints the runner's letters on one line and
the X key names on the next.

Usage: flood_keys.py N
"""
import random
import sys

rng = random.Random(2024)
names = {"D": "Down", "L": "Left", "R": "Right", "U": "Up", "X": "space"}
letters = ["D"] + rng.choices("DLRUX", weights=[1, 30, 30, 15, 15], k=int(sys.argv[1]) - 1)
print(" ".join(letters))
print(" ".join(names[l] for l in letters))
