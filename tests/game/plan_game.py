#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plans the games that the whole-game test and the benchmark play.

With the random seed library (random_seed.cpp) each place in the game that
calls random() draws glibc's sequence for the seed. The piece generator seeds
its own deal with the first of them and draws the pieces from it with
rand_r() (random_places deal): the shape of piece n is number 5n of the deal
mod 7, its blocks numbers 5n + 1 to 5n + 4 mod 3 (ice, frozen kitten,
kitten). Piece 0 is the one the Next bubble shows as the first game starts. This tool replays the game's rules
(hard drops, melting rows, groups of five or more kittens, blocks falling
column by column) on those pieces, searches placements that rescue kittens
soonest, then drops the rest in the middle until the game ends, and prints
the keys for each piece and the totals the game will record:

  plan_game.py path/to/random_places path/to/data SEED [rescue|drop|fill]

With "drop" it rescues nothing on purpose: every piece straight down the
middle. With "fill" it stacks the pieces as flat as it can until the field is
full but for the rows a new piece enters through, and stops there.

Each line of keys is one piece: clockwise turns ("x"), slides ("Left",
"Right") and the hard drop ("space"). Run it again when the pieces, their
shapes or the rules change, and paste its output into dealing.sh (the
rescue plan that the whole-game test and the soak test play), whole_game.sh or
scripts/benchmark.sh.
"""
import subprocess
import sys

WIDTH, HEIGHT = 10, 12
SPAWN_X, SPAWN_Y = 4, 12
ICE, FROZEN, KITTEN = 0, 1, 2
SHAPES = ["line", "square", "pyramid", "left_zed", "right_zed", "left_ell", "right_ell"]
ZEDS = (3, 4)


def offsets(data, shape):
    """The four rotations of a shape, each four (x, y) offsets."""
    numbers = []
    with open(f"{data}/_pieceOffsets/{shape}.txt") as f:
        for line in f:
            if line.startswith((".x=", ".y=")):
                numbers.append(int(line.split('"')[1]))
    blocks = list(zip(numbers[0::2], numbers[1::2]))
    return [blocks[r * 4:r * 4 + 4] for r in range(4)]


def deal(random_places, seed, count):
    out = subprocess.run([random_places, "deal", str(count), str(seed)], capture_output=True, text=True, check=True).stdout
    return [int(line.split()[1]) for line in out.splitlines()]


def compact(grid):
    for x in range(WIDTH):
        column = [grid[y][x] for y in range(HEIGHT) if grid[y][x] is not None]
        for y in range(HEIGHT):
            grid[y][x] = column[y] if y < len(column) else None


def groups(grid):
    seen, found = set(), []
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if grid[y][x] != KITTEN or (x, y) in seen:
                continue
            stack, cells = [(x, y)], []
            seen.add((x, y))
            while stack:
                cx, cy = stack.pop()
                cells.append((cx, cy))
                for nx, ny in ((cx, cy + 1), (cx + 1, cy), (cx, cy - 1), (cx - 1, cy)):
                    if 0 <= nx < WIDTH and 0 <= ny < HEIGHT and (nx, ny) not in seen and grid[ny][nx] == KITTEN:
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            found.append(cells)
    return found


def resolve(grid, totals):
    """Falls, melting rows, then rescued groups, until nothing changes."""
    while True:
        compact(grid)
        rows = [y for y in range(HEIGHT) if all(c is not None and c != KITTEN for c in grid[y])]
        if rows:
            for y in rows:
                ice = sum(1 for c in grid[y] if c == ICE)
                frozen = WIDTH - ice
                totals["ice"] += ice
                totals["frozen_kittens"] += frozen
                totals["lines"] += 1
                grid[y] = [None if c == ICE else KITTEN for c in grid[y]]
            continue
        rescued = [cells for cells in groups(grid) if len(cells) >= 5]
        if not rescued:
            return
        for cells in rescued:
            totals["kittens"] += len(cells)
            totals["best_kittens"] = max(totals["best_kittens"], len(cells))
            for x, y in cells:
                grid[y][x] = None


def free(grid, blocks, column, y):
    """The piece fits there: within the sides, above the floor, on empty cells."""
    return all(0 <= column + dx < WIDTH and y + dy >= 0 and (y + dy >= HEIGHT or grid[y + dy][column + dx] is None)
               for dx, dy in blocks)


def reachable(grid, shape, rotation, column):
    """Turned and slid at the entry row without meeting a block or a side."""
    y = spawn_y(shape)
    if any(not free(grid, SHAPE_OFFSETS[shape][r], SPAWN_X, y) for r in range(rotation + 1)):
        return False
    step = 1 if column > SPAWN_X else -1
    return all(free(grid, SHAPE_OFFSETS[shape][rotation], x, y) for x in range(SPAWN_X, column + step, step))


def spawn_y(shape):
    return SPAWN_Y + (1 if shape in ZEDS else 0)


def drop(grid, shape, rotation, types, column):
    """Hard-drops a piece; False when it rests above the top (game over)."""
    blocks = SHAPE_OFFSETS[shape][rotation]
    y = spawn_y(shape)
    while free(grid, blocks, column, y - 1):
        y -= 1
    if any(y + dy >= HEIGHT for dx, dy in blocks):
        return False
    for (dx, dy), t in zip(blocks, types):
        grid[y + dy][column + dx] = t
    return True


def keys(rotation, column):
    shift = column - SPAWN_X
    return " ".join(["x"] * rotation + (["Right"] * shift if shift > 0 else ["Left"] * -shift) + ["space"])


def score(grid, totals):
    height = max((y + 1 for y in range(HEIGHT) for x in range(WIDTH) if grid[y][x] is not None), default=0)
    biggest = max((len(c) for c in groups(grid)), default=0)
    return totals["kittens"] * 1000 + biggest * 10 - height * 3


def copy(totals):
    return dict(totals)


def place(grid, totals, piece, rotation, column):
    """The grid and totals after the piece, or None where it cannot go."""
    shape, types = piece
    if not reachable(grid, shape, rotation, column):
        return None
    g = [row[:] for row in grid]
    t = copy(totals)
    if not drop(g, shape, rotation, types, column):
        return None
    resolve(g, t)
    return g, t


SHAPE_OFFSETS = []


def main():
    random_places, data, seed = sys.argv[1], sys.argv[2], int(sys.argv[3])
    mode = sys.argv[4] if len(sys.argv) > 4 else "rescue"
    SHAPE_OFFSETS.extend(offsets(data, s) for s in SHAPES)
    numbers = deal(random_places, seed, 500)
    pieces = [(numbers[5 * n] % 7, [numbers[5 * n + 1 + b] % 3 for b in range(4)]) for n in range(100)]

    grid = [[None] * WIDTH for _ in range(HEIGHT)]
    totals = dict(best_kittens=0, kittens=0, ice=0, frozen_kittens=0, lines=0)
    plan = []
    n = 0
    # Greedy, a piece ahead: the placement whose best follow-up scores most.
    if mode == "fill":
        fill(grid, totals, pieces)
        return
    while mode == "rescue" and totals["kittens"] == 0 and n < 40:
        best = None
        for r in range(4):
            for column in range(WIDTH):
                after = place(grid, totals, pieces[n], r, column)
                if after is None:
                    continue
                ahead = score(*after)
                if after[1]["kittens"] == 0:
                    for r2 in range(4):
                        for c2 in range(WIDTH):
                            after2 = place(after[0], after[1], pieces[n + 1], r2, c2)
                            if after2 is not None:
                                ahead = max(ahead, score(*after2) - 1)
                if best is None or ahead > best[0]:
                    best = (ahead, r, column)
        _, r, column = best
        grid, totals = place(grid, totals, pieces[n], r, column)
        plan.append(keys(r, column))
        n += 1
    # Then down the middle until a piece rests above the top.
    while True:
        shape, types = pieces[n]
        plan.append(keys(0, SPAWN_X))
        n += 1
        if not drop(grid, shape, 0, types, SPAWN_X):
            break
        resolve(grid, totals)
    for line in plan:
        print(line)
    print("# " + " ".join(f"{k}={v}" for k, v in totals.items()), file=sys.stderr)


def heights(grid):
    return [max((y + 1 for y in range(HEIGHT) if grid[y][x] is not None), default=0) for x in range(WIDTH)]


def flatness(grid):
    """Fewer holes and a flatter top score higher."""
    tops = heights(grid)
    holes = sum(1 for x in range(WIDTH) for y in range(tops[x]) if grid[y][x] is None)
    return -holes * 10 - sum(abs(a - b) for a, b in zip(tops, tops[1:])) - max(tops)


def fill(grid, totals, pieces):
    """Flat placements, until 80 cells hold blocks."""
    for n, piece in enumerate(pieces):
        if sum(1 for row in grid for cell in row if cell is not None) >= 80:
            break
        best = None
        for r in range(4):
            for column in range(WIDTH):
                after = place(grid, totals, piece, r, column)
                if after is None or max(heights(after[0])) > HEIGHT - 3:
                    continue
                if best is None or flatness(after[0]) > best[0]:
                    best = (flatness(after[0]), r, column, after[0])
        if best is None:
            sys.exit(f"piece {n} finds no place")
        _, r, column, grid = best
        print(keys(r, column))
    for row in reversed(grid):
        print("# " + "".join(".ifk"[0 if c is None else c + 1] for c in row), file=sys.stderr)


if __name__ == "__main__":
    main()
