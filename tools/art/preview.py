#!/usr/bin/env python3
"""Draws SVG files onto one contact sheet with the game's own rasteriser: preview.py OUT.png CELL FILE..."""
import ctypes
import math
import sys

SHEET_WIDTH = 1400
BACKGROUND = 0x3A3160


def _function(library, name, *argument_types):
    function = getattr(ctypes.CDLL(library), name)
    function.restype, function.argtypes = ctypes.c_void_p, argument_types
    return function


def main(out, cell, *files):
    sdl, image = "libSDL2-2.0.so.0", "libSDL2_image-2.0.so.0"
    pointer, text, integer = ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int
    cell = int(cell)
    columns = min(len(files), SHEET_WIDTH // cell)
    sheet = _function(sdl, "SDL_CreateRGBSurface", *[integer] * 8)(
        0, columns * cell, math.ceil(len(files) / columns) * cell, 32, 0, 0, 0, 0)
    _function(sdl, "SDL_FillRect", pointer, pointer, integer)(sheet, None, BACKGROUND)
    for index, path in enumerate(files):
        source = _function(sdl, "SDL_RWFromFile", text, text)(path.encode(), b"rb")
        picture = _function(image, "IMG_LoadSizedSVG_RW", pointer, integer, integer)(source, cell - 8, cell - 8)
        place = (integer * 4)(index % columns * cell + 4, index // columns * cell + 4, 0, 0)
        _function(sdl, "SDL_UpperBlit", *[pointer] * 4)(picture, None, sheet, place)
    _function(image, "IMG_SavePNG", pointer, text)(sheet, out.encode())


if __name__ == "__main__":
    main(*sys.argv[1:])
