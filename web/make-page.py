#!/usr/bin/env python3
"""Puts the web edition into one self-contained HTML file.

    make-page.py [--check] [--web-app=REGISTER.js] OUTPUT.html TEMPLATE.html STYLE.css SCRIPT.js
                 MODULE.wasm START-TEXTS.json face=FAMILY|BOLD|ITALIC|FONT.ttf ... KEY=PICTURE.png ...

The script, the WebAssembly module (in base64, compiled by the script), the
texts of a failed start, the style, the faces and the pictures are all
written into the page, so it needs no other file and no
network. The build passes the faces and pictures that form/BuiltInFiles.h
lists; every one is required. The same inputs give the same bytes: with
--check, the page is made again and compared with OUTPUT.html, which is
left alone.

With --web-app, the page is the one of the folder for a web server
(make-web-app.py): it names its manifest and home-screen icon and runs
REGISTER.js, which registers the worker, and its Content-Security-Policy
allows exactly these, the worker and the manifest's icons from its own
origin. The single file has none of it.
"""
import base64
import io
import json
import os
import sys

MAX_SIZE = 5 * 1024 * 1024

# The characters the page writes in these fonts: captions, value texts in
# any browser language's digits and separators of the Latin script, the
# Greek letters, the error messages and the end page.
CHARACTERS = [(0x20, 0x7E), (0xA0, 0xFF), (0x391, 0x3C9), (0x2010, 0x2027), (0x2030, 0x203A), (0x2212, 0x2212)]


def data_uri(kind, data):
    return f'data:{kind};base64,' + base64.b64encode(data).decode('ascii')


def font_data(path):
    """The font cut down to the page's characters (as WOFF), which makes the
    page several times smaller and quicker to load."""
    import logging
    from fontTools import subset
    logging.getLogger('fontTools').setLevel(logging.ERROR)  # no notes on tables it leaves out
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
    args = sys.argv[1:]
    check = args[:1] == ['--check']
    if check:
        args = args[1:]
    register = None
    if args[0].startswith('--web-app='):
        register = open(args[0].split('=', 1)[1], encoding='utf-8').read()
        args = args[1:]
    output, template, style, script, module, start_texts = args[:6]
    pictures = {}
    fonts = []
    for arg in args[6:]:
        name, value = arg.split('=', 1)
        if not os.path.exists(value.split('|')[-1]):
            sys.exit(f'missing: {value}')
        if name == 'face':
            family, bold, italic, path = value.split('|')
            kind, format_name, data = font_data(path)
            weight = 'bold' if bold == 'true' else 'normal'
            style_name = 'italic' if italic == 'true' else 'normal'
            fonts.append(f"@font-face {{ font-family: '{family}'; font-weight: {weight}; font-style: {style_name}; "
                         f"src: url({data_uri(kind, data)}) format('{format_name}'); }}")
        else:
            with open(value, 'rb') as f:
                pictures[name] = data_uri('image/png', f.read())
    code = open(script, encoding='utf-8').read()
    if '</script' in code.lower():
        sys.exit('the script contains </script, which would end it early')
    page = open(template, encoding='utf-8').read()
    if register is None:
        page = page.replace('/*WEB-APP-SOURCES*/', '').replace('<!--WEB-APP-->\n', '')
    else:
        if '</script' in register.lower():
            sys.exit('the registration contains </script, which would end it early')
        # Chromium loads the manifest's icons under the page's img-src: the
        # served page may show its own folder's pictures, nothing else.
        if page.count('img-src data:;') != 1:
            sys.exit('the page template has no img-src data: to widen')
        page = page.replace('img-src data:;', "img-src data: 'self';")
        page = page.replace('/*WEB-APP-SOURCES*/', "; worker-src 'self'; manifest-src 'self'")
        # A tab's icon of its own, or the browser asks the server's root for
        # /favicon.ico, which is not the folder's.
        page = page.replace('<!--WEB-APP-->', '<link rel="manifest" href="manifest.webmanifest">\n'
                            '<link rel="icon" type="image/png" sizes="192x192" href="stern-s2-192.png">\n'
                            '<link rel="apple-touch-icon" href="apple-touch-icon.png">\n'
                            '<script>\n' + register + '</script>')
    page = page.replace('/*FONTS*/', '\n'.join(fonts))
    page = page.replace('/*STYLE*/', open(style, encoding='utf-8').read())
    page = page.replace('/*PICTURES*/', 'var SternPictures = ' + json.dumps(pictures) + ';')
    # The module in base64, which the script compiles itself, and the texts
    # the page shows when it cannot start, which it needs before the module.
    with open(module, 'rb') as f:
        page = page.replace('/*MODULE*/', 'var SternModule = "' + base64.b64encode(f.read()).decode('ascii') + '";')
    with open(start_texts, encoding='utf-8') as f:
        page = page.replace('/*START-TEXTS*/', 'var SternStartTexts = ' + json.dumps(json.load(f), ensure_ascii=False) + ';')
    page = page.replace('/*SCRIPT*/', code)
    data = page.encode('utf-8')
    if len(data) > MAX_SIZE:
        sys.exit(f'the page has {len(data)} bytes, more than {MAX_SIZE}')
    if check:
        with open(output, 'rb') as f:
            if f.read() != data:
                sys.exit(f'{output} differs from the page made again from the same inputs')
        print(f'{output}: the same {len(data)} bytes when made again')
        return
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, 'wb') as f:
        f.write(data)


main()
