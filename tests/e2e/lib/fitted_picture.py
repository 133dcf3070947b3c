"""The game's picture shown at any size: where it stands, that it is the
runner's picture, and how large its pixels are on the screen.

  fitted_picture.py SHOT RUNNER X Y W H [place-only]

The picture must fill the rectangle W x H at (X, Y) of SHOT, with black
around it on the screen, and look like the runner's brought to that size. Then every picture pixel whose colour stands out from its neighbours
on both sides is measured: the screen pixels plainly nearer its colour than
theirs (a pixel halfway between is the edge, nobody's), along rows and
along columns. Prints the sizes found ("2:4810 3:2405") and
fails unless there are at most two, one screen pixel apart (not measured
with place-only, for a picture smaller than the game's own).
Exit status 1 with the reason on standard error.
"""
import collections
import subprocess
import sys

W, H = 768, 576
ANIMATED = [(288, 64, 35, 170), (272, 225, 448, 50)]  # stage sprites, horoi lane
STANDS_OUT = 60 * 60 * 3  # squared distance of colours that are plainly different


def raw(png, *ops):
    out = subprocess.run(['/usr/bin/convert', png, *ops, '-depth', '8', 'rgb:-'], check=True,
                         capture_output=True).stdout
    return [tuple(out[i:i + 3]) for i in range(0, len(out), 3)]


def size_of(png):
    out = subprocess.run(['/usr/bin/identify', '-format', '%w %h', png], check=True, capture_output=True)
    return map(int, out.stdout.split())


def moving(x, y):
    return any(ax - 1 <= x < ax + aw + 1 and ay - 1 <= y < ay + ah + 1 for ax, ay, aw, ah in ANIMATED)


def far(a, b):
    return sum((p - q) ** 2 for p, q in zip(a, b))


def check_place(shot, x, y, w, h):
    sw, sh = size_of(shot)
    if x < 0 or y < 0 or x + w > sw or y + h > sh:
        sys.exit(f'the picture {w}x{h} at ({x},{y}) is not inside the screen {sw}x{sh}')
    screen = raw(shot)
    outside = [(x - 1, y + h // 2), (x + w, y + h // 2), (x + w // 2, y - 1), (x + w // 2, y + h)]
    for px, py in outside:
        if 0 <= px < sw and 0 <= py < sh and screen[py * sw + px] != (0, 0, 0):
            sys.exit(f'screen pixel ({px},{py}) beside the picture is not black')
    return screen, sw


def check_likeness(shot, runner, x, y, w, h):
    shown = raw(shot, '-crop', f'{w}x{h}+{x}+{y}', '+repage')
    # The runner's picture brought to the same size as the game does it:
    # squares of the next whole number, then averaged down.
    s = -(-w // W)
    want = raw(runner, '-scale', f'{W * s}x{H * s}!', '-scale', f'{w}x{h}!')
    # The stage's sprites move: only the mean is compared. The right place
    # gives 0.3 at most, one screen pixel off 2 or more.
    mean = sum(abs(p - q) for pa, pb in zip(shown, want) for p, q in zip(pa, pb)) / (3 * len(want))
    if mean > 1:
        sys.exit(f'the picture is not the runner\'s: mean difference {mean:.1f} of 255')


def sizes_along(screen, sw, picture, x, y, w, h, rows):
    """Sizes of the picture's pixels along its rows (or, rows=False, its columns)."""
    n, m, length, across = (W, H, w, h) if rows else (H, W, h, w)
    at = (lambda i, j: picture[j * W + i]) if rows else (lambda i, j: picture[i * W + j])
    shown = (lambda d, e: screen[(y + e) * sw + x + d]) if rows else (lambda d, e: screen[(y + d) * sw + x + e])
    found = collections.Counter()
    def flat_across(i, j):  # the pixel and its neighbours have the same colour on the lines beside
        return all(at(k, j - 1) == at(k, j) == at(k, j + 1) for k in (i - 1, i, i + 1))

    for j in range(1, m - 1, 3):
        e = (2 * j + 1) * across // (2 * m)
        owner = collections.Counter()
        for d in range(length):
            # the picture pixels under screen pixel d
            near = range(d * n // length, ((d + 1) * n - 1) // length + 1)
            ranked = sorted((far(shown(d, e), at(i, j)), i) for i in near)
            if len(ranked) > 1 and ranked[1][0] <= 1.2 * ranked[0][0] + 12:
                continue  # half one colour, half the other: the edge itself
            owner[ranked[0][1]] += 1
        for i in range(1, n - 1):
            if rows and moving(i, j) or not rows and moving(j, i):
                continue
            stands_out = far(at(i, j), at(i - 1, j)) > STANDS_OUT and far(at(i, j), at(i + 1, j)) > STANDS_OUT
            if stands_out and flat_across(i, j):
                found[owner[i]] += 1
    return found


def main(shot, runner, x, y, w, h, measure='sizes'):
    x, y, w, h = int(x), int(y), int(w), int(h)
    screen, sw = check_place(shot, x, y, w, h)
    check_likeness(shot, runner, x, y, w, h)
    if measure != 'sizes':
        return  # a picture smaller than the game's own: its pixels are not measured
    picture = raw(runner)
    sizes = sizes_along(screen, sw, picture, x, y, w, h, True) + sizes_along(screen, sw, picture, x, y, w, h, False)
    print(' '.join(f'{s}:{n}' for s, n in sorted(sizes.items())))
    if not sizes:
        sys.exit('no picture pixel to measure')
    if len(sizes) > 2 or max(sizes) - min(sizes) > 1:
        sys.exit(f'picture pixels of sizes {sorted(sizes)} on the screen')


if __name__ == '__main__':
    main(*sys.argv[1:])
