#!/usr/bin/env python3
"""The installed game on a real X desktop: installs the build into a fresh prefix, starts
PREFIX/bin/discora from a folder of its own, and asks for the help from the new-game dialog with
F1. The help window shows the dialog's own page only when the program found its help through its
own folder.

    installed_game_test.py BUILD_DIR [--shots DIR]

--shots keeps pictures of the help window on its pages and of the About box.
Exit code 77 (skipped) when Xvfb or xdotool are missing.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))

from xsession import SCREEN, CaseFailure, Session, Skip, wait_for  # noqa: E402

DIALOG_SIZE = (388, 221)
BEGIN_IN_DIALOG = (238, 184)


def window(session, pid, name, size=None):
    for w in session.windows(pid):
        if w.name == name and (size is None or (w.width, w.height) == size):
            return w
    return None


def run(build, shots):
    prefix = tempfile.mkdtemp(prefix="discora-install-")
    try:
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        with Session(window_manager=None) as session:
            game = session.start([os.path.join(prefix, "bin", "discora")], "installed")
            pid = game.pid
            dialog = wait_for("the new-game dialog",
                              lambda: window(session, pid, "Discora", DIALOG_SIZE), timeout=30)
            session.click(dialog.x + dialog.width // 2, dialog.y + 20)
            session.key("F1")
            help_window = wait_for("the help on the new-game dialog",
                                   lambda: window(session, pid, "Discora Help - Starting a new game"),
                                   timeout=10)
            if not shots:
                return
            os.makedirs(shots, exist_ok=True)
            session.screenshot(os.path.join(shots, "help-new-game.png"))
            session.click(dialog.x + BEGIN_IN_DIALOG[0], dialog.y + BEGIN_IN_DIALOG[1])
            game_window = wait_for("the game window", lambda: next(
                (w for w in session.windows(pid) if w.name == "Discora"
                 and (w.width, w.height) not in (SCREEN, DIALOG_SIZE)), None), timeout=20)

            def help_menu(letter):
                # The game window's status line takes the focus back from the help window.
                session.click(game_window.x + 200, game_window.y + game_window.height - 10)
                session.key("alt+h", letter)

            help_menu("t")
            wait_for("Hints & Tactics",
                     lambda: window(session, pid, "Discora Help - Hints & Tactics"))
            session.screenshot(os.path.join(shots, "help-hints.png"))
            help_menu("i")
            wait_for("the contents", lambda: window(session, pid, "Discora Help - Discora Help"))
            session.screenshot(os.path.join(shots, "help-contents.png"))
            session.click(help_window.x + help_window.width - 30, help_window.y + 12)
            help_menu("a")
            wait_for("the About box", lambda: window(session, pid, "About Discora"))
            time.sleep(0.5)
            session.screenshot(os.path.join(shots, "about.png"))
    finally:
        shutil.rmtree(prefix, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--shots")
    args = parser.parse_args()
    try:
        run(args.build, args.shots)
    except Skip as why:
        print("SKIP:", why)
        sys.exit(77)
    except CaseFailure as failure:
        print("FAIL:", failure)
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
