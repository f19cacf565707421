"""The launcher's texts and web addresses for scripts, read from the files the build makes the
program's headers from (resources/LauncherTexts.txt, app/logic/WebAddresses.txt): each maps a
name the header gives the value to the value. Python 3 standard library only."""

import os

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TEXTS_FILE = os.path.join(REPO_ROOT, "resources", "LauncherTexts.txt")
WEB_ADDRESSES_FILE = os.path.join(REPO_ROOT, "app", "logic", "WebAddresses.txt")


def read(path):
    """{name: value} of a file of NAME="value" lines; blank lines and # comments aside."""
    values = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            name, equals, quoted = line.partition("=")
            if not equals or len(quoted) < 2 or quoted[0] != '"' or quoted[-1] != '"':
                raise ValueError('%s:%d: not a NAME="value" line' % (path, number))
            values[name] = quoted[1:-1]
    return values


def texts():
    return read(TEXTS_FILE)


def web_addresses():
    return read(WEB_ADDRESSES_FILE)
