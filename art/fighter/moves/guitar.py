"""The guitar: a rock star's last number."""

from poses import *

OVERHEAD = pose(ARCH, hips=(0, 0.80, -0.10), pelvis=(-30, -12, 0), chest=(-16, -26, 0), held=swing(26, -8, -105, 0.54),
                both=1)
SMASH = pose(SLAM, hips=(0, 0.46, 0.16), lf=floor(0.30, 0.50, 15), held=swing(8, 135, 108, 0.50))
STRUMMING = pose(GUARD, hips=(0, 0.62, 0), pelvis=(-10, -10, 0), chest=(0, -16, 0), look=0, head=(0, -16, 0),
                 lf=floor(0.36, 0.36, 20),
                 held=swing(58, 100, 176, 0.34, shift=(-0.14, -0.02, 0)), both=0)

strike("Guitar_Super_1", "Upstroke", "Upwards", "Hit_HighFront", held="Guitar", distance=1.5, steps=[
    key(0, TWO_HANDED),
    windup(0.18, LOAD_R, hips=(-0.06, 0.58, -0.08), pelvis=(-52, 18, 0), held=swing(112, 0, -50, 0.46)),
    contact(0.28, "Weapon", DRIVE_R, hips=(0, 0.68, 0.18), pelvis=(4, 0, 0), chest=(6, -4, 10),
            held=cut(140, 92, on("head", (-0.4, -1, -0.6)))),
    follow(0.40, hips=(0, 0.80, 0.06), pelvis=(24, -18, 0), chest=(24, -24, 0), held=swing(152, 160, 195, 0.54),
           lf=air(0.02, -0.26, 0.52)),
    key(0.62, TWO_HANDED),
])

strike("Guitar_Super_2", "Pirouette", "Right", "Hit_HighRight", held="Guitar", distance=1.6, steps=[
    key(0, TWO_HANDED),
    key(0.09, LOAD_L, held=swing(-70, 70, 0, 0.44), both=0, lh=RIBS),
    windup(0.23, spin=-170, hips=(0.08, 0.80, 0.20), pelvis=(0, -4, 0), chest=(0, -8, 0), look=0.3,
           held=swing(-92, 140, 90, 0.56),
           rf=air(0.06, -0.36, -0.26, point=50), lh=WIDE, ease="even"),
    contact(0.32, "Weapon", spin=-290, hips=(0.08, 0.81, 0.22), held=cut(-96, 140, on("head", (1, -0.2, -0.3))),
            ease="even"),
    follow(0.43, GUARD, spin=-360, hips=(0, 0.68, 0.08), pelvis=(-40, 0, 0), chest=(-26, -12, -8),
           held=swing(-100, 190, 195, 0.62), lh=SKY, ease="burst"),
    key(0.64, TWO_HANDED),
])

strike("Guitar_Super_3", "Encore", "Downwards", "Hit_Overhead", held="Guitar", distance=1.55, steps=[
    key(0, TWO_HANDED),
    key(0.09, CROUCH, held=swing(30, 70, -20, 0.42)),
    Leap(0.11, 0.45, 0.40),
    windup(0.27, OVERHEAD, hips=(0, 0.86, 0.04), lf=air(0.22, -0.18, 0.56, point=50),
           rf=air(0.16, -0.38, -0.46, point=55)),
    contact(0.37, "Weapon", DANGLE, hips=(0, 0.80, 0.14), pelvis=(0, 8, 0), chest=(4, 10, 0),
            held=cut(12, 72, on("head", (0, 1, -0.3), 0.11))),
    follow(0.48, SMASH, ease="burst"),
    key(0.70, TWO_HANDED),
])

take_down("Guitar", "Power chord", held="Guitar", distance=1.5, attacker=[
    key(0, TWO_HANDED),
    windup(0.17, LOAD_R, held=swing(75, 5, -70, 0.44)),
    contact(0.27, "Weapon", DRIVE_R, hips=(0, 0.72, 0.12), pelvis=(4, 4, 0), chest=(8, 2, 0),
            held=cut(90, 68, on("head", (-1, -0.2, -0.3)))),
    key(0.38, PAST_R, hips=(0.04, 0.70, 0.16), held=swing(84, 170, 185, 0.46), ease="snap"),
    # Windmills a chord while the victim spins.
    key(0.58, STRUMMING, lh=near(0.34, 0.52, 0.06)),
    key(0.68, hips=(0, 0.56, 0), chest=(0, 16, 0), head=(0, 26, 0), lh=near(-0.10, -0.36, 0.40), ease="hit"),
    through(0.76, lh=near(0.46, -0.34, -0.20)),
    key(0.87, STRUMMING, lh=near(0.34, 0.52, 0.06)),
    key(0.97, hips=(0, 0.54, 0), chest=(0, 18, 0), head=(0, 28, 0), lh=near(-0.10, -0.36, 0.40), ease="hit"),
    Leap(1.09, 1.47, 0.52),
    key(1.08, CROUCH, look=1, head=(0, 0, 0), held=swing(50, 80, 30, 0.44), both=0.6),
    key(1.27, OVERHEAD, HEELS_UP, hips=(0, 0.86, 0.02)),
    contact(1.39, "Weapon", DANGLE, hips=(0, 0.76, 0.12), pelvis=(0, 8, 0), chest=(4, 10, 0),
            held=cut(12, 74, on("head", (0, 1, -0.3), 0.11))),
    follow(1.49, SMASH, hips=(0, 0.62, 0.06), pelvis=(0, 8, 0), chest=(4, 6, 0),
           held=cut(8, 76, on("head", (0, 1, -0.2), 0.11)), ease="burst"),
    key(1.62, hips=(0, 0.60, 0), held=swing(14, 90, 25, 0.48)),
    key(1.85, GUARD, hips=(0, 0.78, 0), chest=(10, -18, -8), head=(0, -18, 0), held=swing(18, 12, -8, 0.62), both=0,
        lh=near(0.44, 0.40, 0.14)),
    key(2.10, chest=(10, -22, -8)),
    key(2.35, TWO_HANDED),
], victim=[
    key(0, STUNNED),
    reel(0.27, twisted(1)),
    Leap(0.32, 0.80, 0.14),
    key(0.52, DANGLE, spin=-200, hips=(0, 0.80, 0), lh=WIDE, rh=WIDE, ease="even"),
    key(0.80, DAZED, spin=-360, chest=(-22, 0, 12), head=(-20, 0, 16), lh=WIDE, rh=WIDE),
    key(1.05, DAZED, hips=(0.05, 0.72, 0), chest=(8, 8, -12), head=(10, 6, -16)),
    reel(1.39, pose(SQUASHED, hips=(0, 0.32, -0.04)), pose(DAZED, chest=(0, 0, 0), head=(0, -22, 0))),
    key(1.52, SQUASHED, hips=(0, 0.34, -0.12)),
    Leap(1.53, 1.92, 0.40),
    key(1.68, SPREAD, at=-0.4, flip=-40, hips=(0, 0.60, 0)),
    crash(1.92, -0.95),
])
