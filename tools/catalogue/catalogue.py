#!/usr/bin/env python3
"""The translation catalogues of Stern S2: the German source texts and one GNU
gettext PO file per further language in po/. GNU gettext does the work:
xgettext extracts the texts, msgmerge updates the catalogues, msgfmt checks
them and fills the desktop entry and the AppStream file. Of our own are only
the compiled-in table and the filling of the page and the manual page, which
no gettext tool reads; the PO files are read with polib.

    catalogue.py tools
        fails naming what to install unless every tool below is there
    catalogue.py check  POT PO... -- SOURCE...
        fails unless POT holds exactly the texts of SOURCE and every PO file
        translates each of them, and nothing else, without a fuzzy or empty
        entry
    catalogue.py update POT PO... -- SOURCE...
        rewrites POT from the sources and merges it into each PO file: new
        texts come untranslated, texts the sources no longer have are dropped
    catalogue.py cpp    OUT.cpp PO...
        the compiled-in table of every language, German (the source) first
    catalogue.py fill   KIND TEMPLATE OUT PO...
        TEMPLATE with its texts in every language: KIND desktop (msgfmt
        --desktop), xml (msgfmt --xml, AppStream), html (an element with lang
        per language, for N_("...") marks) or the tag of one language (its
        text in place of each N_("...") mark)

Which texts a source holds depends on its kind: in C++ the N_("...") marks,
in the desktop entry the values of DESKTOP_KEYS, in the AppStream file what
its ITS rules (from appstream or gettext) call translatable. Every other
source (the page, the manual page) marks its texts N_("...") too; xgettext
reads those as Lua, whose lexer, unlike C's, lets the apostrophes of prose
pass.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

try:
    import polib
except ImportError:
    sys.exit('catalogue: Python\'s polib is missing: install the Debian package python3-polib '
             '(tools/install-dependencies)')

SOURCE_LANGUAGE = 'de'
DESKTOP_KEYS = ('GenericName', 'Comment', 'Keywords')
# appstream's rules first, then those gettext ships with its version in the path.
METAINFO_ITS = ['/usr/share/gettext/its/metainfo.its',
                *sorted(glob.glob('/usr/share/gettext-*/its/metainfo.its'))]
GETTEXT_TOOLS = ('xgettext', 'msgmerge', 'msgattrib', 'msgfmt')
MARK = re.compile(r'\bN_\("((?:[^"\\\n]|\\["\\])*)"\)')


def fail(message):
    sys.exit(f'catalogue: {message}')


def metainfo_its():
    found = next((path for path in METAINFO_ITS if os.path.exists(path)), None)
    if found is None:
        fail('the ITS rules of AppStream files (metainfo.its) are missing: install the Debian '
             'package gettext or appstream (tools/install-dependencies)')
    return found


def check_tools():
    missing = [tool for tool in GETTEXT_TOOLS if shutil.which(tool) is None]
    if missing:
        fail(f'{", ".join(missing)} missing: install the Debian package gettext '
             '(tools/install-dependencies)')
    metainfo_its()


def run(command):
    """Runs a gettext tool in the C locale; returns what it wrote to stderr."""
    done = subprocess.run(command, capture_output=True, text=True,
                          env={**os.environ, 'LC_ALL': 'C'}, check=False)
    if done.returncode != 0:
        fail(f'{" ".join(command)}:\n{done.stderr.strip()}')
    return done.stderr


def extract(sources, pot):
    """Writes the texts of the sources to POT with xgettext, in their order."""
    cxx = [s for s in sources if s.endswith(('.h', '.cpp'))]
    desktop = [s for s in sources if s.endswith('.desktop.in')]
    metainfo = [s for s in sources if s.endswith('.metainfo.xml.in')]
    marked = [s for s in sources if s not in cxx + desktop + metainfo]
    groups = [
        (['--language=C++', '--keyword=', '--keyword=N_'], cxx),
        (['--language=Desktop', '--keyword='] + [f'--keyword={key}' for key in DESKTOP_KEYS],
         desktop),
        ([f'--its={metainfo_its()}'], metainfo),
        (['--language=Lua', '--keyword=', '--keyword=N_'], marked),
    ]
    first = True
    for options, files in groups:
        if not files:
            continue
        run(['xgettext', '--from-code=UTF-8', '--package-name=Stern S2', '--no-wrap',
             '--output', pot, *([] if first else ['--join-existing']), *options, *files])
        first = False


def msgids(catalogue):
    return {entry.msgid for entry in catalogue if not entry.obsolete}


def language_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def check(pot, po_files, sources):
    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, 'fresh.pot')
        extract(sources, fresh)
        wanted = msgids(polib.pofile(fresh))
    problems = []
    if not os.path.exists(pot) or msgids(polib.pofile(pot)) != wanted:
        problems.append(f'{pot} is stale; run tools/update-po')
    for path in po_files:
        statistics = run(['msgfmt', '--check', '--statistics', '--output-file', os.devnull, path])
        catalogue = polib.pofile(path)
        if 'fuzzy' in statistics or 'untranslated' in statistics:
            problems += [f'{path}: fuzzy translation of "{e.msgid}"'
                         for e in catalogue.fuzzy_entries()]
            problems += [f'{path}: empty translation of "{e.msgid}"'
                         for e in catalogue.untranslated_entries()]
        present = msgids(catalogue)
        problems += [f'{path}: no translation of "{text}"' for text in sorted(wanted - present)]
        problems += [f'{path}: left over, no longer in the sources: "{text}"'
                     for text in sorted(present - wanted)]
        if catalogue.obsolete_entries():
            problems.append(f'{path}: obsolete entries (#~) are left over; run tools/update-po')
    if problems:
        fail('\n'.join(problems))


def update(pot, po_files, sources):
    extract(sources, pot)
    for path in po_files:
        run(['msgmerge', '--quiet', '--update', '--backup=none', '--no-wrap', path, pot])
        run(['msgattrib', '--no-obsolete', '--no-wrap', '--output-file', path, path])


def translations(po_files):
    """[(language, {source: translation})], the source language first."""
    tables = [(SOURCE_LANGUAGE, None)]
    for path in sorted(po_files):
        catalogue = polib.pofile(path)
        tables.append((language_of(path),
                       {e.msgid: e.msgstr for e in catalogue if not e.obsolete}))
    return tables


def cpp_literal(text):
    # Hex escapes could run into the next character; octal ones cannot.
    out = []
    for byte in text.encode('utf-8'):
        c = chr(byte)
        if c in '"\\':
            out.append('\\' + c)
        elif 0x20 <= byte < 0x7F:
            out.append(c)
        else:
            out.append(f'\\{byte:03o}')
    return '"' + ''.join(out) + '"'


def write_cpp(out, po_files):
    lines = ['// Written by tools/catalogue/catalogue.py from po/*.po; do not edit.',
             '#include "form/Catalogue.h"', '', 'namespace stern {', 'namespace {', '']
    names = []
    for language, table in translations(po_files):
        if table is None:
            names.append((language, None))
            continue
        name = 'Entries_' + re.sub('[^A-Za-z0-9]', '_', language)
        # Sorted by the bytes of the source text, as the lookup compares them.
        rows = sorted(table.items(), key=lambda item: item[0].encode('utf-8'))
        lines.append(f'constexpr CatalogueEntry {name}[] = {{')
        for source, translation in rows:
            lines.append(f'    {{{cpp_literal(source)},\n     {cpp_literal(translation)}}},')
        lines.append('};')
        lines.append('')
        names.append((language, name))
    lines.append('constexpr Catalogue AllCatalogues[] = {')
    for language, name in names:
        lines.append(f'    Catalogue{{"{language}", {{{name if name else ""}}}}},')
    lines += ['};', '', '}  // namespace', '',
              'std::span<const Catalogue> Catalogues() { return AllCatalogues; }', '',
              '}  // namespace stern', '']
    write_if_changed(out, '\n'.join(lines))


def write_if_changed(out, content):
    if os.path.exists(out):
        with open(out, encoding='utf-8') as f:
            if f.read() == content:
                return
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, 'w', encoding='utf-8') as f:
        f.write(content)


def fill_with_msgfmt(kind, template, out, po_files):
    """Each language's msgfmt adds its texts to what the one before wrote."""
    options = (['--desktop', '--keyword='] + [f'--keyword={key}' for key in DESKTOP_KEYS]
               if kind == 'desktop' else ['--xml', '--language=MetaInfo'])
    with tempfile.TemporaryDirectory() as folder:
        current = template
        for path in sorted(po_files):
            written = os.path.join(folder, language_of(path))
            run(['msgfmt', *options, f'--template={current}', f'--locale={language_of(path)}',
                 '--output-file', written, path])
            current = written
        with open(current, encoding='utf-8') as f:
            write_if_changed(out, f.read())


def xml_escape(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


def fill_marks(kind, template, out, po_files):
    """The page (KIND html) or the manual page (KIND a language tag)."""
    languages = translations(po_files)
    if kind != 'html':
        languages = [entry for entry in languages if entry[0] == kind]
        if not languages:
            fail(f'no catalogue for {kind}')

    def text(language_table, source):
        language, table = language_table
        if table is None:
            return source
        if source not in table:
            fail(f'{template}: "{source}" is not in the catalogue of {language}')
        return table[source]

    with open(template, encoding='utf-8') as f:
        content = f.read()
    result, position = [], 0
    # Each mark with the rest of its line: the line is what is repeated or
    # filled in.
    for match in MARK.finditer(content):
        start = content.rfind('\n', 0, match.start()) + 1
        end = content.find('\n', match.end())
        end = len(content) if end < 0 else end
        result.append(content[position:start])
        position = end
        source = re.sub(r'\\(["\\])', r'\1', match.group(1))
        before, after = content[start:match.start()], content[match.end():end]
        lines = []
        for entry in languages:
            if kind == 'html':
                opened = re.sub(r'<(\w+)([^>]*)>$',
                                lambda m, tag=entry[0]: f'<{m.group(1)}{m.group(2)} lang="{tag}">',
                                before)
                lines.append(f'{opened}{xml_escape(text(entry, source))}{after}')
            else:
                lines.append(f'{before}{text(entry, source)}{after}')
        result.append('\n'.join(lines))
    result.append(content[position:])
    write_if_changed(out, ''.join(result))


def split_sources(args):
    if '--' not in args:
        fail('missing -- before the sources')
    k = args.index('--')
    return args[:k], args[k + 1:]


def main():
    if len(sys.argv) < 2:
        fail(__doc__)
    command, args = sys.argv[1], sys.argv[2:]
    if command == 'tools':
        check_tools()
    elif command == 'check':
        files, sources = split_sources(args)
        check(files[0], files[1:], sources)
    elif command == 'update':
        files, sources = split_sources(args)
        update(files[0], files[1:], sources)
    elif command == 'cpp':
        write_cpp(args[0], args[1:])
    elif command == 'fill' and args[0] in ('desktop', 'xml'):
        fill_with_msgfmt(args[0], args[1], args[2], args[3:])
    elif command == 'fill':
        fill_marks(args[0], args[1], args[2], args[3:])
    else:
        fail(f'unknown command {command}')


main()
