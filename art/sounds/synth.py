"""A small FM synthesiser for the effects (the star's bells): envelopes, pitch names and the
instruments they play. Every function returns mono float samples at SAMPLE_RATE and is
deterministic. The music is played on sampled instruments instead (soundfont.py)."""

import re

import numpy as np

from audio_io import SAMPLE_RATE

TWO_PI = 2.0 * np.pi
EDGE_FADE = 0.003  # seconds; every note starts and ends at zero so nothing clicks

_NOTE_PATTERN = re.compile(r'^([A-Ga-g])([#b]?)(-?\d)$')
_SEMITONE = {'C': -9, 'D': -7, 'E': -5, 'F': -4, 'G': -2, 'A': 0, 'B': 2}


def note_frequency(name):
    """'A4' -> 440.0; sharps '#' and flats 'b' (F#5, Bb3). Raises ValueError on anything else."""
    match = _NOTE_PATTERN.match(name)
    if not match:
        raise ValueError(f'not a note name: {name!r}')
    letter, accidental, octave = match.groups()
    semitones = _SEMITONE[letter.upper()] + (int(octave) - 4) * 12
    semitones += {'#': 1, 'b': -1, '': 0}[accidental]
    return 440.0 * 2.0 ** (semitones / 12.0)


def sample_count(seconds):
    return max(0, int(round(seconds * SAMPLE_RATE)))


def times(seconds):
    return np.arange(sample_count(seconds)) / SAMPLE_RATE


def fade_edges(samples, seconds=EDGE_FADE):
    """Linear fade-in and fade-out of `seconds` at the two ends (in place, returned)."""
    n = min(sample_count(seconds), len(samples) // 2)
    if n > 0:
        ramp = np.linspace(0.0, 1.0, n, endpoint=False)
        samples[:n] *= ramp
        samples[len(samples) - n:] *= ramp[::-1]
    return samples


def decaying(duration, time_constant, attack=0.004):
    """A struck envelope: short linear attack, then exponential decay; lasts `duration`."""
    t = times(duration)
    return np.minimum(t / attack, 1.0) * np.exp(-t / time_constant)


def fm_tone(frequency, t, ratio, index, index_decay):
    """Two-operator FM: a sine carrier whose phase is modulated by a sine at ratio*frequency with a
    modulation index that falls from `index` with time constant `index_decay` seconds."""
    modulation = index * np.exp(-t / index_decay) * np.sin(TWO_PI * frequency * ratio * t)
    return np.sin(TWO_PI * frequency * t + modulation)


# Instruments: f(frequency Hz, held seconds) -> samples (including the release tail).

def bell(frequency, held):
    t = times(max(held, 0.2) + 0.8)
    return fm_tone(frequency, t, ratio=3.5, index=2.0, index_decay=0.25) * decaying(len(t) / SAMPLE_RATE, 0.45)


INSTRUMENTS = {
    'bell': bell,
}


def play(instrument, frequency, held):
    """One note of a named instrument with its edges faded; unknown names raise KeyError."""
    return fade_edges(INSTRUMENTS[instrument](frequency, held).astype(np.float64))


def db_to_linear(db):
    return 10.0 ** (db / 20.0)


