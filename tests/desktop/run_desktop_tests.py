#!/usr/bin/env python3
"""The desktop test set: the real game, and a probe of the X11 window helpers, in a private X
session (Xvfb), with the openbox window manager or with none, driven by real input events.

    run_desktop_tests.py --list
    run_desktop_tests.py [--game PATH] [--probe PATH] [--shots DIR] [--case NAME ...]

Without --case every case runs. Each case prints PASS, FAIL (with the reason) or SKIP. The exit
code is 0 when every case that ran passed, 1 when one failed, and 77 when every case was skipped.
The game comes from --game, else $DISCORA_GAME, else build/bin/discora; the probe from --probe,
else $DISCORA_WINDOW_PROBE, else build/tests/desktop/discora-window-probe.
"""

import argparse
import os
import signal
import sys
import time
import traceback
from functools import partial

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import SCREEN, CaseFailure, Session, Skip, wait_for  # noqa: E402
import idle_wakeups  # noqa: E402

SKIP_CODE = 77
REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_GAME = os.environ.get("DISCORA_GAME", os.path.join(REPO, "build", "bin", "discora"))

# What the game shows.
TITLE = "Discora"
QUIT_TITLE = "Discora - Confirm Quit"
NEW_GAME_TITLE = "Discora - New Game"
OPEN_TITLE = "Open Game"
DIALOG_SIZE = (388, 221)
BEGIN_IN_DIALOG = (238, 184)  # the middle of the Begin button (196..280, 166..202)

# A board square that is never a legal first move (the corner) and other controls, as offsets
# into the game window's client area.
CONTROLS = {
    "corner square": (18, 40),
    "white's score": (415, 75),
    "status bar": (200, 385),
    "computer level": (448, 240),
}

OPTIONS = None  # set by main()


def check(condition, message):
    if not condition:
        raise CaseFailure(message)


# --- the game --------------------------------------------------------------------------------

class Game:
    """The game running in a session, and what a player sees of it."""

    def __init__(self, session, path=None, extra_env=None):
        path = path or OPTIONS.game
        if not path or not os.access(path, os.X_OK):
            raise Skip(f"no game program at {path} (build it, or pass --game)")
        self.session = session
        self.program = session.start([path], "discora", extra_env)

    @property
    def pid(self):
        return self.program.pid

    def windows(self):
        return self.session.windows(self.pid)

    def backdrop(self):
        for w in self.windows():
            if w.name == TITLE and (w.width, w.height) == SCREEN:
                return w
        return None

    def dialog(self):
        for w in self.windows():
            if w.name == TITLE and (w.width, w.height) == DIALOG_SIZE:
                return w
        return None

    def game_window(self):
        for w in self.windows():
            if w.name == TITLE and (w.width, w.height) not in (SCREEN, DIALOG_SIZE):
                return w
        return None

    def box(self, title):
        return self.session.window_named(self.pid, title)

    def usable_windows(self):
        """The windows a player can work with: everything mapped except the backdrop."""
        return [w for w in self.windows() if (w.width, w.height) != SCREEN]

    def wait_dialog(self):
        return wait_for("the new-game dialog", self.dialog, timeout=30)

    def click_dialog_title(self):
        """Clicks the dialog's title (a plain label) so that it surely holds the focus."""
        dialog = self.wait_dialog()
        self.session.click(dialog.x + dialog.width // 2, dialog.y + 20)
        wait_for("the focus on the new-game dialog",
                 lambda: self.session.focused_window() == dialog.id, timeout=5)

    def begin(self):
        """Clicks Begin in the new-game dialog and waits for the game window."""
        dialog = self.wait_dialog()
        self.session.click(dialog.x + BEGIN_IN_DIALOG[0], dialog.y + BEGIN_IN_DIALOG[1])
        window = wait_for("the game window after Begin", self.game_window, timeout=20)
        wait_for("the new-game dialog to go", lambda: self.dialog() is None, timeout=20)
        wait_for("the keyboard focus on the game window",
                 lambda: self.session.focused_window() == window.id, timeout=10)
        return window

    def wait_box(self, title, timeout=8):
        return wait_for(f'the box "{title}"', lambda: self.box(title), timeout=timeout)

    def wait_box_gone(self, title, timeout=8):
        wait_for(f'the box "{title}" to close', lambda: self.box(title) is None, timeout=timeout)

    def pointer_off_the_windows(self):
        # Keys must reach the game through the keyboard focus, not because the pointer happens
        # to be over its window (an X server without a window manager sends keys there).
        self.session.move_pointer(4, SCREEN[1] - 4)

    def answer_quit_no(self):
        self.session.key("n")
        self.wait_box_gone(QUIT_TITLE)

    def expect_quit_question(self, after):
        if not self.program.running():
            raise CaseFailure(f"the game ended {after}")
        try:
            self.wait_box(QUIT_TITLE, timeout=6)
        except CaseFailure:
            raise CaseFailure(f'Escape {after} did not ask "{QUIT_TITLE}"') from None

    def expect_focus_on_game_window(self, after):
        window = self.game_window()
        check(window is not None, f"no game window {after}")
        try:
            wait_for("the focus", lambda: self.session.focused_window() == window.id, timeout=5)
        except CaseFailure:
            raise CaseFailure(f"the keyboard focus is not on the game window {after} "
                              f"(it is on 0x{self.session.focused_window() or 0:x})") from None

    def shot(self, name):
        if OPTIONS.shots:
            self.session.screenshot(os.path.join(OPTIONS.shots, name + ".png"))


def above(session, upper, lower):
    order = session.stacking()
    return upper in order and lower in order and order.index(upper) > order.index(lower)


def describe_stacking(session, game):
    names = {}
    for w in game.windows():
        names[w.id] = w.name if (w.width, w.height) != SCREEN else "backdrop"
        if (w.width, w.height) == DIALOG_SIZE:
            names[w.id] = "new-game dialog"
    return ", ".join(f"0x{i:x} {names.get(i, '?')}" for i in session.stacking())


# Clicks on the backdrop outside the game's windows: (place, button, count).
BACKDROP_CLICKS = [
    ((20, 20), 1, 1),
    ((SCREEN[0] - 30, SCREEN[1] - 30), 1, 2),
    ((30, SCREEN[1] // 2), 3, 1),
    ((SCREEN[0] // 2, 12), 2, 1),
]


def click_backdrop_everywhere(session, game, upper_of, what):
    backdrop = wait_for("the backdrop", game.backdrop)
    for (x, y), button, count in BACKDROP_CLICKS:
        session.click(x, y, button=button, repeat=count)
        time.sleep(0.4)
        upper = upper_of()
        check(upper is not None, f"the {what} is gone after a click on the backdrop")
        check(above(session, upper.id, backdrop.id),
              f"after a {'double ' if count > 1 else ''}click with button {button} at {x},{y} "
              f"on the backdrop the {what} is below it; bottom to top: "
              f"{describe_stacking(session, game)}")


def case_backdrop_click_dialog(session):
    """Clicks on the backdrop while the new-game dialog is open leave the dialog above it."""
    game = Game(session)
    game.wait_dialog()
    click_backdrop_everywhere(session, game, game.dialog, "new-game dialog")


def case_backdrop_click_game(session):
    """Clicks on the backdrop, then Alt+Tab, leave the game window above it."""
    game = Game(session)
    game.begin()
    game.shot("game-over-backdrop")
    click_backdrop_everywhere(session, game, game.game_window, "game window")
    game.shot("after-backdrop-clicks")
    session.key("alt+Tab")
    time.sleep(0.5)
    check(above(session, game.game_window().id, game.backdrop().id),
          "after Alt+Tab the game window is below the backdrop: "
          + describe_stacking(session, game))


def case_backdrop_focus_slip(session):
    """Even when the backdrop is handed the keyboard focus (a stray activation, a focus slip),
    the window manager must keep the dialog, then the game window, above it. With openbox an
    undecorated screen-sized window that holds the focus counts as full screen and rises."""
    game = Game(session)
    dialog = game.wait_dialog()
    backdrop = game.backdrop()
    session.xdotool("windowfocus", backdrop.id)
    time.sleep(0.6)
    game.shot("backdrop-focused-dialog")
    check(above(session, dialog.id, backdrop.id),
          f"with the focus on the backdrop the new-game dialog is below it: "
          f"{describe_stacking(session, game)}")
    window = game.begin()
    session.xdotool("windowfocus", backdrop.id)
    time.sleep(0.6)
    game.shot("backdrop-focused-game")
    check(above(session, window.id, backdrop.id),
          f"with the focus on the backdrop the game window is below it: "
          f"{describe_stacking(session, game)}")


def case_backdrop_state(session):
    """The backdrop is kept below and left out of the task bar and the pager."""
    game = Game(session)
    game.wait_dialog()
    for moment in ("with the new-game dialog open", "after Begin"):
        if moment == "after Begin":
            game.begin()
        states = session.atoms(game.backdrop().id, "_NET_WM_STATE")
        for wanted in ("_NET_WM_STATE_BELOW", "_NET_WM_STATE_SKIP_TASKBAR",
                       "_NET_WM_STATE_SKIP_PAGER"):
            check(wanted in states, f"{moment} the backdrop's _NET_WM_STATE lacks {wanted}: "
                                    f"{', '.join(states) or 'empty'}")


MWM_FUNCTIONS, MWM_DECORATIONS = 1, 2
MWM_FUNC_ALL, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 1, 8, 16, 32
MWM_DECOR_ALL, MWM_DECOR_TITLE, MWM_DECOR_MENU, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = (
    1, 8, 16, 32, 64)


def motif_buttons(hints):
    """The title-bar buttons that _MOTIF_WM_HINTS leave to a window manager that follows them.
    A field is in force only when its flag is set; a set ALL bit turns the other bits of its
    field into the ones taken away. Without a title bar there are no buttons; with one, the
    window manager shows a button for each function offered (and, when the decorations field
    is in force, for each button it names)."""
    flags, functions, decorations = (list(hints) + [0, 0, 0])[:3]

    def offered(field_on, field, every, bit):
        if not field_on:
            return True
        return bool(field & bit) != bool(field & every)

    if not offered(flags & MWM_DECORATIONS, decorations, MWM_DECOR_ALL, MWM_DECOR_TITLE):
        return []
    buttons = [name for bit, name in ((MWM_FUNC_MINIMIZE, "minimise"),
                                      (MWM_FUNC_MAXIMIZE, "maximise"), (MWM_FUNC_CLOSE, "close"))
               if offered(flags & MWM_FUNCTIONS, functions, MWM_FUNC_ALL, bit)]
    if flags & MWM_DECORATIONS:
        buttons += [name for bit, name in ((MWM_DECOR_MENU, "window menu"),
                                           (MWM_DECOR_MINIMIZE, "minimise"),
                                           (MWM_DECOR_MAXIMIZE, "maximise"))
                    if offered(True, decorations, MWM_DECOR_ALL, bit) and name not in buttons]
    return buttons


def case_game_window_motif_hints(session):
    """The game window's _MOTIF_WM_HINTS leave no minimise, maximise or close button to the
    window managers that follow them."""
    game = Game(session)
    window = game.begin()
    hints = session.numbers(window.id, "_MOTIF_WM_HINTS")
    buttons = motif_buttons(hints)
    check(not buttons, f"the game window's _MOTIF_WM_HINTS {[hex(h) for h in hints] or 'unset'} "
                       "leave these buttons: " + ", ".join(buttons))


def case_game_window_openbox_buttons(session):
    """openbox draws no minimise, maximise or close button on the game window. openbox puts its
    buttons on every title bar whatever the Motif function bits say, so the frame must be one
    without a title bar: its top edge no thicker than its bottom edge."""
    game = Game(session)
    window = game.begin()
    extents = session.numbers(window.id, "_NET_FRAME_EXTENTS")
    check(len(extents) == 4, f"openbox left no _NET_FRAME_EXTENTS on the game window: {extents}")
    left, right, top, bottom = extents
    check(top <= bottom, f"the game window has a title bar {top - bottom} pixels high, on which "
                         f"openbox draws minimise, maximise and close (frame extents {extents})")


def case_dialog_alt_f4(session, answer):
    """Alt+F4 on the new-game dialog asks the quit question, never leaving the program without
    a window to use. No keeps the dialog, which still begins a game; Yes ends the program."""
    game = Game(session)
    game.click_dialog_title()
    session.key("alt+F4")
    try:
        game.wait_box(QUIT_TITLE, timeout=6)
    except CaseFailure:
        if not game.program.running():
            raise CaseFailure("the game ended on Alt+F4 without asking") from None
        left = game.usable_windows()
        state = f"the windows {left}" if left else "nothing but the backdrop"
        raise CaseFailure(f'Alt+F4 on the new-game dialog did not ask "{QUIT_TITLE}"; the '
                          f"program runs on with {state}") from None
    game.shot("dialog-alt-f4-question")
    if answer == "yes":
        session.key("y")
        wait_for("the program to end after Yes", lambda: not game.program.running(), timeout=15)
        return
    game.answer_quit_no()
    check(game.dialog() is not None, "answering No to the quit question closed the new-game dialog")
    game.begin()
    game.shot("dialog-alt-f4-then-begin")


def case_game_alt_f4(session):
    """Alt+F4 on the game window asks the quit question, every time; No keeps the game, Yes
    ends it."""
    game = Game(session)
    game.begin()
    for attempt in (1, 2):
        session.key("alt+F4")
        try:
            game.wait_box(QUIT_TITLE, timeout=6)
        except CaseFailure:
            raise CaseFailure(f'Alt+F4 number {attempt} on the game window did not ask '
                              f'"{QUIT_TITLE}"') from None
        if attempt == 1:
            game.answer_quit_no()
            check(game.game_window() is not None, "answering No closed the game window")
            game.expect_focus_on_game_window("after the quit question was answered No")
    session.key("y")
    wait_for("the program to end after Yes", lambda: not game.program.running(), timeout=15)


def case_escape_after_menu(session):
    """Escape asks the quit question after a menu was opened (Alt+G) and closed with Escape."""
    game = Game(session)
    game.begin()
    game.pointer_off_the_windows()
    before = {w.id for w in session.windows(game.pid)}
    session.key("alt+g")
    wait_for("the Game menu to open",
             lambda: {w.id for w in session.windows(game.pid)} - before, timeout=5)
    session.key("Escape")
    wait_for("the Game menu to close",
             lambda: {w.id for w in session.windows(game.pid)} <= before, timeout=5)
    session.key("Escape")
    game.expect_quit_question("after a menu was opened and closed")
    game.answer_quit_no()


def case_escape_after_new_game_box(session):
    """After the New Game box (Ctrl+N) is cancelled, the focus is back on the game window and
    Escape asks the quit question."""
    game = Game(session)
    game.begin()
    game.pointer_off_the_windows()
    session.key("ctrl+n")
    game.wait_box(NEW_GAME_TITLE)
    session.key("Escape")
    game.wait_box_gone(NEW_GAME_TITLE)
    game.expect_focus_on_game_window("after the New Game box was cancelled")
    session.key("Escape")
    game.expect_quit_question("after the New Game box was cancelled")
    game.answer_quit_no()


def case_ctrl_n_after_box(session):
    """Ctrl+N right after a message box closed opens the New Game box again."""
    game = Game(session)
    game.begin()
    game.pointer_off_the_windows()
    session.key("ctrl+n")
    game.wait_box(NEW_GAME_TITLE)
    session.key("Escape")
    game.wait_box_gone(NEW_GAME_TITLE)
    session.key("ctrl+n")
    try:
        game.wait_box(NEW_GAME_TITLE, timeout=6)
    except CaseFailure:
        raise CaseFailure("Ctrl+N right after the New Game box was cancelled did nothing "
                          f"(focus on 0x{session.focused_window() or 0:x})") from None
    session.key("Escape")
    game.wait_box_gone(NEW_GAME_TITLE)


def case_escape_after_file_dialog(session):
    """After the Open Game file dialog (Ctrl+O) is cancelled, the focus is back on the game
    window and Escape asks the quit question."""
    game = Game(session)
    game.begin()
    game.pointer_off_the_windows()
    session.key("ctrl+o")
    game.wait_box(OPEN_TITLE, timeout=10)
    session.key("Escape")
    game.wait_box_gone(OPEN_TITLE)
    game.expect_focus_on_game_window("after the file dialog was cancelled")
    session.key("Escape")
    game.expect_quit_question("after the file dialog was cancelled")
    game.answer_quit_no()


def case_escape_after_quit_no(session):
    """After the quit question is answered No, the focus is back on the game window and Escape
    asks again."""
    game = Game(session)
    game.begin()
    game.pointer_off_the_windows()
    session.key("Escape")
    game.expect_quit_question("in a fresh game")
    game.answer_quit_no()
    game.expect_focus_on_game_window("after the quit question was answered No")
    session.key("Escape")
    game.expect_quit_question("after the quit question was answered No")
    game.answer_quit_no()


def case_escape_after_control_click(session):
    """Escape asks the quit question after a click on any control of the game window."""
    game = Game(session)
    window = game.begin()
    for name, (dx, dy) in CONTROLS.items():
        session.click(window.x + dx, window.y + dy)
        game.pointer_off_the_windows()
        session.key("Escape")
        game.expect_quit_question(f"after a click on the {name}")
        game.answer_quit_no()


# The setup board's and the tutor's buttons, as offsets into their client areas.
SETUP_CORNERS_WHITE = (64, 24)
SETUP_CANCEL = (96, 117)
TUTOR_NEXT = (150, 178)
TUTOR_WIZARD = (32, 172)
SQUARE_PITCH = 42  # board squares, from the corner square's offset in CONTROLS


def square_offset(col, row):
    x, y = CONTROLS["corner square"]
    return x + (col - 1) * SQUARE_PITCH, y + (row - 1) * SQUARE_PITCH


def tool_window(game, title_start):
    for w in game.windows():
        if w.name.startswith(title_start):
            return w
    return None


def expect_tool_window_stays_above(session, game, window, tool_title):
    """Clicks on the game window and on the backdrop leave the tool window above the game
    window, and the keyboard focus on the game window."""
    backdrop = wait_for("the backdrop", game.backdrop)
    for what, (x, y) in (("the game window's status bar",
                          (window.x + CONTROLS["status bar"][0], window.y + CONTROLS["status bar"][1])),
                         ("the backdrop", (20, 20))):
        session.click(x, y)
        time.sleep(0.5)
        tool = tool_window(game, tool_title)
        check(tool is not None, f'the window "{tool_title}" is gone after a click on {what}')
        check(above(session, tool.id, window.id),
              f'after a click on {what} "{tool_title}" is below the game window; bottom to top: '
              f"{describe_stacking(session, game)}")
        check(above(session, window.id, backdrop.id),
              f"after a click on {what} the game window is below the backdrop")
        game.expect_focus_on_game_window(f"after a click on {what} with {tool_title} open")


def case_tool_windows_above_game(session):
    """The setup board and the tutor float above the game window without taking the focus."""
    game = Game(session)
    window = game.begin()
    game.pointer_off_the_windows()
    session.key("alt+o", "b")
    setup = wait_for("the setup board", lambda: tool_window(game, "Setup Board"), timeout=10)
    game.expect_focus_on_game_window("after Setup Board opened")
    session.click(setup.x + SETUP_CORNERS_WHITE[0], setup.y + SETUP_CORNERS_WHITE[1])
    game.shot("setup-board-corners-white")
    expect_tool_window_stays_above(session, game, window, "Setup Board")
    setup = tool_window(game, "Setup Board")
    session.click(setup.x + SETUP_CANCEL[0], setup.y + SETUP_CANCEL[1])
    game.wait_box("Discora - Restore previous game")
    session.key("Return")
    game.wait_box_gone("Discora - Restore previous game")
    wait_for("the setup board to close", lambda: tool_window(game, "Setup Board") is None)

    window = game.game_window()
    game.pointer_off_the_windows()
    session.key("alt+h", "r")
    game.wait_box("Discora - Tutor")
    session.key("Return")
    tutor = wait_for("the tutor", lambda: tool_window(game, "Discora Tutor"), timeout=10)
    window = game.game_window()
    game.expect_focus_on_game_window("after the tutor opened")
    expect_tool_window_stays_above(session, game, window, "Discora Tutor")
    for press in range(1, 13):
        tutor = tool_window(game, "Discora Tutor")
        session.click(tutor.x + TUTOR_NEXT[0], tutor.y + TUTOR_NEXT[1])
        # xdotool's synchronous move waits in vain for a pointer already in place.
        game.pointer_off_the_windows()
        time.sleep(0.3)
        if press in (4, 9, 12):
            game.shot(f"tutor-step-{press - 1}")
        if press == 9:
            # Free play: a move of the learner, the computer's answer, then the Wizard.
            x, y = square_offset(6, 4)
            session.click(window.x + x, window.y + y)
            time.sleep(3)
            session.click(tutor.x + TUTOR_WIZARD[0], tutor.y + TUTOR_WIZARD[1])
            time.sleep(0.3)
            game.shot("tutor-wizard")
    expect_tool_window_stays_above(session, game, window, "Discora Tutor")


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


def case_second_copy(session):
    """A second start with the same private folder says "Discora is already running." and ends,
    leaving every file of the first copy as it was (its safety copy among them); the first copy
    comes to the front and keeps running."""
    game = Game(session)
    window = game.begin()
    private = os.path.join(game.program.folder, f"discora-{os.geteuid()}")
    safety = os.path.join(private, "current.sav")
    with open(safety, "w") as f:  # as a load leaves it while it asks its question
        f.write("the first copy's game in progress")
    os.chmod(safety, 0o600)
    before = folder_state(private)
    session.xdotool("windowminimize", window.id)
    wait_for("the game window to be minimised", lambda: game.game_window() is None, timeout=5)

    second = session.start([OPTIONS.game], "second", {"TMPDIR": game.program.folder})
    box = wait_for("the second copy's box", lambda: session.window_named(second.pid, TITLE),
                   timeout=20)
    check(game.program.running(), "the first copy ended")
    wait_for("the first copy's game window back at the front",
             lambda: game.game_window() is not None, timeout=5)
    game.shot("second-copy-box")
    check(not [w for w in session.windows(second.pid) if w.id != box.id],
          "the second copy opened a window besides its box")
    session.xdotool("windowfocus", box.id)
    session.key("Return")
    wait_for("the second copy to end", lambda: not second.running(), timeout=10)
    check(second.process.returncode == 0,
          f"the second copy ended with code {second.process.returncode}")
    check(folder_state(private) == before, "the second copy changed the first's files")
    check(above(session, window.id, game.backdrop().id),
          "the first copy's game window is not above its backdrop")
    game.expect_focus_on_game_window("after the second copy ended")


def case_private_folder_refused(session):
    """When the private folder is a link planted by someone else, a box titled "Discora" says so
    before the game starts; once it is answered the game starts and writes nothing through the
    link."""
    temp = os.path.join(session.folder, "hostile-temp")
    elsewhere = os.path.join(session.folder, "elsewhere")
    os.mkdir(temp)
    os.mkdir(elsewhere)
    os.symlink(elsewhere, os.path.join(temp, f"discora-{os.geteuid()}"))
    game = Game(session, extra_env={"TMPDIR": temp})

    def box():
        # Shown before any other window of the game.
        windows = game.windows()
        if len(windows) != 1 or windows[0].name != TITLE:
            return None
        return windows[0] if (windows[0].width, windows[0].height) != SCREEN else None
    found = wait_for("the box about the private folder", box, timeout=20)
    game.shot("private-folder-refused")
    session.xdotool("windowfocus", found.id)
    session.key("Return")
    game.wait_dialog()
    check(os.listdir(elsewhere) == [], f"files written through the link: {os.listdir(elsewhere)}")


def case_idle_wakeups(session):
    """Prints how often the game wakes up while it waits for the player (no limit is set); the
    game must still be waiting, with its window, afterwards."""
    game = Game(session)
    game.begin()
    time.sleep(2)
    figure = idle_wakeups.measure(game.pid, OPTIONS.idle_seconds)
    print(f"    idle wake-ups: {figure.total} context switches in {figure.seconds:g} s "
          f"({figure.voluntary} voluntary, {figure.involuntary} involuntary, "
          f"{figure.threads} threads)")
    check(game.program.running(), "the game ended while it waited for the player")
    check(game.game_window() is not None, "the game window went away while the game waited")


# --- the window-helper probe -----------------------------------------------------------------

def probe_program():
    if not OPTIONS.probe or not os.access(OPTIONS.probe, os.X_OK):
        raise Skip(f"no window probe at {OPTIONS.probe} (build discora-window-probe)")
    return OPTIONS.probe


class Probe:
    """The window-helper probe running in a session; it prints what happens to it."""

    def __init__(self, session, *args):
        probe_program()
        self.session = session
        self.program = session.start([OPTIONS.probe, *args], "probe")
        line = wait_for("the probe to start",
                        lambda: next((l for l in self.program.output_lines()
                                      if l.startswith("READY")), None), timeout=20)
        fields = dict(part.split("=", 1) for part in line.split()[1:])
        self.backdrop = int(fields["backdrop"], 16)
        self.window = int(fields["window"], 16)
        self.dialog = int(fields["dialog"], 16) if fields["dialog"] != "none" else None
        self.reports_wm = fields["wm"] == "1"

    def said(self, word):
        return self.program.output_lines().count(word)

    def wait_said(self, word, count):
        wait_for(f"the probe to print {word} ({count})", lambda: self.said(word) >= count)

    def mapped(self, wid):
        geometry = self.session.geometry(wid)
        return geometry is not None and geometry[4] == "IsViewable"


def case_probe_backdrop_marks(session):
    """MarkAsBackdrop: below, out of the task bar and pager, and never offered the focus; the
    marks survive hiding and showing the backdrop again."""
    probe = Probe(session)
    check(probe.reports_wm == session.window_manager_running(),
          "WindowManagerRunning() does not match the session")
    for moment in ("at start", "after hiding and showing"):
        if moment != "at start":
            wait_for("the probe window focus", lambda: session.focused_window() == probe.window)
            session.key("ctrl+h")
            probe.wait_said("SHOWN-AGAIN", 1)
            time.sleep(0.5)
        states = session.atoms(probe.backdrop, "_NET_WM_STATE")
        for wanted in ("_NET_WM_STATE_BELOW", "_NET_WM_STATE_SKIP_TASKBAR",
                       "_NET_WM_STATE_SKIP_PAGER"):
            check(wanted in states,
                  f"{moment} the backdrop's _NET_WM_STATE lacks {wanted}: {states}")
        protocols = session.atoms(probe.backdrop, "WM_PROTOCOLS")
        check("WM_TAKE_FOCUS" not in protocols and "WM_DELETE_WINDOW" in protocols,
              f"{moment} the backdrop's WM_PROTOCOLS are {protocols}")


def case_probe_keep_above(session):
    """KeepAbove: the dialog, then the main window, stay above the backdrop when the backdrop is
    clicked or holds the focus, also after the main window was hidden and shown again."""
    probe = Probe(session, "--dialog")
    for target, what in ((probe.dialog, "dialog"), (probe.window, "main window")):
        if target == probe.window:
            x, y = session.geometry(probe.dialog)[:2]
            session.click(x + BEGIN_IN_DIALOG[0], y + BEGIN_IN_DIALOG[1])
            probe.wait_said("BEGIN", 1)
            wait_for("the main window", lambda: probe.mapped(probe.window))
        check(session.numbers(target, "WM_TRANSIENT_FOR") == [probe.backdrop],
              f"the {what} is not transient for the backdrop: "
              f"{session.property(target, 'WM_TRANSIENT_FOR')}")
        session.click(20, 20)
        session.xdotool("windowfocus", probe.backdrop)
        time.sleep(0.6)
        check(above(session, target, probe.backdrop),
              f"the {what} went below the backdrop: {session.stacking()}")
        session.xdotool("windowfocus", target)
    session.key("ctrl+h")
    probe.wait_said("SHOWN-AGAIN", 1)
    wait_for("WM_TRANSIENT_FOR after showing again",
             lambda: session.numbers(probe.window, "WM_TRANSIENT_FOR") == [probe.backdrop], 5)
    session.xdotool("windowfocus", probe.backdrop)
    time.sleep(0.6)
    check(above(session, probe.window, probe.backdrop),
          "after hiding and showing, the main window went below the focused backdrop")


def case_probe_border_only(session):
    """UseBorderOnlyFrame: openbox gives the window a border and no title bar (so no buttons),
    and Alt+F4 still reaches the window as a close request."""
    probe = Probe(session, "--border-only")
    check(session.numbers(probe.window, "_MOTIF_WM_HINTS")[:3] == [3, 4, 2],
          f"_MOTIF_WM_HINTS are {session.property(probe.window, '_MOTIF_WM_HINTS')}")
    extents = session.numbers(probe.window, "_NET_FRAME_EXTENTS")
    check(len(extents) == 4 and extents[2] == extents[3],
          f"openbox frame extents (left, right, top, bottom) are {extents}")
    wait_for("the probe window focus", lambda: session.focused_window() == probe.window)
    session.key("alt+F4")
    probe.wait_said("CLOSE-REQUEST", 1)


def case_probe_focus_returns(session):
    """ReturnFocus: after a message box and after a file dialog the focus is back on the main
    window, and Escape reaches it with the pointer elsewhere."""
    probe = Probe(session)
    wait_for("the probe window focus", lambda: session.focused_window() == probe.window)
    session.move_pointer(4, SCREEN[1] - 4)
    for opener, title, closed in (("ctrl+b", "Probe - Box", "BOX-CLOSED"),
                                  ("ctrl+o", "Probe - Open", "FILE-CLOSED"),
                                  ("Escape", "Probe - Quit", "BOX-CLOSED")):
        seen = probe.said(closed)
        session.key(opener)
        wait_for(f'"{title}"', lambda: session.window_named(probe.program.pid, title), timeout=10)
        session.key("Escape")
        probe.wait_said(closed, seen + 1)
        try:
            wait_for("the focus", lambda: session.focused_window() == probe.window, timeout=5)
        except CaseFailure:
            focus = session.focused_window() or 0
            raise CaseFailure(f'after "{title}" closed the focus is on 0x{focus:x}, not on the '
                              "main window") from None
        escapes = probe.said("ESCAPE")
        session.key("Escape")
        probe.wait_said("ESCAPE", escapes + 1)
        wait_for('"Probe - Quit"', lambda: session.window_named(probe.program.pid, "Probe - Quit"))
        session.key("n")
        wait_for("the question to close",
                 lambda: session.window_named(probe.program.pid, "Probe - Quit") is None)
        wait_for("the focus after the question",
                 lambda: session.focused_window() == probe.window, timeout=5)


def case_probe_self_check(session):
    """OnX11 and WindowManagerRunning tell the platform and the window manager; off X11 every
    helper does nothing (and does not crash)."""
    probe_program()
    for platform, expected in (("offscreen", "on_x11=0 wm=0"), ("xcb", "on_x11=1 wm=0")):
        probe = session.start([OPTIONS.probe, "--self-check"], "probe-" + platform,
                              {"QT_QPA_PLATFORM": platform})
        wait_for("the self-check to end", lambda: not probe.running(), timeout=20)
        check(probe.process.returncode == 0,
              f"the self-check on {platform} ended with {probe.process.returncode}: "
              f"{probe.log_tail()}")
        check(f"platform={platform} {expected}" in probe.output(),
              f"the self-check on {platform} printed {probe.output().strip()!r}, "
              f"expected {expected!r}")


# --- the cases -------------------------------------------------------------------------------

OPENBOX, NO_WM = "openbox", "none"

# (name, window manager, function, CTest timeout in seconds)
CASES = [
    ("backdrop_click_dialog", OPENBOX, case_backdrop_click_dialog, 120),
    ("backdrop_click_game", OPENBOX, case_backdrop_click_game, 120),
    ("backdrop_focus_slip", OPENBOX, case_backdrop_focus_slip, 120),
    ("backdrop_state", OPENBOX, case_backdrop_state, 120),
    ("game_window_motif_hints", OPENBOX, case_game_window_motif_hints, 120),
    ("game_window_openbox_buttons", OPENBOX, case_game_window_openbox_buttons, 120),
    ("dialog_alt_f4.no", OPENBOX, partial(case_dialog_alt_f4, answer="no"), 120),
    ("dialog_alt_f4.yes", OPENBOX, partial(case_dialog_alt_f4, answer="yes"), 120),
    ("game_alt_f4", OPENBOX, case_game_alt_f4, 120),
    ("second_copy", OPENBOX, case_second_copy, 120),
    ("private_folder_refused", OPENBOX, case_private_folder_refused, 120),
    ("tool_windows_above_game", OPENBOX, case_tool_windows_above_game, 120),
]
for _wm in (OPENBOX, NO_WM):
    _tag = "openbox" if _wm == OPENBOX else "nowm"
    CASES += [
        (f"escape_after_menu.{_tag}", _wm, case_escape_after_menu, 120),
        (f"escape_after_new_game_box.{_tag}", _wm, case_escape_after_new_game_box, 120),
        (f"ctrl_n_after_box.{_tag}", _wm, case_ctrl_n_after_box, 120),
        (f"escape_after_file_dialog.{_tag}", _wm, case_escape_after_file_dialog, 120),
        (f"escape_after_quit_no.{_tag}", _wm, case_escape_after_quit_no, 120),
        (f"escape_after_control_click.{_tag}", _wm, case_escape_after_control_click, 180),
        (f"probe_focus_returns.{_tag}", _wm, case_probe_focus_returns, 120),
    ]
CASES += [
    ("probe_self_check", NO_WM, case_probe_self_check, 60),
    ("probe_backdrop_marks", OPENBOX, case_probe_backdrop_marks, 120),
    ("probe_keep_above", OPENBOX, case_probe_keep_above, 120),
    ("probe_border_only", OPENBOX, case_probe_border_only, 120),
    ("idle_wakeups", OPENBOX, case_idle_wakeups, 120),
]
# Measured alone: another case on the same cores would wake the game up.
SERIAL = {"idle_wakeups"}


def run_case(name, window_manager, function):
    started = time.monotonic()
    try:
        with Session(window_manager) as session:
            try:
                function(session)
            except CaseFailure:
                for program in session.programs:
                    tail = program.log_tail()
                    if tail:
                        print(f"    {program.label} stderr (last lines):\n"
                              + "\n".join("      " + line for line in tail.splitlines()))
                raise
    except Skip as reason:
        print(f"SKIP {name}: {reason}", flush=True)
        return "skip"
    except CaseFailure as failure:
        print(f"FAIL {name}: {failure}", flush=True)
        return "fail"
    except Exception:  # a fault in the test set itself
        print(f"FAIL {name}: error in the case\n{traceback.format_exc()}", flush=True)
        return "fail"
    print(f"PASS {name} ({time.monotonic() - started:.1f} s)", flush=True)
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
    parser.add_argument("--case", action="append", default=[], help="run this case (repeatable)")
    parser.add_argument("--game", default=DEFAULT_GAME)
    parser.add_argument("--probe", default=os.environ.get(
        "DISCORA_WINDOW_PROBE",
        os.path.join(REPO, "build", "tests", "desktop", "discora-window-probe")))
    parser.add_argument("--shots", help="keep screenshots of the openbox cases in this folder")
    parser.add_argument("--idle-seconds", type=float, default=10.0)
    OPTIONS = parser.parse_args()

    if OPTIONS.list:
        for name, _, _, timeout in CASES:
            print(name, timeout, "serial" if name in SERIAL else "parallel")
        return 0
    known = {name: (wm, function) for name, wm, function, _ in CASES}
    unknown = [name for name in OPTIONS.case if name not in known]
    if unknown:
        parser.error("unknown case: " + ", ".join(unknown))
    names = OPTIONS.case or [name for name, *_ in CASES]
    results = [run_case(name, *known[name]) for name in names]
    passed, failed, skipped = (results.count(r) for r in ("pass", "fail", "skip"))
    if len(names) > 1:
        print(f"{passed} passed, {failed} failed, {skipped} skipped")
    if failed:
        return 1
    return SKIP_CODE if skipped == len(names) else 0


if __name__ == "__main__":
    sys.exit(main())
