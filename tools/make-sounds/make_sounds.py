#!/usr/bin/env python3
"""Writes the game's sound effects and background tunes into OUTDIR.

    make_sounds.py OUTDIR

Effects: place.trb, err.trb, noway.trb, hover.trb (WAV, 16-bit PCM, 44.1 kHz, mono).
Tunes: discora1.mid, discora2.mid (Standard MIDI File, format 1, General MIDI).
Everything is generated from code with fixed seeds, so every run writes the same files.
Needs only the Python 3 standard library.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import smf  # noqa: E402
import tunes  # noqa: E402
import wav_effects  # noqa: E402


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, make in wav_effects.EFFECTS.items():
        samples = make()
        wav_effects.write_wav(os.path.join(folder, name), samples)
        print(f"{name}: {len(samples) / wav_effects.RATE:.3f} s")
    for name, make in tunes.TUNES.items():
        piece = make()
        tracks = tunes.build(piece)
        smf.write(os.path.join(folder, name), tracks)
        end = max(track.last_tick() for track in tracks)
        seconds = end / smf.TICKS_PER_BEAT * 60 / piece.tempo
        print(f"{name}: {seconds:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
