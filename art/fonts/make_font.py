#!/usr/bin/python3
"""Installs the game's one font: a byte-for-byte copy of SIL's Andika under the file name the
game opens (fonts/Dimbo.ttf), with its Open Font License beside it. The font's bytes are not
touched: a modified version could no longer carry its reserved name "Andika" inside."""

import argparse
import os
import shutil
import sys

HEADER = """Dimbo.ttf in this folder is an unmodified copy of the font "Andika" ({source}),
Copyright (c) SIL International, with Reserved Font Names "Andika" and "SIL".
Only the file was renamed, so that the game finds it under the name it opens; the font keeps
its original name inside. It is used under the SIL Open Font License 1.1, copied below from
the Debian package fonts-sil-andika.

"""


def licence_text(copyright_path):
    """The OFL text of a Debian copyright file: the first `License: OFL...` field that has a
    body, without the body's one-space indent and its ' .' blank-line marks."""
    with open(copyright_path, encoding='utf-8') as copyright_file:
        lines = copyright_file.read().splitlines()
    for start, line in enumerate(lines):
        if not line.startswith('License: OFL'):
            continue
        body = []
        for continuation in lines[start + 1:]:
            if not continuation.startswith(' '):
                break
            text = continuation[1:]
            body.append('' if text == '.' else text)
        if any('OPEN FONT LICENSE' in text for text in body):
            return '\n'.join(body).rstrip() + '\n'
    raise ValueError(f'{copyright_path} holds no Open Font License text')


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--font', required=True, help='the Andika .ttf to copy')
    parser.add_argument('--copyright', required=True, help="the package's copyright file")
    parser.add_argument('--out', required=True, help='the fonts/ folder of the assets')
    args = parser.parse_args(argv)
    try:
        os.makedirs(args.out, exist_ok=True)
        text = HEADER.format(source=os.path.basename(args.font)) + licence_text(args.copyright)
        shutil.copyfile(args.font, os.path.join(args.out, 'Dimbo.ttf'))
        with open(os.path.join(args.out, 'Dimbo-LICENSE.txt'), 'w', encoding='utf-8') as out:
            out.write(text)
    except (OSError, ValueError) as error:
        print(f'font: {error}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
