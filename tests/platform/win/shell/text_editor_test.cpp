#include "temp_dir.h"
#include "test_names.h"
#include "win/shell/text_editor.h"
#include "win/test/program_recorder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using win::ProgramStart;

// Sets environment variables for one test (unset for none) and puts the
// old values back.
class EnvironmentOverride {
public:
    explicit EnvironmentOverride(const std::map<std::string, std::optional<std::string>>& values)
    {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            m_old[name] = old ? std::optional<std::string>(old) : std::nullopt;
            set(name, value);
        }
    }
    ~EnvironmentOverride()
    {
        for (const auto& [name, value] : m_old)
            set(name, value);
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    static void set(const std::string& name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> m_old;
};

// A folder for PATH holding executables of these names (never run).
void makePrograms(const fs::path& folder, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        std::ofstream(folder / name) << "#!/bin/false\n";
        fs::permissions(folder / name, fs::perms::owner_all);
    }
}

struct Case {
    const char* description;
    std::string configured; // the settings' editor
    std::optional<std::string> visual;
    std::optional<std::string> editor;
    std::optional<std::string> terminal;
    std::vector<std::string> onPath;
    std::vector<std::string> refused; // programs whose start fails
    std::vector<ProgramStart> tried; // in order; the last one started unless all were refused
};

const std::string kFile = "/home/u/Tessaric Data/protocol 'tsq'.log";

const Case kCases[] = {
    {"the configured editor first, blanks in its path and all", "/opt/My Editor/edit", "gedit", "vi", {},
        {"vi"}, {}, {{"/opt/My Editor/edit", {kFile}}}},
    {"a configured editor that fails gives way to VISUAL", "/opt/gone/edit", "gedit --new-window", {}, {}, {},
        {"/opt/gone/edit"}, {{"/opt/gone/edit", {kFile}}, {"gedit", {"--new-window", kFile}}}},
    {"a blank setting counts as none", "  ", {}, "kate", {}, {}, {}, {{"kate", {kFile}}}},
    {"a terminal editor in EDITOR opens in the system's terminal", "", {}, "vi", {},
        {"vi", "x-terminal-emulator"}, {}, {{"x-terminal-emulator", {"-e", "vi", kFile}}}},
    {"TERMINAL is preferred when it is there", "", "nano -w", {}, "kitty",
        {"nano", "kitty", "x-terminal-emulator"}, {}, {{"kitty", {"-e", "nano", "-w", kFile}}}},
    {"a missing TERMINAL gives way to the next terminal", "", {}, "nvim", "kitty", {"nvim", "xterm"}, {},
        {{"xterm", {"-e", "nvim", kFile}}}},
    {"emacs in a window is no terminal editor; emacs -nw is", "", "emacs", "emacs -nw", {},
        {"emacs", "x-terminal-emulator"}, {"emacs"},
        {{"emacs", {kFile}}, {"x-terminal-emulator", {"-e", "emacs", "-nw", kFile}}}},
    {"a terminal editor that is not installed is passed over", "", {}, "vim", {}, {"x-terminal-emulator"}, {},
        {{"xdg-open", {kFile}}}},
    {"without a terminal a terminal editor is passed over", "", "/usr/bin/vi", {}, {}, {"vi"}, {},
        {{"xdg-open", {kFile}}}},
    {"the same editor in VISUAL and EDITOR is tried once", "", "mousepad", "mousepad", {}, {}, {"mousepad"},
        {{"mousepad", {kFile}}, {"xdg-open", {kFile}}}},
    {"nothing set: the desktop's opener", "", {}, "", {}, {}, {}, {{"xdg-open", {kFile}}}},
    {"everything fails", "/opt/edit", "gedit", {}, {}, {}, {"/opt/edit", "gedit", "xdg-open"},
        {{"/opt/edit", {kFile}}, {"gedit", {kFile}}, {"xdg-open", {kFile}}}},
};

class TextEditor : public ::testing::TestWithParam<Case> { };

TEST_P(TextEditor, TheChainTriesEachEditorUntilOneStarts)
{
    const Case& each = GetParam();
    testsupport::TempDir bin;
    makePrograms(bin.path(), each.onPath);
    EnvironmentOverride environment({{"VISUAL", each.visual}, {"EDITOR", each.editor},
        {"TERMINAL", each.terminal}, {"PATH", bin.path().string()}});
    win::test::ProgramRecorder recorder;
    for (const std::string& program : each.refused)
        recorder.refuse(program);

    const bool opened = win::OpenTextFile(kFile, each.configured);

    EXPECT_EQ(recorder.starts(), each.tried);
    EXPECT_EQ(opened, each.refused.size() < each.tried.size());
}

INSTANTIATE_TEST_SUITE_P(
    Chain, TextEditor, ::testing::ValuesIn(kCases), [](const ::testing::TestParamInfo<Case>& info) {
        return testsupport::testNameOf(info.param.description);
    });

} // namespace
