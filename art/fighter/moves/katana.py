"""The katana: stillness, then one clean line."""

from poses import *

READY = pose(GUARD, held=swing(8, 132, 42, 0.40), both=1)
HIGH = pose(LOAD_R, hips=(-0.02, 0.78, -0.10), pelvis=(-44, -4, 0), chest=(-24, -10, 0), held=swing(40, 5, -60, 0.50),
            both=1)
CLEAVE = pose(DRIVE_R, hips=(0, 0.66, 0.20), pelvis=(2, 10, 0), chest=(10, 6, 0), lf=LUNGE)
SHEATHED = pose(hips=(0.04, 0.54, -0.04), pelvis=(24, 24, 0), chest=(44, 12, 0),
                held=swing(-98, 20, -72, 0.38, shift=(0, -0.26, 0)), both=0,
                lh=RIBS)
DRAW = pose(hips=(0, 0.58, 0.20), pelvis=(16, 12, 0), chest=(10, 4, 0), lf=LUNGE, lh=BACK)

strike("Katana_Super_1", "Falling leaf", "Left", "Hit_HighLeft", held="Katana", distance=1.6, steps=[
    key(0, READY),
    windup(0.17, HIGH),
    contact(0.25, "Weapon", CLEAVE, held=cut(42, 56, on("head", (-0.8, 0.3, -0.5)))),
    follow(0.33, hips=(0.04, 0.58, 0.28), pelvis=(24, 20, 0), chest=(34, 12, 0), held=swing(48, 152, 138, 0.50)),
    key(0.40, hips=(0.04, 0.59, 0.27)),
    key(0.56, READY),
])

strike("Katana_Super_2", "Quick draw", "Right", "Hit_HighRight", held="Katana", distance=1.65, steps=[
    key(0, READY),
    windup(0.19, SHEATHED),
    contact(0.27, "Weapon", DRAW, held=cut(-112, 74, on("chest", (1, 0.2, -0.5)))),
    follow(0.35, hips=(-0.02, 0.62, 0.30), pelvis=(-16, 6, 0), chest=(-26, -8, -8), held=swing(-122, 178, 178, 0.64),
           lh=near(0.56, -0.30, -0.10)),
    key(0.42, hips=(-0.02, 0.63, 0.29)),
    key(0.60, READY),
])

strike("Katana_Super_3", "Moon wheel", "Downwards", "Hit_Overhead", held="Katana", distance=1.6, steps=[
    key(0, READY),
    key(0.10, CROUCH, held=swing(35, 50, -30, 0.42)),
    Leap(0.11, 0.49, 0.70),
    key(0.22, TUCK, flip=110, hips=(0, 0.90, 0), pelvis=(0, 0, 0), chest=(0, 20, 0), look=0,
        held=swing(40, 50, -20, 0.46), ease="even"),
    windup(0.33, TUCK, flip=262, hips=(0, 0.80, 0.08), chest=(0, 0, 0), ease="even"),
    contact(0.42, "Weapon", DANGLE, flip=356, hips=(0, 0.76, 0.16), chest=(0, 12, 0), look=1,
            held=cut(8, 80, on("head", (0, 1, -0.4))), ease="even"),
    follow(0.51, SLAM, flip=360, hips=(0, 0.48, 0.22), held=swing(6, 138, 104, 0.50), ease="burst"),
    key(0.70, READY),
])

STIFF = pose(DAZED, hips=(0, 0.81, 0), pelvis=(0, -2, 0), chest=(0, -8, 0), head=(0, -8, 0), look=0,
             lh=near(0.40, -0.46, 0), rh=near(0.40, -0.46, 0))

take_down("Katana", "Already beaten", held="Katana", distance=1.55, attacker=[
    key(0, READY),
    key(0.20, SHEATHED),
    windup(0.42, SHEATHED, hips=(0.04, 0.50, -0.08), head=(0, 12, 0)),
    contact(0.50, "Weapon", DRAW, hips=(0, 0.58, 0.14), head=(0, 0, 0), held=cut(-100, 72, on("chest", (1, 0, -0.5)))),
    key(0.57, hips=(0, 0.66, 0.18), pelvis=(-22, 4, 0), chest=(-28, -6, -6), held=swing(-104, 170, 150, 0.60),
        ease="snap"),
    key(0.70, HIGH, hips=(0, 0.74, 0.08), held=swing(-40, 60, -30, 0.46), pelvis=(10, 0, 0), chest=(30, -6, 0)),
    contact(0.78, "Weapon", CLEAVE, held=cut(-42, 58, on("head", (0.8, 0.2, -0.5)))),
    key(0.85, hips=(0.04, 0.58, 0.22), pelvis=(-24, 18, 0), chest=(-26, 10, 0), held=swing(-50, 155, 135, 0.50),
        ease="snap"),
    key(1.02, ARCH, hips=(0, 0.80, 0.10), held=swing(24, 10, -55, 0.54), lf=air(0, -0.34, 0.26)),
    contact(1.11, "Weapon", CLEAVE, hips=(0, 0.74, 0.18), held=cut(8, 52, on("head", (0, 0.7, -0.7)))),
    follow(1.19, SLAM, hips=(0, 0.56, 0.14), lf=LUNGE, held=swing(26, 146, 118, 0.50, yaw=16)),
    key(1.42, hips=(0, 0.58, 0.13)),
    # Flicks the blade clean and looks away; only then does the victim fall.
    key(1.60, GUARD, hips=(0, 0.80, 0), pelvis=(0, 0, 0), chest=(20, 0, 0), held=swing(-40, 80, 0, 0.44), both=0,
        lh=RIBS),
    key(1.70, pelvis=(-24, 0, 0), chest=(-18, -4, 0), look=0, head=(-20, 14, 0), held=swing(-56, 172, 150, 0.62),
        ease="hit", role="kill"),
    key(2.10, hips=(0, 0.79, 0), head=(-24, 18, 0)),
    key(2.35, READY),
], victim=[
    key(0, STUNNED),
    key(0.25, DAZED),
    reel(0.50, pose(FOLDED, chest=(24, 20, 0), lh=WIDE, rh=WIDE)),
    reel(0.78, pose(twisted(-1, 0.9), rh=WIDE), pose(STIFF, chest=(-10, -4, 6))),
    reel(1.11, pose(STIFF, hips=(0, 0.70, 0), head=(0, 16, 0), lh=WIDE, rh=WIDE), STIFF),
    key(1.30, STIFF),
    key(1.52, head=(0, 22, 0)),
    key(1.70, head=(0, -6, 0)),
    # The cuts land all at once: it jolts, twists away from the blade and spins to the floor.
    key(1.78, STIFF, chest=(-14, -12, 0), head=(0, -26, 0), lh=WIDE, rh=WIDE, ease="snap"),
    key(1.92, STIFF, at=-0.30, spin=-45, flip=-22, hips=(0, 0.77, 0), chest=(-20, -6, 0), lh=WIDE, rh=WIDE,
        lf=air(0.06, -0.66, 0.02, point=0), rf=air(0.06, -0.66, 0, point=0), ease="hit"),
    key(2.04, at=-0.60, spin=-85, flip=-54, hips=(0, 0.54, 0.02), ease="even"),
    crash(2.14, -0.85, slide=0.12, askew=-100),
])
