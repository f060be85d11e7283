"""Bakes the moves into content/clips/, and writes their timings to moves.json."""

import argparse
import importlib
import json
import sys
from multiprocessing import Pool
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "lib"))

from animator.clip import write_clip
from animator.language import MOVES
from animator.performance import perform

CLIPS = HERE.parents[1] / "content" / "clips"

for source in sorted((HERE / "moves").glob("*.py")):
    importlib.import_module(f"moves.{source.stem}")


def clip_path(name):
    return CLIPS / f"{name}.clip.glb"


def rounded(value):
    return round(float(value), 3) + 0.0


def game_space(point):
    """The game's +x is the fighter's right."""
    return [rounded(-point[0]), rounded(point[1]), rounded(point[2])]


def describe_blow(performance, key):
    point, radius = performance.body(key.time).striker(key.limb, performance.move.held, performance.move.worn)
    reach = rounded(point[2] + radius)
    return {"time": rounded(key.time), "limb": key.limb, "point": game_space(point), "reach": reach}


def describe(name):
    move, performance = MOVES[name], perform(name)
    entry = {"kind": move.kind, "length": rounded(move.length), "loop": move.loop, **move.facts}
    entry["rootTravel"] = rounded(performance.travel(move.length) - move.speed * move.length)
    if move.speed:
        entry["speed"] = move.speed
    if move.held:
        entry["held"] = move.held
    blows = [describe_blow(performance, key) for key in move.marked("contact")]
    if blows:
        entry["distance"] = move.distance
        entry["anticipationEnd"] = rounded(move.marked("windup")[0].time)
        entry["strikeEnd"] = rounded(move.marked("follow")[-1].time)
        entry["blows"] = blows
    if move.kind == "TakeDown":
        entry["kill"] = blows[-1]["time"]
    for role in ("kill", "lands", "getsUp"):
        entry |= {role: rounded(key.time) for key in move.marked(role)}
    return entry


def bake(name):
    write_clip(perform(name), clip_path(name))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefixes", nargs="*", help="bake only the moves whose names start so")
    prefixes = tuple(parser.parse_args().prefixes or [""])
    names = [name for name in MOVES if name.startswith(prefixes)]
    if not names:
        parser.error("no move has such a name")
    with Pool(3) as pool:
        pool.map(bake, names, chunksize=1)
    rows = [f"  {json.dumps(name)}: {json.dumps(describe(name))}" for name in sorted(MOVES)]
    (HERE / "moves.json").write_text("{\n" + ",\n".join(rows) + "\n}\n")


if __name__ == "__main__":
    main()
