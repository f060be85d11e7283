"""The stages' ambient beds: what the place sounds like when nobody fights in it. Each is a loop of `LENGTH`
seconds, built of steady beds that join themselves and of single calls placed at fixed times."""
from loops import Loop, drift, noise, write_loop
from synth import *

LENGTH = 16.0
_events = np.random.default_rng(7)


def murmur(voices, brightness, seed):
    """A crowd talking among itself: voices whose syllables come and go, each through a formant of its own."""
    crowd = np.zeros(int(LENGTH * RATE))
    t = clock(LENGTH)
    for i in range(voices):
        rng = np.random.default_rng(seed + i)
        pitch = rng.uniform(95, 230) * (1 + 0.08 * (drift(LENGTH, 1.5, seed + 100 + i) - 0.5))
        buzz = 2 * ((np.cumsum(pitch) / RATE) % 1) - 1
        formant = rng.uniform(450, brightness)
        voice = band(buzz + 0.4 * rng.standard_normal(len(t)), formant / 1.6, formant * 1.6)
        syllables = drift(LENGTH, rng.uniform(4, 7), seed + 200 + i) ** 4
        phrases = np.clip(drift(LENGTH, 0.35, seed + 300 + i) * 1.8 - 0.5, 0, 1)
        crowd += level(voice) * syllables * phrases * rng.uniform(0.5, 1)
    return level(crowd)


def wind(low, high, gusts, seed):
    """Air through a band that opens and closes with the gusts."""
    bed = np.zeros(int(LENGTH * RATE))
    strength = drift(LENGTH, gusts, seed, 0.15) ** 1.5
    for rank, centre in enumerate(np.geomspace(low, high, 6)):
        reach = np.clip(strength * 1.6 - rank / 6, 0, 1)
        bed += noise(LENGTH, centre / 1.3, centre * 1.3) * reach * (low / centre) ** 0.5
    return level(bed * strength)


def whistle(pitch, seed):
    """Wind across an edge: a narrow band whose pitch wanders."""
    tone = wave(pitch * (1 + 0.06 * (drift(LENGTH, 0.3, seed) - 0.5)))
    airy = band(tone + 0.6 * np.random.default_rng(seed).standard_normal(len(tone)), pitch / 1.08, pitch * 1.08)
    return level(airy) * drift(LENGTH, 0.2, seed + 1) ** 3


def chirp(low, high, time):
    sweep = np.interp(clock(time), (0, time * 0.3, time), (low, high, low * 1.1))
    return decay(wave(sweep), time * 2, 0.004) * np.interp(clock(time), (0, time * 0.8, time), (1, 1, 0))


def songbird(start_pitch):
    """A phrase of quick chirps, each a little different from the last."""
    notes = [chirp(start_pitch * _events.uniform(0.85, 1.15), start_pitch * _events.uniform(1.2, 1.6),
                   _events.uniform(0.04, 0.08)) for _ in range(_events.integers(3, 7))]
    return mix(*((n, _events.uniform(0.6, 1), i * _events.uniform(0.09, 0.13)) for i, n in enumerate(notes)))


def gull():
    """A far gull's call: falling, hoarse, a few times over."""
    def cry(pitch, time):
        t = clock(time)
        sweep = pitch * np.interp(t, (0, 0.06, time), (0.75, 1, 0.62))
        phase = np.cumsum(sweep) / RATE * 2 * np.pi
        tone = sum(np.sin(h * phase) * (0.6 ** h) for h in range(1, 7)) + 0.25 * burst(900, 4000, time)
        return band(tone, 700, 5000) * np.interp(t, (0, 0.03, time * 0.5, time), (0, 1, 0.8, 0))
    pitch = _events.uniform(1400, 1800)
    return level(mix(*((cry(pitch * 0.97 ** i, 0.28 - 0.02 * i), 1 - 0.15 * i, 0.32 * i) for i in range(3))))


def lapping():
    """Small waves against piles: soft swells of low noise, with a slap at the top of some."""
    swell = drift(LENGTH, 0.5, 11, 0.1) ** 2
    bed = noise(LENGTH, 120, 700) * swell + 0.35 * noise(LENGTH, 700, 2500) * swell ** 2
    loop = Loop(LENGTH).add(level(bed), 0)
    for start in np.arange(0.7, LENGTH, 2.3):
        loop.add(burst(250, 1600, 0.35, 0.03), start + _events.uniform(-0.4, 0.4), 0.35)
    return level(loop.samples)


def creak(pitch, time):
    """A rope or a plank under load: a slow, rough buzz whose pitch bends."""
    t = clock(time)
    rate = pitch * np.interp(t, (0, time), (1, 1.3))
    pulses = (np.cumsum(rate) / RATE % 1 < 0.15).astype(float)
    return band(pulses, 300, 2500) * np.sin(np.pi * t / time) ** 2


def clatter():
    """Wheels of a handcart over cobbles, going by."""
    time = 1.6
    knocks = mix(*((ring(_events.uniform(300, 600), (1, 2.3, 3.9), 0.05), _events.uniform(0.3, 1), i * 0.055 + _events.uniform(0, 0.02))
                   for i in range(int(time / 0.055))))
    return knocks * np.sin(np.pi * np.clip(clock(len(knocks) / RATE) / time, 0, 1))


def chime(notes):
    """Wind chimes stirred once."""
    return mix(*((ring(note(n), (1, 2.76, 5.4, 8.9), 2.5), _events.uniform(0.5, 1), i * _events.uniform(0.12, 0.3))
                 for i, n in enumerate(notes)))


def dojo():
    loop = Loop(LENGTH).add(band(murmur(8, 1400, 10), 150, 1800), 0, 0.35)
    loop.add(wind(250, 1800, 0.15, 20), 0, 0.25)
    for start, notes in ((2.5, (36, 40, 43)), (10.2, (43, 36, 47, 40))):
        loop.add(chime(notes), start, 0.12)
    return loop.samples


def market():
    loop = Loop(LENGTH).add(murmur(30, 2400, 40), 0, 0.6)
    loop.add(noise(LENGTH, 80, 400) * drift(LENGTH, 0.2, 41, 0.5), 0, 0.1)
    loop.add(clatter(), 3.0, 0.25).add(clatter(), 11.5, 0.18)
    for start in (6.2, 14.1):
        loop.add(mix((ring(2100, (1, 1.51, 2.8), 0.5), 1), (ring(2100, (1, 1.51, 2.8), 0.5), 1, 0.14)), start, 0.05)
    return loop.samples


def rooftop():
    loop = Loop(LENGTH).add(wind(180, 2400, 0.3, 50), 0, 0.6)
    loop.add(whistle(820, 51), 0, 0.08)
    loop.add(noise(LENGTH, 35, 220) * drift(LENGTH, 0.15, 52, 0.6), 0, 0.3)
    horn_ = mix((horn(-7, 0.5), 1), (horn(-3, 0.5), 1))
    loop.add(band(horn_, 200, 1200), 7.3, 0.025)
    return loop.samples


def docks():
    loop = Loop(LENGTH).add(lapping(), 0, 0.55)
    loop.add(wind(200, 1200, 0.2, 60), 0, 0.18)
    for start, gain in ((1.8, 0.2), (8.9, 0.12), (13.4, 0.16)):
        loop.add(gull(), start, gain)
    loop.add(creak(38, 1.1), 5.5, 0.1).add(creak(31, 1.4), 12.2, 0.07)
    return loop.samples


def temple():
    loop = Loop(LENGTH).add(band(wind(900, 5000, 0.25, 70), 300, 6000), 0, 0.1)
    for start in np.arange(0.4, LENGTH, 1.35):
        loop.add(songbird(_events.uniform(2800, 4200)), start + _events.uniform(0, 0.8), _events.uniform(0.1, 0.25))
    loop.add(ring(note(-17), (1, 2.01, 2.9, 4.2, 5.4), 6), 4.0, 0.12)
    return loop.samples


def write_ambience():
    for name, bed, loudness in (("Dojo", dojo, -30), ("Market", market, -27), ("Rooftop", rooftop, -28),
                                ("Docks", docks, -28), ("Temple", temple, -30)):
        write_loop(f"ambience/{name}", bed(), loudness, RATE // 2)
