#!/usr/bin/env python3
"""Checks the shipped translations: every message translated (none left
unfinished or empty), every placeholder of the source (%1 to %99, %n, %L1)
kept, and the same sources in every language.
   ts_check.py FILE.ts...   (exit status 1, with each fault on a line)"""
import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?(?:\d{1,2}|n)")


def messages(path):
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message.find("translation")
    return found


def main(paths):
    faults = []
    sources = None
    for path in paths:
        found = messages(path)
        keys = set(found)
        if sources is not None and keys != sources:
            for context, source in sorted(keys ^ sources):
                faults.append(f"{path}: {context} \"{source}\" is not in every language")
        sources = keys if sources is None else sources
        for (context, source), translation in sorted(found.items()):
            where = f"{path}: {context} \"{source}\""
            if translation is None or translation.get("type") in ("unfinished", "obsolete") \
                    or not (translation.text or "").strip():
                faults.append(f"{where} is not translated")
                continue
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation.text)):
                faults.append(f"{where} lost a placeholder: \"{translation.text}\"")
            if source.count("&") == 1 and translation.text.count("&") != 1:
                faults.append(f"{where} lost its shortcut letter: \"{translation.text}\"")
    for fault in faults:
        print(fault)
    print(f"translations: {len(paths)} files, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
