#!/usr/bin/env python3
"""What the game holds in memory after a game against the computer, for one or more builds.

    tools/measure-memory/measure_memory.py [--rounds N] [--moves M] [--smaps FOLDER]
                                           NAME=PATH/TO/discora ...

Each build runs twice a round, with the music on and off, one program after another, under a
private Xvfb with openbox and a session bus and beside a private PulseAudio with a null sink (so
that the music really plays). The measure reads the screen's pixels from Xvfb's framebuffer file
and plays with real clicks through the display server: Return begins the game in the new-game
dialog (the player has black, the computer white), then for each of the player's M moves it
reads the board from the pixels, clicks a legal square (the one that turns the most counters,
the first such in reading order), and waits until the computer has answered and the board stands
still (Return answers the message box of a pass). Then it reads VmRSS from /proc/PID/status and
Pss from /proc/PID/smaps_rollup. Prints the median of each per program, with the machine's load
before and after. Each program keeps a home of its own for the whole measure and starts once
before the counted runs, so that it finds its caches as at a player's second start (the game's
backdrop cache). --smaps keeps each run's /proc/PID/smaps, to see what holds the memory.

Only the game is played this way: the board is found by its squares' green. Iagno, where
installed, is measured at rest after its start (its own board is not read), which the table says.
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "measure-music"))
sys.path.insert(0, os.path.join(HERE, "..", "measure-startup"))
from measure_music import SoundServer, medians_of  # noqa: E402
from measure_startup import free_display, interleaved, start_desktop, stop_processes  # noqa: E402

IAGNO = "/usr/games/iagno"
IAGNO_ROW = "Iagno, at rest"
EMPTY, BLACK, WHITE = ".", "B", "W"
DIRECTIONS = [(dx, dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy]
# How long the screen must stand still for a move to count as done (flips run 40 ms a frame).
STILL_S = 0.6
# How long the computer may take to answer, and the game to take a click.
ANSWER_S = 15
TAKE_S = 3


class Framebuffer:
    """Xvfb's screen as it keeps it in its -fbdir file (XWD, 32 bits a pixel)."""

    def __init__(self, fbdir):
        self.path = os.path.join(fbdir, "Xvfb_screen0")

    def read(self):
        with open(self.path, "rb") as f:
            data = f.read()
        fields = struct.unpack(">25I", data[:100])
        header, width, height, bytes_per_line, colours = (fields[0], fields[4], fields[5],
                                                          fields[12], fields[19])
        return Picture(data, header + 12 * colours, width, height, bytes_per_line)


class Picture:
    def __init__(self, data, offset, width, height, bytes_per_line):
        self.data, self.offset = data, offset
        self.width, self.height, self.bytes_per_line = width, height, bytes_per_line

    def row(self, y):
        start = self.offset + y * self.bytes_per_line
        return self.data[start:start + 4 * self.width]

    def pixel(self, x, y):
        at = self.offset + y * self.bytes_per_line + 4 * x
        blue, green, red = self.data[at:at + 3]
        return red, green, blue


def is_square_green(red, green, blue):
    return green - max(red, blue) > 60


def green_runs(line):
    """(start, length) in pixels of the runs of the squares' green along a line of pixels
    (4 bytes each: blue, green, red, unused)."""
    runs, start = [], None
    for x in range(len(line) // 4):
        blue, green, red = line[4 * x], line[4 * x + 1], line[4 * x + 2]
        if is_square_green(red, green, blue):
            if start is None:
                start = x
        elif start is not None:
            runs.append((start, x - start))
            start = None
    if start is not None:
        runs.append((start, len(line) // 4 - start))
    return runs


def eight_squares(runs):
    """The starts and width of eight equal runs at an equal pitch, or None."""
    runs = [r for r in runs if r[1] >= 8]
    for first in range(len(runs) - 7):
        chosen = runs[first:first + 8]
        widths = [length for _, length in chosen]
        pitches = [b[0] - a[0] for a, b in zip(chosen, chosen[1:])]
        if max(widths) - min(widths) <= 2 and max(pitches) - min(pitches) <= 1:
            return [start for start, _ in chosen], min(widths)
    return None


def find_board(picture):
    """The centres of the 64 squares, [row][column], from the empty rows of the opening
    position: the first row of pixels, from the top, that crosses eight equal squares."""
    for y in range(picture.height):
        found = eight_squares(green_runs(picture.row(y)))
        if not found:
            continue
        columns, width = found
        # The first column of squares, downwards: eight runs of green again.
        x = columns[0] + width // 2
        column = bytes(b for yy in range(y, picture.height)
                       for b in picture.data[picture.offset + yy * picture.bytes_per_line + 4 * x:
                                             picture.offset + yy * picture.bytes_per_line + 4 * x
                                             + 4])
        rows = eight_squares([(start + y, length) for start, length in green_runs(column)])
        if not rows:
            continue
        tops, height = rows
        return [[(left + width // 2, top + height // 2) for left in columns] for top in tops], \
            min(width, height)
    return None


def read_board(picture, board):
    """The board as 8 strings of EMPTY, BLACK and WHITE, or None while a square shows anything
    else (a counter turning). Each square is read below its centre, clear of the mark of the
    last move."""
    centres, side = board
    rows = []
    for line in centres:
        row = ""
        for x, y in line:
            red, green, blue = picture.pixel(x, y + side // 4)
            if is_square_green(red, green, blue):
                row += EMPTY
            elif max(red, green, blue) < 110:
                row += BLACK
            elif min(red, green, blue) > 150:
                row += WHITE
            else:
                return None
        rows.append(row)
    return rows


def flips(rows, x, y, mine):
    theirs = WHITE if mine == BLACK else BLACK
    total = 0
    for dx, dy in DIRECTIONS:
        cx, cy, run = x + dx, y + dy, 0
        while 0 <= cx < 8 and 0 <= cy < 8 and rows[cy][cx] == theirs:
            cx, cy, run = cx + dx, cy + dy, run + 1
        if run and 0 <= cx < 8 and 0 <= cy < 8 and rows[cy][cx] == mine:
            total += run
    return total


def best_move(rows, mine):
    """The square that turns the most counters (the first in reading order), or None."""
    best = None
    for y in range(8):
        for x in range(8):
            if rows[y][x] == EMPTY:
                turned = flips(rows, x, y, mine)
                if turned and (best is None or turned > best[0]):
                    best = (turned, x, y)
    return best and best[1:]


def still_board(screen, board, timeout, env):
    """The board once the screen has stood still for STILL_S, or None. A board that cannot be
    read for a second is under a message box (a side must pass): Return answers it."""
    deadline = time.monotonic() + timeout
    last, since = None, time.monotonic()
    while time.monotonic() < deadline:
        rows = read_board(screen.read(), board)
        if rows != last:
            last, since = rows, time.monotonic()
        elif time.monotonic() - since >= STILL_S and rows is not None:
            return rows
        elif time.monotonic() - since >= 1.0:
            subprocess.run(["xdotool", "key", "Return"], env=env)
            since = time.monotonic()
        time.sleep(0.05)
    return None


def counters(rows):
    return sum(row.count(BLACK) + row.count(WHITE) for row in rows)


def play(screen, env, moves):
    """Plays the player's moves; the number played."""
    board = None
    deadline = time.monotonic() + 10
    while board is None and time.monotonic() < deadline:
        board = find_board(screen.read())
        time.sleep(0.1)
    if board is None:
        return 0
    played = 0
    rows = still_board(screen, board, ANSWER_S, env)
    while rows and played < moves:
        move = best_move(rows, BLACK)
        if move is None:
            # The player must pass: the computer plays on, or the game is over.
            if best_move(rows, WHITE) is None:
                break
            passed = counters(rows)
            rows = still_board(screen, board, ANSWER_S, env)
            if rows is None or counters(rows) == passed:
                break
            continue
        x, y = board[0][move[1]][move[0]]
        # The pointer leaves the board at once, so that no tooltip covers a square.
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1", "mousemove", "0", "0"],
                       env=env)
        placed = counters(rows) + 1
        taken = time.monotonic() + TAKE_S
        while time.monotonic() < taken:
            now = read_board(screen.read(), board)
            if now and counters(now) >= placed:
                break
            time.sleep(0.05)
        else:
            return played  # the click was not taken
        played += 1
        # The computer's answer: one more counter, unless it must pass.
        answered = time.monotonic() + ANSWER_S
        while time.monotonic() < answered:
            now = read_board(screen.read(), board)
            if now and counters(now) > placed:
                break
            if now and best_move(now, WHITE) is None:
                break
            time.sleep(0.05)
        rows = still_board(screen, board, ANSWER_S, env)
    return played


def wait_still(screen, blank, timeout):
    """Until the screen has changed from blank and then not changed for a second."""
    deadline = time.monotonic() + timeout
    before = blank
    while time.monotonic() < deadline:
        time.sleep(1.0)
        now = screen.read().data
        if now == before and now != blank:
            return
        before = now


def wait_change(screen, shown, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if screen.read().data != shown:
            return True
        time.sleep(0.05)
    return False


def memory(pid):
    """(VmRSS, Pss) in MB."""
    figures = {}
    for path, key in ((f"/proc/{pid}/status", "VmRSS:"), (f"/proc/{pid}/smaps_rollup", "Pss:")):
        with open(path) as f:
            for line in f:
                if line.startswith(key):
                    figures[key] = int(line.split()[1]) / 1024
                    break
    return figures["VmRSS:"], figures["Pss:"]


def settings_without_music(tmp):
    # The old place of the settings, which a newer build takes them over from.
    folder = os.path.join(tmp, f"discora-{os.getuid()}")
    os.makedirs(folder, mode=0o700)
    with open(os.path.join(folder, "discora.ini"), "w") as ini:
        ini.write("[Sound]\r\nMusic=0\r\n")
    os.chmod(os.path.join(folder, "discora.ini"), 0o600)


def start(path, env, tmp, home, screen):
    """Starts the program with its settings in tmp and its caches in home, and waits until its
    first screen (the game's new-game dialog) stands still."""
    run_env = dict(env, TMPDIR=tmp, XDG_STATE_HOME=tmp, HOME=home,
                   XDG_CACHE_HOME=f"{home}/.cache", XDG_CONFIG_HOME=f"{home}/.config")
    blank = screen.read().data
    process = subprocess.Popen([path], env=run_env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    wait_still(screen, blank, 20)
    return process, run_env


def one_run(program, env, screen, moves, smaps):
    name, path, kind, home = program
    with tempfile.TemporaryDirectory() as tmp:
        if kind == "music off":
            settings_without_music(tmp)
        process, run_env = start(path, env, tmp, home, screen)
        try:
            played = 0
            if kind != "peer":
                # Return presses Begin; once more if the dialog did not have the keyboard yet.
                for _ in range(2):
                    shown = screen.read().data
                    subprocess.run(["xdotool", "key", "Return"], env=run_env)
                    if wait_change(screen, shown, 5):
                        break
                played = play(screen, run_env, moves)
                if played < moves:
                    print(f"{name}: {played} of {moves} moves played", file=sys.stderr)
                    return None
            else:
                time.sleep(2)
            if process.poll() is not None:
                return None
            rss, pss = memory(process.pid)
            if smaps:
                shutil.copy(f"/proc/{process.pid}/smaps",
                            os.path.join(smaps, f"{name.replace(' ', '').replace(',', '-')}-"
                                                f"{process.pid}.smaps"))
            return {"rss": rss, "pss": pss, "moves": played}
        finally:
            process.kill()
            process.wait()


def warm_up(program, env, screen):
    """A start that is not counted: the program finds its caches made at the counted starts, as
    at a player's second start, and the first window of the session has the keyboard then."""
    with tempfile.TemporaryDirectory() as tmp:
        process, _ = start(program[1], env, tmp, program[3], screen)
        process.kill()
        process.wait()
        wait_change(screen, screen.read().data, 2)


def measure(builds, rounds, moves, report=print, smaps=None):
    """Medians per program: {name: {"rss", "pss", "moves", "runs"}}, and "load": (before, after)."""
    for tool in ("Xvfb", "openbox", "xdotool", "pulseaudio"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (tools/setup/ensure-packages.sh --desktop)")
    homes = tempfile.mkdtemp(prefix="discora-memory-homes-")
    programs = []
    for index, (name, path) in enumerate(builds):
        home = os.path.join(homes, str(index))
        programs += [(f"{name}, music on", path, "music on", home),
                     (f"{name}, music off", path, "music off", home)]
    if os.access(IAGNO, os.X_OK):
        programs.append((IAGNO_ROW, IAGNO, "peer", os.path.join(homes, "iagno")))
    for program in programs:
        os.makedirs(program[3], exist_ok=True)
    fbdir = tempfile.mkdtemp(prefix="discora-memory-screen-")
    display = free_display()
    load_before = os.getloadavg()[0]
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                             "-fbdir", fbdir], stderr=subprocess.DEVNULL)
    bus = wm = None
    try:
        with SoundServer() as server:
            env = dict(server.env, DISPLAY=display)
            env.pop("QT_QPA_PLATFORM", None)
            env.pop("WAYLAND_DISPLAY", None)
            bus, wm = start_desktop(env)
            screen = Framebuffer(fbdir)
            for program in programs:
                warm_up(program, env, screen)
            results = interleaved(programs, rounds, lambda p: one_run(p, env, screen, moves, smaps),
                                  report)
    finally:
        stop_processes(wm, bus, xvfb)
        shutil.rmtree(fbdir, ignore_errors=True)
        shutil.rmtree(homes, ignore_errors=True)
    return dict(medians_of(results), load=(load_before, os.getloadavg()[0]))


def print_table(medians, moves):
    before, after = medians["load"]
    print(f"memory after {moves} moves of the player's against the computer (and its answers),"
          f" medians; load average (1 min): {before:.2f} before, {after:.2f} after")
    print(f"{'program':<28}{'VmRSS':>10}{'Pss':>10}{'runs':>6}")
    for name, m in medians.items():
        if name != "load":
            print(f"{name:<28}{m['rss']:>8.1f}MB{m['pss']:>8.1f}MB{m['runs']:>6}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--moves", type=int, default=20, help="the player's moves")
    parser.add_argument("--smaps", metavar="FOLDER",
                        help="keeps each run's /proc/PID/smaps there, to see what holds memory")
    parser.add_argument("builds", nargs="+", help="NAME=PATH")
    args = parser.parse_args()
    builds = [b.split("=", 1) for b in args.builds]
    if args.smaps:
        os.makedirs(args.smaps, exist_ok=True)  # made here, not after a whole game's run
    print_table(measure(builds, args.rounds, args.moves, smaps=args.smaps), args.moves)


if __name__ == "__main__":
    main()
