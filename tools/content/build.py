#!/usr/bin/env python3
"""Turns the text under content/ into the game's resources. docs/content.md shows how to use it."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(1, str(Path(__file__).resolve().parents[2] / "content"))

from pipeline import builder  # noqa: E402
from pipeline.step import ContentError  # noqa: E402


def stage(arguments):
    builder.stage(arguments.folder, arguments.group)


def sheet(arguments):
    from pipeline import contact_sheet

    contact_sheet.draw(arguments.modules, arguments.match, arguments.frames, arguments.cell, arguments.output)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)

    command = commands.add_parser("stage", help="bring a tree of resources under their logical names up to date")
    command.add_argument("folder", type=Path)
    command.add_argument("group", choices=["data", "media"])
    command.set_defaults(run=stage)

    command = commands.add_parser("sheet", help="draw the pictures and animations of some modules side by side")
    command.add_argument("modules", type=Path, nargs="+", help="drawing modules, or folders of them")
    command.add_argument("-m", "--match", nargs="+", default=[""], help="parts of picture names or of RIG:LABEL")
    command.add_argument("-f", "--frames", type=int, default=6, help="frames shown of each label")
    command.add_argument("-c", "--cell", type=int, default=260, help="larger things shrink to this many pixels")
    command.add_argument("-o", "--output", type=Path, default=Path("build/sheet.png"))
    command.set_defaults(run=sheet)
    return parser.parse_args()


if __name__ == "__main__":
    try:
        arguments = parse_arguments()
        arguments.run(arguments)
    except ContentError as error:
        sys.exit(str(error))
