"""Spoils sound clips, one fault at a time, to see that the check notices."""

import unittest

import bake
import check
from animator.clip import read_clip
from animator.language import MOVES
from animator.space import X, Y, Z, about


def shift(offset):
    def spoil(body):
        body.at = {bone: place + offset for bone, place in body.at.items()}

    return spoil


def wrench(bone, angle):
    def spoil(body):
        body.turn[bone] = body.turn[bone] @ about(X, angle)

    return spoil


def hand_on_heart(body):
    body.at["RightHand"] = body.at["Chest"]


# The check, a clip, the frames to spoil and how.
CASES = [
    (check.floor_penetration, "Idle", slice(5, 6), shift(Y * -0.04)),
    (check.sliding_feet, "Idle", slice(20, None), shift(Z * 0.03)),
    (check.sliding_feet, "Run", slice(3, 7), shift(Z * 0.03)),
    (check.loop_seam, "Stunned", slice(-1, None), wrench("Head", 3)),
    (check.jumping_joints, "Idle", slice(20, None), wrench("LeftHand", 60)),
    (check.missed_blows, "Bat_TakeDown", slice(None), shift(Z * -0.4)),
    (check.missed_blows, "Boxing_Gloves_Super_2", slice(None), shift(Z * 0.1)),
    (check.weapon_in_own_body, "Staff_Super_1", slice(0, 1), hand_on_heart),
    (check.partners_overlap, "Gauntlet_TakeDown", slice(0, 1), shift(Z * 1.0)),
    (check.unfinished_fall, "Die", slice(-1, None), wrench("Head", 5)),
]


class CheckTest(unittest.TestCase):
    def test_each_fault_is_found_only_once_it_is_there(self):
        for finder, name, frames, spoil in CASES:
            with self.subTest(check=finder.__name__, clip=name):
                bodies = read_clip(bake.clip_path(name))[0]
                self.assertEqual(list(finder(MOVES[name], bodies)), [])
                for body in bodies[frames]:
                    spoil(body)
                self.assertNotEqual(list(finder(MOVES[name], bodies)), [])
