#!/usr/bin/env python3
"""Renders the game's music (composed in tools/music_pieces.py) and writes each piece as
content/sounds/<Theme>.ogg: 44100 Hz stereo Ogg Vorbis at a modest quality.

Each piece is played twice by FluidSynth with the General MIDI soundfont and the second pass is
kept: it starts with the first pass's notes and reverb still ringing, exactly what the loop's end
leaves sounding when it wraps, so the clip loops without a seam.

Needs, for generating only (the game plays the committed .ogg files):
    apt-get install fluidsynth fluid-soundfont-gm vorbis-tools
    python3 tools/make_music.py [Theme ...]
"""
import array
import math
import os
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from music_pieces import PIECES  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sounds")
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
QUALITY = "1"  # oggenc's scale, -1 to 10: about 80 kbit/s for stereo


def render(piece, folder):
    midi = os.path.join(folder, piece.name + ".mid")
    with open(midi, "wb") as f:
        f.write(piece.midi(repeats=2))
    out = os.path.join(folder, piece.name + ".wav")
    subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-O", "s16", "-T", "wav", "-F", out,
                    SOUNDFONT, midi], check=True, stdout=subprocess.DEVNULL)
    with wave.open(out) as w:
        assert w.getnchannels() == 2 and w.getsampwidth() == 2 and w.getframerate() == RATE
        samples = array.array("h", w.readframes(w.getnframes()))
    return samples


def loop_of(samples, seconds):
    """The second pass: frames [length, 2 * length)."""
    frames = int(round(seconds * RATE))
    if len(samples) < 4 * frames:
        raise RuntimeError("the render is shorter than two passes")
    return samples[2 * frames:4 * frames]


def level(samples, rms_target, peak_limit):
    rms = math.sqrt(sum(float(s) * s for s in samples) / len(samples)) / 32768
    peak = max(abs(s) for s in samples) / 32768
    gain = min(rms_target / rms, peak_limit / peak)
    out = array.array("h", (max(-32767, min(32767, int(round(s * gain)))) for s in samples))
    return out, rms * gain, peak * gain


def main(names):
    os.makedirs(ROOT, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        for name in names or PIECES:
            compose, rms_target, peak_limit = PIECES[name]
            piece = compose()
            samples, rms, peak = level(loop_of(render(piece, folder), piece.seconds()), rms_target, peak_limit)
            wav = os.path.join(folder, name + ".loop.wav")
            with wave.open(wav, "wb") as w:
                w.setnchannels(2)
                w.setsampwidth(2)
                w.setframerate(RATE)
                w.writeframes(samples.tobytes())
            ogg = os.path.join(ROOT, name + ".ogg")
            subprocess.run(["oggenc", "-Q", "-q", QUALITY, "-o", ogg, wav], check=True)
            print("%-14s %5.1f s  rms %.3f  peak %.3f  %4d KB" %
                  (name, piece.seconds(), rms, peak, os.path.getsize(ogg) // 1024))


if __name__ == "__main__":
    main(sys.argv[1:])
