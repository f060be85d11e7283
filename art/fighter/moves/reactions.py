"""Being hit. A left or right in a name is the side of the victim that the blow lands on."""

from poses import *


def stagger(name, struck, reeling, back=0.25, length=0.50):
    """Snaps to `struck`, is driven back a step while going on to `reeling`, and gathers itself."""
    move(name, "Reaction", [
        key(0, GUARD),
        key(0.05, struck, at=-back * 0.3, ease="snap"),
        key(0.19, reeling, at=-back * 0.85, rf=floor(-0.27, -0.12 - back * 0.15, -45),
            lf=air(0.04, -0.54, 0.30, point=0)),
        key(length * 0.74, GUARD, at=-back, hips=(0, 0.70, -0.02), chest=(6, 14, 0), head=(0, 8, 0),
            lh=near(0, -0.10, 0.44)),
        key(length, GUARD),
    ])


stagger("Hit_HighFront", SNAPPED, pose(SNAPPED, chest=(4, -26, 4), head=(6, -20, 8), lh=near(0.3, 0, 0.46)), back=0.2,
        length=0.45)
stagger("Hit_HighLeft", twisted(1), twisted(1, 1.25))
stagger("Hit_HighRight", twisted(-1), twisted(-1, 1.25))
stagger("Hit_Body", FOLDED, pose(CLUTCHING, hips=(0, 0.70, -0.14), chest=(4, 38, 0)), back=0.38, length=0.55)
stagger("Hit_Overhead", SQUASHED, pose(SQUASHED, hips=(0, 0.52, 0), head=(0, 16, 16), lh=near(0.1, 0.36, 0.24),
        rh=near(0.1, 0.36, 0.24)),
        back=0.42, length=0.55)

move("Hit_Low", "Reaction", [
    key(0, GUARD),
    key(0.07, hips=(-0.06, 0.72, -0.08), pelvis=(-30, 16, -12), chest=(0, 14, -8), look=0.4, lf=air(-0.12, -0.40, 0.06),
        lh=WIDE,
        rh=near(0.4, 0.2, 0.2), ease="snap"),
    key(0.22, at=-0.06, hips=(-0.10, 0.76, -0.14), pelvis=(-20, 14, 6), chest=(10, 22, 0), lf=air(0, -0.26, 0.22),
        lh=near(0, -0.30, 0.46)),
    key(0.38, GUARD, at=0, hips=(0, 0.69, 0), chest=(6, 14, 0)),
    key(0.52, GUARD),
])

move("Hit_Launched", "Reaction", [
    key(0, GUARD),
    Leap(0.02, 0.42, 0.42),
    key(0.08, LIFTED, at=-0.08, ease="snap"),
    key(0.25, LIFTED, at=-0.28, pelvis=(-8, -22, 0), head=(0, -18, 0), lh=near(0.46, 0.22, 0.24),
        rh=near(0.50, 0.10, 0.20),
        lf=air(0.08, -0.46, 0.20), rf=air(0.08, -0.52, -0.06)),
    key(0.42, DAZED, at=-0.45, hips=(0, 0.76, -0.03), lh=WIDE, rh=WIDE),
    key(0.50, CROUCH, head=(0, 16, 0), lh=near(0.3, -0.3, 0.3), rh=near(0.3, -0.3, 0.3), ease="snap"),
    key(0.72, GUARD),
])

move("Hit_Spin", "Reaction", [
    key(0, GUARD),
    key(0.05, twisted(-1), ease="snap"),
    Leap(0.05, 0.38, 0.14),
    key(0.20, DANGLE, at=-0.18, spin=170, hips=(0, 0.80, 0), lh=WIDE, rh=WIDE, ease="even"),
    key(0.38, DAZED, at=-0.32, spin=360, chest=(24, 0, -12), head=(24, 0, -16), lh=WIDE, rh=WIDE),
    key(0.50, DAZED, hips=(-0.03, 0.69, 0), chest=(-6, 12, 8), head=(-14, 8, 14)),
    key(0.70, GUARD),
])


def knock_down(name, fall, lands, at):
    """`fall` runs up to the moment that the back hits the floor."""
    move(name, "KnockDown", [key(0, GUARD), fall, crash(lands, at), get_up(lands + 0.62, at - 0.25)])


knock_down("KnockDown", lands=0.45, at=-1.35, fall=[
    key(0.05, SNAPPED, DANGLE, at=-0.10, ease="snap"),
    Leap(0.05, 0.45, 0.42),
    key(0.22, FLYING, at=-0.68, flip=-55, hips=(0, 0.56, 0.05), ease="even"),
])
knock_down("KnockDown_Spin", lands=0.52, at=-1.2, fall=[
    key(0.05, twisted(1), at=-0.06, ease="snap"),
    Leap(0.05, 0.52, 0.55),
    key(0.22, SPREAD, at=-0.5, flip=-55, screw=-150, hips=(0, 0.60, 0.05), ease="even"),
    key(0.44, SPREAD, at=-1.02, flip=-84, screw=-360, hips=(0, 0.34, 0.12), ease="even"),
])
knock_down("KnockDown_Sweep", lands=0.45, at=-0.75, fall=[
    Leap(0.02, 0.45, 0.48),
    key(0.10, FLYING, at=-0.34, flip=-44, hips=(0, 0.70, 0.10), lh=SKY, rh=WIDE, lf=air(0.04, -0.44, 0.48),
        ease="snap"),
    key(0.28, FLYING, at=-0.60, flip=-108, hips=(0, 0.48, 0.15), lh=WIDE, rh=SKY, rf=air(0.10, -0.44, 0.46)),
])
knock_down("KnockDown_Flatten", lands=0.50, at=-0.9, fall=[
    key(0.06, SQUASHED, hips=(0, 0.36, -0.14), ease="snap"),
    key(0.14, SQUASHED, hips=(0, 0.38, -0.22), pelvis=(-6, -10, 0)),
    Leap(0.16, 0.50, 0.30),
    key(0.30, SPREAD, at=-0.48, flip=-35, hips=(0, 0.62, 0)),
])

move("GetUp", "Reaction", [key(0, LYING, flip=-90), get_up(0.05, 0)])

move("Die", "Victim", [
    key(0, STUNNED),
    key(0.25, SNAPPED, hips=(0, 0.74, -0.08), lh=HANG, rh=HANG),
    key(0.42, FLYING, at=-0.35, flip=-40, hips=(0, 0.58, 0.05), lf=air(0.1, -0.62, 0.1), rf=air(0.1, -0.62, 0.04),
        ease="hit"),
    crash(0.58, -0.65, slide=0.1),
])
