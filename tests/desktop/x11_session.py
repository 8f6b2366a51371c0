"""The desktop session on X11: an X server in memory (Xvfb) on a display it picks itself, with the
openbox window manager or without a window manager; input through the X server (xdotool),
screenshots of the root window (ImageMagick's import), the windows from the X server (xprop,
xwininfo) and, with openbox, the stacking it keeps (_NET_CLIENT_LIST_STACKING)."""

import os
import re
import select
import shutil

from desktop_session import SCREEN, CaseFailure, Session, Skip, TopLevel, require, wait_for


class X11Session(Session):
    qpa = "xcb"

    def __init__(self, window_manager=True, **options):
        self.window_manager = window_manager
        self.name = "openbox" if window_manager else "nowm"
        require("Xvfb", "xdotool", "xprop", "xwininfo",
                *(["openbox"] if window_manager else []), why="an X session")
        super().__init__(**options)
        self.screenshots = True if shutil.which("import") else "no ImageMagick (import)"

    def _start_server(self):
        # Xvfb picks a free display itself and writes its number to the pipe.
        read_end, write_end = os.pipe()
        width, height = SCREEN
        self.start_server_process(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"], "Xvfb.log", pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            ready, _, _ = select.select([pipe], [], [], 20)
            number = pipe.readline().strip() if ready else b""
        if not number.isdigit():
            raise Skip("Xvfb did not start: " + self.log_tail("Xvfb.log"))
        self.env_display = {"DISPLAY": ":" + number.decode()}
        wait_for("the X server to answer",
                 lambda: self.run(["xprop", "-root", "-len", "1", "_NET_SUPPORTED"],
                                  check=False).returncode == 0, timeout=20)
        if self.window_manager:
            self.start_server_process(["openbox", "--sm-disable"], "openbox.log")
            wait_for("openbox to manage the screen", self.window_manager_running, timeout=20)

    # --- input ----------------------------------------------------------------------------

    def xdotool(self, *args):
        return self.run(["xdotool", *[str(a) for a in args]]).stdout

    def key(self, *keys):
        """Presses keys as a player does (xdotool's names: alt+F4, ctrl+n, Escape, Return),
        into whatever holds the keyboard focus."""
        for k in keys:
            self.xdotool("key", "--delay", 60, k)

    def type_text(self, text):
        self.xdotool("type", "--delay", 60, text)

    def move_pointer(self, x, y):
        self.xdotool("mousemove", "--sync", x, y)

    def click(self, x, y, button=1, repeat=1):
        self.move_pointer(x, y)
        self.xdotool("click", "--repeat", repeat, "--delay", 120, button)

    def focus_window(self, pid, title):
        """Gives the keyboard to the program's top-level window with that title, as a click into
        it would."""
        for window in self.toplevels(pid):
            if window.name == title:
                self.xdotool("windowfocus", window.id)
                return
        raise CaseFailure(f'no window "{title}" to give the keyboard to')

    # --- output ---------------------------------------------------------------------------

    def screenshot(self, path):
        if self.screenshots is not True:
            return False
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        return self.run(["import", "-window", "root", path], check=False).returncode == 0

    # --- the windows ----------------------------------------------------------------------

    def property(self, window, name):
        """The values of a window property as xprop prints them (None when it is not set)."""
        argv = ["xprop", "-root", name] if window == "root" else ["xprop", "-id", str(window), name]
        out = self.run(argv, check=False).stdout.strip()
        if not out or "not found" in out or "no such atom" in out:
            return None
        for separator in ("=", "#", ":"):
            if separator in out:
                value = out.split(separator, 1)[1]
                return [v.strip().strip('"') for v in value.split(",") if v.strip()]
        return None

    def numbers(self, window, name):
        try:
            return [int(v, 0) for v in self.property(window, name) or []]
        except ValueError:
            return []

    def window_manager_running(self):
        check = self.numbers("root", "_NET_SUPPORTING_WM_CHECK")
        return bool(check) and self.numbers(check[0], "_NET_SUPPORTING_WM_CHECK") == check[:1]

    def geometry(self, wid):
        out = self.run(["xwininfo", "-id", str(wid)], check=False).stdout
        fields = dict(re.findall(r"^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height"
                                 r"|Map State):\s*(\S+)", out, re.M))
        if len(fields) < 5:
            return None
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]), fields["Map State"])

    def focused_window(self):
        out = self.run(["xdotool", "getwindowfocus"], check=False).stdout.strip()
        return int(out) if out.isdigit() else None

    def toplevels(self, pid):
        """The program's mapped top-level windows: with openbox in its stacking order (bottom to
        top), without a window manager in the X server's order of the root's children."""
        if self.window_manager:
            order = self.numbers("root", "_NET_CLIENT_LIST_STACKING")
        else:
            out = self.run(["xwininfo", "-root", "-children"], check=False).stdout
            # xwininfo lists the children from the top of the stack down.
            order = [int(w, 16) for w in reversed(re.findall(r"^\s+(0x[0-9a-f]+)", out, re.M))]
        mine = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                        check=False).stdout.split()
        mine = {int(w) for w in mine}
        focus = self.focused_window()
        found = []
        for wid in order:
            if wid not in mine:
                continue
            geometry = self.geometry(wid)
            if not geometry or geometry[4] != "IsViewable":
                continue
            name = self.run(["xdotool", "getwindowname", str(wid)], check=False).stdout.strip()
            states = self.property(wid, "_NET_WM_STATE") or []
            found.append(TopLevel(name, *geometry[:4], source=self.name, id=wid,
                                  focused=wid == focus,
                                  fullscreen="_NET_WM_STATE_FULLSCREEN" in states
                                  or geometry[2:4] == SCREEN))
        return found
