#!/usr/bin/env python3
"""Times fourfall-analyze --solve on seeded sets of positions.

Two kinds of sets, solved in one run of the analyzer each:

  --stones N ...   for each N, COUNT random games from the empty board up to
                   N stones, never completing four on the way (a game that
                   gets stuck with only four-completing moves is drawn again);
  --games G        G games per level 1 to 10, the computer against itself
                   from the empty board (fourfall-analyze --level L, seeded),
                   every position of each game, so that openings are covered;
                   and COUNT positions of a uniformly random number of stones
                   0 to 41, made as above.

Prints, per set, the median and the maximum of the solve times the analyzer
reports, the slowest positions, and the load average before and after, since
the figures mean little on a busy machine. --columns times --solve --columns
instead, --nearest times --solve --nearest (what the game's hint asks);
--no-book solves without the opening book; --threads 2 with a second
thread. The game's hint is timed as the game runs it with

    tools/analyze/solve_timing.py build/tools/analyze/fourfall-analyze \\
        --games 2 --count 100 --seed 1 --nearest --table 64 --threads 2

    tools/analyze/solve_timing.py build/tools/analyze/fourfall-analyze \\
        --stones 8 12 --count 100 --seed 1
    tools/analyze/solve_timing.py build/tools/analyze/fourfall-analyze \\
        --games 2 --count 100 --seed 1 --columns
"""

import argparse
import os
import random
import statistics
import subprocess
import sys

COLUMNS, ROWS = 7, 6


def completes_four(grid, column, row, player):
    for dc, dr in ((1, 0), (0, 1), (1, 1), (1, -1)):
        run = 1
        for sign in (1, -1):
            c, r = column + sign * dc, row + sign * dr
            while 0 <= c < COLUMNS and 0 <= r < ROWS and grid[c][r] == player:
                run += 1
                c, r = c + sign * dc, r + sign * dr
        if run >= 4:
            return True
    return False


def random_position(rng, stones):
    while True:
        grid = [[None] * ROWS for _ in range(COLUMNS)]
        heights = [0] * COLUMNS
        moves = ""
        for ply in range(stones):
            player = ply % 2
            choices = [
                c for c in range(COLUMNS)
                if heights[c] < ROWS and not completes_four(grid, c, heights[c], player)
            ]
            if not choices:
                break
            column = rng.choice(choices)
            grid[column][heights[column]] = player
            heights[column] += 1
            moves += str(column + 1)
        if len(moves) == stones:
            return moves


def level_game(analyzer, level, seed):
    """The positions of one game the computer plays against itself at `level`,
    from the empty board up to the last position before a four or a full
    board."""
    process = subprocess.Popen([analyzer, "--level", str(level), "--seed", str(seed)],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    grid = [[None] * ROWS for _ in range(COLUMNS)]
    heights = [0] * COLUMNS
    moves = ""
    positions = []
    while len(moves) < COLUMNS * ROWS:
        positions.append(moves or "-")
        process.stdin.write((moves or "-") + "\n")
        process.stdin.flush()
        column = int(process.stdout.readline().split()[1]) - 1
        player = len(moves) % 2
        if completes_four(grid, column, heights[column], player):
            break
        grid[column][heights[column]] = player
        heights[column] += 1
        moves += str(column + 1)
    process.stdin.close()
    process.wait()
    return positions


def load_average():
    return " ".join(f"{x:.2f}" for x in os.getloadavg())


def solve(command, positions, name, listing):
    run = subprocess.run(command, input="\n".join(positions) + "\n", capture_output=True,
                         text=True, check=False)
    if run.returncode != 0:
        sys.exit(f"{' '.join(command)} exited with {run.returncode}: {run.stderr}")
    answers = [line.split() for line in run.stdout.splitlines()]
    if listing:
        for answer in answers:
            print(" ".join(answer))
    seconds = [int(answer[-1]) / 1e6 for answer in answers]
    slowest = sorted(answers, key=lambda answer: -int(answer[-1]))[:3]
    print(f"{name}: {len(answers)} positions, median {statistics.median(seconds):.4f} s, "
          f"max {max(seconds):.3f} s, load {load_average()}")
    for answer in slowest:
        print(f"    {answer[0]} ({len(answer[0].strip('-'))} stones): "
              f"{int(answer[-1]) / 1e6:.3f} s, {int(answer[-2]):,} positions, "
              f"answer {' '.join(answer[1:-2])}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("analyzer", help="path to fourfall-analyze")
    parser.add_argument("--stones", type=int, nargs="+")
    parser.add_argument("--games", type=int, help="games per level 1 to 10")
    parser.add_argument("--count", type=int, default=100, help="positions per random set")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--table", type=int, help="the solver's table in MiB")
    parser.add_argument("--columns", action="store_true", help="time --solve --columns")
    parser.add_argument("--nearest", action="store_true",
                        help="time --solve --nearest, the game's hint")
    parser.add_argument("--no-book", action="store_true", help="solve without the book")
    parser.add_argument("--threads", type=int, help="the solver's threads, 1 or 2")
    parser.add_argument("--list", action="store_true", help="print every answer line too")
    args = parser.parse_args()
    if args.stones is None and args.games is None:
        args.stones = [8, 12]

    rng = random.Random(args.seed)
    command = [args.analyzer, "--solve"]
    if args.columns:
        command.append("--columns")
    if args.nearest:
        command.append("--nearest")
    if args.no_book:
        command.append("--no-book")
    if args.table:
        command += ["--table", str(args.table)]
    if args.threads:
        command += ["--threads", str(args.threads)]
    print(f"{' '.join(command[1:])}, seed {args.seed}, load {load_average()}")
    for stones in args.stones or []:
        positions = [random_position(rng, stones) for _ in range(args.count)]
        solve(command, positions, f"{stones:2d} stones", args.list)
    if args.games:
        games = []
        for level in range(1, 11):
            for game in range(args.games):
                games += level_game(args.analyzer, level, args.seed * 1000 + level * 10 + game)
        solve(command, games, f"games at levels 1-10, {args.games} each", args.list)
        uniform = [random_position(rng, rng.randrange(0, 42)) or "-" for _ in range(args.count)]
        solve(command, uniform, "uniform random", args.list)


if __name__ == "__main__":
    main()
