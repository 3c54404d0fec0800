"""A store of results by key, which several builds may share."""

import os
import uuid

from .step import digest


def write_whole(path, data):
    """Writes a file so that no reader ever sees a part of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{uuid.uuid4().hex}")
    draft.write_bytes(data)
    os.replace(draft, path)


class Cache:
    def __init__(self, folder):
        self.folder = folder

    def path(self, key):
        return self.folder / key[:2] / key

    def __contains__(self, key):
        return self.path(key).exists()

    def get(self, key):
        """The bytes under the key, or None."""
        try:
            return self.path(key).read_bytes()
        except FileNotFoundError:
            return None

    def put(self, key, data):
        write_whole(self.path(key), data)

    def add(self, data):
        """Stores bytes under their own digest, which it returns."""
        key = digest(data)
        if key not in self:
            self.put(key, data)
        return key
