"""Pixel checks of screenshots for the real-window tests.

  pixels.py SHOT CHECK...
    same:X:Y:SCALE:TOLERANCE:PICTURE
        PICTURE, every pixel a SCALE x SCALE square, stands at (X, Y) in SHOT;
        each channel may be off by TOLERANCE (screens of fewer colours).
    black:X:Y
        pixel (X, Y) of SHOT is black.
    like:X:Y:W:H:OTHER
        the rectangle is the same in SHOT and in the screenshot OTHER, and
        not all black.
Exit status 1 with the first failed check on standard error.
"""
import re
import subprocess
import sys


class Image:
    def __init__(self, png, scale=1):
        args = ['/usr/bin/convert', png]
        if scale != 1:
            args += ['-filter', 'point', '-resize', f'{scale * 100}%']
        ppm = subprocess.run(args + ['-depth', '8', 'ppm:-'], check=True, capture_output=True).stdout
        header = re.match(rb'P6\s+(?:#[^\n]*\n\s*)*(\d+)\s+(\d+)\s+255\s', ppm)
        self.w, self.h = int(header[1]), int(header[2])
        self.px = ppm[header.end():]

    def rect(self, x, y, w, h):
        assert 0 <= x and 0 <= y and x + w <= self.w and y + h <= self.h, f'({x},{y}) {w}x{h} is off the image'
        return b''.join(self.px[3 * ((y + r) * self.w + x):3 * ((y + r) * self.w + x + w)] for r in range(h))


def same(shot, x, y, scale, tolerance, picture):
    pic = Image(picture, scale)
    want, got = pic.rect(0, 0, pic.w, pic.h), shot.rect(x, y, pic.w, pic.h)
    bad = sum(abs(a - b) > tolerance for a, b in zip(got, want))
    assert bad == 0, f'{picture} at ({x},{y}): {bad} of {len(want)} channel values differ'


def black(shot, x, y):
    assert shot.rect(x, y, 1, 1) == b'\0\0\0', f'pixel ({x},{y}) is not black'


def like(shot, x, y, w, h, other):
    mine = shot.rect(x, y, w, h)
    assert mine == Image(other).rect(x, y, w, h), f'({x},{y}) {w}x{h} differs from {other}'
    assert mine.strip(b'\0'), f'({x},{y}) {w}x{h} is all black'


CHECKS = {'same': (same, 4), 'black': (black, 2), 'like': (like, 4)}


def run(shot, check):
    kind, rest = check.split(':', 1)
    test, numbers = CHECKS[kind]
    args = rest.split(':', numbers)
    test(shot, *map(int, args[:numbers]), *args[numbers:])


if __name__ == '__main__':
    shot = Image(sys.argv[1])
    try:
        for check in sys.argv[2:]:
            run(shot, check)
    except AssertionError as e:
        print(e, file=sys.stderr)
        sys.exit(1)
