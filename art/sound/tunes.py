"""The three tunes. Chords last half a bar each."""
from .score import (BASSOON, CELESTA, CLARINET, CRASH, DRUMS, FLUTE, GLOCKENSPIEL, HARP, HIGH_BLOCK,
                    HORN, KICK, LOW_BLOCK, MARIMBA, NYLON_GUITAR, PIZZICATO, RIM, SHAKER, STRINGS,
                    TAMBOURINE, TIMPANI, TRUMPET, TUBA, UPRIGHT_BASS, VIBRAPHONE, Score, root_of,
                    voicing)

SECTION = 32  # beats

STROLL = ("E5:.5 G5 G5:1 A5:.5 G5 E5:1 | C5:.5 E5 E5:1 D5:.5 C5 A4:1 |"
          "A4:.5 C5 F5:1 A5:.5 G5 F5 E5 | D5:1.5 E5:.5 D5:1 r |"
          "E5:.5 G5 G5:1 C6:.5 B5 G5:1 | A5:.5 C6 A5:1 E5:1.5 r:.5 |")
STROLL_ASKS = "F5:.5 A5 F5 D5 F#5:1 A5 | G5:1.5 F5:.5 D5:.5 B4 r:1"
STROLL_ANSWERS = "F5:.5 A5 F5 D5 G5:1 B4 | C5:1 E5:.5 D5 C5:1 r"
STROLL_CHORDS = "C C Am Am F F G G C Em Am Am "
HILLTOP = ("A5:1.5 C6:.5 A5:1 F5 | G5:1.5 B5:.5 G5:1 D5 | E5:1 G5 B5 A5:.5 G5 | A5:3 r:1 |"
           "F5:1.5 A5:.5 D6:1 C6 | B5:1 G#5 E5:1.5 D5:.5 | C5:1 E5 F#5:.5 A5 C6:1 | B5:1 A5:.5 G5 F5:1 D5")
HILLTOP_CHORDS = "F F G G Em Em Am Am Dm Dm E7 E7 Am D7 G G7 "
UNDER_STROLL = ("G4:2 E4 | E4:1 A4 C5:2 | C5:2 A4 | B4:1 A4 G4:.5 A4 B4:1 |"
                "C5:2 B4 | C5:1 A4 C5:.5 B4 A4 G4 | A4:2 G4:1 F4 | E4:1 G4 E4 r")


def menu():
    """A sunny stroll in C: the tune twice, a broad middle, and the tune in full."""
    score = Score(tempo=112)
    flute, marimba = score.voice(FLUTE, 88, 8), score.voice(MARIMBA, 108, -10)
    clarinet, bells = score.voice(CLARINET, 74, -26), score.voice(GLOCKENSPIEL, 52, 30)
    guitar, strings = score.voice(NYLON_GUITAR, 78, 26), score.voice(STRINGS, 54, -18, 70)
    bass, drums = score.voice(UPRIGHT_BASS, 100, 0, 10), score.voice(DRUMS, 72, 0, 20)

    marimba.line(STROLL + STROLL_ASKS, 0, 100)
    flute.line(STROLL + STROLL_ANSWERS, SECTION, 86)
    clarinet.line(UNDER_STROLL, SECTION, 72)
    flute.line(HILLTOP, 2 * SECTION, 82)
    clarinet.line(HILLTOP, 2 * SECTION, 76, octaves=-1)
    for voice in (flute, marimba, bells):
        voice.line(STROLL + STROLL_ANSWERS, 3 * SECTION, 88)
    clarinet.line(UNDER_STROLL, 3 * SECTION, 78)

    answered = STROLL_CHORDS + "Dm G7 C C "
    chords = (STROLL_CHORDS + "Dm D7 G G7 " + answered + HILLTOP_CHORDS + answered).split()
    for half, chord in enumerate(chords):
        beat, section = 2 * half, 2 * half // SECTION
        takes_fifth = half % 2 and chord == chords[half - 1]
        bass.note(beat, root_of(chord, "A1") + (7 if takes_fifth else 0), 1.3, 96)
        for string, key in enumerate(voicing(chord, "G3")):
            for offset, velocity in ((0.5, 58), (1, 72), (1.5, 52)):
                guitar.note(beat + offset + string * 0.015, key, 0.4, velocity)
            if section >= 2:
                strings.note(beat, key, 2.1, 62)
        for eighth in range(4):
            drums.note(beat + eighth / 2, SHAKER, 0.2, 54 if eighth % 2 else 38)
            if section == 2:
                marimba.note(beat + eighth / 2, voicing(chord, "C4")[(0, 1, 2, 1)[eighth]], 0.5, 66)
        if section in (1, 3):
            drums.note(beat, KICK, 0.5, 62)
            drums.note(beat + 1, TAMBOURINE if section == 3 else RIM, 0.5, 56)
    return score.loop(4 * SECTION)


PONDER = ("A4:1 C5:.5 F5:1.5 E5:1 | D5:1.5 A4:.5 r:2 | Bb4:1 D5:.5 F5:1.5 G5:1 | E5:1.5 C5:.5 r:2 |"
          "A5:1 G5:.5 F5:1.5 C5:1 | E5:1 C5 A4:1.5 r:.5 |")
PONDER_ASKS = "Bb4:.5 D5 G5:1 F5 D5 | C5:3 r:1"
PONDER_ANSWERS = "Bb4:.5 D5 G5:1 E5 G5 | F5:3 r:1"
PONDER_CHORDS = "F F Dm Dm Bb Bb C C F F Am Am "
TIPTOE = ("D4:.5 r F4 r A4:1 G4:.5 F4 | E4:.5 r A4 r C#4:1 E4 | D4:.5 r F4 r A4:1 D5 | B4:1.5 G4:.5 r:2 |"
          "Bb4:.5 r F4 r D4:1 F4 | A4:.5 r F4 r C4:1 F4 | G4:1 Bb4 D5:.5 C5 Bb4 A4 | G4:2 E4:1 r")
TIPTOE_CHORDS = "Dm Dm A7 A7 Dm Dm G G Bb Bb F F Gm Gm C C7 "


def level():
    """Music to think by, in F, with the crows on tiptoe in the middle."""
    score = Score(tempo=84)
    vibes, flute = score.voice(VIBRAPHONE, 96, 10, 60), score.voice(FLUTE, 70, -12, 60)
    clarinet, bassoon = score.voice(CLARINET, 80, -14), score.voice(BASSOON, 62, 16)
    harp, celesta = score.voice(HARP, 76, -28, 60), score.voice(CELESTA, 58, 32, 70)
    plucked, strings = score.voice(PIZZICATO, 66, 24), score.voice(STRINGS, 46, 0, 80)
    bass, drums = score.voice(UPRIGHT_BASS, 88, 0, 10), score.voice(DRUMS, 52, 0, 30)

    vibes.line(PONDER + PONDER_ASKS, 0, 84)
    clarinet.line(TIPTOE, SECTION, 80)
    bassoon.line(TIPTOE, SECTION, 70, octaves=-1)
    flute.line(PONDER + PONDER_ANSWERS, 2 * SECTION, 74)
    vibes.line(PONDER + PONDER_ANSWERS, 2 * SECTION, 66)
    for section in (0, 2):
        celesta.line("r:6 F5:.5 A5 D6:1 | r:6 E5:.5 G5 C6:1", section * SECTION, 70)

    chords = (PONDER_CHORDS + "Gm Gm7 C C7 " + TIPTOE_CHORDS + PONDER_CHORDS + "Gm C7 F F").split()
    for half, chord in enumerate(chords):
        beat, section = 2 * half, 2 * half // SECTION
        notes = voicing(chord, "F3")
        bass.note(beat, root_of(chord, "A1"), 1.8, 68 if half % 2 else 86)
        drums.note(beat + 1, SHAKER, 0.2, 44)
        if section == 1:
            for key in notes:
                plucked.note(beat + 1, key, 0.5, 70)
            drums.note(beat + 1.5, LOW_BLOCK if half % 2 else HIGH_BLOCK, 0.2, 50)
            continue
        ripple = (notes + [notes[0] + 12])[:4]
        for eighth, key in enumerate(ripple[::-1] if half % 2 else ripple):
            harp.note(beat + eighth / 2, key, 1, 62)
        for key in notes if section == 2 else ():
            strings.note(beat, key, 2.1, 60)
    return score.loop(3 * SECTION)


def fanfare():
    score = Score(tempo=132)
    tune = "G4:.3333 C5 E5:.3334 G5:1 E5:.5 G5 r:1 | A5:.5 A5 C6:1 A5:.5 F5 A5:1 | Ab5:1 C6 Bb5 D6 | C6:4"
    score.voice(TRUMPET, 92, -8).line(tune, 0, 100)
    score.voice(GLOCKENSPIEL, 70, 28).line(tune, 0, 90)
    chords = "r:1 C4+E4+G4 C4+E4+G4:2 | C4+F4+A4:4 | C4+Eb4+Ab4:2 D4+F4+Bb4 | E4+G4+C5:4"
    score.voice(HORN, 92, 20).line(chords, 0, 92)
    score.voice(STRINGS, 84, -24).line(chords, 0, 90, octaves=1)
    score.voice(TUBA, 96).line("r:1 C3 G2 C3 | F2:2 C3 | Ab2 Bb2 | C2:4", 0, 96)
    score.voice(TIMPANI, 100).line("r:1 C3:2 G2:1 | F2:4 | Ab2:2 Bb2:.25 " + "Bb2 " * 7 + "| C3:2", 0, 96)
    score.voice(HARP, 90, -30).line("C4:.125 E4 G4 C5 E5 G5 C6 E6 G6 C7:2", 12, 96)
    drums = score.voice(DRUMS, 70)
    for beat in (1, 12):
        drums.note(beat, CRASH, 3, 84)
    return score.render()


TUNES = {"music_menu": menu, "music_level": level, "music_win": fanfare}
LOOPS = ("music_menu", "music_level")
