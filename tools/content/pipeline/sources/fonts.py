"""The outline fonts, taken from the system's packages."""

import struct
from pathlib import Path

from ..step import ContentError, Step, digest

GROUP = "media"

M_PLUS = Path("/usr/share/fonts/opentype/mplus/Mplus1-Black.otf")
NOTO_CJK = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")
# The logical name, the installed file, and the face's place in it where that is a collection.
FONTS = [
    ("fonts/VoridiRorivaV-Heavy.ttf", M_PLUS, None),
    ("fonts/rounded-x-mplus-1c-heavy.ttf", M_PLUS, None),
    ("fonts/SourceHanSansSC-Heavy.otf", NOTO_CJK, 2),
    ("fonts/CustomGothicTC-Heavy.ttf", NOTO_CJK, 3),
    ("fonts/hangul.otf", NOTO_CJK, 1),
    ("fonts/fallback.otf", NOTO_CJK, 1),  # For the signs that M PLUS lacks, such as the gender marks.
]


def _read_face(path, face):
    data = bytearray(path.read_bytes())
    if face is not None:
        # The game opens a file's first face, so the wanted one takes the first place in the collection's index.
        struct.pack_into(">I", data, 12, *struct.unpack_from(">I", data, 12 + 4 * face))
    return bytes(data)


def steps(cache):
    for name, path, face in FONTS:
        if not path.exists():
            raise ContentError(f"{path} is not installed: run scripts/install-packages")
        key = digest("font", str(path), path.stat().st_size, face)
        yield Step(name, key, lambda path=path, face=face: _read_face(path, face), str(path))
