"""Loops that join without a seam: whatever rings past the end is folded back onto the start."""
import subprocess

import numpy as np

from synth import RATE, SOUNDS, band, level


class Loop:
    """A mono buffer of `length` seconds that wraps around: a sound placed near its end goes on at its start."""

    def __init__(self, length):
        self.samples = np.zeros(int(round(length * RATE)))

    def add(self, signal, start, gain=1.0):
        position, signal = int(round(start * RATE)) % len(self.samples), signal * gain
        while len(signal):
            room = len(self.samples) - position
            self.samples[position:position + min(room, len(signal))] += signal[:room]
            signal, position = signal[room:], 0
        return self


def noise(length, low, high):
    """Noise through a band. Filtering the whole loop at once leaves it periodic, so it joins itself."""
    return level(band(np.random.default_rng(int(low * 7 + high)).standard_normal(int(round(length * RATE))), low, high))


def drift(length, per_second, seed, floor=0.0):
    """A slow random swell between `floor` and 1 that joins itself: about `per_second` rises a second."""
    wobble = band(np.random.default_rng(seed).standard_normal(int(round(length * RATE))), 0.01, per_second)
    wobble = (wobble - wobble.min()) / np.ptp(wobble)
    return floor + (1 - floor) * wobble


def seam(samples):
    """How much larger the step from the last sample to the first is than the loop's typical step."""
    steps = np.abs(np.diff(samples))
    return abs(samples[0] - samples[-1]) / max(np.percentile(steps, 99), 1e-9)


def resampled(signal, rate):
    """At another rate, through the loop's spectrum, so that it stays periodic."""
    length = int(round(len(signal) * rate / RATE))
    return np.fft.irfft(np.fft.rfft(signal)[:length // 2 + 1], length) * length / len(signal)


def write_loop(name, signal, rms_db, rate=RATE):
    """Sets the loudness and encodes content/sounds/<name>.ogg whole, with no trim and no fade at either end. A bed
    with little above 10 kHz can take half the rate, and so half the memory once it is decoded."""
    signal = resampled(band(signal, 30, min(15000, rate * 0.45)), rate)
    signal *= 10 ** (rms_db / 20) / np.sqrt(np.mean(signal ** 2))
    if np.abs(signal).max() > 0.9:
        raise SystemExit(f"{name}: its peak of {np.abs(signal).max():.2f} leaves no room at that loudness")
    path = SOUNDS / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(rate), "-c", "1", "-", "-C", "3", "--comment", "", path],
                   input=signal.astype("<f4").tobytes(), check=True)
    decoded = subprocess.run(["sox", path, "-t", "f32", "-"], capture_output=True, check=True).stdout
    decoded = np.frombuffer(decoded, "<f4")
    if len(decoded) != len(signal) or seam(decoded) > 1.5:
        raise SystemExit(f"{name}: {len(decoded)} of {len(signal)} samples, seam {seam(decoded):.2f}")
    print(f"{name}: {len(decoded) / rate:.2f} s, peak {20 * np.log10(np.abs(decoded).max()):.1f} dBFS, "
          f"seam {seam(decoded):.2f}")
