"""Keeps the staging tree, the resources under their logical names, in step with the sources."""

import importlib
import json
import os
import pkgutil
import time
from pathlib import Path

from . import sources
from .cache import Cache, write_whole
from .parallel import run_all
from .step import ContentError


def collect_steps(cache, group):
    """The steps of a group by logical name."""
    steps = {}
    for found in pkgutil.iter_modules(sources.__path__):
        source = importlib.import_module(f"{sources.__name__}.{found.name}")
        for step in source.steps(cache) if source.GROUP == group else ():
            if step.name in steps:
                raise ContentError(f"{step.origin}: error: {step.name} is also made by {steps[step.name].origin}")
            steps[step.name] = step
    return steps


def update(folder, index, steps, cache):
    """Makes what the cache lacks, and rewrites only the files that changed since `index` was written.

    Returns how many steps ran.
    """
    wanted = {step.key: step for step in steps.values() if step.key not in cache}
    run_all([(f"{step.origin} ({step.name})", lambda step=step: cache.put(step.key, step.make())) for step in wanted.values()])

    staged = json.loads(index.read_bytes()) if index.exists() else {}
    for name in staged.keys() - steps.keys():
        (folder / name).unlink(missing_ok=True)
    for name, step in steps.items():
        if staged.get(name) != step.key or not (folder / name).exists():
            write_whole(folder / name, cache.get(step.key))
    write_whole(index, json.dumps({name: step.key for name, step in steps.items()}).encode())
    return len(wanted)


def stage(folder, group):
    start = time.monotonic()
    cache = Cache(Path(os.environ.get("BRAMFIN_CONTENT_CACHE") or folder.parent / "content-cache"))
    steps = collect_steps(cache, group)
    ran = update(folder, folder.with_name(f"{folder.name}-{group}.json"), steps, cache)
    if ran:
        print(f"Made {ran} of {len(steps)} {group} resources in {time.monotonic() - start:.1f} s")
