#!/usr/bin/env python3
"""The game's two costs against its peers, as ratios, so that a change can be held to them.

    tools/benchmark/benchmark.py [--rounds N] [--seconds S] [--runs N] NAME=PATH/TO/discora ...

Music: while the first tune plays, the CPU time of each build and of the sound server, against
`timidity` and the `fluidsynth` command-line player (tools/measure-music). Start-up: the time to
the first window and to the first screen complete (read from the screen's pixels) of each build,
against KReversi and Iagno, with an empty Qt Widgets window
beside them as the floor no build can go below (tools/measure-startup). Every
program runs in turn in each round, so that the machine's load falls on all alike. A ratio
below 1 means the build costs less than the peer. Peers that are not installed are left out.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "measure-music"))
sys.path.insert(0, os.path.join(HERE, "..", "measure-startup"))

import measure_music  # noqa: E402
import measure_startup  # noqa: E402

MUSIC_PEERS = ("timidity", "fluidsynth")
STARTUP_PEERS = ("KReversi", "Iagno")


def ratio(mine, theirs):
    return f"{mine / theirs:6.2f}" if theirs > 0 else "     -"


def print_ratios(title, rows, medians, peers, cell, width):
    """One row per build, one column per peer that ran; cell(mine, peer's) is the ratio."""
    peers = [p for p in peers if p in medians]
    print(f"\n{title}:")
    print(f"{'':<16}" + "".join(f"{p:>{width}}" for p in peers))
    for name in rows:
        if name not in medians:
            print(f"{name:<16} gave nothing")
            continue
        print(f"{name:<16}" + "".join(f"{cell(medians[name], medians[p]):>{width}}"
                                      for p in peers))


def print_music(builds, medians, seconds):
    measure_music.print_table(medians, seconds)
    print_ratios("music, ratio of CPU time (the build's own / the sound server's)",
                 [name for name, _ in builds],
                 medians, MUSIC_PEERS,
                 lambda mine, peer: f"{ratio(mine['cpu'], peer['cpu'])} /"
                                    f"{ratio(mine['server cpu'], peer['server cpu'])}", 22)


def print_startup(builds, medians):
    measure_startup.print_table(medians)
    # The empty Qt window's row is the least any build can reach.
    rows = [name for name, _ in builds] + [n for n in [measure_startup.FLOOR_NAME] if n in medians]
    for figure in ("first window", "complete"):
        print_ratios(f"start-up, ratio of the time to the {figure}", rows, medians,
                     STARTUP_PEERS,
                     lambda mine, peer: ratio(mine[figure][0], peer[figure][0]), 12)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=3, help="music rounds")
    parser.add_argument("--seconds", type=int, default=20, help="music window per run")
    parser.add_argument("--runs", type=int, default=10, help="start-up runs")
    parser.add_argument("--only", choices=("music", "startup"))
    parser.add_argument("builds", nargs="+", help="NAME=PATH")
    args = parser.parse_args()
    builds = [b.split("=", 1) for b in args.builds]
    if args.only != "startup":
        print_music(builds, measure_music.measure(builds, args.rounds, args.seconds),
                    args.seconds)
    if args.only is None:
        print()
    if args.only != "music":
        print_startup(builds, measure_startup.measure(builds, args.runs))


if __name__ == "__main__":
    main()
