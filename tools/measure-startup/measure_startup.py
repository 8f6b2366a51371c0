#!/usr/bin/env python3
"""Start-up time of one or more builds of the game, and of KReversi and Iagno, side by side.

    tools/measure-startup/measure_startup.py [--runs N] [--size WxH] [--no-peers] NAME=PATH ...

Starts a private Xvfb with openbox and a private session bus and, for each run and each program
in turn, starts the program and reads what the screen shows, never what the program says of
itself. Xvfb keeps its pixels in a file (-fbdir), read every few milliseconds from the exec on:
  - first window: the window manager lists the program's first window (`xprop -spy` on the
    root window's client list prints each change at once);
  - first screen complete: the last change of the pixels before they stay still for 1.5 s;
  - Begin answered (the game only): once the screen is still, Return presses the new-game
    dialog's Begin, and the time until the pixels change again. A program whose window stands
    blank for longer than the stillness counts as complete when it mapped; a long Begin shows
    it (the old kept picture at 3840 x 2160 did so); --still sets a longer stillness.
KReversi and Iagno (/usr/games) join the run where installed, and so does the floor: an empty
Qt Widgets window (discora-empty-window, built with the game's tools), the least any program on
Qt Widgets takes; the same window full screen runs too, for what a screen of pixels costs
whatever the program. Every program starts once before the counted runs, so that each finds the
caches of its home folder as a player's second start does. Each program has a home of its own
for the whole measure, so that two builds of the game do not take each other's backdrop cache
for a stale one; --cold gives each of the game's runs a fresh home instead (no backdrop cache). Prints the
median and the spread per program, the ratios to the empty window, and the machine's load
before and after.
"""

import argparse
import mmap
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import zlib

PEERS = [("KReversi", "/usr/games/kreversi"), ("Iagno", "/usr/games/iagno")]
FLOOR_NAME = "empty Qt window"
FULL_SCREEN_FLOOR_NAME = "empty full-screen Qt window"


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


# The screen counts as complete once its pixels stay as they are this long (--still).
STILL_MS = 1500
# A program whose screen is not still by then gives nothing for the run.
GIVE_UP_MS = 20000


class Screen:
    """The pixels of Xvfb's first screen, as the file Xvfb keeps them in."""

    def __init__(self, fbdir):
        self.path = os.path.join(fbdir, "Xvfb_screen0")
        self.file = open(self.path, "rb")
        self.pixels = mmap.mmap(self.file.fileno(), 0, prot=mmap.PROT_READ)

    def fingerprint(self):
        return zlib.crc32(self.pixels)

    def close(self):
        self.pixels.close()
        self.file.close()


class WindowSpy:
    """When the window manager first lists a new window, from `xprop -spy` on the root."""

    def __init__(self, env):
        self.spy = subprocess.Popen(["xprop", "-root", "-spy", "_NET_CLIENT_LIST"], env=env,
                                    stdout=subprocess.PIPE, text=True, bufsize=1)
        self.spy.stdout.readline()  # the list as it stands
        self.first_window = None

    def look(self):
        while self.first_window is None and select.select([self.spy.stdout], [], [], 0)[0]:
            if "0x" in self.spy.stdout.readline():
                self.first_window = time.monotonic()

    def close(self):
        self.spy.kill()
        self.spy.wait()


def watch(screen, spy, since, until, still_ms):
    """Reads the screen from since on until its pixels change and then stay still for still_ms:
    the time of that last change in ms after since, or None when it never comes before until."""
    last = screen.fingerprint()
    changed_at = None
    while time.monotonic() < until:
        spy.look()
        now_print = screen.fingerprint()
        now = time.monotonic()
        if now_print != last:
            last, changed_at = now_print, now
        elif changed_at is not None and (now - changed_at) * 1000 >= still_ms:
            return (changed_at - since) * 1000
        time.sleep(0.003)
    return None


def one_run(binary, env, is_game, screen, home=None, still_ms=STILL_MS):
    """{"first window", "complete", "begin"} in ms ("begin" is None for a peer), or None."""
    blank = screen.fingerprint()
    spy = WindowSpy(env)
    figures = {"first window": None, "complete": None, "begin": None}
    with tempfile.TemporaryDirectory() as tmp:
        run_env = dict(env, TMPDIR=tmp, XDG_STATE_HOME=tmp)
        if home:
            run_env.update(HOME=home, XDG_CACHE_HOME=f"{home}/.cache",
                           XDG_CONFIG_HOME=f"{home}/.config")
        start = time.monotonic()
        command = binary if isinstance(binary, list) else [binary]
        program = subprocess.Popen(command, env=run_env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        figures["complete"] = watch(screen, spy, start, start + GIVE_UP_MS / 1000, still_ms)
        spy.look()
        if spy.first_window is not None:
            figures["first window"] = (spy.first_window - start) * 1000
        if is_game and figures["complete"] is not None:
            before = screen.fingerprint()
            pressed = time.monotonic()
            subprocess.run(["xdotool", "key", "Return"], env=env)
            while screen.fingerprint() == before and time.monotonic() - pressed < 5:
                time.sleep(0.003)
            if screen.fingerprint() != before:
                figures["begin"] = (time.monotonic() - pressed) * 1000
        program.kill()
        program.communicate()
    spy.close()
    # The window manager forgets the windows, and the screen is blank again for the next run.
    deadline = time.monotonic() + 5
    while screen.fingerprint() != blank and time.monotonic() < deadline:
        time.sleep(0.01)
    if None in (figures["first window"], figures["complete"]) or \
            (is_game and figures["begin"] is None):
        return None
    return figures


def start_session_bus(env):
    """A private session bus, as a desktop has; (process, address) or (None, None)."""
    if not shutil.which("dbus-daemon"):
        return None, None
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return bus, bus.stdout.readline().strip()


def start_desktop(env):
    """Once the X server of env's display answers: a private session bus (whose address env
    takes) and openbox on it; (bus or None, window manager)."""
    wait_for_root(env)
    bus, address = start_session_bus(env)
    if address:
        env["DBUS_SESSION_BUS_ADDRESS"] = address
    wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    return bus, wm


def stop_processes(*processes):
    """Ends and reaps each of processes that was started (None for one that was not). Asked to
    end rather than killed, so that the X server takes its display's lock file with it: killed,
    it leaves the lock, and after a hundred measures no display number is free."""
    for process in processes:
        if process:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


FIGURES = ("first window", "complete", "begin")


def measure(builds, runs, peers=True, report=print, size="1280x1024", cold=False,
            still_ms=STILL_MS):
    """Per program {figure: (median, low, high)} for FIGURES, with "runs"; and the load average
    over a minute before and after, as {"load": (before, after)}."""
    for tool in ("Xvfb", "openbox", "xprop", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (tools/setup/ensure-packages.sh --desktop)")
    programs = [(name, path, True) for name, path in builds]
    if peers:
        programs += [(name, path, False) for name, path in PEERS if os.access(path, os.X_OK)]
    if floor := floor_program(builds):
        programs.append((FLOOR_NAME, floor, False))
        programs.append((FULL_SCREEN_FLOOR_NAME, [floor, "--full-screen"], False))
    home = tempfile.mkdtemp(prefix="discora-startup-home-")
    fbdir = tempfile.mkdtemp(prefix="discora-startup-screen-")
    display = free_display()
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CACHE_HOME=f"{home}/.cache",
               XDG_CONFIG_HOME=f"{home}/.config", XDG_DATA_HOME=f"{home}/.local/share")
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    load_before = os.getloadavg()[0]
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{size}x24", "-nolisten", "tcp",
                             "-fbdir", fbdir], stderr=subprocess.DEVNULL)
    bus = wm = screen = None

    homes = {}

    def run(program):
        name, path, is_game = program
        if is_game and cold:
            with tempfile.TemporaryDirectory(prefix="discora-cold-home-") as cold_home:
                return one_run(path, env, is_game, screen, home=cold_home, still_ms=still_ms)
        if name not in homes:
            homes[name] = os.path.join(home, f"home-{len(homes)}")
            os.makedirs(homes[name])
        return one_run(path, env, is_game, screen, home=homes[name], still_ms=still_ms)

    try:
        bus, wm = start_desktop(env)
        screen = Screen(fbdir)
        # The window manager's first drawing settles before the first run.
        spy = WindowSpy(env)
        watch(screen, spy, time.monotonic(), time.monotonic() + 5, 500)
        spy.close()
        for program in programs:
            run(program)  # the warm-up start
        results = interleaved(programs, runs, run, report)
    finally:
        if screen:
            screen.close()
        stop_processes(wm, bus, xvfb)
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(fbdir, ignore_errors=True)
    medians = {"load": (load_before, os.getloadavg()[0])}
    for name, runs_of in results.items():
        if not runs_of:
            continue
        medians[name] = {"runs": len(runs_of)}
        for figure in FIGURES:
            values = [r[figure] for r in runs_of if r[figure] is not None]
            if values:
                medians[name][figure] = (statistics.median(values), min(values), max(values))
    return medians


def print_table(medians):
    before, after = medians["load"]
    print(f"load average (1 min): {before:.2f} before, {after:.2f} after")
    floor = medians.get(FLOOR_NAME)
    full_floor = medians.get(FULL_SCREEN_FLOOR_NAME)
    for name, m in medians.items():
        if name == "load":
            continue
        parts = []
        for figure in FIGURES:
            if figure in m:
                median, low, high = m[figure]
                part = f"{figure} {median:.0f} ms ({low:.0f}-{high:.0f})"
                if floor and figure in floor and figure != "begin" and name != FLOOR_NAME:
                    part += f" = {median / floor[figure][0]:.2f}x the empty window"
                    if full_floor and figure in full_floor and name != FULL_SCREEN_FLOOR_NAME:
                        part += f", {median / full_floor[figure][0]:.2f}x the full-screen one"
                parts.append(part)
        print(f"{name}: " + ", ".join(parts) + f"; {m['runs']} runs")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--size", default="1280x1024", help="the screen, WIDTHxHEIGHT")
    parser.add_argument("--cold", action="store_true",
                        help="each of the game's runs with a home of its own (no cache)")
    parser.add_argument("--no-peers", action="store_true", help="leave out KReversi and Iagno")
    parser.add_argument("--still", type=int, default=STILL_MS,
                        help="ms of stillness that make the screen complete (longer for a large "
                        "screen on a busy machine, where a blank window may stand that long)")
    parser.add_argument("builds", nargs="*", help="NAME=PATH")
    args = parser.parse_args()
    builds = [b.split("=", 1) for b in args.builds]
    print_table(measure(builds, args.runs, peers=not args.no_peers, size=args.size,
                        cold=args.cold, still_ms=args.still))


if __name__ == "__main__":
    main()
