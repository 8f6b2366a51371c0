#!/usr/bin/env python3
"""What background music costs, for one or more builds of the game and two other MIDI players.

    tools/measure-music/measure_music.py [--rounds N] [--seconds S] NAME=PATH/TO/discora ...

Each player plays the first tune into a private PulseAudio server with a null sink, one after
another in every round (the game on a private Xvfb, where Return begins the game in its new-game
dialog and the music starts), so that the machine's load falls on all of them alike. Over the same
window of S seconds, after the player has settled, it notes the CPU time of the player and of
the sound server and the context switches of both (together, and the player's own a second,
voluntary and preempted apart).
The peers are `timidity` and the `fluidsynth` command-line player with the same SoundFont, where
installed; the first build also runs with the music off. Prints the median of each figure per
player.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "measure-startup"))
from measure_startup import free_display, interleaved, stop_processes  # noqa: E402

TUNE = os.path.join(HERE, "..", "..", "assets", "sounds", "discora1.mid")
SOUNDFONTS = ["/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
              "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"]
SETTLE_SECONDS = 4
TICKS = os.sysconf("SC_CLK_TCK")


def soundfont():
    return next((f for f in SOUNDFONTS if os.path.exists(f)), None)


def cpu_seconds(pid):
    """User and system time of the whole process, all its threads."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def switches(pid):
    """(voluntary, preempted) context switches summed over the process's threads: the first are
    the threads' own waits, each ended by a wake-up; the second, the scheduler taking the CPU
    from a thread that could have run on (a busy machine's share)."""
    voluntary = preempted = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as status:
                for line in status:
                    if line.startswith("voluntary_ctxt_switches"):
                        voluntary += int(line.split()[1])
                    elif line.startswith("nonvoluntary_ctxt_switches"):
                        preempted += int(line.split()[1])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return voluntary, preempted


def snapshot(pid):
    return cpu_seconds(pid), switches(pid)


class SoundServer:
    """A PulseAudio server of its own with a null sink, in a private runtime folder."""

    def __enter__(self):
        self.runtime = tempfile.mkdtemp(prefix="discora-music-")
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, HOME=self.runtime)
        self.env.pop("PULSE_SERVER", None)
        self.process = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no",
             "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=nullsink"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(self.runtime, "pulse", "native")
        for _ in range(200):
            if os.path.exists(socket):
                break
            time.sleep(0.05)
        else:
            sys.exit("pulseaudio did not start")
        time.sleep(0.3)
        return self

    def streams(self):
        out = subprocess.run(["pactl", "list", "short", "sink-inputs"], env=self.env,
                             capture_output=True, text=True).stdout
        return len(out.splitlines())

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


def game_command(binary, music_on, display):
    def start(env, tmp):
        if not music_on:
            # The old place of the settings, which a newer build takes them over from.
            folder = os.path.join(tmp, f"discora-{os.getuid()}")
            os.makedirs(folder, mode=0o700)
            with open(os.path.join(folder, "discora.ini"), "w") as ini:
                ini.write("[Sound]\r\nMusic=0\r\n")
            os.chmod(os.path.join(folder, "discora.ini"), 0o600)
        run_env = dict(env, TMPDIR=tmp, XDG_STATE_HOME=tmp, DISPLAY=display,
                       QT_LOGGING_RULES="qt.widgets.painting=true")
        run_env.pop("QT_QPA_PLATFORM", None)
        run_env.pop("WAYLAND_DISPLAY", None)
        game = subprocess.Popen([binary], env=run_env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True)
        # The new-game dialog's first drawing, then Return to begin.
        for line in game.stderr:
            if "Drawing" in line and "Form3" in line:
                break
        threading.Thread(target=game.stderr.read, daemon=True).start()
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", "Return"], env=run_env)
        return game
    return start


def peer_command(argv):
    def start(env, tmp):
        return subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return start


def players(builds, display):
    """(name, start, expects a stream) for every player of the run."""
    found = []
    for index, (name, path) in enumerate(builds):
        found.append((name, game_command(path, True, display), True))
        if index == 0:
            found.append((f"{name}, music off", game_command(path, False, display), False))
    font = soundfont()
    if font and shutil.which("timidity"):
        config = os.path.join(tempfile.gettempdir(), f"discora-timidity-{os.getpid()}.cfg")
        with open(config, "w") as cfg:
            cfg.write(f"soundfont {font}\n")
        found.append(("timidity", peer_command(["timidity", "-c", config, "-Os", TUNE]), True))
    if font and shutil.which("fluidsynth"):
        found.append(("fluidsynth", peer_command(
            ["fluidsynth", "-a", "pulseaudio", "-ni", "-g", "0.7", font, TUNE]), True))
    return found


def one_run(start, expects_stream, seconds):
    with SoundServer() as server, tempfile.TemporaryDirectory() as tmp:
        player = start(server.env, tmp)
        try:
            time.sleep(SETTLE_SECONDS)
            if player.poll() is not None:
                return None
            own0, server0 = snapshot(player.pid), snapshot(server.process.pid)
            time.sleep(seconds)
            own1, server1 = snapshot(player.pid), snapshot(server.process.pid)
            if expects_stream and server.streams() == 0:
                return None  # nothing played: the figures would flatter the player
        finally:
            player.terminate()
            try:
                player.wait(5)
            except subprocess.TimeoutExpired:
                player.kill()
                player.wait()
        own = [after - before for after, before in zip(own1[1], own0[1])]
        served = [after - before for after, before in zip(server1[1], server0[1])]
        return {"cpu": own1[0] - own0[0], "server cpu": server1[0] - server0[0],
                "switches": sum(own) + sum(served),
                "its switches/s": sum(own) / seconds,
                "its voluntary/s": own[0] / seconds, "its preempted/s": own[1] / seconds}


def measure(builds, rounds, seconds, report=print):
    """Medians per player: {name: {"cpu", "server cpu", "switches", "runs"}}."""
    for tool in ("pulseaudio", "pactl", "Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (tools/setup/ensure-packages.sh --desktop)")
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL)
    try:
        results = interleaved(players(builds, display), rounds,
                              lambda p: one_run(p[1], p[2], seconds), report)
    finally:
        stop_processes(xvfb)
    return medians_of(results)


def medians_of(results):
    """{name: {figure: median, "runs": how many}} from {name: [{figure: value}]}, for the
    programs that gave anything."""
    medians = {}
    for name, runs in results.items():
        if runs:
            medians[name] = {key: statistics.median(r[key] for r in runs) for key in runs[0]}
            medians[name]["runs"] = len(runs)
    return medians


def print_table(medians, seconds):
    print(f"while discora1.mid plays, {seconds} s, medians:")
    print("(switches: the player's and the server's together; its /s: the player's own a second,"
          " then voluntary + preempted)")
    print(f"{'player':<24}{'its CPU':>10}{'server CPU':>12}{'switches':>10}{'its /s':>9}"
          f"{'vol + pre':>18}{'runs':>6}")
    for name, m in medians.items():
        split = f"{m['its voluntary/s']:.1f} + {m['its preempted/s']:.1f}"
        print(f"{name:<24}{m['cpu']:>9.2f}s{m['server cpu']:>11.2f}s{m['switches']:>10.0f}"
              f"{m['its switches/s']:>9.1f}{split:>18}{m['runs']:>6}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=int, default=20)
    parser.add_argument("builds", nargs="*", help="NAME=PATH")
    args = parser.parse_args()
    builds = [b.split("=", 1) for b in args.builds]
    print_table(measure(builds, args.rounds, args.seconds), args.seconds)


if __name__ == "__main__":
    main()
