"""Each catalogue's translations keep their source's placeholders, and no translation serves two
different source texts: a text translated as another (a notice as the window's title) says the
wrong thing where it shows.
    catalogue_texts_test.py CATALOGUE..."""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%\d")


def faults(path):
    first_source = {}
    for message in ET.parse(path).getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        text = "".join(translation.itertext()) if translation is not None else ""
        if not text:
            continue
        if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
            yield f"placeholders differ: {source!r} -> {text!r}"
        other = first_source.setdefault(text, source)
        if other != source:
            yield f"{text!r} translates both {other!r} and {source!r}"


found = 0
for catalogue in sys.argv[1:]:
    for fault in faults(catalogue):
        print(f"FAIL: {catalogue}: {fault}")
        found += 1
    if not found:
        print(f"ok: {catalogue}")
sys.exit(1 if found else 0)
