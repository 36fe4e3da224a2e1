#!/usr/bin/env python3
"""Writes a program's manual page from its own --help and --version, so the page and the
program cannot drift apart. The help text's layout is read as quorva-cli writes it:

    Usage: PROGRAM ...           -> SYNOPSIS
    plain paragraphs             -> DESCRIPTION
    Heading:                     -> a section of that name
      two-space indented line    -> the tag of an entry
          deeper indented lines  -> the entry's text
    Word word: text              -> a section "WORD WORD" holding the text

usage: help-to-man.py PROGRAM "short description" DATE EXTRA.man > PROGRAM.1
EXTRA.man holds hand-written sections (FILES, EXAMPLES, SEE ALSO) appended as they are."""

import re
import subprocess
import sys


def escape(text):
    text = text.replace("\\", "\\e")
    # A dash that starts a word is an option's minus sign, which must stay one in the page.
    text = re.sub(r"(^|[\s\[(|])-", r"\1\\-", text)
    text = re.sub(r"(\\-)-", r"\1\\-", text)
    return text


def line(text):
    text = escape(text)
    # A line starting with a point or an apostrophe would be read as a request.
    return "\\&" + text if text[:1] in (".", "'") else text


def run(program, option):
    return subprocess.run([program, option], check=True, capture_output=True,
                          text=True).stdout


def convert(program, summary, date, extra):
    version = run(program, "--version").splitlines()[0]
    name, _, source = version.partition(" (")
    package, _, number = source.partition(") ")
    out = ['.\\" Written from "%s --help" by help-to-man.py; edit the program, not this.' % name,
           '.TH %s 1 "%s" "%s %s" "User Commands"' % (name.upper(), date, package, number),
           ".SH NAME", "%s \\- %s" % (escape(name), escape(summary))]
    section = None
    for raw in run(program, "--help").splitlines():
        text = raw.rstrip()
        if not text:
            if section not in ("entries", None):
                out.append(".PP")
            continue
        usage = re.match(r"Usage: (\S+)\s*(.*)", text)
        heading = re.match(r"(\S[^:]*):$", text)
        named = re.match(r"([A-Z][a-z]+(?: [a-z]+)*): (.+)", text)
        if usage:
            out += [".SH SYNOPSIS", ".B %s" % escape(usage.group(1)), line(usage.group(2))]
            section = "synopsis"
        elif heading:
            out.append(".SH %s" % heading.group(1).upper())
            section = "entries"
        elif named and not text.startswith(" "):
            out += [".SH %s" % named.group(1).upper(), line(named.group(2))]
            section = "text"
        elif text.startswith("      ") and section == "entries":
            out.append(line(text.strip()))
        elif text.startswith("  ") and section == "entries":
            out += [".TP", ".B %s" % escape(text.strip())]
        else:
            if section == "synopsis":
                out.append(".SH DESCRIPTION")
                section = "description"
            out.append(line(text.strip()))
    with open(extra, encoding="utf-8") as extra_file:
        out.append(extra_file.read().rstrip("\n"))
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    sys.stdout.write(convert(*sys.argv[1:]))
