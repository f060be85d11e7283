"""Standing, getting about, and winning."""

from poses import *

move("Idle", "Loop", loop=True, steps=[
    key(0, GUARD),
    key(0.20, hips=(0.01, 0.715, 0.025), chest=(9, 9, -1), lh=near(-0.02, 0.12, 0.45), rh=near(-0.05, 0.11, 0.35)),
    key(0.40, hips=(0.015, 0.765, 0.05), chest=(7, 5, -2), lh=near(-0.01, 0.06, 0.47), rh=near(-0.04, 0.06, 0.36)),
    key(0.60, hips=(0, 0.715, 0.02), chest=(3, 9, 1), lh=near(-0.03, 0.13, 0.42), rh=near(-0.05, 0.12, 0.33)),
    key(0.80, GUARD),
])

PROUD = pose(
    UPRIGHT, hips=(0.02, 0.815, 0), pelvis=(-8, 0, 2), chest=(4, -5, -3), lf=floor(0.24, 0.17, 14),
    rf=floor(-0.24, 0.10, -22),
    lh=near(0.17, -0.52, 0.14, twist=-20), rh=near(0.17, -0.52, 0.14, twist=-20),
)
PALM, KNUCKLES = near(-0.17, -0.16, 0.40, elbow=25, twist=-30), near(-0.17, -0.16, 0.40, elbow=40)
move("MenuIdle", "Loop", loop=True, steps=[
    key(0, PROUD),
    key(0.7, hips=(0, 0.795, 0), chest=(4, 1, 0), head=(10, 2, 0)),
    key(1.4, PROUD, hips=(-0.03, 0.815, 0), pelvis=(-4, 0, -2), chest=(0, -6, 3), head=(16, -3, -4)),
    key(1.9, hips=(-0.01, 0.80, 0), head=(-8, 8, 0), lh=PALM, rh=near(0.20, -0.04, 0.30, elbow=40), chest=(-14, 0, 0)),
    key(2.02, hips=(0, 0.77, 0), chest=(6, 7, 0), rh=KNUCKLES, ease="hit"),
    key(2.26, hips=(0, 0.80, 0), chest=(-10, 0, 0), rh=near(0.12, -0.06, 0.34, elbow=40)),
    key(2.38, hips=(0, 0.765, 0), chest=(6, 8, 0), rh=KNUCKLES, ease="hit"),
    key(2.75, hips=(0.01, 0.80, 0), chest=(2, 0, -3), head=(0, 0, -18)),
    key(3.05, chest=(2, -2, 3), head=(0, -4, 16)),
    key(3.5, PROUD, hips=(0.015, 0.80, 0), chest=(4, 0, -1)),
    key(4.0, PROUD),
])
move("MenuIdle_Armed", "Loop", loop=True, steps=[
    key(0, PROUD),
    key(0.7, hips=(0, 0.795, 0), chest=(4, 1, 0), head=(10, 2, 0)),
    key(1.4, PROUD, hips=(-0.03, 0.815, 0), pelvis=(-4, 0, -2), chest=(0, -6, 3), head=(16, -3, -4)),
    key(2.1, hips=(-0.02, 0.79, 0), chest=(-6, 2, 0), head=(-28, 6, 0), rh=near(0.20, -0.40, 0.24, twist=-20)),
    key(2.8, hips=(0, 0.81, 0), chest=(-4, -3, 0), head=(-24, -2, 4), rh=near(0.20, -0.44, 0.21, twist=-20)),
    key(3.5, PROUD, hips=(0.015, 0.80, 0), chest=(4, 0, -1)),
    key(4.0, PROUD),
])


RUN_SPEED, WALK_SPEED = 4.5, 1.5


def run_step(start, sign):
    """Half a cycle, landing on the left foot when `sign` is 1."""
    down, up, back, forth = ("lf", "rf", "lh", "rh") if sign > 0 else ("rf", "lf", "rh", "lh")

    def at(time, height, twist, **limbs):
        trunk = pose(UPRIGHT, hips=(0.015 * sign, height, 0), pelvis=(-10 * twist, 18, 0), chest=(30 * twist, 8, 0))
        return key(start + time, trunk, limbs, at=(start + time) * RUN_SPEED, ease="even")

    pumped, trailing = near(-0.04, 0.14, 0.44), near(0.16, -0.36, -0.26)
    return [
        at(0, 0.77, 0.8 * sign, **{down: floor(0.10 * sign, 0.36, 0, 4), up: air(0, -0.42, -0.32, point=45),
                                   forth: near(-0.02, 0.06, 0.44), back: near(0.16, -0.40, -0.14)}),
        at(3 / 60, 0.725, 0.1 * sign, **{up: air(0, -0.33, -0.08, point=40), forth: near(0.08, -0.32, 0.26),
                                         back: near(0.12, -0.40, 0.14)}),
        at(7 / 60, 0.79, -0.7 * sign, **{up: air(0, -0.22, 0.34, point=20), forth: near(0.16, -0.40, -0.12),
                                         back: near(-0.02, 0.02, 0.43)}),
        at(12 / 60, 0.86, -sign, **{down: air(0, -0.54, -0.34, point=55), up: air(0, -0.30, 0.52, point=0),
                                    forth: trailing, back: pumped}),
    ]


def walk_step(start, sign):
    down, up = ("lf", "rf") if sign > 0 else ("rf", "lf")

    def at(time, height, twist, **limbs):
        trunk = pose(hips=(0.02 * sign * (1 - abs(twist)), height, 0), pelvis=(-8 - 9 * twist, 8, 0),
                     chest=(15 * twist, 6, 0))
        return key(start + time, trunk, limbs, at=(start + time) * WALK_SPEED, lh=FORE, rh=CHIN, ease="even")

    return [
        at(0, 0.755, sign, **{down: floor(0.14 * sign, 0.40, 6 * sign)}),
        at(4 / 60, 0.745, 0.7 * sign),
        at(12 / 60, 0.79, -0.2 * sign, **{up: air(0.02, -0.52, 0.08, point=10)}),
    ]


def gait(name, step, half, speed, **first):
    """Two steps and the first key of a third, which closes the loop. `first` adds to the first key."""
    steps = step(0, 1) + step(half, -1) + step(2 * half, 1)[:1]
    steps[0].pose |= first
    move(name, "Loop", steps, loop=True, speed=speed)


gait("Run", run_step, 16 / 60, RUN_SPEED)
gait("Walk", walk_step, 20 / 60, WALK_SPEED, rf=floor(-0.14, -0.10, -6))

BALL = pose(TUCK, pelvis=(0, 0, 0), chest=(0, 52, 0), head=(0, 42, 0), look=0, lh=near(0, -0.12, 0.40),
            rh=near(0, -0.12, 0.40))
move("Roll", "Roll", [
    key(0, GUARD),
    key(0.05, CROUCH, at=0.16, hips=(0, 0.62, 0.06), pelvis=(-8, 36, 0), lh=near(0, 0.2, 0.46), rh=near(0, 0.2, 0.46)),
    key(0.15, BALL, at=0.78, flip=92, hips=(0, 0.80, -0.15), chest=(0, 34, 0), lh=near(0.1, 0.3, 0.4),
        rh=near(0.1, 0.3, 0.4),
        lf=air(0.04, -0.56, 0.06, point=50), rf=air(0.04, -0.60, -0.10, point=50), ease="even"),
    key(0.25, BALL, at=1.40, flip=190, hips=(0, 0.50, 0.10), ease="even"),
    key(0.35, BALL, at=1.98, flip=280, hips=(0, 0.20, 0.05), ease="even"),
    key(0.45, GUARD, CROUCH, at=2.5, flip=360, hips=(0, 0.46, -0.10), chest=(0, 26, 0), ease="even"),
    key(0.53, GUARD, CROUCH, hips=(0, 0.62, 0.06)),
    key(0.65, GUARD),
])

move("Stunned", "Loop", loop=True, steps=[
    key(0, STUNNED),
    key(0.4, hips=(0, 0.68, -0.04), pelvis=(-6, 12, 0), chest=(0, 24, 0), head=(0, 24, -4),
        lh=near(0.12, -0.48, 0.40), rh=near(0.08, -0.48, 0.40)),
    key(0.8, hips=(-0.07, 0.73, 0), pelvis=(-14, 4, -4), chest=(-8, 10, 16), head=(-10, 6, 20),
        lh=near(0.02, -0.60, 0.22), rh=near(0.26, -0.56, 0.14)),
    key(1.2, hips=(0, 0.76, 0.07), pelvis=(-6, -6, 0), chest=(0, -10, 0), head=(0, -22, 4),
        lh=near(0.16, -0.61, -0.08), rh=near(0.18, -0.60, -0.08)),
    key(1.6, STUNNED),
])

move("Dead", "Loop", [key(0, LYING, flip=-90), key(1.0)], loop=True)

SQUAT = pose(PROUD, hips=(0, 0.58, -0.04), pelvis=(0, 22, 0), chest=(0, 16, 0), lh=RIBS, rh=RIBS)
PUMP = near(0.22, 0.10, 0.26, twist=-40)
move("Celebrate_Jump", "Loop", loop=True, steps=[
    key(0, PROUD, lh=RIBS, rh=PUMP),
    key(0.18, SQUAT),
    key(0.25, PROUD, hips=(0, 0.86, 0), rh=PUMP, lh=RIBS, ease="hit"),
    Leap(0.25, 0.72, 0.50),
    key(0.42, KNEE_UP, pelvis=(14, -4, 0), chest=(10, -12, -14), head=(0, -14, 0), rh=near(0.20, 0.68, 0.06), lh=BACK,
        ease="snap"),
    key(0.58, chest=(12, -14, -16)),
    key(0.72, PROUD, hips=(0, 0.82, 0), rh=SKY, lh=WIDE),
    key(0.82, SQUAT, rh=PUMP, ease="snap"),
    key(1.02, PROUD, chest=(8, -10, -8), rh=SKY, lh=RIBS),
    key(1.16, hips=(0, 0.70, 0), chest=(-8, 14, 8), rh=near(0.04, -0.14, 0.34, twist=-70), ease="hit"),
    key(1.36, PROUD, chest=(8, -10, -8), rh=SKY, lh=RIBS),
    key(1.50, hips=(0, 0.70, 0), chest=(-8, 14, 8), rh=near(0.04, -0.14, 0.34, twist=-70), ease="hit"),
    key(1.80, PROUD, lh=RIBS, rh=PUMP),
])

BICEP, CRAB = near(0.30, 0.30, 0.04, twist=-60), near(-0.14, -0.40, 0.34, elbow=55)
FLEX = pose(PROUD, hips=(0, 0.72, 0), pelvis=(0, -2, 0), chest=(0, -10, 0), lf=floor(0.34, 0.16, 28),
            rf=floor(-0.34, 0.16, -28),
            lh=BICEP, rh=BICEP)
move("Celebrate_Flex", "Loop", loop=True, steps=[
    key(0, FLEX, hips=(0, 0.79, 0), lh=WIDE, rh=WIDE),
    key(0.16, FLEX, hips=(0, 0.68, 0), ease="hit"),
    key(0.40, FLEX, chest=(10, -10, 0), head=(40, 4, 0)),
    key(0.70, FLEX, chest=(-10, -10, 0), head=(-40, 4, 0)),
    key(0.95, FLEX, hips=(0, 0.79, 0), chest=(0, -16, 0), lh=near(0.50, 0.30, 0.2), rh=near(0.50, 0.30, 0.2)),
    key(1.10, hips=(0, 0.62, -0.04), pelvis=(0, 16, 0), chest=(0, 22, 0), lh=CRAB, rh=CRAB, ease="hit"),
    key(1.50, hips=(0, 0.66, -0.03), chest=(0, 18, 0), head=(0, -6, 8)),
    key(1.75, FLEX, hips=(-0.14, 0.66, 0), pelvis=(10, 0, 6), chest=(6, -6, 14), head=(34, -16, 0),
        lh=near(0.56, 0.36, 0.08),
        rh=near(-0.02, 0.08, 0.32, elbow=70), ease="snap"),
    key(2.30, hips=(-0.16, 0.64, 0), chest=(8, -8, 17)),
    key(2.60, FLEX, hips=(0, 0.79, 0), lh=WIDE, rh=WIDE),
])
