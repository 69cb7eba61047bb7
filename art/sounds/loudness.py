"""Loudness as listeners hear it: the integrated, gated, K-weighted loudness of the broadcast
loudness standard (EBU R128 / ITU BS.1770) in LUFS, and the true peak (4x oversampled) in dBTP.

Samples are float arrays: one dimension for a mono clip, (frames, 2) for stereo. A mono clip
is measured as the game plays it, on both speakers (dual mono: +3 dB over one channel), so a
voice and a stereo tune of equal figures sound equally loud. A clip shorter than one 400 ms
gating block is measured as one block over its whole length."""

import numpy as np

BLOCK_SECONDS = 0.4
STEP_SECONDS = 0.1
ABSOLUTE_GATE_LUFS = -70.0
RELATIVE_GATE_LU = -10.0
SILENCE_LUFS = -120.0  # what silence measures, instead of minus infinity
OVERSAMPLING = 4
_TAPS_PER_PHASE = 32
_IMPULSE_LENGTH = 1 << 15  # the K-weighting's impulse response has died away long before this


def _biquad_impulse(b, a, length):
    """Impulse response of one biquad section (direct form I), computed once per rate."""
    out = np.zeros(length)
    x1 = x2 = y1 = y2 = 0.0
    for n in range(length):
        x0 = 1.0 if n == 0 else 0.0
        y0 = b[0] * x0 + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        out[n] = y0
        x2, x1, y2, y1 = x1, x0, y1, y0
    return out


_K_WEIGHTING_CACHE = {}


def k_weighting_impulse(rate):
    """The two K-weighting stages (a high shelf near 1.7 kHz, +4 dB, and a high pass near
    38 Hz) for any sample rate, as one impulse response."""
    if rate not in _K_WEIGHTING_CACHE:
        f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
        k = np.tan(np.pi * f0 / rate)
        vh = 10.0 ** (gain_db / 20.0)
        vb = vh ** 0.4996667741545416
        a0 = 1.0 + k / q + k * k
        shelf_b = [(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                   (vh - vb * k / q + k * k) / a0]
        shelf_a = [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0]
        f0, q = 38.13547087602444, 0.5003270373238773
        k = np.tan(np.pi * f0 / rate)
        a0 = 1.0 + k / q + k * k
        pass_b = [1.0, -2.0, 1.0]
        pass_a = [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0]
        impulse = np.convolve(_biquad_impulse(shelf_b, shelf_a, _IMPULSE_LENGTH),
                              _biquad_impulse(pass_b, pass_a, _IMPULSE_LENGTH))[:_IMPULSE_LENGTH]
        _K_WEIGHTING_CACHE[rate] = impulse
    return _K_WEIGHTING_CACHE[rate]


def _convolve(signal, impulse):
    """Overlap-add FFT convolution, cut to the signal's length."""
    block = 1 << 17
    size = 1 << int(np.ceil(np.log2(block + len(impulse))))
    spectrum = np.fft.rfft(impulse, size)
    out = np.zeros(len(signal) + len(impulse))
    for start in range(0, len(signal), block):
        piece = signal[start:start + block]
        filtered = np.fft.irfft(np.fft.rfft(piece, size) * spectrum, size)
        end = min(start + size, len(out))
        out[start:end] += filtered[:end - start]
    return out[:len(signal)]


def _channels(samples):
    """(channels list, weight): a mono clip counts twice (dual mono)."""
    samples = np.asarray(samples, dtype=np.float64)
    if samples.ndim == 1:
        return [samples], 2.0
    return [samples[:, c] for c in range(samples.shape[1])], 1.0


def _to_lufs(power):
    return -0.691 + 10.0 * np.log10(power) if power > 0 else SILENCE_LUFS


def integrated_lufs(samples, rate):
    """Integrated loudness in LUFS (absolute gate -70 LUFS, relative gate -10 LU)."""
    channels, weight = _channels(samples)
    length = len(channels[0])
    if length == 0:
        return SILENCE_LUFS
    impulse = k_weighting_impulse(rate)
    squared = [_convolve(channel, impulse) ** 2 for channel in channels]
    block = min(int(round(BLOCK_SECONDS * rate)), length)
    step = int(round(STEP_SECONDS * rate))
    starts = range(0, length - block + 1, step)
    cumulative = [np.concatenate([[0.0], np.cumsum(s)]) for s in squared]
    powers = np.array([weight * sum((c[i + block] - c[i]) / block for c in cumulative)
                       for i in starts])
    with np.errstate(divide='ignore'):
        levels = -0.691 + 10.0 * np.log10(powers)
    above_absolute = powers[levels > ABSOLUTE_GATE_LUFS]
    if len(above_absolute) == 0:
        return SILENCE_LUFS
    relative_gate = _to_lufs(float(np.mean(above_absolute))) + RELATIVE_GATE_LU
    gated = powers[(levels > ABSOLUTE_GATE_LUFS) & (levels > relative_gate)]
    return _to_lufs(float(np.mean(gated)))


def _oversampling_phases():
    """The polyphase branches of a Kaiser-windowed sinc that interpolates 4x."""
    taps = OVERSAMPLING * _TAPS_PER_PHASE
    n = np.arange(taps) - (taps - 1) / 2.0
    prototype = np.sinc(n / OVERSAMPLING) * np.kaiser(taps, 8.0)
    return [prototype[phase::OVERSAMPLING] for phase in range(OVERSAMPLING)]


_PHASES = _oversampling_phases()


def true_peak_dbtp(samples):
    """The highest level the reconstructed wave reaches between samples, in dBTP."""
    channels, _ = _channels(samples)
    peak = 0.0
    for channel in channels:
        if len(channel) == 0:
            continue
        peak = max(peak, float(np.max(np.abs(channel))))
        for phase in _PHASES:
            peak = max(peak, float(np.max(np.abs(np.convolve(channel, phase)))))
    return 20.0 * np.log10(peak) if peak > 0 else SILENCE_LUFS


def normalise(samples, rate, target_lufs, peak_ceiling_dbtp):
    """Scales the clip to `target_lufs`, or less where its true peak would pass the ceiling.
    Silence stays silent."""
    loudness = integrated_lufs(samples, rate)
    if loudness <= SILENCE_LUFS:
        return samples
    gain_db = min(target_lufs - loudness, peak_ceiling_dbtp - true_peak_dbtp(samples))
    return samples * 10.0 ** (gain_db / 20.0)
