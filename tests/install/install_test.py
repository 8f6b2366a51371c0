#!/usr/bin/env python3
"""Installs the build into a fresh prefix and checks what a user gets.

    install_test.py BUILD_DIR APP_ID CHECK

CHECK is one of:
  layout    the program in bin, its files (translations and their help included) in
            share/discora, the man page, the MIME type, the
            icons; the installed program starts from another folder and stays up
  desktop   desktop-file-validate accepts the desktop entry (skipped when not installed)
  metainfo  appstreamcli accepts the AppStream metainfo (skipped when not installed)
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

SKIP = 77
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def install(build, prefix):
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                   stdout=subprocess.DEVNULL)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return struct.unpack(">II", head[16:24])


def check_layout(build, prefix, app_id):
    failures = []

    def expect(ok, what):
        if not ok:
            failures.append(what)

    program = os.path.join(prefix, "bin", "discora")
    expect(os.access(program, os.X_OK), "the program is executable")
    home = os.path.join(prefix, "share", "discora")
    for name in ("license.txt", "help/contents.html", "help/new-game.html", "help/licence.html",
                 "help/hints-and-tactics.html", "sounds/place.trb", "sounds/hover.trb",
                 "sounds/err.trb", "sounds/noway.trb", "sounds/discora1.mid",
                 "sounds/discora2.mid"):
        expect(os.path.isfile(os.path.join(home, name)), f"{name} in share/discora")
    # Each translation the build made, and the help pages of its language.
    built = os.path.join(build, "bin", "translations")
    for qm in sorted(os.listdir(built)) if os.path.isdir(built) else []:
        expect(os.path.isfile(os.path.join(home, "translations", qm)),
               f"translations/{qm} in share/discora")
        language = qm[len("discora_"):-len(".qm")]
        expect(os.path.isfile(os.path.join(home, "help", language, "contents.html")),
               f"help/{language}/contents.html in share/discora")
    with open(os.path.join(home, "license.txt"), encoding="utf-8") as f:
        expect(f.readline().strip() == "MIT License", "license.txt is the project's licence")
    share = os.path.join(prefix, "share")
    expect(os.path.isfile(os.path.join(share, "applications", app_id + ".desktop")),
           "desktop entry")
    expect(os.path.isfile(os.path.join(share, "man", "man6", "discora.6")), "man page")
    expect(os.path.isfile(os.path.join(share, "mime", "packages", app_id + ".xml")), "MIME type")
    expect(os.path.isfile(os.path.join(share, "metainfo", app_id + ".metainfo.xml")),
           "metainfo")
    for side in ICON_SIZES:
        icon = os.path.join(share, "icons", "hicolor", f"{side}x{side}", "apps", app_id + ".png")
        if not os.path.isfile(icon):
            failures.append(f"icon {side}x{side}")
            continue
        expect(png_size(icon) == (side, side), f"icon {side}x{side} has its size")
        mime_icon = os.path.join(share, "icons", "hicolor", f"{side}x{side}", "mimetypes",
                                 "application-x-discora-game.png")
        expect(os.path.isfile(mime_icon) and png_size(mime_icon) == (side, side),
               f"saved-game icon {side}x{side}")

    # The installed program, started through the link from an unrelated folder, starts and
    # waits in its new-game dialog.
    elsewhere = tempfile.mkdtemp(prefix="discora-elsewhere-")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", TMPDIR=elsewhere,
               XDG_STATE_HOME=os.path.join(elsewhere, "state"))
    proc = subprocess.Popen([program], cwd=elsewhere, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)
    time.sleep(3)
    running = proc.poll() is None
    proc.kill()
    output = proc.communicate()[0].decode(errors="replace")
    expect(running, "the installed program keeps running: " + output[-400:])
    shutil.rmtree(elsewhere, ignore_errors=True)
    return failures


def check_with(tool, args, path):
    if not shutil.which(tool):
        print(f"{tool} is not installed; skipped")
        sys.exit(SKIP)
    result = subprocess.run([tool, *args, path], capture_output=True, text=True)
    print(result.stdout, result.stderr)
    return [] if result.returncode == 0 else [f"{tool} rejects {os.path.basename(path)}"]


def main():
    build, app_id, check = sys.argv[1:4]
    prefix = tempfile.mkdtemp(prefix="discora-install-")
    try:
        install(build, prefix)
        share = os.path.join(prefix, "share")
        if check == "layout":
            failures = check_layout(build, prefix, app_id)
        elif check == "desktop":
            failures = check_with("desktop-file-validate", [],
                                  os.path.join(share, "applications", app_id + ".desktop"))
        elif check == "metainfo":
            failures = check_with("appstreamcli", ["validate", "--no-net"],
                                  os.path.join(share, "metainfo", app_id + ".metainfo.xml"))
        else:
            sys.exit(f"unknown check {check}")
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
    for failure in failures:
        print("FAILED:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
