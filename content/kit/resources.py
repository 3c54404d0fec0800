"""Declares what goes into the bundle. A resource belongs to the module whose top level declared it."""

import importlib
import json
import sys
from collections import defaultdict
from dataclasses import dataclass
from pathlib import Path

from .art import Art, group

CONTENT = Path(__file__).resolve().parents[1]

_declared = defaultdict(list)


def declare(resource):
    """Adds anything with a `files()` that yields (logical name, bytes). A name ending in .svg is rendered as .png."""
    frame = sys._getframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    _declared[frame.f_globals["__name__"]].append(resource)
    return resource


def declared_by(module_name):
    return _declared[module_name]


@dataclass
class Picture:
    name: str
    width: int
    height: int
    art: Art

    def files(self):
        yield f"{self.name}.svg", self.art.document(self.width, self.height)


@dataclass
class File:
    name: str
    data: bytes

    def files(self):
        yield self.name, self.data


def picture(name, width, height, *art):
    """Declares images/NAME.png (or NAME.png, when the name has a folder), with the origin at its top left."""
    name = name.removesuffix(".png")
    return declare(Picture(name if "/" in name else f"images/{name}", width, height, group(art))).art


def icon(name, width, height, *art, margin=1):
    """Declares a picture whose art, drawn anywhere and at any size, is fitted into it."""
    return picture(name, width, height, group(art).fitted(margin, margin, width - 2 * margin, height - 2 * margin))


def file(name, content):
    """Declares a file from bytes, a text, or a value to write as JSON."""
    if not isinstance(content, (bytes, str)):
        content = json.dumps(content, ensure_ascii=False)
    declare(File(name, content.encode() if isinstance(content, str) else content))


def master(name):
    """The records of a master file, so that art can follow the data."""
    source = CONTENT / "master" / f"{name}.json"
    if source.exists():
        return json.loads(source.read_bytes())
    return list(importlib.import_module(f"master.{name}").records())
