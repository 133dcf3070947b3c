#!/usr/bin/env python3
"""Sound files that are hostile to a player of sounds.

  odd_sounds.py midi FILE        a 44-byte MIDI piece whose one note lasts for ever
  odd_sounds.py slow-wav FILE    a 2 KB WAV at one frame a second
  odd_sounds.py huge-wav FILE    a 100 MB WAV (sparse)
  odd_sounds.py dense-midi FILE  a MIDI piece of a million notes at once
"""
import struct
import sys


def wav_header(rate, data_bytes):
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    return (b"RIFF" + struct.pack("<I", 36 + data_bytes) + b"WAVEfmt " + struct.pack("<I", 16) + fmt +
            b"data" + struct.pack("<I", data_bytes))


def midi(tracks):
    out = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), 1)
    for t in tracks:
        out += b"MTrk" + struct.pack(">I", len(t)) + t
    return out


def main(kind, path):
    with open(path, "wb") as f:
        if kind == "midi":
            f.write(midi([b"\x00\xff\x51\x03\xff\xff\xff\x00\x90\x3c\x64\xff\xff\xff\x7f\x80\x3c\x00\x00\xff\x2f\x00"]))
        elif kind == "slow-wav":
            f.write(wav_header(1, 2048) + bytes(2048))
        elif kind == "huge-wav":
            f.write(wav_header(44100, 100 << 20))
            f.truncate(44 + (100 << 20))
        elif kind == "dense-midi":
            notes = b"".join(b"\x00\x90" + bytes([36 + n % 60, 100]) for n in range(200000))
            f.write(midi([notes + b"\x00\xff\x2f\x00"]))
        else:
            sys.exit(__doc__)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
