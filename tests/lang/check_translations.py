#!/usr/bin/env python3
"""Checks the committed translations: up to date with the sources, every
text translated, and placeholders and access keys kept.

usage: check_translations.py SOURCE_DIR
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Languages whose plural rule has two forms (one, other).
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "pt_BR": 2}


def text_of(element):
    """The text of a source or translation, with lupdate's <byte> escapes."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value").lstrip("x"), 16))
        elif child.tag == "numerusform":
            continue
        text += child.tail or ""
    return text


def placeholders(text):
    return sorted(re.findall(r"%(?:L?[1-9][0-9]?|n)", text))


def access_keys(text):
    # "&&" is a plain ampersand, and "& " is one in running text.
    return len(re.findall(r"&(?=[^&\s])", text.replace("&&", "")))


def patterns(text):
    """A file dialog's filter list, "Name (*.x)|*.x|...": the patterns and
    the parenthesised ones in each name, which the dialog matches files by."""
    fields = text.split("|")
    return [field if i % 2 else re.findall(r"\(([^)]*)\)", field) for i, field in enumerate(fields)]


def problems_in(path):
    language = re.search(r"zorvane_(.+)\.ts$", path).group(1)
    found = []
    root = ET.parse(path).getroot()
    if root.get("language") != language:
        found.append(f"{path}: language is {root.get('language')}, not {language}")
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            source = text_of(message.find("source"))
            where = f"{os.path.basename(path)} {name} {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind is not None:
                found.append(f"{where}: translation is {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [text_of(form) for form in translation.findall("numerusform")]
                if len(forms) != PLURAL_FORMS[language]:
                    found.append(f"{where}: {len(forms)} plural forms")
            else:
                forms = [text_of(translation)]
            for form in forms:
                if not form.strip():
                    found.append(f"{where}: empty translation")
                if placeholders(form) != placeholders(source):
                    found.append(f"{where}: placeholders {placeholders(form)} in {form!r}")
                if access_keys(form) != access_keys(source):
                    found.append(f"{where}: {access_keys(form)} access keys in {form!r}")
                if "|*." in source and patterns(form) != patterns(source):
                    found.append(f"{where}: file patterns changed in {form!r}")
                if form.count("\n") < source.count("\n") and source.count("\n") <= 2:
                    # Short texts break where the design breaks them.
                    found.append(f"{where}: line breaks lost in {form!r}")
    return found


def main():
    source_dir = sys.argv[1]
    committed = os.path.join(source_dir, "translations")
    names = sorted(n for n in os.listdir(committed) if n.endswith(".ts"))
    problems = []
    if names != ["zorvane_de.ts", "zorvane_es.ts", "zorvane_fr.ts", "zorvane_pt_BR.ts"]:
        problems.append(f"translation files: {names}")
    with tempfile.TemporaryDirectory() as scratch:
        for name in names:
            shutil.copy(os.path.join(committed, name), scratch)
        subprocess.run([os.path.join(source_dir, "scripts", "update-translations.sh"), scratch],
                       check=True, cwd=source_dir, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        for name in names:
            with open(os.path.join(committed, name), "rb") as a, \
                 open(os.path.join(scratch, name), "rb") as b:
                if a.read() != b.read():
                    problems.append(f"{name} is not up to date: run scripts/update-translations.sh")
            problems += problems_in(os.path.join(scratch, name))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
