#!/usr/bin/env python3
"""The entry-point thread check on small sources: what it reports and what it lets pass."""

import importlib.util
import unittest
from pathlib import Path, PurePosixPath

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check_gui_thread.py"
spec = importlib.util.spec_from_file_location("check_gui_thread", SCRIPT)
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

SOURCE = """#include "win/window/window_state.h"

namespace win {

namespace {

BOOL Helper(HWND hwnd)
{
    return hwnd != nullptr;
}

} // namespace

BOOL IsIconic(HWND hwnd)
{
    // Windows keeps it.
    if (!detail::checkGuiThread())
        return FALSE;
    return Helper(hwnd);
}

HWND GetFocus()
{
    return nullptr;
}

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam,
    LPARAM lParam)
{
    return 0;
}

QWidget* widgetOf(HWND hwnd)
{
    return nullptr;
}

BOOL IsZoomed(HWND hwnd);

namespace detail {

BOOL Inside()
{
    return TRUE;
}

} // namespace detail

} // namespace win
"""


class GuiThreadChecks(unittest.TestCase):
    def test_finds_the_entry_points_and_whether_they_check(self):
        found = list(check.entry_points_of(PurePosixPath("src/platform/win/window/x.cpp"), SOURCE))
        self.assertEqual(
            [(each.line, each.name, each.checked) for each in found],
            [(14, "IsIconic", True), (22, "GetFocus", False), (27, "SendMessageA", False)],
        )

    def test_reports_only_unchecked_calls_that_are_not_meant_for_any_thread(self):
        found = list(check.entry_points_of(PurePosixPath("src/platform/win/window/x.cpp"), SOURCE))
        self.assertEqual([each.name for each in check.unchecked(found)], ["GetFocus"])


if __name__ == "__main__":
    unittest.main()
