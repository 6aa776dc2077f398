# SPDX-License-Identifier: GPL-2.0-or-later
"""Smooth pseudo-random noise for the generated pictures, seeded so every run gives the same bytes.

`PeriodicNoise` wraps around a width x height torus: sampled over a picture of that size it tiles
without a seam, since the lattice it interpolates repeats with the picture. Where tiling does not
matter it serves as plain noise.
"""

import math
import random


def smooth(t):
    return t * t * t * (t * (t * 6 - 15) + 10)


class PeriodicNoise:
    """Value noise of several octaves with period (width, height), values in about [0, 1]."""

    def __init__(self, width, height, cells, octaves, seed, persistence=0.5):
        rng = random.Random(seed)
        self.width, self.height = width, height
        self.layers = []
        amplitude, total = 1.0, 0.0
        for octave in range(octaves):
            nx, ny = cells[0] * 2**octave, cells[1] * 2**octave
            lattice = [[rng.random() for _ in range(nx)] for _ in range(ny)]
            self.layers.append((nx, ny, lattice, amplitude))
            total += amplitude
            amplitude *= persistence
        self.total = total

    def __call__(self, x, y):
        value = 0.0
        for nx, ny, lattice, amplitude in self.layers:
            u, v = x * nx / self.width, y * ny / self.height
            i, j = math.floor(u), math.floor(v)
            fu, fv = smooth(u - i), smooth(v - j)
            i0, j0, i1, j1 = i % nx, j % ny, (i + 1) % nx, (j + 1) % ny
            top = lattice[j0][i0] + (lattice[j0][i1] - lattice[j0][i0]) * fu
            bottom = lattice[j1][i0] + (lattice[j1][i1] - lattice[j1][i0]) * fu
            value += (top + (bottom - top) * fv) * amplitude
        return value / self.total
