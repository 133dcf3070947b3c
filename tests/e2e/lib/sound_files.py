"""The sound files in a build folder: every effect a short 16-bit PCM WAV
(those repeated every few tens of milliseconds very short), the music a
General MIDI piece of one to two minutes.

Usage: sound_files.py BUILD_DIR
"""
import struct, sys, wave

build = sys.argv[1]
# Longest length (ms) by effect: those repeated every 20-60 ms stay short.
longest = {1: 40, 3: 80, 4: 60, 7: 60, 8: 40, 11: 400, 13: 300}
bad = 0
for n in range(1, 14):
    path = f"{build}/se/se{n}.wav"
    with wave.open(path) as w:
        ms = 1000 * w.getnframes() / w.getframerate()
        frames = w.readframes(w.getnframes())
        ok = w.getsampwidth() == 2 and w.getnchannels() == 1 and w.getframerate() == 44100
    peak = max(abs(v) for v in struct.unpack(f"<{len(frames) // 2}h", frames))
    if not ok or ms < 10 or ms > longest.get(n, 800) or peak < 8000:
        print(f"FAIL: se{n}.wav: {ms:.0f} ms, peak {peak}")
        bad = 1

data = open(f"{build}/bg/bg1.mid", "rb").read()
assert data[:4] == b"MThd"
division = struct.unpack(">H", data[12:14])[0]
at, tempo, end, notes = 14, 500000, 0, 0
while at < len(data):
    length = struct.unpack(">I", data[at + 4 : at + 8])[0]
    track, at, tick, i, running = data[at + 8 : at + 8 + length], at + 8 + length, 0, 0, 0
    while i < len(track):
        delta = 0
        while True:
            b = track[i]; i += 1
            delta = (delta << 7) | (b & 0x7F)
            if b < 0x80:
                break
        tick += delta
        status = track[i]
        if status == 0xFF:
            kind, size = track[i + 1], track[i + 2]
            if kind == 0x51:
                tempo = int.from_bytes(track[i + 3 : i + 6], "big")
            i += 3 + size
            continue
        if status < 0x80:
            status = running
        else:
            i += 1
        running = status
        if status >> 4 == 0x9 and track[i + 1] > 0:
            notes += 1
        i += 1 if status >> 4 in (0xC, 0xD) else 2
    end = max(end, tick)
seconds = end / division * tempo / 1e6
print(f"bg1.mid: {seconds:.1f} s, {notes} notes")
if not 60 <= seconds <= 120 or notes < 200:
    print("FAIL: the music is not a piece of one to two minutes")
    bad = 1
sys.exit(bad)
