#!/usr/bin/env python3
"""The include rules on a small tree: what each reports and what it lets pass."""

import importlib.util
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check_includes.py"
spec = importlib.util.spec_from_file_location("check_includes", SCRIPT)
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)


def broken(files):
    """The "path:line" of every include that breaks a rule in a tree of `files`."""
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for name, content in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(content)
        return sorted(
            f"{include.source}:{include.line}"
            for include in check.includes_of(root)
            if any(rule(include) for rule in check.RULES)
        )


class IncludeRules(unittest.TestCase):
    def test_qt_only_in_the_window_layer_and_main(self):
        self.assertEqual(
            broken(
                {
                    "src/platform/gui/form_window.cpp": '#include "gui/window.h"\n#include <QEventLoop>\n',
                    "src/platform/rt/files.h": "  #  include <QtCore/QString>\n",
                    "src/frame/app.cpp": '#include "QWidget"\n',
                    "src/graphics/context/graphics.h": "#include <queue>\n// #include <QWidget>\n",
                    "src/platform/win/window/win_widget.h": "#include <QWidget>\n",
                    "src/main.cpp": "#include <QApplication>\n",
                    "src/frame/notes.txt": "#include <QWidget>\n",
                }
            ),
            ["src/frame/app.cpp:1", "src/platform/gui/form_window.cpp:2", "src/platform/rt/files.h:1"],
        )

    def test_window_concerns_include_only_those_below(self):
        self.assertEqual(
            broken(
                {
                    "src/platform/win/gdi/blits.cpp": '#include "win/core/basic_types.h"\n'
                    '#include "win/window/window_table.h"\n',
                    "src/platform/win/paint/paint_cycle.cpp": '#include "win/window/window_table.h"\n'
                    '#include "win/layer_state.h"\n',
                    "src/platform/win/dialogs/modal.cpp": '#include "win/test/modal_script.h"\n',
                    "src/platform/win/layer_state.cpp": '#include "win/dialogs/modal.h"\n',
                    "src/platform/win/test/modal_script.cpp": '#include "win/layer_state.h"\n',
                }
            ),
            [
                "src/platform/win/dialogs/modal.cpp:1",
                "src/platform/win/gdi/blits.cpp:2",
                "src/platform/win/paint/paint_cycle.cpp:2",
            ],
        )

    def test_no_test_helpers_and_no_climbing_out_above_the_window_layer(self):
        self.assertEqual(
            broken(
                {
                    "src/frame/app.cpp": '#include "win/test/modal_script.h"\n#include "win/window.h"\n',
                    "src/platform/rt/paths.cpp": '#include "../gui/app.h"\n',
                }
            ),
            ["src/frame/app.cpp:1", "src/platform/rt/paths.cpp:1"],
        )


if __name__ == "__main__":
    unittest.main()
