"""A small synthesiser. A sound is a list of samples; pitches are MIDI notes (60 is middle C), times are seconds."""

import array
import functools
import operator
import random
import sys
import wave
from math import exp, pi, sin, tau

RATE = 24000


def frames(seconds):
    return round(seconds * RATE)


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def scaled(sound, gain):
    return [sample * gain for sample in sound]


def mix(*parts):
    """Adds up (start, gain, sound) parts."""
    out = [0.0] * max(frames(start) + len(sound) for start, _, sound in parts)
    for start, gain, sound in parts:
        span = slice(frames(start), frames(start) + len(sound))
        out[span] = map(operator.add, out[span], scaled(sound, gain))
    return out


def faded(sound, attack=0.003, release=0.03):
    """Rounds off both ends, which would otherwise click."""
    rise, fall, length = frames(attack), frames(release), len(sound)
    return [sample * min(1, i / rise, (length - 1 - i) / fall) for i, sample in enumerate(sound)]


def partials(note, seconds, overtones, attack=0.003, release=0.05):
    """Decaying sines, each (multiple of the pitch, level, decay per second)."""
    out = [0.0] * frames(seconds)
    for multiple, level, decay in overtones:
        step, loss = tau * hertz(note) * multiple / RATE, -decay / RATE
        if step < 0.9 * pi:
            out = [sample + level * sin(step * i) * exp(loss * i) for i, sample in enumerate(out)]
    return faded(out, attack, release)


def instrument(seconds, overtones, attack=0.003, release=0.05):
    return functools.cache(lambda note, seconds=seconds: partials(note, seconds, overtones, attack, release))


marimba = instrument(0.5, [(1, 1, 9), (3.98, 0.25, 28), (9.2, 0.05, 60)])
bell = instrument(1.0, [(1, 1, 5), (2, 0.3, 7), (3.01, 0.12, 11), (4.2, 0.08, 18)])
coin = instrument(0.3, [(1, 1, 15), (1.51, 0.4, 22), (2.76, 0.3, 30)], attack=0.001)
wood = instrument(0.12, [(1, 1, 48), (2.3, 0.35, 90), (4.1, 0.1, 150)], attack=0.001)
keys = instrument(1.6, [(1, 1, 1.9), (2, 0.3, 3.2), (3, 0.08, 5), (7, 0.02, 14)], attack=0.008, release=0.3)
bass = instrument(0.8, [(1, 1, 3.2), (2, 0.45, 5), (3, 0.15, 9)], attack=0.01, release=0.12)
brass = instrument(0.5, [(n, 0.9 / n**1.3, 1.2 + 0.5 * n) for n in range(1, 8)], attack=0.03, release=0.09)


def glide(start, end, seconds, decay):
    """A sine that slides between two frequencies in hertz: a drum, a bubble."""
    out, phase, length = [], 0.0, frames(seconds)
    for i in range(length):
        phase += tau * start * (end / start) ** (i / length) / RATE
        out.append(sin(phase) * exp(-decay * i / RATE))
    return faded(out, 0.002, seconds / 4)


def normalised(sound, peak=1.0):
    return scaled(sound, peak / max(map(abs, sound)))


def resonate(sound, start, end, damping):
    """A band-pass filter whose centre slides between two frequencies in hertz."""
    out, low, band = [], 0.0, 0.0
    for i, sample in enumerate(sound):
        tuning = sin(pi * start * (end / start) ** (i / len(sound)) / RATE / 2) * 2
        for _ in range(2):  # Two half steps keep it stable up to the highest centres.
            low += tuning * band
            band += tuning * (sample - low - damping * band)
        out.append(band)
    return normalised(out)


@functools.cache
def air(start, end, seconds, swell=0.3):
    """Filtered noise that is loudest after `swell` of its length: a card's slide, a shaker, a blast."""
    noise, length = random.Random(start), frames(seconds)
    sound = resonate([noise.uniform(-1, 1) for _ in range(length)], start, end, 0.8)
    return [s * min(i / length / swell, (1 - i / length) / (1 - swell)) ** 2 for i, s in enumerate(sound)]


def vowel(start, end, seconds, formants):
    """A wordless syllable that slides between two notes."""
    source, phase, length = [], 0.0, frames(seconds)
    for i in range(length):
        phase += tau * hertz(start + (end - start) * i / length + 0.15 * sin(tau * 6 * i / RATE)) / RATE
        source.append(sum(sin(n * phase) / n**1.4 for n in range(1, 12)))
    voiced = mix(*((0, 1 / (1 + n), resonate(source, centre, centre, 0.2)) for n, centre in enumerate(formants)))
    return faded(voiced, seconds / 5, seconds / 2)


def run(voice, notes, gap):
    """One note after another; a gap of 0 makes a chord."""
    return mix(*((i * gap, 1, voice(note)) for i, note in enumerate(notes)))


def room(sound, wet=0.2):
    reflections = [(0.043, 1), (0.071, -0.8), (0.113, 0.62), (0.167, -0.48), (0.239, 0.34), (0.331, -0.22)]
    return mix((0, 1, sound), *((delay, wet * level, sound) for delay, level in reflections))


def looped(sound, seconds):
    """Folds what rings past the end onto the beginning, so that the loop has no seam."""
    length = frames(seconds)
    return mix((0, 1, sound[:length] + [0.0] * (length - len(sound))), (0, 1, sound[length:]))


def write(path, sound):
    samples = array.array("h", (round(sample * 32767) for sample in sound))
    if sys.byteorder == "big":
        samples.byteswap()
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, len(samples), "NONE", ""))
        file.writeframes(samples.tobytes())
