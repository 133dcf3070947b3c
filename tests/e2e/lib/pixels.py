"""Pixel checks of screenshots for the real-window tests.

  pixels.py same SHOT PICTURE X Y [SCALE [TOLERANCE]]
      PICTURE, every pixel a SCALE x SCALE square, stands at (X, Y) in SHOT;
      each channel may be off by TOLERANCE (for screens of fewer colours).
  pixels.py black SHOT X,Y ...
      the given pixels of SHOT are black.
"""
import subprocess
import sys


def rgb(png, crop=None, scale=1):
    args = ['/usr/bin/convert', png]
    if scale != 1:
        args += ['-filter', 'point', '-resize', f'{scale * 100}%']
    if crop:
        args += ['-crop', crop, '+repage']
    return subprocess.run(args + ['-depth', '8', 'rgb:-'], check=True, capture_output=True).stdout


def width(png):
    out = subprocess.run(['/usr/bin/identify', '-format', '%w', png], check=True, capture_output=True, text=True)
    return int(out.stdout)


def same(shot, picture, x, y, scale=1, tolerance=0):
    want = rgb(picture, scale=scale)
    w = width(picture) * scale
    h = len(want) // 3 // w
    got = rgb(shot, f'{w}x{h}+{x}+{y}')
    assert len(got) == len(want), f'{picture}: the screenshot ends before ({x + w},{y + h})'
    bad = sum(abs(a - b) > tolerance for a, b in zip(got, want))
    assert bad == 0, f'{picture} at ({x},{y}): {bad} of {w * h * 3} channel values differ'


def black(shot, points):
    for p in points:
        x, y = map(int, p.split(','))
        assert rgb(shot, f'1x1+{x}+{y}') == b'\0\0\0', f'pixel ({x},{y}) is not black'


if __name__ == '__main__':
    what, shot, *rest = sys.argv[1:]
    if what == 'same':
        picture, x, y, *more = rest
        same(shot, picture, int(x), int(y), *map(int, more))
    else:
        black(shot, rest)
