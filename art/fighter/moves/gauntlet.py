"""The gauntlet: one heavy right hand, thrown like a piston."""

from poses import *

DRAWN = pose(LOAD_R, hips=(-0.06, 0.64, -0.16), pelvis=(-58, 4, 0), chest=(-38, 0, 4),
             rh=near(0.42, 0.02, -0.16, elbow=40),
             lh=near(0.42, 0.06, 0.44))
PISTON = pose(DRIVE_R, hips=(0, 0.60, 0.26), pelvis=(34, 16, 0), chest=(38, 4, -6), lf=LUNGE, lh=BACK)
SCOOP = pose(hips=(-0.05, 0.48, 0.12), pelvis=(-42, 28, 8), chest=(-24, 18, 14), rh=near(0.22, -0.52, 0.0, twist=-70),
             lh=CHIN)

strike("Gauntlet_Super_1", "Piston", "Forward", "Hit_Body", distance=1.45, worn="Gauntlet", steps=[
    key(0, GUARD),
    windup(0.17, DRAWN),
    contact(0.25, "RightHand", PISTON, rh=to(on("chest", (0, -0.3, -1)), 10, 10)),
    follow(0.33, hips=(0, 0.57, 0.34), chest=(44, 6, -8), rh=to(on("chest", (0, -0.3, -1), -0.14), 10, 40)),
    key(0.52, GUARD),
])

strike("Gauntlet_Super_2", "Backhand", "Right", "Hit_HighRight", distance=1.3, worn="Gauntlet", steps=[
    key(0, GUARD),
    windup(0.14, LOAD_L, hips=(0.08, 0.60, 0.10), pelvis=(30, 18, 0), chest=(44, 12, 0),
           rh=near(-0.26, -0.16, 0.34, elbow=50), lh=BACK),
    contact(0.23, "RightHand", hips=(0, 0.78, 0.26), pelvis=(26, 2, 0), chest=(18, -4, 0), lf=STEP,
            rh=to(on("head", (1, -0.4, -0.8)), 60)),
    follow(0.33, hips=(-0.04, 0.80, 0.22), pelvis=(-14, -6, -4), chest=(-20, -16, -10), rh=near(0.60, 0.32, 0),
           lh=WIDE),
    key(0.52, GUARD),
])

strike("Gauntlet_Super_3", "Rocket", "Upwards", "Hit_Launched", distance=1.25, worn="Gauntlet", steps=[
    key(0, GUARD),
    windup(0.15, SCOOP, lf=STEP),
    Leap(0.21, 0.57, 0.55),
    contact(0.23, "RightHand", DRIVE_R, hips=(0.02, 0.76, 0.34), chest=(28, -6, -6),
            rh=to(on("head", (0, -0.8, -0.8)), 0, -70), lh=RIBS),
    follow(0.35, KNEE_UP, spin=110, hips=(0, 0.84, 0.34), pelvis=(20, 0, -4), chest=(10, -8, -14), look=0,
           head=(0, -20, 0),
           rh=near(0.10, 0.70, 0.08), lh=HANG, ease="burst"),
    key(0.47, DANGLE, spin=270, hips=(0, 0.80, 0.16), ease="even"),
    key(0.57, GUARD, CROUCH, spin=360, lh=WIDE),
    key(0.70, GUARD),
])

take_down("Gauntlet", "Sky high", worn="Gauntlet", distance=1.3, attacker=[
    key(0, GUARD),
    windup(0.17, LOAD_R, rh=near(0.20, -0.26, -0.10)),
    contact(0.27, "RightHand", PISTON, hips=(0, 0.58, 0.16), lf=STEP, rh=to(on("belly", (0, 0.3, -1)))),
    key(0.36, hips=(0, 0.56, 0.18), rh=to(on("belly", (0, 0, -1))), ease="snap"),
    key(0.58, SCOOP, hips=(-0.05, 0.48, 0.04)),
    contact(0.68, "RightHand", DRIVE_R, hips=(0, 0.66, 0.14), pelvis=(16, 0, 0), chest=(26, -8, -6),
            rh=to(on("head", (0, -1, -0.5)), 0, -70), lh=RIBS),
    key(0.80, hips=(0.03, 0.87, 0.28), pelvis=(34, -6, -4), chest=(30, -16, -14), head=(0, -24, 0),
        rh=near(0.14, 0.68, 0.16), lh=BACK, ease="snap"),
    # Winds the arm round twice while the victim is in the air.
    key(0.98, GUARD, DRAWN, head=(0, -30, 0), rh=near(0.40, -0.44, 0.0)),
    through(1.05, rh=near(0.42, 0, -0.36)),
    through(1.12, rh=near(0.40, 0.46, 0)),
    through(1.19, rh=near(0.40, 0, 0.44)),
    through(1.26, rh=near(0.40, -0.44, 0)),
    key(1.38, DRAWN, hips=(-0.06, 0.66, -0.22), pelvis=(-64, -8, 0), head=(0, -6, 0),
        rh=near(0.50, 0.06, -0.26, elbow=40), lf=air(0, -0.34, 0.30)),
    contact(1.50, "RightHand", PISTON, hips=(0, 0.64, 0.20), rh=to(on("chest"), 10, 10)),
    follow(1.60, hips=(0, 0.54, 0.38), pelvis=(40, 22, 0), chest=(44, 4, -8), rh=to((0, 1.10, 1.5), 10, 40)),
    key(1.92, hips=(0, 0.57, 0.35)),
    key(2.20, GUARD),
], victim=[
    key(0, STUNNED),
    reel(0.27, FOLDED),
    key(0.50, CLUTCHING, hips=(0, 0.72, -0.20)),
    key(0.68, CLUTCHING, hips=(0, 0.74, -0.12), chest=(4, 20, 0)),
    Leap(0.68, 1.60, 1.25),
    key(0.76, LIFTED, flip=-16, hips=(0, 0.95, -0.18), ease="snap"),
    key(1.12, SPREAD, flip=-200, hips=(0, 1.1, -0.25), ease="even"),
    key(1.50, SPREAD, flip=-362, hips=(0, 0.62, 0), ease="even"),
    key(1.58, FLYING, at=-0.6, flip=-375, hips=(0, 0.95, 0), chest=(0, 36, 0), lf=air(0.1, -0.3, 0.56),
        rf=air(0.1, -0.4, 0.5), ease="snap"),
    key(1.76, FLYING, at=-1.6, flip=-420, hips=(0, 0.78, 0.1), ease="even"),
    crash(1.93, -2.4, -450, 0.35),
])
