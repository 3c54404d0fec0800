"""What lies under content/files/ goes into the bundle under the same path, an SVG as a PNG."""

from ..step import CONTENT, Step, digest, ready, relative, render_svg

GROUP = "media"
FOLDER = CONTENT / "files"


def steps(cache):
    for path in sorted(path for path in FOLDER.rglob("*") if path.is_file()):
        name, data = path.relative_to(FOLDER), path.read_bytes()
        if path.suffix == ".svg":
            yield Step(str(name.with_suffix(".png")), digest("png", data), lambda data=data: render_svg(data), relative(path))
        else:
            yield ready(str(name), data, path)
