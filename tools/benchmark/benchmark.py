#!/usr/bin/env python3
"""The game's costs against the floor and its peers, as ratios, so that a change can be held to
them.

    tools/benchmark/benchmark.py [--runs N] [--rounds N] [--seconds S] [--moves M]
                                 [--only startup|music|memory] NAME=PATH/TO/discora ...

One run measures everything in turn, each part interleaved (every program runs once in each
round, so that the machine's load falls on all alike), and ends with the ratios the game is held
to, for every build:
- start-up (tools/measure-startup): the time to the first screen complete, read from the
  screen's pixels, against an empty Qt Widgets window, the floor no build can go below, at
  1280 x 1024 with the backdrop cache made (at most 1.5 times the floor) and without it (at most
  1.25 times the warm start), and at 3840 x 2160 (at most 2 times the floor there); KReversi
  and Iagno beside them;
- music (tools/measure-music): while the first tune plays, the game's own context switches a
  second (at most 10), voluntary and preempted apart, and its CPU time and the sound server's
  against `timidity` and the `fluidsynth` command-line player;
- memory (tools/measure-memory): VmRSS after 20 of the player's moves against the computer, with
  the music on and off, against the first build named and against Iagno at rest.
A ratio below 1 means the build costs less than the other. Peers that are not installed are
left out. The load average before and after each part is printed with it.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
for tool in ("measure-music", "measure-startup", "measure-memory"):
    sys.path.insert(0, os.path.join(HERE, "..", tool))

import measure_memory  # noqa: E402
import measure_music  # noqa: E402
import measure_startup  # noqa: E402

MUSIC_PEERS = ("timidity", "fluidsynth")
STARTUP_PEERS = ("KReversi", "Iagno")
LARGE_SCREEN = "3840x2160"
# The goals: the complete first screen against the empty window, warm and on a large screen;
# a cold start against a warm one; the game's switches a second while a tune plays.
WARM_GOAL, COLD_GOAL, LARGE_GOAL, SWITCHES_GOAL = 1.5, 1.25, 2.0, 10.0


def ratio(mine, theirs):
    return f"{mine / theirs:6.2f}" if theirs > 0 else "     -"


def print_ratios(title, rows, medians, peers, cell, width):
    """One row per build, one column per peer that ran; cell(mine, peer's) is the ratio."""
    peers = [p for p in peers if p in medians]
    print(f"\n{title}:")
    print(f"{'':<24}" + "".join(f"{p:>{width}}" for p in peers))
    for name in rows:
        if name not in medians:
            print(f"{name:<24} gave nothing")
            continue
        print(f"{name:<24}" + "".join(f"{cell(medians[name], medians[p]):>{width}}"
                                      for p in peers))


def verdict(value, goal):
    return "met" if value <= goal else "NOT met"


def complete(medians, name):
    """The median time to the complete first screen, or None."""
    figures = medians.get(name, {})
    return figures["complete"][0] if "complete" in figures else None


def startup_goals(builds, warm, cold, large):
    """Lines for the start-up goals of every build."""
    lines = []
    floor = measure_startup.FLOOR_NAME
    for name, _ in builds:
        mine, empty = complete(warm, name), complete(warm, floor)
        if mine and empty:
            lines.append(f"{name}: first screen {mine / empty:.2f}x the empty window at 1280x1024 "
                         f"(goal {WARM_GOAL}x: {verdict(mine / empty, WARM_GOAL)})")
        elif mine:
            lines.append(f"{name}: first screen against the empty window NOT judged: no "
                         "discora-empty-window beside any build (BUILD/tools/measure-startup)")
        cold_time = complete(cold, name) if cold else None
        if mine and cold_time:
            lines.append(f"{name}: cold start {cold_time / mine:.2f}x the warm one "
                         f"(goal {COLD_GOAL}x: {verdict(cold_time / mine, COLD_GOAL)})")
        large_time = complete(large, name) if large else None
        large_empty = complete(large, floor) if large else None
        if large_time and large_empty:
            lines.append(f"{name}: first screen {large_time / large_empty:.2f}x the empty window "
                         f"at {LARGE_SCREEN} (goal {LARGE_GOAL}x: "
                         f"{verdict(large_time / large_empty, LARGE_GOAL)})")
    return lines


def music_goals(builds, medians):
    lines = []
    for name, _ in builds:
        if name not in medians:
            continue
        m = medians[name]
        line = (f"{name}: {m['its switches/s']:.1f} switches a second while a tune plays "
                f"({m['its voluntary/s']:.1f} voluntary + {m['its preempted/s']:.1f} preempted; "
                f"goal {SWITCHES_GOAL:.0f}: {verdict(m['its switches/s'], SWITCHES_GOAL)})")
        if "timidity" in medians and medians["timidity"]["cpu"] > 0:
            line += f", CPU {m['cpu'] / medians['timidity']['cpu']:.2f}x timidity's"
        lines.append(line)
    return lines


def memory_goals(builds, medians):
    lines = []
    first = builds[0][0]
    for name, _ in builds:
        for music in ("music off", "music on"):
            row = f"{name}, {music}"
            if row not in medians:
                continue
            line = f"{row}: VmRSS {medians[row]['rss']:.1f} MB"
            if name != first and f"{first}, {music}" in medians:
                line += f" = {medians[row]['rss'] / medians[f'{first}, {music}']['rss']:.2f}x {first}'s"
            if measure_memory.IAGNO_ROW in medians:
                line += f", {medians[row]['rss'] / medians[measure_memory.IAGNO_ROW]['rss']:.2f}x Iagno's at rest"
            lines.append(line)
    return lines


def print_music(builds, medians, seconds):
    measure_music.print_table(medians, seconds)
    print_ratios("music, ratio of CPU time (the build's own / the sound server's)",
                 [name for name, _ in builds],
                 medians, MUSIC_PEERS,
                 lambda mine, peer: f"{ratio(mine['cpu'], peer['cpu'])} /"
                                    f"{ratio(mine['server cpu'], peer['server cpu'])}", 22)


def print_startup(builds, medians, title):
    print(f"\nstart-up, {title}:")
    measure_startup.print_table(medians)
    # The empty Qt window's row is the least any build can reach.
    rows = [name for name, _ in builds] + [n for n in [measure_startup.FLOOR_NAME] if n in medians]
    if not any(peer in medians for peer in STARTUP_PEERS):
        return
    for figure in ("first window", "complete"):
        print_ratios(f"start-up, ratio of the time to the {figure}", rows, medians,
                     STARTUP_PEERS,
                     lambda mine, peer: ratio(mine[figure][0], peer[figure][0]), 12)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=10, help="start-up runs")
    parser.add_argument("--rounds", type=int, default=3, help="music and memory rounds")
    parser.add_argument("--seconds", type=int, default=20, help="music window per run")
    parser.add_argument("--moves", type=int, default=20, help="the player's moves for memory")
    parser.add_argument("--only", choices=("startup", "music", "memory"))
    parser.add_argument("builds", nargs="+", help="NAME=PATH")
    args = parser.parse_args()
    builds = [b.split("=", 1) for b in args.builds]
    goals = []
    if args.only in (None, "startup"):
        warm = measure_startup.measure(builds, args.runs)
        print_startup(builds, warm, "1280x1024, warm")
        cold = measure_startup.measure(builds, args.runs, peers=False, cold=True)
        print_startup(builds, cold, "1280x1024, cold (no backdrop cache)")
        large = measure_startup.measure(builds, args.runs, peers=False, size=LARGE_SCREEN)
        print_startup(builds, large, f"{LARGE_SCREEN}, warm")
        goals += startup_goals(builds, warm, cold, large)
    if args.only in (None, "music"):
        print(f"\nmusic, load average (1 min) {os.getloadavg()[0]:.2f} before:")
        music = measure_music.measure(builds, args.rounds, args.seconds)
        print_music(builds, music, args.seconds)
        print(f"load average (1 min) {os.getloadavg()[0]:.2f} after")
        goals += music_goals(builds, music)
    if args.only in (None, "memory"):
        print()
        memory = measure_memory.measure(builds, args.rounds, args.moves)
        measure_memory.print_table(memory, args.moves)
        goals += memory_goals(builds, memory)
    print("\ngoals:")
    for line in goals:
        print(f"  {line}")


if __name__ == "__main__":
    main()
