"""The two background tunes: calm pentatonic melodies over slow chords, a rippling
arpeggio and a soft pad. The melodies are composed here with a fixed seed, phrase by phrase,
and repeated phrases come back note for note, so the pieces have a shape one can follow."""

import smf
from smf import TICKS_PER_BEAT

MELODY, ARPEGGIO, PAD = 0, 1, 2

MAJOR_CHORDS = {"I": (0, 4, 7), "ii": (2, 5, 9), "iii": (4, 7, 11), "IV": (5, 9, 12),
                "V": (7, 11, 14), "vi": (9, 12, 16)}
MINOR_CHORDS = {"i": (0, 3, 7), "III": (3, 7, 10), "iv": (5, 8, 12), "v": (7, 10, 14),
                "VI": (8, 12, 15), "VII": (10, 14, 17)}
MAJOR_PENTATONIC = (0, 2, 4, 7, 9)
MINOR_PENTATONIC = (0, 3, 5, 7, 10)

RHYTHMS = {
    4: [[2, 1, 1], [1, 1, 2], [1.5, 0.5, 1, 1], [1, 1, 1, 1], [3, 1], [2, 2], [1, 0.5, 0.5, 2]],
    3: [[2, 1], [1, 1, 1], [1.5, 0.5, 1], [1, 2], [1, 0.5, 0.5, 1]],
}
CADENCE_RHYTHMS = {4: [[2, 2], [1, 3], [4]], 3: [[3], [1, 2]]}


class Dice:
    """A fixed-seed generator: the tunes are the same on every run."""

    def __init__(self, seed):
        self.state = seed

    def below(self, limit):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return (self.state >> 8) % limit

    def pick(self, items):
        return items[self.below(len(items))]


class Piece:
    def __init__(self, name, tempo, beats, tonic, minor, melody_range, phrases, form, programs,
                 seed):
        self.name = name
        self.tempo = tempo
        self.beats = beats  # beats in a bar
        self.tonic = tonic  # MIDI pitch of the key note in the middle of the harmony
        self.melody_range = melody_range  # lowest and highest pitch of the melody
        self.chords = MINOR_CHORDS if minor else MAJOR_CHORDS
        self.scale = MINOR_PENTATONIC if minor else MAJOR_PENTATONIC
        self.minor = minor
        self.phrases = phrases  # name -> chord names, one a bar
        self.form = form  # phrase names in playing order
        self.programs = programs  # General MIDI programs of melody, arpeggio, pad
        self.dice = Dice(seed)

    def bar_ticks(self):
        return self.beats * TICKS_PER_BEAT

    def scale_pitches(self):
        """Every pentatonic pitch in the melody's range."""
        low, high = self.melody_range
        return [p for p in range(low, high + 1) if (p - self.tonic) % 12 in self.scale]


def chord_pitch_classes(piece, chord):
    return {(piece.tonic + offset) % 12 for offset in piece.chords[chord]}


def compose_phrase(piece, chords, start_pitch, final):
    """Notes (beat offset, length in beats, pitch, velocity) of one phrase, bar by bar."""
    scale = piece.scale_pitches()
    dice = piece.dice
    index = min(range(len(scale)), key=lambda i: abs(scale[i] - start_pitch))
    centre = sum(piece.melody_range) / 2
    notes = []
    for bar, chord in enumerate(chords):
        last_bar = bar == len(chords) - 1
        rhythm = dice.pick(CADENCE_RHYTHMS[piece.beats] if last_bar else RHYTHMS[piece.beats])
        beat = 0.0
        for n, length in enumerate(rhythm):
            # A random walk in small steps that leans back towards the middle of the range.
            if scale[index] > centre + 5:
                steps = [-2, -1, -1, 0, 1]
            elif scale[index] < centre - 5:
                steps = [-1, 0, 1, 1, 2]
            else:
                steps = [-2, -1, -1, 0, 1, 1, 2]
            index = max(0, min(len(scale) - 1, index + dice.pick(steps)))
            on_strong_beat = beat == 0 or (piece.beats == 4 and beat == 2)
            if on_strong_beat or (last_bar and n == len(rhythm) - 1):
                # Strong beats and the phrase's last note rest on a tone of the chord.
                tones = chord_pitch_classes(piece, chord)
                if final and last_bar and n == len(rhythm) - 1:
                    tones = {piece.tonic % 12}
                fitting = [i for i in range(len(scale)) if scale[i] % 12 in tones]
                if fitting:
                    index = min(fitting, key=lambda i: abs(i - index))
            resting = not on_strong_beat and not last_bar and dice.below(10) == 0
            if not resting:
                velocity = (78 if beat == 0 else 68) - dice.below(8)
                notes.append((bar * piece.beats + beat, length, scale[index], velocity))
            beat += length
    return notes


def voice_chord(piece, chord, previous):
    """The pad's chord: a low root and three close voices as near as possible to the last ones."""
    root = piece.tonic - 24 + piece.chords[chord][0]
    while root < piece.tonic - 26:
        root += 12
    candidates = []
    for lowest in range(piece.tonic - 12, piece.tonic):
        voices = [lowest + ((offset - piece.chords[chord][0]) % 12) for offset in piece.chords[chord]]
        if any(p % 12 not in chord_pitch_classes(piece, chord) for p in voices):
            continue
        candidates.append(sorted(voices))
    fitting = [c for c in candidates if min(c) >= piece.tonic - 10 and max(c) <= piece.tonic + 7]
    pool = fitting or candidates
    if previous:
        best = min(pool, key=lambda c: sum(abs(a - b) for a, b in zip(c, previous)))
    else:
        best = pool[0]
    return root, best


def arpeggio_tones(piece, chord):
    """The chord spread upward from its root below the key note: root, fifth, octave, tenth."""
    offsets = piece.chords[chord]
    root = piece.tonic - 12 + offsets[0]
    if root > piece.tonic - 5:
        root -= 12
    third, fifth = offsets[1] - offsets[0], offsets[2] - offsets[0]
    return [root, root + fifth, root + 12, root + 12 + third, root + 12 + fifth, root + 24]


def build(piece):
    conductor = smf.Track(piece.name)
    conductor.tempo(0, piece.tempo)
    conductor.time_signature(0, piece.beats)
    conductor.key_signature(0, 0, piece.minor)

    melody = smf.Track("Melody")
    arpeggio = smf.Track("Arpeggio")
    pad = smf.Track("Pad")
    settings = [(melody, MELODY, 110, 64, 60, 10), (arpeggio, ARPEGGIO, 92, 40, 70, 20),
                (pad, PAD, 80, 88, 80, 40)]
    for track, channel, volume, pan, reverb, chorus in settings:
        track.program(0, channel, piece.programs[channel])
        track.control(0, channel, 7, volume)
        track.control(0, channel, 10, pan)
        track.control(0, channel, 91, reverb)
        track.control(0, channel, 93, chorus)

    beat = TICKS_PER_BEAT
    bar_ticks = piece.bar_ticks()
    # The tune opens with a bar of accompaniment alone and closes on a held chord of the key.
    bars = [("intro", piece.phrases["intro"][0])]
    composed = {}
    pitch = round(sum(piece.melody_range) / 2)
    for number, name in enumerate(piece.form):
        chords = piece.phrases[name]
        if name not in composed:
            composed[name] = compose_phrase(piece, chords, pitch, final=number == len(piece.form) - 1)
        start = len(bars) * bar_ticks
        for offset, length, note_pitch, velocity in composed[name]:
            tick = start + round(offset * beat)
            wobble = piece.dice.below(13) - 6 if tick > 0 else 0  # a player's slight unevenness
            melody.note(tick + wobble, round(length * beat) - 30, MELODY, note_pitch, velocity)
        pitch = composed[name][-1][2]
        bars += [(name, chord) for chord in chords]
    bars.append(("tail", bars[-1][1]))

    previous = None
    eighths = piece.beats * 2
    pattern = [0, 1, 2, 3, 4, 3, 2, 1] if piece.beats == 4 else [0, 1, 2, 3, 4, 2]
    for number, (name, chord) in enumerate(bars):
        start = number * bar_ticks
        root, voices = voice_chord(piece, chord, previous)
        previous = voices
        held = bar_ticks * (2 if name == "tail" else 1) - 20
        pad.note(start, held, PAD, root, 52)
        for voice in voices:
            pad.note(start, held, PAD, voice, 44)
        tones = arpeggio_tones(piece, chord)
        if name == "tail":
            for n, tone in enumerate(tones):  # a slow spread chord to end on
                arpeggio.note(start + n * beat // 4, bar_ticks * 2, ARPEGGIO, tone, 56 - 3 * n)
            home = min((p for p in piece.scale_pitches() if p % 12 == piece.tonic % 12),
                       key=lambda p: abs(p - pitch))
            melody.note(start, bar_ticks * 2 - 40, MELODY, home, 66)
            continue
        for step in range(eighths):
            accent = 58 if step == 0 else (50 if step % 2 == 0 else 44)
            arpeggio.note(start + step * beat // 2, beat, ARPEGGIO,
                          tones[pattern[step]], accent - piece.dice.below(5))
    return [conductor, melody, arpeggio, pad]


def discora1():
    # D major, 4/4, a koto over harp and strings.
    phrases = {"intro": ["I"], "A": ["I", "vi", "IV", "V"], "B": ["I", "vi", "ii", "V"],
               "C": ["IV", "V", "iii", "vi"], "D": ["IV", "ii", "V", "I"]}
    return Piece("Discora 1", 72, 4, 62, False, (66, 83), phrases, ["A", "B", "C", "A", "D"],
                 {MELODY: 107, ARPEGGIO: 46, PAD: 48}, seed=1987)


def discora2():
    # A minor, 3/4, a flute over piano and a warm pad.
    phrases = {"intro": ["i"], "A": ["i", "VI", "III", "VII"], "B": ["i", "VI", "iv", "v"],
               "C": ["VI", "VII", "III", "VI"], "D": ["iv", "VII", "v", "i"]}
    return Piece("Discora 2", 66, 3, 69, True, (64, 81), phrases, ["A", "B", "A", "C", "B", "D"],
                 {MELODY: 73, ARPEGGIO: 0, PAD: 89}, seed=4711)


TUNES = {"discora1.mid": discora1, "discora2.mid": discora2}
