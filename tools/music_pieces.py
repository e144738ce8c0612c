"""The game's music, one piece per theme a scene plays. Each is composed here in the notation of
music_composer.py; tools/make_music.py renders them. General MIDI programs are numbered from 0."""
from music_composer import Piece

# General MIDI programs used below.
PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA = 0, 8, 9, 10, 11, 12
NYLON_GUITAR, ACOUSTIC_BASS, FRETLESS_BASS = 24, 32, 35
CELLO, CONTRABASS, PIZZICATO, HARP = 42, 43, 45, 46
STRINGS, SLOW_STRINGS, CHOIR, FRENCH_HORN, CLARINET, FLUTE, WARM_PAD = 48, 49, 52, 60, 71, 73, 89


def title():
    """A slow lantern-light waltz in F: a music box over harp and strings."""
    p = Piece("TitleTheme", 84, 3,
              "F | C/E | Bb | F | Dm | Gm | C7 | F |"
              "F | C/E | Bb | F | Bb | Dm | C7 | F |"
              "Dm | F/C | C | Dm | Bb | F | Gm7 | C7 |"
              "F | C/E | Bb | F | Dm | F/C | C7 | F")
    opening = "C5/1 F5/1 A5/1 | G5/2 F5/1 | D5/1 F5/1 Bb5/1 |"
    p.melody("melody", MUSIC_BOX,
             opening + " A5/3 | F5/1 A5/1 D6/1 | C6/2 Bb5/1 | A5/1 G5/1 E5/1 | F5/3 |" +
             opening + " A5/2 r/1 | Bb5/1 A5/1 G5/1 | F5/1 E5/1 D5/1 | E5/1 G5/1 Bb5/1 | A5/3 |"
             "D5/2 E5/1 | F5/2 A5/1 | G5/1 F5/1 E5/1 | F5/3 | D5/2 E5/1 | F5/1 G5/1 A5/1 | Bb5/2 A5/1 | G5/3 |" +
             opening + " A5/3 | F5/1 A5/1 D6/1 | C6/2 A5/1 | G5/1 A5/1 E5/1 | F5/3",
             octave_shift=-1, velocity=92)
    p.bass("bass", PIZZICATO, [(0, 1, "bass")], around=41, velocity=78)
    p.comp("harp", HARP, [1, 2], around=62, velocity=56, length=0.9)
    p.pad("strings", SLOW_STRINGS, around=57, velocity=44, volume=80)
    return p


def meadow():
    """A morning walk in G: a flute over a picked guitar, bass and a light shaker."""
    p = Piece("MeadowTheme", 100, 4,
              "G | D/F# | Em | C | G | C | Am7 D | G |"
              "C | D | Bm | Em | Am | D | C | D7 |"
              "G | D/F# | Em | C | G | C | D7 | G")
    opening = "D5/1 G5/1 A5/1 B5/1 | A5/2 F#5/1 D5/1 | E5/1 G5/1 B5/1.5 A5/.5 | G5/2 E5/2 |"
    p.melody("melody", FLUTE,
             opening + " D5/1 G5/1 A5/1 B5/1 | C6/2 B5/1 A5/1 | G5/1 A5/1 F#5/1 A5/1 | G5/4 |"
             "E5/1.5 G5/.5 E5/1 C5/1 | F#5/1.5 A5/.5 F#5/1 D5/1 | D5/1 F#5/1 B5/2 | G5/2 E5/2 |"
             "A5/1 C6/1 B5/1 A5/1 | F#5/2 D5/2 | E5/1 G5/1 C6/1 E5/1 | F#5/1 A5/1 C6/1 A5/1 |" +
             opening + " B5/1 A5/1 G5/1 B5/1 | E6/2 D6/1 C6/1 | A5/1 F#5/1 C6/1 A5/1 | G5/4",
             velocity=84)
    p.arpeggio("guitar", NYLON_GUITAR, [0, 1, 2, 3, 2, 1, 2, 3], 0.5, around=55, velocity=62)
    p.bass("bass", ACOUSTIC_BASS, [(0, 2, "bass"), (2, 1.5, "fifth"), (3.5, 0.5, "root")], around=40)
    p.pad("strings", STRINGS, around=62, velocity=36, volume=70)
    p.drums({"shaker": "o.x.o.x.o.x.o.x.", "kick": "x.......x.......", "stick": "....o.......o..."},
            velocity=62)
    return p


def rainbow():
    """A bouncing tune in D for the valley of colours: marimba, pizzicato strings, bongos."""
    p = Piece("RainbowTheme", 112, 4,
              "D | Bm | G | A | D | Bm | Em7 A7 | D |"
              "G | A | F#m | Bm | Em | A | G | A7 |"
              "D | Bm | G | A | D | Bm | Em7 A7 | D |"
              "D | G | A | D")
    verse = ("F#5/.5 A5/.5 r/.5 A5/.5 B5/1 A5/1 | F#5/.5 D5/.5 r/.5 F#5/.5 B4/2 |"
             "G5/.5 B5/.5 r/.5 B5/.5 D6/1 B5/1 | A5/1 C#6/1 E6/2 |"
             "F#5/.5 A5/.5 r/.5 A5/.5 B5/1 A5/1 | D6/.5 B5/.5 r/.5 F#5/.5 D5/2 |"
             "G5/1 E5/1 G5/1 C#5/1 | D5/3 r/1 |")
    p.melody("melody", MARIMBA,
             verse + "B5/1.5 A5/.5 G5/1 D5/1 | C#5/1.5 D5/.5 E5/2 | F#5/1 A5/1 C#6/1 A5/1 | B5/1.5 F#5/.5 D5/2 |"
             "E5/1 G5/1 B5/1 E6/1 | C#6/2 A5/2 | B5/1 D6/1 G5/1 B5/1 | A5/1 G5/1 E5/1 C#5/1 |" + verse +
             "A5/1 F#5/1 D6/2 | B5/1 G5/1 D6/2 | C#6/1 E6/1 A5/1 C#6/1 | D6/2 r/2",
             velocity=92)
    p.comp("pizzicato", PIZZICATO, [0.5, 1.5, 2.5, 3.5], around=62, velocity=58, length=0.4)
    p.bass("bass", ACOUSTIC_BASS, [(0, 1, "root"), (1.5, 0.5, "fifth"), (2, 1, "octave"), (3, 1, "fifth")],
           around=40)
    p.pad("vibes", VIBRAPHONE, around=66, velocity=34, volume=60)
    p.drums({"kick": "x.....x.x.......", "bongo": "..o...o...o.o..o", "hat": "o.o.o.o.o.o.o.o.",
             "clap": "....x.......x..."}, velocity=58)
    return p


def garden():
    """Soft and open in C, so the garden's own notes carry over it: harp, flute, a warm pad."""
    p = Piece("GardenTheme", 72, 4,
              "Cmaj7 | Am7 | Fmaj7 | G | Cmaj7 | Em7 | Fmaj7 | Gsus4 G |"
              "Am | Em | F | C | Dm7 | G | Fmaj7 | Gsus4 |"
              "Cmaj7 | Am7 | Fmaj7 G | C")
    p.melody("melody", FLUTE,
             "E5/3 G5/1 | A5/2 E5/2 | F5/1 A5/1 C6/2 | B5/2 D5/2 | E5/3 G5/1 | B5/2 G5/2 |"
             "A5/1 G5/1 F5/1 E5/1 | D5/4 |"
             "C5/2 E5/1 A5/1 | B5/2 G5/2 | A5/1.5 G5/.5 F5/2 | E5/4 | F5/2 A5/2 | G5/1 B5/1 D6/2 |"
             "C6/2 A5/2 | G5/4 |"
             "E5/2 D5/1 E5/1 | C5/4 | A4/2 B4/2 | C5/4", velocity=70, volume=85)
    p.arpeggio("harp", HARP, [0, 1, 2, 3, 4, 3, 2, 1], 0.5, around=52, velocity=54)
    p.pad("pad", WARM_PAD, around=57, velocity=40, volume=70)
    p.bass("bass", FRETLESS_BASS, [(0, 4, "bass")], around=38, velocity=64)
    return p


def clear_sky():
    """The fog lifts over the garden: a glockenspiel rising through the open notes of C (only
    C D E G A, so it sits over whatever the garden's own music is playing) above a celesta."""
    p = Piece("ClearSkyTheme", 72, 4, " | ".join(["C"] * 12))
    p.melody("glockenspiel", GLOCKENSPIEL,
             "C5/1 D5/1 E5/1 G5/1 | A5/3 r/1 | G5/1 A5/1 C6/1 D6/1 | E6/3 r/1 |"
             "D6/1 C6/1 A5/1 G5/1 | A5/2 E5/2 | G5/1 A5/1 C6/1 E6/1 | D6/3 r/1 |"
             "C6/1 A5/1 G5/1 E5/1 | G5/2 D5/2 | E5/1 G5/1 A5/1 C6/1 | C6/3 r/1", velocity=76)
    p.melody("celesta", CELESTA, " | ".join(["G4/.5 C5/.5 D5/.5 G5/.5 E5/.5 D5/.5 C5/.5 A4/.5"] * 12),
             velocity=52, volume=80, legato=1.6)
    return p


def starlit():
    """Night on the hill in A minor: a celesta among stars, voices, a slow harp, low cellos."""
    p = Piece("StarlitTheme", 66, 4,
              "Am | F | C | G | Am | F | Dm | E |"
              "F | G | Em | Am | Dm | E | Fmaj7 | E7 |"
              "Am | Am")
    p.melody("melody", CELESTA,
             "E5/2 A5/1 B5/1 | C6/3 A5/1 | G5/2 E5/1 C5/1 | D5/4 | E5/2 A5/1 B5/1 | C6/2 D6/1 C6/1 |"
             "A5/2 F5/1 D5/1 | B4/2 G#5/2 |"
             "A5/1 C6/1 F6/2 | D6/1 B5/1 G5/2 | E5/1 G5/1 B5/2 | C6/3 r/1 | F5/1 A5/1 D6/2 |"
             "B5/1 G#5/1 E5/2 | C6/1 B5/1 A5/1 E5/1 | G#5/4 |"
             "A5/4 | r/4", octave_shift=-1, velocity=88)
    p.arpeggio("harp", HARP, [0, 2, 4, 2], 1, around=52, velocity=50, ring=3)
    p.pad("choir", CHOIR, around=60, velocity=46, volume=75)
    p.bass("cellos", CELLO, [(0, 4, "bass")], around=40, velocity=62)
    p.drums({"triangle": "x..............."}, velocity=40, every=4)
    return p


def ending():
    """Home again, in B flat: strings sing over a rolling piano, horns and a soft ride."""
    p = Piece("EndingTheme", 84, 4,
              "Bb | F/A | Gm | Eb | Bb/F | Eb | Cm7 F | Bb |"
              "Eb | F | Dm | Gm | Cm | F | Eb | F7 |"
              "Bb | F/A | Gm | Eb | Bb/F | Cm | F7 | Bb")
    opening = "D5/2 F5/1 Bb5/1 | A5/2 F5/1 C5/1 | D5/1 G5/1 Bb5/1 D6/1 |"
    p.melody("melody", STRINGS,
             opening + " C6/2 G5/2 | F5/1 D5/1 F5/1 Bb5/1 | G5/2 Eb5/2 | Eb5/1 G5/1 F5/1 A5/1 | Bb5/4 |"
             "G5/1.5 Bb5/.5 Eb6/2 | C6/1.5 A5/.5 F5/2 | F5/1 A5/1 D6/2 | Bb5/2 G5/2 |"
             "G5/1 Eb5/1 C5/1 Eb5/1 | F5/2 A5/2 | G5/1 Bb5/1 Eb6/1 D6/1 | C6/2 A5/1 Eb5/1 |" +
             opening + " Eb6/2 C6/2 | D6/1 Bb5/1 F5/1 D5/1 | Eb5/1 G5/1 C6/2 | Bb5/2 A5/2 | Bb5/4",
             velocity=88, legato=1.0)
    p.arpeggio("piano", PIANO, [0, 1, 2, 3], 0.5, around=55, velocity=54)
    p.pad("horns", FRENCH_HORN, around=55, velocity=46, volume=65)
    p.bass("bass", CONTRABASS, [(0, 2, "bass"), (2, 2, "fifth")], around=38, velocity=70)
    p.drums({"kick": "x.......x.......", "ride": "o...o...o...o..."}, velocity=52)
    return p


# Clip name -> (the piece, how loud it is rendered: RMS level and the peak it never passes).
PIECES = {
    "TitleTheme": (title, 0.10, 0.70),
    "MeadowTheme": (meadow, 0.10, 0.55),
    "RainbowTheme": (rainbow, 0.10, 0.55),
    # Soft under the garden's xylophone: three keys and the music together stay below full scale.
    "GardenTheme": (garden, 0.07, 0.30),
    "ClearSkyTheme": (clear_sky, 0.05, 0.25),
    "StarlitTheme": (starlit, 0.09, 0.50),
    "EndingTheme": (ending, 0.10, 0.55),
}
