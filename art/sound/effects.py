"""The sound effects: instruments from the sound font, with birds, wind and blasts synthesised."""
import numpy as np

from .score import (BASSOON, CELESTA, CLARINET, GLOCKENSPIEL, HARP, KALIMBA, MARIMBA, MUSIC_BOX,
                    MUTED_TRUMPET, PIZZICATO, RATE, TIMPANI, TRUMPET, VIBRAPHONE, WOOD_BLOCK,
                    XYLOPHONE, Score)


def _unit(samples):
    return samples / np.abs(samples).max()


def _curve(seconds, *values):
    """Runs through evenly spaced values."""
    return np.interp(np.linspace(0, 1, int(seconds * RATE)), np.linspace(0, 1, len(values)), values)


def _phase(seconds, *hertz):
    return np.cumsum(_curve(seconds, *hertz)) * 2 * np.pi / RATE


def _strike(seconds, decay):
    ramp = _curve(seconds, 0, 1)
    return np.minimum(ramp * seconds / 0.003, 1) * np.exp(-decay * ramp) * (1 - ramp)


def _band(samples, centre, octaves):
    hertz = np.fft.rfftfreq(len(samples), 1 / RATE) + 1
    gain = np.exp(-0.5 * (np.log2(hertz / centre) / octaves) ** 2)
    return _unit(np.fft.irfft(np.fft.rfft(samples) * gain, len(samples)))


def _noise(seconds, centre, octaves):
    return _band(np.random.default_rng(int(centre)).normal(size=int(seconds * RATE)), centre, octaves)


def play(program, notes, reverb=30):
    """A beat is a tenth of a second."""
    return _unit(Score(tempo=600).voice(program, reverb=reverb).line(notes, 0, 104).render().mean(axis=1))


def mix(*layers):
    """Each layer is (start in seconds, gain, samples)."""
    out = np.zeros(max(int(start * RATE) + len(samples) for start, _, samples in layers))
    for start, gain, samples in layers:
        out[int(start * RATE):][:len(samples)] += gain * samples
    return out


def chirp(seconds, *hertz):
    phase = _phase(seconds, *hertz)
    return (np.sin(phase) + 0.18 * np.sin(2 * phase)) * _curve(seconds, 0, 1, 0.8, 0)


def caw(seconds, hertz):
    """A rough, falling buzz through the two resonances of a throat."""
    phase = _phase(seconds, hertz * 0.85, hertz * 1.1, hertz, hertz * 0.72)
    buzz = sum(np.sin(k * phase) / k for k in range(1, 16)) * (1 + 0.6 * np.sin(_phase(seconds, 78, 60)))
    buzz += 0.5 * _noise(seconds, 1500, 1)
    return (_band(buzz, 1150, 0.45) + 0.5 * _band(buzz, 1900, 0.3)) * _curve(seconds, 0, 1, 0.9, 0.7, 0.4, 0) / 1.4


def pop(start, end, seconds=0.09):
    return np.sin(_phase(seconds, start, end)) * _strike(seconds, 2.5)


def whoosh(seconds, start, end):
    blend = _curve(seconds, 0, 1)
    air = _noise(seconds, start, 0.5) * (1 - blend) + _noise(seconds, end, 0.5) * blend
    return air * np.sin(np.pi * blend) ** 2


def blast(seconds):
    return _unit((_noise(seconds, 220, 1.5) + 0.8 * np.sin(_phase(seconds, 120, 45, 35))) * _strike(seconds, 4))


def cackle(count, hertz):
    return mix(*((i * 0.17, 1 - i * 0.07, caw(0.14 if i < count - 1 else 0.36, hertz - i * 18))
                 for i in range(count)))


def praise(notes, chirps):
    return mix((0, 1, play(MARIMBA, notes)), (0, 0.5, play(GLOCKENSPIEL, notes, 60)),
               *((0.15 + i * 0.11, 0.25, chirp(0.08, 2100 + i * 160, 3000 + i * 160)) for i in range(chirps)))


SOFT, PLAIN, STRONG = -22, -18, -15  # dB of the loudest tenth of a second; frequent cues are softer

EFFECTS = {
    "click": (SOFT, lambda: mix((0, 1, pop(520, 980)), (0, 0.4, play(MARIMBA, "C6", 0)))),
    "close": (SOFT, lambda: mix((0, 1, pop(760, 360, 0.11)), (0, 0.4, play(MARIMBA, "G4", 0)))),
    "toggle": (SOFT, lambda: play(WOOD_BLOCK, "C5:.6 G5", 0)),
    "level_tap": (SOFT, lambda: play(KALIMBA, "G5:.7 C6:2")),
    "portal": (PLAIN, lambda: mix((0, 1, play(VIBRAPHONE, "C5:.6 D5 E5 F#5 G#5 A#5 C6:4", 90)),
                                  (0, 0.5, whoosh(0.8, 500, 3000)))),
    "chest_open": (PLAIN, lambda: mix((0, 0.8, play(WOOD_BLOCK, "C4:.5 E4")),
                                      (0.14, 1, play(HARP, "C5:.4 E5 G5 C6 E6 G6")),
                                      (0.5, 0.7, play(GLOCKENSPIEL, "E6+C7:5", 70)))),
    "coins": (SOFT, lambda: play(GLOCKENSPIEL, "G6:.5 C7 A6 E7 C7:2")),
    "wheel_tap": (PLAIN, lambda: mix((0, 0.6, whoosh(0.5, 400, 1500)),
                                     (0, 1, play(WOOD_BLOCK, "C5:.9 D5:.7 E5:.6 F5:.5 G5 A5")))),
    "deco_frames": (SOFT, lambda: mix((0, 1, pop(240, 620, 0.13)), (0.12, 0.8, pop(300, 820, 0.15)))),
    "deco_spin": (SOFT, lambda: whoosh(0.7, 600, 1600) * (1 + 0.7 * np.sin(_phase(0.7, 9, 22)))),
    "deco_blink": (SOFT, lambda: play(CELESTA, "E6:.8 A6:3", 70)),
    "panel_show": (SOFT, lambda: mix((0, 0.6, whoosh(0.3, 500, 2200)), (0.15, 1, play(PIZZICATO, "F4 A4 C5")))),
    "panel_hide": (SOFT, lambda: whoosh(0.28, 2200, 500)),
    "level_complete": (STRONG, lambda: mix((0, 1, play(TRUMPET, "G4:1.2 C5 E5 E5+G5:5")),
                                           (0.36, 0.6, play(GLOCKENSPIEL, "C6 E6 G6 C7:5", 70)))),
    "level_try": (PLAIN, lambda: mix((0, 1, play(CLARINET, "A4:2 F4 G4 B4:5")),
                                     (0, 0.7, play(PIZZICATO, "F3:2 D3 G3 G2")))),
    "level_lost": (PLAIN, lambda: mix((0, 1, play(MUTED_TRUMPET, "G4:3 F#4 F4 E4:8")),
                                      (0, 0.7, play(BASSOON, "Eb3:3 D3 Db3 C3:8")))),
    "wheel_win": (STRONG, lambda: mix((0, 1, play(XYLOPHONE, "C5:.8 E5 G5 C6 G5 C6 E6:3")),
                                      (0.48, 0.7, play(GLOCKENSPIEL, "G6+C7:6", 80)))),
    "wheel_lose": (PLAIN, lambda: play(BASSOON, "G3:2 Eb3 C3:5")),
    "select": (SOFT, lambda: mix((0, 1, chirp(0.07, 1900, 2900, 2500)), (0.09, 0.7, chirp(0.06, 2200, 3100)))),
    "player_attack": (PLAIN, lambda: mix((0, 1, pop(330, 760, 0.12)), (0.03, 0.3, chirp(0.09, 2000, 3000, 2700)),
                                         (0.3, 0.7, play(MARIMBA, "F5 A5 C6")))),
    "ai_attack": (SOFT, lambda: mix((0, 1, pop(260, 130, 0.14)), (0.03, 0.7, caw(0.2, 440)),
                                    (0.3, 0.6, play(MARIMBA, "A4 F4 D4")))),
    "ai_laugh": (PLAIN, lambda: mix((0.3, 1, cackle(3, 500)), (0, 0.5, play(PIZZICATO, "D3:1.5 A2")))),
    "ai_cackle": (PLAIN, lambda: mix((0.3, 1, cackle(6, 580)), (0, 0.6, play(TIMPANI, "A2:1.5 D2:4")))),
    "bomb": (STRONG, lambda: mix((0, 0.25, whoosh(0.35, 5000, 6500)), (0.22, 1, blast(1.1)),
                                 (0.55, 0.6, blast(0.7)), (0.85, 0.45, blast(0.9)))),
    "ball_hit": (PLAIN, lambda: mix((0, 1, pop(1900, 180, 0.22)),
                                    (0, 0.7, _noise(0.35, 3200, 1) * _strike(0.35, 2)
                                     * np.sin(_phase(0.35, 55, 30)) ** 4))),
    "mix": (PLAIN, lambda: play(XYLOPHONE, "C5:.55 A5 D5 C6 G5 D6")),
    "bridge": (PLAIN, lambda: mix((0, 0.8, whoosh(0.55, 160, 320)), (0, 0.4, play(WOOD_BLOCK, "C3:.8 D3 C3 D3 C3")),
                                  (0.48, 1, pop(150, 70, 0.18)))),
    "reverse": (PLAIN, lambda: mix((0, 1, play(HARP, "F6:.4 C6 A5 F5 C5 A4 F4 A4 C5 F5 A5 C6 F6:4", 60)),
                                   (0, 0.5, whoosh(0.7, 2400, 400)))),
    "fan": (SOFT, lambda: whoosh(0.65, 350, 900) * (1 + 0.25 * np.sin(_phase(0.65, 28, 36)))),
    "sleep": (PLAIN, lambda: play(MUSIC_BOX, "C6:2.2 A5 G5 F5:6", 80)),
    "star": (STRONG, lambda: mix((0, 1, play(CELESTA, "F5:.7 A5 C6 F6 A6 C7:6", 80)),
                                 (0.35, 0.5, play(GLOCKENSPIEL, "F6+A6:2 C7:1 F7:5", 90)))),
    "parachute": (PLAIN, lambda: mix((0, 1, pop(700, 1500, 0.06)), (0.04, 0.5, chirp(0.24, 3100, 2900, 1700)))),
    "praise_1": (SOFT, lambda: praise("C5 F5:3", 1)),
    "praise_2": (PLAIN, lambda: praise("C5 F5 A5:3", 2)),
    "praise_3": (PLAIN, lambda: praise("C5 F5 A5 C6:4", 3)),
    "praise_4": (STRONG, lambda: praise("C5:.8 F5 A5 C6:1.6 A5:.8 C6 A5+F6:5", 5)),
}
