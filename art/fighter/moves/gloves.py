"""Boxing gloves: bobbing, weaving and both hands."""

from poses import *

DIP_L = pose(LOAD_L, hips=(0.14, 0.54, 0.10), pelvis=(14, 22, -10), chest=(34, 14, -18),
             lh=near(0.30, -0.34, 0.04, elbow=30), rh=CHIN)
OVERHAND = pose(LOAD_R, hips=(-0.04, 0.78, -0.12), pelvis=(-50, -6, 0), chest=(-30, -14, -10),
                rh=near(0.40, 0.30, -0.14, elbow=60), lh=FORE)

strike("Boxing_Gloves_Super_1", "Liver shot", "Forward", "Hit_Body", worn="Boxing_Gloves", steps=[
    key(0, GUARD),
    key(0.07, hips=(-0.08, 0.60, 0.02), pelvis=(-30, 20, 8), chest=(-6, 14, 14)),
    windup(0.16, DIP_L),
    contact(0.24, "LeftHand", DRIVE_L, hips=(0.10, 0.60, 0.22), pelvis=(-40, 8, -6), chest=(-16, 6, -12),
            lh=to(on("belly", (0.8, 0.3, -1)), 45, -50)),
    follow(0.32, PAST_L, hips=(0.02, 0.64, 0.28), lh=near(-0.06, -0.08, 0.54, elbow=45, twist=-50)),
    key(0.48, GUARD),
])

strike("Boxing_Gloves_Super_2", "Overhand", "Left", "Hit_HighLeft", distance=1.35, worn="Boxing_Gloves", steps=[
    key(0, GUARD),
    windup(0.14, OVERHAND, lf=air(0, -0.50, 0.26)),
    contact(0.24, "RightHand", DRIVE_R, hips=(0.04, 0.74, 0.24), chest=(30, 10, -20),
            rh=to(on("head", (-0.6, 0.3, -1)), 85, 30), lh=RIBS),
    follow(0.34, PAST_R, hips=(0.08, 0.60, 0.30), pelvis=(30, 26, -6), chest=(44, 24, -14),
           rh=near(-0.10, -0.04, 0.60, elbow=60), lh=BACK),
    key(0.52, GUARD),
])

strike("Boxing_Gloves_Super_3", "Gazelle punch", "Right", "Hit_Spin", distance=1.35, worn="Boxing_Gloves", steps=[
    key(0, GUARD),
    windup(0.19, DIP_L, hips=(0.06, 0.46, -0.04), lh=near(0.46, -0.26, -0.16, elbow=30)),
    Leap(0.21, 0.48, 0.30),
    contact(0.30, "LeftHand", hips=(0.04, 0.80, 0.34), pelvis=(-40, 8, 0), chest=(-20, -6, 8),
            lh=to(on("head", (0.8, -0.3, -0.8)), 70, -30),
            lf=air(0.02, -0.36, 0.20), rf=air(0.04, -0.62, -0.26, point=60)),
    follow(0.39, hips=(0, 0.82, 0.36), pelvis=(-70, -6, 0), chest=(-40, -14, 12), lh=near(0.06, 0.50, 0.40, elbow=50),
           rh=BACK),
    key(0.52, GUARD, CROUCH, hips=(0, 0.60, 0.18), pelvis=(-44, 16, 0), lf=STEP),
    key(0.68, GUARD),
])

FLURRY = [0.22, 0.35, 0.48, 0.60, 0.72, 0.83]


def flurry():
    """Left, right, left, right: two to the body, the rest to the head."""
    for count, time in enumerate(FLURRY):
        part, height = ("belly", 0.60) if count < 2 else ("head", 0.73)
        if count % 2 == 0:
            yield contact(time, "LeftHand", DRIVE_L, hips=(0.05, height, 0.22), pelvis=(-34, 10, -4), rf=REAR,
                          lh=to(on(part, (0.6, 0, -1)), 55), rh=near(0.16, -0.04, 0.20, elbow=30))
        else:
            yield contact(time, "RightHand", DRIVE_R, hips=(-0.04, height, 0.20), pelvis=(4, 10, 4),
                          rh=to(on(part, (-0.6, 0, -1)), 55), lh=near(0.16, -0.04, 0.20, elbow=30))


def pummelled():
    for count, time in enumerate(FLURRY):
        struck = pose(FOLDED, hips=(0, 0.76, -0.12), chest=(20 - 40 * count, 14, 0), pelvis=(-8, 12, 0))
        yield key(time + 0.05, struck if count < 2 else twisted(1 if count % 2 else -1, 0.7), ease="snap")
        yield key(time + 0.11, DAZED, chest=(6, 4, 0), lh=near(0.3, -0.44, 0.2), rh=near(0.3, -0.44, 0.2))


take_down("Boxing_Gloves", "Ten count", worn="Boxing_Gloves", distance=1.25, attacker=[
    key(0, GUARD),
    windup(0.13, DIP_L),
    list(flurry()),
    key(1.00, GUARD, hips=(0, 0.78, -0.04)),
    key(1.16, DIP_L, hips=(0.10, 0.56, 0)),
    key(1.38, LOAD_R, hips=(-0.10, 0.46, 0), pelvis=(-48, 26, 8), chest=(-30, 14, 14), rh=near(0.40, -0.40, -0.20),
        lh=CHIN),
    contact(1.48, "RightHand", DRIVE_R, hips=(0, 0.76, 0.26), pelvis=(16, 2, 0), chest=(26, -4, -6),
            rh=to(on("head", (0, -0.8, -0.8)), 0, -70), lh=RIBS),
    Leap(1.49, 1.85, 0.32),
    follow(1.62, KNEE_UP, hips=(0.03, 0.84, 0.32), pelvis=(36, -6, -4), chest=(30, -16, -16), head=(0, -20, 0),
           rh=near(0.14, 0.70, 0.12), lh=BACK),
    key(1.87, GUARD, CROUCH, rh=SKY),
    key(2.05, GUARD, hips=(0, 0.80, 0), chest=(10, -12, 0), lh=SKY, rh=SKY),
    key(2.30, GUARD),
], victim=[
    key(0, STUNNED),
    key(0.22, DAZED),
    list(pummelled()),
    key(1.12, DAZED, hips=(0.05, 0.75, -0.04), chest=(10, -14, -12), head=(10, -18, -16)),
    reel(1.48, pose(LIFTED, at=-0.2, flip=-12)),
    Leap(1.48, 2.15, 1.0),
    key(1.76, SPREAD, at=-0.9, flip=-170, hips=(0, 0.80, 0), chest=(0, -26, 0), ease="even"),
    key(2.00, FLYING, at=-1.5, flip=-350, hips=(0, 0.50, 0.1), ease="even"),
    crash(2.15, -1.8, -450),
])
