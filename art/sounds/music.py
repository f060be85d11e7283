"""The two themes: a bright, bouncy one for the menus and a driving, quieter one under a fight. Pitches are in
semitones from middle C; times in beats; each score is a list of bars, and a bar a list of (beat, beats, pitch)."""
from loops import Loop, write_loop
from synth import *

# Triads voiced around middle C, and each chord's root.
CHORDS = {"C": (0, 4, 7), "Am": (-3, 0, 4), "F": (-3, 0, 5), "G": (-1, 2, 7), "Em": (-1, 4, 7), "Dm": (-3, 2, 5),
          "E": (-4, -1, 4)}
ROOTS = {"C": 0, "Am": -3, "F": -7, "G": -5, "Em": -8, "Dm": -10, "E": -8}


def envelope(t, time, attack=0.004, release=0.04):
    """Rises over `attack`, holds to the note's end at `time`, then falls away over `release`."""
    return np.interp(t, (0, attack, time, time + release), (0, 1, 1, 0))


def pluck(semitones, time, brightness=7.0, ring_time=0.6):
    """A plucked string: its upper harmonics close as it dies."""
    t, pitch = clock(time + 0.05), note(semitones)
    open_ = 1.5 + brightness * np.exp(-t * 9)
    tone = sum(np.sin(2 * np.pi * pitch * h * t) / h * np.exp(-h / open_) for h in range(1, 30) if pitch * h < 15000)
    return tone * envelope(t, time, 0.002, 0.05) * 10 ** (-3 * t / ring_time)


def bass(semitones, time):
    """A round, bouncy bass: a plucked tone over a sine an octave below it, which a small speaker leaves out."""
    t = clock(time + 0.05)
    sub = np.sin(2 * np.pi * note(semitones) * t) * envelope(t, time, 0.003, 0.05) * 10 ** (-1.2 * t / time)
    return mix((pluck(semitones + 12, time, 5, 0.5), 0.55), (sub, 0.8))


def marimba(semitones, time=0.45):
    t, pitch = clock(time), note(semitones)
    partials = ((1, 1, 1), (3.93, 0.3, 0.3), (9.2, 0.1, 0.12))
    tone = sum(gain * np.sin(2 * np.pi * pitch * r * t) * 10 ** (-3 * t / (time * life)) for r, gain, life in partials)
    return tone * np.minimum(1, t / 0.002)


def glockenspiel(semitones, time=0.9):
    return ring(note(semitones), (1, 2.76, 5.4), time)


def square(semitones, time, vibrato=0.12):
    """A soft square lead whose vibrato comes in as the note is held."""
    t = clock(time + 0.07)
    depth = vibrato * np.clip((t - 0.15) / 0.25, 0, 1)
    pitch = note(semitones + depth * np.sin(2 * np.pi * 5.5 * t))
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    tone = sum(np.sin(h * phase) / h * np.exp(-h / 4.5) for h in range(1, 16, 2))
    return tone * envelope(t, time, 0.008, 0.07) * np.interp(t, (0, 0.05, 0.3, 5), (1, 0.85, 0.7, 0.6))


def kick():
    return mix((thump(170, 50, 0.34), 1), (burst(1500, 5000, 0.012), 0.25))


def snare():
    body = decay(wave(np.interp(clock(0.12), (0, 0.12), (250, 185))), 0.12)
    return mix((burst(1200, 9000, 0.2, 0.001), 0.75), (body, 0.6))


def clap():
    return mix(*((burst(900, 5000, 0.025, 0.0005), 0.7, 0.009 * i) for i in range(3)), (burst(900, 4500, 0.22), 0.6, 0.025))


def hat(time=0.045):
    return burst(7000, 15000, time, 0.0008)


_hands = np.random.default_rng(3)


def play(loop, voice, bars, beat, gain=1.0, transpose=0):
    """Places a score's notes in a loop, each made by `voice(pitch, seconds)`. As a player would, it leans on the
    downbeats and is a few milliseconds early or late."""
    for number, bar in enumerate(bars):
        for start, length, pitch in bar:
            weight = (1.0 if start % 1 == 0 else 0.85) * _hands.uniform(0.9, 1.05)
            loop.add(voice(pitch + transpose, length * beat), (4 * number + start) * beat + _hands.normal(0, 0.004),
                     gain * weight)
    return loop


def bass_note(chord):
    """The chord's root between D2 and C#3."""
    return (ROOTS[chord] - 22) % 12 - 22


def progression(chords, pattern):
    """A bar of `pattern` (beat, beats, semitones above the root) for each chord, or for each half of "F G"."""
    bars = []
    for bar in chords:
        halves = bar.split()
        bars.append([(start, length, bass_note(halves[int(start * len(halves) // 4)]) + step)
                     for start, length, step in pattern])
    return bars


def stabs(chords, beats, length):
    """The chord's triad struck together on each of `beats`."""
    bars = []
    for bar in chords:
        halves = bar.split()
        bars.append([(start, length, pitch) for start in beats
                     for pitch in CHORDS[halves[int(start * len(halves) // 4)]]])
    return bars


def drums(loop, beat, bars, kicks, backbeat, hats, fills=()):
    """Kicks and hats on the given beats of every bar; the backbeat's sound on 2 and 4; a roll of 16ths at each fill."""
    for bar in range(bars):
        at = 4 * bar * beat
        for start in kicks:
            loop.add(kick(), at + start * beat, 1.0)
        for start in (1, 3):
            loop.add(backbeat(), at + start * beat, 0.8)
        for start, gain in hats:
            loop.add(hat(), at + start * beat, gain)
        if bar in fills:
            for step in range(6):
                loop.add(snare(), at + (2.5 + step / 4) * beat, 0.25 + 0.08 * step)
    return loop


def master(parts, seconds, reverb):
    """Sums (loop, gain, wet) parts, with a small room on those that ask for one, and rounds off the loudest peaks."""
    dry, wet = Loop(seconds), Loop(seconds)
    for part, gain, send in parts:
        dry.add(part.samples, 0, gain)
        wet.add(part.samples, 0, gain * send)
    tail = burst(300, 5000, reverb, 0.01)
    size = len(wet.samples) + len(tail)
    echo = np.fft.irfft(np.fft.rfft(wet.samples, size) * np.fft.rfft(tail, size), size)
    dry.add(echo / np.abs(echo).max() * np.abs(wet.samples).max() * 0.6, 0.015)
    return drive(dry.samples, 1.4)


def menu_theme():
    bpm = 132
    beat, seconds = 60 / bpm, 16 * 4 * 60 / bpm
    chords = ["C", "Am", "F", "G", "C", "Am", "F G", "C", "F", "G", "Em", "Am", "F", "G", "C", "G"]
    tune = [
        [(0, .5, 7), (.5, .5, 12), (1, .5, 16), (1.5, .5, 12), (2, 1, 19), (3, .5, 16), (3.5, .5, 12)],
        [(0, .5, 16), (.5, .5, 12), (1, 1, 9), (2, .5, 12), (2.5, .5, 16), (3, 1, 21)],
        [(0, 1.5, 21), (1.5, .5, 19), (2, .5, 17), (2.5, .5, 16), (3, 1, 17)],
        [(0, .5, 19), (.5, .5, 14), (1, .5, 11), (1.5, .5, 14), (2, 2, 19)],
        [(0, .5, 7), (.5, .5, 12), (1, .5, 16), (1.5, .5, 12), (2, 1, 19), (3, .5, 16), (3.5, .5, 12)],
        [(0, .5, 16), (.5, .5, 12), (1, 1, 9), (2, .5, 12), (2.5, .5, 16), (3, 1, 21)],
        [(0, .5, 21), (.5, .5, 17), (1, .5, 12), (1.5, .5, 17), (2, .5, 19), (2.5, .5, 23), (3, 1, 26)],
        [(0, 1, 24), (1, .5, 19), (1.5, .5, 16), (2, 1.5, 12)],
        [(0, 1.5, 17), (1.5, .5, 21), (2, 1, 24), (3, 1, 21)],
        [(0, 1.5, 19), (1.5, .5, 23), (2, 1, 26), (3, 1, 23)],
        [(0, 1.5, 19), (1.5, .5, 16), (2, 1, 23), (3, 1, 19)],
        [(0, 2, 21), (2, .5, 24), (2.5, .5, 23), (3, 1, 21)],
        [(0, .5, 17), (.5, .5, 21), (1, .5, 24), (1.5, .5, 21), (2, .5, 17), (2.5, .5, 21), (3, 1, 24)],
        [(0, .5, 19), (.5, .5, 23), (1, .5, 26), (1.5, .5, 23), (2, .5, 19), (2.5, .5, 23), (3, 1, 26)],
        [(0, 1, 28), (1, 1, 24), (2, 1, 19), (3, 1, 16)],
        [(0, .5, 14), (.5, .5, 17), (1, .5, 19), (1.5, .5, 23), (2, 1, 26), (3, .5, 23), (3.5, .5, 19)],
    ]
    bounce = [(0, .9, 0), (1, .45, 12), (1.5, .45, 0), (2, .9, 7), (3, .45, 12), (3.5, .45, 7)]
    hats = [(h / 2, 0.35 if h % 2 else 0.18) for h in range(8)]
    sparkle = [bar if number >= 8 else [] for number, bar in enumerate(tune)]
    parts = [
        (drums(Loop(seconds), beat, 16, (0, 2, 2.5), clap, hats, fills=(7, 15)), 0.55, 0.05),
        (play(Loop(seconds), bass, progression(chords, bounce), beat), 0.6, 0.0),
        (play(Loop(seconds), lambda n, t: marimba(n), stabs(chords, (0.5, 1.5, 2.5, 3.5), 0.3), beat), 0.24, 0.3),
        (play(Loop(seconds), square, tune, beat), 0.26, 0.35),
        (play(Loop(seconds), lambda n, t: glockenspiel(n, max(t, 0.8)), sparkle, beat, transpose=12), 0.3, 0.5),
    ]
    return master(parts, seconds, 1.1)


def fight_theme():
    bpm = 140
    beat, seconds = 60 / bpm, 16 * 4 * 60 / bpm
    chords = ["Am", "Am", "F", "G", "Am", "Am", "F", "E", "Dm", "Am", "F", "G", "Dm", "Am", "E", "E"]
    drive_ = [(i / 2, .4, step) for i, step in enumerate((0, 0, 12, 0, 0, 12, 0, 7))]
    arpeggio = [(i / 4, .2, (0, 7, 12, 7)[i % 4] + 12) for i in range(16)]
    riff = [[], [], [], [], [], [], [], [],
            [(0, 3, 9), (3, 1, 12)], [(0, 2, 16), (2, 2, 12)], [(0, 3, 9), (3, 1, 7)], [(0, 2, 11), (2, 2, 14)],
            [(0, 3, 17), (3, 1, 16)], [(0, 2, 16), (2, 1, 12), (3, 1, 9)], [(0, 4, 8)], [(0, 2, 11), (2, 2, 4)]]
    hats = [(h / 4, (0.1, 0.05, 0.22, 0.05)[h % 4]) for h in range(16)]
    parts = [
        (drums(Loop(seconds), beat, 16, (0, 1, 2, 3), snare, hats, fills=(7, 15)), 0.6, 0.04),
        (play(Loop(seconds), bass, progression(chords, drive_), beat), 0.85, 0.0),
        (play(Loop(seconds), lambda n, t: pluck(n, t, 4, 0.25), progression(chords, arpeggio), beat), 0.22, 0.3),
        (play(Loop(seconds), lambda n, t: horn(n, t), stabs(chords, (0, 1.5), 0.3), beat), 0.09, 0.3),
        (play(Loop(seconds), square, riff, beat, transpose=-12), 0.22, 0.4),
    ]
    return master(parts, seconds, 0.9)


def write_themes():
    write_loop("music/Menu", menu_theme(), -18)
    write_loop("music/Fight", fight_theme(), -21)
