"""A small writer of Standard MIDI Files, format 1."""

import struct

TICKS_PER_BEAT = 480


def variable_length(value):
    """A MIDI variable-length quantity: seven bits a byte, high bit set on all but the last."""
    groups = [value & 0x7F]
    value >>= 7
    while value:
        groups.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(groups))


class Track:
    """Events of one track, kept with absolute tick times and sorted when written."""

    def __init__(self, name):
        self.events = []  # (tick, order, bytes); at equal ticks lower order goes first
        self.meta(0, 0x03, name.encode("ascii"))

    def meta(self, tick, kind, data):
        self.events.append((tick, 0, bytes([0xFF, kind]) + variable_length(len(data)) + data))

    def tempo(self, tick, beats_per_minute):
        micros = round(60_000_000 / beats_per_minute)
        self.meta(tick, 0x51, micros.to_bytes(3, "big"))

    def time_signature(self, tick, beats, unit=4):
        self.meta(tick, 0x58, bytes([beats, unit.bit_length() - 1, 24, 8]))

    def key_signature(self, tick, sharps, minor):
        self.meta(tick, 0x59, struct.pack("bB", sharps, 1 if minor else 0))

    def program(self, tick, channel, program):
        self.events.append((tick, 1, bytes([0xC0 | channel, program])))

    def control(self, tick, channel, controller, value):
        self.events.append((tick, 1, bytes([0xB0 | channel, controller, value])))

    def note(self, tick, length, channel, pitch, velocity):
        # Note-offs sort before note-ons at the same tick, so repeated notes restrike cleanly.
        self.events.append((tick, 3, bytes([0x90 | channel, pitch, velocity])))
        self.events.append((tick + length, 2, bytes([0x80 | channel, pitch, 0])))

    def chunk(self, end_tick):
        body = bytearray()
        now = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += variable_length(tick - now) + data
            now = tick
        body += variable_length(max(0, end_tick - now)) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)

    def last_tick(self):
        return max((tick for tick, _, _ in self.events), default=0)


def write(path, tracks):
    end = max(track.last_tick() for track in tracks)
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    with open(path, "wb") as out:
        out.write(header + b"".join(track.chunk(end) for track in tracks))
