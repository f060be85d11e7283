"""The frying pan: tennis strokes, and a flip."""

from poses import *

RAISED = pose(ARCH, pelvis=(-40, -6, 0), chest=(-20, -16, -8), held=swing(14, -8, -105, 0.56),
              lh=near(0.10, 0.34, 0.48))
BONK = pose(DRIVE_R, hips=(0, 0.80, 0.16), pelvis=(12, 6, -4), chest=(22, 4, -10), lh=RIBS)
FOREHAND = pose(LOAD_R, hips=(-0.08, 0.66, -0.10), held=swing(96, -25, -70, 0.60), lh=near(0.06, 0, 0.58))
UNDERHAND = pose(hips=(-0.04, 0.60, 0), pelvis=(-38, 18, 4), chest=(-20, 10, 8), held=swing(128, -5, -45, 0.52),
                 lh=WIDE)

strike("Frying_Pan_Super_1", "Forehand", "Left", "Hit_HighLeft", held="Frying_Pan", distance=1.55, steps=[
    key(0, ARMED),
    windup(0.16, FOREHAND),
    contact(0.26, "Weapon", DRIVE_R, hips=(0, 0.72, 0.18), pelvis=(6, 6, 0), chest=(14, 2, 0),
            held=cut(100, 72, on("head", (-1, -0.2, -0.3))), lh=RIBS),
    follow(0.36, PAST_R, pelvis=(34, 4, 0), chest=(44, -2, -6), held=swing(108, 168, 215, 0.50), lh=BACK),
    key(0.56, ARMED),
])

strike("Frying_Pan_Super_2", "Pancake flip", "Upwards", "Hit_HighFront", held="Frying_Pan", distance=1.5, steps=[
    key(0, ARMED),
    windup(0.17, UNDERHAND),
    contact(0.27, "Weapon", BONK, hips=(0, 0.72, 0.18), held=cut(156, 100, on("head", (0, -1, -0.6)))),
    follow(0.37, hips=(0, 0.86, 0.22), pelvis=(20, -8, 0), chest=(20, -18, -10), held=swing(176, 158, 195, 0.62),
           lh=BACK),
    through(0.47, held=swing(95, 125, 100, 0.48)),
    key(0.58, ARMED),
])

strike("Frying_Pan_Super_3", "Smash serve", "Downwards", "Hit_Overhead", held="Frying_Pan", distance=1.55, steps=[
    key(0, ARMED),
    key(0.10, CROUCH, held=swing(20, 60, -50, 0.42), lh=HANG),
    Leap(0.12, 0.45, 0.42),
    windup(0.26, RAISED, HEELS_UP, hips=(0, 0.84, 0.06), lh=SKY),
    contact(0.35, "Weapon", BONK, hips=(0, 0.82, 0.14), chest=(22, 14, -8), lf=air(0, -0.52, 0.3),
            rf=air(0, -0.5, -0.3),
            held=cut(8, 84, on("head", (0, 1, -0.2), 0.11))),
    follow(0.47, SLAM, chest=(28, 20, 0), held=swing(14, 135, 104, 0.56), lh=BACK, ease="burst"),
    key(0.70, ARMED),
])


def nailed(height, lean):
    """A victim driven down to a height, like a tent peg."""
    return pose(DAZED, hips=(0, height, 0), pelvis=(-6, 2, 0), chest=(0, 2, lean), head=(0, 4, lean * 2), look=0,
                lh=near(0.36, -0.44, 0.1), rh=near(0.36, -0.44, 0.1))


take_down("Frying_Pan", "Tent peg", held="Frying_Pan", distance=1.45, attacker=[
    key(0, ARMED),
    windup(0.18, RAISED),
    contact(0.28, "Weapon", BONK, held=cut(10, 58, on("head", (0, 1, -0.5), 0.11))),
    key(0.45, RAISED, ease="snap"),
    contact(0.56, "Weapon", BONK, hips=(0, 0.74, 0.16), held=cut(10, 68, on("head", (0, 1, -0.3), 0.11))),
    key(0.68, CROUCH, held=swing(14, 40, -30, 0.50), ease="snap"),
    Leap(0.69, 1.00, 0.38),
    key(0.84, RAISED, HEELS_UP, lh=SKY),
    contact(0.98, "Weapon", BONK, hips=(0, 0.68, 0.14), chest=(22, 14, -6),
            held=cut(8, 80, on("head", (0, 1, -0.2), 0.11))),
    key(1.08, hips=(0, 0.62, 0.14), held=swing(10, 80, 45, 0.54), ease="snap"),
    key(1.38, FOREHAND, hips=(-0.10, 0.60, -0.16), pelvis=(-60, 6, 0), held=swing(104, -45, -100, 0.62)),
    contact(1.50, "Weapon", DRIVE_R, hips=(0, 0.60, 0.16), pelvis=(6, 12, 0), chest=(12, 6, 6),
            held=cut(112, 70, on("head", (-0.6, -0.4, -0.7))), lh=RIBS),
    follow(1.63, hips=(0.04, 0.82, 0.26), pelvis=(40, -8, 0), chest=(40, -14, -8), held=swing(140, 165, 215, 0.58),
           lh=BACK),
    key(1.90, hips=(0.03, 0.80, 0.23), held=swing(136, 158, 200, 0.56)),
    key(2.20, ARMED),
], victim=[
    key(0, STUNNED),
    reel(0.28, pose(SQUASHED, hips=(0, 0.56, 0), chest=(0, 8, 0)), nailed(0.76, 0)),
    reel(0.56, pose(SQUASHED, hips=(0, 0.42, 0), chest=(0, 8, 0)), nailed(0.64, 5)),
    reel(0.98, pose(SQUASHED, hips=(0, 0.30, -0.06)), nailed(0.52, -5)),
    key(1.22, nailed(0.40, 10)),
    key(1.38, nailed(0.44, -8)),
    reel(1.50, pose(LIFTED, at=-0.15, flip=-25, hips=(0, 0.62, 0)), nailed(0.46, 0)),
    Leap(1.50, 2.12, 0.95),
    key(1.78, TUCK, at=-0.9, flip=-210, chest=(0, 24, 0), head=(0, 20, 0), lh=WIDE, rh=WIDE, ease="even"),
    crash(2.12, -1.9, -450),
])
