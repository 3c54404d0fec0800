"""Master data, the schema script, the country list and the string files."""

import json

from ..modules import steps_of
from ..step import CONTENT, ContentError, ready, relative

GROUP = "data"


def _records(module):
    if hasattr(module, "records"):
        name = module.__name__.rpartition(".")[2]
        yield f"master/{name}.json", json.dumps(list(module.records()), ensure_ascii=False).encode()


def _checked_json(path):
    try:
        json.loads(path.read_bytes())
    except ValueError as error:
        raise ContentError(f"{relative(path)}: error: {error}") from None
    return path.read_bytes()


def steps(cache):
    yield from steps_of(cache, sorted(CONTENT.glob("master/*.py")), _records)
    for path in sorted([*CONTENT.glob("master/*.json"), *CONTENT.glob("json/*.json")]):
        yield ready(str(path.relative_to(CONTENT)), _checked_json(path), path)
    for path in sorted(CONTENT.glob("data/*.sql")):
        yield ready(f"data/{path.name}", path.read_bytes(), path)
    for language in sorted(CONTENT.glob("strings/*/")):
        if topics := sorted(language.glob("*.strings")):
            joined = b"".join(topic.read_bytes().rstrip() + b"\n" for topic in topics)
            yield ready(f"localized_strings/Localized_{language.name}", joined, language)
