"""The hammer: so heavy that it swings the fighter."""

from poses import *

READY = pose(GUARD, hips=(0, 0.72, 0), held=swing(35, 138, 36, 0.40), both=1)
HEAVE = pose(ARCH, hips=(0, 0.76, -0.14), pelvis=(-36, -12, 0), chest=(-20, -22, 0), held=swing(30, -4, -98, 0.52))
DRAGGING = pose(LOAD_R, hips=(-0.04, 0.60, -0.04), pelvis=(-58, 14, 0), chest=(-38, 8, 0),
                held=swing(108, 0, -48, 0.46))
WHIRLING = pose(hips=(0, 0.72, 0), pelvis=(-6, -12, 0), chest=(-6, -6, 0), look=0.3,
                held=swing(92, 88, 62, 0.54, shift=(0, -0.12, 0)))
POUND = pose(SLAM, hips=(0, 0.54, 0.04), held=swing(6, 128, 88, 0.48))

strike("Hammer_Super_1", "Battering ram", "Forward", "Hit_Body", held="Hammer", distance=1.8, steps=[
    key(0, READY),
    windup(0.20, LOAD_R, hips=(-0.04, 0.66, -0.22), held=swing(0, 165, 70, 0.26, shift=(-0.26, 0, -0.04)),
           lf=air(0, -0.40, 0.32)),
    contact(0.30, "Weapon", DRIVE_L, hips=(0, 0.62, 0.04), pelvis=(-22, 10, 0), chest=(0, 4, 0), lf=LUNGE,
            held=cut(0, 88, on("chest", (0, -0.4, -1), -0.02))),
    follow(0.40, hips=(0, 0.56, 0.26), pelvis=(-6, 24, 0), held=swing(0, 122, 86, 0.54)),
    key(0.62, READY),
])

strike("Hammer_Super_2", "Wrecking ball", "Left", "Hit_HighLeft", held="Hammer", distance=1.6, steps=[
    key(0, READY),
    key(0.10, DRAGGING, held=swing(85, 30, -10, 0.44)),
    Leap(0.11, 0.44, 0.12),
    windup(0.27, WHIRLING, DANGLE, spin=215, hips=(0, 0.78, 0.06), ease="even"),
    contact(0.37, "Weapon", spin=362, hips=(0, 0.76, 0.16), held=cut(94, 66, on("head", (-1, -0.4, -0.2))),
            ease="even"),
    follow(0.49, GUARD, PAST_R, spin=360, hips=(0.12, 0.64, 0.18), lf=STEP, rf=REAR_PUSH,
           held=swing(84, 180, 195, 0.50), ease="burst"),
    key(0.70, READY),
])

strike("Hammer_Super_3", "Earthquake", "Downwards", "Hit_Overhead", held="Hammer", distance=1.65, steps=[
    key(0, READY),
    windup(0.26, HEAVE, lf=air(0.04, -0.30, 0.36)),
    contact(0.37, "Weapon", hips=(0, 0.84, 0.14), pelvis=(0, 4, 0), chest=(4, 4, 0), lf=STEP, rf=REAR_PUSH,
            held=cut(14, 46, on("head", (0, 1, -0.7)))),
    # The blow lifts the fighter off its feet.
    Leap(0.39, 0.57, 0.16),
    follow(0.47, POUND, HEELS_UP, hips=(0, 0.78, 0.04), pelvis=(0, 34, 0), held=swing(6, 128, 88, 0.48), ease="burst"),
    key(0.57, POUND),
    key(0.72, READY),
])

take_down("Hammer", "Ring the bell", held="Hammer", distance=1.65, attacker=[
    key(0, READY),
    key(0.16, DRAGGING),
    Leap(0.18, 0.66, 0.10),
    key(0.38, WHIRLING, DANGLE, spin=150, hips=(0, 0.78, 0), ease="hit"),
    windup(0.54, spin=330, held=swing(112, 40, -5, 0.50), ease="even"),
    contact(0.64, "Weapon", GUARD, DRIVE_R, spin=360, hips=(0, 0.66, 0), pelvis=(4, 0, 0), chest=(6, 0, 12),
            held=cut(140, 76, on("belly", (-0.6, -0.3, -1))), ease="even"),
    key(0.78, hips=(0, 0.84, 0.14), pelvis=(20, -10, 0), chest=(20, -18, 0), head=(0, -20, 0),
        held=swing(160, 155, 180, 0.54), ease="snap"),
    key(1.02, GUARD, CROUCH, head=(0, -28, 0), held=swing(50, 80, 10, 0.42)),
    Leap(1.06, 1.56, 0.85),
    key(1.30, HEAVE, HEELS_UP, hips=(0, 0.86, 0), head=(0, 0, 0)),
    contact(1.43, "Weapon", TUCK, hips=(0, 0.82, 0.16), pelvis=(0, 12, 0), chest=(4, 12, 0),
            held=cut(8, 76, on("belly", (0, 1, -0.2)))),
    follow(1.57, POUND, held=swing(6, 114, 70, 0.50), ease="even"),
    key(1.66, hips=(0, 0.56, 0.08), held=swing(6, 100, 45, 0.50), ease="snap"),
    key(1.95, hips=(0, 0.58, 0.06), held=swing(8, 120, 72, 0.48)),
    key(2.25, READY),
], victim=[
    key(0, STUNNED),
    key(0.30, DAZED, hips=(-0.04, 0.74, 0), chest=(-6, 8, 10)),
    key(0.64, DAZED, chest=(0, 0, 0)),
    key(0.71, FOLDED, DANGLE, hips=(0, 1.25, -0.10), ease="snap"),
    key(1.08, SPREAD, spin=-60, flip=-230, hips=(0, 2.30, -0.1), ease="snap"),
    key(1.43, SPREAD, spin=-80, flip=-448, hips=(-0.1, 1.50, 0.16), ease="hit"),
    key(1.49, FLYING, flip=-460, hips=(0, 0.80, 0.15), chest=(0, 40, 0), lf=air(0.1, -0.3, 0.56),
        rf=air(0.1, -0.36, 0.52), ease="even"),
    crash(1.55, 0, -450, 0.6, askew=-75),
])
