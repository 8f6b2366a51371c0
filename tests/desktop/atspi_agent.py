#!/usr/bin/env python3
"""Reads the accessibility tree (AT-SPI) of the programs on one D-Bus session for the desktop
tests, on behalf of a test session that may run as another user or talk to several buses.

It is started with the session's environment (DBUS_SESSION_BUS_ADDRESS) and answers one JSON
request per line on stdin with one JSON line on stdout:

    {"op": "apps"}                                 the applications: name and process id
    {"op": "find", "pid": P, "name": N,            the showing objects of process P (every
     "role": R, "prefix": false, "under": U}       application when P is null) whose name is N,
                                                   or starts with N when prefix is true, whose
                                                   role name is R when R is given, and that lie
                                                   below the object at path U when U is given
    {"op": "frames", "pid": P}                     the application's top-level children
    {"op": "tree", "pid": P, "depth": D}           everything showing, for a diagnosis

Each object comes back with its name, role, states, the accessible id and attributes, its
extents in screen coordinates (x, y, width, height) and in window coordinates (wx, wy), and its
path of child indices from the application. A failed request answers {"error": "..."}.
"""

import json
import sys

sys.dont_write_bytecode = True

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as missing:
    print(json.dumps({"error": f"no AT-SPI for Python: {missing}"}), flush=True)
    sys.exit(3)

# A program that stops answering must not hang the tests: three seconds for a call, and the
# same while an application starts.
Atspi.set_timeout(3000, 3000)

SCREEN, WINDOW = Atspi.CoordType.SCREEN, Atspi.CoordType.WINDOW


def states_of(node):
    try:
        states = node.get_state_set()
    except Exception:  # noqa: BLE001 - an object that went away
        return []
    return [s.value_nick for s in states.get_states()]


def describe(node, path):
    item = {"name": node.get_name() or "", "role": node.get_role_name() or "", "path": path}
    try:
        extents = node.get_extents(SCREEN)
        item.update(x=extents.x, y=extents.y, width=extents.width, height=extents.height)
        local = node.get_extents(WINDOW)
        item.update(wx=local.x, wy=local.y)
    except Exception:  # noqa: BLE001 - an object without the Component interface
        item.update(x=None, y=None, width=None, height=None, wx=None, wy=None)
    item["states"] = states_of(node)
    try:
        item["id"] = node.get_accessible_id() or ""
    except Exception:  # noqa: BLE001 - older AT-SPI
        item["id"] = ""
    try:
        item["attributes"] = dict(node.get_attributes() or {})
    except Exception:  # noqa: BLE001
        item["attributes"] = {}
    return item


def settle():
    """Handles the signals that arrived meanwhile (applications that came or went): the agent
    runs no main loop of its own."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def applications(pid=None):
    settle()
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()
    found = []
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is None:
            continue
        try:
            app.clear_cache()
            app_pid = app.get_process_id()
        except Exception:  # noqa: BLE001 - an application that just ended
            continue
        if pid is None or app_pid == pid:
            found.append((app, app_pid))
    return found


def walk(node, path, depth, visit):
    """Visits the showing objects below node; a hidden object hides what it holds."""
    if depth < 0:
        return
    try:
        count = node.get_child_count()
    except Exception:  # noqa: BLE001
        return
    for index in range(count):
        try:
            child = node.get_child_at_index(index)
        except Exception:  # noqa: BLE001
            continue
        if child is None:
            continue
        states = states_of(child)
        if "showing" not in states and "visible" not in states:
            continue
        child_path = path + [index]
        visit(child, child_path)
        walk(child, child_path, depth - 1, visit)


def find(request):
    name, role = request["name"], request.get("role")
    prefix = request.get("prefix", False)
    under = request.get("under") or []
    found = []

    def visit(node, path):
        if path[:len(under)] != under or path == under:
            return
        try:
            text = node.get_name() or ""
            if (text.startswith(name) if prefix else text == name) and (
                    role is None or node.get_role_name() == role):
                item = describe(node, path)
                item["pid"] = app_pid
                found.append(item)
        except Exception:  # noqa: BLE001 - gone meanwhile
            pass

    for app, app_pid in applications(request.get("pid")):
        walk(app, [], request.get("depth", 40), visit)
    return found


def frames(request):
    found = []
    for app, app_pid in applications(request.get("pid")):
        try:
            count = app.get_child_count()
        except Exception:  # noqa: BLE001 - an application that just ended
            continue
        for index in range(count):
            try:
                child = app.get_child_at_index(index)
                if child is None:
                    continue
                item = describe(child, [index])
            except Exception:  # noqa: BLE001 - a window that closed meanwhile
                continue
            item["pid"] = app_pid
            found.append(item)
    return found


def tree(request):
    lines = []

    def visit(node, path):
        try:
            item = describe(node, path)
        except Exception:  # noqa: BLE001 - gone meanwhile
            return
        lines.append("  " * len(path) + f"{item['role']} {item['name']!r} "
                     f"{item['width']}x{item['height']}+{item['x']}+{item['y']} "
                     f"(window +{item['wx']}+{item['wy']}) id={item['id']!r} "
                     + ",".join(s for s in item["states"] if s in ("focused", "active", "modal")))

    for app, app_pid in applications(request.get("pid")):
        try:
            lines.append(f"application {app.get_name()!r} pid {app_pid}")
        except Exception:  # noqa: BLE001 - ended meanwhile
            continue
        walk(app, [], request.get("depth", 40), visit)
    return lines


HANDLERS = {
    "apps": lambda request: [{"name": app.get_name(), "pid": pid}
                             for app, pid in applications(request.get("pid"))],
    "find": find,
    "frames": frames,
    "tree": tree,
}


def main():
    print(json.dumps({"ready": True}), flush=True)
    for line in sys.stdin:
        if not line.strip():
            continue
        try:
            request = json.loads(line)
            answer = {"result": HANDLERS[request["op"]](request)}
        except Exception as error:  # noqa: BLE001 - reported to the test session
            answer = {"error": f"{type(error).__name__}: {error}"}
        print(json.dumps(answer), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
