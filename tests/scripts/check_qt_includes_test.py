#!/usr/bin/env python3
"""The Qt-include rule on a small tree: what it reports and what it lets pass."""

import importlib.util
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check_qt_includes.py"
spec = importlib.util.spec_from_file_location("check_qt_includes", SCRIPT)
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)


class QtIncludesOutsideWindowLayer(unittest.TestCase):
    def test_reports_qt_includes_only_outside_the_window_layer_and_main(self):
        files = {
            # path: (content, reported lines)
            "src/platform/gui/form_window.cpp": ('#include "gui/window.h"\n#include <QEventLoop>\n', [2]),
            "src/platform/rt/files.h": ("  #  include <QtCore/QString>\n", [1]),
            "src/frame/app.cpp": ('#include "QWidget"\n', [1]),
            "src/graphics/context/graphics.h": ("#include <queue>\n// #include <QWidget>\n", []),
            "src/platform/win/window/win_widget.h": ("#include <QWidget>\n", []),
            "src/main.cpp": ("#include <QApplication>\n", []),
            "src/frame/notes.txt": ("#include <QWidget>\n", []),
        }
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name, (content, _) in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(content)

            problems = check.qt_includes_outside_window_layer(root)

        expected = sorted(f"{name}:{line}" for name, (_, lines) in files.items() for line in lines)
        self.assertEqual(sorted(problem.split(": ")[0] for problem in problems), expected)


if __name__ == "__main__":
    unittest.main()
