#!/usr/bin/python3
"""Checks the sound generator in art/sounds: its two source formats reject mistakes with the
line they are on, the scores render to the length they promise, and a build remakes only what
changed, identically from one run to the next.

    /usr/bin/python3 test_generator.py --generator art/sounds
"""

import argparse
import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

import numpy as np

build_sounds = score = synth = voices = None  # imported from --generator in main()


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
            ('loudness 0', ':4:', 'between -60 and -3'),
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


class ScoreRendering(unittest.TestCase):
    def test_a_loop_lasts_its_bars_and_what_rings_past_the_end_sounds_at_the_start(self):
        # One long note on the last beat: its release must reappear at the loop's start.
        tune = score.parse('tempo 120\nloop\ninstrument lead flute\nlead: r:3 A4:1\n')
        samples = score.render(tune)
        self.assertEqual(len(samples), synth.sample_count(2.0))
        start = samples[:synth.sample_count(0.05)]
        self.assertGreater(np.max(np.abs(start)), 0.05)
        self.assertLess(abs(samples[0] - samples[-1]), 0.05)

    def test_a_length_is_kept_exactly_and_the_cut_is_faded(self):
        for length, notes in [(1.0, 'C5:4'), (3.0, 'C5:1')]:  # cut short, and padded out
            with self.subTest(length=length):
                tune = score.parse(f'tempo 120\nlength {length}\ninstrument lead pad\n'
                                   f'lead: {notes}\n')
                samples = score.render(tune)
                self.assertEqual(len(samples), synth.sample_count(length))
                self.assertEqual(samples[-1], 0.0)

    def test_the_mix_is_set_to_the_scores_loudness_unless_its_peak_would_pass_minus_3_dbfs(self):
        for loudness, notes, expected_rms_db in [(-30, 'C5:2', -30.0), (-20, 'C5:2', -20.0),
                                                 (-4, 'C5:2', None)]:
            with self.subTest(loudness=loudness):
                tune = score.parse(f'tempo 120\nloudness {loudness}\ninstrument lead marimba\n'
                                   f'lead: {notes}\n')
                samples = score.render(tune)
                rms_db = 20 * np.log10(np.sqrt(np.mean(samples ** 2)))
                peak_db = 20 * np.log10(np.max(np.abs(samples)))
                if expected_rms_db is None:
                    self.assertAlmostEqual(peak_db, -3.0, places=6)
                    self.assertLess(rms_db, -4.0)
                else:
                    self.assertAlmostEqual(rms_db, expected_rms_db, places=6)
                    self.assertLess(peak_db, -3.0)

    def test_every_instrument_starts_and_ends_at_rest(self):
        for name in synth.INSTRUMENTS:
            with self.subTest(name):
                note = synth.play(name, 440.0, 0.5)
                self.assertTrue(np.all(np.isfinite(note)))
                self.assertGreater(np.max(np.abs(note)), 0.05)
                self.assertLess(abs(note[0]) + abs(note[-1]), 1e-3)


VOICE_SCRIPT = 'default speed=150\nsatu | satu\ndua | dua\n'
TUNE = 'tempo 120\nlength 1\ninstrument lead marimba 0.5\nlead: C5:1 E5:1\n'


class IncrementalBuild(unittest.TestCase):
    """Builds a small source folder (two voices, one tune and the effects) into a scratch
    folder and edits it between builds."""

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
        for name in ['satu', 'dua', 'tune', 'touch', 'star', 'salah', 'touchtone0']:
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


def main():
    global build_sounds, score, synth, voices
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--generator', required=True, help='the folder of build_sounds.py')
    args, rest = parser.parse_known_args()
    sys.path.insert(0, os.path.abspath(args.generator))
    import build_sounds as build_module
    import score as score_module
    import synth as synth_module
    import voices as voices_module
    build_sounds, score, synth, voices = build_module, score_module, synth_module, voices_module
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == '__main__':
    main()
