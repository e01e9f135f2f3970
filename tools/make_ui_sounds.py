#!/usr/bin/env python3
"""Synthesises the screen toolkit's sounds into content/UI/Sounds/.

16-bit PCM mono WAV at 44100 Hz, each peak-normalised to -6 dBFS. Every sound is a sum of partials
(sine, triangle or band-limited noise) under an envelope that starts and ends at zero, so nothing
clicks at its edges. Noise comes from a seeded generator: the output is the same on every run.

| sound  | length | what it is                                          |
|--------|--------|-----------------------------------------------------|
| Click  | 40 ms  | soft tick: a short high sine with a breath of noise |
| Pop    | 120 ms | panel opens: a bubble rising 380 -> 950 Hz          |
| Close  | 100 ms | panel closes: falling 820 -> 340 Hz                 |
| Coin   | 250 ms | two-tone bell ding, B5 then E6                      |
| Reward | 600 ms | arpeggio C5 E5 G5 C6, the last note rings           |
| Error  | 200 ms | low soft buzz, two short pulses around 150 Hz       |
| Toggle | 50 ms  | a short wooden tock                                 |

Run from the repository root: python3 tools/make_ui_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 44100
PEAK = 10 ** (-6 / 20)  # -6 dBFS
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "UI", "Sounds")


def samples(seconds):
    return int(round(seconds * RATE))


def envelope(t, length, attack, decay):
    """Rises over attack seconds, then falls exponentially (time constant decay) and is faded to
    zero over the last 5 ms so the clip ends silent."""
    if t < 0 or t >= length:
        return 0.0
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    tail = min(1.0, (length - t) / 0.005)
    return rise * math.exp(-t / decay) * tail


def sweep_tone(length, f0, f1, attack, decay, harmonics=((1, 1.0),), curve=1.0):
    """A tone whose pitch glides from f0 to f1 (curve > 1 moves late, < 1 early)."""
    n = samples(length)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * (t / length) ** curve
        phase += 2 * math.pi * f / RATE
        v = sum(a * math.sin(k * phase) for k, a in harmonics)
        out[i] = v * envelope(t, length, attack, decay)
    return out


def bell(length, f, attack, decay, start=0.0, total=None):
    """A bell-like note: a fundamental with inharmonic upper partials that die away faster."""
    total = total or length + start
    partials = ((1.0, 1.0, 1.0), (2.0, 0.35, 0.5), (3.01, 0.18, 0.3), (4.2, 0.08, 0.2))
    n = samples(total)
    out = [0.0] * n
    for i in range(samples(start), n):
        t = i / RATE - start
        v = 0.0
        for ratio, amp, keep in partials:
            v += amp * math.sin(2 * math.pi * f * ratio * t) * math.exp(-t / (decay * keep))
        out[i] = v * envelope(t, length, attack, 1e9)
    return out


def triangle(phase):
    x = (phase / (2 * math.pi)) % 1.0
    return 4 * abs(x - 0.5) - 1


def noise(length, cutoff, seed):
    """White noise through a one-pole low-pass filter."""
    rng = random.Random(seed)
    k = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    y = 0.0
    out = []
    for _ in range(samples(length)):
        y += k * (rng.uniform(-1, 1) - y)
        out.append(y)
    return out


def mix(*tracks):
    n = max(len(t) for t, _ in tracks)
    out = [0.0] * n
    for track, gain in tracks:
        for i, v in enumerate(track):
            out[i] += v * gain
    return out


def shape(track, length, attack, decay):
    return [v * envelope(i / RATE, length, attack, decay) for i, v in enumerate(track)]


def click():
    length = 0.04
    tick = sweep_tone(length, 2100, 1500, 0.0008, 0.007, ((1, 1.0), (2, 0.2)))
    breath = shape(noise(length, 5000, 1), length, 0.0005, 0.004)
    return mix((tick, 1.0), (breath, 0.5))


def pop():
    length = 0.12
    body = sweep_tone(length, 380, 950, 0.004, 0.05, ((1, 1.0), (2, 0.25), (3, 0.08)), curve=0.6)
    return mix((body, 1.0), (shape(noise(length, 2500, 2), length, 0.001, 0.006), 0.3))


def close():
    length = 0.1
    return sweep_tone(length, 820, 340, 0.003, 0.04, ((1, 1.0), (2, 0.2)), curve=0.7)


def coin():
    length = 0.25
    first = bell(0.07, 988, 0.001, 0.05, total=length)
    second = bell(length - 0.06, 1319, 0.001, 0.09, start=0.06)
    return mix((first, 0.7), (second, 1.0))


def reward():
    length = 0.6
    notes = (523.25, 659.25, 783.99, 1046.5)
    tracks = []
    for k, f in enumerate(notes):
        start = k * 0.09
        last = k == len(notes) - 1
        n = samples(length)
        track = [0.0] * n
        for i in range(samples(start), n):
            t = i / RATE - start
            # A triangle under a sine: warm but bright; a slight vibrato on the last, ringing note.
            vib = 1 + (0.004 * math.sin(2 * math.pi * 6 * t) if last else 0.0)
            ph = 2 * math.pi * f * vib * t
            v = 0.7 * math.sin(ph) + 0.3 * triangle(2 * ph)
            note_len = length - start if last else 0.2
            track[i] = v * envelope(t, note_len, 0.004, 0.25 if last else 0.07)
        tracks.append((track, 1.0 if last else 0.8))
    return mix(*tracks)


def error():
    length = 0.2
    n = samples(length)
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        # Two pulses of a soft, low square-ish tone (odd harmonics falling quickly), slightly detuned.
        f = 150 if t < 0.09 else 130
        v = sum(math.sin(2 * math.pi * f * k * t) / (k * k) for k in (1, 3, 5, 7))
        v += 0.5 * math.sin(2 * math.pi * (f * 1.01) * t)
        local = t if t < 0.09 else t - 0.1
        gate = envelope(local, 0.09, 0.006, 0.08) if (t < 0.09 or t >= 0.1) else 0.0
        out[i] = v * gate
    return out


def toggle():
    length = 0.05
    tock = sweep_tone(length, 1250, 900, 0.0008, 0.012, ((1, 1.0), (2.7, 0.15)))
    return mix((tock, 1.0), (shape(noise(length, 3000, 3), length, 0.0005, 0.003), 0.35))


SOUNDS = {
    "Click": click,
    "Pop": pop,
    "Close": close,
    "Coin": coin,
    "Reward": reward,
    "Error": error,
    "Toggle": toggle,
}


def write_wav(path, track):
    top = max(abs(v) for v in track) or 1.0
    scale = PEAK * 32767 / top
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * scale))))) for v in track)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


if __name__ == "__main__":
    for name, make in SOUNDS.items():
        write_wav(os.path.join(OUT, name + ".wav"), make())
