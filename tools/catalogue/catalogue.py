#!/usr/bin/env python3
"""The translation catalogues of Stern S2: the German source texts, marked
N_("...") in the sources and templates, and one GNU gettext PO file per
further language in po/.

    catalogue.py check  POT PO... -- SOURCE...
        fails unless POT holds exactly the marked texts of SOURCE and every
        PO file translates each of them, and nothing else, without a fuzzy
        or empty entry
    catalogue.py cpp    OUT.cpp PO...
        the compiled-in table of every language, German (the source) first
    catalogue.py fill   KIND TEMPLATE OUT PO...
        a template with its N_("...") marks filled in: KIND desktop (a
        Key[xx]= line per language), xml (an element with xml:lang per
        language), html (an element with lang per language) or the tag of one
        language (that language's text in place)
    catalogue.py update POT PO... -- SOURCE...
        rewrites POT from the sources and adds its new texts, untranslated,
        to each PO file; removes what the sources no longer have
"""
import os
import re
import sys

SOURCE_LANGUAGE = 'de'
MARK = re.compile(r'\bN_\(\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)\)')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\', "'": "'"}


def fail(message):
    sys.exit(f'catalogue: {message}')


def unescape(body):
    out, k = [], 0
    while k < len(body):
        c = body[k]
        if c != '\\':
            out.append(c)
            k += 1
            continue
        e = body[k + 1]
        if e in ESCAPES:
            out.append(ESCAPES[e])
            k += 2
        elif e == 'u':
            out.append(chr(int(body[k + 2:k + 6], 16)))
            k += 6
        else:
            fail(f'unsupported escape \\{e}')
    return ''.join(out)


def escape(text):
    return text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n').replace('\t', '\\t')


def marked_texts(sources):
    """Every marked text, in order of first appearance, with where it is."""
    texts = {}
    for path in sources:
        with open(path, encoding='utf-8') as f:
            content = f.read()
        for match in MARK.finditer(content):
            text = ''.join(unescape(m.group(1)) for m in LITERAL.finditer(match.group(1)))
            line = content.count('\n', 0, match.start()) + 1
            texts.setdefault(text, []).append(f'{os.path.relpath(path)}:{line}')
    return texts


def parse_po(path):
    """msgid -> (msgstr, fuzzy); the header entry is left out."""
    entries, fuzzy = {}, False
    current, field = None, None
    obsolete = False

    def finish():
        nonlocal current
        if current and current['msgid'] != '':
            if current['msgid'] in entries:
                fail(f'{path}: "{current["msgid"]}" twice')
            entries[current['msgid']] = (current.get('msgstr', ''), current['fuzzy'])
        current = None

    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    for number, line in enumerate(lines, 1):
        line = line.strip()
        if line.startswith('#~'):
            obsolete = True
            continue
        if not line:
            finish()
            fuzzy = False
            continue
        if line.startswith('#,'):
            fuzzy = fuzzy or 'fuzzy' in line
            continue
        if line.startswith('#'):
            continue
        if line.startswith('msgctxt') or line.startswith('msgid_plural'):
            fail(f'{path}:{number}: contexts and plurals are not used')
        if line.startswith('msgid '):
            finish()
            current = {'fuzzy': fuzzy, 'msgid': ''}
            field, line = 'msgid', line[6:]
        elif line.startswith('msgstr '):
            field, line = 'msgstr', line[7:]
            current['msgstr'] = ''
        match = LITERAL.fullmatch(line.strip())
        if not match or current is None:
            fail(f'{path}:{number}: not understood: {line}')
        current[field] += unescape(match.group(1))
    finish()
    if obsolete:
        fail(f'{path}: obsolete entries (#~) are left over; remove them')
    return entries


def language_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def translations(po_files):
    """[(language, {source: translation})], the source language first."""
    return [(SOURCE_LANGUAGE, None)] + [(language_of(p), {k: v for k, (v, _) in parse_po(p).items()})
                                        for p in sorted(po_files)]


def check(pot, po_files, sources):
    wanted = marked_texts(sources)
    problems = []
    template = parse_po(pot) if os.path.exists(pot) else {}
    if set(template) != set(wanted):
        problems.append(f'{pot} is stale; run tools/update-po')
    for path in po_files:
        entries = parse_po(path)
        for text in wanted:
            if text not in entries:
                problems.append(f'{path}: no translation of "{text}"')
            elif entries[text][1]:
                problems.append(f'{path}: fuzzy translation of "{text}"')
            elif not entries[text][0]:
                problems.append(f'{path}: empty translation of "{text}"')
        for text in entries:
            if text not in wanted:
                problems.append(f'{path}: left over, no longer in the sources: "{text}"')
    if problems:
        fail('\n'.join(problems))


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
    lines.append(f'constexpr Catalogue AllCatalogues[] = {{')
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


def xml_escape(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


def fill(kind, template, out, po_files):
    languages = translations(po_files)

    def text(language_table, source):
        language, table = language_table
        return source if table is None else table[source]

    def one(match):
        return ''.join(unescape(m.group(1)) for m in LITERAL.finditer(match.group(1)))

    with open(template, encoding='utf-8') as f:
        content = f.read()
    result, position = [], 0
    # Each mark with the rest of its first and last line: the line is what
    # is repeated or filled in.
    for match in MARK.finditer(content):
        start = content.rfind('\n', 0, match.start()) + 1
        end = content.find('\n', match.end())
        end = len(content) if end < 0 else end
        result.append(content[position:start])
        position = end
        source = one(match)
        before, after = content[start:match.start()], content[match.end():end]
        lines = []
        if kind == 'desktop':
            key = before.rstrip('=')
            for entry in languages:
                suffix = '' if entry[1] is None else f'[{entry[0]}]'
                lines.append(f'{key}{suffix}={text(entry, source)}{after}')
                if entry[1] is None:
                    lines.append(f'{key}[{entry[0]}]={source}{after}')
        elif kind == 'xml':
            for entry in languages:
                attribute = '' if entry[1] is None else f' xml:lang="{entry[0]}"'
                opened = re.sub(r'<(\w+)>$', lambda m: f'<{m.group(1)}{attribute}>', before)
                lines.append(f'{opened}{xml_escape(text(entry, source))}{after}')
        elif kind == 'html':
            for entry in languages:
                opened = re.sub(r'<(\w+)([^>]*)>$', lambda m: f'<{m.group(1)}{m.group(2)} lang="{entry[0]}">', before)
                lines.append(f'{opened}{xml_escape(text(entry, source))}{after}')
        else:
            entry = next((e for e in languages if e[0] == kind), None)
            if entry is None:
                fail(f'no catalogue for {kind}')
            lines.append(f'{before}{text(entry, source)}{after}')
        result.append('\n'.join(lines))
    result.append(content[position:])
    write_if_changed(out, ''.join(result))


def write_po(path, entries, header):
    lines = [header.rstrip('\n'), '']
    for source, (references, translation) in entries.items():
        if references:
            lines.append('#: ' + ' '.join(references))
        lines.append(f'msgid "{escape(source)}"')
        lines.append(f'msgstr "{escape(translation)}"')
        lines.append('')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))


POT_HEADER = '''# The source texts of Stern S2, in German. A new language: copy this file
# to po/LANGUAGE.po (LANGUAGE the two-letter code of the language: fr, es)
# and give every msgid its msgstr.
msgid ""
msgstr ""
"Project-Id-Version: Stern S2\\n"
"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n"
"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n"
"Language-Team: none\\n"
"Language: \\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
'''


def header_of(path):
    with open(path, encoding='utf-8') as f:
        content = f.read()
    blank = content.find('\n\n')
    return content if blank < 0 else content[:blank + 1]


def update(pot, po_files, sources):
    wanted = marked_texts(sources)
    write_po(pot, {text: (refs, '') for text, refs in wanted.items()}, POT_HEADER)
    for path in po_files:
        entries = parse_po(path)
        write_po(path, {text: (refs, entries.get(text, ('', False))[0]) for text, refs in wanted.items()},
                 header_of(path))


def split_sources(args):
    if '--' not in args:
        fail('missing -- before the sources')
    k = args.index('--')
    return args[:k], args[k + 1:]


def main():
    if len(sys.argv) < 2:
        fail(__doc__)
    command, args = sys.argv[1], sys.argv[2:]
    if command == 'check':
        files, sources = split_sources(args)
        check(files[0], files[1:], sources)
    elif command == 'update':
        files, sources = split_sources(args)
        update(files[0], files[1:], sources)
    elif command == 'cpp':
        write_cpp(args[0], args[1:])
    elif command == 'fill':
        fill(args[0], args[1], args[2], args[3:])
    else:
        fail(f'unknown command {command}')


main()
