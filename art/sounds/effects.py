"""The game's short effects and the telephone touch-tones, synthesised from code.
The maker's jingle and the tunes are scores (score/*.txt), not effects."""

import numpy as np

import synth

EFFECT_LOUDNESS = -18.0  # dBFS RMS, the level of the voices

# Telephone keypad: each key sounds its row and its column frequency together (Hz).
TOUCHTONE_FREQUENCIES = {
    1: (697, 1209), 2: (697, 1336), 3: (697, 1477),
    4: (770, 1209), 5: (770, 1336), 6: (770, 1477),
    7: (852, 1209), 8: (852, 1336), 9: (852, 1477),
    0: (941, 1336),
}
TOUCHTONE_SECONDS = 0.3
TOUCHTONE_FADE = 0.01


def touch():
    """A soft pop: a sine whose pitch drops quickly, gone in under a tenth of a second."""
    duration = 0.09
    t = synth.times(duration)
    pitch = 380.0 + 900.0 * np.exp(-t / 0.012)
    phase = synth.TWO_PI * np.cumsum(pitch) / synth.SAMPLE_RATE
    pop = np.sin(phase) * synth.decaying(duration, 0.018, attack=0.0015)
    # Quieter than the other effects: it follows every button press.
    return synth.normalise_loudness(synth.fade_edges(pop), -22.0)


def star():
    """A bright sparkle: a quick rising bell arpeggio over a faint shimmer."""
    duration = 0.65
    out = np.zeros(synth.sample_count(duration))
    for i, name in enumerate(['C6', 'E6', 'G6', 'C7', 'E7']):
        tone = synth.play('bell', synth.note_frequency(name), 0.1) * (1.0 - 0.1 * i)
        start = synth.sample_count(0.06 * i)
        length = min(len(tone), len(out) - start)
        out[start:start + length] += tone[:length]
    t = synth.times(duration)
    shimmer = np.sin(synth.TWO_PI * 3520.0 * t) * (0.5 + 0.5 * np.sin(synth.TWO_PI * 18.0 * t))
    out += 0.12 * shimmer * np.clip(t / 0.2, 0.0, 1.0) * np.exp(-t / 0.25)
    tail = synth.sample_count(0.15)
    out[-tail:] *= np.linspace(1.0, 0.0, tail)
    return synth.normalise_loudness(synth.fade_edges(out), EFFECT_LOUDNESS)


def salah():
    """A gentle 'uh-oh': two soft falling notes, the second sagging a little at its end."""
    out = np.zeros(synth.sample_count(0.62))
    for start, name, held, sag in [(0.0, 'A4', 0.16, 0.0), (0.24, 'F4', 0.26, 0.06)]:
        frequency = synth.note_frequency(name)
        t = synth.times(held + 0.12)
        bend = 1.0 - sag * np.clip((t - 0.1) / (held + 0.02), 0.0, 1.0)
        phase = synth.TWO_PI * frequency * np.cumsum(bend) / synth.SAMPLE_RATE
        tone = (np.sin(phase) + 0.3 * np.sin(2 * phase) + 0.1 * np.sin(3 * phase))
        tone *= synth.adsr(held, attack=0.03, decay=0.15, sustain=0.7, release=0.12)
        begin = synth.sample_count(start)
        out[begin:begin + len(tone)] += synth.fade_edges(tone)
    return synth.normalise_loudness(out, EFFECT_LOUDNESS)


def touchtone(key):
    low, high = TOUCHTONE_FREQUENCIES[key]
    t = synth.times(TOUCHTONE_SECONDS)
    tone = 0.5 * np.sin(synth.TWO_PI * low * t) + 0.5 * np.sin(synth.TWO_PI * high * t)
    return synth.normalise_loudness(synth.fade_edges(tone, TOUCHTONE_FADE), EFFECT_LOUDNESS)


def all_effects():
    """Sound name -> function that makes it."""
    effects = {'touch': touch, 'star': star, 'salah': salah}
    for key in TOUCHTONE_FREQUENCIES:
        effects[f'touchtone{key}'] = lambda key=key: touchtone(key)
    return effects
