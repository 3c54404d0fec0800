"""The kit's geometry and keyframes."""

import struct
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from kit import RED, Rig, hold, linear, move, path, rect, value_at  # noqa: E402


class KitTest(unittest.TestCase):
    def assert_near(self, found, wanted):
        for a, b in zip(found, wanted, strict=True):
            self.assertAlmostEqual(a, b, delta=0.1)

    def test_path_data_gives_true_bounds(self):
        cases = {
            "M1 2h10v-5.5Z": (1, -3.5, 11, 2),
            "m1 1 2 2 2-4": (1, -1, 5, 3),
            "M0 0Q10 20 20 0T40 0": (0, -10, 40, 10),
            "M0 0C0 8 8 8 8 0s8-8 8 0": (0, -6, 16, 6),
            "M0 0A10 5 0 0 1 20 0": (0, -5, 20, 0),
            "M0 0A1 1 0 0 0 20 0": (0, 0, 20, 10),
            "M10 0A10 10 0 1 0 0 10": (-10, -10, 10, 10),
        }
        for data, box in cases.items():
            with self.subTest(data):
                self.assert_near(path(data).box, box)
        self.assertRaises(ValueError, path, "M0 0C1 2 3")

    def test_tracks(self):
        cases = [
            ([0, 10, 0], 0.25, 5),
            ({0.5: 2, 1: (6, linear)}, 0.1, 2),
            ({0.5: 2, 1: (6, linear)}, 0.625, 3),
            ({0: 1, 0.5: (0, hold)}, 0.49, 1),
            (["a", "b"], 0.5, "b"),
            ({0: None, 0.4: "a"}, 0.39, None),
        ]
        for track, t, wanted in cases:
            with self.subTest(track=track, t=t):
                self.assertEqual(value_at(track, t), wanted)

    def test_a_part_follows_its_parent_into_the_file(self):
        rig = Rig("r", 200, 100, origin=(50, 60))
        rig.part("hand", rect(20, -5, 10, 10).flat(RED), parent="arm").part("arm", pivot=(5, 0))
        rig.section("up", 0.01, arm=move(turn=[0, 90], alpha=[1, 0.5]))
        last_move = dict(rig.files())["animations/actors/r.flb"][-28:]
        *matrix, x, y = struct.unpack("<6i", last_move[:24])
        self.assertEqual(matrix, [0, -65536, 65536, 0])
        self.assertEqual((x / 20, y / 20), (55, 80))
        self.assertEqual(list(last_move[24:]), [128] * 4)
