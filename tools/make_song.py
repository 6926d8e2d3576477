#!/usr/bin/env python3
"""Writes assets/song.mid, the game's background tune, byte by byte.

"Quarnel Rag" is our own short tune: two bars of drums and bass, a bright
eight-bar theme, an eight-bar answer and a two-bar ending, at 120 beats a
minute (about 40 seconds). Four tracks of a Standard MIDI File (format 1):
tempo, melody (square lead), bass (finger bass), drums (channel 10), plus
soft chords on an electric piano.

Run: python3 tools/make_song.py [output file]
"""

import os
import sys

TICKS = 480  # per quarter note
EIGHTH = TICKS // 2
BAR = 4 * TICKS
TEMPO = 500000  # microseconds per quarter note: 120 beats a minute

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C5' -> 72, 'F#3' -> 54."""
    step = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        step += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        step -= 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


def vlq(value):
    """A MIDI variable-length quantity."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name):
        self.events = []  # (tick, order, bytes); note-offs sort before note-ons at one tick
        self.meta(0, 0x03, name.encode("ascii"))

    def meta(self, tick, kind, data):
        self.events.append((tick, 0, bytes([0xFF, kind]) + vlq(len(data)) + data))

    def program(self, tick, channel, number):
        self.events.append((tick, 1, bytes([0xC0 | channel, number])))

    def control(self, tick, channel, controller, value):
        self.events.append((tick, 1, bytes([0xB0 | channel, controller, value])))

    def note(self, tick, channel, key, length, velocity):
        self.events.append((tick, 2, bytes([0x90 | channel, key, velocity])))
        self.events.append((tick + length, 0, bytes([0x80 | channel, key, 0])))

    def chunk(self):
        body = bytearray()
        now = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += vlq(tick - now) + data
            now = tick
        body += vlq(0) + b"\xFF\x2F\x00"  # end of track
        return b"MTrk" + len(body).to_bytes(4, "big") + bytes(body)


# The theme, bar by bar: (note or None for a rest, length in eighths); 8 eighths a bar.
THEME = [
    [("E4", 1), ("G4", 1), ("C5", 2), ("B4", 1), ("C5", 1), ("D5", 2)],
    [("E5", 3), ("D5", 1), ("C5", 2), ("A4", 2)],
    [("A4", 1), ("C5", 1), ("F5", 2), ("E5", 1), ("D5", 1), ("C5", 2)],
    [("D5", 6), (None, 2)],
    [("E4", 1), ("G4", 1), ("C5", 2), ("B4", 1), ("C5", 1), ("E5", 2)],
    [("A5", 3), ("G5", 1), ("E5", 2), ("C5", 2)],
    [("D5", 1), ("E5", 1), ("F5", 2), ("B4", 1), ("C5", 1), ("D5", 2)],
    [("C5", 6), (None, 2)],
]
ANSWER = [
    [("A5", 2), ("A5", 1), ("G5", 1), ("F5", 2), ("C5", 2)],
    [("G5", 2), ("G5", 1), ("F5", 1), ("D5", 4)],
    [("E5", 2), ("G5", 2), ("B5", 2), ("G5", 2)],
    [("A5", 6), (None, 2)],
    [("F5", 1), ("G5", 1), ("A5", 2), ("C6", 2), ("A5", 2)],
    [("B5", 2), ("A5", 1), ("G5", 1), ("D5", 4)],
    [("E5", 2), ("G5", 2), ("F5", 2), ("A5", 2)],
    [("G5", 4), ("B4", 2), ("D5", 2)],
]
ENDING = [
    [("C5", 1), ("E5", 1), ("G5", 1), ("C6", 1), ("G5", 2), ("E5", 2)],
    [("C6", 8)],
]
INTRO = [[(None, 8)], [(None, 8)]]
MELODY = INTRO + THEME + ANSWER + ENDING

# The harmony of each bar: one chord, or two for the two halves of the bar.
# A chord is (bass root, chord notes).
C = ("C3", ["E4", "G4", "C5"])
Am = ("A2", ["E4", "A4", "C5"])
F = ("F2", ["F4", "A4", "C5"])
G = ("G2", ["D4", "G4", "B4"])
Dm = ("D3", ["D4", "F4", "A4"])
Em = ("E3", ["E4", "G4", "B4"])
CoverE = ("E3", ["E4", "G4", "C5"])
HARMONY = (
    [[C], [C]]
    + [[C], [Am], [F], [G], [C], [Am], [Dm, G], [C]]
    + [[F], [G], [Em], [Am], [F], [G], [CoverE, F], [G]]
    + [[C], [C]]
)

MELODY_CH, CHORD_CH, BASS_CH, DRUM_CH = 0, 1, 2, 9
KICK, SNARE, HIHAT, OPEN_HAT, CRASH = 36, 38, 42, 46, 49


def melody_track():
    t = Track("Melody")
    t.program(0, MELODY_CH, 80)  # square lead
    t.control(0, MELODY_CH, 7, 88)
    t.control(0, MELODY_CH, 91, 50)  # a little reverb
    tick = 0
    for bar in MELODY:
        assert sum(length for _, length in bar) == 8, bar
        for name, length in bar:
            if name:
                accent = 100 if tick % TICKS == 0 else 88
                t.note(tick, MELODY_CH, pitch(name), length * EIGHTH - 20, accent)
            tick += length * EIGHTH
    return t


def chord_track():
    t = Track("Chords")
    t.program(0, CHORD_CH, 4)  # electric piano
    t.control(0, CHORD_CH, 7, 70)
    for index, chords in enumerate(HARMONY):
        start = index * BAR
        last = index == len(HARMONY) - 1
        if index < 2:
            continue  # the intro is drums and bass only
        for half, (_, notes) in enumerate(chords * (2 // len(chords))):
            for beat in (1,) if last else (half * 2 + 1,):
                at = start + (0 if last else beat * TICKS)
                length = BAR if last else TICKS - 40
                for n in notes:
                    t.note(at, CHORD_CH, pitch(n), length, 58)
            if last:
                break
    return t


def bass_track():
    t = Track("Bass")
    t.program(0, BASS_CH, 33)  # finger bass
    t.control(0, BASS_CH, 7, 100)
    for index, chords in enumerate(HARMONY):
        start = index * BAR
        if index == len(HARMONY) - 1:
            t.note(start, BASS_CH, pitch(chords[0][0]), BAR, 100)
            continue
        halves = chords * (2 // len(chords))
        for half, (root, _) in enumerate(halves):
            r = pitch(root)
            at = start + half * 2 * TICKS
            # root, octave, fifth: a walking two-beat figure
            t.note(at, BASS_CH, r, TICKS - 30, 104)
            t.note(at + TICKS, BASS_CH, r + 12, EIGHTH - 20, 84)
            t.note(at + TICKS + EIGHTH, BASS_CH, r + 7, EIGHTH - 20, 90)
    return t


def drum_track():
    t = Track("Drums")
    t.control(0, DRUM_CH, 7, 96)
    bars = len(MELODY)
    for index in range(bars):
        start = index * BAR
        if index == bars - 1:
            t.note(start, DRUM_CH, KICK, EIGHTH, 110)
            t.note(start, DRUM_CH, CRASH, BAR, 100)
            continue
        if index in (2, 10, 18):  # a new part begins
            t.note(start, DRUM_CH, CRASH, BAR, 92)
        for beat in range(4):
            at = start + beat * TICKS
            t.note(at, DRUM_CH, KICK if beat % 2 == 0 else SNARE, EIGHTH, 100 if beat % 2 == 0 else 92)
        fill = index in (1, 9, 17)
        for e in range(8):
            at = start + e * EIGHTH
            if fill and e >= 6:
                t.note(at, DRUM_CH, SNARE, EIGHTH // 2, 80)
                t.note(at + EIGHTH // 2, DRUM_CH, SNARE, EIGHTH // 2, 86)
            else:
                t.note(at, DRUM_CH, OPEN_HAT if e == 7 else HIHAT, EIGHTH - 10, 70 if e % 2 else 82)
        if index % 4 == 3:
            t.note(start + 3 * TICKS + EIGHTH, DRUM_CH, KICK, EIGHTH, 86)
    return t


def tempo_track():
    t = Track("Quarnel Rag")
    t.meta(0, 0x51, TEMPO.to_bytes(3, "big"))
    t.meta(0, 0x58, bytes([4, 2, 24, 8]))  # 4/4
    t.meta(0, 0x59, bytes([0, 0]))  # C major
    return t


def song():
    tracks = [tempo_track(), melody_track(), chord_track(), bass_track(), drum_track()]
    header = b"MThd" + (6).to_bytes(4, "big") + (1).to_bytes(2, "big")
    header += len(tracks).to_bytes(2, "big") + TICKS.to_bytes(2, "big")
    return header + b"".join(t.chunk() for t in tracks)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "song.mid")
    data = song()
    with open(out, "wb") as f:
        f.write(data)
    seconds = len(MELODY) * 4 * TEMPO / 1e6
    print(f"{out}: {len(data)} bytes, {len(MELODY)} bars, about {seconds:.0f} seconds")


if __name__ == "__main__":
    main()
