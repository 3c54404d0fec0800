"""Pictures, animations, particle lists and bitmap fonts: whatever the modules under content/art/ declare."""

from ..modules import steps_of
from ..step import CONTENT

GROUP = "media"


def _files(module):
    from kit.resources import declared_by

    for resource in declared_by(module.__name__):
        yield from resource.files()


def steps(cache):
    return steps_of(cache, sorted(CONTENT.glob("art/**/*.py")), _files)
