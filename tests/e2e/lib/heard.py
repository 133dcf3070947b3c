"""What SDL's disk driver heard of the real game (44.1 kHz stereo, 16 bit):
the intro's chime in its first second, the music in its last seconds.

Usage: heard.py OUT.raw
"""
import struct, sys

raw = open(sys.argv[1], "rb").read()
samples = struct.unpack(f"<{len(raw) // 2}h", raw[: len(raw) // 2 * 2])
rate = 44100 * 2
def loud(t0, t1):
    part = samples[int(t0 * rate) : int(t1 * rate)]
    return max((abs(v) for v in part), default=0)
length = len(samples) / rate
print(f"heard {length:.1f} s; intro {loud(0, 1.2)}, last seconds {loud(length - 2.5, length - 0.5)}")
bad = 0
if loud(0, 1.2) < 2000:
    print("FAIL: no chime during the intro")
    bad = 1
if loud(length - 2.5, length - 0.5) < 2000:
    print("FAIL: no music on the office screen")
    bad = 1
sys.exit(bad)
