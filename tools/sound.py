#!/usr/bin/env python3
"""Synthesises all of the game's sound into assets/fx/ and assets/bgm/.

Needs oggenc (vorbis-tools); the game does not, as the results are committed. Name resource paths or their
beginnings to make only those: tools/sound.py fx/ bgm/boss
"""
import argparse
import array
import dataclasses
import functools
import math
import operator
import pathlib
import random
import subprocess

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
RATE = 32000
TURN = 2 * math.pi
SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)


def pitch(name):
    """The MIDI number of a note such as C#5 or Bb3."""
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + name.count("#") - name.count("b")


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def times(seconds):
    return [i / RATE for i in range(int(seconds * RATE))]


def shaped(samples, attack=0.003, release=0.02):
    """Ramps both ends, so that a sound neither starts nor stops with a click."""
    rise, fall, count = attack * RATE, release * RATE, len(samples)
    return [s * min(1, i / rise, (count - i) / fall) for i, s in enumerate(samples)]


def add(track, sound, at=0.0, gain=1.0):
    """Mixes a sound in; what runs past the end comes round to the start, which makes loops seamless."""
    start = int(at * RATE) % len(track)
    while sound:
        part, sound = sound[:len(track) - start], sound[len(track) - start:]
        end = start + len(part)
        track[start:end] = [a + b * gain for a, b in zip(track[start:end], part)]
        start = 0


def layered(*layers):
    """One sound from (start, gain, sound) layers."""
    track = [0.0] * (max(int(at * RATE) + len(sound) for at, _, sound in layers) + 1)
    for at, gain, sound in layers:
        add(track, sound, at, gain)
    return track


# Instruments: each takes a note and how long it is held.

def struck(partials, ring):
    """An instrument of decaying (frequency ratio, level, decay a second) partials."""
    @functools.cache
    def play(note, _held=0):
        step = TURN * hertz(note)
        audible = [p for p in partials if p[0] * hertz(note) < RATE * 0.45]
        return shaped([sum(level * math.exp(-decay * t) * math.sin(step * ratio * t) for ratio, level, decay in audible)
                       for t in times(ring)], release=ring / 4)
    return play


def sustained(harmonics, attack, release, vibrato=0.0, detune=0.0, decay=0.0):
    """An instrument that holds one wave, as two slightly detuned voices."""
    size = 4096
    wave = [sum(level * math.sin(TURN * (n + 1) * i / size) for n, level in enumerate(harmonics)) / sum(harmonics)
            for i in range(size)]

    @functools.cache
    def play(note, held):
        step, samples = hertz(note) * size, []
        for t in times(held + release):
            phase = step * (t + vibrato * min(1, t / 0.4) * math.sin(TURN * 5.2 * t) / (TURN * 5.2))
            voices = wave[int(phase * (1 + detune)) % size] + 0.6 * wave[int(phase * (1 - detune)) % size]
            samples.append(voices * math.exp(-decay * t))
        return shaped(samples, attack, release)
    return play


harp = struck([(1, 1, 3), (2, 0.4, 5), (3, 0.18, 8), (4, 0.07, 12)], 1.3)
lute = struck([(1, 1, 9), (2, 0.6, 11), (3, 0.35, 14), (4, 0.2, 18), (5, 0.1, 24)], 0.45)
bell = struck([(1, 1, 3.5), (2, 0.3, 5), (3.01, 0.2, 8), (5.4, 0.06, 14)], 1.2)
coin = struck([(1, 1, 14), (2.76, 0.35, 22), (4.1, 0.15, 30)], 0.3)
steel = struck([(1, 1, 16), (1.51, 0.8, 20), (2.33, 0.6, 24), (3.17, 0.4, 32)], 0.3)
flute = sustained([1, 0.3, 0.12, 0.03], 0.05, 0.15, vibrato=0.006)
horn = sustained([1, 0.75, 0.5, 0.28, 0.14, 0.06], 0.04, 0.12, vibrato=0.003, detune=0.001, decay=0.3)
strings = sustained([1, 0.5, 0.3, 0.18, 0.1, 0.05], 0.35, 0.5, vibrato=0.002, detune=0.003)
bass = sustained([1, 0.55, 0.25, 0.1], 0.008, 0.07, decay=1.6)


def glide(start, end, seconds, decay):
    """A sine that slides from one frequency to another."""
    slope = math.log(end / start) / seconds
    return shaped([math.sin(TURN * start * math.expm1(slope * t) / slope) * math.exp(-decay * t)
                   for t in times(seconds)], attack=0.001)


def noise(start, end, seconds, decay, attack=0.002):
    """Noise through a band-pass filter whose centre slides from one frequency to another."""
    source, low, band, samples = random.Random(start), 0.0, 0.0, []
    for t in times(seconds):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (t / seconds) / RATE)
        low += tuning * band
        band += tuning * (source.uniform(-1, 1) - low - 0.7 * band)
        samples.append(band * math.exp(-decay * t))
    return shaped(normalised([samples], 1)[0], attack, seconds / 4)


def normalised(channels, peak):
    gain = peak / max(max(map(abs, channel)) for channel in channels)
    return [[s * gain for s in channel] for channel in channels]


def run(instrument, names, gap, gain=1.0, at=0.0):
    """The layers of a quick run of notes."""
    return [(at + i * gap, gain, instrument(pitch(name), gap)) for i, name in enumerate(names.split())]


def effects():
    """Resource path: (peak level, layers)."""
    thud, boom = glide(190, 55, 0.2, 16), glide(130, 34, 0.55, 6)
    swish, crack = noise(900, 4200, 0.14, 8, attack=0.04), noise(2600, 700, 0.1, 30)
    return {
        "fx/click_button": (0.4, [(0, 1, glide(620, 940, 0.07, 45)), (0, 0.25, noise(3000, 2000, 0.02, 120))]),
        "fx/get_coin": (0.35, run(coin, "B5 E6", 0.06)),
        "fx/slot_success": (0.5, run(bell, "C5 E5 G5 C6", 0.065) + run(coin, "E6 G6 C7", 0.05, 0.4, 0.26)),
        "fx/underground_item": (0.5, run(harp, "G4 D5 G5", 0.05) + run(bell, "B5 D6 G6", 0.08, 0.7, 0.15)),
        "fx/attack1": (0.5, [(0, 0.5, swish), (0.03, 1, thud), (0.03, 0.6, crack), (0.03, 0.12, steel(pitch("A5")))]),
        "fx/attack2": (0.5, [(0, 0.6, noise(4500, 1500, 0.12, 14)), (0, 0.4, lute(pitch("G3"))), (0.04, 0.8, thud)]),
        "fx/attack3": (0.5, [(0, 0.45, glide(1300, 320, 0.22, 12)), (0, 0.5, noise(600, 2400, 0.25, 9)), (0.03, 0.8, thud)]),
        "fx/attack4": (0.55, [(0, 0.6, noise(400, 1600, 0.16, 8, 0.04)), (0.04, 1, glide(150, 42, 0.3, 11)), (0.04, 0.5, crack)]),
        "fx/skill1": (0.6, [(0, 0.7, swish), (0.04, 1, boom), (0.04, 0.6, crack)] + run(steel, "E5 B5", 0.05, 0.22, 0.04)),
        "fx/skill2": (0.6, [(at, 0.6, noise(5000, 1400, 0.12, 14)) for at in (0, 0.06, 0.12)] + [(0.08, 0.9, boom)]),
        "fx/skill3": (0.6, [(0, 0.7, noise(2400, 300, 0.5, 5)), (0.03, 1, boom)] + run(coin, "D6 A5 F6", 0.04, 0.2)),
        "fx/skill4": (0.65, [(0, 1, boom), (0, 0.8, noise(900, 140, 0.55, 6)), (0, 0.5, crack), (0.02, 0.2, steel(pitch("D4")))]),
    }


@dataclasses.dataclass
class Piece:
    """A loop. `bars` holds "chord: melody" bars between | signs; a melody note is NAME or NAME/eighths, and - rests."""
    tempo: int
    eighths: int  # in a bar
    bars: str
    leads: tuple  # the bars are played once by each (instrument, semitones to transpose, gain)
    plucked: object
    figure: tuple  # the chord tone plucked on each eighth; 3 is the root an octave up
    bass_line: str  # for each eighth: r(oot), f(ifth), o(ctave), or . to hold
    drums: str = ""  # for each sixteenth: k(ick), s(nare), t(om), h(at) or .


MUSIC = {
    "bgm/main": Piece(
        96, 6,
        "Dm: A4/2 D5/3 E5 | F: F5/3 E5 C5/2 | C: E5/2 G5/2 E5 D5 | Am: C5/2 A4/4 | Bb: Bb4/2 D5/3 F5 | F: A5/3 G5 F5/2 |"
        "Gm: G5/2 F5 E5 D5/2 | A: E5/5 - | Bb: F5/2 Bb5/3 A5 | F: A5/2 F5/2 C5/2 | Gm: D5/2 G5/3 F5 | Dm: F5 E5 D5/4 |"
        "Bb: D5/2 F5/2 D5/2 | C: E5/3 D5 C5/2 | A: C#5/2 E5/2 A4/2 | Dm: D5/5 -",
        ((flute, 0, 0.3), (bell, 0, 0.3)), harp, (0, 2, 3, 4, 3, 2), "r....."),
    "bgm/dungeon1": Piece(
        76, 8,
        "Am: E5/4 A5/2 B5/2 | F: C6/4 A5/4 | C: G5/3 E5 G5/2 C6/2 | G: B5/6 -/2 |"
        "Dm: A5/3 F5 D5/2 F5/2 | Am: E5/4 C5/2 E5/2 | F: F5/2 A5/2 C6/2 A5/2 | E: G#5/4 B5/2 -/2",
        ((bell, 0, 0.26), (horn, -12, 0.3)), harp, (0, 2, 3, 4, 5, 4, 3, 2), "r...f...", "t..............."),
    "bgm/fight": Piece(
        132, 8,
        "Em: E5/3 B4 E5 F#5 G5/2 | C: G5/3 E5 C5/2 E5/2 | D: F#5/3 D5 A4/2 D5 F#5 | Em: E5/6 -/2 |"
        "Em: E5/3 B4 E5 G5 B5/2 | C: C6/3 B5 G5/2 E5/2 | Am: A5/2 G5 F#5 E5/2 C5/2 | B: D#5/2 F#5/2 B4/3 - |"
        "G: D5/2 G5/3 A5 B5/2 | D: A5/3 F#5 D5/4 | Am: C5/2 E5/3 G5 A5/2 | Em: G5/3 F#5 E5/4 |"
        "C: E5/2 G5/2 C6/3 B5 | D: A5/2 F#5/2 D5/2 F#5/2 | Am: E5/3 F#5 G5/2 A5/2 | B: F#5/6 -/2",
        ((horn, -12, 0.36), (flute, 0, 0.3)), lute, (0, 2, 3, 2, 4, 2, 3, 2), "r..rr.f.", "k.h.s.h.k.k.s.hh"),
    "bgm/boss": Piece(
        148, 8,
        "Cm: C5/3 C5 Eb5/2 G5/2 | Cm: G5 Ab5 G5/2 Eb5/4 | Ab: Ab5/3 G5 Eb5/2 C5/2 | G: D5/3 B4 G4/3 - |"
        "Cm: C5/3 Eb5 G5/2 C6/2 | Fm: C6/3 Ab5 F5/4 | Db: Db5/2 F5/2 Ab5/2 F5/2 | G: G5/6 -/2 |"
        "Fm: F5/3 G5 Ab5/4 | Cm: G5/3 F5 Eb5/4 | Ab: Eb5/3 F5 Eb5/2 C5/2 | Eb: Bb4/2 Eb5/2 G5/4 |"
        "Fm: Ab5/3 G5 F5/2 C5/2 | Db: Db5/3 F5 Ab5/4 | G: G5/2 F5/2 D5/2 B4/2 | G: D5/2 B4/2 G4/3 -",
        ((horn, -12, 0.4), (horn, 0, 0.28)), lute, (0, 0, 2, 0, 0, 3, 2, 1), "rrorrorf", "k.htk.s.k.htk.st"),
    "bgm/fight_hero": Piece(
        140, 8,
        "D: D5/2 F#5 A5/3 F#5 A5 | G: B5/3 A5 G5/2 D5/2 | D: F#5/2 A5/2 F#5 E5 D5/2 | A: E5/6 -/2 |"
        "Bm: D5/2 F#5 B5/3 A5 F#5 | G: G5/3 A5 B5/4 | C: C6/2 G5/2 E5/2 G5/2 | A: A5/6 -/2 |"
        "G: B4/2 D5/2 G5/3 F#5 | A: E5/2 C#5/2 A4/2 E5/2 | F#m: F#5/3 E5 C#5/2 A5/2 | Bm: F#5/4 D5/4 |"
        "Em: E5/2 G5/2 B5/3 A5 | G: G5/2 D5/2 G5/2 B5/2 | A: A5/3 G5 E5/2 C#5/2 | D: D5/6 -/2",
        ((flute, 0, 0.3), (horn, -12, 0.38)), lute, (0, 2, 4, 3, 5, 3, 4, 2), "r.f.r.fo", "k.hhs.h.k.hhs.hs"),
}


def chord_tones(name):
    """Two octaves of a triad such as F#m, from its root between E3 and D#4."""
    root = (pitch(name.removesuffix("m") + "3") - pitch("E3")) % 12 + pitch("E3")
    third = 3 if name.endswith("m") else 4
    return [root + octave + step for octave in (0, 12) for step in (0, third, 7)]


def hall(track, seed):
    """The reverberation of a loop: many faint, dull echoes."""
    source, wet = random.Random(seed), track
    for longest in (0.03, 0.11, 0.45):
        echoes = [0.0] * len(track)
        for _ in range(4):
            delay = source.uniform(0.1, 1) * longest
            add(echoes, wet, delay, source.choice((-0.6, 0.6)) * math.exp(-3 * delay))
        wet = [(a + b) / 2 for a, b in zip(echoes, echoes[-2:] + echoes)]
    return wet


def perform(piece):
    """The left and right channels of a piece."""
    eighth = 30 / piece.tempo
    bar_length = eighth * piece.eighths
    bars = [bar.split(":") for bar in piece.bars.split("|")]
    length = int(len(bars) * len(piece.leads) * bar_length * RATE)
    melody, plucks, pad, rhythm = ([0.0] * length for _ in range(4))
    drums = dict(k=(glide(130, 42, 0.22, 14), 0.42), t=(glide(150, 75, 0.35, 9), 0.26),
                 s=(noise(2200, 1300, 0.14, 24), 0.2), h=(noise(5200, 4800, 0.05, 70), 0.06))

    for index, (chord, notes) in enumerate(bars * len(piece.leads)):
        start, tones = index * bar_length, chord_tones(chord.strip())
        lead, transpose, gain = piece.leads[index // len(bars)]
        position = 0
        for note in notes.split():
            name, _, count = note.partition("/")
            if name != "-":
                held = int(count or 1) * eighth - 0.03
                add(melody, lead(pitch(name) + transpose, held), start + position * eighth, gain)
            position += int(count or 1)
        assert position == piece.eighths, f"the bar {notes} is {position} eighths long"

        for tone in tones[:3]:
            add(pad, strings((tone - pitch("G3")) % 12 + pitch("G3"), bar_length), start, 0.065)
        for step, tone in enumerate(piece.figure):
            add(plucks, piece.plucked(tones[tone]), start + step * eighth, 0.09 if step % 2 else 0.12)
        for step, mark in enumerate(piece.bass_line):
            rest = piece.bass_line[step + 1:]
            if mark != ".":
                held = (1 + len(rest) - len(rest.lstrip("."))) * eighth * 0.85
                add(rhythm, bass(tones[0] + dict(r=-12, f=-17, o=0)[mark], held), start + step * eighth, 0.24)
        for step, mark in enumerate(piece.drums):
            if mark != ".":
                add(rhythm, drums[mark][0], start + step * eighth / 2, drums[mark][1])

    channels = []
    for side, lean in enumerate((0.25, -0.25)):
        tuned = [m + p * (1 + lean) + s * (1 - lean) for m, p, s in zip(melody, plucks, pad)]
        channel = list(map(operator.add, tuned, rhythm))
        add(channel, hall(tuned, side), gain=0.3)
        channels.append(channel)
    return normalised(channels, 0.88)


def encode(path, channels, quality):
    samples = array.array("h", (round(s * 32767) for frame in zip(*channels) for s in frame))
    target = ASSETS / f"{path}.ogg"
    target.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--raw-chan={len(channels)}", "--serial=1",
                    f"--quality={quality}", f"--output={target}", "-"], input=samples.tobytes(), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("paths", nargs="*", default=[""], help="resource paths or their beginnings")
    wanted = tuple(parser.parse_args().paths)
    for path, (peak, layers) in effects().items():
        if path.startswith(wanted):
            encode(path, normalised([layered(*layers)], peak), 4)
    for path, piece in MUSIC.items():
        if path.startswith(wanted):
            encode(path, perform(piece), 1)


if __name__ == "__main__":
    main()
