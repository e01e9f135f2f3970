#!/usr/bin/env python3
"""Synthesises the runner's sounds into content/Sounds/Runner/, with the building blocks of
make_ui_sounds.py (16-bit mono WAV at 44100 Hz, peak -6 dBFS, silent at both ends, seeded noise).

| sound    | length | what it is                                                          |
|----------|--------|---------------------------------------------------------------------|
| Pickup   | 180 ms | money picked up: a bright two-note bell, G6 then C7                 |
| Gate     | 320 ms | passing a gate: an airy whoosh under a soft rising ding             |
| Lose     | 1.3 s  | money gone: three falling "wah" notes, the last one wobbling down   |
| ScoreRun | 1.6 s  | the score run: a cascade of coin blips climbing two octaves         |

Run from the repository root: python3 tools/make_runner_sounds.py
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_sounds import RATE, bell, envelope, mix, noise, samples, shape, sweep_tone, triangle, write_wav  # noqa

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Sounds", "Runner")


def pickup():
    length = 0.18
    first = bell(0.06, 1568.0, 0.001, 0.04, total=length)
    second = bell(length - 0.05, 2093.0, 0.001, 0.07, start=0.05)
    return mix((first, 0.7), (second, 1.0))


def gate():
    length = 0.32
    # Noise through a low-pass whose cut-off rises and falls: the air parting.
    rng = random.Random(5)
    n = samples(length)
    out = [0.0] * n
    y = 0.0
    for i in range(n):
        t = i / RATE
        cutoff = 600 + 3400 * math.sin(math.pi * t / length)
        k = 1 - math.exp(-2 * math.pi * cutoff / RATE)
        y += k * (rng.uniform(-1, 1) - y)
        out[i] = y * envelope(t, length, 0.06, 0.2)
    ding = sweep_tone(0.22, 880, 1320, 0.004, 0.09, ((1, 1.0), (2, 0.2)), curve=0.5)
    ding = [0.0] * samples(0.06) + ding
    return mix((out, 1.0), (ding, 0.45))


def lose():
    notes = ((392.0, 0.0, 0.3), (370.0, 0.32, 0.3), (349.2, 0.64, 0.62))
    length = 1.3
    tracks = []
    for k, (f, start, dur) in enumerate(notes):
        last = k == len(notes) - 1
        n = samples(length)
        track = [0.0] * n
        phase = 0.0
        for i in range(samples(start), min(n, samples(start + dur))):
            t = i / RATE - start
            # The last note sags a semitone and wobbles, as a sad trombone does.
            bend = (1 - 0.06 * t / dur) if last else 1.0
            vib = 1 + (0.012 * math.sin(2 * math.pi * 5.5 * t) if last else 0.0)
            phase += 2 * math.pi * f * bend * vib / RATE
            # A muted brass tone: odd and even partials through a "wah" that opens then closes.
            wah = 0.5 + 0.5 * math.sin(math.pi * min(1.0, t / dur))
            v = math.sin(phase) + 0.5 * wah * math.sin(2 * phase) + 0.3 * wah * triangle(3 * phase)
            track[i] = v * envelope(t, dur, 0.03, 0.5 if last else 0.25)
        tracks.append((track, 1.0))
    return mix(*tracks)


def score_run():
    length = 1.6
    rng = random.Random(9)
    tracks = []
    count = 18
    for k in range(count):
        start = k * (length - 0.25) / count + rng.uniform(-0.01, 0.01)
        f = 784.0 * 2 ** (2.0 * k / (count - 1))  # G5 up two octaves
        blip = bell(0.16, f, 0.001, 0.05, start=max(0.0, start), total=length)
        tracks.append((blip, 0.55 + 0.45 * k / (count - 1)))
    shimmer = shape(noise(length, 7000, 10), length, 0.2, 0.8)
    return mix(*tracks, (shimmer, 0.08))


SOUNDS = {"Pickup": pickup, "Gate": gate, "Lose": lose, "ScoreRun": score_run}

if __name__ == "__main__":
    for name, make in SOUNDS.items():
        write_wav(os.path.join(OUT, name + ".wav"), make())
