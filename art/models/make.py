"""Writes the skins, the weapons and the props."""

import rig
from modelling.detail import coarser
from modelling.export import Model, wanted
from props import PROPS
from skins import SKINS
from weapons import HELD, WORN


# A lighter skin is built at this scale of detail, which leaves it about half the triangles: round sections lose sides
# by its square root, and sculpts keep enough to hold their outline. It is drawn where the ball round the skin at rest
# covers less than this share of the view's height: for the opponents across a brawl, but not for the player's own
# fighter, those of a duel, the winner, the figures of the menu and the shops, or in the items' videos.
LIGHTER, LIGHTER_BELOW = 0.25, 0.3


def write_skin(name, make):
    model = Model(rig.gltf_nodes())
    matrices = model.accessor(rig.inverse_bind_matrices(), "MAT4")
    skin = model.add("skins", {"joints": list(range(len(rig.BONES))), "skeleton": 0, "inverseBindMatrices": matrices})
    model.add_mesh("Body", make(), "Toon", skin=skin)
    with coarser(LIGHTER):
        model.add_lighter("Body", make(), "Toon", LIGHTER_BELOW, skin=skin)
    model.publish(f"skins/{name}")


def write_item(folder, name, mesh):
    model = Model(roots=())
    model.add_mesh(name, mesh, "Toon")
    model.publish(f"{folder}/{name}")


for name in filter(wanted, SKINS):
    write_skin(name, SKINS[name])
for name in filter(wanted, WORN):
    left = WORN[name]()
    write_item("weapons", f"{name}_Left", left)
    write_item("weapons", name, left.scale(-1, 1, 1))
for folder, items in (("weapons", HELD), ("props", PROPS)):
    for name in filter(wanted, items):
        write_item(folder, name, items[name]().turn(x=90).at(*rig.GRIP))
