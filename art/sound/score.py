"""Scores for General MIDI instruments, and their rendering by FluidSynth.

A line is written as "C5:1 E5:.5 G5 r:2": notes with lengths in beats. A note without a length keeps
the last one, "r" rests, "C4+E4" sounds together, and "|" only helps the reader.
"""
import random
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480
TAIL_SECONDS = 4

CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = range(8, 14)
NYLON_GUITAR, UPRIGHT_BASS, PIZZICATO, HARP, TIMPANI, STRINGS = 24, 32, 45, 46, 47, 48
TRUMPET, TUBA, MUTED_TRUMPET, HORN, BASSOON, CLARINET, FLUTE = 56, 58, 59, 60, 70, 71, 73
KALIMBA, WOOD_BLOCK, DRUMS = 108, 115, None
KICK, RIM, CRASH, TAMBOURINE, SHAKER, HIGH_BLOCK, LOW_BLOCK = 36, 37, 49, 54, 70, 76, 77

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}


def _pitch_class(name):
    accidental = {"#": 1, "b": -1}.get(name[1:2], 0)
    return (_STEPS[name[0]] + accidental) % 12, name[2 if accidental else 1:]


def pitch(name):
    step, octave = _pitch_class(name)
    return step + 12 * (int(octave) + 1)


def voicing(chord, lowest):
    """The notes of a chord such as "Am" in the octave that starts at the note `lowest`."""
    root, quality = _pitch_class(chord)
    return sorted(pitch(lowest) + (root + step - pitch(lowest)) % 12 for step in _QUALITIES[quality])


def root_of(chord, lowest):
    return pitch(lowest) + (_pitch_class(chord)[0] - pitch(lowest)) % 12


class Voice:
    def __init__(self, score, channel):
        self.score, self.channel = score, channel

    def note(self, beat, key, beats, velocity):
        velocity += self.score.chance.randint(-5, 5)
        self.score.events += [(beat, 1, bytes((0x90 | self.channel, key, velocity))),
                              (beat + beats * 0.94, 0, bytes((0x80 | self.channel, key, 0)))]

    def line(self, notes, beat=0, velocity=90, octaves=0):
        beats = 1
        for word in notes.replace("|", " ").split():
            names, _, length = word.partition(":")
            beats = float(length or beats)
            for name in names.split("+") if names != "r" else ():
                self.note(beat, pitch(name) + 12 * octaves, beats, velocity - (8 if beat % 1 else 0))
            beat += beats
        return self.score


class Score:
    def __init__(self, tempo):
        self.tempo, self.events, self.channels = tempo, [], [*range(9), *range(10, 16)]
        self.chance = random.Random(tempo)

    def voice(self, program, volume=100, pan=0, reverb=45):
        channel = 9 if program is DRUMS else self.channels.pop(0)
        self.events.append((0, -1, bytes((0xC0 | channel, program or 0))))
        for control, value in ((7, volume), (10, 64 + pan), (91, reverb)):
            self.events.append((0, -1, bytes((0xB0 | channel, control, value))))
        return Voice(self, channel)

    def midi(self):
        end = max(beat for beat, *_ in self.events) + TAIL_SECONDS * self.tempo / 60
        track, now = b"\0\xff\x51\3" + round(60e6 / self.tempo).to_bytes(3, "big"), 0
        for beat, _, message in sorted(self.events + [(end, 2, b"\xb0\x7b\0")]):
            wait, now = round(beat * TICKS) - now, round(beat * TICKS)
            track += bytes((0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F)) + message
        track += b"\0\xff\x2f\0"
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS, b"MTrk", len(track)) + track

    def render(self):
        """Stereo samples, with the reverberation's tail."""
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            midi.write_bytes(self.midi())
            subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-C0",
                            "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.55",
                            "-F", raw, SOUND_FONT, midi], check=True)
            return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)

    def loop(self, beats):
        """Exactly so many beats, with what rings on past them folded over the start."""
        samples, length = self.render(), round(beats * 60 / self.tempo * RATE)
        tail = samples[length:]
        samples[:len(tail)] += tail
        return samples[:length]
