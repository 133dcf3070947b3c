#!/usr/bin/env python3
"""A translator's pseudo-text of one message (a msgfilter filter): the text
on standard input bracketed, lengthened by about a third with tildes, and
every Latin letter accented; figures (%d, %2$d) and %% stay as they are.

Usage: msgfilter --keep-header -i en.po -o xx.po python3 pseudo_text.py
"""
import re
import sys

PLAIN = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
ACCENTED = "àƀçðéƒĝĥîĵķļṁñöƥʠŕšţûṽŵẋýžÀƁÇÐÉƑĜĤÎĴĶĻṀÑÖƤǪŔŠŦÛṼŴẊÝŽ"
ACCENTS = str.maketrans(PLAIN, ACCENTED)
FORMAT = re.compile(r"(%(?:\d+\$)?d|%%)")


def pseudo(text):
    if not text:
        return text
    parts = FORMAT.split(text)
    shown = "".join(p if FORMAT.fullmatch(p) else p.translate(ACCENTS) for p in parts)
    return "[" + shown + " " + "~" * max(1, round(len(text) / 3)) + "]"


if __name__ == "__main__":
    sys.stdout.write(pseudo(sys.stdin.read()))
