"""Modelling in code, for Blender's interpreter. Space is glTF's: metres, y up, the front towards +z; angles in degrees."""
