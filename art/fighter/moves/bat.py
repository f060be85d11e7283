"""The bat: big, flat, two-handed swings."""

from poses import *

AT_BAT = pose(LOAD_R, hips=(-0.06, 0.72, -0.14), pelvis=(-62, 4, 0), chest=(-34, 0, 0),
              held=swing(62, 22, -55, 0.42, shift=(0, -0.08, 0)), both=1)
SLUG = pose(DRIVE_R, hips=(0, 0.70, 0.14), pelvis=(8, 0, 0), chest=(4, 2, 4))
WRAPPED = pose(hips=(0.04, 0.73, 0.18), pelvis=(44, -4, 0), chest=(48, -8, 0), held=swing(104, 186, 262, 0.44))

strike("Bat_Super_1", "Line drive", "Left", "Hit_HighLeft", held="Bat", distance=1.55, steps=[
    key(0, TWO_HANDED),
    windup(0.17, AT_BAT, lf=air(0, -0.42, 0.22)),
    contact(0.27, "Weapon", SLUG, held=cut(92, 68, on("head", (-1, -0.3, -0.3)))),
    follow(0.38, WRAPPED),
    through(0.48, held=swing(60, 150, 120, 0.40)),
    key(0.58, TWO_HANDED),
])

strike("Bat_Super_2", "Rib cracker", "Right", "Hit_Body", held="Bat", distance=1.55, steps=[
    key(0, TWO_HANDED),
    windup(0.17, LOAD_L, hips=(0.08, 0.62, 0), pelvis=(26, 12, 0), chest=(50, 8, 0), held=swing(-72, 10, -65, 0.42)),
    contact(0.27, "Weapon", hips=(0, 0.56, 0.22), pelvis=(-4, 16, 0), chest=(0, 8, 0), lf=LUNGE,
            held=cut(-86, 72, on("belly", (1, 0.3, -0.3)))),
    follow(0.38, hips=(-0.04, 0.56, 0.26), pelvis=(-46, 14, 0), chest=(-40, 6, 0), held=swing(-92, 188, 215, 0.60),
           both=0, lh=WIDE),
    key(0.58, TWO_HANDED),
])

strike("Bat_Super_3", "Tee shot", "Upwards", "Hit_Launched", held="Bat", distance=1.45, steps=[
    key(0, TWO_HANDED),
    windup(0.22, AT_BAT, hips=(-0.08, 0.70, -0.10), pelvis=(-58, 14, 0), chest=(-40, 8, -10),
           held=swing(112, -30, -110, 0.48)),
    through(0.28, held=swing(132, 50, 0, 0.46)),
    contact(0.33, "Weapon", SLUG, hips=(0, 0.70, 0.22), chest=(4, 4, 16),
            held=cut(145, 100, on("head", (-0.3, -1, -0.6)))),
    follow(0.45, hips=(0.04, 0.84, 0.24), pelvis=(40, -10, 0), chest=(40, -20, 10), held=swing(138, 172, 255, 0.52)),
    through(0.58, held=swing(80, 135, 120, 0.42)),
    key(0.70, TWO_HANDED),
])

take_down("Bat", "Home run", held="Bat", distance=1.6, attacker=[
    key(0, TWO_HANDED),
    windup(0.15, LOAD_R, held=swing(20, 150, 75, 0.30, shift=(-0.22, 0, -0.06))),
    contact(0.25, "Weapon", DRIVE_L, hips=(0, 0.68, -0.02), pelvis=(-26, 4, 0), chest=(0, 2, 0),
            held=cut(20, 90, on("belly", (0, 0.6, -1)), 0.83)),
    key(0.34, hips=(0, 0.65, 0.10), ease="snap"),
    # Calls the shot.
    key(0.58, GUARD, hips=(0, 0.80, -0.06), pelvis=(-50, -4, 0), chest=(-16, -10, 6), head=(0, -14, 0), both=0,
        lh=near(0.46, 0.34, 0.34),
        held=swing(25, 100, -55, 0.34, yaw=-60)),
    key(0.80, hips=(0, 0.79, -0.04), lh=near(0.48, 0.38, 0.34)),
    key(0.98, AT_BAT, head=(0, 0, 0)),
    key(1.18, AT_BAT, hips=(-0.06, 0.78, -0.22), pelvis=(-74, -4, 0), chest=(-40, -4, 0),
        held=swing(62, 2, -90, 0.44, shift=(0, -0.06, 0)), lf=air(0, -0.26, 0.22)),
    contact(1.30, "Weapon", SLUG, held=cut(96, 70, on("head", (-0.7, -0.5, -0.6)))),
    follow(1.43, WRAPPED),
    through(1.60, held=swing(80, 140, 160, 0.48)),
    # Shades its eyes and watches it go.
    key(1.75, hips=(0, 0.81, 0.16), pelvis=(6, -2, 0), chest=(0, -8, 0), head=(0, -16, 0), both=0,
        lh=near(-0.12, 0.42, 0.30, elbow=60),
        held=swing(40, 165, 110, 0.52, yaw=-20)),
    key(2.00, head=(0, 0, 0), chest=(0, 2, 0)),
    key(2.25, TWO_HANDED),
], victim=[
    key(0, STUNNED),
    reel(0.25, FOLDED),
    key(0.52, CLUTCHING),
    key(0.85, CLUTCHING, hips=(0.03, 0.72, -0.06), chest=(4, 18, -8), head=(0, -16, -10)),
    reel(1.30, pose(twisted(1), DANGLE, at=-0.2, flip=-20), pose(DAZED, head=(0, -10, 10))),
    Leap(1.30, 2.05, 1.2),
    key(1.58, SPREAD, at=-1.2, flip=-70, screw=-300, hips=(0, 0.70, 0), ease="even"),
    key(1.94, SPREAD, at=-2.5, flip=-88, screw=-720, hips=(0, 0.34, 0.1), ease="even"),
    crash(2.05, -2.9, slide=0.35),
])
