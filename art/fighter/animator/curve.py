"""How a channel gets from key to key."""

from bisect import bisect_right

import numpy as np

# An ease shapes the stretch that ends at its key: the speeds at which that stretch starts and ends, as multiples of
# its mean speed. None flows on from the neighbouring stretch, and comes to rest where the channel turns back.
EASES = {"flow": (None, None), "hit": (None, 1.8), "snap": (2.4, None), "even": (1.0, 1.0), "burst": (1.3, None)}


class Curve:
    def __init__(self, keys, loop=False):
        """keys: (time, value, ease), in order of time."""
        self.times = [key[0] for key in keys]
        self.values = np.array([key[1] for key in keys], float)
        slopes = [(b - a) / span for a, b, span in zip(self.values, self.values[1:], np.diff(self.times))]
        rest = self.values[0] * 0
        before = [slopes[-1] if loop and slopes else rest] + slopes
        after = slopes + [slopes[0] if loop and slopes else rest]
        flows = [np.where(a * b > 1e-9, 2 * a * b / np.where(a + b == 0, 1, a + b), 0) for a, b in zip(before, after)]
        self.tangents = [
            [flows[i + end] if speed is None else speed * slope for end, speed in enumerate(EASES[keys[i + 1][2]])]
            for i, slope in enumerate(slopes)
        ]

    def locate(self, time):
        """The stretch that holds a time, and the share of it that has passed."""
        i = min(max(bisect_right(self.times, time) - 1, 0), len(self.times) - 2)
        return i, min(max((time - self.times[i]) / (self.times[i + 1] - self.times[i]), 0), 1)

    def __call__(self, time):
        if len(self.times) == 1:
            return self.values[0]
        i, u = self.locate(time)
        start, end = self.tangents[i]
        bend = (start * (1 - u) - end * u) * u * (1 - u) * (self.times[i + 1] - self.times[i])
        return self.values[i] + (self.values[i + 1] - self.values[i]) * u * u * (3 - 2 * u) + bend
