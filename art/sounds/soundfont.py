"""Playing a parsed score on sampled instruments: the score becomes a General MIDI file (mido),
and FluidSynth renders it with Debian's Fluid R3 SoundFont (fluid-soundfont-gm) into stereo
float samples, reverb included.

FluidSynth renders faster than real time, has no random parts and writes raw float samples
without dither, so the same score always gives the same samples."""

import os
import subprocess
import tempfile

import mido
import numpy as np

SAMPLE_RATE = 44100
SOUNDFONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2'
TICKS_PER_BEAT = 960
DRUM_CHANNEL = 9
# Seconds rendered past the last note, so that every release and the reverb die out.
TAIL_SECONDS = 4.0
# The room: FluidSynth's reverb, a mid-sized warm room; each part sends to it (reverb=).
REVERB = {'synth.reverb.room-size': 0.55, 'synth.reverb.damp': 0.45,
          'synth.reverb.width': 0.9, 'synth.reverb.level': 0.8}
# A whole mix stays well under full scale here; the loudness is set afterwards.
FLUIDSYNTH_GAIN = 0.4

# Pitched instruments: name -> General MIDI program (0-based).
PROGRAMS = {
    'piano': 0, 'brightpiano': 1, 'epiano': 4, 'celesta': 8, 'glockenspiel': 9,
    'musicbox': 10, 'vibraphone': 11, 'marimba': 12, 'xylophone': 13, 'bells': 14,
    'organ': 19, 'accordion': 21, 'nylon': 24, 'steelguitar': 25, 'bass': 32,
    'fingerbass': 33, 'violin': 40, 'cello': 42, 'pizzicato': 45, 'harp': 46,
    'strings': 48, 'slowstrings': 49, 'choir': 52, 'oohs': 53, 'trumpet': 56,
    'horn': 60, 'brass': 61, 'oboe': 68, 'bassoon': 70, 'clarinet': 71, 'piccolo': 72,
    'flute': 73, 'recorder': 74, 'panflute': 75, 'whistle': 78, 'ocarina': 79,
    'pad': 89, 'halo': 94, 'sitar': 104, 'banjo': 105, 'kalimba': 108, 'steeldrum': 114,
}
# Drums: name -> General MIDI percussion key, played on the drum channel by `x` notes.
DRUMS = {
    'kick': 36, 'sidestick': 37, 'snare': 38, 'clap': 39, 'hat': 42, 'pedalhat': 44,
    'openhat': 46, 'ride': 51, 'tambourine': 54, 'cowbell': 56, 'bongo': 60, 'lowbongo': 61,
    'conga': 63, 'cabasa': 69, 'shaker': 70, 'claves': 75, 'woodblock': 76,
    'lowwoodblock': 77, 'mutetriangle': 80, 'triangle': 81,
}
INSTRUMENTS = sorted(set(PROGRAMS) | set(DRUMS))


class RenderError(RuntimeError):
    """FluidSynth or the SoundFont is missing, or the render failed."""


def _midi_value(fraction):
    return max(0, min(127, int(round(fraction * 127))))


def to_midi(score):
    """The score as a type-1 MIDI file: one track and one channel per pitched part, the
    drums together on the drum channel. Returns the mido.MidiFile."""
    tempo = mido.bpm2tempo(score.tempo)
    conductor = mido.MidiTrack([mido.MetaMessage('set_tempo', tempo=tempo, time=0)])
    midi = mido.MidiFile(type=1, ticks_per_beat=TICKS_PER_BEAT)
    midi.tracks.append(conductor)
    channels = iter([c for c in range(16) if c != DRUM_CHANNEL])
    last_tick = 0
    for name, part in score.parts.items():
        drum = part.instrument in DRUMS
        try:
            channel = DRUM_CHANNEL if drum else next(channels)
        except StopIteration:
            raise RenderError(f'more than 15 pitched parts (at {name!r})') from None
        events = []  # (tick, order, message): note-offs sort before note-ons at one tick
        if not drum:
            events += [(0, 0, mido.Message('program_change', channel=channel,
                                           program=PROGRAMS[part.instrument]))]
            events += [(0, 0, mido.Message('control_change', channel=channel, control=control,
                                           value=value))
                       for control, value in ((7, _midi_value(part.volume)),
                                              (10, _midi_value((part.pan + 1.0) / 2.0)),
                                              (91, _midi_value(part.reverb)), (93, 0))]
        for start, beats, keys, velocity in part.notes:
            on = int(round(start * TICKS_PER_BEAT))
            off = int(round((start + beats) * TICKS_PER_BEAT))
            if drum:
                # The drums share one channel, so a drum part's volume scales its hits.
                keys = [DRUMS[part.instrument]]
                velocity = _midi_value(velocity / 127.0 * part.volume)
                off = on + TICKS_PER_BEAT // 8
            for key in keys:
                events.append((on, 1, mido.Message('note_on', channel=channel, note=key,
                                                   velocity=velocity)))
                events.append((off, 0, mido.Message('note_off', channel=channel, note=key)))
            last_tick = max(last_tick, off)
        track = mido.MidiTrack()
        now = 0
        for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
            track.append(message.copy(time=tick - now))
            now = tick
        midi.tracks.append(track)
    # A silent marker after the tail keeps FluidSynth rendering until everything has rung out.
    tail = int(round(TAIL_SECONDS * score.tempo / 60.0 * TICKS_PER_BEAT))
    conductor.append(mido.MetaMessage('marker', text='end', time=last_tick + tail))
    return midi


def fluidsynth_version():
    try:
        result = subprocess.run(['fluidsynth', '--version'], capture_output=True, text=True,
                                check=False)
        return result.stdout.splitlines()[0] if result.stdout else 'unknown'
    except FileNotFoundError:
        return 'missing'


def render(score):
    """The score's notes on the SoundFont: (frames, 2) float samples from time 0, including
    the tail after the last note."""
    if not os.path.isfile(SOUNDFONT):
        raise RenderError(f'{SOUNDFONT} is missing (Debian package fluid-soundfont-gm; '
                          'tools/deps.sh installs it)')
    with tempfile.TemporaryDirectory() as scratch:
        midi_path = os.path.join(scratch, 'score.mid')
        raw_path = os.path.join(scratch, 'score.raw')
        to_midi(score).save(midi_path)
        settings = []
        for key, value in REVERB.items():
            settings += ['-o', f'{key}={value}']
        command = ['fluidsynth', '-n', '-i', '-q', '-R', '1', '-C', '0',
                   '-r', str(SAMPLE_RATE), '-g', str(FLUIDSYNTH_GAIN),
                   '-o', 'synth.cpu-cores=1', *settings,
                   '-T', 'raw', '-O', 'float', '-E', 'little', '-F', raw_path,
                   SOUNDFONT, midi_path]
        try:
            subprocess.run(command, check=True, capture_output=True)
        except FileNotFoundError:
            raise RenderError('fluidsynth is not installed (tools/deps.sh installs it)') from None
        samples = np.fromfile(raw_path, dtype='<f4').astype(np.float64)
    return samples[:len(samples) // 2 * 2].reshape(-1, 2)
