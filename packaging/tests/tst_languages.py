#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the desktop shows of the program, in each of its languages: the desktop entry and the
AppStream metadata give each text in English (the default), then in French, German, Spanish and
Italian, the metadata's description paragraph by paragraph; the metadata name the languages the
program speaks (those of the translations built into it) and its developer, and show
docs/screenshot.png, at its own size, from the home page; the French manual page tells what the
English one tells, item by item, and both tell how the language is chosen.

Every fault is printed before the test fails.

Usage: tst_languages.py PACKAGING_DIR SOURCE_DIR APP_ID
"""
import os
import re
import struct
import sys
import urllib.parse
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The languages each text is translated into, in the order the files give them.
TRANSLATED = ["fr", "de", "es", "it"]
# The variables that choose the language, as the manual pages list them.
LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")

faults = []


def fail(message):
    faults.append(message)
    print(f"FAIL {message}")


def check_desktop_entry(path):
    """Each text a menu shows, in English and in each other language; none a copy of the English
    (but the name, which is the same word in all)."""
    keys = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"([A-Za-z]+)(?:\[([^]]+)\])?=(.*)", line.rstrip("\n"))
            if m:
                keys[(m[1], m[2])] = m[3]
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        english = keys.get((key, None))
        if not english:
            fail(f"desktop entry: no {key}")
        for lang in TRANSLATED:
            translated = keys.get((key, lang))
            if not translated:
                fail(f"desktop entry: no {key}[{lang}]")
            elif key != "Name" and translated == english:
                fail(f"desktop entry: {key}[{lang}] is the English '{english}'")


def texts(element):
    """The element's text, its children's included, with the white space of the layout gone."""
    return " ".join("".join(element.itertext()).split())


def check_pairs(where, elements, copy_allowed=False):
    """Elements that each give one text: one in English (no xml:lang) then one in each other
    language, in order."""
    langs = [e.get(LANG) for e in elements]
    if langs != [None] + TRANSLATED:
        fail(f"metadata: {where} in {langs}, not in English then in {', '.join(TRANSLATED)}")
        return
    for element in elements[1:]:
        if not copy_allowed and texts(element) == texts(elements[0]):
            fail(f"metadata: {where} in {element.get(LANG)} is the English"
                 f" '{texts(elements[0])}'")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        fail(f"{path} is not a PNG")
        return None
    return struct.unpack(">II", head[16:24])


def check_metainfo(path, source, app_id):
    root = ET.parse(path).getroot()
    if root.findtext("id") != app_id:
        fail(f"metadata: the id is not {app_id}")
    check_pairs("the name", root.findall("name"), copy_allowed=True)
    check_pairs("the summary", root.findall("summary"))

    # The description: each paragraph, and each item of each list, followed by its French.
    description = root.find("description")
    if description is None:
        fail("metadata: no description")
    else:
        blocks = list(description)
        paragraphs = [p for p in blocks if p.tag == "p"]
        step = 1 + len(TRANSLATED)
        for i in range(0, len(paragraphs), step):
            check_pairs(f"the description's paragraph {i // step + 1}", paragraphs[i:i + step])
        for n, ul in enumerate(description.iter("ul"), 1):
            items = list(ul)
            if not items:
                fail(f"metadata: the description's list {n} is empty")
            for i in range(0, len(items), step):
                check_pairs(f"item {i // step + 1} of the description's list {n}",
                            items[i:i + step])

    developer = root.findtext("developer_name")
    if not developer or not developer.strip():
        fail("metadata: no developer_name")

    spoken = sorted(lang.text for lang in root.findall("languages/lang"))
    # French, the source, and each translation (vostrelle_fr.ts holds French's plural forms).
    names = (re.fullmatch(r"vostrelle_(.+)\.ts", name)
             for name in os.listdir(f"{source}/resources/translations"))
    shipped = sorted({"fr"} | {m[1] for m in names if m})
    if spoken != shipped:
        fail(f"metadata: the languages spoken are {spoken}, not the program's {shipped}")

    # The screenshot: the README's, as the home page serves it, at the size the file has.
    homepage = urllib.parse.urlsplit(root.findtext("url[@type='homepage']") or "")
    if homepage.scheme != "https":
        fail(f"metadata: the home page {homepage.geturl()} is not an https address")
    shots = root.findall("screenshots/screenshot")
    default = [s for s in shots if s.get("type") == "default"]
    if len(default) != 1:
        fail(f"metadata: {len(default)} default screenshots, not 1")
        return
    shot = default[0]
    check_pairs("the screenshot's caption", shot.findall("caption"))
    images = shot.findall("image[@type='source']")
    if len(images) != 1:
        fail(f"metadata: the screenshot has {len(images)} source images, not 1")
        return
    image = images[0]
    url = urllib.parse.urlsplit((image.text or "").strip())
    if (url.scheme, url.netloc, url.path) != ("https", homepage.netloc, "/docs/screenshot.png"):
        fail(f"metadata: the screenshot is at {url.geturl()}, not"
             f" https://{homepage.netloc}/docs/screenshot.png")
    size = png_size(f"{source}/docs/screenshot.png")
    given = (image.get("width"), image.get("height"))
    if size and given != tuple(str(n) for n in size):
        fail(f"metadata: the screenshot is given as {'x'.join(map(str, given))},"
             f" docs/screenshot.png is {size[0]}x{size[1]}")


def man_items(path):
    """The page's header fields after the name and section, and for each section, in order, the
    first line of each item (.TP's tag): the variables, the statuses, the files."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    header, sections, tagged = None, [], False
    for line in lines:
        if line.startswith(".TH "):
            header = re.findall(r'"[^"]*"|\S+', line)[3:]
        elif line.startswith(".SH "):
            sections.append([])
        elif line == ".TP":
            tagged = True
        elif tagged and sections:
            sections[-1].append(line)
            tagged = False
    return header, sections


def check_manual_pages(packaging):
    english, french = f"{packaging}/vostrelle.1", f"{packaging}/vostrelle.fr.1"
    (en_header, en_sections), (fr_header, fr_sections) = man_items(english), man_items(french)
    # The version (the fourth field) is the same; the date and the manual's name are each page's.
    if not en_header or not fr_header or en_header[1] != fr_header[1]:
        fail(f"manual pages: the English page is of {en_header}, the French one of {fr_header}")
    if len(en_sections) != len(fr_sections):
        fail(f"manual pages: {len(en_sections)} sections in English, {len(fr_sections)} in French")
    for n, (en, fr) in enumerate(zip(en_sections, fr_sections), 1):
        if en != fr:
            fail(f"manual pages: section {n} lists {en} in English, {fr} in French")
    for page, sections in ((english, en_sections), (french, fr_sections)):
        tags = " ".join(tag for section in sections for tag in section)
        missing = [v for v in LANGUAGE_VARIABLES if not re.search(rf"\b{v}\b", tags)]
        if missing:
            fail(f"{page}: no item for {', '.join(missing)}")
    with open(french, encoding="utf-8") as f:
        if not f.readline().startswith("'\\\" -*- coding: UTF-8 -*-"):
            fail(f"{french}: the first line does not tell man its encoding (UTF-8)")


def main():
    packaging, source, app_id = sys.argv[1:4]
    check_desktop_entry(f"{packaging}/{app_id}.desktop")
    check_metainfo(f"{packaging}/{app_id}.metainfo.xml", source, app_id)
    check_manual_pages(packaging)
    if faults:
        print(f"{len(faults)} check(s) failed")
        sys.exit(1)
    print(f"ok   {app_id}: the desktop entry and the metadata in English,"
          f" {', '.join(TRANSLATED)}; the manual pages in English and French")


if __name__ == "__main__":
    main()
