#!/usr/bin/python3
"""Synthesises the game's music and sound effects into assets/sounds/.

Needs numpy and oggenc (Debian: python3-numpy, vorbis-tools). Every run gives the same sounds.
"""

import argparse
import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
BEAT = 60 / 72
BEATS_PER_BAR = 4
NOISE = np.random.default_rng(1)

# MIDI notes, lowest first; each chord lasts one bar.
D_MINOR, F_MAJOR, C_MAJOR = (50, 57, 62, 65), (53, 60, 65, 69), (48, 55, 62, 64)
G_OPEN, B_FLAT, A_MINOR = (43, 55, 62, 67), (46, 53, 62, 65), (45, 52, 60, 64)
VERSE = [D_MINOR, F_MAJOR, C_MAJOR, G_OPEN, B_FLAT, F_MAJOR, A_MINOR, D_MINOR]

# The flute's tunes, one for each pass through the verse: (bar, beat, note, length in beats).
TUNES = [
    [(4, 1, 74, 3), (5, 1, 72, 1), (5, 2, 69, 2), (6, 2, 67, 2), (7, 0, 69, 3)],
    [(0, 0, 69, 1.5), (0, 1.5, 72, 0.5), (0, 2, 74, 2), (1, 0, 72, 1), (1, 1, 69, 2.5),
     (2, 0, 67, 1.5), (2, 1.5, 69, 0.5), (2, 2, 72, 1.5), (3, 0, 74, 3),
     (4, 0, 77, 1.5), (4, 1.5, 74, 0.5), (4, 2, 72, 2), (5, 0, 69, 3),
     (6, 0, 67, 1), (6, 1, 69, 1), (6, 2, 64, 2), (7, 0, 62, 3)],
    [(0, 1, 74, 1), (0, 2, 77, 2), (1, 0, 81, 2), (1, 2, 79, 1), (1, 3, 77, 1), (2, 0, 79, 3),
     (3, 0, 74, 3), (4, 1, 74, 1), (4, 2, 77, 1), (4, 3, 74, 1), (5, 0, 72, 2), (5, 2, 69, 2),
     (6, 0, 72, 2), (6, 2, 76, 2), (7, 0, 74, 3.5)],
]


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def faded(wave, attack, release):
    t = np.arange(len(wave)) / RATE
    return wave * np.sin(np.pi / 2 * np.clip(np.minimum(t / attack, (t[-1] - t) / release), 0, 1)) ** 2


def noise(seconds, centre, octaves):
    """Noise of unit loudness in a band around the frequency `centre`."""
    count = len(times(seconds))
    band = np.exp(-(np.log2((np.fft.rfftfreq(count, 1 / RATE) + 1) / centre) / octaves) ** 2)
    wave = np.fft.irfft(np.fft.rfft(NOISE.standard_normal(count)) * band, count)
    return wave / wave.std()


def struck(note, seconds, partials):
    """A struck body; each partial is (frequency ratio, loudness, how fast it dies)."""
    t = times(seconds)
    wave = sum(gain * np.sin(2 * np.pi * hertz(note) * ratio * t) * np.exp(-damping * t / seconds)
               for ratio, gain, damping in partials)
    return faded(wave, 0.003, seconds / 5)


def marimba(note, seconds=0.6):
    return struck(note, seconds, [(1, 1, 5), (4, 0.22, 16), (9.2, 0.04, 40)])


def kalimba(note, seconds=2.4):
    return struck(note, seconds, [(1, 1, 5), (2, 0.2, 8), (3, 0.06, 12), (5.9, 0.05, 40)])


def chime(note):
    return struck(note, 1.0, [(1, 1, 4), (2, 0.25, 6), (3.01, 0.1, 9)])


def knock(note, seconds):
    body = struck(note, seconds, [(1, 1, 7), (1.58, 0.5, 10), (2.7, 0.3, 15)])
    return body + faded(0.12 * noise(seconds, 1500, 1) * np.exp(-times(seconds) * 220), 0.001, 0.01)


def glide(start, end, seconds):
    """A dying tone that slides between two frequencies: down for a drum, up for a drop of water."""
    t = times(seconds)
    pitch = end + (start - end) * np.exp(-8 * t / seconds)
    return faded(np.sin(2 * np.pi * np.cumsum(pitch) / RATE) * np.exp(-5 * t / seconds), 0.004, seconds / 5)


def flute(note, seconds):
    t = times(seconds)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 4.8 * t) * np.clip(t - 0.3, 0, 1)
    phase = 2 * np.pi * np.cumsum(hertz(note) * vibrato) / RATE
    tone = np.sin(phase) + 0.18 * np.sin(2 * phase) + 0.08 * np.sin(3 * phase)
    return faded((tone + 0.035 * noise(seconds, 2 * hertz(note), 0.7)) * np.exp(-0.2 * t), 0.09, seconds / 3)


def pad(chord, seconds):
    t = times(seconds)
    wave = sum(np.sin(2 * np.pi * hertz(note) * detune * t + NOISE.uniform(0, 2 * np.pi))
               for note in chord for detune in (0.9985, 1.0015))
    return faded(wave, seconds / 3, seconds / 3)


def mix(seconds, voices):
    """Mixes (start, loudness, wave) into a ring: what runs past the end sounds at the start."""
    track = np.zeros(len(times(seconds)))
    for start, gain, wave in voices:
        track[(int(start * RATE) + np.arange(len(wave))) % len(track)] += gain * wave
    return track


def in_room(track, echo_seconds, wet):
    """Stereo with an echo. The convolution is circular, so a loop stays without a seam."""
    def channel():
        echo = noise(echo_seconds, 900, 2.5) * np.exp(-6 * times(echo_seconds) / echo_seconds)
        echo *= wet / np.linalg.norm(echo)
        return track + np.fft.irfft(np.fft.rfft(track) * np.fft.rfft(echo, len(track)), len(track))
    return np.stack([channel(), channel()], axis=1)


def effect(seconds, voices):
    """An effect whose voices end within `seconds`; a quarter as much again is left for the echo."""
    return in_room(mix(seconds * 1.25, voices), seconds / 4, 0.12)


def run(instrument, notes, gap, gain=1.0):
    return [(index * gap, gain, instrument(note)) for index, note in enumerate(notes)]


def accompaniment(bar, chord, with_drum):
    start = bar * BEATS_PER_BAR * BEAT
    yield start, 0.028, pad(chord, (BEATS_PER_BAR + 2) * BEAT)
    pattern = [(0, 0), (1, 1), (1.5, 2), (2, 3), (3, 2)] if bar % 2 else [(0, 0), (0.5, 1), (1, 2), (2.5, 3), (3, 1)]
    for beat, string in pattern:
        yield start + beat * BEAT + NOISE.uniform(0, 0.012), NOISE.uniform(0.2, 0.28), kalimba(chord[string])
    if with_drum:
        for beat, gain in [(0, 0.26), (1.5, 0.1), (2, 0.17)]:
            yield start + beat * BEAT, gain, glide(130, 72, 0.5)


def music():
    voices = []
    for verse, tune in enumerate(TUNES):
        first = verse * len(VERSE)
        for bar, chord in enumerate(VERSE):
            voices += accompaniment(first + bar, chord, with_drum=verse > 0)
        voices += [(((first + bar) * BEATS_PER_BAR + beat) * BEAT, 0.17, flute(note, length * BEAT + 0.12))
                   for bar, beat, note, length in tune]
    return in_room(mix(len(TUNES) * len(VERSE) * BEATS_PER_BAR * BEAT, voices), 2.8, 0.3)


def sounds():
    """Each sound with its peak. The game plays them at different volumes, which these even out."""
    def rustle(centre):
        return [(0, 0.035, faded(noise(0.7, centre, 0.8), 0.15, 0.5))]
    drops = run(lambda note: glide(hertz(note) / 2, hertz(note), 0.2), [74, 81, 77, 84, 86], 0.08)
    return {
        "music": (music(), 0.89),
        "click": (effect(0.08, [(0, 1, knock(79, 0.07))]), 0.5),
        "tap": (effect(0.13, [(0, 1, knock(60, 0.12))]), 0.3),
        "forest": (effect(0.9, run(marimba, [62, 69, 74], 0.11) + rustle(3500)), 0.3),
        "river": (effect(0.75, drops + rustle(1200)), 0.24),
        "field": (effect(0.9, [(0, 1, flute(69, 0.25)), (0.2, 1, flute(74, 0.65)), (0, 1, glide(150, 80, 0.4))]), 0.24),
        "hut": (effect(0.9, run(lambda note: knock(note, 0.2), [57, 57], 0.13) + [(0.27, 1, marimba(69))]), 0.3),
        "bonus": (effect(1.4, run(chime, [74, 77, 81, 86, 89], 0.08)), 0.34),
    }


def write(path, track, peak):
    samples = np.round(track / np.abs(track).max() * peak * 32767).astype("<i2")
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--raw-chan=2", "--quality=3",
                    "--serial=1", f"--output={path}", "-"], input=samples.tobytes(), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", nargs="?", type=Path, default=Path(__file__).resolve().parents[1] / "assets/sounds")
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)
    for name, (track, peak) in sounds().items():
        write(folder / f"{name}.ogg", track, peak)


if __name__ == "__main__":
    main()
