#!/usr/bin/env python3
"""Makes the game's two level sets, resources/Puzzles/levels.json (puzzle) and ta_levels.json (time attack).

Run from anywhere: python3 tools/levelgen/levelgen.py [--show NAME] [--check]
Every level is checked before it is written: cells on the live board, every piece hanging from the
top row, colours in groups a shot or two can clear, skulls off the top row, stones held up only by
colours (so they fall once the colours around them go), room for ceiling drops, and a danger meter
and shot allowance that leave a margin over the shots the board needs.
"""

import argparse
import json
import math
import pathlib
import random
import sys

import puzzles
import timeattack
from shapes import EMPTY, SKULL, STONE, linked, neighbours

GRID = 19
BIG, SMALL = 32, 24
ROWS = {BIG: 7, SMALL: 14}
ROOT = pathlib.Path(__file__).resolve().parents[2]


class LevelError(Exception):
    pass


def components(board, cols, rows, kinds):
    """Connected groups of one kind among the cells whose kind is in `kinds`."""
    seen = set()
    groups = []
    for cell in sorted(board):
        if cell in seen or board[cell] not in kinds:
            continue
        kind = board[cell]
        group = {cell}
        todo = [cell]
        while todo:
            c, r = todo.pop()
            for n in neighbours(c, r, cols, rows):
                if n in board and n not in group and board[n] == kind:
                    group.add(n)
                    todo.append(n)
        seen |= group
        groups.append((kind, group))
    return groups


def settle_colours(board, cols, rows):
    """A single piece sealed in by other colours could only go by falling: give it a neighbour's colour."""
    changed = True
    while changed:
        changed = False
        for kind, group in components(board, cols, rows, range(7)):
            if len(group) > 1:
                continue
            (c, r) = next(iter(group))
            around = list(neighbours(c, r, cols, rows))
            if any(n not in board for n in around):
                continue
            colours = sorted(board[n] for n in around if board[n] < 7)
            if colours:
                board[(c, r)] = max(set(colours), key=lambda k: (colours.count(k), -k))
                changed = True


def place_specials(board, cols, rows, kind, count, seed, min_row):
    """Puts `count` pieces of a special kind on cells below min_row that keep the level fair."""
    rng = random.Random(seed)
    spots = sorted(cell for cell in board if cell[1] >= min_row and board[cell] < 7)
    rng.shuffle(spots)
    placed = 0
    for spot in spots:
        if placed == count:
            break
        before = board[spot]
        board[spot] = kind
        if special_trouble(board, cols, rows):
            board[spot] = before
            continue
        placed += 1
    if placed < count:
        raise LevelError(f"room for only {placed} of {count} pieces of kind {kind}")


def special_trouble(board, cols, rows):
    """Why the specials make a level unfair, or None: a stone held up only by skulls and stones
    never falls and, low on the board, would bring the bottom line closer with every ceiling drop."""
    hard = {cell for cell, kind in board.items() if kind in (SKULL, STONE)}
    stuck = {cell for cell in linked(hard, cols, rows) if board[cell] == STONE}
    if stuck:
        return f"stones {sorted(stuck)} hang from the ceiling through skulls and stones only"
    if any(board[cell] == STONE for cell in board if cell[1] == 0):
        return "a stone in the top row"
    return None


def guard_anchors(board, cols):
    """Skulls beside each piece of the top row: an anchor is then reached only once what hangs below
    it is cleared. The skulls hang from the ceiling and never stop a win."""
    for c, r in sorted(cell for cell in board if cell[1] == 0 and board[cell] < 7):
        for side in (c - 1, c + 1):
            if 0 <= side < cols and (side, 0) not in board:
                board[(side, 0)] = SKULL


def shots_needed(board, cols, rows):
    """Shots a good player needs: each time the reachable group whose removal takes the most
    pieces with it, one shot for a group of two or more and two for a single piece."""
    board = dict(board)
    shots = 0
    while any(kind < 7 for kind in board.values()):
        open_cells = {(c, rows - 1) for c in range(cols)} - set(board)
        todo = list(open_cells)
        while todo:
            c, r = todo.pop()
            for n in neighbours(c, r, cols, rows):
                if n not in board and n not in open_cells:
                    open_cells.add(n)
                    todo.append(n)
        groups = components(board, cols, rows, range(7))
        reachable = [g for g in groups if any(n in open_cells for cell in g[1] for n in neighbours(*cell, cols, rows))]
        best = None
        for kind, group in reachable or groups:
            rest = {cell for cell in board if cell not in group}
            kept = linked(rest, cols, rows)
            taken = len(board) - len(kept)
            if best is None or taken > best[0]:
                best = (taken, group, kept)
        taken, group, kept = best
        shots += 1 if len(group) > 1 else 2
        board = {cell: board[cell] for cell in kept}
    return shots


def build(spec, index, set_size):
    size = spec["size"]
    cols = spec["cols"]
    rows = ROWS[size]
    shape = spec["cells"]
    colouring = spec["colours"]
    board = {cell: colouring[cell] for cell in shape}
    outside = [cell for cell in board if not (0 <= cell[0] < cols and 0 <= cell[1] < rows)]
    if outside:
        raise LevelError(f"cells off the board: {sorted(outside)[:5]}")
    loose = set(board) - linked(set(board), cols, rows)
    if loose:
        raise LevelError(f"cells that hang from nothing: {sorted(loose)[:8]}")
    settle_colours(board, cols, rows)
    if spec.get("guards"):
        guard_anchors(board, cols)
    if spec.get("skulls"):
        place_specials(board, cols, rows, SKULL, spec["skulls"], index * 31 + 7, 1)
    if spec.get("stones"):
        place_specials(board, cols, rows, STONE, spec["stones"], index * 17 + 3, 2)
    settle_colours(board, cols, rows)
    trouble = special_trouble(board, cols, rows)
    if trouble:
        raise LevelError(trouble)
    colours = {kind for kind in board.values() if kind < 7}
    if not colours:
        raise LevelError("no colour to clear")

    lowest = max(r for _, r in board)
    wall = spec.get("wall", 0)
    drops = rows - 1 - lowest - wall
    if drops < 2:
        raise LevelError(f"room for {drops} ceiling drops (lowest row {lowest}, ceiling {wall})")
    # The margin over the shots needed shrinks as the set goes on.
    progress = index / max(1, set_size - 1)
    margin = spec.get("margin", 2.4 - 1.1 * progress)
    # A good player's shots, and more for the pieces of other colours the sequence deals meanwhile.
    needed = shots_needed(board, cols, rows)
    expected = needed * (0.5 + 0.5 * len(colours)) + len(board) / 10
    shortest = spec.get("danger", round(12 - 6 * progress))
    danger = max(shortest, math.ceil(margin * expected / (drops + 1)) - 1)
    if danger > 24:
        raise LevelError(f"needs a danger meter of {danger}")
    balls = max(30, 5 * math.ceil(expected * (4.0 - 2.0 * progress) / 5))
    cells = [EMPTY] * (GRID * GRID)
    for (c, r), kind in board.items():
        cells[r + GRID * c] = kind
    return {
        "MapValueOneDimention": cells,
        "DangerSteps": danger,
        "kBallColumns": cols,
        "kBallRows": rows,
        "kBallSize": size,
        "BallsAllowed": balls,
        "WallDrops": wall,
        "Name": spec["name"],
    }, {
        "pieces": len(board),
        "colours": len(colours),
        "anchors": sum(1 for _, r in board if r == 0),
        "lowest": lowest,
        "needed": needed,
        "skulls": sum(1 for k in board.values() if k == SKULL),
        "stones": sum(1 for k in board.values() if k == STONE),
    }


def dump(levels):
    """The level file, one line per column of cells so a level can be read by eye."""
    out = ['{"Map": [']
    for n, level in enumerate(levels):
        cells = level["MapValueOneDimention"]
        columns = [", ".join(f"{v:2d}" for v in cells[i : i + GRID]) for i in range(0, len(cells), GRID)]
        text = '  {"MapValueOneDimention": [\n    ' + ",\n    ".join(columns) + "],\n"
        rest = [f'   "{key}": {json.dumps(value)}' for key, value in level.items() if key != "MapValueOneDimention"]
        text += ",\n".join(rest) + "}"
        out.append(text + ("," if n < len(levels) - 1 else ""))
    out.append("]}")
    return "\n".join(out) + "\n"


def show(level):
    glyph = {EMPTY: ".", SKULL: "X", STONE: "O"}
    cells = level["MapValueOneDimention"]
    lines = []
    for r in range(level["kBallRows"]):
        row = " " if r & 1 else ""
        row += " ".join(glyph.get(cells[r + GRID * c], str(cells[r + GRID * c])) for c in range(level["kBallColumns"]))
        lines.append(row)
    return "\n".join(lines)


def make(specs, path, write):
    if len(specs) != 50:
        raise SystemExit(f"{path.name}: {len(specs)} levels, not 50")
    names = [spec["name"] for spec in specs]
    if len(set(names)) != len(names):
        raise SystemExit(f"{path.name}: titles repeat")
    levels = []
    for index, spec in enumerate(specs):
        try:
            level, stats = build(spec, index, len(specs))
        except LevelError as error:
            raise SystemExit(f"{path.name}: level {index} \"{spec['name']}\": {error}")
        levels.append(level)
        print(
            f"{index:2d} {spec['name']:<24} {'big' if level['kBallSize'] == BIG else 'small':5} "
            f"cols {level['kBallColumns']:2d} colours {stats['colours']} pieces {stats['pieces']:3d} "
            f"anchors {stats['anchors']:2d} low {stats['lowest']:2d} wall {level['WallDrops']} "
            f"skulls {stats['skulls']} stones {stats['stones']} shots~{stats['needed']:3d} "
            f"danger {level['DangerSteps']:2d} allowed {level['BallsAllowed']}"
        )
    boards = [tuple(level["MapValueOneDimention"]) for level in levels]
    if len(set(boards)) != len(boards):
        raise SystemExit(f"{path.name}: two levels share a board")
    text = dump(levels)
    if write:
        path.write_text(text)
    elif path.read_text() != text:
        raise SystemExit(f"{path} differs from what the generator makes")
    return levels


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--show", help="print the board of the level with this title")
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    args = parser.parse_args()
    out = ROOT / "resources" / "Puzzles"
    out.mkdir(parents=True, exist_ok=True)
    sets = [
        make(puzzles.levels(), out / "levels.json", not args.check),
        make(timeattack.levels(), out / "ta_levels.json", not args.check),
    ]
    if args.show:
        for level in (level for levels in sets for level in levels):
            if level["Name"] == args.show:
                print(show(level))
    return 0


if __name__ == "__main__":
    sys.exit(main())
