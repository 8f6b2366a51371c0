"""The desktop sessions on Wayland, with Qt on Wayland itself (QT_QPA_PLATFORM=wayland).

sway, headless (wlroots' headless backend and its pixman renderer): keys through the virtual
keyboard protocol (wtype), the pointer through the virtual pointer protocol (discora-wl-pointer,
built from wl_pointer.c), screenshots through the screen-copy protocol (grim), the windows and
their places from sway's tree (swaymsg -t get_tree).

weston, headless (its pixman renderer): no seat, so neither keys nor a pointer reach a program;
screenshots through weston's screenshooter and the places and stacking of the surfaces from its
scene graph (weston-debug), both offered because weston runs with --debug.

sway refuses to run as root: when the tests run as root, the compositor and every program of the
session run as a plain user (discora-test, made when missing).
"""

import glob
import json
import os
import re
import select
import shutil
import subprocess
import tempfile

from desktop_session import (SCREEN, CaseFailure, Session, Skip, TopLevel, plain_user, require,
                             wait_for)

HERE = os.path.dirname(os.path.abspath(__file__))


def find_wl_pointer():
    """The virtual pointer program: $DISCORA_WL_POINTER, else beside the build's game."""
    if "DISCORA_WL_POINTER" in os.environ:  # set, and empty where the build has none
        named = os.environ["DISCORA_WL_POINTER"]
        return named if named and os.access(named, os.X_OK) else None
    for candidate in glob.glob(os.path.join(HERE, "..", "..", "build*", "tests", "desktop",
                                            "discora-wl-pointer")):
        if os.access(candidate, os.X_OK):
            return os.path.abspath(candidate)
    return None


class WaylandSession(Session):
    qpa = "wayland"

    def __init__(self, **options):
        options.setdefault("user", plain_user())
        super().__init__(**options)

    def wait_socket(self, process, log_name, name=None):
        """Waits for the compositor's socket in the runtime folder and names it in the
        session's environment."""
        def socket():
            if process.poll() is not None:
                raise Skip(f"{self.name} ended at start: " + self.log_tail(log_name))
            found = sorted(os.path.basename(p) for p in glob.glob(
                os.path.join(self.runtime, name or "wayland-*")) if not p.endswith(".lock"))
            return found[0] if found else None
        self.env_display["WAYLAND_DISPLAY"] = wait_for(f"{self.name}'s Wayland socket", socket,
                                                       timeout=20)


class SwaySession(WaylandSession):
    name = "sway"

    def __init__(self, wl_pointer=None, **options):
        require("sway", "swaymsg", "wtype", "grim", why="a sway session")
        super().__init__(**options)
        self.pointer_process = None
        self.wl_pointer = wl_pointer or find_wl_pointer()
        if not self.wl_pointer:
            self.pointer = ("no discora-wl-pointer (it is built with the tests where the "
                            "Wayland client library and the virtual pointer protocol are found)")

    def _start_server(self):
        config = os.path.join(self.folder, "sway.config")
        with open(config, "w") as f:
            f.write(f"output HEADLESS-1 mode {SCREEN[0]}x{SCREEN[1]}\n")
        self.give(config)
        env = self.base_env()
        env.update(WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
        process = self.start_server_process(["sway", "-c", config], "sway.log", env=env)
        self.wait_socket(process, "sway.log")

        def ipc():
            found = glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock"))
            return found[0] if found else None
        self.env_display["SWAYSOCK"] = wait_for("sway's IPC socket", ipc, timeout=20)

        def output_ready():
            result = self.run(["swaymsg", "-r", "-t", "get_outputs"], check=False)
            if result.returncode != 0:
                return False
            return any(o.get("active") and (o["rect"]["width"], o["rect"]["height"]) == SCREEN
                       for o in json.loads(result.stdout))
        wait_for(f"sway's output at {SCREEN[0]}x{SCREEN[1]}", output_ready, timeout=20)
        self._start_input_devices()

    def _start_input_devices(self):
        """A seat offers a program a keyboard and a pointer only while such a device exists, and
        the program binds them when the seat offers them: devices made afresh for each key or
        click race with the program binding them, and the first events go nowhere. So a virtual
        keyboard (a wtype that sleeps) and the virtual pointer stay for the whole session,
        before any program starts; each key press then comes from a wtype of its own."""
        self.start_server_process(["wtype", "-s", "86400000"], "wtype-holder.log")

        def inputs(kind):
            result = self.run(["swaymsg", "-r", "-t", "get_inputs"], check=False)
            return result.returncode == 0 and any(
                i.get("type") == kind for i in json.loads(result.stdout))
        wait_for("sway's seat to have a keyboard", lambda: inputs("keyboard"), timeout=20)
        if self.pointer is not True:
            return
        self.require_reachable(self.wl_pointer)
        self.pointer_process = self.start_server_process(
            [self.wl_pointer, f"{SCREEN[0]}x{SCREEN[1]}", "-"], "wl-pointer.log",
            stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        # Out of the way, in the bottom-left corner.
        self.pointer_steps("move", 4, SCREEN[1] - 4)
        wait_for("sway's seat to have a pointer", lambda: inputs("pointer"), timeout=20)

    # --- input ----------------------------------------------------------------------------

    MODIFIERS = {"ctrl": "ctrl", "control": "ctrl", "alt": "alt", "shift": "shift",
                 "super": "logo"}

    def key(self, *keys):
        """Presses keys (xdotool's way of naming them: alt+F4, ctrl+n, Escape) through a virtual
        keyboard."""
        for k in keys:
            *mods, last = k.split("+")
            argv = ["wtype"]
            for mod in mods:
                argv += ["-M", self.MODIFIERS[mod.lower()]]
            argv += ["-k", last]
            for mod in reversed(mods):
                argv += ["-m", self.MODIFIERS[mod.lower()]]
            self.run(argv)

    def type_text(self, text):
        self.run(["wtype", text])

    def pointer_steps(self, *steps):
        self.cannot("pointer")
        process = self.pointer_process
        if process.poll() is not None:
            raise CaseFailure("the virtual pointer ended: " + self.log_tail("wl-pointer.log"))
        process.stdin.write((" ".join(str(s) for s in steps) + "\n").encode())
        process.stdin.flush()
        ready, _, _ = select.select([process.stdout], [], [], 20)
        answer = process.stdout.readline().decode().strip() if ready else "no answer"
        if answer != "ok":
            raise CaseFailure(f"the virtual pointer could not {' '.join(map(str, steps))}: "
                              f"{answer} {self.log_tail('wl-pointer.log')}")

    def move_pointer(self, x, y):
        self.pointer_steps("move", x, y)

    def click(self, x, y, button=1, repeat=1):
        steps = ["move", x, y]
        for index in range(repeat):
            steps += (["pause", 120] if index else []) + ["click", button]
        self.pointer_steps(*steps)

    def focus_window(self, pid, title):
        """Gives the keyboard to the program's top-level window with that title, as a click into
        it would."""
        escaped = re.escape(title).replace('"', '\\"')
        self.run(["swaymsg", f'[pid={pid} title="^{escaped}$"] focus'])

    # --- output ---------------------------------------------------------------------------

    def screenshot(self, path):
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        inside = os.path.join(self.folder, "shot.png")
        if self.run(["grim", inside], check=False).returncode != 0:
            return False
        shutil.move(inside, path)
        return True

    def sway_tree(self):
        return json.loads(self.run(["swaymsg", "-r", "-t", "get_tree"]).stdout)

    def toplevels(self, pid):
        """The program's windows in sway's tree: the tiled and full-screen ones, then the
        floating ones above them."""
        found = []

        def walk(node):
            if node.get("pid") == pid and node.get("type") in ("con", "floating_con"):
                r = node["rect"]
                found.append(TopLevel(node.get("name") or "", r["x"], r["y"], r["width"],
                                      r["height"], source="sway", id=node.get("id"),
                                      focused=bool(node.get("focused")),
                                      fullscreen=node.get("fullscreen_mode", 0) != 0,
                                      visible=node.get("visible", True)))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(self.sway_tree())
        return found


class WestonSession(WaylandSession):
    name = "weston"
    pointer = "weston's headless backend has no seat: no pointer reaches a program"
    keys = "weston's headless backend has no seat: no key reaches a program"

    def __init__(self, **options):
        require("weston", "weston-screenshooter", "weston-debug", why="a weston session")
        super().__init__(**options)

    def _start_server(self):
        # --debug offers the screenshooter and the scene graph to clients.
        process = self.start_server_process(
            ["weston", "--backend=headless-backend.so", "--use-pixman", f"--width={SCREEN[0]}",
             f"--height={SCREEN[1]}", "--socket=wayland-discora", "--idle-time=0", "--debug"],
            "weston.log")
        self.wait_socket(process, "weston.log", "wayland-discora")

    def key(self, *keys):
        self.cannot("keys")

    def type_text(self, text):
        self.cannot("keys")

    def move_pointer(self, x, y):
        self.cannot("pointer")

    def click(self, x, y, button=1, repeat=1):
        self.cannot("pointer")

    def screenshot(self, path):
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        where = tempfile.mkdtemp(prefix="shot-", dir=self.folder)
        self.give(where)
        result = subprocess.run(["weston-screenshooter"], env=self.base_env(), cwd=where,
                                capture_output=True, timeout=20,
                                **({"user": self.user.uid, "group": self.user.gid,
                                    "extra_groups": []} if self.user.switch else {}))
        shots = glob.glob(os.path.join(where, "*.png"))
        if result.returncode != 0 or not shots:
            return False
        shutil.move(shots[0], path)
        return True

    def scene_graph(self):
        """weston's scene graph as weston-debug prints it once asked (it then keeps streaming
        until it is stopped)."""
        try:
            result = self.run(["weston-debug", "scene-graph"], check=False, timeout=2)
            return result.stdout
        except subprocess.TimeoutExpired as stopped:
            out = stopped.stdout or b""
            return out.decode(errors="replace") if isinstance(out, bytes) else out

    def toplevels(self, pid):
        """The program's surfaces on weston's layers, bottom to top, with their places; weston
        does not tell titles, so the name is the surface's role."""
        found = []
        view = None
        for line in self.scene_graph().splitlines():
            header = re.match(r"\s*View \d+ \(role ([^,]*), PID (\d+)", line)
            if header:
                view = (header.group(1), int(header.group(2)))
                continue
            place = re.match(r"\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", line)
            if place and view:
                role, owner = view
                view = None
                if owner != pid:
                    continue
                x1, y1, x2, y2 = (int(g) for g in place.groups())
                found.append(TopLevel(role, x1, y1, x2 - x1, y2 - y1, source="weston",
                                      fullscreen=(x2 - x1, y2 - y1) == SCREEN))
        found.reverse()  # weston lists the layers from the top down
        return found
