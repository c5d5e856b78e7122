#!/usr/bin/env python3
"""Writes the folder for a web server: the page, its manifest, its icons and
the worker that keeps them offline, and the folder as a .zip.

    make-web-app.py FOLDER PAGE.html MANIFEST.webmanifest WORKER.js ASSETS-DIR HOME-ICON.png ZIP
    make-web-app.py --worker FOLDER WORKER.js

PAGE.html becomes FOLDER/index.html; the icons the manifest names are
copied from ASSETS-DIR and HOME-ICON.png becomes apple-touch-icon.png,
which iOS puts on its home screen. The worker (WORKER.js with its list of
files and their hash filled in) is written last. The zip holds the folder
under its own name, with fixed dates, so that the same files give the same
bytes. With --worker, only the worker is written again, for the files in
FOLDER as they are.
"""
import hashlib
import json
import os
import shutil
import sys
import zipfile

WORKER = 'service-worker.js'


def write_worker(folder, template):
    """The worker for every other file of the folder; its cache is named by
    their names and bytes."""
    files = sorted(name for name in os.listdir(folder) if name != WORKER)
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(folder, name), 'rb') as f:
            data = f.read()
        digest.update(f'{name}\0{len(data)}\0'.encode('utf-8'))
        digest.update(data)
    code = open(template, encoding='utf-8').read()
    for placeholder in ('/*FILES*/', '/*HASH*/'):
        if code.count(placeholder) != 1:
            sys.exit(f'{template} must hold {placeholder} once')
    code = code.replace('/*FILES*/', json.dumps(files)).replace('/*HASH*/', json.dumps(digest.hexdigest()[:16]))
    with open(os.path.join(folder, WORKER), 'w', encoding='utf-8') as f:
        f.write(code)


def write_zip(folder, output):
    top = os.path.basename(os.path.normpath(folder))
    with zipfile.ZipFile(output + '.part', 'w', zipfile.ZIP_DEFLATED) as archive:
        for name in sorted(os.listdir(folder)):
            entry = zipfile.ZipInfo(f'{top}/{name}', date_time=(1980, 1, 1, 0, 0, 0))
            entry.external_attr = 0o644 << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, name), 'rb') as f:
                archive.writestr(entry, f.read())
    os.replace(output + '.part', output)


def main():
    args = sys.argv[1:]
    if args[:1] == ['--worker']:
        folder, template = args[1:]
        write_worker(folder, template)
        return
    folder, page, manifest, template, assets, home_icon, output = args
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    shutil.copyfile(page, os.path.join(folder, 'index.html'))
    shutil.copyfile(manifest, os.path.join(folder, 'manifest.webmanifest'))
    with open(manifest, encoding='utf-8') as f:
        icons = [icon['src'] for icon in json.load(f)['icons']]
    for icon in icons:
        source = os.path.join(assets, icon)
        if not os.path.exists(source):
            sys.exit(f'missing: {source} (written by tools/picture-generator)')
        shutil.copyfile(source, os.path.join(folder, icon))
    shutil.copyfile(home_icon, os.path.join(folder, 'apple-touch-icon.png'))
    write_worker(folder, template)
    write_zip(folder, output)


main()
