"""Runs Python content modules, and remembers what they made for as long as nothing that they read has changed."""

import functools
import importlib
import json
import os
import sys
from pathlib import Path

from .parallel import run_all
from .step import CONTENT, Step, digest, relative, render_svg


def load(path):
    """Imports a module by its place under content/."""
    return importlib.import_module(".".join(path.relative_to(CONTENT).with_suffix("").parts))


@functools.cache
def _file_digest(name):
    path = CONTENT / name
    if path.is_dir():
        return digest(*sorted(os.listdir(path)))
    return digest(path) if path.is_file() else "absent"


def _inputs_key(path):
    return digest("inputs", relative(path), path, Path(__file__))


def _outputs_key(path, inputs):
    return digest("outputs", _inputs_key(path), *(name + _file_digest(name) for name in inputs))


def _own_inputs_key(path):
    """Another checkout that shares the cache may find other inputs for the same module, at any moment."""
    return digest(_inputs_key(path), str(CONTENT))


def _cached_outputs(cache, path):
    for key in (_own_inputs_key(path), _inputs_key(path)):
        inputs = cache.get(key)
        outputs = inputs and cache.get(_outputs_key(path, json.loads(inputs)))
        if outputs:
            return json.loads(outputs)
    return None


def _evaluate(cache, path, harvest):
    read = set()

    def note_reads(event, arguments):
        if event in ("open", "os.scandir") and isinstance(arguments[0], (str, Path)):
            read.add(os.path.abspath(arguments[0]))

    sys.addaudithook(note_reads)
    made = list(harvest(load(path)))
    # Modules imported before the fork, or from compiled files, were never opened here.
    files = read | {getattr(module, "__file__", None) or "" for module in list(sys.modules.values())}
    inside = (Path(file) for file in files if file.startswith(f"{CONTENT}/") and "__pycache__" not in file)
    inputs = sorted(str(file.relative_to(CONTENT)) for file in inside)

    outputs = [(name, cache.add(data)) for name, data in made]
    cache.put(_outputs_key(path, inputs), json.dumps(outputs).encode())
    for key in (_own_inputs_key(path), _inputs_key(path)):
        cache.put(key, json.dumps(inputs).encode())


def _step(cache, path, name, key):
    if name.endswith(".svg"):
        return Step(name.removesuffix("svg") + "png", digest("png", key), lambda: render_svg(cache.get(key)), relative(path))
    return Step(name, key, lambda: cache.get(key), relative(path))


def steps_of(cache, paths, harvest):
    """The steps of modules. `harvest(module)` yields (logical name, bytes); an SVG among them becomes a PNG."""
    outputs = {path: _cached_outputs(cache, path) for path in paths}
    stale = [path for path, found in outputs.items() if found is None]
    run_all([(relative(path), functools.partial(_evaluate, cache, path, harvest)) for path in stale])
    outputs.update((path, _cached_outputs(cache, path)) for path in stale)
    return [_step(cache, path, name, key) for path, found in outputs.items() for name, key in found]
