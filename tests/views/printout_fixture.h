// The printouts under test: a shell and a data window that stand in for the
// real ones (the shell's caption is printed at every page's foot, the data
// window's panes are listed), and g_printer a PDF printer whose printable
// area is 4800 x 6600 pixels (8 x 11 inches at 600 DPI), or 6600 x 4800
// turned.
#pragma once

#include "frame/globals.h"
#include "frame/main_window.h"
#include "frame/shell_services.h"
#include "gui/windows/app_window.h"
#include "gui/windows/control.h"
#include "stand_in_data_window.h"
#include "stand_in_shell.h"
#include "temp_dir.h"
#include "win/print/printer_dc.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace printtest {

inline constexpr const char* kShellCaption = "Tessaric shell caption";

class FakeShell : public gui::TOPAPPWINDOW, public testsupport::StandInShell {
public:
    FakeShell()
    {
        printerSetUpAnswer = true;
        setCaption(kShellCaption);
        frame::g_shell = this;
    }
    ~FakeShell() override
    {
        if (frame::g_shell == this)
            frame::g_shell = nullptr;
    }
    gui::WINDOW& window() override { return *this; }
};

// The data window with its three panes; a pane may be left out.
class FakeDataWindow : public gui::TOPAPPWINDOW, public testsupport::StandInDataWindow {
public:
    explicit FakeDataWindow(const std::array<bool, 3>& present = {true, true, true})
    {
        for (int each = 0; each < 3; ++each) {
            if (present[static_cast<size_t>(each)])
                m_panes[static_cast<size_t>(each)] = std::make_unique<gui::MULTILINEEDIT>(
                    *this, 113 + each, gui::POINT{10, 10 + 110 * each}, gui::DIMENSION{300, 100});
        }
        frame::g_mainWin = this;
    }
    ~FakeDataWindow() override
    {
        if (frame::g_mainWin == this)
            frame::g_mainWin = nullptr;
    }
    // Fills pane `number` (1 to 3) with the lines, CR LF between them.
    void fill(int number, const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += (text.empty() ? "" : "\r\n") + line;
        m_panes.at(static_cast<size_t>(number - 1))->setTextValue(text);
    }

    gui::WINDOW& window() override { return *this; }
    gui::WINDOW& iconButton() override { return *this; }
    gui::MULTILINEEDIT* pane(int number) override
    {
        return number >= 1 && number <= 3 ? m_panes[static_cast<size_t>(number - 1)].get() : nullptr;
    }

private:
    std::array<std::unique_ptr<gui::MULTILINEEDIT>, 3> m_panes;
};

// "Name 1", "Name 2", ... "Name count".
inline std::vector<std::string> numberedLines(const std::string& name, int count)
{
    std::vector<std::string> lines;
    for (int line = 1; line <= count; ++line)
        lines.push_back(name + " " + std::to_string(line));
    return lines;
}

// The text of a PDF holds each of `texts`, in this order.
inline void expectInOrder(const std::string& text, const std::vector<std::string>& texts)
{
    size_t at = 0;
    for (const std::string& expected : texts) {
        const size_t found = text.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << " after " << at << " in\n" << text;
        at = found + 1;
    }
}

class PrintoutTest : public ::testing::Test {
protected:
    void SetUp() override { frame::resetGlobals(); }
    void TearDown() override { frame::resetGlobals(); }

    // g_printer prints into the file `name` of the test's folder.
    std::string printInto(const std::string& name, bool landscape = false)
    {
        const std::string file = (dir.path() / name).string();
        gui::PRINTINGDEVICE device("PDF,PDF," + file);
        device.PAPERWIDTH(2032);
        device.PAPERHEIGHT(2794);
        device.ORIENTATION(landscape ? win::DMORIENT_LANDSCAPE : win::DMORIENT_PORTRAIT);
        frame::g_printer = device;
        return file;
    }

    testsupport::TempDir dir;
    FakeShell shell;
};

} // namespace printtest
