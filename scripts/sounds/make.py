#!/usr/bin/env python3
"""Writes every clip of the game as OUT/<name>.wav. The build runs it: make.py OUT"""

import pathlib
import random
import sys

from synth import (air, bass, bell, brass, coin, glide, keys, looped, marimba, mix, normalised, room, run, vowel, wood,
                   write)

AH, OH, EE, HUM = (750, 1200), (450, 800), (320, 2200), (260,)


def card(pitch):
    return mix((0, 1, air(pitch, pitch * 1.8, 0.11, 0.45)), (0.075, 0.3, wood(55)))


def coins(count, seconds):
    chance = random.Random(count)
    return mix(*((seconds * i / count + chance.uniform(0, 0.02), chance.uniform(0.5, 1),
                  coin(chance.choice([91, 93, 96, 98, 100]))) for i in range(count)))


def pop(pitch):
    return mix((0, 1, glide(pitch, pitch * 2.4, 0.07, 35)), (0, 0.35, air(1800, 900, 0.04, 0.05)))


def blast(seconds):
    return mix((0, 1, glide(130, 38, seconds * 0.7, 5)), (0, 0.9, air(1100, 70, seconds, 0.015)))


def fanfare(lead, chord):
    landing = 0.13 * len(lead)
    return room(mix((0, 0.7, run(lambda note: brass(note, 0.16), lead, 0.13)),
                    (landing, 0.45, run(lambda note: brass(note, 0.9), chord, 0)),
                    (landing, 0.3, run(bell, [note + 12 for note in chord], 0.07)),
                    (landing, 0.6, bass(chord[0] - 24))))


def laugh(notes):
    return room(run(lambda note: vowel(note + 1, note - 1, 0.17, AH), notes, 0.21))


def music(beats_a_minute, chords, melody, voice, drums):
    """A bar for each (root, chord), played twice: the melody, (beat, note) for each bar, joins the second time."""
    beat = 60 / beats_a_minute
    parts = []
    for bar, (root, chord) in enumerate(chords * 2):
        start = 4 * bar * beat
        parts += [(start + at * beat, gain, bass(root + up)) for at, gain, up in [(0, 0.6, 0), (1.5, 0.3, 0), (2, 0.45, 7)]]
        parts += [(start + at * beat, gain, run(keys, chord, 0.018)) for at, gain in [(0, 0.17), (2.5, 0.11)]]
        parts += [(start + eighth * beat / 2, 0.05 if eighth % 2 else 0.025, air(5000, 6000, 0.07)) for eighth in range(8)]
        parts += [(start + at * beat, 0.5, glide(120, 50, 0.25, 12)) for at in drums]
        if bar >= len(chords):
            parts += [(start + at * beat, 0.26, voice(note)) for at, note in melody[bar % len(melody)]]
    return looped(room(mix(*parts)), 8 * len(chords) * beat)


def menu_music():
    chords = [(36, [60, 64, 67, 71]), (45, [60, 64, 67, 69]), (38, [60, 62, 65, 69]), (43, [59, 62, 65, 69]),
              (40, [59, 62, 64, 67]), (45, [60, 64, 67, 69]), (41, [60, 64, 65, 69]), (43, [59, 62, 65, 67])]
    melody = [[(0, 76), (1.5, 79), (2.5, 83)], [(0, 81), (2, 76), (3, 79)], [(0, 77), (1.5, 76), (2.5, 74)],
              [(1, 71), (2, 74), (3, 77)], [(0, 79), (1.5, 76), (2.5, 83)], [(0, 84), (2, 81), (3, 79)],
              [(0, 81), (1.5, 77), (2.5, 76)], [(0, 74), (2, 71)]]
    return music(96, chords, melody, marimba, drums=[])


def table_music():
    chords = [(41, [57, 60, 64, 67]), (38, [57, 60, 64, 65]), (43, [58, 62, 65, 69]), (36, [58, 62, 64, 67]),
              (45, [55, 60, 64, 69]), (38, [57, 60, 62, 65]), (46, [57, 58, 62, 65]), (36, [55, 58, 62, 64])]
    melody = [[(0, 72), (2.5, 69)], [(1, 74), (2, 77)], [(0, 74), (2.5, 70)], [(1, 67)],
              [(0, 72), (2.5, 76)], [(1, 77), (2, 74)], [(0, 69), (2.5, 70)], [(1, 67)]]
    return music(80, chords, melody, keys, drums=[])


def boss_music():
    chords = [(38, [57, 62, 65]), (46, [58, 62, 65]), (43, [58, 62, 67]), (45, [57, 61, 64])]
    melody = [[(0, 62), (1.5, 65), (2, 69), (3, 67)], [(0, 65), (1.5, 62), (2, 70)],
              [(0, 67), (1.5, 70), (2, 74), (3, 70)], [(0, 69), (2, 64), (3, 61)]]
    return music(116, chords, melody, brass, drums=[0, 1.5, 2, 3.5])


def event_music():
    chords = [(43, [59, 62, 67]), (40, [59, 64, 67]), (36, [60, 64, 67]), (38, [57, 62, 66])]
    melody = [[(0, 79), (1, 74), (1.5, 79), (2.5, 83)], [(0, 83), (1, 79), (2, 76)],
              [(0, 76), (1, 79), (1.5, 84), (2.5, 83)], [(0, 81), (1.5, 78), (3, 74)]]
    return music(110, chords, melody, marimba, drums=[0, 2])


# name: (peak level, recipe)
CLIPS = {
    "click": (0.35, lambda: mix((0, 1, wood(79)), (0, 0.4, glide(420, 640, 0.05, 50)))),
    "open": (0.25, lambda: mix((0, 0.5, air(700, 2200, 0.18, 0.6)), (0.06, 1, run(marimba, [72, 79], 0.05)))),
    "close": (0.22, lambda: mix((0, 0.5, air(2000, 700, 0.16)), (0, 1, run(marimba, [76, 69], 0.05)))),
    "error": (0.4, lambda: run(marimba, [58, 55], 0.12)),
    "notice": (0.35, lambda: room(run(bell, [84, 91], 0.09))),
    "pop": (0.35, lambda: pop(380)),
    "reward": (0.5, lambda: room(mix((0, 1, run(bell, [72, 76, 79, 84, 88], 0.07)), (0.25, 0.3, coins(6, 0.4))))),
    "stamp": (0.55, lambda: mix((0, 1, glide(170, 60, 0.2, 18)), (0, 0.5, air(1500, 400, 0.09, 0.04)))),
    "card_1": (0.3, lambda: card(1900)),
    "card_2": (0.3, lambda: card(2200)),
    "card_3": (0.3, lambda: card(2550)),
    "shuffle": (0.3, lambda: run(lambda pitch: air(pitch, 3200, 0.05), [1800, 2100, 2400] * 6, 0.035)),
    "whoosh": (0.3, lambda: air(2400, 350, 0.45)),
    "meld": (0.45, lambda: room(run(marimba, [72, 76, 79, 84], 0.06))),
    "turn": (0.45, lambda: room(run(bell, [79, 84], 0.13))),
    "fold": (0.45, lambda: mix((0, 1, run(marimba, [64, 60, 55], 0.1)), (0.2, 0.8, glide(150, 60, 0.2, 18)))),
    "tick": (0.4, lambda: wood(84)),
    "time_up": (0.45, lambda: room(run(bell, [76, 72, 69], 0.1))),
    "bomb_count": (0.4, lambda: mix((0, 1, pop(520)), (0.02, 0.6, marimba(84)))),
    "bomb_grow": (0.45, lambda: mix((0, 0.7, glide(180, 620, 0.22, 5)), (0.16, 1, run(marimba, [79, 86], 0.05)))),
    "bomb_flight": (0.4, lambda: mix((0, 1, air(400, 3000, 0.5, 0.7)), (0, 0.15, glide(1300, 600, 0.5, 2)))),
    "bomb_hit": (0.55, lambda: blast(0.45)),
    "bomb_blast": (0.7, lambda: room(blast(1.2))),
    "balloons": (0.5, lambda: room(mix(*((at, 1, pop(pitch)) for at, pitch in
                                         [(0, 300), (0.11, 420), (0.18, 350), (0.33, 520), (0.4, 390), (0.55, 600)])))),
    "burst": (0.4, lambda: room(mix((0, 0.6, air(900, 4200, 0.3)), (0, 0.6, run(coin, [84, 88, 91, 96, 100], 0.04))))),
    "coin": (0.35, lambda: room(run(coin, [91, 96], 0.07))),
    "coins": (0.4, lambda: room(coins(14, 0.8))),
    "coins_lost": (0.4, lambda: room(mix((0, 1, run(marimba, [72, 68, 65, 60], 0.11)), (0, 0.25, coins(4, 0.3))))),
    "win": (0.65, lambda: mix((0, 1, fanfare([60, 64, 67], [64, 67, 72, 76])), (0.45, 0.2, coins(12, 0.9)))),
    "lose": (0.45, lambda: room(mix((0, 1, run(keys, [67, 63, 62], 0.22)), (0.66, 0.7, run(keys, [48, 55, 60, 63], 0.02))))),
    "rank_up": (0.6, lambda: fanfare([62, 62, 67, 71], [67, 71, 74, 79])),
    "rank_down": (0.45, lambda: room(run(lambda note: brass(note, 0.36), [58, 57, 56, 53], 0.28))),
    "voice_1": (0.3, lambda: mix((0, 1, vowel(55, 53, 0.18, HUM)), (0.22, 1, vowel(55, 59, 0.26, HUM)))),
    "voice_2": (0.3, lambda: vowel(64, 58, 0.45, OH)),
    "voice_3": (0.3, lambda: mix((0, 1, vowel(60, 60, 0.14, AH)), (0.17, 1, vowel(67, 63, 0.3, AH)))),
    "voice_4": (0.25, lambda: run(lambda note: vowel(note, note - 1, 0.11, EE), [69, 68, 66], 0.14)),
    "boss_laugh": (0.55, lambda: laugh([48, 47, 45, 43, 41])),
    "music_menu": (0.4, menu_music),
    "music_table": (0.32, table_music),
    "music_boss": (0.42, boss_music),
    "music_event": (0.4, event_music),
}

if __name__ == "__main__":
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, (peak, recipe) in CLIPS.items():
        write(out / f"{name}.wav", normalised(recipe(), peak))
