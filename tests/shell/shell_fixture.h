// The shell under test: a fresh user folder as g_root, the shipped language
// files as g_progDataDir, and stand-ins for the windows the shell talks to
// (the main data window and the views), which note what reaches them in one
// log shared with the test; its menu entries are chosen as a user chooses
// them.
#pragma once

#include "frame/funclib/settings_file.h"
#include "frame/globals.h"
#include "frame/main_window.h"
#include "frame/settings_profile.h"
#include "frame/shell_services.h"
#include "gui/windows/app_window.h"
#include "shell/menuextra.h"
#include "shell/winshell.h"
#include "temp_dir.h"
#include "win/menus/menus.h"
#include "win/message/sleep.h"
#include "win/system/system_metrics.h"
#include "win/window/qt_bridge.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace shelltest {

using Log = std::vector<std::string>;

// A view: it follows the language and tooltip switches, and closes itself
// when asked, leaving the register and clearing its menu entry's check mark
// when it has one.
class FakeView : public gui::TOPAPPWINDOW,
                 public frame::FollowsLanguage,
                 public frame::FollowsTooltips,
                 public frame::ClosesOnRequest {
public:
    FakeView(Log& log, std::string name)
        : m_log(log)
        , m_name(std::move(name))
    { }
    void SPRACHE() override { m_log.push_back(m_name + " SPRACHE"); }
    void TOOLTIPNEU() override { m_log.push_back(m_name + " TOOLTIPNEU"); }
    void BUTBEENDEN() override
    {
        m_log.push_back(m_name + (whenClosing ? " closes, " + whenClosing() : " closes"));
        if (frame::g_shell) {
            frame::g_shell->REMOVECHILD(*this);
            if (!menuEntry.empty())
                frame::g_shell->UNCHECKITEM(menuEntry);
        }
        DESTROY();
    }
    // What the view notes about the world when it closes.
    std::function<std::string()> whenClosing;
    // The key of the entry whose check mark shows the view open, if any.
    std::string menuEntry;

private:
    Log& m_log;
    std::string m_name;
};

// A registered window that has none of the broadcasts' methods.
class PlainView : public gui::TOPAPPWINDOW { };

// The main data window: notes every call and the forwarded messages.
class FakeMainWindow : public gui::CHILDAPPWINDOW, public frame::MainWindow {
public:
    FakeMainWindow(Log& log, gui::WINDOW& shell)
        : CHILDAPPWINDOW(&shell)
        , m_log(log)
    {
        frame::g_mainWin = this;
    }
    ~FakeMainWindow() override
    {
        if (frame::g_mainWin == this)
            frame::g_mainWin = nullptr;
    }
    gui::WINDOW& window() override { return *this; }
    void SPRACHE() override { m_log.push_back("main SPRACHE"); }
    void TOOLTIPNEU() override { m_log.push_back("main TOOLTIPNEU"); }
    void FARBENNEU() override { m_log.push_back("main FARBENNEU"); }
    void GROESSENEU() override { m_log.push_back("main GROESSENEU"); }
    void BUTDRUCKERG() override { m_log.push_back("main BUTDRUCKERG"); }
    void BUTSAVEERG() override { m_log.push_back("main BUTSAVEERG"); }
    void BUTEDITPROTODATEI() override { m_log.push_back("main BUTEDITPROTODATEI"); }
    const std::string& _CDATEINTV2() const override { return m_noFile; }
    const std::string& _CDATEISHAPE() const override { return m_noFile; }
    const std::string& _CDATEIPOLY() const override { return m_noFile; }
    void CONTROLSAUSSCHALTEN() override { m_log.push_back("main CONTROLSAUSSCHALTEN"); }
    void CONTROLSEINSCHALTEN() override { m_log.push_back("main CONTROLSEINSCHALTEN"); }
    gui::WINDOW& iconButton() override { return *this; }
    void BUTLESENPOLY(bool) override { m_log.push_back("main BUTLESENPOLY"); }
    gui::MULTILINEEDIT* pane(int) override { return nullptr; }
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (event.MESSAGE() == win::WM_SIZING || event.MESSAGE() == win::WM_EXITSIZEMOVE
            || event.MESSAGE() == win::WM_ACTIVATE)
            messages.push_back(event.MESSAGE());
        return CHILDAPPWINDOW::DISPATCH(event);
    }
    void CLOSE(gui::EVENT& event) override
    {
        m_log.push_back(whenClosing ? "main closes, " + whenClosing() : "main closes");
        CHILDAPPWINDOW::CLOSE(event);
    }
    std::function<std::string()> whenClosing;
    std::vector<win::UINT> messages;

private:
    Log& m_log;
    const std::string m_noFile;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame::resetGlobals();
        frame::g_root = m_home.path().string() + "/";
        frame::g_progDataDir = TSQ_LANGUAGE_DIR;
        // English unless a test writes another language: the locale of the
        // machine does not count.
        writeSetting("Sprache", "eng");
    }
    void TearDown() override
    {
        views.clear();
        main.reset();
        shell.reset();
        frame::resetGlobals();
    }

    // Starts afresh as the next run of the program does, in the same folders.
    void startAgain()
    {
        const std::string root = frame::g_root;
        frame::resetGlobals();
        frame::g_root = root;
        frame::g_progDataDir = TSQ_LANGUAGE_DIR;
    }
    void writeSetting(const std::string& key, const std::string& value) const
    {
        frame::WRITEINISTRING("Config", key, value, frame::settingsFile());
    }
    std::string setting(const std::string& key) const
    {
        return frame::GETINISTRING("Config", key, frame::settingsFile());
    }
    // The keys of [Config] in the order the file holds them.
    std::vector<std::string> configKeys() const
    {
        std::ifstream file(frame::settingsFile());
        std::vector<std::string> keys;
        bool inConfig = false;
        for (std::string line; std::getline(file, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line.front() == '[')
                inConfig = line == "[Config]";
            else if (inConfig && line.find('=') != std::string::npos)
                keys.push_back(line.substr(0, line.find('=')));
        }
        return keys;
    }

    frame::WINSHELL& makeShell()
    {
        shell = std::make_unique<frame::WINSHELL>();
        return *shell;
    }
    FakeMainWindow& makeMainWindow()
    {
        main = std::make_unique<FakeMainWindow>(log, *shell);
        return *main;
    }
    // A view, registered under `name`.
    FakeView& openView(const std::string& name)
    {
        views.push_back(std::make_unique<FakeView>(log, name));
        shell->REGISTERCHILD(*views.back(), name, 1, "pvx_" + name, 2);
        return *views.back();
    }
    // Hands the shell a maker for views of `name` that, as the real views do,
    // registers the new view, checks `menuEntry` and shows the view.
    void makeViewsOf(const std::string& name, const std::string& menuEntry)
    {
        shell->setViewMaker(name, [this, name, menuEntry] {
            FakeView& view = openView(name);
            view.menuEntry = menuEntry;
            shell->CHECKITEM(menuEntry);
            view.SHOW();
        });
    }

    // Chooses the menu entry with the key as a user does: its action in the
    // shell's menu bar is triggered and the command it posts is delivered.
    void choose(std::string_view key)
    {
        const frame::MENUEXTRA& menu = *shell->shellMenu();
        const auto id = static_cast<win::UINT>(menu.SUCHEITEM(std::string(key)));
        const win::HMENU bar = menu.HANDLE();
        auto* menuBar = win::widgetOf(shell->HANDLE())->window()->findChild<QMenuBar*>();
        ASSERT_NE(menuBar, nullptr);
        for (int header = 0; header < win::GetMenuItemCount(bar); ++header) {
            const win::HMENU popup = win::GetSubMenu(bar, header);
            for (int item = 0; item < win::GetMenuItemCount(popup); ++item) {
                if (win::GetMenuItemID(popup, item) == id) {
                    menuBar->actions().at(header)->menu()->actions().at(item)->trigger();
                    QCoreApplication::processEvents();
                    QCoreApplication::processEvents();
                    return;
                }
            }
        }
        FAIL() << "the menu has no entry " << key;
    }
    bool checked(std::string_view key) const { return shell->shellMenu()->ISCHECKED(std::string(key)); }

    Log log;
    std::unique_ptr<frame::WINSHELL> shell;
    std::unique_ptr<FakeMainWindow> main;
    std::vector<std::unique_ptr<FakeView>> views;

private:
    testsupport::TempDir m_home;
    // Room for the shell at its default placement.
    win::test::ScreenOverride m_screen{1280, 1024};
    // The start-up pause does not wait for real time.
    win::test::FakeClock m_clock;
};

} // namespace shelltest
