"""Runs Blender and Python as the recipes do, from a shell whose PATH starts with a virtual environment that holds no
numpy, and whose PYTHONPATH offers a numpy of its own: both must take Debian's interpreter and Debian's numpy."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PINNED = Path(__file__).resolve().parent / "pinned.py"
# What the interpreter and numpy are, as the recipes' scripts would see them.
PROBE = "import sys, numpy; print(sys.prefix, sys.base_prefix, numpy.__file__)"
BLENDER = ("blender", "-b", "--factory-startup", "--python-use-system-env", "--python-exit-code", "1")


def run(command, environment):
    result = subprocess.run(command, capture_output=True, text=True, env=environment)
    if result.returncode != 0:
        raise AssertionError(f"{command[0]} failed:\n{result.stdout}{result.stderr}")
    return next(line for line in result.stdout.splitlines() if "numpy" in line)


class PinnedInAnyShell(unittest.TestCase):
    def test_debian_python_and_numpy_whatever_the_shell_holds(self):
        with tempfile.TemporaryDirectory() as folder:
            venv, stray = Path(folder) / "venv", Path(folder) / "stray"
            subprocess.run(["/usr/bin/python3", "-m", "venv", "--without-pip", venv], check=True)
            (stray / "numpy").mkdir(parents=True)
            (stray / "numpy" / "__init__.py").write_text("raise ImportError('a numpy of the shell')\n")
            activated = {**os.environ, "PATH": f"{venv / 'bin'}:{os.environ['PATH']}", "VIRTUAL_ENV": str(venv)}
            debian = run(["/usr/bin/python3", "-I", "-c", PROBE], {"PATH": "/usr/bin:/bin"})
            for shell, environment in (("a virtual environment", activated),
                                       ("and a PYTHONPATH", {**activated, "PYTHONPATH": str(stray)})):
                for command in (("/usr/bin/python3", "-c", PROBE), (*BLENDER, "--python-expr", PROBE)):
                    with self.subTest(shell=shell, program=command[0]):
                        self.assertEqual(run(["/usr/bin/python3", PINNED, *command], environment), debian)


if __name__ == "__main__":
    unittest.main()
