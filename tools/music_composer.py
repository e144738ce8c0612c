"""A small composer for the game's music: a piece is a tempo, a metre, a chord per bar and a
melody, played by General MIDI instruments in a few accompaniment styles; this module turns it
into a Standard MIDI File. The pieces themselves are in music_pieces.py.

Notation
    melody  "F4/1 A4/.5 r/.5 | C5/3"  pitch (or r for a rest) / length in beats; | marks bars
            and every bar is checked to add up to the metre.
    chords  "F | Dm | Bb C7 | F"      one or more chords per bar, sharing it evenly;
            qualities: (major) m 7 maj7 m7 sus4 sus2 dim add9, and /E for another bass note.
"""
import random
import re
import struct

TICKS = 480  # per beat
DRUMS = 9    # the General MIDI percussion channel
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10),
    "sus4": (0, 5, 7), "sus2": (0, 2, 7), "dim": (0, 3, 6), "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14),
}
# General MIDI percussion keys by the names the drum patterns use.
KIT = {"kick": 36, "snare": 38, "stick": 37, "hat": 42, "openhat": 46, "ride": 51, "crash": 49,
       "shaker": 70, "tamb": 54, "clap": 39, "triangle": 81, "woodblock": 76, "conga": 63, "bongo": 60,
       "chime": 84}


def pitch(name):
    """MIDI key of a note name such as C4, F#3 or Bb5 (C4 = 60)."""
    m = re.fullmatch(r"([A-Ga-g])([#b]?)(-?\d)", name)
    if not m:
        raise ValueError("not a note name: " + name)
    key = NOTE_NAMES[m.group(1).upper()] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    return key + 12 * (int(m.group(3)) + 1)


def chord(symbol):
    """(root pitch class, intervals, bass pitch class) of a chord symbol such as Bbmaj7 or C/E."""
    body, _, bass = symbol.partition("/")
    m = re.fullmatch(r"([A-G])([#b]?)(.*)", body)
    if not m or m.group(3) not in QUALITIES:
        raise ValueError("not a chord: " + symbol)
    root = (NOTE_NAMES[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]) % 12
    bass_class = root
    if bass:
        bm = re.fullmatch(r"([A-G])([#b]?)", bass)
        if not bm:
            raise ValueError("not a bass note: " + symbol)
        bass_class = (NOTE_NAMES[bm.group(1)] + {"#": 1, "b": -1, "": 0}[bm.group(2)]) % 12
    return root, QUALITIES[m.group(3)], bass_class


def near(pitch_class, around):
    """The key of this pitch class closest to the key around."""
    k = around - ((around - pitch_class) % 12)
    return k + 12 if around - k > 6 else k


class Piece:
    """Notes gathered per part, in beats from the start, then written out as MIDI."""

    def __init__(self, name, tempo, beats_per_bar, chords, seed=1):
        self.name = name
        self.tempo = tempo
        self.beats_per_bar = beats_per_bar
        self.bars = []  # per bar: [(start beat within the bar, length, chord)]
        for bar in chords.split("|"):
            symbols = bar.split()
            step = beats_per_bar / len(symbols)
            self.bars.append([(i * step, step, chord(s)) for i, s in enumerate(symbols)])
        self.parts = {}  # name -> (channel, program, volume, [(beat, length, key, velocity)])
        self.random = random.Random(seed)

    @property
    def beats(self):
        return len(self.bars) * self.beats_per_bar

    def seconds(self):
        return self.beats * 60.0 / self.tempo

    def part(self, name, program, volume=100, drums=False):
        if name not in self.parts:
            channel = DRUMS if drums else len([p for p in self.parts.values() if p[0] != DRUMS])
            if channel >= DRUMS and not drums:
                channel += 1
            self.parts[name] = (channel, program, volume, [])
        return self.parts[name][3]

    def note(self, part, beat, length, key, velocity):
        vel = max(1, min(127, int(velocity + self.random.uniform(-6, 6))))
        self.parts[part][3].append((beat, length, key, vel))

    def chords_in(self, bar_index):
        return self.bars[bar_index % len(self.bars)]

    # --- Parts written from notation or from the chords

    def melody(self, part, program, text, octave_shift=0, velocity=84, volume=100, legato=0.95):
        self.part(part, program, volume)
        beat = 0.0
        for b, bar in enumerate(text.split("|")):
            start = beat
            for token in bar.split():
                name, _, length = token.partition("/")
                length = float(length or 1)
                if name != "r":
                    accent = 8 if (beat % self.beats_per_bar) == 0 else 0
                    self.note(part, beat, length * legato, pitch(name) + 12 * octave_shift, velocity + accent)
                beat += length
            if abs(beat - start - self.beats_per_bar) > 1e-6:
                raise ValueError("%s, %s bar %d holds %g beats, not %d" %
                                 (self.name, part, b + 1, beat - start, self.beats_per_bar))
        if abs(beat - self.beats) > 1e-6:
            raise ValueError("%s, %s is %g beats long; the chords are %d" % (self.name, part, beat, self.beats))

    def pad(self, part, program, around=60, velocity=58, volume=90):
        """Each chord held for its whole length, voiced close to the key around."""
        self.part(part, program, volume)
        for b in range(len(self.bars)):
            for start, length, (root, intervals, _) in self.chords_in(b):
                for i in intervals:
                    self.note(part, b * self.beats_per_bar + start, length * 0.98, near((root + i) % 12, around),
                              velocity)

    def arpeggio(self, part, program, pattern, step, around=62, velocity=66, volume=95, ring=2.0):
        """The chord's tones broken in pattern order (indices into the voiced chord, -1 a rest)."""
        self.part(part, program, volume)
        for b in range(len(self.bars)):
            for start, length, (root, intervals, _) in self.chords_in(b):
                voiced = sorted(near((root + i) % 12, around) for i in intervals)
                voiced += [k + 12 for k in voiced]
                t, n = 0.0, 0
                while t < length - 1e-6:
                    index = pattern[n % len(pattern)]
                    if index >= 0:
                        self.note(part, b * self.beats_per_bar + start + t, step * ring,
                                  voiced[index % len(voiced)], velocity - 6 * (n % 2))
                    t += step
                    n += 1

    def comp(self, part, program, hits, around=60, velocity=64, volume=90, length=0.9, strum=0.0):
        """Block chords on the beats in hits (beats within the bar), optionally strummed."""
        self.part(part, program, volume)
        for b in range(len(self.bars)):
            for start, span, (root, intervals, _) in self.chords_in(b):
                for h in hits:
                    if not (start <= h < start + span):
                        continue
                    voiced = sorted(near((root + i) % 12, around) for i in intervals)
                    for j, k in enumerate(voiced):
                        self.note(part, b * self.beats_per_bar + h + j * strum, length, k, velocity)

    def bass(self, part, program, pattern, around=40, velocity=80, volume=100):
        """pattern: (beat within the chord, length, degree) with degree 'root', 'fifth', 'third',
        'octave' or 'bass' (the slash bass, or the root)."""
        self.part(part, program, volume)
        for b in range(len(self.bars)):
            for start, span, (root, intervals, bass_class) in self.chords_in(b):
                for beat, length, degree in pattern:
                    if beat >= span - 1e-6:
                        continue
                    low = near(bass_class, around)
                    key = {"bass": low, "root": near(root, around), "fifth": near((root + 7) % 12, around + 5),
                           "third": near((root + intervals[1]) % 12, around + 3),
                           "octave": near(root, around) + 12}[degree]
                    self.note(part, b * self.beats_per_bar + start + beat, min(length, span - beat) * 0.95, key,
                              velocity + (6 if beat == 0 else 0))

    def drums(self, pattern, velocity=70, volume=90, every=1, skip_last_fill=None):
        """pattern: {instrument: "x..x" string of steps across one bar}; x loud, o soft."""
        self.part("drums", 0, volume, drums=True)
        for b in range(0, len(self.bars)):
            if b % every:
                continue
            for name, steps in pattern.items():
                step = self.beats_per_bar / len(steps)
                for i, c in enumerate(steps):
                    if c in "xo":
                        self.note("drums", b * self.beats_per_bar + i * step, step * 0.9, KIT[name],
                                  velocity if c == "x" else velocity - 25)

    # --- Output

    def midi(self, repeats=2, tail_seconds=5.0):
        """A Standard MIDI File playing the piece repeats times, then tail_seconds of silence so the
        last notes and the reverb ring out."""
        tracks = [self._tempo_track()]
        end = repeats * self.beats + tail_seconds * self.tempo / 60.0
        for channel, program, volume, notes in self.parts.values():
            events = []
            if channel != DRUMS:
                events.append((0, bytes([0xC0 | channel, program])))
            events.append((0, bytes([0xB0 | channel, 7, volume])))
            events.append((0, bytes([0xB0 | channel, 91, 50])))  # reverb send
            for r in range(repeats):
                for beat, length, key, vel in notes:
                    on = int(round((beat + r * self.beats) * TICKS))
                    off = int(round((beat + length + r * self.beats) * TICKS))
                    events.append((on, bytes([0x90 | channel, key, vel])))
                    events.append((off, bytes([0x80 | channel, key, 0])))
            # A harmless controller at the very end keeps the renderer going through the tail.
            events.append((int(end * TICKS), bytes([0xB0 | channel, 110, 0])))
            tracks.append(_track(events))
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
        return header + b"".join(tracks)

    def _tempo_track(self):
        micros = int(round(60_000_000 / self.tempo))
        return _track([(0, b"\xff\x51\x03" + micros.to_bytes(3, "big"))])


def _varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def _track(events):
    # Note-offs sort before note-ons at the same tick so repeated keys restart cleanly.
    events.sort(key=lambda e: (e[0], 0 if (e[1][0] & 0xF0) == 0x80 else 1))
    body, now = b"", 0
    for tick, data in events:
        body += _varlen(tick - now) + data
        now = tick
    body += _varlen(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + body
