"""A small synthesiser: mono float arrays, times in seconds, pitches in hertz."""
import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
SOUNDS = Path(__file__).resolve().parents[2] / "content" / "sounds"
_random = np.random.default_rng(1)


def clock(length):
    return np.arange(int(length * RATE)) / RATE


def level(signal, peak=1.0):
    return signal * peak / np.abs(signal).max()


def decay(signal, time, attack=0.001):
    """Falls by 60 dB over `time`."""
    t = np.arange(len(signal)) / RATE
    return signal * np.minimum(1, t / attack) * 10 ** (-3 * t / time)


def wave(pitches):
    return np.sin(2 * np.pi * np.cumsum(pitches) / RATE)


def band(signal, low, high):
    f = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    return np.fft.irfft(np.fft.rfft(signal) / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 6)), len(signal))


def drive(signal, amount):
    return level(np.tanh(level(signal) * amount))


def mix(*layers):
    """Each layer is (signal, gain) or (signal, gain, start)."""
    placed = [np.pad(signal * gain, (int(sum(start) * RATE), 0)) for signal, gain, *start in layers]
    length = max(map(len, placed))
    return sum(np.pad(layer, (0, length - len(layer))) for layer in placed)


def burst(low, high, time, attack=0.0005):
    return level(decay(band(_random.standard_normal(int(time * RATE)), low, high), time, attack))


def thump(start, end, time):
    """A falling sine, overdriven so that a phone's speaker has harmonics to play."""
    return drive(decay(wave(end + (start - end) * np.exp(-clock(time) * 9 / time)), time), 2)


def ring(pitch, ratios, time):
    """A struck object: the higher a partial, the sooner it dies."""
    t = clock(time)
    return level(sum(decay(np.sin(2 * np.pi * pitch * r * t), time / r ** 0.6) / r ** 0.5 for r in ratios))


def whoosh(pitches, time, crest=0.4, width=0.45):
    """Noise through a band that travels along `pitches`, loudest at the fraction `crest`."""
    x = clock(time) / time
    centre = np.interp(x, np.linspace(0, 1, len(pitches)), np.log2(pitches))
    air = sum(level(band(_random.standard_normal(len(x)), 2 ** o / 1.15, 2 ** o * 1.15)) * np.exp(-((o - centre) / width) ** 2)
              for o in np.arange(6.5, 13.6, 0.33))
    return level(air * np.interp(x, (0, crest, 1), (0, 1, 0)) ** 2)


def note(semitones):
    """The pitch so far above middle C."""
    return 261.63 * 2 ** (semitones / 12)


def bell(semitones, time=0.6):
    return ring(note(semitones), (1, 2, 3.01), time)


def horn(semitones, time, bend=0):
    """Two detuned voices whose upper harmonics open after the attack. `bend` is in semitones."""
    t = clock(time + 0.08)
    pitch = note(semitones + bend * (t / time) ** 2 + 0.15 * np.minimum(1, t * 2) * np.sin(2 * np.pi * 5.5 * t))
    brightness = np.interp(t, (0, 0.03, 0.15, time + 0.08), (1.5, 9, 6, 3))
    tone = sum(wave(pitch * detune * h) / h * np.exp(-h / brightness) for h in range(1, 16) for detune in (0.998, 1.002))
    return level(tone * np.interp(t, (0, 0.012, time, time + 0.08), (0, 1, 0.7, 0)))


def room(signal, time, wet):
    tail = burst(250, 4500, time, 0.015)
    size = len(signal) + len(tail)
    echo = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(tail, size), size)
    return mix((level(signal), 1), (level(echo), wet, 0.012))


def write(name, signal, peak_db):
    """Trims the silent tail, sets the peak and encodes content/sounds/<name>.ogg."""
    signal = level(band(np.pad(signal, (0, RATE // 10)), 35, 14000))
    signal = signal[:np.nonzero(np.abs(signal[:-RATE // 10]) > 0.002)[0][-1]]
    signal *= np.minimum(1, np.arange(len(signal))[::-1] / (0.01 * RATE)) * 10 ** (peak_db / 20)
    SOUNDS.mkdir(parents=True, exist_ok=True)
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-", "-C", "4", "--comment", "", SOUNDS / f"{name}.ogg"],
                   input=signal.astype("<f4").tobytes(), check=True)
