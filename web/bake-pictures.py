#!/usr/bin/env python3
"""Bakes the background pictures into C++ data for the web edition.

The browser's own picture decoders may apply colour management, so the page
does not decode the scene's pictures itself: this script decodes the PNG files
(8-bit RGB, the only kind the picture generator writes) exactly, and writes
their pixels as runs of equal 0xFFRRGGBB colours, which keeps the mostly
white pictures small.

    bake-pictures.py OUTPUT.cpp NAME=FILE.png ...
"""
import struct
import sys
import zlib


def decode_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG file')
    pos, idat, header = 8, [], None
    while pos < len(data):
        (length,) = struct.unpack('>I', data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat.append(body)
        elif kind in (b'gAMA', b'iCCP', b'sRGB', b'cHRM'):
            sys.exit(f'{path}: colour-managed pictures are not supported')
    width, height, depth, colour_type, _, _, interlace = header
    if (depth, colour_type, interlace) != (8, 2, 0):
        sys.exit(f'{path}: only 8-bit RGB pictures without interlacing are supported')
    raw = zlib.decompress(b''.join(idat))
    stride = 3 * width
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for x in range(stride):
            a = row[x - 3] if x >= 3 else 0
            b = previous[x]
            c = previous[x - 3] if x >= 3 else 0
            if kind == 1:
                row[x] = (row[x] + a) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + b) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                row[x] = (row[x] + pred) & 0xFF
            elif kind != 0:
                sys.exit(f'{path}: unknown row filter {kind}')
        rows.append(row)
        previous = row
    pixels = []
    for row in rows:
        for x in range(width):
            r, g, b = row[3 * x:3 * x + 3]
            pixels.append(0xFF000000 | r << 16 | g << 8 | b)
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
