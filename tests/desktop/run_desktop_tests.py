#!/usr/bin/env python3
"""The desktop test set: the real game on real display servers in memory (X11 with openbox and
without a window manager, sway, weston), worked with real keys and clicks, its windows and
controls found by their accessible names (AT-SPI).

    run_desktop_tests.py --list
    run_desktop_tests.py [--game PATH] [--shots DIR] [--server NAME ...] [--case NAME ...]

A case is named CASE.SERVER (escape_after_menu.sway); --case CASE runs it on each of its
servers. Without --case every case runs. Each prints PASS, FAIL (with the reason) or SKIP (with
the reason). The exit code is 0 when every case that ran passed, 1 when one failed, and 77 when
every case was skipped. The game comes from --game, else $DISCORA_GAME, else build/bin/discora.
"""

import argparse
import ctypes
import ctypes.util
import glob
import math
import os
import re
import signal
import sys
import time
import traceback
from dataclasses import dataclass

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop_session import (SCREEN, CaseFailure, Skip, check, open_session,  # noqa: E402
                             require, settle, wait_for)
import idle_wakeups  # noqa: E402

SKIP_CODE = 77
REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_GAME = os.environ.get("DISCORA_GAME", os.path.join(REPO, "build", "bin", "discora"))

# What the game shows: accessible names (for the windows on the backdrop) and titles (for the
# message boxes and the file dialog, which are windows of their own).
TITLE = "Discora"
NEW_GAME = "New Game"
ABOUT = "About Discora"
KEYBOARD = "Keyboard Settings"
SETUP = "Setup Board"
TUTOR = "Tutor"
QUIT_TITLE = "Discora - Confirm Quit"
NEW_GAME_BOX = "Discora - New Game"
TUTOR_BOX = "Discora - Tutor"
OPEN_TITLE = "Open Game"
SAVE_TITLE = "Save Game"
SAVED_TITLE = "Discora - Save File"
HELP_TITLE = "Discora Help"
ALREADY_RUNNING = "Discora is already running."

INPUT = ("openbox", "nowm", "sway")       # where keys and a pointer reach the game
EVERY = ("openbox", "nowm", "sway", "weston")
X11 = ("openbox", "nowm")

OPTIONS = None  # set by main()


# --- the layout ------------------------------------------------------------------------------

TWIPS = 15  # to a logical pixel


def px(twips):
    """Twips to pixels, halves away from zero, as the game rounds."""
    return int(math.floor(twips / TWIPS + 0.5))


SCREEN_TWIPS = (SCREEN[0] * TWIPS, SCREEN[1] * TWIPS)


def centred_place(width, height):
    """Where a window of that size stands centred on the screen (to within a pixel)."""
    return (SCREEN[0] - width) / 2, (SCREEN[1] - height) / 2


def tool_window_place(width, design_top):
    """The setup board's and the tutor's place: its right edge 100 twips from the screen's, its
    top a quarter of the way down the screen less the design offset, both in twips."""
    left = SCREEN_TWIPS[0] - width * TWIPS - 100
    top = (SCREEN_TWIPS[1] - design_top) // 4
    return px(left), px(top), top


def expect_place(found, what, x, y, tolerance=1):
    """Fails unless the object stands at x, y (to within the tolerance), whole on the screen."""
    check(abs(found.x - x) <= tolerance and abs(found.y - y) <= tolerance,
          f"the {what} stands at {found.x},{found.y} ({found.width}x{found.height}); its place is "
          f"{x:g},{y:g}")
    expect_on_screen(found, what)


def expect_size(found, what, width, height):
    check((found.width, found.height) == (width, height),
          f"the {what} measures {found.width}x{found.height}, not {width}x{height}")


def expect_on_screen(found, what):
    check(found.x >= 0 and found.y >= 0 and found.x + found.width <= SCREEN[0]
          and found.y + found.height <= SCREEN[1],
          f"the {what} is partly or wholly off the screen: {found}")


# --- the game --------------------------------------------------------------------------------

class Game:
    """The game running in a session, and what a player sees of it."""

    def __init__(self, session, extra_env=None, folder=None, label="discora", path=None,
                 args=(), from_deleted_folder=False):
        self.session = session
        self.program = session.start_game(path or OPTIONS.game, extra_env, folder, label, args,
                                          from_deleted_folder)

    @property
    def pid(self):
        return self.program.pid

    def find(self, name, role=None, prefix=False):
        return self.session.find(name, role, self.pid, prefix)

    def find_all(self, name, role=None, prefix=False):
        return self.session.find_all(name, role, self.pid, prefix)

    def wait(self, name, role=None, timeout=15, prefix=False):
        self.expect_running(f"while waiting for '{name}'")
        return self.session.wait_find(name, role, self.pid, prefix, timeout)

    def wait_window(self, name, timeout=15):
        """A window on the backdrop (or of its own) by its accessible name: not a label that
        shows the same words."""
        return wait_for(f"the window '{name}'",
                        lambda: next((f for f in self.find_all(name) if f.role != "label"), None),
                        timeout=timeout)

    def gone(self, name, role=None, timeout=10):
        if name == HELP_TITLE:  # its title goes on with the page's
            wait_for("the help to go", lambda: self.find(name, role, prefix=True) is None,
                     timeout=timeout)
        else:
            self.session.wait_gone(name, role, self.pid, timeout)

    def expect_running(self, when):
        if not self.program.running():
            raise CaseFailure(f"the game ended {when} (code {self.program.process.returncode})")

    # The windows.

    def backdrop(self):
        for frame in self.session.frames(self.pid):
            if frame.name == TITLE and (frame.width, frame.height) == SCREEN:
                return frame
        return None

    def dialog(self):
        """The new-game dialog: on the backdrop, named "New Game"; in the older design with a
        window for each dialog, the top-level window "Discora" that holds Begin."""
        found = self.find(NEW_GAME)
        if found:
            return found
        for frame in self.session.frames(self.pid):
            if frame.name == TITLE and (frame.width, frame.height) != SCREEN and \
                    self.session.find_all("Begin", "push button", self.pid, under=frame):
                return frame
        return None

    def window(self):
        """The game window: the frame named "Discora" on the backdrop."""
        for found in self.find_all(TITLE):
            if (found.width, found.height) != SCREEN and found.role not in ("label", "alert",
                                                                            "dialog"):
                return found
        return None

    def wait_dialog(self):
        self.expect_running("at start")
        return wait_for("the new-game dialog", self.dialog, timeout=30)

    def begin(self):
        """Presses Begin in the new-game dialog and waits for the game window."""
        self.wait_dialog()
        self.session.click_on(self.wait("Begin", role="push button"))
        wait_for("the new-game dialog to go after Begin", lambda: self.dialog() is None, 20)
        return wait_for("the game window after Begin", self.window, timeout=20)

    def box(self, title):
        return self.find(title)

    def expect_box(self, title, after, timeout=8):
        self.expect_running(after)
        try:
            return self.wait(title, timeout=timeout, prefix=title == HELP_TITLE)
        except CaseFailure:
            self.expect_running(after)
            raise CaseFailure(f'no "{title}" {after}') from None

    def holds_keys(self, title):
        """Whether the box, dialog or help with that title (a frame on the backdrop, found by its
        accessible name) holds the keys: the display server gives them to the backdrop, where it
        tells, and the control with the focus lies inside the frame."""
        box = self.find(title, prefix=title == HELP_TITLE)
        if box is None or self.session.holds_keys(self.pid, TITLE) is False:
            return False
        return box.has("focused") or any(a.has("focused") for a in self.session.inside(box))

    def wait_keys(self, title, after):
        self.expect_box(title, after, timeout=15)
        try:
            wait_for(f'"{title}" to hold the keys', lambda: self.holds_keys(title), timeout=8)
        except CaseFailure:
            self.shot("without-keys")
            raise CaseFailure(f'"{title}" does not hold the keys {after}') from None

    def answer(self, title, key):
        """Answers the box with a key alone (n, y, Return, Escape), once it holds the keys, and
        waits for it to close."""
        self.wait_keys(title, "before it is answered")
        self.session.key(key)
        self.gone(title)

    def click_into(self, title):
        """Gives the keys to the program's top-level window with that title (a box shown before
        the backdrop) when it lacks them, as a player's click into it would."""
        if self.session.holds_keys(self.pid, title) is False:
            self.session.focus_window(self.pid, title)
            wait_for(f'"{title}" to hold the keys',
                     lambda: self.session.holds_keys(self.pid, title), timeout=5)

    def expect_quit_question(self, after):
        self.expect_box(QUIT_TITLE, after)

    def answer_quit_no(self):
        self.answer(QUIT_TITLE, "n")

    def answer_quit_yes(self):
        self.wait_keys(QUIT_TITLE, "before Yes")
        self.session.key("y")
        wait_for("the program to end after Yes", lambda: not self.program.running(), timeout=15)
        check(self.program.process.returncode == 0,
              f"the program ended with code {self.program.process.returncode} after Yes")

    def menu(self, key, item):
        """Opens a menu of the game window with its Alt key and chooses an item by its letter,
        once the menu shows."""
        self.session.key(key)
        self.wait("", role="popup menu", prefix=True, timeout=8)
        self.session.key(item)

    def squares(self):
        """{(row, column): what the square holds} from the squares' accessible names."""
        board = {}
        for square in self.find_all("row ", prefix=True):
            parts = [p.strip() for p in square.name.split(",")]
            if len(parts) < 3 or not parts[0].startswith("row ") or not parts[1].startswith(
                    "column "):
                continue
            row, col = int(parts[0][4:]), int(parts[1][7:])
            board[(row, col)] = (parts[2], "keyboard cursor" in parts[3:], square)
        return board

    def shot(self, label):
        if OPTIONS.shots:
            server = self.session.name
            self.session.screenshot(os.path.join(OPTIONS.shots, server,
                                                 f"{CURRENT_CASE}-{label}.png"))


def close_ways(session):
    """The ways a player asks the window that holds the keys to close: Alt+F4 everywhere (openbox
    turns it into a close request; without a window manager and on sway, whose configuration here
    binds nothing, it reaches the game as a key), and on sway its own close request too."""
    ways = [("Alt+F4", lambda: session.key("alt+F4"))]
    if session.name == "sway":
        ways.append(("sway's close request",
                     lambda: session.run(["swaymsg", f"[pid={session.game_pid}] kill"])))
    return ways


# --- the cases -------------------------------------------------------------------------------

@dataclass
class Case:
    name: str
    server: str
    function: object
    timeout: int
    serial: bool


CASES = []
CURRENT_CASE = ""


def case(name, servers, timeout=120, serial=False):
    """Registers the function as the case name on each of the servers (name.server)."""
    def register(function):
        for server in servers:
            CASES.append(Case(f"{name}.{server}", server, function, timeout, serial))
        return function
    return register


@case("backdrop_and_dialog_places", EVERY)
def backdrop_and_dialog_places(session):
    """The backdrop covers the screen, the only top-level window of the game; the new-game dialog
    stands centred on it at its design size (5820x3315 twips)."""
    game = Game(session)
    dialog = game.wait_dialog()
    backdrop = wait_for("the backdrop", game.backdrop)
    check(backdrop.rect == (0, 0, *SCREEN), f"the backdrop is {backdrop}, not the whole screen")
    frames = session.frames(game.pid)
    check([f.name for f in frames] == [TITLE],
          f"the game has other top-level windows than the backdrop: {[str(f) for f in frames]}")
    tops = settle(lambda: session.toplevels(game.pid))
    if tops or session.name != "nowm":
        check(len(tops) == 1 and tops[0].fullscreen and (tops[0].x, tops[0].y) == (0, 0)
              and (tops[0].width, tops[0].height) == SCREEN,
              f"{session.name} shows the game's windows as {[str(t) for t in tops]}, not one "
              "full-screen window")
    expect_size(dialog, "new-game dialog", px(5820), px(3315))
    expect_place(dialog, "new-game dialog", *centred_place(dialog.width, dialog.height))
    game.shot("dialog")


def desktop_entry():
    """The desktop entry beside the program as built (or as installed): its id and its keys."""
    game = os.path.realpath(OPTIONS.game)
    folders = [os.path.join(os.path.dirname(os.path.dirname(game)), "packaging"),
               "/usr/share/applications"]
    for folder in folders:
        found = sorted(glob.glob(os.path.join(folder, "*discora*.desktop"))) \
            if os.path.isdir(folder) else []
        if found:
            with open(found[0], encoding="utf-8") as f:
                keys = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
            return os.path.basename(found[0])[:-len(".desktop")], keys
    raise CaseFailure(f"no desktop entry in {folders}")


@case("desktop_entry_pairing", INPUT)
def desktop_entry_pairing(session):
    """The game's windows carry the desktop entry's name where docks look for it: WM_CLASS (both
    parts) on X11, the app id on Wayland; the entry's StartupWMClass says the same."""
    entry, keys = desktop_entry()
    check(keys.get("StartupWMClass") == entry,
          f"StartupWMClass is {keys.get('StartupWMClass')!r}, not the entry's name {entry!r}")
    game = Game(session)
    game.wait_dialog()
    if session.name == "sway":
        ids = []

        def walk(node):
            if node.get("pid") == game.pid and node.get("type") in ("con", "floating_con"):
                ids.append(node.get("app_id"))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(session.sway_tree())
    else:
        mine = session.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)],
                           check=False).stdout.split()
        ids = [tuple(session.property(int(w), "WM_CLASS") or []) for w in mine]
        entry = (entry, entry)
    check(ids and all(i == entry for i in ids), f"the game's windows are named {ids}, not {entry}")


@case("game_window_places", INPUT)
def game_window_places(session):
    """After Begin the game window stands centred; the About box (8775x4035 twips) and the
    keyboard dialog (5325x3405 twips) stand centred, each alone at its size."""
    game = Game(session)
    window = game.begin()
    expect_place(window, "game window", *centred_place(window.width, window.height))
    game.shot("game-window")

    game.menu("alt+h", "a")
    about = game.wait_window(ABOUT)
    expect_size(about, "About box", px(8775), px(4035))
    expect_place(about, "About box", *centred_place(about.width, about.height))
    game.shot("about")
    session.key("Escape")  # any key closes the box
    game.gone(ABOUT)

    game.menu("alt+o", "k")  # Use Keyboard, which offers Customize keyboard
    game.menu("alt+o", "y")
    keyboard = game.wait_window(KEYBOARD)
    expect_size(keyboard, "keyboard dialog", px(5325), px(3405))
    expect_place(keyboard, "keyboard dialog", *centred_place(keyboard.width, keyboard.height))
    game.shot("keyboard")


@case("setup_board_place", INPUT)
def setup_board_place(session):
    """Options > Setup Board: the setup board (1980x2130 twips inside its frame) stands at the
    right of the screen, above the game window, which keeps its place."""
    game = Game(session)
    window = game.begin()
    game.menu("alt+o", "b")
    setup = game.wait_window(SETUP)
    client = [c for c in session.inside(setup) if (c.width, c.height) == (px(1980), px(2130))]
    check(client, f"nothing inside the setup board measures {px(1980)}x{px(2130)}: "
                  f"{[str(c) for c in session.inside(setup)][:6]}")
    check(setup.width >= px(1980) and setup.height >= px(2130),
          f"the setup board is smaller than its content: {setup}")
    left, top, _ = tool_window_place(setup.width, 1065)
    expect_place(setup, "setup board", left, top)
    moved = game.window()
    check(moved and moved.rect == window.rect,
          f"the game window moved from {window} to {moved} when the setup board opened")
    game.shot("setup-board")


@case("tutor_place", INPUT)
def tutor_place(session):
    """Help > Run Tutor: the tutor (3915x3300 twips inside its frame) stands at the right of the
    screen and the game window moves to the left, 50 twips from the edge."""
    game = Game(session)
    game.begin()
    game.menu("alt+h", "r")
    game.expect_box(TUTOR_BOX, "after Help > Run Tutor")
    game.answer(TUTOR_BOX, "Return")
    tutor = game.wait_window(TUTOR)
    check(tutor.width >= px(3915) and tutor.height >= px(3300),
          f"the tutor is smaller than its content: {tutor}")
    left, top, top_twips = tool_window_place(tutor.width, 540)
    expect_place(tutor, "tutor", left, top)
    window = settle(game.window)
    check(window is not None, "the game window is out of sight after the tutor opened")
    expect_place(window, "game window beside the tutor", px(50),
                 px((SCREEN_TWIPS[1] - top_twips) // 8))
    game.shot("tutor")


@case("zoom_keys", INPUT)
def zoom_keys(session):
    """Ctrl++ (Shift and = on the keyboard) shows the game window at 125 %: it grows by a quarter
    of its board and displays (7065x5685 twips) about its centre; Ctrl+- takes it back, Ctrl+=
    zooms in too and Ctrl+0 gives the actual size."""
    game = Game(session)
    window = game.begin()
    grown = (px(7065 * 1.25) - px(7065), px(5685 * 1.25) - px(5685))

    def size_is(width, height):
        found = game.window()
        return found if found and (found.width, found.height) == (width, height) else None

    for keys, (width, height) in (("ctrl+plus", (window.width + grown[0], window.height + grown[1])),
                                  ("ctrl+minus", (window.width, window.height)),
                                  ("ctrl+equal", (window.width + grown[0], window.height + grown[1])),
                                  ("ctrl+0", (window.width, window.height))):
        session.key(keys)
        found = wait_for(f"the game window at {width}x{height} after {keys}",
                         lambda: size_is(width, height))
        expect_place(found, f"game window after {keys}", window.x - (width - window.width) / 2,
                     window.y - (height - window.height) / 2, tolerance=2)
        if keys == "ctrl+plus":
            game.shot("zoomed")


# Clicks on the backdrop beside the windows: (place, button, count).
BACKDROP_CLICKS = [((20, 20), 1, 1), ((SCREEN[0] - 30, SCREEN[1] - 30), 1, 2),
                   ((30, SCREEN[1] // 2), 3, 1)]


@case("backdrop_clicks", INPUT)
def backdrop_clicks(session):
    """Clicks (left, double, right) on the backdrop beside the new-game dialog, then beside the
    game window, hide neither; the backdrop stays the game's one full-screen window."""
    game = Game(session)
    for what, find in (("new-game dialog", game.dialog), ("game window", game.window)):
        if what == "game window":
            game.begin()
        else:
            game.wait_dialog()
        for (x, y), button, count in BACKDROP_CLICKS:
            session.click(x, y, button, count)
            label = f"a {'double ' if count > 1 else ''}click with button {button} at {x},{y}"
            found = settle(find)
            check(found is not None, f"the {what} is out of sight after {label} on the backdrop")
            expect_on_screen(found, what)
            tops = session.toplevels(game.pid)
            check(not tops or (len(tops) == 1 and tops[0].fullscreen),
                  f"after {label} {session.name} shows {[str(t) for t in tops]}")
        game.shot(what.replace(" ", "-") + "-after-clicks")


def ask_to_quit(game, ways, window_name, missing):
    """Tries each way of asking (name, action) in turn: each must bring the quit question, which
    is answered No, and the window must stay. The ways that brought no question go to missing,
    so that the others are still tried."""
    for number, (way, ask) in enumerate(ways):
        after = f"after {way}" + (f", following {ways[number - 1][0]}" if number else "")
        ask()
        try:
            game.expect_quit_question(after)
        except CaseFailure:
            game.expect_running(after)
            missing.append(way)
            continue
        game.shot("question")
        game.answer_quit_no()
        check(game.find_all(window_name) or (window_name == NEW_GAME and game.dialog()),
              f"answering No {after} closed the {window_name}")


@case("dialog_close_request", INPUT)
def dialog_close_request(session):
    """A close request on the new-game dialog asks the quit question: No keeps the dialog; Yes
    ends the program."""
    game = Game(session)
    session.game_pid = game.pid
    game.wait_dialog()
    missing = []
    ask_to_quit(game, close_ways(session), NEW_GAME, missing)
    check(not missing, f"no \"{QUIT_TITLE}\" after {' or '.join(missing)} on the new-game "
                       "dialog")
    session.key("alt+F4")
    game.expect_quit_question("after Alt+F4 on the new-game dialog")
    game.answer_quit_yes()


@case("game_window_quit_keys", INPUT)
def game_window_quit_keys(session):
    """Over the game window, Alt+F4 (and the compositor's close request) and Escape ask the quit
    question; No gives the keys back, so that the next key asks again; Yes ends the program and
    takes the running copy's socket with it."""
    game = Game(session)
    session.game_pid = game.pid
    game.begin()
    missing = []
    escape = ("Escape", lambda: session.key("Escape"))
    ask_to_quit(game, [escape] + close_ways(session) + [escape], TITLE, missing)
    check(not missing, f"no \"{QUIT_TITLE}\" over the game window after "
                       f"{' or '.join(missing)}")
    socket = os.path.join(game.program.folder, "discora", "discora.sock")
    check(os.path.exists(socket), "no socket of the running copy in its folder")
    session.key("Escape")
    game.expect_quit_question("after Escape")
    game.answer_quit_yes()
    check(not os.path.exists(socket), "the socket is left in the folder after Quit")


@case("new_game_by_keys", INPUT)
def new_game_by_keys(session):
    """The new-game dialog from the keyboard alone: Tab reaches Begin, which a screen reader sees
    as a push button with the focus, and Space on it begins the game."""
    game = Game(session)
    game.wait_dialog()
    begin = game.wait("Begin", role="push button")
    for _ in range(12):
        if begin.has("focused"):
            break
        session.key("Tab")
        begin = settle(lambda: game.find("Begin", role="push button"))
    check(begin is not None and begin.has("focused"), "Tab never gave Begin the focus")
    session.key("space")
    wait_for("the new-game dialog to go after Space on Begin", lambda: game.dialog() is None, 20)
    wait_for("the game window after Space on Begin", game.window, timeout=20)


@case("boxes_take_keys", INPUT)
def boxes_take_keys(session):
    """Every box and dialog holds the keys as it opens and is answered by keys alone: the New
    Game box by Escape, Open Game by Escape, Save Game by typing a name and Return (and its
    result box by Return), the help by Escape, which gives the keys back to the game; then the
    quit question by Escape and Y."""
    game = Game(session)
    game.begin()
    for opener, title in (("ctrl+n", NEW_GAME_BOX), ("ctrl+o", OPEN_TITLE)):
        session.key(opener)
        game.wait_keys(title, f"after {opener}")
        game.shot(title.replace(" ", "-"))
        game.answer(title, "Escape")
    session.key("ctrl+s")
    game.wait_keys(SAVE_TITLE, "after ctrl+s")
    saved = os.path.join(game.program.folder, "keys-alone")
    session.type_text(saved)
    game.shot("save-game-named")
    session.key("Return")
    game.gone(SAVE_TITLE)
    game.answer(SAVED_TITLE, "Return")
    check(os.path.isfile(saved + ".dsc"), f"no saved game at {saved}.dsc after Return")
    session.key("F1")
    game.wait_keys(HELP_TITLE, "after F1")
    game.shot("help")
    game.answer(HELP_TITLE, "Escape")
    session.key("Escape")
    game.expect_quit_question("after the help was closed by Escape: the keys are not back")
    game.answer_quit_yes()


@case("close_request_during_quit_question", INPUT)
def close_request_during_quit_question(session):
    """A close request while the quit question is open answers nothing and opens nothing: the one
    question stays, with the keys, and one No puts it away."""
    game = Game(session)
    session.game_pid = game.pid
    game.begin()
    session.key("Escape")
    game.wait_keys(QUIT_TITLE, "after Escape")
    for way, ask in close_ways(session):
        ask()
        questions = settle(lambda: len(game.find_all(QUIT_TITLE)))
        game.expect_running(f"after {way} during the quit question")
        check(questions == 1, f"{questions} quit questions after {way} during the question")
        game.wait_keys(QUIT_TITLE, f"after {way} during the question")
    game.answer_quit_no()
    check(not settle(lambda: game.find(QUIT_TITLE)), "a second quit question after No")
    session.key("Escape")
    game.expect_quit_question("after the question was answered No")
    game.answer_quit_no()


@case("file_handed_over_during_box", INPUT)
def file_handed_over_during_box(session):
    """A saved game handed to the running copy while its quit question is open is refused with a
    notice above the question, which keeps the keys; the notice goes at a key (or by itself) and
    the question is answered as before. (That the key does nothing else is held headless: here
    the notice may go by itself before a key arrives.)"""
    game = Game(session)
    game.begin()
    session.key("Escape")
    game.wait_keys(QUIT_TITLE, "after Escape")
    handed = os.path.join(game.program.folder, "handed.dsc")
    with open(handed, "w") as f:
        f.write("a saved game\n")
    session.give(handed)
    second = Game(session, folder=game.program.folder, label="second", args=[handed])
    wait_for("the second copy to end", lambda: not second.program.running(), timeout=20)
    notice = game.wait(ALREADY_RUNNING, prefix=True, timeout=10)
    check("cannot open" in notice.name, f'the notice says "{notice.name}"')
    game.shot("notice-over-question")
    check(len(game.find_all(QUIT_TITLE)) == 1, "the quit question is not there once")
    check(not game.find("Do you want to load player settings from the game file?"),
          "the handed file is being loaded behind the question")
    game.wait_keys(QUIT_TITLE, "with the notice above it")
    # Any key puts the notice away, if it has not gone by itself meanwhile; Shift, which would do
    # nothing to the question either way.
    session.key("Shift_L")
    game.gone(ALREADY_RUNNING)
    check(settle(lambda: len(game.find_all(QUIT_TITLE))) == 1,
          "the quit question went with the notice")
    game.answer_quit_no()
    session.key("Escape")
    game.expect_quit_question("after the question was answered No")
    game.answer_quit_no()


@case("escape_after_menu", INPUT)
def escape_after_menu(session):
    """Alt+G opens the Game menu, Escape closes it, and Escape then asks the quit question."""
    game = Game(session)
    game.begin()
    session.key("alt+g")
    game.wait("New", role="menu item")
    session.key("Escape")
    game.gone("New", role="menu item")
    session.key("Escape")
    game.expect_quit_question("after Escape once the Game menu was closed")
    game.answer_quit_no()


@case("keys_after_new_game_box", INPUT)
def keys_after_new_game_box(session):
    """Ctrl+N asks "Discora - New Game"; once it is cancelled the keys are back: Escape asks the
    quit question, and Ctrl+N opens the box again."""
    game = Game(session)
    game.begin()
    session.key("ctrl+n")
    game.expect_box(NEW_GAME_BOX, "after Ctrl+N")
    game.answer(NEW_GAME_BOX, "Escape")
    session.key("Escape")
    game.expect_quit_question("after the New Game box was cancelled")
    game.answer_quit_no()
    session.key("ctrl+n")
    game.expect_box(NEW_GAME_BOX, "after Ctrl+N, the box once cancelled and the quit question "
                                  "answered No")
    game.answer(NEW_GAME_BOX, "Escape")


@case("keys_after_file_dialog", INPUT)
def keys_after_file_dialog(session):
    """Ctrl+O opens "Open Game"; once it is cancelled the keys are back: Escape asks the quit
    question, and Ctrl+N opens the New Game box."""
    game = Game(session)
    game.begin()
    session.key("ctrl+o")
    game.expect_box(OPEN_TITLE, "after Ctrl+O", timeout=15)
    game.shot("open-game")
    game.answer(OPEN_TITLE, "Escape")
    session.key("Escape")
    game.expect_quit_question("after the file dialog was cancelled")
    game.answer_quit_no()
    session.key("ctrl+n")
    game.expect_box(NEW_GAME_BOX, "after Ctrl+N, the file dialog once cancelled")
    game.answer(NEW_GAME_BOX, "Escape")


@case("help_f1", INPUT)
def help_f1(session):
    """F1 over the game window opens the help on the backdrop beside the game window."""
    game = Game(session)
    game.begin()
    session.key("F1")
    help_window = game.wait(HELP_TITLE, prefix=True, timeout=15)
    check(help_window.width > 0 and help_window.height > 0, f"the help window is {help_window}")
    game.shot("help")
    check(game.window() is not None, "the game window went out of sight when the help opened")


# The standard opening and the squares each side may play first, from the rules of the game.
def legal_squares(board, colour):
    """The squares where colour (white or black) may play on board {(row, col): content}."""
    mine, theirs = f"{colour} counter", ("black counter" if colour == "white" else
                                         "white counter")
    found = []
    for (row, col), content in board.items():
        if content != "empty":
            continue
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                if (dr, dc) == (0, 0):
                    continue
                r, c, seen = row + dr, col + dc, 0
                while board.get((r, c)) == theirs:
                    r, c, seen = r + dr, c + dc, seen + 1
                if seen and board.get((r, c)) == mine:
                    found.append((row, col))
                    break
            else:
                continue
            break
    return sorted(found)


@case("keyboard_play", INPUT)
def keyboard_play(session):
    """Options > Use Keyboard puts a cursor on the board; D and S move it right and down, and
    Enter plays the cursor's square: a counter appears there (read from the squares' names)."""
    game = Game(session)
    game.wait_dialog()
    game.wait_dialog()
    session.click_on(game.wait("Player vs Player", role="radio button"))
    starts = [b for b in game.find_all("White", role="radio button") +
              game.find_all("Black", role="radio button") if b.has("checked")]
    check(starts, "no colour is chosen in the new-game dialog")
    # The first of the two groups is "Start with" (its buttons lie left of "Your color"'s).
    mover = min(starts, key=lambda b: b.x).name.lower()
    game.begin()
    game.menu("alt+o", "k")
    cursor = wait_for("the keyboard cursor on a square",
                      lambda: [k for k, v in game.squares().items() if v[1]], timeout=8)[0]
    board = {k: v[0] for k, v in game.squares().items()}
    check(len(board) == 64, f"the board shows {len(board)} squares")
    targets = legal_squares(board, mover)
    check(targets, f"no legal square for {mover} on {board}")
    # The first legal square reached moving right, then down (the cursor wraps round).
    row, col = min(targets, key=lambda t: ((t[1] - cursor[1]) % 8, (t[0] - cursor[0]) % 8))
    presses = ["d"] * ((col - cursor[1]) % 8) + ["s"] * ((row - cursor[0]) % 8)
    session.key(*presses)
    wait_for(f"the cursor at row {row}, column {col} after {''.join(presses)}",
             lambda: game.squares().get((row, col), (0, False))[1], timeout=8)
    session.key("Return")
    wait_for(f"a {mover} counter at row {row}, column {col}",
             lambda: game.squares()[(row, col)][0] == f"{mover} counter", timeout=8)
    after = {k: v[0] for k, v in game.squares().items()}
    flipped = [k for k in board if board[k] != after[k] and k != (row, col)]
    check(flipped, "the counter played enclosed nothing")
    game.shot("keyboard-play")


# --- the translations ------------------------------------------------------------------------

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
# The locale a player of each language runs in.
LOCALES = {"de": "de_DE", "fr": "fr_FR", "es": "es_ES", "it": "it_IT", "pt_BR": "pt_BR",
           "nl": "nl_NL", "pl": "pl_PL", "ru": "ru_RU", "ja": "ja_JP", "zh_CN": "zh_CN"}


def shipped_languages():
    with open(os.path.join(TRANSLATIONS, "shipped.txt"), encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def translation(language, context, source):
    import xml.etree.ElementTree as ET
    root = ET.parse(os.path.join(TRANSLATIONS, f"discora_{language}.ts")).getroot()
    for ctx in root.iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            if "".join(message.find("source").itertext()) == source:
                return "".join(message.find("translation").itertext())
    raise CaseFailure(f"discora_{language}.ts has no {context} {source!r}")


def translated(language, context, source):
    """The text as the language's translation has it, without its access key's "&", as assistive
    technology reads it: Qt keeps the letter that Chinese and Japanese write after the caption,
    "ゲーム(&G)" reads "ゲーム(G)"."""
    text = translation(language, context, source)
    return text.replace("&&", "\x01").replace("&", "").replace("\x01", "&")


def access_key(language, context, source):
    """The letter that, with Alt, chooses the translated caption."""
    found = re.search(r"&([^&])", translation(language, context, source).replace("&&", ""))
    return found.group(1).lower()


# The keyboard layout a player of the language types its letters on, where they are not Latin.
KEYBOARD_LAYOUTS = {"ru": "ru"}


def keysym_name(letter):
    """The X keysym's name of a letter ("Cyrillic_i" for "и"), the only way xdotool takes a
    letter beyond ASCII."""
    xkb = ctypes.CDLL(ctypes.util.find_library("xkbcommon"))
    xkb.xkb_utf32_to_keysym.restype = ctypes.c_uint32
    name = ctypes.create_string_buffer(64)
    xkb.xkb_keysym_get_name(ctypes.c_uint32(xkb.xkb_utf32_to_keysym(ord(letter))), name, 64)
    return name.value.decode()


def press_access_key(session, language, context, source):
    """Alt and the translated caption's access key, as a player of the language presses them: a
    letter beyond Latin on the language's own keyboard layout. (Without it xdotool binds the
    letter to a spare key only while it presses it, and the game may read the key after the
    binding is gone.)"""
    letter = access_key(language, context, source)
    if letter.isascii():
        session.key("alt+" + letter)
        return
    session.run(["setxkbmap", "-layout", KEYBOARD_LAYOUTS[language]])
    session.key("alt+" + keysym_name(letter))


def menus_in(language):
    def run(session):
        """Under LANG=<the language's locale>.UTF-8 the new-game dialog, its Begin button and the
        game window's menus carry their translated names."""
        menus = "discora::GameMenus"
        game = Game(session, extra_env={"LANG": f"{LOCALES[language]}.UTF-8"})
        game.expect_running("at start")
        wait_for("the translated new-game dialog",
                 lambda: game.find(translated(language, "discora::Form3", "New Game")), 30)
        check(game.find(NEW_GAME) is None or NEW_GAME == translated(
            language, "discora::Form3", "New Game"), "the new-game dialog is named in English")
        game.shot("dialog")
        session.click_on(game.wait(translated(language, "discora::Form3", "Begin"),
                                   role="push button"))
        wait_for("the game window after Begin", game.window, timeout=20)
        for title in ("&Game", "&Options", "&Help"):
            game.wait(translated(language, menus, title), role="menu item", timeout=8)
        press_access_key(session, language, menus, "&Game")
        game.wait("", role="popup menu", prefix=True, timeout=8)
        for item in ("&New", "&Load Game", "&Save Game", "Suggest &Move", "&Undo Move"):
            game.wait(translated(language, menus, item), role="menu item", timeout=8)
        game.shot("menu")
        session.key("Escape")
    return run


for _language in shipped_languages():
    case(f"menus_in_{_language}", X11)(menus_in(_language))


@case("keyboard_dialog_over_about", INPUT)
def keyboard_dialog_over_about(session):
    """With the About box open, Options > Customize keyboard from the game window's menu opens
    one keyboard dialog; asking again opens no second one; once it is closed no window is out of
    sight and the game window is back."""
    game = Game(session)
    game.begin()
    game.menu("alt+o", "k")
    game.menu("alt+h", "a")
    game.wait_window(ABOUT)
    session.click_on(game.wait("Options", role="menu item"))
    session.click_on(game.wait("Customize keyboard", role="menu item"))
    game.wait_window(KEYBOARD)
    game.shot("keyboard-over-about")
    session.key("alt+o", "y")
    dialogs = settle(lambda: len(game.find_all(KEYBOARD, role="dialog")))
    check(dialogs == 1, f"{dialogs} keyboard dialogs after Customize keyboard was asked again")
    session.click_on(game.wait("Cancel", role="push button"))
    game.gone(KEYBOARD)
    window = wait_for("the game window back", game.window, timeout=8)
    expect_on_screen(window, "game window")
    about = game.find(ABOUT)
    if about:
        expect_on_screen(about, "About box")
    game.shot("after-keyboard")


def folder_state(folder):
    """Each file in the folder with its inode, size, modification time and content."""
    state = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        st = os.lstat(path)
        content = b""
        if os.path.isfile(path) and not os.path.islink(path):
            with open(path, "rb") as f:
                content = f.read()
        state[name] = (st.st_ino, st.st_size, st.st_mtime_ns, content)
    return state


@case("second_copy", ("openbox", "sway"))
def second_copy(session):
    """A second start with the same private folder ends at once with code 0, leaving every file
    of the first copy as it was; the first copy comes to the front (with openbox: its minimised
    backdrop comes back) and says "Discora is already running." in a box over its own game,
    where the player sees it whatever the server shows above a full-screen window."""
    game = Game(session)
    game.begin()
    private = os.path.join(game.program.folder, "discora")
    safety = os.path.join(private, "current.sav")
    with open(safety, "w") as f:  # as a load leaves it while it asks its question
        f.write("the first copy's game in progress")
    os.chmod(safety, 0o600)
    if session.user.switch:
        os.chown(safety, session.user.uid, session.user.gid)
    before = folder_state(private)
    minimised = False
    if session.name == "openbox":
        session.xdotool("windowminimize", session.toplevels(game.pid)[0].id)
        try:
            wait_for("the backdrop to be minimised", lambda: not session.toplevels(game.pid), 5)
            minimised = True
        except CaseFailure:
            print("    openbox did not minimise the backdrop: the first copy stays at the front")

    second = Game(session, folder=game.program.folder, label="second")
    wait_for("the second copy to end", lambda: not second.program.running(), timeout=20)
    check(second.program.process.returncode == 0,
          f"the second copy ended with code {second.program.process.returncode}")
    check(folder_state(private) == before, "the second copy changed the first's files")
    check(game.program.running(), "the first copy ended")
    notice = game.wait(ALREADY_RUNNING, prefix=True, timeout=10)
    check(notice is not None, f'the first copy does not say "{ALREADY_RUNNING}"')
    if minimised:
        wait_for("the first copy's backdrop back at the front",
                 lambda: session.toplevels(game.pid), timeout=5)
    tops = session.toplevels(game.pid)
    check(not tops or (len(tops) == 1 and tops[0].fullscreen),
          f"the notice is not on the backdrop: {session.name} shows {[str(t) for t in tops]}")
    game.shot("already-running")
    # The notice leaves the keys where they were and goes at the next key.
    session.key("Return")
    game.gone(ALREADY_RUNNING)
    check(game.window() is not None, "the first copy's game window is out of sight")


LOAD_QUESTION = "Do you want to load player settings from the game file?"
LOAD_FAILED = "The game file could not be loaded."
RESTORED = "Your previous game has been restored."


@case("start_file_unreadable", ("openbox",))
def start_file_unreadable(session):
    """A saved game's name that names no file it can reach, `discora ""` or a relative name
    given in a folder that has been deleted, fails as a bad file does: the first start asks
    its question, says "The game file could not be loaded." and opens the new-game dialog; a
    second start passes the name on, and the running copy says the same over its game, which
    comes back. Nothing ends the program."""
    def click(name):
        session.click_on(game.wait(name, role="push button", timeout=10))

    def fails_as_a_bad_file():
        game.wait(LOAD_QUESTION, timeout=20)
        click("No")
        game.wait(LOAD_FAILED, timeout=10)
        game.shot("load-failed")
        click("OK")
        game.gone(LOAD_FAILED)

    for args, deleted in (([""], False), (["saved.dsc"], True)):
        print(f"    first start with {args}{' from a deleted folder' if deleted else ''}")
        game = Game(session, args=args, from_deleted_folder=deleted)
        fails_as_a_bad_file()
        game.wait_dialog()
        game.program.stop()

    game = Game(session)
    game.begin()
    for args, deleted in (([""], False), (["saved.dsc"], True)):
        print(f"    second start with {args}{' from a deleted folder' if deleted else ''}")
        second = Game(session, folder=game.program.folder, label="second", args=args,
                      from_deleted_folder=deleted)
        wait_for("the second copy to end", lambda: not second.program.running(), timeout=20)
        check(second.program.process.returncode == 0,
              f"the second copy ended with code {second.program.process.returncode}")
        fails_as_a_bad_file()
        game.wait(RESTORED, timeout=10)
        click("OK")
        game.gone(RESTORED)
        game.expect_running("after the second start")
        check(game.window() is not None, "the game window is gone")


@case("private_folder_refused", INPUT)
def private_folder_refused(session):
    """When the private folder is a link planted by someone else, a box titled "Discora" says so
    before any other window; once it is answered the new-game dialog opens and nothing is
    written through the link."""
    temp = session.make_folder("hostile-temp")
    elsewhere = session.make_folder("elsewhere")
    os.symlink(elsewhere, os.path.join(temp, "discora"))
    game = Game(session, extra_env={"XDG_STATE_HOME": temp})

    def box_alone():
        frames = session.frames(game.pid)
        if len(frames) == 1 and frames[0].name == TITLE and \
                (frames[0].width, frames[0].height) != SCREEN:
            return frames[0]
        return None
    wait_for("the box about the private folder, before any other window", box_alone, 20)
    game.shot("private-folder-box")
    game.click_into(TITLE)
    session.key("Return")
    game.wait_dialog()
    check(os.listdir(elsewhere) == [], f"files written through the link: {os.listdir(elsewhere)}")


@case("no_bus_of_its_own", X11)
def no_bus_of_its_own(session):
    """Started on X11 without a session bus, the game starts none of its own (libdbus would
    start dbus-launch and a dbus-daemon for the display, which outlive the game), and when it
    ends no process it started is left."""
    require("dbus-launch", why="the program libdbus starts a session bus with")
    before = session.processes()
    # Off the bus the game is out of the accessibility tree's reach: its window is found by
    # the X server's list.
    game = Game(session, extra_env={"DBUS_SESSION_BUS_ADDRESS": None})
    wait_for("the game's window", lambda: session.toplevels(game.pid), timeout=20)
    game.shot("without-bus")

    def started():
        return {f"{pid} {process_name(pid)}" for pid in session.processes() - before - {game.pid}}
    check(not started(), f"the game started {sorted(started())}")
    os.kill(game.pid, signal.SIGTERM)  # a logout: the game writes its settings and ends
    wait_for("the game to end", lambda: not game.program.running(), timeout=20)
    check(game.program.process.returncode == 0,
          f"the game ended with code {game.program.process.returncode}")
    check(not settle(started, timeout=2), f"left behind: {sorted(started())}")


def process_name(pid):
    try:
        with open(f"/proc/{pid}/comm") as f:
            return f.read().strip()
    except OSError:
        return "?"


@case("idle_wakeups", ("openbox", "sway"), serial=True)
def idle_wakeups_case(session):
    """Prints how often the game wakes up while it waits for the player (no limit is set); the
    game must still be waiting, with its window, afterwards."""
    game = Game(session)
    game.begin()
    # Let the start-up work settle: the game window stays as it is.
    settle(lambda: game.window() and game.window().rect, timeout=3)
    figure = idle_wakeups.measure(game.pid, OPTIONS.idle_seconds)
    print(f"    idle wake-ups on {session.name}: {figure.total} context switches in "
          f"{figure.seconds:g} s ({figure.voluntary} voluntary, {figure.involuntary} "
          f"involuntary, {figure.threads} threads)")
    game.expect_running("while it waited for the player")
    check(game.window() is not None, "the game window went away while the game waited")


# --- running ---------------------------------------------------------------------------------

def describe_failure(session):
    lines = []
    for program in session.programs:
        tail = program.log_tail()
        if tail:
            lines.append(f"    {program.label} stderr (last lines):")
            lines += ["      " + line for line in tail.splitlines()]
    try:
        pids = [p.pid for p in session.programs if p.running()]
        if pids:
            tree = session.tree(pids[0]).splitlines()
            lines.append("    what the game shows (accessibility tree, squares left out):")
            lines += ["      " + line for line in tree if "row " not in line][:60]
            lines.append("    top-level windows: " + ", ".join(
                str(t) for t in session.toplevels(pids[0])))
    except Exception as error:  # noqa: BLE001 - the diagnosis must not hide the failure
        lines.append(f"    (no accessibility tree: {error})")
    return "\n".join(lines)


def run_case(item):
    global CURRENT_CASE
    CURRENT_CASE = item.name.split(".")[0]
    started = time.monotonic()
    try:
        with open_session(item.server) as session:
            session.game_pid = None
            try:
                item.function(session)
            except CaseFailure:
                if OPTIONS.shots:
                    session.screenshot(os.path.join(OPTIONS.shots, item.server,
                                                    f"{CURRENT_CASE}-failed.png"))
                print(describe_failure(session), flush=True)
                raise
    except Skip as reason:
        print(f"SKIP {item.name}: {reason}", flush=True)
        return "skip"
    except CaseFailure as failure:
        print(f"FAIL {item.name}: {failure}", flush=True)
        return "fail"
    except Exception:  # a fault in the test set itself
        print(f"FAIL {item.name}: error in the case\n{traceback.format_exc()}", flush=True)
        return "fail"
    print(f"PASS {item.name} ({time.monotonic() - started:.1f} s)", flush=True)
    return "pass"


def stop_on_signal(number, _frame):
    # CTest's timeout and ^C end the run through the clean-up of the open session.
    raise SystemExit(f"stopped by signal {number}")


def main():
    global OPTIONS
    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(number, stop_on_signal)
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true",
                        help="print each case as: name timeout serial|parallel")
    parser.add_argument("--case", action="append", default=[],
                        help="run this case, CASE.SERVER or CASE for all its servers (repeatable)")
    parser.add_argument("--server", action="append", default=[],
                        help="run only the cases on this server (repeatable)")
    parser.add_argument("--game", default=DEFAULT_GAME)
    parser.add_argument("--shots", help="keep screenshots in this folder, one folder a server")
    parser.add_argument("--idle-seconds", type=float, default=10.0)
    OPTIONS = parser.parse_args()
    OPTIONS.game = os.path.abspath(OPTIONS.game)

    if OPTIONS.list:
        for item in CASES:
            print(item.name, item.timeout, "serial" if item.serial else "parallel")
        return 0
    chosen = []
    for wanted in OPTIONS.case or [item.name for item in CASES]:
        matching = [item for item in CASES if wanted in (item.name, item.name.split(".")[0])]
        if not matching:
            parser.error(f"unknown case: {wanted}")
        chosen += [item for item in matching if item not in chosen]
    if OPTIONS.server:
        chosen = [item for item in chosen if item.server in OPTIONS.server]
    results = [run_case(item) for item in chosen]
    passed, failed, skipped = (results.count(r) for r in ("pass", "fail", "skip"))
    if len(chosen) > 1:
        print(f"{passed} passed, {failed} failed, {skipped} skipped")
    if failed:
        return 1
    return SKIP_CODE if chosen and skipped == len(chosen) else 0


if __name__ == "__main__":
    sys.exit(main())
