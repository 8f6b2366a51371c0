"""The game's sound effects, synthesised sample by sample and written as 16-bit mono WAV."""

import math
import struct
import wave

RATE = 44100


class Noise:
    """Fixed-seed white noise, so that every run writes the same files."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def fade_in(t, length):
    """Raised-cosine ramp from 0 to 1 over `length` seconds: no click at the start."""
    if t >= length:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * t / length)


def fade_out(t, duration, length):
    """Raised-cosine ramp down to exactly 0 at the end of the sound."""
    left = duration - t
    if left >= length:
        return 1.0
    return max(0.0, 0.5 - 0.5 * math.cos(math.pi * left / length))


def render(duration, voice, attack=0.0015, release=0.01):
    count = int(round(duration * RATE))
    samples = []
    for n in range(count):
        t = n / RATE
        samples.append(voice(t) * fade_in(t, attack) * fade_out(t, duration, release))
    return samples


def normalise(samples, peak_dbfs):
    peak = max(abs(s) for s in samples) or 1.0
    gain = 10 ** (peak_dbfs / 20) / peak
    return [s * gain for s in samples]


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples))


def decaying_partials(t, partials):
    """Sum of sine partials (frequency, time constant, amplitude), each dying away."""
    return sum(a * math.exp(-t / tau) * math.sin(2 * math.pi * f * t) for f, tau, a in partials)


def place():
    """A counter set down on the board: a short, soft wooden knock."""
    noise = Noise(20240601)
    smoothed = [0.0]
    # Inharmonic modes of a small wooden disc striking a wooden board.
    modes = [(205, 0.040, 1.0), (523, 0.022, 0.55), (1187, 0.011, 0.30), (2260, 0.005, 0.16)]

    def voice(t):
        smoothed[0] += 0.25 * (noise.next() - smoothed[0])  # gentle low-pass on the tap
        tap = smoothed[0] * math.exp(-t / 0.0035) * 0.8
        return decaying_partials(t, modes) + tap

    return normalise(render(0.12, voice, attack=0.001, release=0.012), -6)


def err():
    """An illegal move: two low, dull bonks."""

    def bonk(t, pitch):
        if t < 0:
            return 0.0
        glide = pitch * (1 - 0.12 * min(t / 0.09, 1.0))  # the pitch sags as it dies
        tone = sum(math.sin(2 * math.pi * glide * k * t) / k for k in (1, 3, 5, 7))
        return tone * math.exp(-t / 0.045) * fade_in(t, 0.003)

    def voice(t):
        return bonk(t, 150) + 0.9 * bonk(t - 0.12, 132)

    return normalise(render(0.25, voice, attack=0.002, release=0.02), -6)


def noway():
    """A refused request: two soft bell-like notes falling a fourth."""

    def note(t, pitch, length):
        if t < 0 or t > length:
            return 0.0
        tone = (math.sin(2 * math.pi * pitch * t) + 0.3 * math.sin(4 * math.pi * pitch * t)
                + 0.08 * math.sin(6 * math.pi * pitch * t))
        return tone * math.exp(-t / 0.11) * fade_in(t, 0.006) * fade_out(t, length, 0.02)

    def voice(t):
        return note(t, 587.33, 0.17) + note(t - 0.15, 440.0, 0.20)

    return normalise(render(0.35, voice, attack=0.003, release=0.02), -6)


def hover():
    """The mouse entering a button: a very short, light tick."""

    def voice(t):
        return decaying_partials(t, [(3150, 0.008, 1.0), (5020, 0.004, 0.35)])

    return normalise(render(0.05, voice, attack=0.0005, release=0.006), -8)


EFFECTS = {"place.trb": place, "err.trb": err, "noway.trb": noway, "hover.trb": hover}
