"""The score notation of the game's music and its renderer.

A score is a text file:

    tempo 112                 beats per minute
    meter 4                   beats per bar; every '|' bar line is checked against it
    loop                      a seamless loop: tails past the end are folded onto the start
    length 5.8                or: the clip lasts exactly this many seconds (fade-out at the cut)
    loudness -24              RMS level of the whole mix in dBFS (peaks stay under -3 dBFS)
    instrument lead flute 0.5 a part named 'lead' played by the flute at volume 0.5
    lead: | C5:1 E5:0.5 G5:0.5 r:2 |     notes of a part: pitch:beats, r = rest,
    lead: | C4+E4+G4:4 |                 chords joined with '+', x = a drum hit

A part's lines are played one after the other. '#' starts a comment.
"""

import numpy as np

import synth

DEFAULT_LOUDNESS = -18.0  # dBFS RMS: as loud as the voices; background loops ask for less
END_FADE = 0.05  # seconds of fade-out where a `length` cuts the music off
DRUM_PITCH = 'C4'  # drums ignore pitch; an `x` is played at this one


class ScoreError(ValueError):
    """A mistake in a score, with the file and line it is on."""


class Part:
    def __init__(self, instrument, volume):
        self.instrument = instrument
        self.volume = volume
        self.notes = []  # (start beat, beats held, [frequencies])
        self.beats = 0.0


class Score:
    def __init__(self):
        self.tempo = 120.0
        self.meter = None
        self.loop = False
        self.length = None  # seconds, or None for the natural length
        self.loudness = DEFAULT_LOUDNESS
        self.parts = {}

    def seconds_per_beat(self):
        return 60.0 / self.tempo

    def total_beats(self):
        return max((part.beats for part in self.parts.values()), default=0.0)


def _parse_note(token, where):
    pitch, sep, beats_text = token.partition(':')
    if not sep:
        raise ScoreError(f'{where}: {token!r} has no duration (write it like C5:1)')
    try:
        beats = float(beats_text)
    except ValueError:
        raise ScoreError(f'{where}: {token!r} has a duration that is not a number') from None
    if beats <= 0:
        raise ScoreError(f'{where}: {token!r} must last more than 0 beats')
    if pitch == 'r':
        return beats, []
    if pitch == 'x':
        return beats, [synth.note_frequency(DRUM_PITCH)]
    try:
        return beats, [synth.note_frequency(name) for name in pitch.split('+')]
    except ValueError as error:
        raise ScoreError(f'{where}: {error}') from None


def _parse_notes(part, text, meter, where):
    bar_start = part.beats
    for token in text.split():
        if token == '|':
            if meter is not None and part.beats != bar_start and \
                    abs(part.beats - bar_start - meter) > 1e-6:
                raise ScoreError(f'{where}: a bar of {part.beats - bar_start:g} beats, '
                                 f'the meter is {meter:g}')
            bar_start = part.beats
            continue
        beats, frequencies = _parse_note(token, where)
        if frequencies:
            part.notes.append((part.beats, beats, frequencies))
        part.beats += beats


def parse(text, source='score'):
    """Reads a score; raises ScoreError naming the line of the first mistake."""
    score = Score()
    for number, raw in enumerate(text.splitlines(), start=1):
        where = f'{source}:{number}'
        line = raw.split('#', 1)[0].strip()
        if not line:
            continue
        head, _, rest = line.partition(' ')
        words = rest.split()
        if head.endswith(':'):
            name = head[:-1]
            if name not in score.parts:
                raise ScoreError(f'{where}: part {name!r} has no instrument line before it')
            _parse_notes(score.parts[name], rest, score.meter, where)
        elif head in ('tempo', 'meter', 'length') and len(words) == 1:
            try:
                value = float(words[0])
            except ValueError:
                raise ScoreError(f'{where}: {head} needs a number') from None
            if value <= 0:
                raise ScoreError(f'{where}: {head} must be positive')
            setattr(score, head, value)
        elif head == 'loudness' and len(words) == 1:
            try:
                score.loudness = float(words[0])
            except ValueError:
                raise ScoreError(f'{where}: loudness needs a number (dBFS)') from None
            if not -60.0 <= score.loudness <= -3.0:
                raise ScoreError(f'{where}: loudness must lie between -60 and -3 dBFS')
        elif head == 'loop' and not words:
            score.loop = True
        elif head == 'instrument' and len(words) in (2, 3):
            name, instrument = words[0], words[1]
            if instrument not in synth.INSTRUMENTS:
                known = ', '.join(sorted(synth.INSTRUMENTS))
                raise ScoreError(f'{where}: unknown instrument {instrument!r} (known: {known})')
            try:
                volume = float(words[2]) if len(words) == 3 else 1.0
            except ValueError:
                raise ScoreError(f'{where}: the volume must be a number') from None
            score.parts[name] = Part(instrument, volume)
        else:
            raise ScoreError(f'{where}: cannot read {line!r}')
    if not any(part.notes for part in score.parts.values()):
        raise ScoreError(f'{source}: the score plays no note')
    if score.loop and score.length is not None:
        raise ScoreError(f'{source}: a score is either a loop or has a length, not both')
    if score.loop:
        lengths = {part.beats for part in score.parts.values()}
        if len(lengths) > 1:
            raise ScoreError(f'{source}: the parts of a loop must be equally long, '
                             f'they last {sorted(lengths)} beats')
    return score


def render(score):
    """Mixes every note of every part at the score's loudness."""
    beat = score.seconds_per_beat()
    pieces = []
    for part in score.parts.values():
        for start, beats, frequencies in part.notes:
            for frequency in frequencies:
                tone = synth.play(part.instrument, frequency, beats * beat) * part.volume
                pieces.append((synth.sample_count(start * beat), tone))
    natural = max(offset + len(tone) for offset, tone in pieces)
    mix = np.zeros(natural)
    for offset, tone in pieces:
        mix[offset:offset + len(tone)] += tone

    if score.loop:
        # Fold everything that rings past the loop point back onto the start: played in a
        # loop, the end then runs into the beginning exactly as the next bar would sound.
        period = synth.sample_count(score.total_beats() * beat)
        folded = np.zeros(period)
        for begin in range(0, len(mix), period):
            chunk = mix[begin:begin + period]
            folded[:len(chunk)] += chunk
        mix = folded
    elif score.length is not None:
        wanted = synth.sample_count(score.length)
        mix = np.pad(mix, (0, max(0, wanted - len(mix))))[:wanted]
        fade = min(synth.sample_count(END_FADE), len(mix))
        mix[len(mix) - fade:] *= np.linspace(1.0, 0.0, fade)
    return synth.normalise_loudness(mix, score.loudness)


def render_file(path):
    with open(path, encoding='utf-8') as source:
        return render(parse(source.read(), source=path))
