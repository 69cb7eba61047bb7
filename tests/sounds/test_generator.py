#!/usr/bin/python3
"""Checks the sound generator in art/sounds: its two source formats reject mistakes with the
line they are on, the scores render on the sampled instruments to the length and loudness they
promise, the loudness meter reads known signals right, the script's words are read as spelled,
a recording in the drop-in folder replaces its line (and a bad take is refused), and a build
remakes only what changed, identically from one run to the next.

    /usr/bin/python3 test_generator.py --generator art/sounds
"""

import argparse
import contextlib
import io
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import numpy as np

# imported from --generator in main()
audio_io = build_sounds = loudness = recording_sheet = score = soundfont = synth = voices = None
GENERATOR = None


class VoiceScriptReading(unittest.TestCase):
    def test_defaults_apply_to_the_lines_after_them_and_a_line_may_override(self):
        clips = voices.parse_script(
            'first | satu\n'
            'default voice=id+f2 pitch=70\n'
            'second | dua | pitch=40  # lower\n'
            'third  | tiga\n')
        self.assertEqual(list(clips), ['first', 'second', 'third'])
        self.assertEqual(clips['first'][1], voices.BASE_SETTINGS)
        self.assertEqual(clips['second'], ('dua', {**voices.BASE_SETTINGS, 'voice': 'id+f2',
                                                   'pitch': '40'}))
        self.assertEqual(clips['third'][1]['pitch'], '70')

    def test_mistakes_are_reported_with_their_line(self):
        cases = [
            ('one | satu\none | satu lagi', ':2:', 'already'),
            ('Satu | satu', ':1:', 'not a sound name'),
            ('one |', ':1:', 'no text'),
            ('one satu', ':1:', 'expected'),
            ('one | satu | loud=3', ':1:', 'cannot read setting'),
            ('one | satu | speed=fast', ':1:', 'whole number'),
            ('\n\ndefault pitch=', ':3:', 'cannot read setting'),
            ('one | satu | tune=sung', ':1:', 'tune is one of'),
            ('one | satu | longest=long', ':1:', 'number of seconds'),
            ('one | satu | range=wide', ':1:', 'whole number'),
        ]
        for text, line, message in cases:
            with self.subTest(text):
                with self.assertRaises(voices.VoiceScriptError) as caught:
                    voices.parse_script(text, source='voices.txt')
                self.assertIn('voices.txt' + line, str(caught.exception))
                self.assertIn(message, str(caught.exception))


class ScoreReading(unittest.TestCase):
    def test_note_names_give_equal_tempered_frequencies(self):
        for name, hertz in [('A4', 440.0), ('A5', 880.0), ('C4', 261.626), ('Bb3', 233.082),
                            ('F#5', 739.989), ('c2', 65.406)]:
            with self.subTest(name):
                self.assertAlmostEqual(synth.note_frequency(name), hertz, places=2)

    def test_note_names_give_midi_keys(self):
        for name, key in [('A4', 69), ('C4', 60), ('C-1', 0), ('G9', 127), ('Bb3', 58),
                          ('F#5', 78), ('Cb4', 59), ('B#3', 60)]:
            with self.subTest(name):
                self.assertEqual(score.note_key(name), key)
        for name in ['H4', 'C', 'Cb-1', 'A9']:
            with self.subTest(name):
                with self.assertRaises(ValueError):
                    score.note_key(name)

    def test_phrases_velocities_and_part_options_are_read(self):
        tune = score.parse('tempo 120\nmeter 2\n'
                           'instrument lead flute 0.5 pan=-0.5 reverb=0.2\n'
                           'phrase up: | C5:1 D5:1 |\n'
                           'lead: [up] @40 [up] E5+G5:2\n')
        lead = tune.parts['lead']
        self.assertEqual((lead.volume, lead.pan, lead.reverb), (0.5, -0.5, 0.2))
        self.assertEqual(lead.notes, [(0.0, 1.0, [72], 90), (1.0, 1.0, [74], 90),
                                      (2.0, 1.0, [72], 40), (3.0, 1.0, [74], 40),
                                      (4.0, 2.0, [76, 79], 40)])

    def test_mistakes_are_reported_with_their_line(self):
        head = 'tempo 120\nmeter 4\ninstrument lead marimba\n'
        cases = [
            ('lead: | C5:1 C5:1 C5:1 |', ':4:', 'a bar of 3 beats'),
            ('lead: C5', ':4:', 'no duration'),
            ('lead: C5:quick', ':4:', 'not a number'),
            ('lead: C5:0', ':4:', 'more than 0'),
            ('lead: H5:1', ':4:', 'not a note name'),
            ('bass: C3:4', ':4:', 'no instrument line'),
            ('instrument bass tuba\nlead: C5:4', ':4:', 'unknown instrument'),
            ('tempo fast', ':4:', 'needs a number'),
            ('loudness 0', ':4:', 'between -60 and -6'),
            ('lead: @0 C5:4', ':4:', 'velocity is @1 to @127'),
            ('lead: @loud C5:4', ':4:', 'velocity is @1 to @127'),
            ('lead: [chorus]', ':4:', "phrase 'chorus' is not defined"),
            ('phrase b-c: C5:4', ':4:', 'not a phrase name'),
            ('instrument bass bass pan=2\nlead: C5:4', ':4:', 'pan within -1..1'),
            ('instrument bass bass 0.5 wah=1\nlead: C5:4', ':4:', 'cannot read'),
            ('instrument bass bass loud\nlead: C5:4', ':4:', 'are numbers'),
            ('lead: r:4', '', 'plays no note'),
            ('loop\ninstrument bass bass\nlead: C5:4\nbass: C3:2', '', 'equally long'),
            ('loop\nlength 3\nlead: C5:4', '', 'not both'),
        ]
        for text, line, message in cases:
            with self.subTest(text):
                with self.assertRaises(score.ScoreError) as caught:
                    score.parse(head + text, source='tune.txt')
                self.assertIn('tune.txt' + line, str(caught.exception))
                self.assertIn(message, str(caught.exception))


def lufs(samples):
    return loudness.integrated_lufs(samples, score.SAMPLE_RATE)


class ScoreRendering(unittest.TestCase):
    def test_a_loop_lasts_its_bars_and_what_rings_past_the_end_sounds_at_the_start(self):
        # One long note on the last beat: its release and the room's tail must reappear at
        # the loop's start, which would otherwise be silent.
        tune = score.parse('tempo 120\nloop\ninstrument lead flute\nlead: r:3 A4:1\n')
        samples = score.render(tune)
        self.assertEqual(samples.shape, (score.sample_count(2.0), 2))
        start = samples[:score.sample_count(0.05)]
        self.assertGreater(np.max(np.abs(start)), 0.01)
        self.assertLess(np.max(np.abs(samples[0] - samples[-1])), 0.05)

    def test_a_length_is_kept_exactly_and_the_cut_is_faded(self):
        for length, notes in [(1.0, 'C5:4'), (3.0, 'C5:1')]:  # cut short, and padded out
            with self.subTest(length=length):
                tune = score.parse(f'tempo 120\nlength {length}\ninstrument lead strings\n'
                                   f'lead: {notes}\n')
                samples = score.render(tune)
                self.assertEqual(len(samples), score.sample_count(length))
                self.assertEqual(np.max(np.abs(samples[-1])), 0.0)

    def test_the_mix_is_set_to_the_scores_loudness_unless_its_true_peak_would_pass_the_ceiling(self):
        for level, notes, expected in [(-30, 'C5:2', -30.0), (-20, 'C5:2', -20.0),
                                       (-6, 'x:1 x:1', None)]:
            with self.subTest(loudness=level):
                part = 'snare' if expected is None else 'marimba'
                tune = score.parse(f'tempo 120\nloudness {level}\ninstrument lead {part}\n'
                                   f'lead: {notes}\n')
                samples = score.render(tune)
                peak = loudness.true_peak_dbtp(samples)
                if expected is None:  # a snare's crack is far louder than its loudness
                    self.assertAlmostEqual(peak, score.PEAK_CEILING_DBTP, places=6)
                    self.assertLess(lufs(samples), -7.0)
                else:
                    self.assertAlmostEqual(lufs(samples), expected, places=6)
                    self.assertLess(peak, score.PEAK_CEILING_DBTP)

    def test_the_parts_sit_where_their_pan_puts_them(self):
        # The SoundFont's own stereo samples and its room keep a panned part from being
        # silent on the other side; it is still several times louder on its own.
        tune = score.parse('tempo 120\nlength 2\ninstrument left marimba pan=-1 reverb=0\n'
                           'instrument right marimba pan=1 reverb=0\n'
                           'left: C5:1 r:3\nright: r:2 C5:1 r:1\n')
        samples = score.render(tune)
        half = score.sample_count(1.0)
        first, second = samples[:half], samples[half:]
        self.assertGreater(np.sum(first[:, 0] ** 2), 3 * np.sum(first[:, 1] ** 2))
        self.assertGreater(np.sum(second[:, 1] ** 2), 3 * np.sum(second[:, 0] ** 2))

    def test_every_named_instrument_sounds(self):
        # Each instrument plays alone in its own second; a wrong program or a drum key the
        # SoundFont lacks stays silent there. Parts are rendered fifteen at a time, the most
        # a MIDI file holds beside the drums.
        names = list(soundfont.INSTRUMENTS)
        for first in range(0, len(names), 15):
            group = names[first:first + 15]
            lines = ['tempo 60', f'length {len(group)}']
            for slot, name in enumerate(group):
                lines.append(f'instrument p{slot} {name} reverb=0')
                rest = f'r:{slot} ' if slot else ''
                lines.append(f'p{slot}: {rest}C5:0.5 r:{len(group) - slot - 0.5:g}')
            samples = score.render(score.parse('\n'.join(lines) + '\n'))
            second = score.sample_count(1.0)
            for slot, name in enumerate(group):
                with self.subTest(name):
                    piece = samples[slot * second:slot * second + second // 2]
                    self.assertGreater(np.max(np.abs(piece)), 0.01, f'{name} is silent')

    def test_the_midi_file_gives_each_pitched_part_its_channel_and_the_drums_theirs(self):
        tune = score.parse('tempo 90\ninstrument a flute 0.5 pan=-1\ninstrument b harp\n'
                           'instrument d kick\na: C5:1\nb: E4:1\nd: x:1\n')
        midi = soundfont.to_midi(tune)
        notes = {}
        programs = {}
        for track in midi.tracks:
            for message in track:
                if message.type == 'note_on':
                    notes.setdefault(message.channel, []).append(message.note)
                elif message.type == 'program_change':
                    programs[message.channel] = message.program
                elif message.type == 'control_change' and message.control == 10:
                    self.assertEqual(message.value, 0 if message.channel == 0 else 64)
        self.assertEqual(notes, {0: [72], 1: [64], soundfont.DRUM_CHANNEL: [36]})
        self.assertEqual(programs, {0: soundfont.PROGRAMS['flute'], 1: soundfont.PROGRAMS['harp']})

    def test_every_instrument_of_the_effects_starts_and_ends_at_rest(self):
        for name in synth.INSTRUMENTS:
            with self.subTest(name):
                note = synth.play(name, 440.0, 0.5)
                self.assertTrue(np.all(np.isfinite(note)))
                self.assertGreater(np.max(np.abs(note)), 0.05)
                self.assertLess(abs(note[0]) + abs(note[-1]), 1e-3)


def sine(hertz, seconds, peak_db, phase=0.0, rate=44100):
    t = np.arange(int(round(seconds * rate))) / rate
    return 10 ** (peak_db / 20) * np.sin(2 * np.pi * hertz * t + phase)


class LoudnessMeter(unittest.TestCase):
    """The meter against signals whose loudness is known from the standard's own tests."""

    def test_known_signals_measure_as_the_standard_says(self):
        tone = sine(997, 5.0, -23.0)
        silence = np.zeros(441000)
        cases = [
            ('a 1 kHz tone at -23 dBFS on both channels', np.stack([tone, tone], 1), -23.0),
            ('the same tone in mono, played on both speakers', tone, -23.0),
            ('on one channel only: 3 dB less', np.stack([tone, 0 * tone], 1), -26.0),
            ('ten seconds of silence after it are gated out',
             np.concatenate([tone, silence]), -23.0),
            ('20 dB quieter', tone / 10, -43.0),
        ]
        for what, samples, expected in cases:
            with self.subTest(what):
                self.assertAlmostEqual(loudness.integrated_lufs(samples, 44100), expected,
                                       delta=0.15)

    def test_low_rumble_counts_for_less_than_a_voice_band_tone(self):
        # The K-weighting: the high pass takes a 20 Hz hum well down, the shelf lifts 4 kHz.
        hum = loudness.integrated_lufs(sine(20, 3.0, -20.0), 44100)
        mid = loudness.integrated_lufs(sine(997, 3.0, -20.0), 44100)
        high = loudness.integrated_lufs(sine(4000, 3.0, -20.0), 44100)
        self.assertLess(hum, mid - 10.0)
        self.assertGreater(high, mid + 2.5)

    def test_silence_and_an_empty_clip_measure_as_silence(self):
        for samples in (np.zeros(44100), np.zeros(0), np.zeros((100, 2))):
            self.assertEqual(loudness.integrated_lufs(samples, 44100), loudness.SILENCE_LUFS)

    def test_the_true_peak_finds_the_top_of_the_wave_between_samples(self):
        # A tone at a quarter of the rate, sampled 45 degrees off its crests: every sample
        # lies 3 dB under the wave's true top.
        wave = sine(44100 / 4, 1.0, 0.0, phase=np.pi / 4)
        self.assertAlmostEqual(20 * np.log10(np.max(np.abs(wave))), -3.01, places=2)
        self.assertAlmostEqual(loudness.true_peak_dbtp(wave), 0.0, delta=0.3)
        self.assertAlmostEqual(loudness.true_peak_dbtp(sine(1000, 1.0, -6.0)), -6.0, delta=0.05)

    def test_normalising_sets_the_loudness_or_stops_at_the_peak_ceiling(self):
        tone = sine(997, 2.0, -30.0)
        self.assertAlmostEqual(lufs(loudness.normalise(tone, 44100, -18.0, -1.0)), -18.0,
                               places=6)
        held = loudness.normalise(tone, 44100, -2.0, -6.0)
        self.assertAlmostEqual(loudness.true_peak_dbtp(held), -6.0, places=6)


# Words that espeak-ng reads wrongly as written, with the phonemes they must be read with:
# the name of the line that says them, and the phonemes that must appear in its reading.
EXPECTED_READINGS = [
    ('benda_permen', "p@Rm'En"),      # not p'ERm@n
    ('buah_pepaya', "pEp'aja"),       # not p@p'aja
    ('huruf22', "f'E"),               # V is named "fe", not "ve"
    ('huruf19', "'Es"),               # S is "es" with an open e
    ('angka4', "'@mpat"),
    ('angka6', "@n'am"),
    ('benda_jeruk', "dZ@R'uk"),
    ('buah_jeruk', "dZ@R'uk"),
    ('benda_terong', "t@R'oN"),
    ('hewan_kerbau', "k@Rb'aU"),
    ('title_menulis_huruf_besar', "b@s'aR"),
    ('title_menulis_huruf_kecil', "k@tS'il"),
    ('title_sub3', "s@R'u"),
    ('title_warna_benda_biru', "b'@nda"),
    ('hewan_bebek', "b'EbE"),
    ('warna_merah', "m'ER"),
]


class ScriptReadings(unittest.TestCase):
    def test_the_misread_words_are_read_as_spelled(self):
        with open(os.path.join(GENERATOR, 'voices.txt'), encoding='utf-8') as script:
            lines = voices.parse_script(script.read())
        for name, phonemes in EXPECTED_READINGS:
            with self.subTest(name):
                text, settings = lines[name]
                spoken, ssml = voices.espeak_input(text, settings)
                read = subprocess.run(['espeak-ng', '-q', '-x', '-v', settings['voice'],
                                       *(['-m'] if ssml else []), spoken],
                                      capture_output=True, text=True, check=True).stdout
                self.assertIn(phonemes, read, f'{name} {text!r} is read {read.strip()!r}')

    def test_a_word_with_its_reading_is_spoken_as_read_and_written_as_the_word(self):
        cases = [
            ("Menulis itu seru[[s@R'u]]!", "Menulis itu [[s@R'u]]!", 'Menulis itu seru!'),
            ("enam[[@n'am]]", "[[@n'am]]", 'enam'),
            ("[[@n'am]]", "[[@n'am]]", "[[@n'am]]"),  # no word given: the sheet shows the reading
            ('Lumba-lumba', 'Lumba-lumba', 'Lumba-lumba'),
        ]
        for text, spoken, written in cases:
            with self.subTest(text):
                self.assertEqual(voices.espeak_input(text, voices.BASE_SETTINGS)[0], spoken)
                self.assertEqual(voices.written(text), written)

    def test_the_recording_sheet_in_the_docs_is_up_to_date(self):
        with open(os.path.join(GENERATOR, 'voices.txt'), encoding='utf-8') as script:
            table = recording_sheet.sheet(script.read())
        with open(os.path.join(GENERATOR, '..', '..', 'docs', 'SOUNDS.md'), encoding='utf-8') as doc:
            document = doc.read()
        self.assertEqual(recording_sheet.updated(document, table), document,
                         'run art/sounds/recording_sheet.py --update docs/SOUNDS.md')

    def test_the_tune_sets_the_closing_mark_and_the_range_asks_for_ssml(self):
        base = dict(voices.BASE_SETTINGS)
        cases = [
            ({}, 'Ayo tulis!', ('Ayo tulis!', False)),
            ({'tune': 'question'}, 'Ayo tulis!', ('Ayo tulis?', False)),
            ({'tune': 'statement'}, 'Bagus', ('Bagus.', False)),
            ({'range': '150'}, 'A & B',
             ('<speak><prosody range="150%">A &amp; B</prosody></speak>', True)),
        ]
        for settings, text, expected in cases:
            with self.subTest(settings=settings):
                self.assertEqual(voices.espeak_input(text, {**base, **settings}), expected)


VOICE_SCRIPT = 'default speed=150\nsatu | satu\ndua | dua\n'
TUNE = 'tempo 120\nlength 1\ninstrument lead marimba 0.5\nlead: C5:1 E5:1\n'


class SourceFolder(unittest.TestCase):
    """A small source folder (two voices, one tune and the effects), built into a scratch
    folder and edited between builds."""

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix='sounds-test-')
        self.source = os.path.join(self.scratch, 'source')
        os.makedirs(os.path.join(self.source, 'score'))
        self.write('voices.txt', VOICE_SCRIPT)
        self.write('score/tune.txt', TUNE)

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def write(self, relative, text):
        with open(os.path.join(self.source, relative), 'w', encoding='utf-8') as out:
            out.write(text)

    def build(self, out='out'):
        with contextlib.redirect_stdout(io.StringIO()):
            return build_sounds.build(self.source, os.path.join(self.scratch, out),
                                      os.path.join(self.scratch, out + '-index.json'))

    def read(self, name, out='out'):
        with open(os.path.join(self.scratch, out, name + '.ogg'), 'rb') as clip:
            return clip.read()


class IncrementalBuild(SourceFolder):
    def test_only_what_changed_is_made_again(self):
        made, failures = self.build()
        self.assertEqual(failures, [])
        self.assertIn('satu', made)
        self.assertIn('touchtone5', made)
        self.assertIn('tune', made)

        self.assertEqual(self.build(), ([], []))

        self.write('voices.txt', VOICE_SCRIPT.replace('dua | dua', 'dua | dua | pitch=30'))
        self.assertEqual(self.build(), (['dua'], []))

        self.write('score/tune.txt', TUNE.replace('E5:1', 'G5:1'))
        self.assertEqual(self.build(), (['tune'], []))

        os.remove(os.path.join(self.scratch, 'out', 'satu.ogg'))
        self.assertEqual(self.build(), (['satu'], []))

    def test_two_builds_give_the_same_bytes(self):
        self.build('first')
        self.build('second')
        for name in ['satu', 'dua', 'tune', 'touch', 'star', 'touchtone0']:
            with self.subTest(name):
                self.assertEqual(self.read(name, 'first'), self.read(name, 'second'))

    def test_a_clip_dropped_from_the_sources_is_removed(self):
        self.build()
        self.write('voices.txt', 'default speed=150\nsatu | satu\n')
        self.build()
        self.assertFalse(os.path.exists(os.path.join(self.scratch, 'out', 'dua.ogg')))
        self.assertTrue(os.path.exists(os.path.join(self.scratch, 'out', 'satu.ogg')))

    def test_a_broken_tune_fails_alone_and_keeps_its_last_good_clip(self):
        self.build()
        good = self.read('tune')
        self.write('score/tune.txt', TUNE + 'lead: C5\n')
        self.write('voices.txt', VOICE_SCRIPT + 'tiga | tiga\n')
        made, failures = self.build()
        self.assertEqual(made, ['tiga'])
        self.assertEqual([name for name, _ in failures], ['tune'])
        self.assertIn('no duration', failures[0][1])
        self.assertEqual(self.read('tune'), good)
        # Still out of date: the next build tries it again.
        self.assertEqual([name for name, _ in self.build()[1]], ['tune'])

    def test_a_broken_voice_script_stops_the_build_with_its_line(self):
        self.write('voices.txt', 'satu | satu | speed=fast\n')
        with self.assertRaisesRegex(ValueError, r'voices.txt:1: speed must be a whole number'):
            self.build()


def take(seconds=0.6, lead=0.25, tail=0.25, peak=0.5, noise_db=None, rate=48000):
    """A stand-in for a recorded word: a 220 Hz voice-like tone (a few harmonics, a syllable
    swell) between `lead` and `tail` seconds of silence, or of noise `noise_db` under it."""
    t = np.arange(int(seconds * rate)) / rate
    tone = sum(np.sin(2 * np.pi * 220 * k * t) / k for k in (1, 2, 3))
    word = tone * np.sin(np.pi * t / seconds) ** 0.5
    word *= peak / np.max(np.abs(word))
    samples = np.concatenate([np.zeros(int(lead * rate)), word, np.zeros(int(tail * rate))])
    if noise_db is not None:
        samples += 10 ** (noise_db / 20) * peak * np.random.default_rng(3).standard_normal(len(samples))
    return samples, rate


def dominant_frequency(samples, rate):
    spectrum = np.abs(np.fft.rfft(samples * np.hanning(len(samples))))
    return np.fft.rfftfreq(len(samples), 1.0 / rate)[int(np.argmax(spectrum))]


class RecordedVoices(SourceFolder):
    """A take dropped into recorded/ replaces its line, goes through the same trimming,
    levelling and checks, and a bad one is refused with the reason."""

    def drop(self, file_name, samples_and_rate):
        folder = os.path.join(self.source, 'recorded')
        os.makedirs(folder, exist_ok=True)
        samples, rate = samples_and_rate
        path = os.path.join(folder, file_name)
        wav = path if file_name.endswith('.wav') else path + '.tmp.wav'
        audio_io.write_wav(wav, np.clip(samples, -1.0, 1.0), rate)
        if wav != path:
            subprocess.run(['sox', wav, path], check=True)
            os.remove(wav)
        return path

    def decoded(self, name):
        return audio_io.read_ogg(os.path.join(self.scratch, 'out', name + '.ogg'))

    def test_a_take_replaces_its_line_trimmed_and_levelled_until_it_is_taken_out(self):
        for file_name in ['dua.wav', 'dua.flac']:
            with self.subTest(file_name):
                self.build()
                spoken = self.read('dua')
                path = self.drop(file_name, take())
                self.assertEqual(self.build(), (['dua'], []))
                samples, rate = self.decoded('dua')
                self.assertAlmostEqual(dominant_frequency(samples, rate), 220.0, delta=3.0)
                # The 0.5 s of silence around the 0.6 s word are gone.
                self.assertLess(len(samples) / rate, 0.7)
                self.assertGreater(len(samples) / rate, 0.5)
                self.assertAlmostEqual(loudness.integrated_lufs(samples, rate),
                                       voices.TARGET_LUFS, delta=0.5)
                self.assertLess(loudness.true_peak_dbtp(samples), -1.0)
                self.assertEqual(self.build(), ([], []))
                os.remove(path)
                self.assertEqual(self.build(), (['dua'], []))
                self.assertEqual(self.read('dua'), spoken)

    def test_a_bad_take_fails_its_line_with_the_reason(self):
        loud = take(peak=1.0)
        clipped = (np.clip(loud[0] * 1.5, -1.0, 1.0), loud[1])
        cases = [
            ('clipped', clipped, 'clipped in'),
            ('noisy room', take(noise_db=-30), 'background noise'),
            ('cut off at the start', take(lead=0.0), 'cut off at its start'),
            ('cut off at the end', take(tail=0.0), 'cut off at its end'),
            ('longer than the game waits', take(seconds=4.5), 'the game waits only 4 s'),
            ('silent', (np.zeros(48000), 48000), 'nothing audible'),
        ]
        for what, samples, message in cases:
            with self.subTest(what):
                path = self.drop('dua.wav', samples)
                made, failures = self.build()
                self.assertEqual([name for name, _ in failures], ['dua'])
                self.assertIn(message, failures[0][1])
                self.assertIn('dua.wav', failures[0][1])
                os.remove(path)

    def test_a_take_nobody_plays_or_a_second_take_stops_the_build(self):
        cases = [(['drei.wav'], "no line of the voice script is called 'drei'"),
                 (['dua.wav', 'dua.flac'], "two recordings of 'dua'")]
        for files, message in cases:
            with self.subTest(files):
                paths = [self.drop(file_name, take()) for file_name in files]
                with self.assertRaisesRegex(ValueError, message):
                    self.build()
                for path in paths:
                    os.remove(path)


def main():
    global audio_io, build_sounds, loudness, recording_sheet, score, soundfont, synth, voices
    global GENERATOR
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--generator', required=True, help='the folder of build_sounds.py')
    args, rest = parser.parse_known_args()
    GENERATOR = os.path.abspath(args.generator)
    sys.path.insert(0, GENERATOR)
    import audio_io as audio_io_module
    import build_sounds as build_module
    import loudness as loudness_module
    import recording_sheet as sheet_module
    import score as score_module
    import soundfont as soundfont_module
    import synth as synth_module
    import voices as voices_module
    audio_io, build_sounds, loudness = audio_io_module, build_module, loudness_module
    recording_sheet = sheet_module
    score, soundfont, synth, voices = score_module, soundfont_module, synth_module, voices_module
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == '__main__':
    main()
