#!/usr/bin/env python3
"""The search of the tree for stand-ins.

No routine of the system is a stand-in. In the services files (*_services.h
and *_services.cpp, where one part of a program reaches the routines of
another) this finds what would pass for a routine without being one: an
empty body, a body that only sets default answers (zeros, false, counters),
or a hook (std::function) that nothing outside the tests sets. In every
source file it finds comments that still speak of code as not built or as a
stand-in.

Usage: check_stand_ins.py <source folder>; exit status 1 with one line per
finding.
"""

import os
import re
import sys

SOURCE_FOLDERS = ("common", "model", "engineering", "platform", "virmon", "dralip", "zur")


def strip_comments_and_strings(text):
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


# What a comment of code that is built no longer says.
STALE = re.compile(
    r"not built yet|until (?:it is|they are) built|none is set until|stand-ins? of the registry"
    r"|stand-in registry|is not available yet",
    re.IGNORECASE,
)


def comments(text):
    """(line number, text) of each // comment."""
    for number, line in enumerate(text.split("\n"), 1):
        at = line.find("//")
        if at >= 0:
            yield number, line[at + 2 :]


def source_files(root):
    for folder in SOURCE_FOLDERS:
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    yield os.path.join(base, name)


def is_services(path):
    name = os.path.basename(path)
    return re.search(r"_services\.(h|cpp)$", name)


FUNCTION = re.compile(r"(?:^|[;}\n])\s*(?:[\w:<>,*&\s]+?)\b([A-Za-z_]\w*)\s*\(([^;{}()]*(?:\([^;{}()]*\)[^;{}()]*)*)\)\s*(?:const\s*)?\{")
TRIVIAL = [
    re.compile(r"^(?:[\w.\[\]>-]+\s*=\s*)+(?:0|0\.0|1|-1|false|true|nullptr|\"\"|\{\}|[A-Z]\w*NotAvailable)$"),
    re.compile(r"^return(?:\s+(?:0|0\.0|1|-1|false|true|nullptr|\{\}|\"\"))?$"),
    re.compile(r"^\+\+[\w.\[\]>-]+$"),
    re.compile(r"^[\w.\[\]>-]+\+\+$"),
    re.compile(r"^[\w.]+\.push_back\(.*\)$"),
    re.compile(r"^\(void\)\s*\w+$"),
]


def bodies(text):
    """(name, body) of each function defined at namespace level."""
    for m in FUNCTION.finditer(text):
        name = m.group(1)
        if name in ("if", "for", "while", "switch", "catch", "namespace", "return", "sizeof"):
            continue
        start = m.end()
        depth, i = 1, start
        while i < len(text) and depth:
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            i += 1
        yield name, text[start : i - 1]


def trivial(body):
    statements = [s.strip() for s in body.split(";") if s.strip()]
    return all(any(p.match(s) for p in TRIVIAL) for s in statements)


def main(root):
    findings = []
    texts = {}
    for path in source_files(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            texts[path] = f.read()
    rel = lambda p: os.path.relpath(p, root)

    # Empty bodies and default answers.
    for path, raw in texts.items():
        if not is_services(path) or not path.endswith(".cpp"):
            continue
        text = strip_comments_and_strings(raw)
        for name, body in bodies(text):
            if not body.strip():
                findings.append(f"{rel(path)}: {name}: empty body")
            elif trivial(body):
                findings.append(f"{rel(path)}: {name}: only a default answer")

    # Comments that still speak of stand-ins.
    for path, raw in texts.items():
        for number, text in comments(raw):
            if STALE.search(text):
                findings.append(f"{rel(path)}:{number}: the comment speaks of code not built: {text.strip()}")

    # Hooks that nothing sets outside the tests.
    code = {p: strip_comments_and_strings(t) for p, t in texts.items() if is_services(p)}
    for path, text in code.items():
        if not path.endswith(".h"):
            continue
        for hook in re.findall(r"std::function<.*?>\s+(\w+)\s*;", text):
            pattern = re.compile(rf"[.\s]{hook}\s*=[^=]")
            if not any(hook in t and pattern.search(t) for p, t in texts.items() if p != path):
                findings.append(f"{rel(path)}: hook {hook} is set by nothing outside the tests")
    for f in findings:
        print(f)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
