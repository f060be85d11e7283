"""Modelling in code, run by Blender. Space is glTF's: metres, y up, the front towards +z; angles in degrees."""
