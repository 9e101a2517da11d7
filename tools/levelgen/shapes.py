"""Board shapes and colourings for the level generator, on the game's hexagonal grid.

A cell is (column, row). Odd rows sit half a cell to the right, so a cell's centre is at
x = column + 0.5 on odd rows and x = column on even rows, and y = row.
"""

import math
import random

JAKE, ZOD, MIDORIBE, GEJI, SUNNY, MILDRED, SPIKE = range(7)
SKULL = 7
EMPTY = 10
STONE = 21


def cx(c, r):
    return c + 0.5 * (r & 1)


def neighbours(c, r, cols, rows):
    """The six neighbours of a cell that lie on a board of cols x rows."""
    d = 1 if r & 1 else -1
    for nc, nr in ((c - 1, r), (c + 1, r), (c, r - 1), (c + d, r - 1), (c, r + 1), (c + d, r + 1)):
        if 0 <= nc < cols and 0 <= nr < rows:
            yield nc, nr


def linked(cells, cols, rows):
    """The cells that hang from row 0 through neighbours within the set."""
    seen = {cell for cell in cells if cell[1] == 0}
    todo = list(seen)
    while todo:
        c, r = todo.pop()
        for n in neighbours(c, r, cols, rows):
            if n in cells and n not in seen:
                seen.add(n)
                todo.append(n)
    return seen


# ---- Shapes: each returns a set of cells on a board of cols x rows ----------------------------


def region(cols, rows, inside):
    return {(c, r) for r in range(rows) for c in range(cols) if inside(cx(c, r), r)}


def band(cols, rows, top, bottom):
    return region(cols, rows, lambda x, y: top <= y <= bottom)


def pyramid(cols, rows, height):
    mid = (cols - 1) / 2
    return region(cols, rows, lambda x, y: y < height and abs(x - mid) <= 0.5 * y + 0.6)


def funnel(cols, rows, height):
    mid = (cols - 1) / 2
    return region(cols, rows, lambda x, y: y < height and abs(x - mid) <= 0.5 * (height - 1 - y) + 0.6)


def diamond(cols, rows, half_height, half_width=None):
    mid = (cols - 1) / 2
    half_width = half_width if half_width is not None else half_height * 0.6
    return region(cols, rows, lambda x, y: abs(x - mid) / half_width + abs(y - half_height) / half_height <= 1.05)


def heart(cols, rows, height):
    mid = (cols - 1) / 2
    scale_x = (cols - 0.5) / 2.4
    scale_y = height / 2.3

    def inside(x, y):
        px = (x - mid) / scale_x
        py = 1.15 - y / scale_y
        return (px * px + py * py - 1) ** 3 - px * px * py ** 3 <= 0

    return region(cols, rows, inside)


def disk(cols, rows, centre_y, radius, hole=0.0):
    mid = (cols - 1) / 2
    return region(cols, rows, lambda x, y: hole <= math.hypot(x - mid, (y - centre_y) * 0.95) <= radius)


def hexagon(cols, rows, height):
    mid = (cols - 1) / 2
    half = (height - 1) / 2
    return region(cols, rows, lambda x, y: y < height and abs(x - mid) <= cols / 2 - 0.3 - 0.55 * abs(y - half))


def hourglass(cols, rows, height):
    mid = (cols - 1) / 2
    half = (height - 1) / 2
    return region(cols, rows, lambda x, y: y < height and abs(x - mid) <= 0.7 + 0.55 * abs(y - half) * (cols / height))


def waves(cols, rows, base, amplitude, period):
    return region(cols, rows, lambda x, y: y <= base + amplitude * math.sin(2 * math.pi * x / period))


def stalactites(cols, lengths):
    return {(c, r) for c in range(cols) for r in range(lengths[c % len(lengths)])}


def stem(column, top, bottom):
    return {(column, r) for r in range(top, bottom + 1)}


def hline(c0, c1, row):
    return {(c, row) for c in range(c0, c1 + 1)}


def bitmap(lines, left=0, top=0):
    """'#' marks a cell; each text line is one board row."""
    return {(left + i, top + j) for j, line in enumerate(lines) for i, ch in enumerate(line) if ch == "#"}


def spiral(cols, rows, height):
    """A square spiral path winding inwards from the top left, two cells thick at its start."""
    cells = set()
    left, right, top, bottom = 0, cols - 1, 0, height - 1
    while left <= right and top <= bottom:
        cells |= hline(left, right, top)
        cells |= {(right, r) for r in range(top, bottom + 1)}
        if top + 2 <= bottom:
            cells |= hline(left, right, bottom)
        if left + 2 <= right and top + 2 <= bottom:
            cells |= {(left, r) for r in range(top + 2, bottom + 1)}
        left, right, top, bottom = left + 2, right - 2, top + 2, bottom - 2
        if left <= right and top <= bottom:
            cells.add((left - 1, top))
    return cells


def star(cols, rows, centre_y, radius):
    mid = (cols - 1) / 2

    def inside(x, y):
        dx, dy = x - mid, (y - centre_y)
        angle = math.atan2(dx, -dy)
        dist = math.hypot(dx, dy)
        spike = 0.5 + 0.5 * math.cos(5 * angle)
        return dist <= radius * (0.45 + 0.55 * spike)

    return region(cols, rows, inside)


def crescent(cols, rows, centre_y, radius):
    mid = (cols - 1) / 2
    return region(
        cols,
        rows,
        lambda x, y: math.hypot(x - mid, y - centre_y) <= radius
        and math.hypot(x - mid - radius * 0.55, y - centre_y + 0.3) > radius * 0.8,
    )


# ---- Colourings: each maps every cell of a shape to a colour of the palette -------------------


def by_rows(cells, palette, height=1):
    return {(c, r): palette[(r // height) % len(palette)] for c, r in cells}


def by_columns(cells, palette, width=1):
    return {(c, r): palette[(c // width) % len(palette)] for c, r in cells}


def by_diagonals(cells, palette, width=2, rising=False):
    def key(c, r):
        x = cx(c, r)
        return int(((x - r * 0.5) if rising else (x + r * 0.5)) // width)

    return {(c, r): palette[key(c, r) % len(palette)] for c, r in cells}


def by_rings(cells, palette, centre, width=1.0):
    mx, my = centre
    return {(c, r): palette[int(math.hypot(cx(c, r) - mx, r - my) // width) % len(palette)] for c, r in cells}


def by_checker(cells, palette):
    """Colour by row parity shifted along the row: on the hexagonal grid each colour forms diagonal chains."""
    return {(c, r): palette[(c + (r + 1) // 2) % len(palette)] for c, r in cells}


def by_halves(cells, palette, cols):
    mid = (cols - 1) / 2
    return {(c, r): palette[0 if cx(c, r) < mid else 1 % len(palette)] for c, r in cells}


def by_sectors(cells, palette, centre):
    mx, my = centre
    n = len(palette)
    return {
        (c, r): palette[int((math.atan2(r - my, cx(c, r) - mx) + math.pi) / (2 * math.pi) * n) % n]
        for c, r in cells
    }


def by_clusters(cells, palette, seed, size=4):
    """Blobs of about `size` pieces, each of one colour, neighbouring blobs of different colours."""
    rng = random.Random(seed)
    ordered = sorted(cells)
    seeds = rng.sample(ordered, max(1, len(ordered) // size))
    colour_of_seed = {}
    for n, s in enumerate(seeds):
        colour_of_seed[s] = palette[n % len(palette)]
    rng.shuffle(seeds)
    result = {}
    for c, r in ordered:
        x = cx(c, r)
        best = min(seeds, key=lambda s: (math.hypot(cx(*s) - x, s[1] - r), s))
        result[(c, r)] = colour_of_seed[best]
    return result


def by_random(cells, palette, seed):
    rng = random.Random(seed)
    return {cell: rng.choice(palette) for cell in sorted(cells)}


def by_parts(parts, palette):
    """Each listed group of cells in its own colour (the strokes of a letter, a stem and its ball)."""
    result = {}
    for n, part in enumerate(parts):
        for cell in part:
            result[cell] = palette[n % len(palette)]
    return result


def segment_distance(x, y, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length))
    return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy))


def strokes(cols, rows, segments, width=1.3):
    """Thick pen strokes between points (x0, y0, x1, y1) in board units: letters and frames."""
    return region(
        cols, rows, lambda x, y: any(segment_distance(x, y, *segment) <= width / 2 for segment in segments)
    )


def stroke_parts(cols, rows, segments, width=1.3):
    """The cells of each stroke, a cell where strokes cross going to the first of them."""
    parts = []
    taken = set()
    for segment in segments:
        part = strokes(cols, rows, [segment], width) - taken
        taken |= part
        parts.append(part)
    return parts
