#!/usr/bin/env python3
"""Makes every sound of the game in content/audio/ from nothing but arithmetic.

Needs python3 (standard library only). Encoding to OGG Vorbis uses `oggenc` from vorbis-tools
(apt-get install -y vorbis-tools): a tool for remaking the clips, not a dependency of the build.
Without it the clips are written as WAV files, which the game plays as well.

    python3 scripts/audio/make_audio.py [--out content/audio] [--only PREFIX] [--wav]

Every clip is drawn from a fixed seed, so a run gives the same sounds each time. Clips are mono,
22050 Hz; the ambient tracks are seamless loops (their oscillators complete whole cycles over the
loop, and their noise is cross-faded across the seam).
"""

import argparse
import array
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave

RATE = 22050
TAU = 2.0 * math.pi


# --- Building blocks -------------------------------------------------------------------------

def silence(seconds):
    return array.array("d", bytes(8 * int(seconds * RATE)))


def loop_freq(freq, seconds):
    """The nearest frequency that completes whole cycles over a loop of this length."""
    return max(1, round(freq * seconds)) / seconds


def sine(freq, n, phase=0.0, amp=1.0):
    step = TAU * freq / RATE
    return array.array("d", (amp * math.sin(phase + step * i) for i in range(n)))


def white(n, rng):
    return array.array("d", (rng.uniform(-1.0, 1.0) for _ in range(n)))


def brown(n, rng, leak=0.995):
    out = array.array("d", bytes(8 * n))
    y = 0.0
    for i in range(n):
        y = leak * y + rng.uniform(-1.0, 1.0) * 0.08
        out[i] = y
    return out


def lowpass(x, cutoff):
    """One-pole low-pass."""
    a = math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = array.array("d", bytes(8 * len(x)))
    for i, v in enumerate(x):
        y = (1.0 - a) * v + a * y
        out[i] = y
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return array.array("d", (v - l for v, l in zip(x, low)))


def resonator(x, freq, bandwidth, freq_of=None):
    """Two-pole band-pass; freq_of(i) may sweep the centre frequency."""
    r = math.exp(-math.pi * bandwidth / RATE)
    gain = 1.0 - r
    y1 = y2 = 0.0
    out = array.array("d", bytes(8 * len(x)))
    c = 2.0 * r * math.cos(TAU * freq / RATE)
    for i, v in enumerate(x):
        if freq_of is not None and i % 16 == 0:
            c = 2.0 * r * math.cos(TAU * min(freq_of(i), RATE * 0.45) / RATE)
        y = gain * v + c * y1 - r * r * y2
        y2, y1 = y1, y
        out[i] = y
    return out


def mix_into(dest, src, start=0, gain=1.0):
    end = min(len(dest), start + len(src))
    for i in range(max(0, start), end):
        dest[i] += gain * src[i - start]


def envelope(n, attack, release, curve=1.0):
    """Linear attack, then a fall to silence over release (seconds); sustain between."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = array.array("d", bytes(8 * n))
    for i in range(n):
        g = 1.0
        if i < a:
            g = i / a
        tail = n - i
        if tail < r:
            g *= (tail / r) ** curve
        out[i] = g
    return out


def decay(n, seconds):
    k = math.exp(-1.0 / (seconds * RATE))
    out = array.array("d", bytes(8 * n))
    g = 1.0
    for i in range(n):
        out[i] = g
        g *= k
    return out


def times(x, y):
    return array.array("d", (a * b for a, b in zip(x, y)))


def normalise(x, peak=0.8):
    top = max((abs(v) for v in x), default=0.0)
    if top > 0.0:
        g = peak / top
        for i in range(len(x)):
            x[i] *= g
    return x


def seamless(x, seconds, fade=1.5):
    """Folds the part past the loop's end onto its start, so the loop has no click at the seam."""
    n = int(seconds * RATE)
    f = int(fade * RATE)
    out = array.array("d", x[:n])
    for i in range(f):
        t = i / f
        out[i] = x[i] * math.sqrt(t) + x[n + i] * math.sqrt(1.0 - t)
    return out


def lfo(i, freq, depth, phase=0.0):
    return 1.0 + depth * math.sin(phase + TAU * freq * i / RATE)


# --- Ambient loops (20-40 s) -----------------------------------------------------------------

FADE = 1.5


def facility_hum(rng):
    """The electrical hum of a deep facility: mains harmonics that breathe, and a dull room tone."""
    length = 30.0
    n = int((length + FADE) * RATE)
    out = array.array("d", bytes(8 * n))
    base = loop_freq(50.0, length)
    for k, amp in ((1, 0.5), (2, 0.35), (3, 0.18), (4, 0.1), (6, 0.05)):
        wobble = loop_freq(0.05 * k + 0.03, length)
        ph = rng.uniform(0, TAU)
        step = TAU * base * k / RATE
        for i in range(n):
            out[i] += amp * math.sin(ph + step * i) * lfo(i, wobble, 0.35)
    room = lowpass(brown(n, rng), 180.0)
    mix_into(out, normalise(room, 0.35))
    return normalise(seamless(out, length, FADE), 0.55)


def ventilation(rng):
    """Air through ducts: band-limited noise in slow gusts, and a fan's beating blades."""
    length = 24.0
    n = int((length + FADE) * RATE)
    air = white(n, rng)
    air = resonator(air, 650.0, 900.0)
    air = lowpass(air, 1400.0)
    gust = loop_freq(0.11, length)
    gust2 = loop_freq(0.043, length)
    for i in range(n):
        air[i] *= 0.6 + 0.25 * math.sin(TAU * gust * i / RATE) + 0.15 * math.sin(TAU * gust2 * i / RATE + 1.0)
    out = normalise(air, 0.5)
    fan = loop_freq(92.0, length)
    blades = loop_freq(11.5, length)
    for i in range(n):
        out[i] += 0.12 * math.sin(TAU * fan * i / RATE) * (0.6 + 0.4 * math.sin(TAU * blades * i / RATE))
    rumble = lowpass(brown(n, rng), 90.0)
    mix_into(out, normalise(rumble, 0.25))
    return normalise(seamless(out, length, FADE), 0.5)


def clank(rng, seconds=0.9):
    """A far metal strike: inharmonic partials that ring down."""
    n = int(seconds * RATE)
    out = array.array("d", bytes(8 * n))
    root = rng.uniform(160.0, 340.0)
    for ratio, amp, ring in ((1.0, 1.0, 0.35), (2.76, 0.6, 0.22), (5.4, 0.3, 0.12), (8.93, 0.15, 0.08)):
        part = times(sine(root * ratio, n, rng.uniform(0, TAU)), decay(n, ring))
        mix_into(out, part, 0, amp)
    return out


def thump(rng, seconds=0.6):
    n = int(seconds * RATE)
    out = array.array("d", bytes(8 * n))
    f0 = rng.uniform(48.0, 62.0)
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = f0 * (1.0 + 0.8 * math.exp(-t * 30.0))
        ph += TAU * f / RATE
        out[i] = math.sin(ph) * math.exp(-t * 7.0)
    return out


def machinery(rng):
    """Distant machines: a rumbling drive, a slow press and, now and then, a strike of metal."""
    length = 32.0
    n = int((length + FADE) * RATE)
    out = normalise(lowpass(brown(n, rng), 120.0), 0.35)
    drive = loop_freq(38.0, length)
    cycle = loop_freq(0.5, length)
    for i in range(n):
        out[i] += 0.18 * math.sin(TAU * drive * i / RATE) * (0.7 + 0.3 * math.sin(TAU * cycle * i / RATE))
    # The press strikes on a steady beat; the metal falls where it will.
    beat = length / 20.0
    t = 0.3
    while t < length + FADE - 0.7:
        mix_into(out, thump(rng), int(t * RATE), 0.45)
        t += beat
    for _ in range(9):
        at = rng.uniform(0.5, length + FADE - 1.0)
        mix_into(out, lowpass(clank(rng), 1500.0), int(at * RATE), rng.uniform(0.12, 0.25))
    return normalise(seamless(out, length, FADE), 0.55)


def pad_voice(freq, n, length, rng, harmonics=6, cutoff=900.0):
    """A soft saw-like tone: falling harmonics, each slowly drifting in level."""
    out = array.array("d", bytes(8 * n))
    for k in range(1, harmonics + 1):
        f = loop_freq(freq * k, length)
        if f > cutoff * 2.5:
            break
        amp = (1.0 / k) * (1.0 if f < cutoff else cutoff / f)
        drift = loop_freq(rng.uniform(0.03, 0.09), length)
        ph = rng.uniform(0, TAU)
        dph = rng.uniform(0, TAU)
        step = TAU * f / RATE
        dstep = TAU * drift / RATE
        for i in range(n):
            out[i] += amp * math.sin(ph + step * i) * (0.65 + 0.35 * math.sin(dph + dstep * i))
    return out


def tense_pad(rng):
    """A low, uneasy chord that swells and recedes, with a half-step rub above it."""
    length = 36.0
    n = int((length + FADE) * RATE)
    out = array.array("d", bytes(8 * n))
    for freq, gain in ((55.0, 0.8), (65.41, 0.55), (82.41, 0.5), (110.0, 0.35), (116.54, 0.18)):
        for detune in (-0.18, 0.18):
            mix_into(out, pad_voice(freq + detune, n, length, rng), 0, gain)
    swell = loop_freq(1.0 / 12.0, length)
    for i in range(n):
        out[i] *= 0.7 + 0.3 * math.sin(TAU * swell * i / RATE)
    mix_into(out, normalise(lowpass(brown(n, rng), 150.0), 0.2))
    return normalise(seamless(out, length, FADE), 0.5)


def void(rng):
    """The space view: high glassy partials over a deep, slowly sweeping wind."""
    length = 28.0
    n = int((length + FADE) * RATE)
    wind = white(n, rng)
    sweep = loop_freq(1.0 / 14.0, length)
    wind = resonator(wind, 500.0, 260.0,
                     freq_of=lambda i: 420.0 + 260.0 * math.sin(TAU * sweep * i / RATE))
    out = normalise(wind, 0.35)
    for freq, gain in ((440.0, 0.12), (659.3, 0.08), (987.8, 0.05), (1318.5, 0.03), (73.4, 0.3)):
        f = loop_freq(freq, length)
        shimmer = loop_freq(rng.uniform(0.05, 0.2), length)
        ph = rng.uniform(0, TAU)
        for i in range(n):
            out[i] += gain * math.sin(ph + TAU * f * i / RATE) * (0.5 + 0.5 * math.sin(TAU * shimmer * i / RATE + ph))
    return normalise(seamless(out, length, FADE), 0.5)


def bell(freq, n, seconds=3.0):
    """A soft struck bell: a few inharmonic partials that ring down."""
    out = array.array("d", bytes(8 * n))
    for ratio, gain, ring in ((1.0, 1.0, 1.0), (2.76, 0.35, 0.5), (5.4, 0.12, 0.25)):
        step = TAU * freq * ratio / RATE
        tail = seconds * ring
        for i in range(n):
            t = i / RATE
            out[i] += gain * math.sin(step * i) * math.exp(-t * 4.0 / tail) * min(1.0, t * 200.0)
    return out


def music_box(rng, length, chords, pattern, note_seconds, gain=0.22):
    """Slow bell arpeggios over a pad: each chord for an equal share of the loop."""
    n = int((length + FADE) * RATE)
    out = array.array("d", bytes(8 * n))
    per_chord = length / len(chords)
    for c, chord in enumerate(chords):
        for root in chord[:2]:
            voice = pad_voice(root / 2.0, int(per_chord * RATE) + RATE, length, rng, harmonics=4, cutoff=500.0)
            mix_into(out, times(voice, envelope(len(voice), 1.5, 2.0)), int(c * per_chord * RATE), 0.25)
        steps = int(per_chord / note_seconds)
        for k in range(steps):
            freq = chord[pattern[k % len(pattern)] % len(chord)]
            start = int((c * per_chord + k * note_seconds) * RATE)
            mix_into(out, bell(freq, int(3.0 * RATE)), start, gain * rng.uniform(0.8, 1.0))
    return normalise(seamless(out, length, FADE), 0.5)


def menu_theme(rng):
    """The book of directors: a calm, slightly sad music box over a low pad, 32 s loop."""
    chords = ((220.0, 261.63, 329.63, 440.0), (174.61, 220.0, 261.63, 349.23),
              (196.0, 246.94, 293.66, 392.0), (164.81, 207.65, 246.94, 329.63))
    return music_box(rng, 32.0, chords, (0, 2, 1, 3, 2, 1), 0.8)


def intro_theme(rng):
    """The first day at the site: a slower, lower arpeggio that does not resolve, 36 s loop."""
    chords = ((146.83, 174.61, 220.0, 277.18), (138.59, 164.81, 207.65, 246.94),
              (130.81, 155.56, 196.0, 233.08))
    return music_box(rng, 36.0, chords, (0, 1, 2, 3, 2, 1), 1.0, gain=0.18)


# --- Voices: murmurs of the characters -------------------------------------------------------

# Vowel formants (F1, F2) of a murmur that says nothing in any language.
VOWELS = ((730, 1090), (530, 1840), (270, 2290), (570, 840), (300, 870), (660, 1700), (440, 1020))

# Kind: base pitch (Hz), pitch spread, syllables (min, max), syllable length (s), brightness, growl.
KINDS = {
    "scientist": (150.0, 0.18, (4, 7), (0.07, 0.14), 1.0, 0.0),
    "guard": (100.0, 0.10, (2, 4), (0.10, 0.16), 0.8, 0.05),
    "official": (120.0, 0.08, (3, 5), (0.12, 0.20), 0.9, 0.0),
    "medic": (215.0, 0.20, (3, 6), (0.08, 0.13), 1.1, 0.0),
    "creature": (62.0, 0.30, (2, 4), (0.16, 0.30), 0.6, 0.6),
    "machine": (180.0, 0.0, (4, 8), (0.05, 0.08), 1.3, 0.0),
    "null": (135.0, 0.15, (3, 5), (0.08, 0.15), 1.0, 0.0),
}
VOICE_CLIPS = {"null": 3}
VOICE_CLIPS_DEFAULT = 4


def glottal(n, pitch_of, rng, growl, machine):
    """A pulse train with the given pitch; a growl shakes it, a machine squares it off."""
    out = array.array("d", bytes(8 * n))
    ph = 0.0
    shake = 0.0
    for i in range(n):
        f = pitch_of(i)
        if growl:
            shake = 0.97 * shake + rng.uniform(-1.0, 1.0) * 0.06
            f *= 1.0 + growl * shake
        ph += f / RATE
        ph -= math.floor(ph)
        if machine:
            v = 1.0 if ph < 0.5 else -1.0
        else:
            v = (1.0 - 2.0 * ph) * (1.0 - ph)  # a falling ramp, rounder than a saw
        out[i] = v
    if growl:
        # A rough breathy layer under the creature's voice.
        mix_into(out, lowpass(white(n, rng), 700.0), 0, growl * 0.8)
    return out


def murmur(kind, rng):
    base, spread, (smin, smax), (lmin, lmax), bright, growl = KINDS[kind]
    machine = kind == "machine"
    syllables = rng.randint(smin, smax)
    pieces = []
    for s in range(syllables):
        length = rng.uniform(lmin, lmax)
        n = int(length * RATE)
        start_pitch = base * (1.0 + rng.uniform(-spread, spread))
        end_pitch = start_pitch * (1.0 + rng.uniform(-spread, spread * 0.5))
        if s == syllables - 1:
            end_pitch *= 0.85  # phrases fall at their end
        pitch_of = lambda i, a=start_pitch, b=end_pitch, n=n: a + (b - a) * i / n
        if machine:
            step = rng.choice((1.0, 1.25, 1.5, 0.75))
            pitch_of = lambda i, p=base * step: p
        src = glottal(n, pitch_of, rng, growl, machine)
        f1, f2 = rng.choice(VOWELS)
        voiced = resonator(src, f1 * bright, 90.0 + f1 * 0.1)
        mix_into(voiced, resonator(src, f2 * bright, 120.0 + f2 * 0.08), 0, 0.6)
        voiced = times(voiced, envelope(n, 0.015, length * 0.45, 1.5))
        pieces.append(normalise(voiced, rng.uniform(0.6, 1.0)))
        pieces.append(silence(rng.uniform(0.01, 0.05)))
    total = sum(len(p) for p in pieces) + int(0.05 * RATE)
    out = array.array("d", bytes(8 * total))
    at = int(0.01 * RATE)
    for p in pieces:
        mix_into(out, p, at)
        at += len(p)
    out = highpass(out, 70.0)
    return normalise(out, 0.7)


def whisper(rng):
    """Breath shaped into syllables: no voice, only the mouth's resonances."""
    pieces = []
    for _ in range(rng.randint(4, 7)):
        length = rng.uniform(0.08, 0.18)
        n = int(length * RATE)
        src = white(n, rng)
        f1, f2 = rng.choice(VOWELS)
        v = resonator(src, f1 * 1.3, 200.0)
        mix_into(v, resonator(src, f2 * 1.2, 300.0), 0, 0.8)
        if rng.random() < 0.4:
            mix_into(v, highpass(src, 4000.0), 0, 0.25)  # a hiss of "s"
        pieces.append(times(v, envelope(n, 0.03, length * 0.6, 1.2)))
        pieces.append(silence(rng.uniform(0.02, 0.09)))
    total = sum(len(p) for p in pieces)
    out = array.array("d", bytes(8 * total))
    at = 0
    for p in pieces:
        mix_into(out, p, at)
        at += len(p)
    return normalise(out, 0.6)


# --- Effects ---------------------------------------------------------------------------------

def swipe(rng):
    """A whoosh: noise through a band that sweeps up and back as the card flies."""
    length = rng.uniform(0.28, 0.4)
    n = int(length * RATE)
    lo = rng.uniform(250.0, 400.0)
    hi = rng.uniform(1800.0, 3200.0)
    peak = rng.uniform(0.4, 0.6)

    def centre(i):
        t = i / n
        return lo + (hi - lo) * (math.sin(math.pi * min(1.0, t / peak) * 0.5) if t < peak
                                 else 1.0 - 0.6 * (t - peak) / (1.0 - peak))

    out = resonator(white(n, rng), 800.0, 700.0, freq_of=centre)
    shape = array.array("d", (math.sin(math.pi * i / n) ** 1.5 for i in range(n)))
    return normalise(times(out, shape), 0.7)


def card_appear(rng):
    """A card laid on the table: a short paper flick and a soft rising tone."""
    n = int(0.38 * RATE)
    flick = highpass(white(int(0.05 * RATE), rng), 1500.0)
    flick = times(flick, envelope(len(flick), 0.002, 0.045))
    out = array.array("d", bytes(8 * n))
    mix_into(out, flick, 0, 0.5)
    ph = 0.0
    tone = array.array("d", bytes(8 * n))
    for i in range(n):
        t = i / RATE
        ph += TAU * (520.0 + 260.0 * min(1.0, t / 0.12)) / RATE
        tone[i] = math.sin(ph) + 0.3 * math.sin(2.0 * ph)
    tone = times(tone, envelope(n, 0.02, 0.3, 2.0))
    mix_into(out, tone, int(0.02 * RATE), 0.35)
    return normalise(out, 0.6)


def coin(rng):
    """Coins: two bright metal notes, the second a fifth above, with a touch of ring."""
    n = int(0.55 * RATE)
    out = array.array("d", bytes(8 * n))
    for start, root in ((0.0, 1244.5), (0.075, 1864.7)):
        m = n - int(start * RATE)
        note = array.array("d", bytes(8 * m))
        for ratio, amp in ((1.0, 1.0), (2.0, 0.35), (2.76, 0.2)):
            mix_into(note, sine(root * ratio, m, rng.uniform(0, TAU)), 0, amp)
        note = times(times(note, decay(m, 0.12)), envelope(m, 0.002, 0.05))
        mix_into(out, note, int(start * RATE), 0.6)
    return normalise(out, 0.7)


def alarm(rng):
    """A containment alarm: two hard tones in turn, a little rough, for two seconds."""
    n = int(2.0 * RATE)
    out = array.array("d", bytes(8 * n))
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = 660.0 if int(t / 0.25) % 2 == 0 else 880.0
        ph += f / RATE
        ph -= math.floor(ph)
        out[i] = (1.0 if ph < 0.5 else -1.0) * 0.6 + math.sin(TAU * ph) * 0.4
    out = lowpass(out, 2500.0)
    out = times(out, envelope(n, 0.01, 0.08))
    return normalise(out, 0.6)


def click(rng):
    """A button: a tiny tick with a short tone under it."""
    n = int(0.06 * RATE)
    tick = times(highpass(white(n, rng), 2000.0), decay(n, 0.004))
    tone = times(sine(1900.0, n), decay(n, 0.012))
    mix_into(tick, tone, 0, 0.6)
    return normalise(times(tick, envelope(n, 0.001, 0.02)), 0.6)


def answer_tone(rising):
    """A settings arrow: two soft notes, up when the value changed, down at the end of the range."""
    notes = (784.0, 1046.5) if rising else (523.3, 392.0)
    n = int(0.28 * RATE)
    out = array.array("d", bytes(8 * n))
    for k, freq in enumerate(notes):
        start = int(k * 0.09 * RATE)
        m = n - start
        note = array.array("d", bytes(8 * m))
        for ratio, amp in ((1.0, 1.0), (2.0, 0.25)):
            mix_into(note, sine(freq * ratio, m), 0, amp)
        note = times(times(note, decay(m, 0.07)), envelope(m, 0.003, 0.04))
        mix_into(out, note, start, 0.6)
    return normalise(out, 0.6)


def rustle(rng, seconds=0.35, cutoff=3000.0):
    """Paper: bright noise in a few quick bursts."""
    n = int(seconds * RATE)
    noise = highpass(lowpass(white(n, rng), cutoff), 600.0)
    bursts = array.array("d", bytes(8 * n))
    for _ in range(4):
        start = rng.randrange(0, max(1, n - int(0.08 * RATE)))
        m = int(rng.uniform(0.04, 0.09) * RATE)
        for i in range(min(m, n - start)):
            bursts[start + i] = max(bursts[start + i], math.sin(math.pi * i / m))
    return normalise(times(noise, bursts), 0.6)


def book(rng, opening):
    """A heavy book opened (paper, then the cover's thump) or shut (the thump first)."""
    n = int(0.7 * RATE)
    out = array.array("d", bytes(8 * n))
    paper = rustle(rng, 0.35)
    hit = thump(rng, 0.45)
    if opening:
        mix_into(out, paper, 0, 0.7)
        mix_into(out, hit, int(0.22 * RATE), 0.9)
    else:
        mix_into(out, hit, 0, 1.0)
        mix_into(out, paper, int(0.05 * RATE), 0.4)
    return normalise(out, 0.7)


def page_turn(rng):
    """A page turned: a soft sweep of paper."""
    out = swipe(rng)
    return normalise(lowpass(out, 2600.0), 0.5)


def door(rng):
    """A heavy door: a low knock of the latch and a dull thump as it settles."""
    n = int(1.0 * RATE)
    out = array.array("d", bytes(8 * n))
    mix_into(out, clank(rng, 0.5), 0, 0.35)
    mix_into(out, thump(rng, 0.7), int(0.18 * RATE), 1.0)
    return normalise(times(out, envelope(n, 0.002, 0.1)), 0.7)


def steps(rng):
    """Three footsteps on a hard floor."""
    n = int(1.4 * RATE)
    out = array.array("d", bytes(8 * n))
    for k in range(3):
        mix_into(out, thump(rng, 0.3), int((0.05 + 0.42 * k) * RATE), 0.8)
        tick = times(highpass(white(int(0.03 * RATE), rng), 1500.0), decay(int(0.03 * RATE), 0.006))
        mix_into(out, tick, int((0.05 + 0.42 * k) * RATE), 0.25)
    return normalise(out, 0.6)


# --- The list of clips -----------------------------------------------------------------------

def clips():
    """(content name, maker, seed): the content name is the path under content/audio/."""
    out = [
        ("ambient/facility_hum", facility_hum, 101),
        ("ambient/void", void, 102),
        ("ambient/ventilation", ventilation, 103),
        ("ambient/machinery", machinery, 104),
        ("ambient/tense_pad", tense_pad, 105),
        ("ambient/menu_theme", menu_theme, 106),
        ("ambient/intro_theme", intro_theme, 107),
        ("fx/swipe1", swipe, 201),
        ("fx/swipe2", swipe, 202),
        ("fx/swipe3", swipe, 203),
        ("fx/card_appear", card_appear, 211),
        ("fx/coin", coin, 221),
        ("fx/alarm", alarm, 231),
        ("ui/click", click, 241),
        ("fx/book_open", lambda rng: book(rng, True), 251),
        ("fx/book_close", lambda rng: book(rng, False), 252),
        ("fx/page_turn", page_turn, 253),
        ("fx/door", door, 261),
        ("fx/paper", rustle, 262),
        ("fx/steps", steps, 263),
        ("ui/yes", lambda rng: answer_tone(True), 242),
        ("ui/no", lambda rng: answer_tone(False), 243),
        ("voice/whisper1", whisper, 301),
        ("voice/whisper2", whisper, 302),
        ("voice/whisper3", whisper, 303),
    ]
    for k, kind in enumerate(KINDS):
        for j in range(VOICE_CLIPS.get(kind, VOICE_CLIPS_DEFAULT)):
            out.append((f"voice/{kind}{j + 1}", lambda rng, kind=kind: murmur(kind, rng), 400 + 10 * k + j))
    return out


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = array.array("h", (int(max(-1.0, min(1.0, v)) * 32767.0) for v in samples))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "content", "audio"))
    parser.add_argument("--only", default="", help="make only the clips whose name starts with this")
    parser.add_argument("--wav", action="store_true", help="keep WAV files, do not encode")
    parser.add_argument("--quality", default="3", help="oggenc quality")
    args = parser.parse_args()

    oggenc = None if args.wav else shutil.which("oggenc")
    if not args.wav and not oggenc:
        print("oggenc not found (apt-get install -y vorbis-tools): writing WAV files", file=sys.stderr)
    out_dir = os.path.normpath(args.out)
    with tempfile.TemporaryDirectory() as tmp:
        for name, make, seed in clips():
            if not name.startswith(args.only):
                continue
            samples = make(random.Random(seed))
            if oggenc:
                wav_path = os.path.join(tmp, name + ".wav")
                write_wav(wav_path, samples)
                target = os.path.join(out_dir, name + ".ogg")
                os.makedirs(os.path.dirname(target), exist_ok=True)
                subprocess.run([oggenc, "-Q", "-q", args.quality, "-o", target, wav_path], check=True)
                stale = os.path.join(out_dir, name + ".wav")
                if os.path.exists(stale):
                    os.remove(stale)
            else:
                target = os.path.join(out_dir, name + ".wav")
                write_wav(target, samples)
            print(f"{name}: {len(samples) / RATE:.2f} s -> {os.path.relpath(target)}")


if __name__ == "__main__":
    main()
