"""The unit of work of the content build."""

import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ROOT = Path(__file__).resolve().parents[3]
CONTENT = ROOT / "content"


class ContentError(Exception):
    """A fault in the content, worded for its author."""


@dataclass(frozen=True)
class Step:
    """Makes one resource.

    `make` runs in a process of its own, and only when the cache has nothing under `key`, so the key must cover
    everything that the bytes depend on. `origin` is the source to name when something goes wrong.
    """

    name: str
    key: str
    make: Callable[[], bytes]
    origin: str = ""


def digest(*parts):
    """A cache key over texts, bytes and the contents of paths."""
    hasher = hashlib.blake2b(digest_size=16)
    for part in parts:
        data = part.read_bytes() if isinstance(part, Path) else part if isinstance(part, bytes) else str(part).encode()
        hasher.update(len(data).to_bytes(8, "little") + data)
    return hasher.hexdigest()


def relative(path):
    return str(path.relative_to(ROOT))


def ready(name, data, origin):
    """The step of a resource whose bytes are at hand."""
    return Step(name, digest(data), lambda: data, relative(origin))


def run_tool(command, given=b""):
    """Pipes bytes through a program and returns its output."""
    try:
        result = subprocess.run(command, input=given, capture_output=True)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed: run scripts/install-packages") from None
    if result.returncode != 0:
        raise ContentError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def render_svg(svg):
    """The PNG of an SVG document."""
    return run_tool(["rsvg-convert"], svg)
