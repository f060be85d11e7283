"""How finely the shapes are built: in full for a model seen close, and coarser for its lighter version, which is
drawn when the model is small on the screen. The same parts at less detail keep their colours, seams and outline,
as decimating the finished mesh would not."""

import contextlib

_scale = 1.0


def sides(count, least=3):
    """Of a round section: fewer, by the square root of the scale, since a surface has two directions."""
    return max(least, round(count * _scale**0.5)) if _scale < 1 else count


def triangles(count):
    """Of a sculpt: a small one, such as a beard, keeps enough to hold its outline."""
    return max(min(count, 150), round(count * _scale)) if _scale < 1 else count


@contextlib.contextmanager
def coarser(scale):
    """Builds what is made within it at `scale` times the detail: sculpts with that share of their triangles, round
    sections with its square root of their sides."""
    global _scale
    outer, _scale = _scale, scale
    try:
        yield
    finally:
        _scale = outer
