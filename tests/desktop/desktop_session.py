"""A private desktop session for the desktop tests: a display server in memory (an X server with
or without a window manager, or a Wayland compositor), a D-Bus session bus with the
accessibility bus on it, the programs under test, real input, screenshots, and the programs'
windows and controls found by their accessible names (AT-SPI).

    with open_session("sway") as session:
        game = session.start_game("build/bin/discora")
        begin = session.wait_find("Begin", pid=game.pid)
        session.click_on(begin)

Every process started for a session carries the session's mark in its environment; closing the
session ends them all, also those that the D-Bus daemon started on its own (the accessibility
bus), and a later session ends what a killed run left behind. Only the standard library is used
here; the accessibility tree is read by atspi_agent.py, run by a Python that has PyGObject.
"""

import ctypes
import glob
import json
import os
import pwd
import select
import shutil
import signal
import subprocess
import tempfile
import time
from dataclasses import dataclass, field

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = (1280, 1024)
MARK = "DISCORA_DESKTOP_SESSION"
FOLDER_PREFIX = "discora-desktop-"
TEST_USER = "discora-test"

# Lines that every start prints on a machine without sound or with an empty session bus.
NOISE = ("ALSA lib", "PulseAudioService:", "QStandardPaths:", "qt.qpa.wayland: Wayland does not",
         "qt.qpa.wayland: Creating a fake screen")


class Skip(Exception):
    """The case cannot run here: a tool or a program is missing, or the display server cannot do
    what the case needs."""


class CaseFailure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise CaseFailure(message)


def wait_for(what, probe, timeout=10.0, interval=0.15):
    """Polls probe() until it returns something true and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise CaseFailure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def settle(probe, timeout=3.0, interval=0.2):
    """Polls probe() until it gives the same answer twice in a row, and returns that answer
    (the last one when it never settles); for reading a state that is still changing."""
    deadline = time.monotonic() + timeout
    last = probe()
    while time.monotonic() < deadline:
        time.sleep(interval)
        now = probe()
        if now == last:
            return now
        last = now
    return last


def require(*tools, why=""):
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        raise Skip("missing " + ", ".join(missing) + (f" ({why})" if why else "") +
                   "; tools/setup/ensure-packages.sh --desktop installs them")


def _set_death_signal():
    # Runs in a started process before it executes, after any change of user (a change of
    # credentials clears the setting): the process gets SIGTERM when the test run dies, so that
    # not even a killed run leaves a display server or a game behind (Linux).
    try:
        ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    except (OSError, AttributeError):
        pass


def _pid_alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        return True
    return True


def _marked_processes(select_mark):
    """The processes whose environment carries a session mark that select_mark(mark) accepts."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                environ = f.read().split(b"\0")
        except OSError:
            continue
        for item in environ:
            if item.startswith(MARK.encode() + b"="):
                if select_mark(item.split(b"=", 1)[1].decode(errors="replace")):
                    found.append(int(entry))
                break
    return found


def _end_processes(pids):
    for sig in (signal.SIGTERM, signal.SIGKILL):
        for pid in pids:
            try:
                os.kill(pid, sig)
            except (ProcessLookupError, PermissionError):
                pass
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            pids = [pid for pid in pids if _pid_alive(pid) and not _zombie(pid)]
            if not pids:
                return
            time.sleep(0.05)


def _zombie(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def sweep_orphans():
    """Ends what sessions of runs that died left behind: processes marked by a runner that is
    gone, and the sessions' folders."""
    def orphaned(mark):
        runner = mark.split(":", 1)[0]
        return runner.isdigit() and not _pid_alive(int(runner))
    _end_processes(_marked_processes(orphaned))
    for root in {tempfile.gettempdir(), "/tmp"}:
        for folder in glob.glob(os.path.join(root, FOLDER_PREFIX + "*")):
            runner = os.path.basename(folder)[len(FOLDER_PREFIX):].split("-", 1)[0]
            if runner.isdigit() and not _pid_alive(int(runner)) and \
                    not os.environ.get("DISCORA_DESKTOP_KEEP"):
                shutil.rmtree(folder, ignore_errors=True)


@dataclass
class User:
    """Whom the session's programs run as."""
    name: str
    uid: int
    gid: int

    @staticmethod
    def current():
        entry = pwd.getpwuid(os.getuid())
        return User(entry.pw_name, entry.pw_uid, entry.pw_gid)

    @property
    def switch(self):
        return self.uid != os.getuid()


def plain_user():
    """The user a compositor that refuses root runs as: this one when it is not root, else the
    test user, made when it does not exist yet."""
    if os.getuid() != 0:
        return User.current()
    try:
        entry = pwd.getpwnam(TEST_USER)
    except KeyError:
        useradd = shutil.which("useradd") or "/usr/sbin/useradd"
        result = subprocess.run([useradd, "--system", "--no-create-home", "--home-dir",
                                 "/nonexistent", "--shell", "/usr/sbin/nologin", TEST_USER],
                                capture_output=True, text=True)
        try:  # made meanwhile by a case running beside this one, or just now
            entry = pwd.getpwnam(TEST_USER)
        except KeyError:
            raise Skip(f"cannot make the user {TEST_USER}: {result.stderr.strip()}") from None
    return User(entry.pw_name, entry.pw_uid, entry.pw_gid)


@dataclass
class Accessible:
    """An object of a program's accessibility tree as the tests see it; x and y are screen
    coordinates as the program reports them, wx and wy the same relative to its window."""
    name: str
    role: str
    x: int
    y: int
    width: int
    height: int
    wx: int = 0
    wy: int = 0
    states: list = field(default_factory=list)
    id: str = ""
    attributes: dict = field(default_factory=dict)
    path: list = field(default_factory=list)
    pid: int = 0

    @staticmethod
    def from_json(item):
        known = {k: item.get(k) for k in ("name", "role", "x", "y", "width", "height", "wx", "wy",
                                          "states", "id", "attributes", "path", "pid")}
        return Accessible(**{k: v for k, v in known.items() if v is not None})

    @staticmethod
    def all_from_json(items):
        """The objects of a reply that still have a place on the screen: one that is going away
        while the tree is read comes without its extents, and counts as gone."""
        return [Accessible.from_json(item) for item in items
                if all(item.get(k) is not None for k in ("x", "y", "width", "height"))]

    @property
    def center(self):
        return self.x + self.width // 2, self.y + self.height // 2

    @property
    def rect(self):
        return self.x, self.y, self.width, self.height

    def has(self, state):
        return state in self.states

    def __str__(self):
        return f"{self.role} '{self.name}' {self.width}x{self.height}+{self.x}+{self.y}"


@dataclass
class TopLevel:
    """A top-level window of a program as the display server or window manager tells it."""
    name: str
    x: int
    y: int
    width: int
    height: int
    source: str                 # where this came from: "x11", "openbox", "sway", "weston"
    id: object = None           # the window's id there
    focused: bool = False
    fullscreen: bool = False
    visible: bool = True        # false where the server keeps it out of sight (sway)

    def __str__(self):
        flags = "".join((" focused" if self.focused else "", " full screen" if self.fullscreen
                         else "", "" if self.visible else " hidden"))
        return f"'{self.name}' {self.width}x{self.height}+{self.x}+{self.y}{flags}"


def agent_python():
    """A Python with PyGObject and AT-SPI's introspection data, for atspi_agent.py."""
    for candidate in ("/usr/bin/python3", shutil.which("python3")):
        if not candidate or not os.access(candidate, os.X_OK):
            continue
        probe = subprocess.run([candidate, "-c", "import gi; gi.require_version('Atspi', '2.0');"
                                "from gi.repository import Atspi"], capture_output=True)
        if probe.returncode == 0:
            return candidate
    raise Skip("no Python with PyGObject and AT-SPI (python3-gi, gir1.2-atspi-2.0); "
               "tools/setup/ensure-packages.sh --desktop installs them")


class Program:
    """A program started in the session, with a folder of its own for TMPDIR, its state
    (XDG_STATE_HOME) and its output."""

    def __init__(self, session, argv, label, extra_env=None, folder=None):
        self.session = session
        self.folder = folder or session.make_folder(label)
        env = session.program_env(self.folder)
        for name, value in (extra_env or {}).items():  # None takes the variable away
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        self.out_path = os.path.join(self.folder, "stdout.log")
        self.err_path = os.path.join(self.folder, "stderr.log")
        with open(self.out_path, "wb") as out, open(self.err_path, "wb") as err:
            session.give(self.out_path, self.err_path)
            self.process = session.popen(argv, env=env, stdout=out, stderr=err,
                                         cwd=self.folder)
        self.pid = self.process.pid
        self.label = label

    def running(self):
        return self.process.poll() is None

    def output(self):
        with open(self.out_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def log_tail(self, lines=15):
        with open(self.err_path, encoding="utf-8", errors="replace") as f:
            text = [line for line in f.read().splitlines() if not line.startswith(NOISE)]
        return "\n".join(text[-lines:])

    def stop(self):
        if self.process.poll() is not None:
            return
        try:
            os.killpg(self.pid, signal.SIGTERM)
            self.process.wait(timeout=5)
        except ProcessLookupError:
            pass
        except subprocess.TimeoutExpired:
            os.killpg(self.pid, signal.SIGKILL)
            self.process.wait(timeout=5)


class AtSpi:
    """The accessibility tree of the session's programs, through atspi_agent.py."""

    def __init__(self, session):
        self.session = session
        self.process = None

    def start(self):
        python = agent_python()
        self.session.require_reachable(os.path.join(HERE, "atspi_agent.py"), "-r")
        err = open(os.path.join(self.session.folder, "atspi-agent.log"), "wb")
        self.session.give(err.name)
        self.process = self.session.popen(
            [python, os.path.join(HERE, "atspi_agent.py")], env=self.session.program_env(
                self.session.folder), stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=err,
            cwd=self.session.folder)
        err.close()
        hello = self._read(20)
        if not hello or not hello.get("ready"):
            raise Skip(f"the AT-SPI agent did not start: {hello}")

    def _read(self, timeout):
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        if not ready:
            return None
        line = self.process.stdout.readline()
        return json.loads(line) if line else None

    def request(self, op, timeout=30, **arguments):
        if self.process is None or self.process.poll() is not None:
            raise CaseFailure("the AT-SPI agent is not running")
        self.process.stdin.write((json.dumps(dict(op=op, **arguments)) + "\n").encode())
        self.process.stdin.flush()
        answer = self._read(timeout)
        if answer is None:
            raise CaseFailure(f"the AT-SPI agent did not answer {op} within {timeout} s")
        if "error" in answer:
            raise CaseFailure(f"AT-SPI {op}: {answer['error']}")
        return answer["result"]

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None


class Session:
    """The parts every display server shares. A subclass starts its server in _start_server(),
    sets self.env_display (the variables that name it), and provides input and screenshots."""

    name = "?"
    qpa = "xcb"
    # What the server lets the tests do; a reason string where it cannot.
    pointer = True
    keys = True
    screenshots = True

    def __init__(self, user=None):
        self.user = user or User.current()
        self.programs = []
        self.servers = []     # Popen objects of the display server and its helpers
        self.env_display = {}
        self.atspi = AtSpi(self)
        root = "/tmp" if self.user.switch else None
        self.folder = tempfile.mkdtemp(prefix=f"{FOLDER_PREFIX}{os.getpid()}-{self.name}-",
                                       dir=root)
        self.mark = f"{os.getpid()}:{self.folder}"
        self.runtime = self.make_folder("runtime", fresh=False)
        self.home = self.make_folder("home", fresh=False)
        self.bus_address = None

    # --- life cycle -----------------------------------------------------------------------

    def __enter__(self):
        sweep_orphans()
        try:
            self._start_server()
            self._start_bus()
            self.atspi.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def close(self):
        self.atspi.stop()
        for program in reversed(self.programs):
            program.stop()
        for process in reversed(self.servers):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                    process.wait(timeout=5)
                except ProcessLookupError:
                    pass
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait(timeout=5)
        # Whatever the bus started on its own, and anything else that carries the mark.
        _end_processes(_marked_processes(lambda mark: mark == self.mark))
        self.programs, self.servers = [], []
        if not os.environ.get("DISCORA_DESKTOP_KEEP"):
            shutil.rmtree(self.folder, ignore_errors=True)

    def processes(self):
        """The living processes that carry the session's mark: its servers, its programs and
        whatever these started, also those that left their process group."""
        return {pid for pid in _marked_processes(lambda mark: mark == self.mark)
                if not _zombie(pid)}

    def make_folder(self, label, fresh=True):
        """A folder in the session's (a new one each time when fresh), owned by the session's
        user, mode 0700."""
        if fresh:
            path = tempfile.mkdtemp(prefix=label + "-", dir=self.folder)
        else:
            path = os.path.join(self.folder, label)
            os.mkdir(path, 0o700)
        self.give(path)
        return path

    def give(self, *paths):
        if self.user.switch:
            for path in (self.folder, *paths):
                os.chown(path, self.user.uid, self.user.gid)

    def base_env(self):
        env = {name: value for name, value in os.environ.items()
               if name in ("LANG", "LANGUAGE", "TZ", "QT_LOGGING_RULES", "QT_DEBUG_PLUGINS")
               or name.startswith(("LC_", "ASAN_", "UBSAN_", "LSAN_"))}
        env["PATH"] = "/usr/local/bin:/usr/bin:/bin" if self.user.switch else os.environ.get(
            "PATH", "/usr/bin:/bin")
        env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime, USER=self.user.name,
                   LOGNAME=self.user.name, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_CACHE_HOME=os.path.join(self.home, "cache"))
        env[MARK] = self.mark
        env.update(self.env_display)
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        return env

    def program_env(self, folder):
        env = self.base_env()
        env.update(TMPDIR=folder, XDG_STATE_HOME=folder, QT_QPA_PLATFORM=self.qpa,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        # The cases find the game's controls by their English names, whatever language the
        # machine runs in; a case about a translation asks for its language itself.
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        env["LANG"] = "C.UTF-8"
        return env

    def popen(self, argv, env, **options):
        """Starts a process of the session as its user, in a process group of its own."""
        if self.user.switch:
            options.update(user=self.user.uid, group=self.user.gid, extra_groups=[])
        options.setdefault("stdin", subprocess.DEVNULL)
        return subprocess.Popen(argv, env=env, start_new_session=True,
                                preexec_fn=_set_death_signal, **options)

    def start_server_process(self, argv, log_name, env=None, **options):
        with open(os.path.join(self.folder, log_name), "wb") as log:
            self.give(log.name)
            options.setdefault("stdout", log)
            process = self.popen(argv, env=env or self.base_env(), stderr=log, **options)
        self.servers.append(process)
        return process

    def log_tail(self, log_name, words=40):
        try:
            with open(os.path.join(self.folder, log_name), encoding="utf-8",
                      errors="replace") as f:
                return " ".join(f.read().split()[-words:])
        except OSError:
            return ""

    def _start_bus(self):
        require("dbus-daemon", why="a private session bus for the accessibility tree")
        read_end, write_end = os.pipe()
        process = self.start_server_process(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             f"--print-address={write_end}"], "dbus.log", pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            ready, _, _ = select.select([pipe], [], [], 20)
            address = pipe.readline().decode().strip() if ready else ""
        if not address:
            raise Skip("the D-Bus session bus did not start: " + self.log_tail("dbus.log"))
        self.bus_address = address
        del process

    def _start_server(self):
        raise NotImplementedError

    # --- programs -------------------------------------------------------------------------

    def start(self, argv, label, extra_env=None, folder=None):
        program = Program(self, argv, label, extra_env, folder)
        self.programs.append(program)
        return program

    def start_game(self, path, extra_env=None, folder=None, label="discora", args=(),
                   from_deleted_folder=False):
        """Starts the game with args; from_deleted_folder starts it in a folder of its own that
        is removed just before the game begins, as a terminal left in a deleted folder would."""
        if not path or not os.access(path, os.X_OK):
            raise Skip(f"no game program at {path} (build it, or pass --game)")
        self.require_reachable(path)
        argv = [path, *args]
        if from_deleted_folder:
            gone = self.make_folder(label + "-gone")
            argv = ["sh", "-c", 'cd "$1" && rmdir "$1" && shift && exec "$0" "$@"', path, gone,
                    *args]
        return self.start(argv, label, extra_env, folder)

    def require_reachable(self, path, test="-x"):
        """Skips when the session's user cannot run (or read) path: a folder on the way that
        only its owner may enter."""
        if self.user.switch and self.run(["test", test, path], check=False).returncode != 0:
            raise Skip(f"{path} is out of reach of the user {self.user.name}, who runs the "
                       f"{self.name} session (a folder on the way is closed to others)")

    # --- the accessibility tree -----------------------------------------------------------

    def find_all(self, name, role=None, pid=None, prefix=False, under=None):
        """The showing objects with that accessible name (or a name that starts with it), and
        that role when one is given; of one program when pid is given, below the object under
        when that is given."""
        return Accessible.all_from_json(self.atspi.request(
            "find", name=name, role=role, pid=pid, prefix=prefix,
            under=under.path if under else None))

    def inside(self, accessible):
        """Everything showing below accessible."""
        return self.find_all("", pid=accessible.pid, prefix=True, under=accessible)

    def find(self, name, role=None, pid=None, prefix=False):
        """The first showing object with that accessible name (and role), or None."""
        found = self.find_all(name, role, pid, prefix)
        return found[0] if found else None

    def wait_find(self, name, role=None, pid=None, prefix=False, timeout=15):
        what = f"'{name}'" + (f" ({role})" if role else "")
        return wait_for(what, lambda: self.find(name, role, pid, prefix), timeout=timeout)

    def wait_gone(self, name, role=None, pid=None, timeout=10):
        what = f"'{name}'" + (f" ({role})" if role else "") + " to go"
        wait_for(what, lambda: self.find(name, role, pid) is None, timeout=timeout)

    def frames(self, pid):
        """The program's top-level windows as its accessibility tree lists them."""
        return Accessible.all_from_json(self.atspi.request("frames", pid=pid))

    def tree(self, pid=None):
        return "\n".join(self.atspi.request("tree", pid=pid))

    # --- input and output: per display server ---------------------------------------------

    def cannot(self, what):
        """Skips the case when the server cannot do what (pointer, keys, screenshots)."""
        reason = getattr(self, what)
        if reason is not True:
            raise Skip(f"{self.name}: {reason}")

    def click_on(self, accessible, button=1, repeat=1):
        x, y = accessible.center
        self.click(x, y, button, repeat)

    def click(self, x, y, button=1, repeat=1):
        raise NotImplementedError

    def move_pointer(self, x, y):
        raise NotImplementedError

    def key(self, *keys):
        raise NotImplementedError

    def type_text(self, text):
        raise NotImplementedError

    def screenshot(self, path):
        raise NotImplementedError

    def toplevels(self, pid):
        """The program's top-level windows as the display server sees them, bottom to top where
        the server tells the stacking; empty where it tells nothing."""
        return []

    def focus_window(self, pid, title):
        raise NotImplementedError

    def holds_keys(self, pid, title):
        """Whether the program's top-level window with that title holds the keyboard focus; None
        where the server does not tell."""
        tops = self.toplevels(pid)
        if not tops:
            return None
        return any(t.name == title and t.focused for t in tops)

    def run(self, argv, check=True, timeout=20, env=None):
        """Runs a tool of the session as the session's user and returns its result."""
        options = {}
        if self.user.switch:
            options.update(user=self.user.uid, group=self.user.gid, extra_groups=[])
        result = subprocess.run(argv, env=env or self.base_env(), capture_output=True, text=True,
                                timeout=timeout, cwd=self.folder, **options)
        if check and result.returncode != 0:
            said = (result.stderr or result.stdout).strip()
            raise CaseFailure(f"{' '.join(argv)} failed: {said}")
        return result


SERVERS = ("openbox", "nowm", "sway", "weston")


def open_session(server, **options):
    """A session on the named display server: openbox, nowm (an X server without a window
    manager), sway or weston."""
    if server in ("openbox", "nowm"):
        from x11_session import X11Session
        return X11Session(window_manager=server == "openbox", **options)
    if server == "sway":
        from wayland_session import SwaySession
        return SwaySession(**options)
    if server == "weston":
        from wayland_session import WestonSession
        return WestonSession(**options)
    raise ValueError(f"unknown display server {server}")
