#!/usr/bin/env python3
"""Start-up time of one or more builds of the game, side by side, in one X session.

    tools/measure-startup/measure_startup.py [--runs N] NAME=PATH/TO/discora ...

Starts a private Xvfb with openbox and, for each run and each build in turn, starts the game
and notes when the window manager lists its first window (the backdrop), and when the game first
draws its new-game dialog. The window manager announces each change of its client list on the
root window, and `xprop -spy` prints it at once; the drawing comes from Qt's own log of widget
painting (qt.widgets.painting), which every build prints the same way whether the dialog is a
window of its own or stands on the backdrop. Nothing polls. Prints the median and the spread of
both times per build. Each run uses a fresh private temporary folder.
"""

import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

DISPLAY = ":87"


def wait_for_root(env):
    for _ in range(200):
        if subprocess.run(["xprop", "-root"], env=env, capture_output=True).returncode == 0:
            return
        time.sleep(0.05)
    sys.exit("the X server did not start")


def one_run(binary, env):
    spy = subprocess.Popen(["xprop", "-root", "-spy", "_NET_CLIENT_LIST"], env=env,
                           stdout=subprocess.PIPE, text=True, bufsize=1)
    spy.stdout.readline()  # the list as it stands
    with tempfile.TemporaryDirectory() as tmp:
        run_env = dict(env, TMPDIR=tmp, XDG_STATE_HOME=tmp,
                       QT_LOGGING_RULES="qt.widgets.painting=true")
        start = time.monotonic()
        game = subprocess.Popen([binary], env=run_env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True, bufsize=1)
        first_window = dialog = None
        deadline = start + 10
        while (first_window is None or dialog is None) and time.monotonic() < deadline:
            ready, _, _ = select.select([spy.stdout, game.stderr], [], [],
                                        deadline - time.monotonic())
            if not ready:
                break
            now = (time.monotonic() - start) * 1000
            if spy.stdout in ready and "0x" in spy.stdout.readline() and first_window is None:
                first_window = now
            if game.stderr in ready:
                line = game.stderr.readline()
                if dialog is None and "Drawing" in line and "Form3" in line:
                    dialog = now
        game.kill()
        game.communicate()
    spy.kill()
    spy.wait()
    time.sleep(0.3)  # the window manager forgets the windows
    return (first_window, dialog) if first_window is not None and dialog is not None else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("builds", nargs="+", help="NAME=PATH")
    args = parser.parse_args()
    builds = [b.split("=", 1) for b in args.builds]
    for tool in ("Xvfb", "openbox", "xprop"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (tools/setup/ensure-packages.sh --desktop)")
    env = dict(os.environ, DISPLAY=DISPLAY)
    env.pop("QT_QPA_PLATFORM", None)
    xvfb = subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL)
    try:
        wait_for_root(env)
        wm = subprocess.Popen(["openbox"], env=env, stderr=subprocess.DEVNULL)
        time.sleep(1)
        results = {name: [] for name, _ in builds}
        for _ in range(args.runs):
            for name, path in builds:
                times = one_run(path, env)
                if times:
                    results[name].append(times)
        for name, runs in results.items():
            if not runs:
                print(f"{name}: no run showed the window and the dialog")
                continue
            first = [r[0] for r in runs]
            dialog = [r[1] for r in runs]
            print(f"{name}: first window {statistics.median(first):.0f} ms "
                  f"({min(first):.0f}-{max(first):.0f}), new-game dialog "
                  f"{statistics.median(dialog):.0f} ms ({min(dialog):.0f}-{max(dialog):.0f}), "
                  f"{len(runs)} runs")
        wm.kill()
    finally:
        xvfb.kill()


if __name__ == "__main__":
    main()
