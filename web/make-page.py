#!/usr/bin/env python3
"""Puts the web edition into one self-contained HTML file.

    make-page.py OUTPUT.html TEMPLATE.html STYLE.css SCRIPT.js FONTDIR NAME=PICTURE.png ...

The script (with the WebAssembly module inside it), the style, the fonts and
the pictures are all written into the page, so it needs no other file and no
network. Pictures whose file is missing (the sharper twice-resolution ones)
are left out; the page then shows the ordinary ones.
"""
import base64
import json
import os
import sys

MAX_SIZE = 5 * 1024 * 1024

# The desktop's faces: DejaVu Sans regular and bold for everything, DejaVu
# Serif bold italic for the one letter i of the inclination.
FONTS = [
    ('DejaVu Sans', 'normal', 'normal', 'DejaVuSans.ttf'),
    ('DejaVu Sans', 'bold', 'normal', 'DejaVuSans-Bold.ttf'),
    ('DejaVu Serif', 'bold', 'italic', 'DejaVuSerif-BoldItalic.ttf'),
]


def data_uri(kind, path):
    with open(path, 'rb') as f:
        return f'data:{kind};base64,' + base64.b64encode(f.read()).decode('ascii')


def main():
    output, template, style, script, font_dir = sys.argv[1:6]
    pictures = {}
    for arg in sys.argv[6:]:
        name, path = arg.split('=', 1)
        if os.path.exists(path):
            pictures[name] = data_uri('image/png', path)
    fonts = []
    for family, weight, style_name, file in FONTS:
        path = os.path.join(font_dir, file)
        if not os.path.exists(path):
            sys.exit(f'font missing: {path} (Debian packages fonts-dejavu-core, fonts-dejavu-extra)')
        fonts.append(f"@font-face {{ font-family: '{family}'; font-weight: {weight}; font-style: {style_name}; "
                     f"src: url({data_uri('font/ttf', path)}) format('truetype'); }}")
    code = open(script, encoding='utf-8').read()
    if '</script' in code.lower():
        sys.exit('the script contains </script, which would end it early')
    page = open(template, encoding='utf-8').read()
    page = page.replace('/*FONTS*/', '\n'.join(fonts))
    page = page.replace('/*STYLE*/', open(style, encoding='utf-8').read())
    page = page.replace('/*PICTURES*/', 'var SternPictures = ' + json.dumps(pictures) + ';')
    page = page.replace('/*SCRIPT*/', code)
    data = page.encode('utf-8')
    if len(data) > MAX_SIZE:
        sys.exit(f'the page has {len(data)} bytes, more than {MAX_SIZE}')
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, 'wb') as f:
        f.write(data)


main()
