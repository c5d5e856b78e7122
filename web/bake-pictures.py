#!/usr/bin/env python3
"""Bakes the background pictures into C++ data for the web edition.

The browser's own picture decoders may apply colour management, so the page
does not decode the scene's pictures itself: this script decodes the PNG files
(8-bit RGB, the only kind the picture generator writes) exactly with Pillow,
and writes their pixels as runs of equal 0xFFRRGGBB colours, which keeps the
mostly white pictures small.

    bake-pictures.py OUTPUT.cpp NAME=FILE.png ...
"""
import sys

from PIL import Image

# The chunks by which a PNG file asks for colour management, as Pillow names them.
COLOUR_MANAGEMENT = ('gamma', 'icc_profile', 'srgb', 'chromaticity')


def decode_png(path):
    with Image.open(path) as image:
        # Before loading: the file's own pixel format, which Pillow would
        # otherwise convert (16-bit samples to 8 bits, for example).
        if image.format != 'PNG' or [tile[3] for tile in image.tile] != ['RGB']:
            sys.exit(f'{path}: only 8-bit RGB PNG pictures are supported')
        if any(key in image.info for key in COLOUR_MANAGEMENT):
            sys.exit(f'{path}: colour-managed pictures are not supported')
        width, height = image.size
        data = image.tobytes()
    pixels = [0xFF000000 | data[k] << 16 | data[k + 1] << 8 | data[k + 2]
              for k in range(0, len(data), 3)]
    return width, height, pixels


def runs_of(pixels):
    runs, start = [], 0
    for i in range(1, len(pixels) + 1):
        if i == len(pixels) or pixels[i] != pixels[start]:
            runs.append((i - start, pixels[start]))
            start = i
    return runs


def main():
    output, pictures = sys.argv[1], [arg.split('=', 1) for arg in sys.argv[2:]]
    lines = ['// Written by web/bake-pictures.py from the built-in PNG files; do not edit.',
             '#include "web/BakedPictures.h"', '', 'namespace stern {', '']
    for name, path in pictures:
        width, height, pixels = decode_png(path)
        runs = runs_of(pixels)
        lines.append(f'static const BakedRun {name}Runs[] = {{')
        for i in range(0, len(runs), 6):
            lines.append('    ' + ' '.join(f'{{{n}u, 0x{c:08X}u}},' for n, c in runs[i:i + 6]))
        lines.append('};')
        lines.append(f'const BakedPicture Baked{name}Picture{{{width}, {height}, {name}Runs, {len(runs)}}};')
        lines.append('')
    lines.append('}  // namespace stern')
    with open(output, 'w') as out:
        out.write('\n'.join(lines) + '\n')


main()
