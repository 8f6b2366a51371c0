"""A private X session for the desktop tests: an X server in memory (Xvfb), optionally the
openbox window manager, the programs under test, and real input through the X server (xdotool).

Everything started here is stopped when the session closes, also when a case fails or is
interrupted. Only the standard library is used.
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

SCREEN = (1280, 1024)

# Lines that every start prints on a machine without sound or a session bus.
NOISE = ("ALSA lib", "PulseAudioService:", "QStandardPaths:")


# A case that cannot run here (a tool or a program is missing) raises Skip; the runner maps it to
# the skip exit code.
class Skip(Exception):
    pass


class CaseFailure(AssertionError):
    pass


def require_tools(window_manager):
    tools = ["Xvfb", "xdotool", "xprop", "xwininfo"]
    if window_manager == "openbox":
        tools.append("openbox")
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        raise Skip("missing " + ", ".join(missing) +
                   " (tools/setup/ensure-packages.sh --desktop installs them)")


def wait_for(what, probe, timeout=10.0, interval=0.1):
    """Polls probe() until it returns something true and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise CaseFailure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def die_with_parent():
    """Run in a started process before it executes: it gets SIGTERM when the test set dies, so
    that not even a killed run leaves an X server or a game behind (Linux)."""
    try:
        ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    except (OSError, AttributeError):
        pass


class Window:
    def __init__(self, wid, name, x, y, width, height):
        self.id, self.name = wid, name
        self.x, self.y, self.width, self.height = x, y, width, height

    def __repr__(self):
        return f"0x{self.id:x} '{self.name}' {self.width}x{self.height}+{self.x}+{self.y}"


class Program:
    """A program started in the session, with its own folder for TMPDIR, HOME and its output."""

    def __init__(self, session, argv, label, extra_env=None):
        self.folder = tempfile.mkdtemp(prefix=label + "-", dir=session.folder)
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(session.env)
        env.update({
            "TMPDIR": self.folder,
            "HOME": self.folder,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
            "QT_QPA_PLATFORM": "xcb",
        })
        env.update(extra_env or {})
        self.out_path = os.path.join(self.folder, "stdout.log")
        self.err_path = os.path.join(self.folder, "stderr.log")
        with open(self.out_path, "wb") as out, open(self.err_path, "wb") as err:
            self.process = subprocess.Popen(argv, env=env, stdout=out, stderr=err,
                                            stdin=subprocess.DEVNULL, cwd=self.folder,
                                            start_new_session=True, preexec_fn=die_with_parent)
        self.pid = self.process.pid
        self.label = label

    def running(self):
        return self.process.poll() is None

    def output(self):
        with open(self.out_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def output_lines(self):
        return self.output().splitlines()

    def log_tail(self, lines=15):
        with open(self.err_path, encoding="utf-8", errors="replace") as f:
            text = [line for line in f.read().splitlines() if not line.startswith(NOISE)]
        return "\n".join(text[-lines:])

    def stop(self):
        if self.process.poll() is not None:
            return
        try:
            os.killpg(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(self.pid, signal.SIGKILL)
            self.process.wait(timeout=5)


class Session:
    """An X server on a free display, optionally with openbox; a context manager."""

    def __init__(self, window_manager="openbox", work_root=None):
        require_tools(window_manager)
        self.window_manager = window_manager
        self.folder = tempfile.mkdtemp(prefix="discora-desktop-", dir=work_root)
        self.programs = []
        self.server = None
        self.manager = None
        self.display = None
        self.env = None

    # --- life cycle -----------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start_server()
            if self.window_manager == "openbox":
                self._start_openbox()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _start_server(self):
        # Xvfb picks a free display itself and writes its number to the pipe.
        read_end, write_end = os.pipe()
        width, height = SCREEN
        with open(os.path.join(self.folder, "Xvfb.log"), "wb") as log:
            self.server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=log, stderr=log, stdin=subprocess.DEVNULL,
                start_new_session=True, preexec_fn=die_with_parent)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n") and time.monotonic() < deadline:
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip().isdigit():
            raise Skip("Xvfb did not start: " + self._file_tail("Xvfb.log"))
        self.display = ":" + number.strip().decode()
        self.env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER",
                     "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.env["DISPLAY"] = self.display
        wait_for("the X server to answer",
                 lambda: self.run(["xprop", "-root", "-len", "1", "_NET_SUPPORTED"],
                                  check=False).returncode == 0, timeout=20)

    def _start_openbox(self):
        home = tempfile.mkdtemp(prefix="openbox-", dir=self.folder)
        env = dict(self.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"))
        with open(os.path.join(self.folder, "openbox.log"), "wb") as log:
            self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=log,
                                            stderr=log, stdin=subprocess.DEVNULL,
                                            start_new_session=True, preexec_fn=die_with_parent)
        wait_for("openbox to manage the screen", self.window_manager_running, timeout=20)

    def close(self):
        for program in reversed(self.programs):
            program.stop()
        for process in (self.manager, self.server):
            if process is None or process.poll() is not None:
                continue
            try:
                os.killpg(process.pid, signal.SIGTERM)
                process.wait(timeout=5)
            except ProcessLookupError:
                pass
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait(timeout=5)
        self.programs, self.manager, self.server = [], None, None
        if not os.environ.get("DISCORA_DESKTOP_KEEP"):
            shutil.rmtree(self.folder, ignore_errors=True)

    def _file_tail(self, name):
        try:
            with open(os.path.join(self.folder, name), encoding="utf-8", errors="replace") as f:
                return " ".join(f.read().split()[-30:])
        except OSError:
            return ""

    def start(self, argv, label, extra_env=None):
        program = Program(self, argv, label, extra_env)
        self.programs.append(program)
        return program

    # --- X tools --------------------------------------------------------------------------

    def run(self, argv, check=True, timeout=20):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True,
                                timeout=timeout)
        if check and result.returncode != 0:
            raise CaseFailure(f"{' '.join(argv)} failed: {result.stderr.strip()}")
        return result

    def xdotool(self, *args):
        return self.run(["xdotool", *[str(a) for a in args]]).stdout

    def key(self, *keys):
        """Presses keys as a player does, into whatever holds the keyboard focus."""
        for k in keys:
            self.xdotool("key", k)
            time.sleep(0.15)

    def move_pointer(self, x, y):
        self.xdotool("mousemove", "--sync", x, y)

    def click(self, x, y, button=1, repeat=1):
        self.move_pointer(x, y)
        time.sleep(0.1)
        self.xdotool("click", "--repeat", repeat, "--delay", 120, button)
        time.sleep(0.2)

    def focused_window(self):
        out = self.run(["xdotool", "getwindowfocus"], check=False).stdout.strip()
        return int(out) if out.isdigit() else None

    def property(self, window, name):
        """The values of a window property as xprop prints them (None when it is not set)."""
        argv = ["xprop", "-root", name] if window == "root" else ["xprop", "-id", str(window), name]
        out = self.run(argv, check=False).stdout.strip()
        if not out or "not found" in out or "no such atom" in out:
            return None
        if "=" in out:
            value = out.split("=", 1)[1]
        elif "#" in out:
            value = out.split("#", 1)[1]
        elif ":" in out:
            value = out.split(":", 1)[1]
        else:
            return None
        return [v.strip() for v in value.split(",") if v.strip()]

    def atoms(self, window, name):
        """The atom names in an ATOM-list property; e.g. _NET_WM_STATE."""
        values = self.property(window, name) or []
        if values and values[0].startswith("protocols"):
            values[0] = values[0].split()[-1]
        return values

    def numbers(self, window, name):
        return [int(v, 0) for v in self.property(window, name) or []]

    def window_manager_running(self):
        check = self.numbers("root", "_NET_SUPPORTING_WM_CHECK")
        return bool(check) and self.numbers(check[0], "_NET_SUPPORTING_WM_CHECK") == check[:1]

    def stacking(self):
        """The managed windows from the bottom to the top (needs a window manager)."""
        return self.numbers("root", "_NET_CLIENT_LIST_STACKING")

    def geometry(self, wid):
        out = self.run(["xwininfo", "-id", str(wid)], check=False).stdout
        fields = dict(re.findall(r"^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height"
                                 r"|Map State):\s*(\S+)", out, re.M))
        if len(fields) < 5:
            return None
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]), fields["Map State"])

    def windows(self, pid):
        """The program's mapped top-level windows (by _NET_WM_PID), each with its geometry."""
        out = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                       check=False).stdout
        found = []
        for line in out.split():
            wid = int(line)
            geometry = self.geometry(wid)
            if not geometry or geometry[4] != "IsViewable":
                continue
            name = self.run(["xdotool", "getwindowname", str(wid)], check=False).stdout.strip()
            found.append(Window(wid, name, *geometry[:4]))
        return found

    def window_named(self, pid, title):
        for window in self.windows(pid):
            if window.name == title:
                return window
        return None

    def screenshot(self, path):
        if shutil.which("import") is None:
            return False
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        return self.run(["import", "-window", "root", path], check=False).returncode == 0
