#!/usr/bin/env python3
"""Speaks the story scenes' narration from the game's own text table with espeak-ng and writes
the clips into content/sounds/ (Narration<Scene>_ENG.wav and _KOR.wav, mono, 11025 Hz).

Needs the Debian package espeak-ng (English and Korean voices), for generating only:
    apt-get install espeak-ng && python3 tools/make_narration.py
"""
import array
import csv
import io
import os
import subprocess
import wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
VOICES = {"English": ("en-gb", "ENG"), "Korean": ("ko", "KOR")}
CLIPS = {"STORY_OPENING": "NarrationOpening", "STORY_INTERLUDE": "NarrationInterlude"}


def read_table():
    with open(os.path.join(ROOT, "text", "LanguageData.csv"), encoding="utf-8", newline="") as f:
        return {row["Key"]: row for row in csv.DictReader(f)}


def speak(text, voice):
    """espeak-ng's WAV (22050 Hz, 16-bit mono) as samples."""
    wav = subprocess.run(["espeak-ng", "-v", voice, "-s", "150", "--stdout", text.replace("\\n", " ")],
                         check=True, capture_output=True).stdout
    with wave.open(io.BytesIO(wav)) as w:
        assert w.getnchannels() == 1 and w.getsampwidth() == 2
        return array.array("h", w.readframes(w.getnframes())), w.getframerate()


def halve_rate(samples):
    """Every other sample after a small low-pass, so nothing folds back into the voice."""
    out = array.array("h")
    for i in range(0, len(samples) - 2, 2):
        out.append(int(0.25 * samples[i] + 0.5 * samples[i + 1] + 0.25 * samples[i + 2]))
    return out


def main():
    table = read_table()
    for key, clip in CLIPS.items():
        for language, (voice, suffix) in VOICES.items():
            samples, rate = speak(table[key][language], voice)
            path = os.path.join(ROOT, "sounds", "%s_%s.wav" % (clip, suffix))
            with wave.open(path, "wb") as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(rate // 2)
                w.writeframes(halve_rate(samples).tobytes())
            print(path)


if __name__ == "__main__":
    main()
