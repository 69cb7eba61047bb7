"""Reading and writing sample arrays (mono, or (frames, 2) for stereo): 16-bit WAV through the
standard library, Ogg Vorbis through oggenc with fixed settings so that the same samples always give the same bytes."""

import os
import subprocess
import tempfile
import wave

import numpy as np

SAMPLE_RATE = 44100  # Hz, every clip of the game
VORBIS_QUALITY = 4
# oggenc picks a random stream serial unless told; a fixed one keeps the files byte-identical.
OGG_SERIAL = 20260101


def to_pcm16(samples):
    """Float samples in [-1, 1] to little-endian 16-bit bytes (clipped, rounded, no dither)."""
    clipped = np.clip(np.asarray(samples, dtype=np.float64), -1.0, 1.0)
    return np.round(clipped * 32767.0).astype('<i2').tobytes()


def write_wav(path, samples, rate=SAMPLE_RATE):
    """Mono samples, or (frames, channels) for stereo."""
    samples = np.asarray(samples)
    with wave.open(path, 'wb') as out:
        out.setnchannels(1 if samples.ndim == 1 else samples.shape[1])
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(to_pcm16(samples))


def read_wav(path, mono=True):
    """Returns (float samples, rate): mono, several channels averaged, or with mono=False as
    they are ((frames, channels) for more than one)."""
    with wave.open(path, 'rb') as src:
        if src.getsampwidth() != 2:
            raise ValueError(f'{path}: only 16-bit WAV is read here')
        channels = src.getnchannels()
        rate = src.getframerate()
        data = np.frombuffer(src.readframes(src.getnframes()), dtype='<i2')
    samples = data.astype(np.float64) / 32768.0
    if channels > 1:
        samples = samples.reshape(-1, channels)
        if mono:
            samples = samples.mean(axis=1)
    return samples, rate


def write_ogg(path, samples, rate=SAMPLE_RATE):
    """Encodes the samples to path through a temporary WAV beside it; the file appears whole
    or not at all (rename), so an interrupted build never leaves half a clip."""
    wav_path = path + '.tmp.wav'
    ogg_path = path + '.tmp.ogg'
    try:
        write_wav(wav_path, samples, rate)
        subprocess.run(['oggenc', '-Q', '-q', str(VORBIS_QUALITY), '--serial', str(OGG_SERIAL),
                        '-o', ogg_path, wav_path], check=True)
        os.replace(ogg_path, path)
    finally:
        for leftover in (wav_path, ogg_path):
            if os.path.exists(leftover):
                os.remove(leftover)


def read_ogg(path, mono=True):
    """Decodes an Ogg Vorbis file with oggdec; returns (float samples, rate) as read_wav."""
    with tempfile.TemporaryDirectory() as scratch:
        wav_path = os.path.join(scratch, 'decoded.wav')
        subprocess.run(['oggdec', '-Q', '-b', '16', '-o', wav_path, path], check=True)
        return read_wav(wav_path, mono)
