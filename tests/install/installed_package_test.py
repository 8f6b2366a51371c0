#!/usr/bin/env python3
"""The Debian package as apt installed it: its files where Debian puts a game's, and the
installed game started once from an unrelated folder.

    installed_package_test.py

The game runs offscreen with a state folder of the test's own. It counts as started once it
listens for a second start in that folder and answers one (the second start then ends at once
with status 0); SIGTERM then ends it as a logout would, which writes the settings file there.
"""
import gzip
import os
import shutil
import subprocess
import sys
import tempfile
import time

GAME = "/usr/games/discora"
DATA = "/usr/share/games/discora"


def wait_for(what, check, seconds, process=None):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if check():
            return
        if process is not None and process.poll() is not None:
            raise AssertionError(f"the game ended (status {process.returncode}) before {what}")
        time.sleep(0.1)
    raise AssertionError(f"no {what} within {seconds} s")


def check_files(failures):
    def expect(ok, what):
        if not ok:
            failures.append(what)

    expect(os.access(GAME, os.X_OK), GAME)
    expect(not os.path.exists("/usr/bin/discora"), "nothing in /usr/bin")
    for name in ("license.txt", "help/contents.html", "sounds/place.trb", "sounds/discora1.mid"):
        expect(os.path.isfile(os.path.join(DATA, name)), f"{DATA}/{name}")
    expect(os.path.isfile("/usr/share/doc/discora/copyright"), "copyright")
    expect(os.path.isfile("/usr/share/doc/discora/changelog.gz"), "changelog")
    man = "/usr/share/man/man6/discora.6.gz"
    expect(os.path.isfile(man) and b".TH DISCORA 6" in gzip.open(man).read(), "man page")
    desktop = "/usr/share/applications/org.example.discora.desktop"
    with open(desktop, encoding="utf-8") as f:
        entry = f.read()
    expect("MimeType=application/x-discora-game;" in entry, "desktop entry's MimeType")
    expect(f"Exec={GAME} %f" in entry, "desktop entry's Exec")
    expect("StartupWMClass=org.example.discora\n" in entry, "desktop entry's StartupWMClass")
    expect(os.path.isfile("/usr/share/mime/packages/org.example.discora.xml"), "MIME type")
    expect(os.path.isfile(
        "/usr/share/icons/hicolor/48x48/mimetypes/application-x-discora-game.png"), "type icon")
    file_type = subprocess.run(["file", "-L", GAME], capture_output=True, text=True).stdout \
        if shutil.which("file") else "stripped"
    expect("not stripped" not in file_type, "stripped program: " + file_type)


def check_run(failures):
    elsewhere = tempfile.mkdtemp(prefix="discora-elsewhere-")
    runtime = tempfile.mkdtemp(prefix="discora-runtime-")
    state = os.path.join(elsewhere, "state")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_STATE_HOME=state,
               XDG_RUNTIME_DIR=runtime, HOME=elsewhere)
    try:
        version = subprocess.run([GAME, "--version"], cwd=elsewhere, env=env,
                                 capture_output=True, text=True, timeout=30)
        if version.returncode != 0 or not version.stdout.startswith("discora "):
            failures.append(f"--version: {version.returncode} {version.stdout!r}")
        wrong = subprocess.run([GAME, "--no-such-option"], cwd=elsewhere, env=env,
                               capture_output=True, text=True, timeout=30)
        if wrong.returncode != 2 or len(wrong.stderr.splitlines()) != 1:
            failures.append(f"unknown option: {wrong.returncode} {wrong.stderr!r}")

        log = open(os.path.join(elsewhere, "game.log"), "wb")
        game = subprocess.Popen([GAME], cwd=elsewhere, env=env, stdout=log,
                                stderr=subprocess.STDOUT)
        folder = os.path.join(state, "discora")
        try:
            wait_for("socket in the state folder",
                     lambda: os.path.exists(os.path.join(folder, "discora.sock")), 60, game)
            second = subprocess.run([GAME], cwd=elsewhere, env=env, timeout=60,
                                    capture_output=True, text=True)
            if second.returncode != 0:
                failures.append(f"a second start: status {second.returncode} {second.stderr}")
            if game.poll() is not None:
                failures.append("the installed game ended after the second start")
            game.terminate()
            game.wait(timeout=30)
            if not os.path.isfile(os.path.join(folder, "discora.ini")):
                failures.append("no settings written in the state folder at the end")
            if os.stat(folder).st_mode & 0o077:
                failures.append("the state folder is open to others")
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
        log.close()
        with open(log.name, encoding="utf-8", errors="replace") as f:
            print(f.read()[-2000:])
    finally:
        shutil.rmtree(elsewhere, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)


def main():
    failures = []
    check_files(failures)
    check_run(failures)
    for failure in failures:
        print("FAILED:", failure)
    print("installed package:", "FAILED" if failures else "passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
