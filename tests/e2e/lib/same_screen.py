"""The game's picture in a screenshot of the real window against the
runner's --shot after the same keys.

  same_screen.py WINDOW.png RUNNER.png X Y [SCALE]

The picture stands at (X, Y) of WINDOW.png, every pixel a SCALE x SCALE
square. Every pixel must match, except in the stage sprites and the horoi
lane, whose frames depend on how many timer ticks real time has let pass.
Exit status 1 with the differing area on standard error.
"""
import subprocess
import sys

W, H = 768, 576
ANIMATED = [(288, 64, 35, 170), (272, 225, 448, 50)]  # stage sprites, horoi lane


def rgb(png, crop=None, shrink=1):
    args = ['/usr/bin/convert', png]
    if crop:
        args += ['-crop', crop, '+repage']
    if shrink != 1:
        args += ['-sample', f'{W}x{H}!']
    return subprocess.run(args + ['-depth', '8', 'rgb:-'], check=True, capture_output=True).stdout


def moving(x, y):
    return any(ax <= x < ax + aw and ay <= y < ay + ah for ax, ay, aw, ah in ANIMATED)


def main(window_png, runner_png, x, y, scale=1):
    x, y, scale = int(x), int(y), int(scale)
    window = rgb(window_png, f'{W * scale}x{H * scale}+{x}+{y}', scale)
    runner = rgb(runner_png)
    assert len(window) == len(runner) == W * H * 3, 'the picture is not all on the screenshot'
    if scale > 1:
        # Whole-number scaling: every pixel of each square is the same.
        full = rgb(window_png, f'{W * scale}x{H * scale}+{x}+{y}')
        for r in range(0, H * scale, 7):
            row = full[3 * r * W * scale:3 * (r + 1) * W * scale]
            for c in range(0, W * scale, 5):
                px = row[3 * c:3 * c + 3]
                origin = 3 * ((r // scale) * W + c // scale)
                if px != window[origin:origin + 3]:
                    sys.exit(f'window pixel ({x + c},{y + r}) is not its square\'s colour')
    bad = [(i % W, i // W) for i in range(W * H)
           if window[3 * i:3 * i + 3] != runner[3 * i:3 * i + 3] and not moving(i % W, i // W)]
    if bad:
        xs, ys = [p[0] for p in bad], [p[1] for p in bad]
        sys.exit(f'{len(bad)} pixels differ, within ({min(xs)},{min(ys)})-({max(xs)},{max(ys)})')


if __name__ == '__main__':
    main(*sys.argv[1:])
