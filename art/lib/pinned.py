"""Same sources, same bytes: runs a recipe with the maths pinned to what every x86-64 processor does alike.

The C library and numpy pick routines for the processor at hand (fused multiply-adds, AVX-512), whose last bits differ
from the plain ones in sin, exp, pow and the like; a linear algebra library's sums depend on its make and its
threads; and the software renderer compiles its shaders for the processor. A model's vertices are rounded, and a cut
or a collapse goes one way or the other, so such a bit can move a vertex or change their count.

The same goes for the interpreter and its modules. Every recipe runs Debian's Python, and Blender embeds it, but
Blender takes the first `python3.11` on the PATH as its own: in a shell with a virtual environment or another Python
first on the PATH it would lose Debian's numpy, or find other versions of it. So the shell's own settings of Python
are left out, and Blender is pointed at the interpreter that runs this.

Importing this module reruns the importing program so pinned, if it is not already; `pinned.py COMMAND...` runs a
command so."""

import os
import subprocess
import sys

TUNABLES = "glibc.cpu.hwcaps=-AVX2,-FMA"


def environment():
    # The renderer's "avx" leaves out AVX-512. numpy is kept to its baseline, naming only the features that this
    # processor has, as it asks.
    pinned = {**shell_without_python(), "GLIBC_TUNABLES": TUNABLES, "OPENBLAS_NUM_THREADS": "1",
              "NPY_DISABLE_CPU_FEATURES": "", "GALLIUM_OVERRIDE_CPU_CAPS": "avx"}
    features = subprocess.run(
        ["/usr/bin/python3", "-c", "from numpy.core._multiarray_umath import __cpu_dispatch__ as d, __cpu_features__ as f;"
         "print(' '.join(name for name in d if f[name]))"], capture_output=True, text=True, env=pinned)
    pinned["NPY_DISABLE_CPU_FEATURES"] = features.stdout.strip()
    return pinned


def shell_without_python():
    """The environment less whatever chooses another interpreter or other modules: a virtual environment, Python's
    own variables and the user's site-packages. Blender looks for its interpreter's `bin/python3.11` under
    BLENDER_SYSTEM_PYTHON before it looks on the PATH, and takes its standard library from there."""
    kept = {name: value for name, value in os.environ.items() if not name.startswith("PYTHON") and name != "VIRTUAL_ENV"}
    return {**kept, "PYTHONNOUSERSITE": "1", "PYTHONDONTWRITEBYTECODE": "1", "BLENDER_SYSTEM_PYTHON": sys.base_prefix}


def is_pinned():
    return os.environ.get("GLIBC_TUNABLES") == TUNABLES


if __name__ == "__main__":
    os.execvpe(sys.argv[1], sys.argv[1:], environment())
elif not is_pinned():
    os.execve(sys.executable, sys.orig_argv, environment())
