#!/usr/bin/env python3
"""How often the game wakes up while it waits for the player.

Sums voluntary_ctxt_switches and nonvoluntary_ctxt_switches over /proc/PID/task/*/status before
and after an idle period; every thread's switch is a wake-up of the process.

    idle_wakeups.py [--game PATH] [--seconds 10] [--server openbox|nowm|sway]
                                                 start the game in a private session (openbox
                                                 by default), press Begin, measure
    idle_wakeups.py --pid PID [--seconds 10]                 measure a running process
"""

import argparse
import glob
import os
import sys
import time
from dataclasses import dataclass

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))


@dataclass
class Figure:
    seconds: float
    voluntary: int
    involuntary: int
    threads: int

    @property
    def total(self):
        return self.voluntary + self.involuntary


def switches(pid):
    """{thread id: (voluntary, involuntary)} for the process's threads."""
    counts = {}
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        thread = int(status.split("/")[-2])
        voluntary = involuntary = 0
        try:
            with open(status) as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        voluntary = int(line.split()[1])
                    elif line.startswith("nonvoluntary_ctxt_switches:"):
                        involuntary = int(line.split()[1])
        except (OSError, ValueError):
            continue  # a thread that ended between the listing and the read
        counts[thread] = (voluntary, involuntary)
    return counts


def measure(pid, seconds):
    """The switches of the process's threads over the period. A thread started meanwhile counts
    from zero; the switches of a thread that ended meanwhile are lost with it."""
    before = switches(pid)
    time.sleep(seconds)
    after = switches(pid)
    if not after:
        raise RuntimeError(f"process {pid} is gone")
    voluntary = sum(v - before.get(t, (0, 0))[0] for t, (v, _) in after.items())
    involuntary = sum(i - before.get(t, (0, 0))[1] for t, (_, i) in after.items())
    return Figure(seconds, voluntary, involuntary, len(after))


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--pid", type=int, help="measure this running process")
    parser.add_argument("--game", help="the game program (default: as run_desktop_tests.py)")
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--server", default="openbox", choices=("openbox", "nowm", "sway"),
                        help="the display server of the session")
    options = parser.parse_args()

    if options.pid:
        try:
            figure = measure(options.pid, options.seconds)
        except RuntimeError as error:
            print(error, file=sys.stderr)
            return 1
        print(f"{figure.total} wake-ups in {figure.seconds:g} s ({figure.voluntary} voluntary, "
              f"{figure.involuntary} involuntary, {figure.threads} threads)")
        return 0

    import run_desktop_tests as cases
    from desktop_session import Skip, open_session

    cases.OPTIONS = argparse.Namespace(game=os.path.abspath(options.game or cases.DEFAULT_GAME),
                                       shots=None)
    try:
        with open_session(options.server) as session:
            game = cases.Game(session)
            game.begin()
            # Let the start-up work settle: the game window stays as it is.
            cases.settle(lambda: game.window() and game.window().rect, timeout=3)
            figure = measure(game.pid, options.seconds)
    except Skip as reason:
        print(f"skipped: {reason}")
        return cases.SKIP_CODE
    print(f"{figure.total} wake-ups in {figure.seconds:g} s while the game waited for the player "
          f"({figure.voluntary} voluntary, {figure.involuntary} involuntary, "
          f"{figure.threads} threads; {options.server})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
