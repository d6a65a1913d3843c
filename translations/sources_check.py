#!/usr/bin/env python3
"""Checks that every text the sources mark for translation (tr(),
QT_TRANSLATE_NOOP, QCoreApplication::translate) is in the shipped
translations: lupdate reads src/ into a copy of each .ts file, and a message
it has to add is missing from the shipped file (add it, translated, to every
language).  Texts that come from tables (the menu captions) are not marked in
the sources; translation_tests checks those against their tables.
   sources_check.py LUPDATE SOURCE-DIR FILE.ts...   (exit status 1, each missing text on a line)"""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def messages(path):
    return {(context.findtext("name"), message.findtext("source"))
            for context in ElementTree.parse(path).getroot().iter("context")
            for message in context.iter("message")}


def main(lupdate, sources, paths):
    faults = []
    with tempfile.TemporaryDirectory() as temp:
        for path in paths:
            copy = Path(temp) / Path(path).name
            shutil.copy(path, copy)
            subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h",
                            sources, "-ts", str(copy)], check=True)
            for context, source in sorted(messages(copy) - messages(path)):
                faults.append(f"{path}: {context} \"{source}\" is missing")
    for fault in faults:
        print(fault)
    print(f"translation sources: {len(paths)} files, {len(faults)} missing")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
