"""The staff: long thrusts, low stances and whirls."""

from poses import *

READY = pose(GUARD, held=swing(25, 130, 42, 0.40, shift=(-0.10, 0, 0)), both=1)
COILED = pose(LOAD_R, hips=(-0.04, 0.62, -0.16), held=swing(0, 175, 84, 0.22, shift=(-0.26, 0, 0.02)), both=0,
              lh=near(0.30, 0, 0.52))
THRUST = pose(DRIVE_R, hips=(0, 0.58, 0.14), pelvis=(26, 14, 0), chest=(34, 2, 0), lh=BACK)
LOW = pose(hips=(0, 0.46, 0.14), pelvis=(0, 24, 0), chest=(6, 12, 0), lf=floor(0.30, 0.55, 10))

strike("Staff_Super_1", "Thrust", "Forward", "Hit_Body", held="Staff", distance=1.8, steps=[
    key(0, READY),
    windup(0.15, COILED),
    contact(0.23, "Weapon", THRUST, hips=(0, 0.60, 0.06), held=cut(0, 88, on("chest", (-0.2, -0.3, -1)), 0.92, yaw=10)),
    follow(0.32, hips=(0, 0.54, 0.24), lf=LUNGE, held=swing(0, 112, 84, 0.60, yaw=6)),
    key(0.54, READY),
])

strike("Staff_Super_2", "Reaper", "Left", "Hit_Low", held="Staff", distance=1.6, steps=[
    key(0, READY),
    windup(0.17, LOAD_R, hips=(-0.06, 0.78, -0.08), held=swing(62, -10, -55, 0.56), both=0, lh=FORE,
           lf=air(0, -0.30, 0.22)),
    contact(0.28, "Weapon", LOW, held=cut(84, 78, on("shins", (-1, 0.3, 0))), lh=BACK),
    follow(0.39, hips=(0.08, 0.46, 0.18), pelvis=(34, 22, 0), chest=(40, 10, 0),
           held=swing(90, 160, 190, 0.52, shift=(0, -0.25, 0))),
    key(0.60, READY),
])

strike("Staff_Super_3", "Whirlwind", "Left", "Hit_Spin", held="Staff", distance=1.7, steps=[
    key(0, READY),
    key(0.10, CROUCH, pelvis=(-50, 16, 0), chest=(-20, 8, 0), held=swing(85, 20, -20, 0.50), both=0, lh=FORE),
    Leap(0.11, 0.46, 0.34),
    windup(0.25, TUCK, spin=200, hips=(0, 0.82, 0.06), pelvis=(-10, 4, 0), chest=(-10, 0, 0), look=0.4,
           held=swing(90, 10, -10, 0.60), lh=WIDE, ease="even"),
    contact(0.35, "Weapon", KNEE_UP, spin=385, hips=(0, 0.76, 0.14), pelvis=(10, 6, 0), chest=(10, 4, 0), look=1,
            held=cut(90, 50, on("head", (-1, 0, -0.2))), ease="even"),
    follow(0.48, GUARD, LOW, spin=360, pelvis=(34, 18, 0), chest=(44, 8, 0), held=swing(90, 165, 195, 0.54), lh=BACK,
           ease="burst"),
    through(0.59, held=swing(50, 130, 70, 0.48, shift=(-0.16, 0, 0))),
    key(0.70, READY),
])

take_down("Staff", "Three gates", held="Staff", distance=1.7, attacker=[
    key(0, READY),
    windup(0.14, COILED),
    contact(0.22, "Weapon", THRUST, hips=(0, 0.62, 0), held=cut(0, 92, on("belly", (-0.2, 0.2, -1)), 0.92, yaw=10)),
    key(0.32, COILED, hips=(0, 0.64, -0.06), pelvis=(-24, 4, 0), chest=(-16, 0, 0)),
    contact(0.42, "Weapon", THRUST, hips=(0, 0.66, -0.04), held=cut(0, 78, on("head", (-0.2, -0.3, -1)), 0.92, yaw=10)),
    key(0.62, LOAD_R, hips=(-0.06, 0.76, -0.08), held=swing(70, -10, -55, 0.56), lh=FORE),
    contact(0.74, "Weapon", LOW, held=cut(84, 78, on("shins", (-1, 0.3, 0))), lh=BACK),
    key(0.84, hips=(0.06, 0.50, 0.14), pelvis=(30, 18, 0), chest=(34, 8, 0),
        held=swing(92, 150, 185, 0.52, shift=(0, -0.15, 0)), ease="burst"),
    key(1.00, GUARD, hips=(0, 0.70, 0), chest=(0, -6, -8), head=(0, -10, 0), held=swing(60, 50, 60, 0.56), lh=WIDE),
    Leap(1.02, 1.40, 0.45),
    key(1.20, ARCH, HEELS_UP, held=swing(14, -4, -70, 0.60), lh=SKY),
    contact(1.32, "Weapon", TUCK, hips=(0, 0.80, 0.16), pelvis=(10, 14, 0), chest=(20, 12, 0),
            held=cut(6, 88, on("belly", (0, 1, 0))), lh=BACK),
    follow(1.44, LOW, rf=REAR, pelvis=(16, 28, 0), chest=(20, 16, 0), held=swing(8, 118, 80, 0.58), ease="burst"),
    key(1.80, hips=(0, 0.50, 0.12), held=swing(8, 128, 92, 0.56)),
    key(2.10, READY),
], victim=[
    key(0, STUNNED),
    reel(0.22, FOLDED),
    reel(0.42, SNAPPED, pose(CLUTCHING, chest=(4, 12, 0))),
    key(0.60, SNAPPED, chest=(4, -14, 0)),
    key(0.74, DAZED, chest=(0, -6, 0)),
    key(0.84, FLYING, spin=35, flip=-52, hips=(0, 0.98, 0.08), lh=SKY, rh=WIDE, ease="snap"),
    key(1.10, SPREAD, spin=70, flip=-96, hips=(0.15, 1.48, 0.06), ease="snap"),
    key(1.32, SPREAD, spin=80, flip=-90, hips=(0.15, 1.16, 0.06), ease="hit"),
    key(1.37, FLYING, flip=-100, hips=(0, 0.62, 0.15), chest=(0, 40, 0), lf=air(0.1, -0.3, 0.56),
        rf=air(0.1, -0.36, 0.52), ease="even"),
    crash(1.43, -0.05, slide=0.5, askew=75),
])
