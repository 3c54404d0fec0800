"""Fails when a file includes a header of a library that its own library does not link.

The argument is the table that Layers.cmake writes, one library a line: name | folders | libraries below.
"""
import re
import sys
from functools import cache
from pathlib import Path

owners, below = {}, {}
for row in Path(sys.argv[1]).read_text().splitlines():
    (name,), folders, links = (column.split() for column in row.split("|"))
    owners.update((Path(folder), name) for folder in folders)
    below[name] = links


def owner(path):
    return next((owners[folder] for folder in path.parents if folder in owners), None)


@cache
def visible_from(name):
    return {name}.union(*map(visible_from, below[name]))


def violations():
    for path in sorted({path for folder in owners for path in folder.rglob("*") if path.suffix in (".h", ".cpp")}):
        for header in re.findall(r'^#include "(.+)"', path.read_text(), re.MULTILINE):
            if owner(Path(header)) not in visible_from(owner(path)):
                yield f"{path}: error: {owner(path)} may not include {header}"


sys.exit("\n".join(violations()) or None)
