#!/usr/bin/env python3
"""Puts the web edition into one self-contained HTML file.

    make-page.py OUTPUT.html TEMPLATE.html STYLE.css SCRIPT.js MODULE.wasm START-TEXTS.json FONTDIR NAME=PICTURE.png ...

The script, the WebAssembly module (in base64, compiled by the script), the
texts of a failed start, the style, the fonts and the pictures are all
written into the page, so it needs no other file and no network. Pictures whose file is missing (the sharper twice-resolution ones)
are left out; the page then shows the ordinary ones.
"""
import base64
import io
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


# The characters the page writes in these fonts: captions, value texts in
# any browser language's digits and separators of the Latin script, the
# Greek letters, the error messages and the end page.
CHARACTERS = [(0x20, 0x7E), (0xA0, 0xFF), (0x391, 0x3C9), (0x2010, 0x2027), (0x2030, 0x203A), (0x2212, 0x2212)]


def data_uri(kind, data):
    return f'data:{kind};base64,' + base64.b64encode(data).decode('ascii')


def font_data(path):
    """The font cut down to the page's characters (as WOFF), which makes the
    page several times smaller and quicker to load; the whole font where
    fontTools (Debian package python3-fonttools) is missing."""
    try:
        import logging
        from fontTools import subset
        logging.getLogger('fontTools').setLevel(logging.ERROR)  # no notes on tables it leaves out
    except ImportError:
        with open(path, 'rb') as f:
            return 'font/ttf', 'truetype', f.read()
    options = subset.Options()
    options.flavor = 'woff'
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.notdef_outline = True
    font = subset.load_font(path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[c for low, high in CHARACTERS for c in range(low, high + 1)])
    subsetter.subset(font)
    out = io.BytesIO()
    subset.save_font(font, out, options)
    return 'font/woff', 'woff', out.getvalue()


def main():
    output, template, style, script, module, start_texts, font_dir = sys.argv[1:8]
    pictures = {}
    for arg in sys.argv[8:]:
        name, path = arg.split('=', 1)
        if os.path.exists(path):
            with open(path, 'rb') as f:
                pictures[name] = data_uri('image/png', f.read())
    fonts = []
    for family, weight, style_name, file in FONTS:
        path = os.path.join(font_dir, file)
        if not os.path.exists(path):
            sys.exit(f'font missing: {path} (Debian packages fonts-dejavu-core, fonts-dejavu-extra)')
        kind, format_name, data = font_data(path)
        fonts.append(f"@font-face {{ font-family: '{family}'; font-weight: {weight}; font-style: {style_name}; "
                     f"src: url({data_uri(kind, data)}) format('{format_name}'); }}")
    code = open(script, encoding='utf-8').read()
    if '</script' in code.lower():
        sys.exit('the script contains </script, which would end it early')
    page = open(template, encoding='utf-8').read()
    page = page.replace('/*FONTS*/', '\n'.join(fonts))
    page = page.replace('/*STYLE*/', open(style, encoding='utf-8').read())
    page = page.replace('/*PICTURES*/', 'var SternPictures = ' + json.dumps(pictures) + ';')
    with open(module, 'rb') as f:
        page = page.replace('/*MODULE*/', 'var SternModule = "' + base64.b64encode(f.read()).decode('ascii') + '";')
    with open(start_texts, encoding='utf-8') as f:
        page = page.replace('/*START-TEXTS*/', 'var SternStartTexts = ' + json.dumps(json.load(f), ensure_ascii=False) + ';')
    page = page.replace('/*SCRIPT*/', code)
    data = page.encode('utf-8')
    if len(data) > MAX_SIZE:
        sys.exit(f'the page has {len(data)} bytes, more than {MAX_SIZE}')
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, 'wb') as f:
        f.write(data)


main()
