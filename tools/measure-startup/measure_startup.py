#!/usr/bin/env python3
"""Start-up time of one or more builds of the game, and of KReversi and Iagno, side by side.

    tools/measure-startup/measure_startup.py [--runs N] [--no-peers] NAME=PATH/TO/discora ...

Starts a private Xvfb with openbox and a private session bus and, for each run and each program
in turn, starts the program and notes when the window manager lists its first window (for the
game, the backdrop), and when the game first draws its new-game dialog. The window manager
announces each change of its client list on the root window, and `xprop -spy` prints it at once;
the drawing comes from Qt's own log of widget painting (qt.widgets.painting), which every build
prints the same way whether the dialog is a window of its own or stands on the backdrop. Nothing
polls. KReversi and Iagno (/usr/games) join the run where installed, and so does the floor: an
empty Qt Widgets window (discora-empty-window, built with the game's tools), the least
any program on Qt Widgets takes to its first window here. Every program starts once
before the counted runs, so that each finds the caches of the user's home folder (one for the
whole measure) as a player's second start does. Prints the median and the spread per program.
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

PEERS = [("KReversi", "/usr/games/kreversi"), ("Iagno", "/usr/games/iagno")]
FLOOR_NAME = "empty Qt window"


def floor_program(builds):
    """The empty Qt window built beside one of the builds (BUILD/bin/discora), if one has it."""
    for _, binary in builds:
        build_dir = os.path.dirname(os.path.dirname(os.path.abspath(binary)))
        path = os.path.join(build_dir, "tools", "measure-startup", "discora-empty-window")
        if os.access(path, os.X_OK):
            return path
    return None


def free_display():
    for number in range(87, 200):
        if not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    sys.exit("no free X display number")


def interleaved(programs, rounds, run, report):
    """Runs every program in turn, once a round: {name: [what run returned]}. A run that
    returns None is reported and left out."""
    results = {program[0]: [] for program in programs}
    for round_number in range(rounds):
        for program in programs:
            figures = run(program)
            if figures:
                results[program[0]].append(figures)
            elif report:
                report(f"round {round_number + 1}: {program[0]} gave nothing")
    return results


def wait_for_root(env):
    for _ in range(200):
        if subprocess.run(["xprop", "-root"], env=env, capture_output=True).returncode == 0:
            return
        time.sleep(0.05)
    sys.exit("the X server did not start")


def one_run(binary, env, is_game):
    """(first window, new-game dialog) in ms; the dialog is None for a peer."""
    spy = subprocess.Popen(["xprop", "-root", "-spy", "_NET_CLIENT_LIST"], env=env,
                           stdout=subprocess.PIPE, text=True, bufsize=1)
    spy.stdout.readline()  # the list as it stands
    with tempfile.TemporaryDirectory() as tmp:
        run_env = dict(env, TMPDIR=tmp, XDG_STATE_HOME=tmp)
        if is_game:
            run_env["QT_LOGGING_RULES"] = "qt.widgets.painting=true"
        start = time.monotonic()
        program = subprocess.Popen([binary], env=run_env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, text=True, bufsize=1)
        first_window = dialog = None
        deadline = start + 15
        while (first_window is None or (is_game and dialog is None)) and \
                time.monotonic() < deadline:
            ready, _, _ = select.select([spy.stdout, program.stderr], [], [],
                                        max(0, deadline - time.monotonic()))
            if not ready:
                break
            now = (time.monotonic() - start) * 1000
            if spy.stdout in ready and "0x" in spy.stdout.readline() and first_window is None:
                first_window = now
            if program.stderr in ready:
                line = program.stderr.readline()
                if is_game and dialog is None and "Drawing" in line and "Form3" in line:
                    dialog = now
        program.kill()
        program.communicate()
    spy.kill()
    spy.wait()
    time.sleep(0.3)  # the window manager forgets the windows
    if first_window is None or (is_game and dialog is None):
        return None
    return first_window, dialog


def start_session_bus(env):
    """A private session bus, as a desktop has; (process, address) or (None, None)."""
    if not shutil.which("dbus-daemon"):
        return None, None
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return bus, bus.stdout.readline().strip()


def measure(builds, runs, peers=True, report=print):
    """Medians per program: {name: {"first window", "first window range", "dialog", "runs"}}."""
    for tool in ("Xvfb", "openbox", "xprop"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (tools/setup/ensure-packages.sh --desktop)")
    programs = [(name, path, True) for name, path in builds]
    if peers:
        programs += [(name, path, False) for name, path in PEERS if os.access(path, os.X_OK)]
        if floor := floor_program(builds):
            programs.append((FLOOR_NAME, floor, False))
    home = tempfile.mkdtemp(prefix="discora-startup-home-")
    display = free_display()
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CACHE_HOME=f"{home}/.cache",
               XDG_CONFIG_HOME=f"{home}/.config", XDG_DATA_HOME=f"{home}/.local/share")
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL)
    bus = wm = None
    try:
        wait_for_root(env)
        bus, address = start_session_bus(env)
        if address:
            env["DBUS_SESSION_BUS_ADDRESS"] = address
        wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        time.sleep(1)
        for _, path, is_game in programs:
            one_run(path, env, is_game)  # the warm-up start
        results = interleaved(programs, runs, lambda p: one_run(p[1], env, p[2]), report)
    finally:
        for process in (wm, bus, xvfb):
            if process:
                process.kill()
                process.wait()
        shutil.rmtree(home, ignore_errors=True)
    medians = {}
    for name, times in results.items():
        if not times:
            continue
        first = [t[0] for t in times]
        medians[name] = {"first window": statistics.median(first),
                         "first window range": (min(first), max(first)), "runs": len(times)}
        dialogs = [t[1] for t in times if t[1] is not None]
        if dialogs:
            medians[name]["dialog"] = statistics.median(dialogs)
            medians[name]["dialog range"] = (min(dialogs), max(dialogs))
    return medians


def print_table(medians):
    for name, m in medians.items():
        low, high = m["first window range"]
        line = f"{name}: first window {m['first window']:.0f} ms ({low:.0f}-{high:.0f})"
        if "dialog" in m:
            low, high = m["dialog range"]
            line += f", new-game dialog {m['dialog']:.0f} ms ({low:.0f}-{high:.0f})"
        print(f"{line}, {m['runs']} runs")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--no-peers", action="store_true", help="leave out KReversi and Iagno")
    parser.add_argument("builds", nargs="*", help="NAME=PATH")
    args = parser.parse_args()
    builds = [b.split("=", 1) for b in args.builds]
    print_table(measure(builds, args.runs, peers=not args.no_peers))


if __name__ == "__main__":
    main()
