"""Runs the game's programs on a scratch copy of the content, to which a recipe adds its own files."""

import contextlib
import json
import shutil
import subprocess
import tempfile
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
CONTENT = PROJECT / "content"
PROGRAMS = PROJECT / "build" / "release"


class Studio:
    def __init__(self, folder):
        self.folder = folder
        self.content = shutil.copytree(CONTENT, folder / "content")

    def read(self, path):
        return json.loads((self.content / path).read_text())

    def write(self, path, data):
        (self.content / path).write_text(json.dumps(data))
        return path

    def edit(self, *arguments):
        subprocess.run([PROGRAMS / "ravix-edit", "--content", self.content, *map(str, arguments)], check=True)

    def play(self, script, *options):
        command = [PROGRAMS / "ravix-playtest", "--content", self.content, *map(str, options), "-"]
        result = subprocess.run(command, input=script, text=True, stderr=subprocess.PIPE)
        if result.returncode != 0:
            raise SystemExit(result.stderr)


@contextlib.contextmanager
def studio():
    with tempfile.TemporaryDirectory() as folder:
        yield Studio(Path(folder))
