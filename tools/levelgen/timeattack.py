"""The fifty time-attack levels: compact boards to clear against the creeping danger meter, from
three colours on big pieces to seven colours on small pieces with skulls. The ceiling always starts
at the top in time attack, so these levels keep it there."""

from puzzles import BIG, BIG_ROWS, SMALL, SMALL_ROWS, palette
from shapes import (
    band,
    by_checker,
    by_clusters,
    by_columns,
    by_diagonals,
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
    spiral,
    stalactites,
    star,
    stem,
    stroke_parts,
    strokes,
    waves,
)


def race(index, name, size, cols, make_cells, colour, count, skulls=0):
    """One level; the meter is long at first and shortens as the set goes on."""
    rows = BIG_ROWS if size == BIG else SMALL_ROWS
    cells = make_cells(cols, rows)
    first = (index * 2) % 7
    return {
        "name": name,
        "size": size,
        "cols": cols,
        "cells": cells,
        "colours": colour(cells, palette(count, first)),
        "skulls": skulls,
        # Later boards that hang from one or two pieces get those pieces guarded by skulls.
        "guards": index >= 24 and sum(1 for _, r in cells if r == 0) <= 2,
        "danger": 14 - (index * 7) // 49,
        "margin": 1.6 - 0.4 * index / 49,
    }


def letter_cells(segments, width):
    def make(cols, rows):
        return set().union(*stroke_parts(cols, rows, segments, width))

    return make


def levels():
    b, s = BIG, SMALL
    table = [
        # name, size, columns, cells, colouring, colours, skulls
        ("Warm Up", b, 6, lambda c, r: band(c, r, 0, 1), lambda k, p: by_columns(k, p, 2), 3, 0),
        ("Quick Steps", b, 7, lambda c, r: stalactites(c, [3, 2, 1, 2, 3, 2, 1]), lambda k, p: by_columns(k, p), 3, 0),
        ("Sprint", b, 7, lambda c, r: band(c, r, 0, 2), lambda k, p: by_columns(k, p, 2), 3, 0),
        ("Mini Pyramid", b, 6, lambda c, r: pyramid(c, r, 4), lambda k, p: by_rows(k, p), 3, 0),
        ("Jumping Jacks", b, 8, lambda c, r: band(c, r, 0, 2), lambda k, p: by_checker(k, p), 3, 0),
        ("Dash", b, 8, lambda c, r: funnel(c, r, 4), lambda k, p: by_rows(k, p), 3, 0),
        ("Short Fuse", b, 7, lambda c, r: diamond(c, r, 2, 2.6), lambda k, p: by_rows(k, p), 3, 0),
        ("Relay", b, 8, lambda c, r: stalactites(c, [4, 4, 2, 2]), lambda k, p: by_columns(k, p, 2), 4, 0),
        ("Hurdles", b, 8, lambda c, r: band(c, r, 0, 0) | stalactites(c, [4, 1]), lambda k, p: by_columns(k, p), 4, 0),
        ("Swift Heart", b, 8, lambda c, r: heart(c, r, 5), lambda k, p: by_sectors(k, p, (3.5, 2)), 4, 0),
        ("Breakaway", b, 9, lambda c, r: waves(c, r, 1.6, 1.2, 4.5), lambda k, p: by_diagonals(k, p, 2), 4, 0),
        (
            "Photo Finish",
            b,
            8,
            lambda c, r: band(c, r, 0, 3),
            lambda k, p: by_clusters(k, p, 112, 4),
            4,
            0,
        ),
        ("Rush Hour", s, 10, lambda c, r: band(c, r, 0, 4), lambda k, p: by_rows(k, p), 4, 0),
        ("Express", s, 10, lambda c, r: pyramid(c, r, 7), lambda k, p: by_diagonals(k, p, 2), 4, 0),
        ("Pit Stop", s, 10, lambda c, r: disk(c, r, 3.6, 4), lambda k, p: by_rings(k, p, (4.5, 3.6)), 4, 1),
        (
            "Slalom",
            s,
            10,
            lambda c, r: strokes(c, r, [(0, 0, 9, 0), (9, 0, 1, 2.5), (1, 2.5, 9, 5), (9, 5, 2, 7)], 1.4),
            lambda k, p: by_rows(k, p, 2),
            4,
            1,
        ),
        ("Turbo", s, 11, lambda c, r: band(c, r, 0, 5), lambda k, p: by_checker(k, p), 5, 0),
        ("Fast Lane", s, 10, lambda c, r: stalactites(c, [7, 7, 4, 4, 7, 7, 4, 4, 7, 7]), lambda k, p: by_columns(k, p, 2), 5, 1),
        ("Whirlwind", s, 11, lambda c, r: spiral(c, r, 8), lambda k, p: by_rows(k, p, 2), 5, 1),
        ("Quick Diamond", s, 11, lambda c, r: diamond(c, r, 4, 4.6), lambda k, p: by_rings(k, p, (5, 4)), 5, 1),
        ("Racing Heart", s, 11, lambda c, r: heart(c, r, 8), lambda k, p: by_rows(k, p, 2), 5, 1),
        (
            "Letter X",
            s,
            10,
            letter_cells([(0.5, 0, 9, 8), (9, 0, 0.5, 8)], 1.5),
            lambda k, p: by_clusters(k, p, 121, 4),
            5,
            1,
        ),
        ("Hex Dash", s, 11, lambda c, r: hexagon(c, r, 8), lambda k, p: by_clusters(k, p, 123, 4), 5, 1),
        ("Sand Timer", s, 10, lambda c, r: hourglass(c, r, 9), lambda k, p: by_rows(k, p), 5, 2),
        ("Flash Star", s, 11, lambda c, r: star(c, r, 4.5, 4.8), lambda k, p: by_sectors(k, p, (5, 4.5)), 5, 1),
        (
            "Overpass",
            s,
            11,
            lambda c, r: stalactites(c, [5, 5, 0, 0, 0, 0, 0, 0, 0, 5, 5]) | band(c, r, 5, 6),
            lambda k, p: by_columns(k, p, 2),
            5,
            1,
        ),
        ("Crescent Sprint", s, 11, lambda c, r: crescent(c, r, 4.5, 4.6), lambda k, p: by_rows(k, p, 2), 5, 2),
        ("Blitz", b, 9, lambda c, r: band(c, r, 0, 3), lambda k, p: by_random(k, p, 127), 5, 0),
        # Six colours.
        ("Stampede", s, 11, lambda c, r: band(c, r, 0, 6), lambda k, p: by_clusters(k, p, 128, 4), 6, 2),
        ("Rapids", s, 12, lambda c, r: waves(c, r, 5, 2, 6), lambda k, p: by_columns(k, p), 6, 2),
        ("Target Practice", s, 11, lambda c, r: stem(5, 0, 1) | disk(c, r, 6, 4.5), lambda k, p: by_rings(k, p, (5, 6)), 6, 2),
        (
            "Letter Z",
            s,
            11,
            letter_cells([(0.5, 0, 10, 0), (10, 0, 1, 7.5), (1, 7.5, 10, 7.5)], 1.6),
            lambda k, p: by_clusters(k, p, 131, 4),
            6,
            1,
        ),
        ("Spin Cycle", s, 12, lambda c, r: disk(c, r, 5, 5.3), lambda k, p: by_sectors(k, p, (5.5, 5)), 6, 2),
        ("Icicles", s, 12, lambda c, r: band(c, r, 0, 1) | stalactites(c, [8, 5, 9, 4, 7, 6]), lambda k, p: by_columns(k, p), 6, 2),
        ("Speed Trap", s, 11, lambda c, r: funnel(c, r, 9), lambda k, p: by_diagonals(k, p, 2, True), 6, 2),
        (
            "Tower Run",
            s,
            12,
            lambda c, r: stalactites(c, [0, 9, 9, 9, 0, 0, 0, 0, 9, 9, 9, 0]) | hline(3, 8, 4),
            lambda k, p: by_clusters(k, p, 136, 4),
            6,
            2,
        ),
        ("Lightning Round", b, 9, lambda c, r: band(c, r, 0, 3), lambda k, p: by_checker(k, p), 6, 0),
        ("Countdown", s, 12, lambda c, r: pyramid(c, r, 10), lambda k, p: by_rows(k, p), 6, 3),
        # Seven colours.
        ("Frenzy", s, 12, lambda c, r: band(c, r, 0, 6), lambda k, p: by_random(k, p, 139), 7, 2),
        ("Prism", s, 12, lambda c, r: hexagon(c, r, 9), lambda k, p: by_sectors(k, p, (5.5, 4)), 7, 3),
        ("Tornado", s, 12, lambda c, r: spiral(c, r, 10), lambda k, p: by_clusters(k, p, 141, 3), 7, 2),
        ("Heart Attack", s, 12, lambda c, r: heart(c, r, 10), lambda k, p: by_clusters(k, p, 142, 4), 7, 3),
        (
            "Chain Reaction",
            s,
            12,
            lambda c, r: stem(5, 0, 2) | stem(6, 0, 2) | hline(0, 11, 3) | stalactites(c, [9, 0, 9, 0, 9, 0, 0, 9, 0, 9, 0, 9]),
            lambda k, p: by_columns(k, p),
            7,
            2,
        ),
        ("Supernova", s, 12, lambda c, r: star(c, r, 5, 5.6), lambda k, p: by_sectors(k, p, (5.5, 5)), 7, 3),
        ("Avalanche", s, 12, lambda c, r: waves(c, r, 6, 2.5, 8), lambda k, p: by_diagonals(k, p, 2), 7, 3),
        ("Eclipse", s, 12, lambda c, r: disk(c, r, 5, 5.4, 2.2) | stem(5, 0, 3) | stem(6, 0, 3), lambda k, p: by_sectors(k, p, (5.5, 5)), 7, 3),
        ("Overdrive", b, 9, lambda c, r: band(c, r, 0, 3), lambda k, p: by_random(k, p, 146), 7, 0),
        ("Hypersonic", s, 13, lambda c, r: diamond(c, r, 5, 5.8), lambda k, p: by_clusters(k, p, 147, 3), 7, 4),
        ("Last Lap", s, 12, lambda c, r: band(c, r, 0, 8), lambda k, p: by_checker(k, p), 7, 4),
        ("Checkered Flag", s, 12, lambda c, r: band(c, r, 0, 8), lambda k, p: by_clusters(k, p, 149, 4), 7, 5),
    ]
    return [race(index, *row) for index, row in enumerate(table)]
