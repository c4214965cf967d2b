#include "win/shell/text_editor.h"

#include "win/core/gui_thread.h"
#include "win/system/program_search.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace win {

namespace {

using Words = std::vector<std::string>;

constexpr std::array<std::string_view, 25> kTerminalEditors
    = {"vi", "vim", "nvim", "nvi", "view", "vis", "elvis", "vile", "ex", "ed", "nano", "pico", "micro", "joe",
        "jed", "ne", "mg", "zile", "mcedit", "hx", "helix", "kak", "dte", "mle", "tilde"};
constexpr std::array<std::string_view, 3> kEmacsen = {"emacs", "emacsclient", "jmacs"};
constexpr std::array<std::string_view, 5> kEmacsTerminalOptions
    = {"-nw", "-t", "-tty", "--tty", "--no-window-system"};

template<std::size_t N> bool among(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string_view baseName(std::string_view program)
{
    const std::size_t slash = program.rfind('/');
    return slash == std::string_view::npos ? program : program.substr(slash + 1);
}

bool needsTerminal(const Words& editor)
{
    const std::string_view name = baseName(editor.front());
    if (among(kTerminalEditors, name))
        return true;
    return among(kEmacsen, name)
        && std::any_of(editor.begin() + 1, editor.end(),
            [](const std::string& word) { return among(kEmacsTerminalOptions, word); });
}

Words wordsOf(std::string_view text)
{
    Words words;
    std::size_t start = 0;
    while ((start = text.find_first_not_of(" \t", start)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

Words environmentWords(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? wordsOf(value) : Words();
}

std::string terminalProgram()
{
    const char* chosen = std::getenv("TERMINAL");
    for (const std::string_view terminal : {std::string_view(chosen ? chosen : ""),
             std::string_view("x-terminal-emulator"), std::string_view("xterm")}) {
        if (!findProgram(terminal).empty())
            return std::string(terminal);
    }
    return {};
}

// How the editor is started on the file, or none when it cannot be.
std::optional<ProgramStart> editorStart(const Words& editor, const std::string& file)
{
    if (editor.empty())
        return std::nullopt;
    if (!needsTerminal(editor)) {
        Words arguments(editor.begin() + 1, editor.end());
        arguments.push_back(file);
        return ProgramStart{editor.front(), arguments};
    }
    const std::string terminal = terminalProgram();
    if (terminal.empty() || findProgram(editor.front()).empty())
        return std::nullopt;
    Words arguments{"-e"};
    arguments.insert(arguments.end(), editor.begin(), editor.end());
    arguments.push_back(file);
    return ProgramStart{terminal, arguments};
}

} // namespace

std::vector<ProgramStart> textEditorStarts(const std::string& file, const std::string& configuredEditor)
{
    const bool configured = configuredEditor.find_first_not_of(" \t") != std::string::npos;
    std::vector<ProgramStart> starts;
    for (const Words& editor : {configured ? Words{configuredEditor} : Words(), environmentWords("VISUAL"),
             environmentWords("EDITOR")}) {
        const std::optional<ProgramStart> start = editorStart(editor, file);
        if (start && std::find(starts.begin(), starts.end(), *start) == starts.end())
            starts.push_back(*start);
    }
    starts.push_back({"xdg-open", {file}});
    return starts;
}

bool OpenTextFile(const std::string& file, const std::string& configuredEditor)
{
    if (!detail::checkGuiThread())
        return false;
    const std::vector<ProgramStart> starts = textEditorStarts(file, configuredEditor);
    return std::any_of(
        starts.begin(), starts.end(), [](const ProgramStart& start) { return StartProgram(start); });
}

} // namespace win
