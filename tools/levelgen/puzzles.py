"""The fifty puzzle levels, easiest first: three colours on big pieces, up to seven colours on small
pieces with skulls, stones and a lowered ceiling."""

import math

from shapes import (
    band,
    by_checker,
    by_clusters,
    by_columns,
    by_diagonals,
    by_parts,
    by_random,
    by_rings,
    by_rows,
    by_sectors,
    crescent,
    diamond,
    disk,
    funnel,
    heart,
    hexagon,
    hline,
    hourglass,
    pyramid,
    region,
    spiral,
    stalactites,
    star,
    stem,
    stroke_parts,
    strokes,
    waves,
)

BIG, SMALL = 32, 24
BIG_ROWS, SMALL_ROWS = 7, 14


def palette(count, first):
    """`count` different colours, starting at `first` and stepping by three round the seven."""
    return [(first + 3 * n) % 7 for n in range(count)]


def level(name, size, cols, cells, colours, **rules):
    return {"name": name, "size": size, "cols": cols, "cells": cells, "colours": colours, **rules}


def lettered(name, size, cols, segments, colours, width=1.3, blobs=None, **rules):
    """A letter drawn with pen strokes: one colour a stroke, or blobs of about `blobs` pieces."""
    rows = BIG_ROWS if size == BIG else SMALL_ROWS
    parts = stroke_parts(cols, rows, segments, width)
    cells = set().union(*parts)
    if blobs:
        colouring = by_clusters(cells, colours, sum(map(ord, name)), blobs)
    else:
        colouring = by_parts(parts, colours)
    return level(name, size, cols, cells, colouring, **rules)


def shaped(name, size, cols, make_cells, colour, **rules):
    rows = BIG_ROWS if size == BIG else SMALL_ROWS
    cells = make_cells(cols, rows)
    return level(name, size, cols, cells, colour(cells), **rules)


def levels():
    b, s = BIG, SMALL
    out = [
        # Three colours, big pieces: learn to aim.
        shaped("First Light", b, 7, lambda c, r: band(c, r, 0, 2), lambda k: by_rows(k, palette(3, 0))),
        shaped("Little Pyramid", b, 7, lambda c, r: pyramid(c, r, 5), lambda k: by_rows(k, palette(3, 1))),
        shaped("Pillars", b, 7, lambda c, r: stalactites(c, [4, 2]), lambda k: by_columns(k, palette(3, 2))),
        shaped(
            "The Letter T",
            b,
            8,
            lambda c, r: strokes(c, r, [(0, 0, 7.5, 0), (3.75, 0, 3.75, 4)], 1.6),
            lambda k: by_columns(k, palette(3, 3), 2),
        ),
        shaped("Funnel", b, 8, lambda c, r: funnel(c, r, 4), lambda k: by_rows(k, palette(3, 4))),
        shaped("Diamond", b, 7, lambda c, r: diamond(c, r, 2, 2.6), lambda k: by_rows(k, palette(3, 5))),
        # Four colours.
        shaped("Sweetheart", b, 9, lambda c, r: heart(c, r, 5), lambda k: by_sectors(k, palette(4, 6), (4, 2))),
        shaped("Checkers", b, 8, lambda c, r: band(c, r, 0, 3), lambda k: by_checker(k, palette(4, 0))),
        lettered(
            "The Letter H",
            b,
            8,
            [(0.5, 0, 0.5, 4), (7, 0, 7, 4), (1, 2, 6.5, 2)],
            palette(3, 1),
            width=1.6,
        ),
        shaped("Ripples", b, 8, lambda c, r: waves(c, r, 2, 1.3, 4), lambda k: by_rows(k, palette(4, 2))),
        shaped(
            "Staircase",
            b,
            8,
            lambda c, r: stalactites(c, [5, 5, 4, 4, 3, 3, 2, 2]),
            lambda k: by_diagonals(k, palette(4, 3), 2),
        ),
        shaped(
            "Hanging Gardens",
            b,
            9,
            lambda c, r: band(c, r, 0, 1) | stalactites(c, [4, 1, 3, 1, 5, 1, 3, 1, 4]),
            lambda k: by_clusters(k, palette(4, 4), 11, 4),
        ),
        # Small pieces: more rows and more to clear.
        shaped("Great Pyramid", s, 11, lambda c, r: pyramid(c, r, 8), lambda k: by_rows(k, palette(4, 5), 2)),
        shaped(
            "Rings of Saturn", s, 11, lambda c, r: disk(c, r, 4, 4.4), lambda k: by_rings(k, palette(4, 6), (5, 4))
        ),
        lettered(
            "The Letter U",
            s,
            11,
            [(1, 0, 1, 6), (9, 0, 9, 6), (1, 6.5, 9, 6.5)],
            palette(4, 0),
            width=2.2,
            blobs=6,
            skulls=1,
        ),
        shaped(
            "Checkerboard", s, 11, lambda c, r: band(c, r, 0, 6), lambda k: by_checker(k, palette(3, 1)), skulls=1
        ),
        # Five colours.
        shaped(
            "Crown",
            b,
            9,
            lambda c, r: band(c, r, 0, 1) | stalactites(c, [4, 2]),
            lambda k: by_columns(k, palette(5, 2)),
            skulls=1,
        ),
        shaped(
            "Spiral Staircase",
            s,
            11,
            lambda c, r: spiral(c, r, 9),
            lambda k: by_rows(k, palette(5, 3), 2),
            skulls=1,
        ),
        shaped(
            "Suspension Bridge",
            s,
            11,
            lambda c, r: stalactites(c, [0, 5, 5, 0, 0, 0, 0, 0, 5, 5, 0]) | band(c, r, 5, 6),
            lambda k: by_columns(k, palette(5, 4), 2),
        ),
        shaped(
            "Diamond Mine",
            s,
            11,
            lambda c, r: diamond(c, r, 4.5, 5.2),
            lambda k: by_rings(k, palette(5, 5), (5, 4.5)),
            guards=True,
            skulls=2,
        ),
        shaped(
            "Heartbeat", s, 12, lambda c, r: heart(c, r, 9), lambda k: by_sectors(k, palette(5, 6), (5.5, 4)), skulls=2
        ),
        lettered(
            "The Letter A",
            s,
            11,
            [(5, 0, 1, 8.5), (5, 0, 9, 8.5), (2.5, 5, 7.5, 5)],
            palette(5, 0),
            width=2.0,
            blobs=4,
            skulls=1,
            guards=True,
        ),
        shaped("Ribbons", s, 12, lambda c, r: band(c, r, 0, 7), lambda k: by_columns(k, palette(5, 1))),
        shaped(
            "Lightning",
            b,
            8,
            lambda c, r: strokes(c, r, [(0, 0, 7, 0), (7, 0, 1, 2), (1, 2, 7, 3), (7, 3, 3, 4)], 1.2),
            lambda k: by_rows(k, palette(5, 2)),
        ),
        shaped(
            "Bullseye",
            s,
            11,
            lambda c, r: stem(5, 0, 1) | stem(4, 0, 1) | disk(c, r, 6, 4.6),
            lambda k: by_rings(k, palette(5, 3), (5, 6)),
            guards=True,
            skulls=2,
        ),
        shaped(
            "Honeycomb",
            s,
            12,
            lambda c, r: hexagon(c, r, 9),
            lambda k: by_clusters(k, palette(5, 4), 25, 4),
            skulls=2,
        ),
        lettered(
            "The Letter M",
            s,
            12,
            [(1, 0, 1, 8), (10, 0, 10, 8), (1, 0, 5.5, 5), (10, 0, 5.5, 5)],
            palette(5, 5),
            width=1.6,
            blobs=4,
            skulls=1,
        ),
        shaped(
            "Hourglass",
            s,
            11,
            lambda c, r: hourglass(c, r, 10),
            lambda k: by_rows(k, palette(5, 6), 2),
            skulls=3,
        ),
        # Six colours, fewer anchors.
        shaped(
            "Chandelier",
            s,
            11,
            lambda c, r: stem(5, 0, 3) | stem(4, 0, 3) | hline(0, 10, 4) | hline(0, 10, 5)
            | {(col, row) for col in (0, 2, 4, 6, 8, 10) for row in range(6, 9)},
            lambda k: by_columns(k, palette(6, 0), 2),
            guards=True,
        ),
        shaped(
            "Starlight",
            s,
            12,
            lambda c, r: star(c, r, 5, 5.4),
            lambda k: by_sectors(k, palette(6, 1), (5.5, 5)),
            guards=True,
        ),
        shaped(
            "Lattice",
            s,
            12,
            lambda c, r: band(c, r, 0, 0) | band(c, r, 3, 3) | band(c, r, 6, 6)
            | {(col, row) for col in (0, 4, 7, 11) for row in range(0, 7)},
            lambda k: by_clusters(k, palette(6, 2), 30, 3),
            stones=1,
        ),
        shaped("Rainbow", b, 9, lambda c, r: band(c, r, 0, 3), lambda k: by_diagonals(k, palette(6, 3), 1)),
        shaped(
            "Crescent Moon",
            s,
            11,
            lambda c, r: crescent(c, r, 4.8, 5.0),
            lambda k: by_rows(k, palette(6, 4), 2),
            guards=True,
            skulls=3,
        ),
        shaped(
            "Twin Towers",
            s,
            12,
            lambda c, r: stalactites(c, [0, 10, 10, 10, 10, 0, 0, 10, 10, 10, 10, 0]) | hline(4, 7, 5) | hline(4, 7, 6),
            lambda k: by_clusters(k, palette(6, 5), 33, 4),
            stones=2,
        ),
        shaped(
            "Pendulum",
            s,
            11,
            lambda c, r: stem(5, 0, 4) | disk(c, r, 7.5, 3.2),
            lambda k: by_rings(k, palette(6, 6), (5, 7.5)),
            guards=True,
            skulls=2,
        ),
        lettered(
            "The Letter W",
            s,
            12,
            [(0.5, 0, 3, 8), (3, 8, 5.5, 2), (5.5, 2, 8, 8), (8, 8, 10.5, 0)],
            palette(6, 0),
            width=1.5,
            blobs=4,
            wall=1,
        ),
        shaped(
            "Waterfall",
            s,
            12,
            lambda c, r: band(c, r, 0, 2) | stalactites(c, [9, 6, 8, 5, 9, 7, 4, 8, 6, 9, 5, 8]),
            lambda k: by_columns(k, palette(6, 1)),
            skulls=3,
            wall=1,
        ),
        shaped(
            "Balance",
            s,
            12,
            lambda c, r: stem(5, 0, 1) | stem(6, 0, 1) | hline(0, 11, 2) | stem(0, 2, 5) | stem(11, 2, 5)
            | {(col, row) for col in range(0, 4) for row in range(6, 8)}
            | {(col, row) for col in range(8, 12) for row in range(6, 8)},
            lambda k: by_clusters(k, palette(6, 2), 37, 3),
            guards=True,
            stones=2,
            wall=1,
        ),
        shaped(
            "Storm", b, 9, lambda c, r: band(c, r, 0, 3), lambda k: by_random(k, palette(6, 3), 38), wall=1
        ),
        # Seven colours, a lowered ceiling, skulls and stones.
        shaped(
            "Comb",
            s,
            12,
            lambda c, r: band(c, r, 0, 2) | stalactites(c, [9, 3]),
            lambda k: by_columns(k, palette(7, 4)),
            wall=1,
        ),
        shaped(
            "Kaleidoscope",
            s,
            12,
            lambda c, r: disk(c, r, 5, 5.4),
            lambda k: by_sectors(k, palette(7, 5), (5.5, 5)),
            skulls=3,
            wall=1,
        ),
        shaped(
            "Arrowhead",
            s,
            11,
            lambda c, r: {(col, row) for col in (4, 5, 6) for row in range(0, 5)}
            | {cell for cell in funnel(c, r, 10) if cell[1] >= 5},
            lambda k: by_rows(k, palette(7, 6), 1),
            guards=True,
            stones=2,
            wall=1,
        ),
        lettered(
            "The Letter E",
            s,
            11,
            [(1, 0, 1, 8), (1, 0, 9.5, 0), (1, 4, 8, 4), (1, 8, 9.5, 8)],
            palette(7, 0),
            width=1.6,
            blobs=3,
            skulls=2,
            wall=1,
        ),
        shaped(
            "Butterfly",
            s,
            12,
            lambda c, r: stem(5, 0, 8) | stem(6, 0, 8)
            | region(c, r, lambda x, y: math.hypot(abs(x - 5.5) - 3, (y - 3.2) * 1.1) <= 2.6)
            | region(c, r, lambda x, y: math.hypot(abs(x - 5.5) - 2.4, (y - 7) * 1.2) <= 1.7),
            lambda k: by_clusters(k, palette(7, 1), 44, 4),
            guards=True,
            skulls=3,
            wall=1,
        ),
        shaped(
            "Spectrum",
            b,
            9,
            lambda c, r: band(c, r, 0, 2),
            lambda k: by_checker(k, palette(7, 2)),
            wall=1,
        ),
        shaped(
            "Fortress",
            s,
            12,
            lambda c, r: stem(1, 0, 9) | stem(10, 0, 9) | stem(2, 0, 9) | stem(9, 0, 9) | hline(1, 10, 4)
            | hline(1, 10, 9) | hline(1, 10, 8) | stem(5, 4, 9) | stem(6, 4, 9),
            lambda k: by_clusters(k, palette(7, 3), 46, 4),
            skulls=3,
            stones=3,
            wall=1,
        ),
        shaped(
            "Labyrinth",
            s,
            12,
            lambda c, r: spiral(c, r, 9),
            lambda k: by_clusters(k, palette(7, 4), 47, 3),
            wall=2,
        ),
        shaped(
            "Tightrope",
            s,
            12,
            lambda c, r: stem(5, 0, 3) | hline(0, 11, 3) | stalactites(c, [8, 0, 6, 0, 0, 0, 0, 0, 0, 6, 0, 8])
            - {(col, row) for col in (0, 2, 9, 11) for row in (0, 1, 2)},
            lambda k: by_clusters(k, palette(7, 5), 48, 3),
            guards=True,
            skulls=4,
            wall=2,
        ),
        shaped(
            "Stained Glass",
            s,
            12,
            lambda c, r: hexagon(c, r, 10),
            lambda k: by_random(k, palette(7, 0), 48),
            skulls=4,
            wall=2,
        ),
        shaped(
            "Grand Finale",
            s,
            12,
            lambda c, r: heart(c, r, 9) | star(c, r, 4, 4.5),
            lambda k: by_clusters(k, palette(7, 6), 49, 4),
            skulls=5,
            stones=3,
            wall=2,
        ),
    ]
    return out
