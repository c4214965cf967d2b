#include "oracle_tools.h"

#include "temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace oracle {

namespace {

std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string shellQuoted(std::string_view text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

ToolRun runTool(std::string_view tool, const std::string& arguments, const std::string& input)
{
    // Files rather than pipes: the tool's output never has to fit a pipe's
    // buffer while its input is still being written.
    const testsupport::TempDir dir;
    const auto in = dir.path() / "in.txt";
    const auto out = dir.path() / "out.txt";
    const auto err = dir.path() / "err.txt";
    std::ofstream(in, std::ios::binary) << input;

    const std::string command = shellQuoted(tool) + " " + arguments + " <" + shellQuoted(in.string()) + " >"
        + shellQuoted(out.string()) + " 2>" + shellQuoted(err.string());
    const int status = std::system(command.c_str());

    ToolRun run;
    run.exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readText(out);
    run.err = readText(err);
    return run;
}

} // namespace oracle
