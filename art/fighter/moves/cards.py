"""The fight cards. Each starts and ends in the guard, on the spot: the game's motion warp closes the distance."""

from poses import *

strike("Punch_ST_001", "Jab", "Forward", "Hit_HighFront", distance=1.4, steps=[
    key(0, GUARD),
    windup(0.10, hips=(0.02, 0.66, -0.10), pelvis=(-8, 8, 0), chest=(28, 6, 0), head=(0, 8, 0),
           lh=near(0.10, 0.0, 0.18, elbow=15)),
    contact(0.17, "LeftHand", DRIVE_L, hips=(0, 0.74, 0.14), pelvis=(-48, 8, -6), chest=(-24, 2, -6),
            lh=to(on("head", (0, -0.35, -1)), 30, 20)),
    follow(0.24, hips=(0, 0.72, 0.22), chest=(-28, 2, -9), lh=to(on("head", (0, -0.7, -1), -0.04), 30, 20)),
    key(0.42, GUARD),
])

strike("Punch_ST_002", "Gut punch", "Forward", "Hit_Body", distance=1.4, steps=[
    key(0, GUARD),
    windup(0.13, LOAD_R, rh=near(0.16, -0.26, -0.06, twist=-50), lh=near(0.10, -0.04, 0.54)),
    contact(0.22, "RightHand", DRIVE_R, hips=(0, 0.55, 0.24), pelvis=(22, 22, 0), chest=(34, 6, 0), lf=LUNGE,
            rh=to(on("belly", (0, 0.3, -1)), 10, 10), lh=RIBS),
    follow(0.30, hips=(0, 0.52, 0.30), pelvis=(28, 26, 0), chest=(40, 8, 0), rh=to(on("belly", (0, 0.3, -1), -0.10)),
           lh=BACK),
    key(0.52, GUARD),
])

strike("Punch_ST_003", "Left hook", "Right", "Hit_HighRight", steps=[
    key(0, GUARD),
    windup(0.14, LOAD_L, lh=near(0.50, -0.06, 0.02, elbow=60)),
    contact(0.23, "LeftHand", DRIVE_L, hips=(0.03, 0.77, 0.33), lh=to(on("head", (1, -0.2, -0.7)), 80)),
    follow(0.32, PAST_L, hips=(-0.03, 0.72, 0.34), chest=(-42, 10, 6), lh=near(-0.16, 0.08, 0.46, elbow=80), rh=RIBS),
    key(0.52, GUARD),
])

strike("Punch_ST_004", "Spinning backfist", "Right", "Hit_HighRight", distance=1.4, steps=[
    key(0, GUARD),
    key(0.08, hips=(0.03, 0.69, 0.10), pelvis=(-10, 10, 0), chest=(24, 6, 0)),
    windup(0.20, spin=-150, hips=(0.08, 0.76, 0.26), pelvis=(-20, 6, 0), chest=(10, 4, 0), head=(-40, 0, 0),
           rf=air(0.04, -0.50, -0.05), rh=near(-0.18, 0, 0.34, elbow=70), lh=CHIN),
    contact(0.28, "RightHand", spin=-262, hips=(0.08, 0.78, 0.30), pelvis=(-10, 0, 4), chest=(-10, 0, 6),
            head=(-55, 0, 0), look=0,
            rh=to(on("head", (1, -0.2, -0.8)), 60), lh=WIDE, ease="even"),
    follow(0.38, spin=-345, hips=(0.02, 0.72, 0.16), pelvis=(-26, 8, 0), chest=(-26, 4, 0), head=(0, 0, 0), look=1,
           rh=near(0.62, 0.02, -0.12), lh=FORE, rf=REAR, ease="burst"),
    key(0.58, GUARD, spin=-360),
])

strike("Punch_ST_005", "Diving elbow", "Downwards", "Hit_Overhead", distance=1.25, steps=[
    key(0, GUARD),
    key(0.08, CROUCH, rh=COCKED),
    Leap(0.09, 0.36, 0.36),
    windup(0.21, KNEE_UP, hips=(0, 0.84, 0.22), pelvis=(-24, -8, 0), chest=(-14, -18, -10), rh=near(0.10, 0.42, -0.14),
           lh=near(0, 0.04, 0.56)),
    contact(0.29, "RightLowerArm", HEELS_UP, hips=(0.06, 0.86, 0.44), pelvis=(22, 12, 0), chest=(26, 10, 0),
            rh=near(0.02, 0.26, 0.20), lh=BACK),
    follow(0.39, SLAM, hips=(0.03, 0.60, 0.26), chest=(34, 16, 8), rh=near(-0.06, 0.04, 0.28), lf=LUNGE, ease="flow"),
    key(0.62, GUARD),
])

strike("Punch_ST_006", "Uppercut", "Upwards", "Hit_Launched", distance=1.2, steps=[
    key(0, GUARD),
    windup(0.16, hips=(-0.06, 0.53, 0), pelvis=(-44, 20, 8), chest=(-24, 16, 12),
           rh=near(0.14, -0.48, -0.02, twist=-70)),
    contact(0.25, "RightHand", DRIVE_R, hips=(0.02, 0.76, 0.30), pelvis=(16, 2, 0), chest=(26, -4, -6),
            rh=to(on("head", (0, -0.8, -0.8)), 0, -70), lh=RIBS),
    follow(0.36, hips=(0.04, 0.86, 0.34), pelvis=(36, -4, -4), chest=(34, -14, -14), head=(0, -16, 0),
           rh=near(0.14, 0.64, 0.22, twist=-70), lh=BACK),
    key(0.60, GUARD),
])

strike("Kick_ST_001", "Push kick", "Forward", "Hit_Body", distance=1.45, steps=[
    key(0, GUARD),
    windup(0.16, hips=(0.08, 0.80, 0.12), pelvis=(0, -4, 0), chest=(-10, 20, 0), rf=air(0, -0.16, 0.28, point=-10)),
    contact(0.24, "RightFoot", hips=(0.08, 0.80, 0.32), pelvis=(16, -30, 0), chest=(-20, 8, 0),
            rf=to(on("belly", (0, 0.3, -1), 0.10), 0, -10), rh=BACK, lh=FORE),
    follow(0.31, hips=(0.08, 0.78, 0.39), pelvis=(20, -36, 0), rf=to(on("belly", (0, 0.3, -1), -0.02), 0, -5)),
    key(0.42, hips=(0.06, 0.78, 0.16), pelvis=(-6, -4, 0), chest=(0, 10, 0), rf=air(0, -0.36, 0.14), rh=RIBS),
    key(0.56, GUARD),
])

strike("Kick_ST_002", "Roundhouse", "Left", "Hit_HighLeft", distance=1.3, steps=[
    key(0, GUARD),
    key(0.09, LOAD_R, hips=(0.04, 0.70, 0.10), lf=STEP),
    windup(0.18, hips=(0.12, 0.84, 0.32), pelvis=(20, 0, -32), chest=(-30, 0, 8),
           rf=air(0.34, -0.22, -0.10, knee=45, point=55), rh=FORE),
    contact(0.26, "RightFoot", hips=(0.10, 0.90, 0.42), pelvis=(68, -10, -58), chest=(-34, 8, 14),
            rf=to(on("head", (-0.8, -0.7, -0.6), 0.08), 20, 60), rh=BACK, lh=CHIN),
    follow(0.34, pelvis=(104, -8, -54), chest=(-44, 8, 14), rf=air(0.58, -0.18, 0.26, knee=20, point=60)),
    key(0.48, hips=(0.08, 0.78, 0.22), pelvis=(14, 4, -12), chest=(-16, 6, 0), rf=air(0.10, -0.42, -0.06), rh=CHIN),
    key(0.64, GUARD),
])

strike("Kick_ST_003", "Flying knee", "Upwards", "Hit_Launched", distance=1.2, steps=[
    key(0, GUARD),
    windup(0.14, CROUCH, hips=(0, 0.55, 0.10), lh=near(0, 0.26, 0.52), rh=near(0, 0.26, 0.52)),
    Leap(0.15, 0.46, 0.32),
    contact(0.26, "RightLowerLeg", hips=(0, 0.86, 0.52), pelvis=(14, -30, 0), chest=(-10, 6, 0),
            rf=air(0, -0.20, 0.13, point=60),
            lf=air(0.02, -0.60, -0.26, point=60), lh=BACK, rh=BACK),
    follow(0.34, hips=(0, 0.88, 0.55), pelvis=(18, -38, 0), chest=(-10, -4, 0)),
    key(0.48, GUARD, hips=(0, 0.72, 0.20), lf=STEP, lh=WIDE, rh=RIBS),
    key(0.54, GUARD, CROUCH, hips=(0, 0.62, 0.14), lf=STEP),
    key(0.68, GUARD),
])

strike("Kick_ST_004", "Backflip kick", "Upwards", "Hit_Launched", distance=1.2, steps=[
    key(0, GUARD),
    windup(0.14, CROUCH, hips=(0, 0.52, 0.16), lh=BACK, rh=BACK),
    Leap(0.15, 0.55, 0.50),
    contact(0.25, "RightFoot", flip=-62, hips=(0, 0.78, 0.40), pelvis=(0, 0, 0), chest=(0, -14, 0), look=0,
            rf=to(on("head", (0, -0.8, -0.8), 0.08), 0, 40), lf=air(0.04, -0.52, -0.12), lh=WIDE, rh=WIDE),
    follow(0.35, flip=-175, hips=(0, 0.92, 0.26), rf=air(0, -0.50, 0.44, point=55), lf=air(0.04, -0.56, -0.30),
           ease="even"),
    key(0.45, TUCK, flip=-285, hips=(0, 0.80, 0.08), chest=(0, 20, 0), ease="even"),
    key(0.55, GUARD, CROUCH, flip=-360, hips=(0, 0.58, 0), lh=WIDE, rh=WIDE),
    key(0.70, GUARD),
])

strike("Prop_ST_001", "Bottle", "Left", "Hit_HighLeft", held="Bottle", distance=1.5, steps=[
    key(0, ARMED),
    windup(0.17, LOAD_R, hips=(-0.04, 0.78, -0.10), chest=(-30, -16, -4), held=swing(32, -14, -95, 0.56),
           lh=near(0.14, 0.10, 0.58)),
    contact(0.27, "Weapon", DRIVE_R, held=cut(38, 50, on("head", (-0.6, 0.6, -0.6))), lh=RIBS),
    follow(0.36, PAST_R, chest=(40, 24, -4), held=swing(38, 150, 150, 0.58), lh=BACK),
    key(0.58, ARMED),
])

strike("Prop_ST_002", "Fish slap", "Right", "Hit_Spin", held="Fish", distance=1.55, steps=[
    key(0, ARMED),
    key(0.08, pelvis=(0, 8, 0), chest=(24, 6, 0), held=swing(-45, 80, -10, 0.44), lh=RIBS),
    windup(0.19, LOAD_L, pelvis=(26, 10, 0), chest=(50, 6, 0), held=swing(-84, 30, -70, 0.44), lh=BACK),
    contact(0.29, "Weapon", hips=(0, 0.75, 0.18), pelvis=(12, 4, 0), chest=(10, -2, 0), lf=STEP,
            held=cut(-92, 68, on("head", (1, -0.2, -0.3)))),
    follow(0.39, PAST_L, pelvis=(-30, -4, 0), chest=(-30, -14, -6), held=swing(-104, 185, 200, 0.62), lh=WIDE),
    key(0.52, GUARD, held=swing(-30, 125, 70, 0.46, yaw=-30), lf=STEP, hips=(0, 0.73, 0.14)),
    key(0.66, ARMED),
])

strike("Punch_TD_001", "Flying haymaker", "Forward", "KnockDown", distance=1.4, steps=[
    key(0, GUARD),
    key(0.10, LOAD_R, hips=(-0.04, 0.58, -0.08), rh=BACK),
    Leap(0.12, 0.43, 0.26),
    windup(0.24, KNEE_UP, hips=(0, 0.84, 0.04), pelvis=(-42, -4, 0), chest=(-38, -12, 0),
           rh=near(0.40, 0.22, -0.14, elbow=50),
           lh=near(0.22, 0.06, 0.56)),
    contact(0.33, "RightHand", hips=(0, 0.86, 0.14), pelvis=(16, 42, 0), chest=(40, 0, 0),
            rh=to(on("head", (0, 0.2, -1)), 40, 20), lh=BACK,
            lf=air(0.02, -0.40, 0.16), rf=air(0.02, -0.62, -0.26, point=60)),
    follow(0.45, PAST_R, hips=(0.04, 0.58, 0.32), pelvis=(28, 32, 0), lf=LUNGE, rf=REAR_PUSH, rh=to((0.15, 0.75, 1.25)),
           ease="burst"),
    key(0.70, GUARD),
])

CLASPED = near(-0.17, 0.10, 0.60)
strike("Punch_TD_002", "Double hammer", "Downwards", "KnockDown_Flatten", distance=1.3, steps=[
    key(0, GUARD),
    key(0.10, CROUCH, lh=HANG, rh=HANG),
    Leap(0.12, 0.44, 0.44),
    windup(0.27, HEELS_UP, hips=(0, 0.84, 0.18), pelvis=(0, -10, 0), chest=(0, -26, 0), lh=near(-0.10, 0.70, -0.04),
           rh=near(-0.10, 0.70, -0.04)),
    contact(0.36, "RightHand", TUCK, hips=(0, 0.86, 0.28), pelvis=(0, 14, 0), chest=(0, 14, 0),
            rh=to(on("head", (-0.35, 0.9, -0.6))),
            lh=to(on("head", (0.35, 0.9, -0.6)))),
    follow(0.46, SLAM, hips=(0, 0.52, 0.12), chest=(0, 22, 0), lh=near(-0.17, -0.06, 0.62), rh=near(-0.17, -0.06, 0.62),
           ease="burst"),
    key(0.70, GUARD),
])

strike("Kick_TD_001", "Dragon sweep", "Right", "KnockDown_Sweep", distance=1.33, steps=[
    key(0, GUARD),
    key(0.09, CROUCH, hips=(0.06, 0.56, 0.16), chest=(24, 14, 0)),
    windup(0.22, spin=-140, hips=(0.12, 0.40, 0.34), pelvis=(-10, 34, 0), chest=(-10, 18, 0), look=0.4,
           rf=air(0.50, -0.30, 0.10, point=10),
           lh=near(0.10, -0.22, 0.50), rh=near(0.10, -0.22, 0.50), lf=floor(0.18, 0.36, 0, 35)),
    contact(0.31, "RightFoot", spin=-255, pelvis=(-10, 24, -18), head=(-45, 0, 0),
            rf=to(on("shins", (1, -0.8, -0.4), 0.08), 0, 10), rh=WIDE,
            ease="even"),
    follow(0.43, spin=-350, hips=(0.08, 0.44, 0.22), pelvis=(-20, 26, -8), head=(0, 0, 0), look=1,
           rf=air(0.52, -0.36, -0.02), ease="burst"),
    key(0.54, GUARD, CROUCH, spin=-360),
    key(0.70, GUARD),
])

strike("Prop_TD_001", "Chair shot", "Left", "KnockDown_Spin", held="Chair", distance=1.55, steps=[
    key(0, TWO_HANDED),
    windup(0.23, LOAD_R, hips=(-0.06, 0.76, -0.14), pelvis=(-55, -8, 0), chest=(-42, -14, 0),
           held=swing(58, -5, -85, 0.46),
           lf=air(0, -0.38, 0.28)),
    contact(0.34, "Weapon", DRIVE_R, hips=(0, 0.72, 0.14), pelvis=(4, 6, 0), chest=(10, 2, 0),
            held=cut(66, 66, on("head", (-1, 0.3, -0.4)))),
    follow(0.46, PAST_R, chest=(50, 20, -6), held=swing(66, 178, 200, 0.48)),
    key(0.70, TWO_HANDED),
])
