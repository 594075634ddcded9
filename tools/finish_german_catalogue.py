#!/usr/bin/env python3
"""Give the German catalogue a finished entry for every text.

German is the language of the sources, so for a German source the German
entry is the source itself. Without a finished entry the program's own
translator does not answer for the text, and a text that no catalogue
answers cannot be told apart from a text someone forgot to translate.

What the tool does to translations/translation_de.ts:
  * every message whose translation is unfinished or empty gets the source
    as its finished translation (numerus messages: every form);
  * every text that the English or the French catalogue has and the German
    one lacks is added at the end of its context (the context is created
    when missing).

Keys ("RAW Skalierung Spinbox", "tooltip ...") and English sources need a
German text written by hand, and so does every source the tool cannot show
to be German: a source starting with one of KEY_PREFIXES, a source without
a finished English entry, and a source whose English entry says the same
(ignoring case, blanks, hyphens and dots) while the French one does not,
unless every word of it is an abbreviation in capitals or on the list in
translations/same_in_german.txt. Such a source is not copied but listed, and
the tool ends with status 1. Write its German entry by hand (or its English
and French ones first), then run the tool again.

Usage (from the repository root, by hand after adding or merging texts):
    python3 tools/finish_german_catalogue.py           # rewrite in place
    python3 tools/finish_german_catalogue.py --check   # change nothing; status 1
                                                       # when anything is left
Only the touched messages change, so merges of parallel work stay small;
running it twice changes nothing the second time.
"""

import argparse
import html
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TRANSLATIONS = ROOT / "translations"

# Keys: texts that stand for a sentence and must never be shown as they are.
KEY_PREFIXES = ("RAW ", "LUT ", "PP ", "Colorspace ", "tooltip ", "ItemDesc_", "[Menu]", "VERSION_")
# Sources with such a prefix that are plain German and may show as they are.
GERMAN_WITH_PREFIX = re.compile(r"^(LUT|RAW)[- ](Browser|speichern|Datei|einstellbar|neu erstellen|Optionen|Entwicklung)")

MESSAGE = re.compile(r"(?P<indent>[ \t]*)<message(?P<attrs>[^>]*)>(?P<body>.*?)</message>", re.S)
CONTEXT = re.compile(r"<context>\s*<name>(?P<name>.*?)</name>(?P<body>.*?)</context>", re.S)
TRANSLATION = re.compile(r"<translation([^>]*)>(.*?)</translation>", re.S)
FILE_PATTERN = re.compile(r"\(\*\.[^)]*\)")
WORD = re.compile(r"[A-Za-zÄÖÜäöüß]+")


def messages(context_body):
    """(source, comment, match) for each message of a context body, texts as written in the file."""
    for m in MESSAGE.finditer(context_body):
        body = m.group("body")
        source = re.search(r"<source>(.*?)</source>", body, re.S)
        comment = re.search(r"<comment>(.*?)</comment>", body, re.S)
        yield (source.group(1) if source else "", comment.group(1) if comment else None, m)


def is_finished(message_body):
    t = TRANSLATION.search(message_body)
    return bool(t) and "unfinished" not in t.group(1) and re.sub(r"<[^>]+>|\s", "", t.group(2)) != ""


def read_entries(path):
    """{(context, source, comment): (numerus, finished text or None)} of a catalogue's live texts
    (vanished and obsolete ones left out)."""
    entries = {}
    for c in CONTEXT.finditer(path.read_text(encoding="utf-8")):
        for source, comment, m in messages(c.group("body")):
            t = TRANSLATION.search(m.group("body"))
            if t and ("vanished" in t.group(1) or "obsolete" in t.group(1)):
                continue
            text = None
            if is_finished(m.group("body")):
                forms = re.findall(r"<numerusform>(.*?)</numerusform>", t.group(2), re.S)
                text = html.unescape(forms[0] if forms else t.group(2))
            entries[(c.group("name"), source, comment)] = ('numerus="yes"' in m.group("attrs"), text)
    return entries


def same_in_german_words(folder):
    words = set()
    listing = folder / "same_in_german.txt"
    if listing.exists():
        for line in listing.read_text(encoding="utf-8").splitlines():
            line = line.strip()
            if line and not line.startswith("#"):
                words.add(line.lower())
    return words


def folded(text):
    return re.sub(r"[\s.-]", "", text).lower()


class Judge:
    """Whether a source may stand as its own German text."""

    def __init__(self, english, french, words):
        self.english, self.french, self.words = english, french, words

    def all_words_shared(self, plain):
        return all(w.isupper() or w.lower() in self.words for w in WORD.findall(FILE_PATTERN.sub("", plain)))

    def needs_hand(self, key):
        plain = html.unescape(key[1])
        if plain.startswith(KEY_PREFIXES) and not GERMAN_WITH_PREFIX.match(plain):
            return True
        english = self.english.get(key)
        if english is None:
            # Nothing says the source is German: an English source copied here
            # would pass every later check as a finished German text.
            return True
        french = self.french.get(key)
        if folded(english) == folded(plain) and (french is None or folded(french) != folded(plain)):
            return not self.all_words_shared(plain)
        return False


def finished_message(indent, attrs, source, comment, numerus):
    inner = indent + "    "
    lines = [f"{indent}<message{attrs}>", f"{inner}<source>{source}</source>"]
    if comment is not None:
        lines.append(f"{inner}<comment>{comment}</comment>")
    if numerus:
        lines += [f"{inner}<translation>", f"{inner}    <numerusform>{source}</numerusform>",
                  f"{inner}    <numerusform>{source}</numerusform>", f"{inner}</translation>"]
    else:
        lines.append(f"{inner}<translation>{source}</translation>")
    lines.append(f"{indent}</message>")
    return "\n".join(lines)


def finish(text, foreign, judge, left):
    """The German catalogue's text with every German source finished; keys and sources
    that may not be German go to `left`."""
    out, pos, seen = [], 0, set()
    for c in CONTEXT.finditer(text):
        name, body = c.group("name"), c.group("body")
        parts, bpos = [], 0
        for source, comment, m in messages(body):
            seen.add((name, source, comment))
            if is_finished(m.group("body")):
                continue
            if judge.needs_hand((name, source, comment)):
                left.append((name, source))
                continue
            parts.append(body[bpos:m.start()])
            parts.append(finished_message(m.group("indent"), m.group("attrs"), source, comment,
                                          'numerus="yes"' in m.group("attrs")))
            bpos = m.end()
        parts.append(body[bpos:])
        joined = "".join(parts)
        added = []
        for (fc, fs, fcm), numerus in foreign.items():
            if fc != name or (fc, fs, fcm) in seen:
                continue
            seen.add((fc, fs, fcm))
            if judge.needs_hand((fc, fs, fcm)):
                left.append((fc, fs))
                continue
            added.append(finished_message("    ", ' numerus="yes"' if numerus else "", fs, fcm, numerus))
        if added:
            joined = joined.rstrip() + "\n" + "\n".join(added) + "\n"
        out += [text[pos:c.start("body")], joined]
        pos = c.end("body")
    out.append(text[pos:])
    result = "".join(out)
    missing = {}
    for (fc, fs, fcm), numerus in foreign.items():
        if (fc, fs, fcm) in seen:
            continue
        seen.add((fc, fs, fcm))
        if judge.needs_hand((fc, fs, fcm)):
            left.append((fc, fs))
            continue
        missing.setdefault(fc, []).append(finished_message("    ", ' numerus="yes"' if numerus else "", fs, fcm, numerus))
    if missing:
        blocks = "".join(f"<context>\n    <name>{n}</name>\n" + "\n".join(msgs) + "\n</context>\n"
                         for n, msgs in missing.items())
        result = result.replace("</TS>", blocks + "</TS>", 1)
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="change nothing, report what is left")
    parser.add_argument("--folder", default=str(TRANSLATIONS), help="folder of the .ts files")
    args = parser.parse_args()
    folder = pathlib.Path(args.folder)
    german = folder / "translation_de.ts"
    foreign, finished = {}, {}
    for language in ("en", "fr"):
        finished[language] = {}
        for key, (numerus, translated) in read_entries(folder / f"translation_{language}.ts").items():
            foreign.setdefault(key, numerus)
            if translated is not None:
                finished[language][key] = translated
    judge = Judge(finished["en"], finished["fr"], same_in_german_words(folder))
    text = german.read_text(encoding="utf-8")
    left = []
    result = finish(text, foreign, judge, left)
    changed = result != text
    if args.check:
        if changed:
            print("translation_de.ts has German sources without a finished entry: run tools/finish_german_catalogue.py")
    elif changed:
        german.write_text(result, encoding="utf-8")
        print("translation_de.ts: every German source finished")
    for context, source in sorted(set(left)):
        print(f"needs a German text by hand: {context}: {html.unescape(source)}")
    return 1 if left or (args.check and changed) else 0


if __name__ == "__main__":
    sys.exit(main())
