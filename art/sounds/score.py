"""The score notation of the game's music and its renderer.

A score is a text file:

    tempo 112                 beats per minute
    meter 4                   beats per bar; every '|' bar line is checked against it
    loop                      a seamless loop: tails past the end are folded onto the start
    length 5.8                or: the clip lasts exactly this many seconds (fade-out at the cut)
    loudness -24              integrated loudness of the whole mix in LUFS
    instrument lead flute 0.5 pan=-0.3 reverb=0.4
                              a part named 'lead' on the flute at volume 0.5, a little to the
                              left, with some room (pan -1..1, reverb 0..1)
    phrase a: | C5:1 E5:1 G5:2 |          a named run of notes, used as [a] in parts
    lead: | C5:1 E5:0.5 G5:0.5 r:2 |     notes of a part: pitch:beats, r = rest,
    lead: | C4+E4+G4:4 | [a] @60 [a] |   chords joined with '+', x = a drum hit,
                                          @60 = velocity (1-127) from here on

A part's lines are played one after the other. '#' starts a comment. The parts are played on
the sampled instruments of soundfont.py.
"""

import re

import numpy as np

import loudness as meter
import soundfont

SAMPLE_RATE = soundfont.SAMPLE_RATE
DEFAULT_LOUDNESS = -16.0  # LUFS: as loud as the voices; background loops ask for less
PEAK_CEILING_DBTP = -2.0  # leaves room for the Vorbis encoder's own overshoot under -1 dBTP
END_FADE = 0.05  # seconds of fade-out where a `length` cuts the music off
DEFAULT_VELOCITY = 90
DEFAULT_REVERB = 0.35
SILENCE = 10.0 ** (-70.0 / 20.0)  # where a tune's natural end is cut

_NOTE_PATTERN = re.compile(r'^([A-Ga-g])([#b]?)(-?\d)$')
_SEMITONE = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
_PHRASE_USE = re.compile(r'^\[([A-Za-z0-9_]+)\]$')


class ScoreError(ValueError):
    """A mistake in a score, with the file and line it is on."""


def note_key(name):
    """'A4' -> 69 (the MIDI key), 'C4' -> 60; sharps '#' and flats 'b' (F#5, Bb3). Raises
    ValueError on anything else or outside the MIDI range."""
    match = _NOTE_PATTERN.match(name)
    if not match:
        raise ValueError(f'not a note name: {name!r}')
    letter, accidental, octave = match.groups()
    key = 12 * (int(octave) + 1) + _SEMITONE[letter.upper()] + {'#': 1, 'b': -1, '': 0}[accidental]
    if not 0 <= key <= 127:
        raise ValueError(f'{name!r} is outside the MIDI range')
    return key


def sample_count(seconds):
    return max(0, int(round(seconds * SAMPLE_RATE)))


class Part:
    def __init__(self, instrument, volume, pan=0.0, reverb=DEFAULT_REVERB):
        self.instrument = instrument
        self.volume = volume
        self.pan = pan
        self.reverb = reverb
        self.notes = []  # (start beat, beats held, [MIDI keys], velocity)
        self.beats = 0.0
        self.velocity = DEFAULT_VELOCITY


class Score:
    def __init__(self):
        self.tempo = 120.0
        self.meter = None
        self.loop = False
        self.length = None  # seconds, or None for the natural length
        self.loudness = DEFAULT_LOUDNESS
        self.parts = {}
        self.phrases = {}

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
        return beats, [0]  # drums play their own key
    try:
        return beats, [note_key(name) for name in pitch.split('+')]
    except ValueError as error:
        raise ScoreError(f'{where}: {error}') from None


def _expand(tokens, phrases, where):
    out = []
    for token in tokens:
        use = _PHRASE_USE.match(token)
        if use:
            if use.group(1) not in phrases:
                raise ScoreError(f'{where}: phrase {use.group(1)!r} is not defined before it')
            out.extend(phrases[use.group(1)])
        else:
            out.append(token)
    return out


def _parse_notes(part, tokens, meter, where):
    bar_start = part.beats
    for token in tokens:
        if token == '|':
            if meter is not None and part.beats != bar_start and \
                    abs(part.beats - bar_start - meter) > 1e-6:
                raise ScoreError(f'{where}: a bar of {part.beats - bar_start:g} beats, '
                                 f'the meter is {meter:g}')
            bar_start = part.beats
            continue
        if token.startswith('@'):
            if not token[1:].isdigit() or not 1 <= int(token[1:]) <= 127:
                raise ScoreError(f'{where}: {token!r}: a velocity is @1 to @127')
            part.velocity = int(token[1:])
            continue
        beats, keys = _parse_note(token, where)
        if keys:
            part.notes.append((part.beats, beats, keys, part.velocity))
        part.beats += beats


def _parse_instrument(words, where):
    name, instrument = words[0], words[1]
    if instrument not in soundfont.INSTRUMENTS:
        known = ', '.join(soundfont.INSTRUMENTS)
        raise ScoreError(f'{where}: unknown instrument {instrument!r} (known: {known})')
    options = {'pan': 0.0, 'reverb': DEFAULT_REVERB}
    volume = 1.0
    for word in words[2:]:
        key, sep, value = word.partition('=')
        try:
            number = float(value if sep else key)
        except ValueError:
            raise ScoreError(f'{where}: {word!r}: the volume, pan= and reverb= are numbers') from None
        if not sep:
            volume = number
        elif key in options:
            options[key] = number
        else:
            raise ScoreError(f'{where}: cannot read {word!r} (volume, pan=, reverb=)')
    if not 0.0 <= volume <= 1.0 or not -1.0 <= options['pan'] <= 1.0 \
            or not 0.0 <= options['reverb'] <= 1.0:
        raise ScoreError(f'{where}: volume and reverb lie within 0..1, pan within -1..1')
    return name, Part(instrument, volume, **options)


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
        if head == 'phrase' and words and words[0].endswith(':'):
            name = words[0][:-1]
            if not re.match(r'^[A-Za-z0-9_]+$', name):
                raise ScoreError(f'{where}: {name!r} is not a phrase name')
            score.phrases.setdefault(name, []).extend(_expand(words[1:], score.phrases, where))
        elif head.endswith(':'):
            name = head[:-1]
            if name not in score.parts:
                raise ScoreError(f'{where}: part {name!r} has no instrument line before it')
            _parse_notes(score.parts[name], _expand(words, score.phrases, where),
                         score.meter, where)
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
                raise ScoreError(f'{where}: loudness needs a number (LUFS)') from None
            if not -60.0 <= score.loudness <= -6.0:
                raise ScoreError(f'{where}: loudness must lie between -60 and -6 LUFS')
        elif head == 'loop' and not words:
            score.loop = True
        elif head == 'instrument' and len(words) >= 2:
            name, part = _parse_instrument(words, where)
            score.parts[name] = part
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


def fold_loop(mix, period):
    """Everything that rings past the loop point, laid back onto the start: played in a loop,
    the end then runs into the beginning exactly as the next bar would sound."""
    folded = np.zeros((period,) + mix.shape[1:])
    for begin in range(0, len(mix), period):
        chunk = mix[begin:begin + period]
        folded[:len(chunk)] += chunk
    return folded


def cut_to_length(mix, seconds):
    wanted = sample_count(seconds)
    if len(mix) < wanted:
        mix = np.concatenate([mix, np.zeros((wanted - len(mix),) + mix.shape[1:])])
    mix = mix[:wanted].copy()
    fade = min(sample_count(END_FADE), len(mix))
    mix[len(mix) - fade:] *= np.linspace(1.0, 0.0, fade)[:, None]
    return mix


def cut_natural_end(mix):
    loud = np.nonzero(np.max(np.abs(mix), axis=1) > SILENCE)[0]
    return cut_to_length(mix, (loud[-1] + 1 if len(loud) else 1) / SAMPLE_RATE)


def render(score):
    """The score on the SoundFont, as a loop, cut to its length or to where it falls silent,
    at the score's loudness: (frames, 2) float samples."""
    mix = soundfont.render(score)
    if score.loop:
        mix = fold_loop(mix, sample_count(score.total_beats() * score.seconds_per_beat()))
    elif score.length is not None:
        mix = cut_to_length(mix, score.length)
    else:
        mix = cut_natural_end(mix)
    return meter.normalise(mix, SAMPLE_RATE, score.loudness, PEAK_CEILING_DBTP)


def render_file(path):
    with open(path, encoding='utf-8') as source:
        return render(parse(source.read(), source=path))
