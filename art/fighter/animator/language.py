"""The words that moves are written in.

A pose is a dict of channels, and a key holds whatever it does not mention. Metres, degrees and seconds; +x is the
fighter's left, +y up, +z forward.

    at            how far forward the root has travelled; hips, floor() and to() are measured from there
    hips          (x, y, z) of the pelvis; the trunk comes to rest on the floor if that is too low
    pelvis        (yaw to the left, pitch forward, roll to the right)
    chest, head   the same, each from the part below it
    look          0..1: how much the head undoes the trunk's turn, to keep its eyes on the opponent
    spin, flip, screw   whole-body turns, in this order: about the vertical, head over heels, about the spine
    lh, rh        near() or to()
    lf, rf        floor(), air() or to()
    held          swing() or cut(): the right hand, in a move that has a weapon or prop
    both          0..1: the left hand joins it on the handle
"""

from dataclasses import dataclass, field

FPS = 60
MOVES = {}


@dataclass(frozen=True)
class Limb:
    kind: str
    place: object
    swivel: float = 0.0
    bend: float = 0.0


@dataclass(frozen=True)
class Spot:
    part: str
    side: tuple
    gap: float


@dataclass(frozen=True)
class Swing:
    tilt: float
    arm: float
    blade: float
    reach: float
    yaw: float
    shift: tuple
    target: object = None
    along: float = None


@dataclass
class Key:
    time: float
    pose: dict
    ease: str = "flow"
    role: str = None
    limb: str = None
    sparse: bool = False


@dataclass
class Leap:
    """Lifts the body along a thrown arc, on top of whatever the keys say."""

    start: float
    end: float
    height: float


@dataclass
class Move:
    name: str
    kind: str
    keys: list
    leaps: list
    loop: bool = False
    held: str = None
    worn: str = None  # on both hands; it lands where a bare fist would, and so is aimed from further off
    speed: float = 0.0  # metres a second: the move travels this fast, and is baked on the spot
    distance: float = 1.25  # between the roots of the fighter and its opponent
    opponent: str = "Idle"
    facts: dict = field(default_factory=dict)  # copied into moves.json

    @property
    def length(self):
        return self.keys[-1].time

    def marked(self, role):
        return [key for key in self.keys if key.role == role]


def near(out, up, forward, elbow=0, twist=0):
    """A fist, from its own shoulder, turning with the chest. `elbow` lifts the elbow; `twist` turns the palm down."""
    return Limb("local", (out, up, forward), elbow, twist)


def air(out, up, forward, knee=0, point=25):
    """An ankle, from its own hip, turning with the pelvis. `knee` turns the knee out; `point` points the toes."""
    return Limb("local", (out, up, forward), knee, point)


def floor(x, z, yaw=0, heel=0):
    """The ball of a planted foot. It steps there from its last place, and pivots and lifts its heel as it must."""
    return Limb("floor", (x, 0.04, z), yaw, heel)


def to(place, swivel=0, bend=0):
    """A fist or an ankle at a point or on() the opponent; the rest is as in near() and air()."""
    return Limb("stage", place, swivel, bend)


def on(part, side=(0, 0, -1), gap=0.05):
    """`gap` off the opponent's head, chest, belly or shins, as they are at that key, on the given side of them."""
    return Spot(part, side, gap)


def swing(tilt, arm, blade, reach=0.5, yaw=0, shift=(0, 0, 0)):
    """The held thing, swung in a plane through the shoulders with its edge leading.

    `tilt` 0 chops down, 90 sweeps in from the right, -90 from the left and 180 rises. In that plane the hand is `reach`
    out at the angle `arm`, and the weapon points at the angle `blade`: 0 where it comes from, 90 at the opponent.
    """
    return Swing(tilt, arm, blade, reach, yaw, shift)


def cut(tilt, blade, target, along=None, yaw=0):
    """A swing() that lays the weapon's striking part, or the point `along` it, on a target."""
    return Swing(tilt, 0, blade, 0, yaw, (0, 0, 0), target, along)


def pose(*poses, **channels):
    return {name: value for part in (*poses, channels) for name, value in part.items()}


def key(time, *poses, ease="flow", role=None, **channels):
    """The eases are in curve.py. The roles "kill", "lands" and "getsUp" put the key's time in moves.json."""
    return Key(round(time * FPS) / FPS, pose(*poses, **channels), ease, role)


def through(time, *poses, **channels):
    """Keys only the channels that it mentions; the others pass by."""
    result = key(time, *poses, **channels)
    result.sparse = True
    return result


def windup(time, *poses, **channels):
    """The end of the anticipation: from here the strike can hit."""
    return key(time, *poses, role="windup", **channels)


def contact(time, limb, *poses, ease="hit", **channels):
    """A blow lands, with a bone's name or "Weapon"."""
    result = key(time, *poses, ease=ease, role="contact", **channels)
    result.limb = limb
    return result


def follow(time, *poses, ease="snap", **channels):
    """The overshoot, and the end of the strike phase."""
    return key(time, *poses, ease=ease, role="follow", **channels)


def _flatten(steps):
    for step in steps:
        yield from _flatten(step) if isinstance(step, list) else [step]


def move(name, kind, steps, facts=None, **settings):
    steps = list(_flatten(steps))
    keys = sorted((step for step in steps if isinstance(step, Key)), key=lambda step: step.time)
    leaps = [step for step in steps if isinstance(step, Leap)]
    MOVES[name] = Move(name, kind, keys, leaps, facts=facts or {}, **settings)


def strike(name, title, direction, reaction, steps, **settings):
    """`direction` is the way the blow pushes, as the attacker sees it."""
    move(name, "Strike", steps, {"title": title, "direction": direction, "reaction": reaction}, **settings)


def take_down(weapon, title, attacker, victim, distance=1.25, **settings):
    """Two clips that start together, face to face. Each is written from its own fighter's point of view."""
    name = f"{weapon}_TakeDown"
    move(f"{name}_Victim", "Victim", victim)
    facts = {"title": title, "reaction": f"{name}_Victim"}
    move(name, "TakeDown", attacker, facts, distance=distance, opponent=f"{name}_Victim", **settings)
