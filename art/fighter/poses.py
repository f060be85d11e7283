"""The pose library, and the words of animator/language.py that every move needs."""

from animator.language import *

# Feet. The left leads.
LEAD, REAR = floor(0.18, 0.36, -5), floor(-0.27, -0.12, -45, 12)
STEP, LUNGE = floor(0.18, 0.55, -5), floor(0.18, 0.72, 0)
REAR_PUSH = floor(-0.27, -0.12, 0, 48)

# Fists, for either side.
CHIN = near(-0.05, 0.09, 0.34, twist=-20)
FORE = near(-0.02, 0.10, 0.44, twist=-10)
RIBS = near(0.10, -0.30, 0.10, twist=-50)
COCKED = near(0.26, 0.02, 0.06, elbow=35)
BACK = near(0.36, -0.24, -0.34)
WIDE = near(0.58, 0.02, 0.10)
HANG = near(0.13, -0.60, 0.12, twist=-30)
SKY = near(0.24, 0.60, 0.10)

UPRIGHT = pose(pelvis=(0, 0, 0), chest=(0, 0, 0), head=(0, 0, 0), look=1)
GUARD = pose(
    UPRIGHT, hips=(0, 0.76, 0), pelvis=(-26, 6, 0), chest=(6, 6, 0), head=(0, 3, 0), lh=FORE, rh=CHIN, lf=LEAD, rf=REAR
)

# The trunk winding up a blow from the right or left, delivering it, and carried past it.
LOAD_R = pose(hips=(-0.05, 0.70, -0.10), pelvis=(-48, 0, 4), chest=(-34, -2, 6))
DRIVE_R = pose(hips=(0.03, 0.71, 0.24), pelvis=(18, 12, -4), chest=(30, 8, -6), lf=STEP, rf=REAR_PUSH)
PAST_R = pose(hips=(0.06, 0.68, 0.29), pelvis=(32, 16, -6), chest=(42, 12, -8))
LOAD_L = pose(hips=(0.07, 0.68, 0.02), pelvis=(12, 12, -5), chest=(38, 6, -8))
DRIVE_L = pose(hips=(0, 0.73, 0.25), pelvis=(-42, 6, 0), chest=(-18, 4, -4), lf=STEP, rf=floor(-0.27, -0.12, -55))
PAST_L = pose(hips=(-0.03, 0.72, 0.28), pelvis=(-58, 8, 0), chest=(-36, 6, 0))
CROUCH = pose(hips=(0, 0.54, 0.02), pelvis=(-20, 24, 0), chest=(0, 16, 0))
ARCH = pose(hips=(0, 0.80, -0.04), pelvis=(-20, -8, 0), chest=(-10, -20, 0))
SLAM = pose(hips=(0, 0.58, 0.22), pelvis=(0, 26, 0), chest=(8, 20, 0), lf=STEP, rf=REAR_PUSH)

# Legs in the air.
TUCK = pose(lf=air(0.04, -0.26, 0.20), rf=air(0.04, -0.28, 0.16))
KNEE_UP = pose(lf=air(0.02, -0.32, 0.26, point=40), rf=air(0.02, -0.64, -0.14, point=55))
HEELS_UP = pose(lf=air(0.06, -0.42, -0.22, point=50), rf=air(0.06, -0.34, -0.32, point=50))
DANGLE = pose(lf=air(0.08, -0.60, 0.12, point=45), rf=air(0.08, -0.56, -0.10, point=45))
PLANTED = pose(lf=LEAD, rf=REAR)

# Taking a blow. `side` is 1 when it lands on the left cheek and -1 on the right.
DAZED = pose(GUARD, hips=(0, 0.75, 0), pelvis=(-12, 4, 0), chest=(6, 10, 0), head=(0, 8, 8), look=0.3, lh=HANG, rh=HANG)
WOBBLY = pose(DAZED, look=0, lf=floor(0.22, 0.28, -18), rf=floor(-0.25, 0.0, 4))
STUNNED = pose(WOBBLY, hips=(0.07, 0.73, 0), pelvis=(0, 4, 4), chest=(8, 10, -16), head=(10, 4, -20),
               lh=near(0.26, -0.56, 0.14), rh=near(0.02, -0.60, 0.22))
SNAPPED = pose(
    hips=(0, 0.76, -0.06), pelvis=(-14, -8, 0), chest=(4, -22, 0), head=(0, -30, 0), look=0,
    lh=near(0.20, -0.18, 0.50), rh=near(0.26, -0.26, 0.42),
)
FOLDED = pose(
    hips=(0, 0.77, -0.20), pelvis=(-8, 26, 0), chest=(4, 36, 0), head=(0, -14, 0), look=0,
    lh=near(0.14, -0.12, 0.52), rh=near(0.16, -0.16, 0.50),
)
CLUTCHING = pose(
    FOLDED, hips=(0, 0.68, -0.10), pelvis=(-12, 18, 0), chest=(4, 26, 4), head=(0, 0, 6),
    lh=near(-0.16, -0.36, 0.26, elbow=30), rh=near(-0.16, -0.26, 0.30, elbow=30),
)
SQUASHED = pose(
    hips=(0, 0.46, -0.05), pelvis=(-10, 2, 0), chest=(4, 12, 0), head=(0, 16, 0), look=0,
    lh=near(0.52, 0.16, 0.14), rh=near(0.52, 0.16, 0.14),
)
LIFTED = pose(
    DANGLE, hips=(0, 0.88, 0), pelvis=(-8, -14, 0), chest=(0, -24, 0), head=(0, -32, 0), look=0,
    lh=near(0.34, -0.48, 0.04), rh=near(0.38, -0.44, -0.06),
)


def twisted(side, amount=1.0):
    turn = -side * amount
    flung, trailing = near(0.50, -0.20, 0.10), near(0.10, -0.24, 0.44)
    return pose(
        hips=(0.09 * turn, 0.74, -0.05), pelvis=(-18 + 18 * turn, -4, -7 * turn), chest=(30 * turn, -10, -16 * turn),
        head=(40 * turn, -10, -18 * turn), look=0, lh=flung if side > 0 else trailing,
        rh=trailing if side > 0 else flung,
    )


# Off the feet. These lie on the back once `flip` is -90.
FLYING = pose(
    pelvis=(0, 0, 0), chest=(0, 16, 0), head=(0, 16, 0), look=0, lh=near(0.26, 0.08, 0.56), rh=near(0.32, -0.06, 0.50),
    lf=air(0.12, -0.50, 0.36), rf=air(0.10, -0.60, 0.18),
)
SPREAD = pose(
    pelvis=(0, 0, 0), chest=(0, -10, 0), head=(0, -14, 0), look=0, lh=near(0.56, 0.26, 0), rh=near(0.58, 0.14, 0),
    lf=air(0.26, -0.58, 0, point=45), rf=air(0.22, -0.54, -0.12, point=45),
)
LYING = pose(
    hips=(0, 0.19, 0.15), pelvis=(0, 2, 0), chest=(0, 0, 4), head=(32, 2, 0), look=0,
    lh=near(0.50, 0.28, -0.10, elbow=-10), rh=near(0.50, -0.34, -0.10, elbow=115),
    lf=air(0.20, -0.63, -0.04, knee=30, point=20), rf=air(0.10, -0.54, -0.04, knee=40, point=30),
)


def crash(time, at, flip=-90, slide=0.25, askew=0):
    """Hits the floor back first, bounces with the legs in the air, and lies still 0.45 s later. `askew` is the `spin`
    that it lands with, and skids out of."""
    legs_up = pose(lf=air(0.14, -0.36, 0.52), rf=air(0.12, -0.46, 0.42))
    return [
        key(time, FLYING, at=at, spin=askew, flip=flip - 4, hips=(0, 0.19, 0.15), chest=(0, 4, 0), head=(0, 8, 0),
            ease="even", role="lands"),
        key(time + 0.12, LYING, legs_up, at=at - slide * 0.6, spin=askew * 0.5, flip=flip - 14, hips=(0, 0.36, 0.15),
            chest=(0, 14, 0),
            head=(8, 18, 0), lh=near(0.52, 0.2, 0.14), rh=near(0.56, -0.1, 0.2, elbow=90), ease="snap"),
        key(time + 0.28, LYING, at=at - slide, spin=0, flip=flip, head=(18, 4, 0), ease="hit"),
        key(time + 0.35, lf=air(0.19, -0.62, 0.05, knee=25), rf=air(0.10, -0.55, 0.03, knee=35), head=(38, 2, 0)),
        key(time + 0.45, LYING),
    ]


def get_up(time, at):
    """Kicks up from lying on the back to the guard, in 0.75 s."""
    coiled = pose(lf=air(0.04, 0.06, 0.46), rf=air(0.04, 0.02, 0.44), lh=near(0.50, 0.1, -0.04, elbow=-10),
                  rh=near(0.44, -0.1, -0.04, elbow=110))
    return [
        key(time, LYING, role="getsUp"),
        key(time + 0.20, coiled, hips=(0, 0.36, 0.05), flip=-138, chest=(0, 40, 0), head=(0, 26, 0)),
        key(time + 0.34, hips=(0, 0.78, 0.08), flip=-62, chest=(0, -14, 0), head=(0, 10, 0),
            lf=air(0.06, -0.58, 0.06), rf=air(0.08, -0.54, -0.08), lh=near(0.5, -0.3, 0), rh=near(0.5, -0.3, 0)),
        key(time + 0.47, GUARD, at=at, flip=0, hips=(0, 0.62, 0), lh=near(0.2, -0.1, 0.5), rh=near(0.2, -0.1, 0.5)),
        key(time + 0.56, GUARD, CROUCH),
        key(time + 0.75, GUARD),
    ]


def reel(time, struck, rest=DAZED):
    """In a take-down: waits as `rest` for a blow at `time`, and is snapped to `struck` by it."""
    return [key(time, rest), key(time + 0.05, struck, ease="snap")]


# The guard with something in the right hand, and with both hands on it.
ARMED = pose(GUARD, held=swing(20, 112, 5, 0.40), both=0)
TWO_HANDED = pose(GUARD, held=swing(22, 122, 25, 0.42), both=1)
