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
                    "src/platform/gui/windows/form_window.cpp": '#include "gui/windows/window.h"\n#include <QEventLoop>\n',
                    "src/platform/rt/files.h": "  #  include <QtCore/QString>\n",
                    "src/shell/app.cpp": '#include "QWidget"\n',
                    "src/graphics/context/graphics.h": "#include <queue>\n// #include <QWidget>\n",
                    "src/platform/win/window/win_widget.h": "#include <QWidget>\n",
                    "src/main.cpp": "#include <QApplication>\n",
                    "src/shell/notes.txt": "#include <QWidget>\n",
                }
            ),
            ["src/platform/gui/windows/form_window.cpp:2", "src/platform/rt/files.h:1", "src/shell/app.cpp:1"],
        )

    def test_window_concerns_include_only_those_below(self):
        self.assertEqual(
            broken(
                {
                    "src/platform/win/gdi/drawing/blits.cpp": '#include "win/core/basic_types.h"\n'
                    '#include "win/window/window_table.h"\n',
                    "src/platform/win/paint/paint_cycle.cpp": '#include "win/window/window_table.h"\n'
                    '#include "win/layer_state.h"\n',
                    "src/platform/win/dialogs/modal.cpp": '#include "win/test/modal_script.h"\n',
                    "src/platform/win/layer_state.cpp": '#include "win/dialogs/modal.h"\n',
                    "src/platform/win/test/modal_script.cpp": '#include "win/layer_state.h"\n',
                    "src/platform/win/serial/comm_watch.cpp": '#include "win/dialogs/message_box.h"\n',
                    "src/platform/win/menus/menus.cpp": '#include "win/serial/comm_port.h"\n',
                }
            ),
            [
                "src/platform/win/dialogs/modal.cpp:1",
                "src/platform/win/gdi/drawing/blits.cpp:2",
                "src/platform/win/menus/menus.cpp:1",
                "src/platform/win/paint/paint_cycle.cpp:2",
            ],
        )

    def test_no_test_helpers_and_no_climbing_out_above_the_window_layer(self):
        self.assertEqual(
            broken(
                {
                    "src/shell/app.cpp": '#include "win/test/modal_script.h"\n#include "win/window.h"\n',
                    "src/platform/rt/paths.cpp": '#include "../gui/windows/app.h"\n',
                }
            ),
            ["src/platform/rt/paths.cpp:1", "src/shell/app.cpp:1"],
        )


    def test_layers_include_only_the_floors_below(self):
        # (file, what it includes, whether that breaks the order)
        cases = [
            ("src/platform/rt/paths.cpp", "posix/posix_file.h", False),
            ("src/platform/rt/paths.cpp", "win/gdi.h", True),  # win lies beside rt
            ("src/platform/win/core/last_error.cpp", "rt/strings.h", True),
            ("src/sondrik/file_io.cpp", "posix/posix_file.h", False),
            ("src/sondrik/file_io.cpp", "rt/strings.h", True),  # rt lies beside sondrik
            ("src/platform/win/core/last_error.cpp", "sondrik.h", True),
            ("src/platform/posix/posix_file.cpp", "sondrik.h", True),
            ("src/platform/gui/windows/window.cpp", "rt/strings.h", False),
            ("src/platform/gui/windows/window.cpp", "pictures/gif_writer.h", True),
            ("src/pictures/gif_writer.cpp", "gui/drawing/bitmap.h", False),
            ("src/pictures/gif_writer.cpp", "graphics/context/graphics.h", True),
            ("src/graphics/objects/picture_file_objects.cpp", "pictures/gif_writer.h", False),
            ("src/graphics/context/graphics.cpp", "frame/globals.h", True),
            ("src/frame/globals.cpp", "dialogs/dlgmsg.h", True),
            ("src/dialogs/dlgmsg.cpp", "frame/globals.h", False),
            ("src/dialogs/dlgmsg.cpp", "views/result_views.h", True),
            ("src/views/dlgfenout.cpp", "insertion/dtacalcpoly.h", True),
            ("src/insertion/dtacalcpoly.cpp", "views/result_views.h", False),
            ("src/insertion/dtacalcpoly.cpp", "shell/winshell.h", True),
            ("src/shell/app.cpp", "insertion/dtacalcpoly.h", False),
            ("src/shell/app.cpp", "sondrik.h", False),
            ("src/main.cpp", "shell/app.h", False),
            ("src/extras/more.cpp", "frame/globals.h", True),  # a folder with no floor
            ("src/frame/icoapp_qd.cpp", "icons/tessaric_icon.xpm", False),  # no layer's header
        ]
        for source, target, reported in cases:
            with self.subTest(source=source, target=target):
                self.assertEqual(broken({source: f'#include "{target}"\n'}), [f"{source}:1"] if reported else [])

    def test_gui_folders_include_only_those_before_them(self):
        cases = [
            ("drawing/draw_object.h", "gui/drawing/pen.h", False),
            ("drawing/bitmap.cpp", "gui/windows/window.h", True),
            ("drawing/text_extent.cpp", "gui/printing/printer.h", True),
            ("printing/printer.cpp", "gui/drawing/text_extent.h", False),
            ("printing/printer.cpp", "gui/windows/window.h", True),
            ("windows/window.cpp", "gui/drawing/icon.h", False),
            ("windows/window.cpp", "gui/controls/list_box.h", True),
            ("windows/window.cpp", "gui/dialogs/boxes.h", True),
            ("controls/list_box.h", "gui/windows/control.h", False),
            ("controls/list_box.cpp", "gui/dialogs/boxes.h", True),
            ("dialogs/palette_dialog.cpp", "gui/windows/window.h", False),
            ("dialogs/boxes.cpp", "gui/controls/list_box.h", False),
            ("io/serial_port.cpp", "gui/windows/window.h", False),
            ("dialogs/boxes.cpp", "gui/io/log_file.h", True),
            ("windows/window.cpp", "gui/window.h", True),  # the top of gui/ holds no header
            ("menus/menu.cpp", "gui/drawing/font.h", True),  # a folder with no place
        ]
        for source, target, reported in cases:
            source = f"src/platform/gui/{source}"
            with self.subTest(source=source, target=target):
                self.assertEqual(broken({source: f'#include "{target}"\n'}), [f"{source}:1"] if reported else [])

    def test_gdi_drawing_calls_lie_above_the_rest_of_gdi(self):
        cases = [
            ("objects/drawing_objects.cpp", "win/gdi/state/gdi_call.h", False),
            ("state/dc_state.h", "win/gdi/objects/drawing_object_data.h", False),
            ("raster/figure_painter.h", "win/gdi/state/dc_state.h", False),
            ("text/text_run.h", "win/gdi/raster/figure_painter.h", False),
            ("drawing/blits.cpp", "win/gdi/state/recording.h", False),
            ("objects/regions.cpp", "win/gdi/drawing/drawing_fills.h", True),
            ("state/display_list.cpp", "win/gdi/drawing/figure_geometry.h", True),
            ("raster/fill_source.cpp", "win/gdi/drawing/blits.h", True),
            ("text/draw_text.cpp", "win/gdi/drawing/drawing_helpers.h", True),
            ("drawing/paths.cpp", "win/gdi/gdi_call.h", True),  # the top of gdi/ holds no header
            ("state/dc_state.h", "win/gdi.h", True),  # nor does a concern include win/'s top
        ]
        for source, target, reported in cases:
            source = f"src/platform/win/gdi/{source}"
            with self.subTest(source=source, target=target):
                self.assertEqual(broken({source: f'#include "{target}"\n'}), [f"{source}:1"] if reported else [])
    def test_charts_lie_above_the_kit_and_draw_through_it(self):
        cases = [
            ("charts/chart_frame.cpp", "graphics/context/graphics.h", False),
            ("charts/chart_frame.cpp", "graphics/charts/chart_definition.h", False),
            ("charts/chart_frame.cpp", "gui/drawing/color.h", False),
            ("charts/chart_frame.cpp", "rt/usual.h", False),
            ("charts/chart_frame.cpp", "win/gdi.h", True),
            ("context/graphics.cpp", "graphics/objects/text_objects.h", False),
            ("windows/gmemory.cpp", "graphics/context/graphics.h", False),
            ("context/graphics.cpp", "graphics/charts/chart_frame.h", True),
            ("objects/text_objects.cpp", "graphics/charts/chart_values.h", True),
        ]
        for source, target, reported in cases:
            source = f"src/graphics/{source}"
            with self.subTest(source=source, target=target):
                self.assertEqual(broken({source: f'#include "{target}"\n'}), [f"{source}:1"] if reported else [])


if __name__ == "__main__":
    unittest.main()
