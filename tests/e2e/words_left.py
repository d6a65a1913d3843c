#!/usr/bin/python3
"""The English left in a translated text: the words of an English text that
also stand in the translated one, and the inch units a metric text must not
have: an inch or a foot mark after a figure (inch-mark, foot-mark), "Zoll",
"Fuß", "lb" or "ft" after a figure or as a heading's unit, "(Zoll)"
(zoll-unit, fuß-unit, lb-unit, ft-unit).

  words_left.py ENGLISH TRANSLATED [--name TEXT...] [--allowed WORD...] [--known WORD...]

A line of a window's texts ("ROLE<TAB>TEXT") is read without its role; the
lines are read as one text, so that a phrase may run on to the next line.
Words are compared in lower case; short upper-case names (piece ids, units,
standards: T1, GP, M12, DIN, EUR), words with figures, the texts given by
--name (the design's id, the web address) and the --allowed and --known
words are not counted; a --known entry of several words is a phrase, taken
out of the translated text as a name is.  Prints the words left, each with
the first translated line that holds it; exit status 1 when there is any.
"""
import re
import sys

TOKEN = re.compile(r"(?P<mark>(?<=\d)[\"'])|(?P<unit>(?<=\d )(?:Zoll|Fuß|lb|ft)\b|\((?:Zoll|Fuß)\))"
                   r"|(?P<word>[^\W\d_][\w'-]*[^\W_]|[^\W\d_])")
UNITS = {"inch-mark", "foot-mark", "zoll-unit", "fuß-unit", "lb-unit", "ft-unit"}


def arguments(argv):
    files, options, key = [], {"--name": [], "--allowed": [], "--known": []}, None
    for argument in argv:
        if argument in options:
            key = argument
        elif key:
            options[key].append(argument)
        else:
            files.append(argument)
    return files, options


def lines_of(path):
    with open(path, encoding="utf-8") as text:
        return [line.split("\t", 1)[-1] for line in text.read().splitlines()]


def without(text, phrases):
    text = " ".join(text.split())
    for phrase in phrases:
        text = text.replace(" ".join(phrase.split()), " ")
    return text


def words(text):
    found = set()
    for token in TOKEN.finditer(text):
        if token.group("mark"):
            found.add("inch-mark" if token.group("mark") == '"' else "foot-mark")
        elif token.group("unit"):
            found.add(token.group("unit").strip("()").lower() + "-unit")
        else:
            w = token.group("word")
            if len(w) > 1 and not (w.isupper() and len(w) <= 4) and not any(c.isdigit() for c in w):
                found.add(w.lower())
    return found


def main(argv):
    (english_path, translated_path), options = arguments(argv)
    phrases = options["--name"] + [k for k in options["--known"] if " " in k.strip()]
    english = lines_of(english_path)
    translated = lines_of(translated_path)
    ignored = {w.lower() for w in options["--allowed"] + options["--known"]}
    english_words = words(without("\n".join(english), options["--name"]))
    translated_words = words(without("\n".join(translated), phrases))
    left = sorted((english_words | UNITS) & translated_words - ignored)
    if left:
        print(f"{len(left)} words left: {' '.join(left)}")
        for w in left:
            line = next((line.strip() for line in translated if w in words(line)), "")
            print(f"  {w}: {line[:150]}")
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
