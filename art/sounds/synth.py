"""A small additive/FM synthesiser: envelopes, pitch names and the instruments that the
scores and the effects play. Every function returns mono float samples at SAMPLE_RATE and
is deterministic (noise comes from fixed seeds)."""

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


def adsr(held, attack, decay, sustain, release):
    """Envelope for a note held `held` seconds then released over `release` seconds; the result
    lasts held + release. The release starts from whatever level the note had reached."""
    t = times(held + release)
    level = np.where(t < attack, t / max(attack, 1e-9),
                     sustain + (1.0 - sustain) * np.exp(-(t - attack) / max(decay, 1e-9)))
    release_start = sample_count(held)
    if release_start < len(t):
        from_level = level[release_start - 1] if release_start > 0 else 0.0
        tail = t[release_start:] - held
        level[release_start:] = from_level * np.clip(1.0 - tail / max(release, 1e-9), 0.0, 1.0)
    return level


def decaying(duration, time_constant, attack=0.004):
    """A struck envelope: short linear attack, then exponential decay; lasts `duration`."""
    t = times(duration)
    return np.minimum(t / attack, 1.0) * np.exp(-t / time_constant)


def partials(frequency, t, amplitudes, decays=None):
    """Sum of harmonics k*frequency with the given amplitudes; optional per-harmonic decay
    time constants make the brighter partials die first."""
    out = np.zeros_like(t)
    for k, amplitude in enumerate(amplitudes, start=1):
        if frequency * k >= SAMPLE_RATE / 2:
            break
        wave_k = amplitude * np.sin(TWO_PI * frequency * k * t)
        if decays is not None:
            wave_k *= np.exp(-t / decays[k - 1])
        out += wave_k
    return out


def fm_tone(frequency, t, ratio, index, index_decay):
    """Two-operator FM: a sine carrier whose phase is modulated by a sine at ratio*frequency with a
    modulation index that falls from `index` with time constant `index_decay` seconds."""
    modulation = index * np.exp(-t / index_decay) * np.sin(TWO_PI * frequency * ratio * t)
    return np.sin(TWO_PI * frequency * t + modulation)


def noise(count, seed):
    return np.random.default_rng(seed).uniform(-1.0, 1.0, count)


def one_pole_lowpass(samples, cutoff):
    """A gentle 6 dB/octave low-pass, enough to soften noise bursts."""
    alpha = 1.0 - np.exp(-TWO_PI * cutoff / SAMPLE_RATE)
    out = np.empty_like(samples)
    state = 0.0
    for i, x in enumerate(samples):
        state += alpha * (x - state)
        out[i] = state
    return out


# Instruments: f(frequency Hz, held seconds) -> samples (including the release tail).

def marimba(frequency, held):
    # A struck bar: the fundamental plus the bar's bright fourth partial, which dies first.
    t = times(min(held, 0.6) + 0.5)
    body = np.sin(TWO_PI * frequency * t) * np.exp(-t / 0.35)
    if frequency * 4 < SAMPLE_RATE / 2:
        body += 0.25 * np.sin(TWO_PI * frequency * 4 * t) * np.exp(-t / 0.05)
    return body * decaying(len(t) / SAMPLE_RATE, 0.5)


def bell(frequency, held):
    t = times(max(held, 0.2) + 0.8)
    return fm_tone(frequency, t, ratio=3.5, index=2.0, index_decay=0.25) * decaying(len(t) / SAMPLE_RATE, 0.45)


def flute(frequency, held):
    t = times(held + 0.12)
    vibrato = 0.004 * np.sin(TWO_PI * 5.2 * t) * np.clip((t - 0.15) / 0.2, 0.0, 1.0)
    phase = TWO_PI * frequency * np.cumsum(1.0 + vibrato) / SAMPLE_RATE
    tone = np.sin(phase) + 0.22 * np.sin(2 * phase) + 0.06 * np.sin(3 * phase)
    return tone * adsr(held, attack=0.05, decay=0.2, sustain=0.8, release=0.12)


def pluck(frequency, held):
    t = times(min(held, 0.8) + 0.4)
    amplitudes = [1.0 / k for k in range(1, 9)]
    decays = [0.6 / (1 + 0.6 * k) for k in range(8)]
    return partials(frequency, t, amplitudes, decays) * decaying(len(t) / SAMPLE_RATE, 0.8, attack=0.002)


def bass(frequency, held):
    t = times(held + 0.1)
    tone = partials(frequency, t, [1.0, 0.35, 0.1])
    return tone * adsr(held, attack=0.01, decay=0.3, sustain=0.55, release=0.1)


def pad(frequency, held):
    t = times(held + 0.5)
    tone = (np.sin(TWO_PI * frequency * 0.998 * t) + np.sin(TWO_PI * frequency * 1.002 * t)
            + 0.3 * np.sin(TWO_PI * frequency * 2.0 * t))
    return tone * 0.45 * adsr(held, attack=0.25, decay=0.5, sustain=0.85, release=0.5)


def kick(frequency, held):
    t = times(0.3)
    sweep = 45.0 + 90.0 * np.exp(-t / 0.04)
    phase = TWO_PI * np.cumsum(sweep) / SAMPLE_RATE
    return np.sin(phase) * decaying(0.3, 0.12, attack=0.002)


# Drum noise is made once: every hit of a drum is the same burst, like a sampled kit.
_SNARE_HISS = one_pole_lowpass(noise(sample_count(0.2), seed=7), 5000.0)
_HAT_NOISE = noise(sample_count(0.06), seed=11)
_HAT_HISS = _HAT_NOISE - one_pole_lowpass(_HAT_NOISE, 6000.0)


def snare(frequency, held):
    t = times(0.2)
    body = 0.4 * np.sin(TWO_PI * 190.0 * t) * np.exp(-t / 0.03)
    hiss = _SNARE_HISS * np.exp(-t / 0.06)
    return (body + hiss) * np.minimum(t / 0.002, 1.0)


def hat(frequency, held):
    return _HAT_HISS * decaying(0.06, 0.015, attack=0.001)


INSTRUMENTS = {
    'marimba': marimba,
    'bell': bell,
    'flute': flute,
    'pluck': pluck,
    'bass': bass,
    'pad': pad,
    'kick': kick,
    'snare': snare,
    'hat': hat,
}


def play(instrument, frequency, held):
    """One note of a named instrument with its edges faded; unknown names raise KeyError."""
    return fade_edges(INSTRUMENTS[instrument](frequency, held).astype(np.float64))


def db_to_linear(db):
    return 10.0 ** (db / 20.0)


PEAK_CEILING_DB = -3.0


def normalise_loudness(samples, rms_db, peak_ceiling_db=PEAK_CEILING_DB):
    """Scales to an RMS of `rms_db` dBFS over the whole clip, less if the peak would pass the
    ceiling; silence stays silent."""
    rms = float(np.sqrt(np.mean(samples ** 2))) if len(samples) else 0.0
    peak = float(np.max(np.abs(samples))) if len(samples) else 0.0
    if rms <= 0.0:
        return samples
    return samples * min(db_to_linear(rms_db) / rms, db_to_linear(peak_ceiling_db) / peak)
