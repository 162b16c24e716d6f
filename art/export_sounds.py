"""Renders the tunes and effects of art/sound/ to assets/hd/sounds/, and measures the files."""
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np

from sound.effects import EFFECTS
from sound.score import RATE
from sound.tunes import LOOPS, TUNES

SOUNDS = Path(__file__).resolve().parent.parent / "assets/hd/sounds"
MUSIC_LEVEL = -14  # the game plays music at half volume
HIGHEST_PEAK = 10 ** (-3 / 20)
SILENCE = 10 ** (-50 / 20)  # of the peak
WINDOW = RATE // 10


def loudness(samples):
    """The RMS of the loudest tenth of a second."""
    energy = np.concatenate(([0], np.cumsum((samples ** 2).mean(axis=1))))
    window = min(WINDOW, len(samples))
    return np.sqrt((energy[window:] - energy[:-window]).max() / WINDOW)


def trimmed(samples):
    level = np.abs(samples).max(axis=1)
    audible = np.flatnonzero(level > level.max() * SILENCE)
    samples = samples[audible[0]:audible[-1]]
    return samples * np.minimum(np.linspace(10, 0, len(samples)), 1)[:, None]


def export(name, decibels, make):
    samples = make()
    samples = samples.reshape(len(samples), -1)
    if name not in LOOPS:
        samples = trimmed(samples)
    samples *= min(10 ** (decibels / 20) / loudness(samples), HIGHEST_PEAK / np.abs(samples).max())
    file = SOUNDS / f"{name}.ogg"
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan", str(samples.shape[1]), "--raw-rate",
                    str(RATE), "--quality", "5", "--serial", "1", "--output", file, "-"],
                   input=(samples * 32767).astype("<i2").tobytes(), check=True)
    stats = subprocess.run(["sox", file, "-n", "stats"], capture_output=True, text=True, check=True)
    figures = {line[:10].strip(): line[10:].split()[0] for line in stats.stderr.splitlines()}
    return (f"{name:16}{figures['Length s']:>8} s   peak {figures['Pk lev dB']:>6} dB   "
            f"RMS {figures['RMS lev dB']:>6} dB")


def main():
    jobs = [(name, MUSIC_LEVEL, make) for name, make in TUNES.items()]
    jobs += [(name, *recipe) for name, recipe in EFFECTS.items()]
    with ThreadPoolExecutor() as pool:
        print("\n".join(pool.map(lambda job: export(*job), jobs)))


if __name__ == "__main__":
    main()
