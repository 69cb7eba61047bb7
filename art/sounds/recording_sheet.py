#!/usr/bin/python3
"""Prints the recording sheet of the voice script as a Markdown table: every line's file name
in the drop-in folder, the words to say, where the game plays it and how long it may last.
docs/SOUNDS.md carries its output between the two sheet marks; after a change to voices.txt:

    /usr/bin/python3 -B art/sounds/recording_sheet.py --update docs/SOUNDS.md
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import voices  # noqa: E402

BEGIN = '<!-- recording sheet: made by art/sounds/recording_sheet.py -->'
END = '<!-- end of the recording sheet -->'

# Where each line is heard, by the shape of its name (the first that matches).
WHERE = [
    (r'^title$', 'menu: the title, when the menu opens and when the title is touched'),
    (r'^title_sub\d$', 'menu: after the title, one of the three at random'),
    (r'^bye$', 'the goodbye screen'),
    (r'^title_menulis_angka$', 'digit writing, when it opens'),
    (r'^title_menulis_huruf_(besar|kecil)$', 'the letter chooser (capitals or small letters), when it opens'),
    (r'^title_menulis_(warna|nama_buah|nama_hewan)$', 'the colour, fruit or animal chooser, when it opens'),
    (r'^quest_menulis_angka$', 'digit writing, before the child writes'),
    (r'^quest_menulis$', 'letter and word writing, before the child writes'),
    (r'^quest_pilih_', 'the chooser, asking the child to pick one'),
    (r'^apresiasi\d$', 'after a right character, one of the four at random, with the star'),
    (r'^angka(\d)$', 'digit writing: the name of the digit {0}'),
    (r'^huruf(\d+)$', 'the name of the letter {letter}: letter and word writing, the letter choosers'),
    (r'^warna_', 'colour writing: the colour\'s name, and its button in the chooser'),
    (r'^title_warna_benda_', 'colour writing: introduces the three things of that colour'),
    (r'^benda_', 'colour writing: a thing of that colour, when touched'),
    (r'^buah_', 'fruit writing and its chooser: the fruit\'s name (a few are things on a colour page too)'),
    (r'^hewan_', 'animal writing and its chooser: the animal\'s name'),
]


def where(name):
    for pattern, place in WHERE:
        match = re.search(pattern, name)
        if match:
            letter = chr(ord('A') + int(match.group(1)) - 1) if name.startswith('huruf') else ''
            return place.format(*match.groups(), letter=letter)
    raise ValueError(f'the recording sheet does not know where {name!r} is played; add it to WHERE')


def sheet(script_text):
    rows = ['| file | say | where the game plays it | at most |', '|---|---|---|---|']
    for name, (text, settings) in voices.parse_script(script_text).items():
        words = voices.written(text).replace('|', '\\|')
        rows.append(f'| `{name}.wav` | {words} | {where(name)} | {float(settings["longest"]):g} s |')
    return '\n'.join(rows) + '\n'


def updated(document, table):
    """The document with the table between the marks; raises ValueError without them."""
    if BEGIN not in document or END not in document:
        raise ValueError(f'the marks {BEGIN!r} and {END!r} are missing')
    head, rest = document.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    return f'{head}{BEGIN}\n{table}{END}{tail}'


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--script', default=os.path.join(HERE, 'voices.txt'))
    parser.add_argument('--update', metavar='MARKDOWN', help='write the sheet into this file')
    args = parser.parse_args(argv)
    with open(args.script, encoding='utf-8') as script:
        table = sheet(script.read())
    if not args.update:
        sys.stdout.write(table)
        return 0
    with open(args.update, encoding='utf-8') as document:
        text = updated(document.read(), table)
    temporary = args.update + '.tmp'
    with open(temporary, 'w', encoding='utf-8') as out:
        out.write(text)
    os.replace(temporary, args.update)
    return 0


if __name__ == '__main__':
    sys.exit(main())
