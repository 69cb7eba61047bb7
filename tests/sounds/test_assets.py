#!/usr/bin/python3
"""Checks the built sounds and font in an asset folder: every clip the game plays is there and
decodes, lasts as long as its scene expects, the tunes loop without a click, the touch-tones
are true telephone tones, every clip's loudness lies in its window with a true peak under
-1 dBTP, the music is stereo and bright, and the "wrong" sound is gentle.

    /usr/bin/python3 test_assets.py --assets build/assets --generator art/sounds
"""

import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import unittest
import wave

import numpy as np

ASSETS = None  # set from --assets
loudness = None  # the meter of art/sounds, imported from --generator
RECORDED = None  # art/sounds/recorded, the drop-in folder of recorded voices

DIGITS = [f'angka{n}' for n in range(10)]
LETTERS = [f'huruf{n}' for n in range(1, 27)]
PRAISE = [f'apresiasi{n}' for n in range(1, 5)]
GREETINGS = ['title'] + [f'title_sub{n}' for n in range(1, 4)] + ['bye']
TITLES = ['title_menulis_angka', 'title_menulis_huruf_besar', 'title_menulis_huruf_kecil',
          'title_menulis_nama_buah', 'title_menulis_nama_hewan', 'title_menulis_warna']
QUESTIONS = ['quest_menulis', 'quest_menulis_angka', 'quest_pilih_buah', 'quest_pilih_hewan',
             'quest_pilih_warna']
COLOURS = ['biru', 'hijau', 'hitam', 'jingga', 'kuning', 'merah', 'pink', 'ungu']
THINGS = ['batu', 'bebek', 'belimbing', 'bunga', 'bunga_mawar', 'daun', 'gitar', 'ice_cream',
          'jeruk', 'katak', 'kelelawar', 'langit', 'lumba_lumba', 'matahari', 'payung', 'permen',
          'robot', 'rubah', 'sepatu', 'terong']
FRUIT = ['anggur', 'apel', 'ceri', 'jeruk', 'mangga', 'melon', 'pepaya', 'pisang', 'semangka',
         'stroberi']
ANIMALS = ['anjing', 'ayam', 'bebek', 'domba', 'kalkun', 'kelinci', 'kerbau', 'kucing', 'kuda',
           'sapi']

VOICES = (DIGITS + LETTERS + PRAISE + GREETINGS + TITLES + QUESTIONS
          + [f'warna_{c}' for c in COLOURS] + [f'title_warna_benda_{c}' for c in COLOURS]
          + [f'benda_{t}' for t in THINGS] + [f'buah_{f}' for f in FRUIT]
          + [f'hewan_{a}' for a in ANIMALS])
TOUCHTONES = {f'touchtone{key}': pair for key, pair in {
    1: (697, 1209), 2: (697, 1336), 3: (697, 1477),
    4: (770, 1209), 5: (770, 1336), 6: (770, 1477),
    7: (852, 1209), 8: (852, 1336), 9: (852, 1477),
    0: (941, 1336)}.items()}
LOOPS = ['theme', 'gameplay']
KEYPAD_TUNES = {'music_call': 6.0, 'music_star': 6.0, 'music_hashtag': 5.6}  # unlock time, s

# Seconds each clip may last: (shortest, longest).
DURATIONS = {name: (0.2, 4.0) for name in VOICES}
DURATIONS.update({name: (0.25, 0.35) for name in TOUCHTONES})
DURATIONS.update({name: (60.0, 120.0) for name in LOOPS})
DURATIONS.update({name: (unlock - 0.5, unlock + 0.5) for name, unlock in KEYPAD_TUNES.items()})
# A right character is named at once and praised 1.25 s later; a finished colour word says
# its things' title 1 s after the praise; the digit question has 3 s before writing starts.
DURATIONS.update({name: (0.2, 1.25) for name in DIGITS + LETTERS})
DURATIONS.update({name: (0.2, 1.0) for name in PRAISE})
DURATIONS.update({'quest_menulis_angka': (0.2, 3.0)})
# The menu lets the greeting start again 3 s after sub-greetings 1 and 3, 4 s after 2.
DURATIONS.update({'title_sub1': (0.2, 3.0), 'title_sub2': (0.2, 4.0), 'title_sub3': (0.2, 3.0)})
DURATIONS.update({'touch': (0.02, 0.3), 'star': (0.4, 0.9), 'salah': (0.4, 0.9),
                  'tamarek': (2.5, 3.5)})
EVERY_SOUND = sorted(DURATIONS)
MUSIC = LOOPS + list(KEYPAD_TUNES) + ['tamarek', 'salah']

# Integrated loudness (EBU R128, LUFS; a mono clip as played on both speakers): the window
# each clip must lie in. The voices are all levelled alike; the background loops sit 7-10 LU
# under them (checked on their own below); the reward a little over them, the button pop and
# the "wrong" sound under them.
VOICE_LUFS = -16.0
LOUDNESS_WINDOWS = {name: (VOICE_LUFS - 1.0, VOICE_LUFS + 1.0) for name in VOICES}
LOUDNESS_WINDOWS.update({name: (-18.0, -14.5) for name in list(KEYPAD_TUNES) + ['tamarek']})
LOUDNESS_WINDOWS.update({name: (-18.5, -15.5) for name in TOUCHTONES})
LOUDNESS_WINDOWS.update({'theme': (-26.0, -23.0), 'gameplay': (-26.0, -23.0),
                         'star': (-15.5, -12.5), 'touch': (-23.0, -19.5),
                         'salah': (-22.0, -18.0)})
TRUE_PEAK_LIMIT_DBTP = -1.0

_decoded = {}


def decode(name):
    """The samples of sfx/<name>.ogg as floats in [-1, 1], the channels averaged, and their
    rate (cached)."""
    samples, rate = decode_channels(name)
    return (samples if samples.ndim == 1 else samples.mean(axis=1)), rate


def decode_channels(name):
    """As decode, with the channels as they are: (frames, 2) for a stereo clip."""
    if name not in _decoded:
        path = os.path.join(ASSETS, 'sfx', name + '.ogg')
        with tempfile.TemporaryDirectory() as scratch:
            wav_path = os.path.join(scratch, 'clip.wav')
            subprocess.run(['oggdec', '-Q', '-b', '16', '-o', wav_path, path], check=True,
                           capture_output=True)
            with wave.open(wav_path, 'rb') as clip:
                channels, rate = clip.getnchannels(), clip.getframerate()
                data = np.frombuffer(clip.readframes(clip.getnframes()), dtype='<i2')
        samples = data.astype(np.float64).reshape(-1, channels) / 32768.0
        _decoded[name] = (samples[:, 0] if channels == 1 else samples, rate)
    return _decoded[name]


def decode_all():
    """Decodes every clip once, in parallel; clips that fail to decode are left out."""
    def attempt(name):
        try:
            decode(name)
        except (OSError, subprocess.CalledProcessError, wave.Error):
            pass
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        list(pool.map(attempt, EVERY_SOUND))


def db(value):
    return 20.0 * np.log10(max(value, 1e-12))


def speech_level_db(samples, rate):
    """Loudness of the spoken part: RMS over the 20 ms frames within 30 dB of the loudest."""
    frame = rate // 50
    count = len(samples) // frame
    levels = np.sqrt(np.mean(samples[:count * frame].reshape(count, frame) ** 2, axis=1))
    loud = levels[levels >= levels.max() * 10 ** (-30 / 20)]
    return db(np.sqrt(np.mean(loud ** 2)))


def spectrum_peaks(samples, rate, count):
    """The `count` strongest spectral peaks as (frequency Hz, level dB), strongest first; a
    peak masks its neighbours within 30 Hz."""
    windowed = samples * np.hanning(len(samples))
    magnitude = np.abs(np.fft.rfft(windowed, n=1 << 16))
    frequencies = np.fft.rfftfreq(1 << 16, 1.0 / rate)
    peaks = []
    for _ in range(count):
        index = int(np.argmax(magnitude))
        peaks.append((frequencies[index], db(magnitude[index])))
        magnitude[np.abs(frequencies - frequencies[index]) < 30.0] = 0.0
    return peaks


class EveryClipIsThere(unittest.TestCase):
    def test_every_clip_decodes_and_lasts_as_expected(self):
        for name in EVERY_SOUND:
            with self.subTest(name):
                path = os.path.join(ASSETS, 'sfx', name + '.ogg')
                self.assertTrue(os.path.isfile(path), f'{path} is missing')
                with open(path, 'rb') as clip:
                    self.assertEqual(clip.read(4), b'OggS', f'{name} is not an Ogg file')
                samples, rate = decode(name)
                shortest, longest = DURATIONS[name]
                seconds = len(samples) / rate
                self.assertGreaterEqual(seconds, shortest, name)
                self.assertLessEqual(seconds, longest, name)

    def test_no_clip_clips(self):
        for name in EVERY_SOUND:
            with self.subTest(name):
                samples, _ = decode(name)
                self.assertLess(np.max(np.abs(samples)), 0.99, f'{name} reaches full scale')
                self.assertGreater(np.max(np.abs(samples)), 0.1, f'{name} is all but silent')


class TunesLoopSmoothly(unittest.TestCase):
    def test_the_wave_runs_on_across_the_loop_point(self):
        for name in LOOPS:
            with self.subTest(name):
                samples, rate = decode(name)
                ten_ms = rate // 100
                ends_quiet = max(np.max(np.abs(samples[:ten_ms])),
                                 np.max(np.abs(samples[-ten_ms:]))) < 0.01
                # The bend of the wave (second difference) where the end runs into the start,
                # against the largest bend in the 10 ms on either side: a tune cut off at the
                # loop point clicks there with a bend many times the music's own.
                joined = np.concatenate([samples[-ten_ms:], samples[:ten_ms]])
                bends = np.abs(np.diff(joined, 2))
                at_join = bends[ten_ms - 2:ten_ms].max()
                around = np.concatenate([bends[:ten_ms - 3], bends[ten_ms + 1:]]).max()
                self.assertTrue(ends_quiet or at_join <= 3.0 * around,
                                f'{name}: bend of {at_join:.4f} at the loop point, '
                                f'at most {around:.4f} around it')

    def test_the_level_carries_on_across_the_loop_point(self):
        # A tune whose end was cut off, or that fades out and starts again, changes level there.
        for name in LOOPS:
            with self.subTest(name):
                samples, rate = decode(name)
                window = rate // 20
                before = np.sqrt(np.mean(samples[-window:] ** 2))
                after = np.sqrt(np.mean(samples[:window] ** 2))
                whole = np.sqrt(np.mean(samples ** 2))
                self.assertGreater(min(before, after), whole * 10 ** (-20 / 20),
                                   f'{name} drops out at the loop point')
                self.assertLess(abs(db(before) - db(after)), 12.0, name)


class MusicStaysUnderTheVoices(unittest.TestCase):
    def test_the_background_tunes_are_well_below_the_voices(self):
        voices = float(np.median([speech_level_db(*decode(name)) for name in VOICES]))
        for name in LOOPS:
            with self.subTest(name):
                samples, _ = decode(name)
                music = db(np.sqrt(np.mean(samples ** 2)))
                self.assertLess(music, voices - 6.0,
                                f'{name} at {music:.1f} dB RMS would drown the voices '
                                f'at {voices:.1f} dB')


class TouchTonesAreTelephoneTones(unittest.TestCase):
    def test_each_key_sounds_its_row_and_column_and_nothing_else(self):
        for name, expected in TOUCHTONES.items():
            with self.subTest(name):
                samples, rate = decode(name)
                middle = samples[len(samples) // 6: -len(samples) // 6]
                (f1, level1), (f2, level2), (_, level3) = spectrum_peaks(middle, rate, 3)
                for wanted, found in zip(sorted(expected), sorted([f1, f2])):
                    self.assertAlmostEqual(found, wanted, delta=5.0, msg=name)
                self.assertLess(level3, min(level1, level2) - 30.0,
                                f'{name} carries a third strong frequency')
                self.assertLess(abs(level1 - level2), 3.0, f'{name}: the two tones differ in level')


class VoicesAreEquallyLoud(unittest.TestCase):
    def test_every_voice_is_within_a_few_db_of_the_others(self):
        levels = {name: speech_level_db(*decode(name)) for name in VOICES}
        middle = float(np.median(list(levels.values())))
        for name, level in levels.items():
            with self.subTest(name):
                self.assertLess(abs(level - middle), 3.0,
                                f'{name} at {level:.1f} dB, the voices at {middle:.1f} dB')


class LoudnessAsHeard(unittest.TestCase):
    def test_every_clip_lies_in_its_loudness_window(self):
        for name in EVERY_SOUND:
            with self.subTest(name):
                low, high = LOUDNESS_WINDOWS[name]
                level = loudness.integrated_lufs(*decode_channels(name))
                self.assertGreaterEqual(level, low, f'{name} at {level:.1f} LUFS')
                self.assertLessEqual(level, high, f'{name} at {level:.1f} LUFS')

    def test_no_clip_peaks_over_minus_1_dbtp_between_its_samples(self):
        for name in EVERY_SOUND:
            with self.subTest(name):
                peak = loudness.true_peak_dbtp(decode_channels(name)[0])
                self.assertLess(peak, TRUE_PEAK_LIMIT_DBTP, f'{name}: true peak {peak:.2f} dBTP')

    def test_the_background_loops_sit_7_to_10_lu_under_the_voices(self):
        voices = float(np.median([loudness.integrated_lufs(*decode_channels(name))
                                  for name in VOICES]))
        for name in LOOPS:
            with self.subTest(name):
                under = voices - loudness.integrated_lufs(*decode_channels(name))
                self.assertGreaterEqual(under, 7.0, f'{name} only {under:.1f} LU under the voices')
                self.assertLessEqual(under, 10.0, f'{name} {under:.1f} LU under the voices')


def band_share_db(samples, rate, above):
    """The part of the clip's energy above `above` Hz, in dB of the whole."""
    spectrum = np.abs(np.fft.rfft(samples)) ** 2
    frequencies = np.fft.rfftfreq(len(samples), 1.0 / rate)
    return db(np.sqrt(spectrum[frequencies > above].sum() / spectrum.sum()))


class MusicSoundsLikeInstruments(unittest.TestCase):
    def test_the_loops_carry_energy_above_5_khz_all_through(self):
        # Sine-only instruments leave the top empty (about -75 dB); sampled instruments,
        # their attacks and the room fill it. Each ten seconds must have some of it.
        for name in LOOPS:
            samples, rate = decode(name)
            ten = 10 * rate
            for start in range(0, len(samples) - ten + 1, ten):
                with self.subTest(name, at=start // rate):
                    share = band_share_db(samples[start:start + ten], rate, 5000.0)
                    self.assertGreater(share, -50.0, f'{name} at {start // rate} s: {share:.1f} dB')
            with self.subTest(name, at='whole'):
                self.assertGreater(band_share_db(samples, rate, 5000.0), -40.0, name)

    def test_the_music_is_stereo_with_two_different_sides(self):
        for name in MUSIC:
            with self.subTest(name):
                samples, _ = decode_channels(name)
                self.assertEqual(samples.ndim, 2, f'{name} is mono')
                left, right = samples[:, 0], samples[:, 1]
                correlation = np.corrcoef(left, right)[0, 1]
                self.assertLess(correlation, 0.995, f'{name}: both sides the same')
                self.assertGreater(correlation, 0.2, f'{name}: the sides cancel out in mono')


class SpokenVoicesDoNotClick(unittest.TestCase):
    def test_nothing_sounds_above_12_khz_in_a_spoken_line(self):
        # espeak-ng speaks at 22.05 kHz, so a spoken line has nothing above 11 kHz but what a
        # step in the wave puts there: a click, such as a cut that the room rings on past.
        # Recorded takes have real sibilants up there and are left out.
        recorded = set()
        if os.path.isdir(RECORDED):
            recorded = {os.path.splitext(file_name)[0] for file_name in os.listdir(RECORDED)}
        for name in VOICES:
            if name in recorded:
                continue
            with self.subTest(name):
                samples, rate = decode(name)
                spectrum = np.fft.rfft(samples)
                spectrum[np.fft.rfftfreq(len(samples), 1.0 / rate) < 12000.0] = 0.0
                high = np.fft.irfft(spectrum, len(samples))
                frame = rate // 200
                count = len(high) // frame
                frames = np.sqrt(np.mean(high[:count * frame].reshape(count, frame) ** 2, axis=1))
                level = db(frames.max()) - db(np.sqrt(np.mean(samples ** 2)))
                self.assertLess(level, -60.0, f'{name}: a 5 ms burst at {level:.0f} dB above 12 kHz')


def pitch_track(samples, rate):
    """The voice's pitch (Hz) in 40 ms frames every 10 ms, where the frame is voiced: an
    autocorrelation peak between 120 and 600 Hz holding half the frame's energy."""
    frame, hop = int(0.04 * rate), int(0.01 * rate)
    loudest = max(np.sqrt(np.mean(samples[i:i + frame] ** 2))
                  for i in range(0, len(samples) - frame, hop))
    shortest, longest = rate // 600, rate // 120
    track = []
    for start in range(0, len(samples) - frame, hop):
        piece = samples[start:start + frame]
        if np.sqrt(np.mean(piece ** 2)) < loudest * 0.1:
            continue
        piece = piece - piece.mean()
        correlation = np.correlate(piece, piece, 'full')[frame - 1:]
        lag = shortest + int(np.argmax(correlation[shortest:longest]))
        if correlation[lag] > 0.5 * correlation[0]:
            track.append(rate / lag)
    return np.array(track)


def semitones(high, low):
    return 12.0 * np.log2(high / low)


class TheVoiceSingsItsLines(unittest.TestCase):
    def spoken(self, names):
        recorded = set()
        if os.path.isdir(RECORDED):
            recorded = {os.path.splitext(file_name)[0] for file_name in os.listdir(RECORDED)}
        return [name for name in names if name not in recorded]

    def test_the_questions_rise_at_their_end(self):
        # Spoken as a statement, the line falls 4-7 semitones over its last syllables.
        for name in self.spoken(QUESTIONS):
            with self.subTest(name):
                track = pitch_track(*decode(name))
                eighth = max(1, len(track) // 8)
                before, end = np.median(track[-2 * eighth:-eighth]), np.median(track[-eighth:])
                self.assertGreater(semitones(end, before), 0.5,
                                   f'{name} ends at {end:.0f} Hz after {before:.0f} Hz')

    def test_the_praise_is_pitched_well_above_the_titles(self):
        titles = [np.median(pitch_track(*decode(name))) for name in self.spoken(TITLES)]
        for name in self.spoken(PRAISE):
            with self.subTest(name):
                praise = np.median(pitch_track(*decode(name)))
                self.assertGreater(semitones(praise, np.median(titles)), 3.0,
                                   f'{name} at {praise:.0f} Hz, the titles at {np.median(titles):.0f}')


class WrongIsGentle(unittest.TestCase):
    def test_wrong_is_softer_lower_and_falling_where_star_is_bright(self):
        wrong, rate = decode('salah')
        star, _ = decode('star')
        self.assertLess(loudness.integrated_lufs(*decode_channels('salah')),
                        loudness.integrated_lufs(*decode_channels('star')) - 3.0)
        # Dull next to the star: hardly any energy above 3 kHz.
        self.assertLess(band_share_db(wrong, rate, 3000.0), band_share_db(star, rate, 3000.0) - 20.0)
        # Two notes, the second lower: the strongest tone of each half falls.
        half = len(wrong) // 2
        first = spectrum_peaks(wrong[:half], rate, 1)[0][0]
        second = spectrum_peaks(wrong[half:], rate, 1)[0][0]
        self.assertLess(second, first * 0.9)
        self.assertLess(first, 500.0, 'the wrong sound is low')


class FontIsInstalled(unittest.TestCase):
    def test_the_font_is_a_truetype_file_with_its_licence(self):
        font = os.path.join(ASSETS, 'fonts', 'Dimbo.ttf')
        with open(font, 'rb') as ttf:
            self.assertEqual(ttf.read(4), b'\x00\x01\x00\x00', 'not a TrueType font')
        self.assertGreater(os.path.getsize(font), 50_000)
        with open(os.path.join(ASSETS, 'fonts', 'Dimbo-LICENSE.txt'), encoding='utf-8') as text:
            licence = text.read()
        self.assertIn('Andika', licence)
        self.assertIn('SIL OPEN FONT LICENSE Version 1.1', licence)


def main():
    global ASSETS, RECORDED, loudness
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--assets', required=True, help='the built asset folder')
    parser.add_argument('--generator', required=True, help='art/sounds, for its loudness meter')
    args, rest = parser.parse_known_args()
    ASSETS = args.assets
    sys.path.insert(0, os.path.abspath(args.generator))
    RECORDED = os.path.join(os.path.abspath(args.generator), 'recorded')
    import loudness as meter
    loudness = meter
    decode_all()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == '__main__':
    main()
