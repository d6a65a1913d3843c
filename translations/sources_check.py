#!/usr/bin/env python3
"""Checks that every text the sources mark for translation (tr(),
QT_TRANSLATE_NOOP, QCoreApplication::translate) is in the shipped
translations: lupdate reads src/ into an empty file for each language, and a
message it finds that none of the language's files holds is missing (add it,
translated, to every language).  A language's files are all those named
tavolux_LANGUAGE.ts.  Texts that come from tables (the menu captions) are not
marked in the sources; translation_tests checks those against their tables.
   sources_check.py LUPDATE SOURCE-DIR FILE.ts...   (exit status 1, each missing text on a line)"""
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from collections import defaultdict
from pathlib import Path


def messages(path):
    return {(context.findtext("name"), message.findtext("source"))
            for context in ElementTree.parse(path).getroot().iter("context")
            for message in context.iter("message")}


def main(lupdate, sources, paths):
    faults = []
    languages = defaultdict(list)
    for path in paths:
        languages[Path(path).stem.rsplit("_", 1)[-1]].append(path)
    with tempfile.TemporaryDirectory() as temp:
        for name, files in sorted(languages.items()):
            marked = Path(temp) / f"tavolux_{name}.ts"
            subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h",
                            sources, "-ts", str(marked)], check=True)
            held = set().union(*(messages(path) for path in files))
            for context, source in sorted(messages(marked) - held):
                faults.append(f"{name}: {context} \"{source}\" is missing")
    for fault in faults:
        print(fault)
    print(f"translation sources: {len(paths)} files, {len(faults)} missing")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
