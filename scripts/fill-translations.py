#!/usr/bin/env python3
"""Fills the interface translations (translations/Ln_<code>.ts) from the text table.

    fill-translations.py TABLE TS_FOLDER [--refresh] [--against FOLDER]

TABLE holds one block per English text:

    @ English text, with \\n for a line break
    @@ Context            (optional: the block then serves that context only)
    de = German
    fr = French
    es = Spanish
    it = Italian
    ja = Japanese

or, for a text that stays as it is in every language (shortcuts, technical names):

    @ Ctrl+L
    keep

A plural text gives its forms separated by " || " (one form for Japanese). Lines starting
with "#" are comments. Only texts still waiting for a translation are filled, so that work
done in Qt Linguist stays; --refresh writes every text the table holds. The texts that remain
without a translation are listed at the end, and then the exit status is 1. With --against,
TS_FOLDER holds freshly gathered copies of the .ts files in FOLDER: every text that the copies
translate but FOLDER's files lack or leave unfinished is listed too (the files in FOLDER need
updating), with the same exit status.
"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ["de", "fr", "es", "it", "ja"]


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_table(path):
    blocks = []  # [source, context, translations, line number]
    for number, raw in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        line = raw.rstrip("\n")
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if line.startswith("@@ "):
            if not blocks:
                sys.exit(f"{path}:{number}: a context before its English text")
            blocks[-1][1] = line[3:].strip()
            continue
        if line.startswith("@ "):
            blocks.append([unescape(line[2:]), None, {}, number])
            continue
        if not blocks:
            sys.exit(f"{path}:{number}: a translation before its English text")
        entry = blocks[-1][2]
        if line.strip() == "keep":
            for lang in LANGUAGES:
                entry[lang] = blocks[-1][0]
            continue
        lang, sep, text = line.partition(" = ")
        if not sep or lang.strip() not in LANGUAGES:
            sys.exit(f"{path}:{number}: expected 'xx = text'")
        entry[lang.strip()] = unescape(text)
    table = {}
    for source, context, entry, number in blocks:
        key = (context, source)
        if key in table:
            sys.exit(f"{path}:{number}: {source!r} is in the table twice")
        check_entry(path, number, source, entry)
        table[key] = entry
    return table


def check_entry(path, number, source, entry):
    """A translation keeps every %1..%9 of its text and has an accelerator when the text has."""
    places = sorted(re.findall(r"%\d", source))
    accelerator = re.search(r"&[^&\s]", source.replace("&&", "")) is not None
    for lang, text in entry.items():
        if sorted(re.findall(r"%\d", text)) != places:
            sys.exit(f"{path}:{number}: the {lang} text of {source!r} does not keep {' '.join(places)}")
        if accelerator and re.search(r"&[^&\s]", text.replace("&&", "")) is None:
            sys.exit(f"{path}:{number}: the {lang} text of {source!r} has no accelerator")


def lookup(table, context, source, lang):
    for key in ((context, source), (None, source)):
        entry = table.get(key)
        if entry and lang in entry:
            return entry[lang]
    return None


def fill(ts_path, lang, table, refresh):
    tree = ET.parse(ts_path)
    missing = []
    for ctx in tree.getroot().iter("context"):
        name = ctx.findtext("name") or ""
        for message in ctx.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                continue
            waiting = kind == "unfinished" or not ("".join(translation.itertext()).strip())
            if not waiting and not refresh:
                continue
            text = lookup(table, name, source, lang)
            if text is None:
                if waiting:
                    missing.append((name, source))
                continue
            if message.get("numerus") == "yes":
                for form in list(translation):
                    translation.remove(form)
                forms = text.split(" || ")
                for form in forms:
                    ET.SubElement(translation, "numerusform").text = form
                translation.text = None
            else:
                translation.text = text
            translation.attrib.pop("type", None)
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)
    # lconvert writes the file back in Qt's own layout, so that diffs stay small.
    lconvert = Path("/usr/lib/qt6/bin/lconvert")
    tool = str(lconvert) if lconvert.exists() else "lconvert"
    subprocess.run([tool, "-locations", "none", "-i", str(ts_path), "-o", str(ts_path)], check=True)
    return missing


def finished(ts_path):
    """The (context, text) pairs that the file translates."""
    done = set()
    for ctx in ET.parse(ts_path).getroot().iter("context"):
        name = ctx.findtext("name") or ""
        for message in ctx.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if "".join(translation.itertext()).strip():
                done.add((name, message.findtext("source") or ""))
    return done


def main():
    argv = sys.argv[1:]
    against = None
    if "--against" in argv:
        at = argv.index("--against")
        if at + 1 >= len(argv):
            sys.exit(__doc__)
        against = Path(argv[at + 1])
        del argv[at:at + 2]
    args = [a for a in argv if not a.startswith("--")]
    refresh = "--refresh" in argv
    if len(args) != 2:
        sys.exit(__doc__)
    table = read_table(args[0])
    folder = Path(args[1])
    left = {}
    for lang in LANGUAGES:
        ts = folder / f"Ln_{lang.capitalize()}.ts"
        for name, source in fill(ts, lang, table, refresh):
            left.setdefault((name, source), []).append(lang)
    stale = {}
    if against is not None:
        for lang in LANGUAGES:
            name = f"Ln_{lang.capitalize()}.ts"
            for key in finished(folder / name) - finished(against / name):
                stale.setdefault(key, []).append(lang)
    if left:
        print(f"{len(left)} text(s) still without a translation:")
        for (name, source), langs in sorted(left.items()):
            print(f"  [{name}] {source!r} ({', '.join(langs)})")
    if stale:
        print(f"{len(stale)} text(s) missing or unfinished in {against}/Ln_*.ts "
              "(run bash scripts/update-translations.sh):")
        for (name, source), langs in sorted(stale.items()):
            print(f"  [{name}] {source!r} ({', '.join(langs)})")
    if left or stale:
        sys.exit(1)
    print("Every text has its translation.")


if __name__ == "__main__":
    main()
