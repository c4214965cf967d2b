// Runs the command-line tools of PROJ and GDAL that the oracle tests compare
// the library with.
#pragma once

#include <string>
#include <string_view>

namespace oracle {

struct ToolRun {
    int exitCode = -1; // -1 when the tool did not end normally
    std::string out;
    std::string err;
};

// The text quoted for the POSIX shell.
std::string shellQuoted(std::string_view text);

// Runs `tool` with `arguments` (already quoted) through the shell, with
// `input` on its standard input, and keeps what it printed on either stream.
ToolRun runTool(std::string_view tool, const std::string& arguments, const std::string& input = {});

} // namespace oracle
