#!/usr/bin/env python3
"""Checks the help pages in one folder (normally resources/help).

- Every topic number that quorva or quorvb asks the help viewer for has its page <topic>.html.
- HelpPages.cmake lists exactly the files of the folder (besides itself), each once.
- Every relative link of every page leads to an existing page, and to an existing anchor when it
  names one; nothing refers to a resource outside the folder or runs a script.
- Every page has a title and a heading, links back to the contents, and closes what it opens.
- The contents page links to every other page.

Usage: check_help_links.py HELP_FOLDER   (exit status 0 when all is well, 1 otherwise)
"""

import os
import re
import sys
from html.parser import HTMLParser
from urllib.parse import urlsplit

# The topic numbers the programs ask for: the menu popups (1000 to 6000 by their place in the
# menu bar), every menu command by its own number, the first entry of the window list, and the
# windows and dialogs (10000 to 23000; 22000 is the calculator's, 23000 the balance chart's).
MENU_TOPICS = [1000, 2000, 3000, 4000, 5000, 6000]
COMMAND_TOPICS = [1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450,
                  2050, 2100,
                  3050, 3100, 3150, 3200, 3250, 3300, 3350,
                  4050, 4100,
                  5050, 5100, 5150,
                  6050, 6100, 6150, 6200, 6250]
WINDOW_TOPICS = [10000, 11000, 12000, 13000, 14000, 16000, 17000,
                 18000, 19000, 20000, 21000, 22000, 23000]
REQUIRED_TOPICS = MENU_TOPICS + COMMAND_TOPICS + WINDOW_TOPICS

# Pages the viewer opens by name rather than by number.
NAMED_PAGES = ["index.html", "helponhelp.html"]
CONTENTS = "index.html"
LIST_FILE = "HelpPages.cmake"

# Elements that need no closing tag.
VOID_ELEMENTS = {"br", "hr", "img", "meta", "link", "col", "input", "area", "base", "param"}


def read_page_list(folder):
    """The file names between 'set(QUORVANE_HELP_PAGES' and its ')', one per line."""
    with open(os.path.join(folder, LIST_FILE), encoding="utf-8") as handle:
        text = handle.read()
    match = re.search(r"set\(\s*QUORVANE_HELP_PAGES\s*\n(.*?)\)", text, re.S)
    if not match:
        return None
    names = []
    for line in match.group(1).splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            names.append(line)
    return names


class PageReader(HTMLParser):
    """Collects what the checks need from one page."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.links = []        # (attribute, value) of every href and src
        self.anchors = set()   # names and ids a link can point at
        self.title = ""
        self.headings = []
        self.open_tags = []
        self.problems = []
        self._in_title = False
        self._in_heading = False

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "script":
            self.problems.append("has a <script> element")
        for name in ("href", "src"):
            if attributes.get(name) is not None:
                self.links.append((name, attributes[name]))
        for name in ("name", "id"):
            if attributes.get(name):
                self.anchors.add(attributes[name])
        if tag == "title":
            self._in_title = True
        if tag in ("h1", "h2"):
            self._in_heading = True
            self.headings.append("")
        if tag not in VOID_ELEMENTS:
            self.open_tags.append((tag, self.getpos()[0]))

    def handle_startendtag(self, tag, attrs):
        if tag not in VOID_ELEMENTS:
            self.problems.append(f"line {self.getpos()[0]}: <{tag}/> is not an empty element")
        self.handle_starttag(tag, attrs)
        if tag not in VOID_ELEMENTS and self.open_tags:
            self.open_tags.pop()

    def handle_endtag(self, tag):
        if tag in VOID_ELEMENTS:
            return
        if tag == "title":
            self._in_title = False
        if tag in ("h1", "h2"):
            self._in_heading = False
        if not self.open_tags or self.open_tags[-1][0] != tag:
            expected = self.open_tags[-1] if self.open_tags else None
            where = f"line {self.getpos()[0]}"
            if expected:
                self.problems.append(
                    f"{where}: </{tag}> closes <{expected[0]}> of line {expected[1]}")
            else:
                self.problems.append(f"{where}: </{tag}> closes nothing")
            # Recover: drop back to the matching element if there is one.
            for index in range(len(self.open_tags) - 1, -1, -1):
                if self.open_tags[index][0] == tag:
                    del self.open_tags[index:]
                    break
            return
        self.open_tags.pop()

    def handle_data(self, data):
        if self._in_title:
            self.title += data
        if self._in_heading and self.headings:
            self.headings[-1] += data


def read_page(path):
    reader = PageReader()
    with open(path, encoding="utf-8") as handle:
        reader.feed(handle.read())
    reader.close()
    for tag, line in reader.open_tags:
        reader.problems.append(f"<{tag}> of line {line} is never closed")
    return reader


def check(folder):
    errors = []

    listed = read_page_list(folder)
    if listed is None:
        return [f"{LIST_FILE}: no 'set(QUORVANE_HELP_PAGES' list found"]
    for name in sorted({n for n in listed if listed.count(n) > 1}):
        errors.append(f"{LIST_FILE}: {name} is listed more than once")
    present = sorted(n for n in os.listdir(folder)
                     if n != LIST_FILE and os.path.isfile(os.path.join(folder, n)))
    for name in sorted(set(listed) - set(present)):
        errors.append(f"{LIST_FILE} lists {name}, which does not exist")
    for name in sorted(set(present) - set(listed)):
        errors.append(f"{name} exists but {LIST_FILE} does not list it")

    pages = [n for n in listed if n.endswith(".html") and n in present]
    for topic in REQUIRED_TOPICS:
        if f"{topic}.html" not in listed:
            errors.append(f"topic {topic} has no page {topic}.html in {LIST_FILE}")
    for name in NAMED_PAGES:
        if name not in listed:
            errors.append(f"{name} is missing from {LIST_FILE}")

    readers = {name: read_page(os.path.join(folder, name)) for name in pages}

    for name, page in readers.items():
        for problem in page.problems:
            errors.append(f"{name}: {problem}")
        if not page.title.strip():
            errors.append(f"{name}: no <title>")
        if not any(h.strip() for h in page.headings):
            errors.append(f"{name}: no <h1> or <h2> heading")
        targets = set()
        for attribute, value in page.links:
            parts = urlsplit(value)
            if parts.scheme or parts.netloc or value.startswith("/"):
                errors.append(f"{name}: {attribute}=\"{value}\" leaves the help folder")
                continue
            target = parts.path or name
            targets.add(target)
            if target not in readers and target not in present:
                errors.append(f"{name}: {attribute}=\"{value}\" leads to a missing file")
                continue
            if parts.fragment:
                if target not in readers or parts.fragment not in readers[target].anchors:
                    errors.append(f"{name}: {attribute}=\"{value}\" names a missing anchor")
        if name != CONTENTS and CONTENTS not in targets:
            errors.append(f"{name}: no link back to {CONTENTS}")
        readers[name].targets = targets

    if CONTENTS in readers:
        for name in pages:
            if name != CONTENTS and name not in readers[CONTENTS].targets:
                errors.append(f"{CONTENTS} does not link to {name}")

    return errors


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    errors = check(argv[1])
    for error in errors:
        print(error)
    if errors:
        print(f"{len(errors)} problem(s) in the help pages")
        return 1
    print("help pages: all topics present, all links lead to existing pages")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
