"""Where two pictures first differ, for a picture that is not as kept.

  first_difference.py KEPT NOW
Prints the first differing pixel in reading order, with both colours, or
that the sizes differ; exit status 1 when they differ, 0 when the pixels
are the same.
"""
import sys

from pixels import Image


def first_difference(kept, now):
    if (kept.w, kept.h) != (now.w, now.h):
        return f'{kept.w}x{kept.h} kept, {now.w}x{now.h} now'
    if kept.px == now.px:
        return None
    for i in range(0, len(kept.px), 3):
        if kept.px[i:i + 3] != now.px[i:i + 3]:
            y, x = divmod(i // 3, kept.w)
            return f'first differing pixel ({x}, {y}): #{kept.px[i:i + 3].hex()} kept, #{now.px[i:i + 3].hex()} now'
    return None


if __name__ == '__main__':
    difference = first_difference(Image(sys.argv[1]), Image(sys.argv[2]))
    if difference:
        print(difference)
        sys.exit(1)
