"""Runs a copy of the content build over a small project."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        for folder in "tools/content", "content/kit":
            shutil.copytree(ROOT / folder, self.root / folder, ignore=shutil.ignore_patterns("sound*", "fonts.py"))
        self.staging = self.root / "build/staging"

    def write(self, name, source):
        path = self.root / "content" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(source if name.endswith("json") else "from kit import *\n" + source)

    def build(self):
        command = [sys.executable, self.root / "tools/content/build.py", "stage", self.staging, "media"]
        return subprocess.run(command, capture_output=True, text=True, env=os.environ | {"BRAMFIN_CONTENT_CACHE": ""})

    def staged(self):
        result = self.build()
        self.assertEqual(result.returncode, 0, result.stderr)
        return {str(path.relative_to(self.staging)): path.read_bytes() for path in self.staging.rglob("*.*")}

    def test_follows_imports_and_master_data_and_removes_what_is_gone(self):
        self.write("master/foods.json", '[{"id": 1}]')
        self.write("art/shared.py", "WORD = 'old'\nfile('shared.txt', WORD)")
        self.write("art/user.py", "from art.shared import WORD\nfor food in master('foods'): file(f'{food[\"id\"]}.txt', WORD)")
        self.assertEqual(self.staged(), {"shared.txt": b"old", "1.txt": b"old"})
        self.write("art/shared.py", "WORD = 'new'")
        self.assertEqual(self.staged(), {"1.txt": b"new"})
        self.write("master/foods.json", '[{"id": 2}]')
        self.assertEqual(self.staged(), {"2.txt": b"new"})

    def test_renders_once(self):
        self.write("art/dot.py", "print('evaluated', flush=True)\npicture('dot', 30, 20, circle(9, 9, 8).paint(RED))")
        self.assertEqual(self.staged()["images/dot.png"][16:24], bytes([0, 0, 0, 30, 0, 0, 0, 20]))
        self.assertEqual(self.build().stdout, "")

    def test_names_the_modules_at_fault(self):
        self.write("art/a.py", "file('same.txt', 'a')")
        self.write("art/b.py", "picture('b', 9, 9, circle(4, 4, 4))")
        result = self.build()
        self.assertNotEqual(result.returncode, 0)
        self.assertRegex(result.stderr, r'(?s)^content/art/b.py: error.*b.py", line 2.*a Shape is not art')
        self.write("art/b.py", "file('same.txt', 'b')")
        self.assertIn("content/art/b.py: error: same.txt is also made by content/art/a.py", self.build().stderr)
