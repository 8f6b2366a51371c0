#!/usr/bin/env python3
"""The installed game on a real X desktop: installs the build into a fresh prefix, starts
PREFIX/bin/discora from a folder of its own, and asks for the help from the new-game dialog with
F1. The help window shows the dialog's own page only when the program found its help through its
own folder.

    installed_game_test.py BUILD_DIR [--shots DIR]

--shots keeps a picture of the help window on that page.
Exit code 77 (skipped) when Xvfb, xdotool or the accessibility tools are missing.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))

from desktop_session import CaseFailure, Skip, wait_for  # noqa: E402
from x11_session import X11Session  # noqa: E402

HELP_TITLE = "Discora Help - Starting a new game"


def run(build, shots):
    prefix = tempfile.mkdtemp(prefix="discora-install-")
    try:
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        with X11Session(window_manager=False) as session:
            game = session.start_game(os.path.join(prefix, "bin", "discora"), label="installed")
            pid = game.pid
            # The dialog's own control: a click into the dialog gives it the keys.
            begin = session.wait_find("Begin", pid=pid, timeout=30)
            session.click(begin.x - 150, begin.y - 20)
            session.key("F1")
            # The help stands on the desk as a frame of the game's: found by its accessible
            # name rather than as a window of its own.
            wait_for("the help on the new-game dialog",
                     lambda: session.find(HELP_TITLE, pid=pid), timeout=10)
            if shots:
                os.makedirs(shots, exist_ok=True)
                session.screenshot(os.path.join(shots, "help-new-game.png"))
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
