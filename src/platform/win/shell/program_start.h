// Starting programs: a program and its arguments, never a command line that
// a shell would read, so blanks, quotes and "$" in paths are safe. Starts go
// through the installed starter: the system by default, a recorder in tests
// (test/program_recorder.h).
#pragma once

#include <string>
#include <vector>

namespace win {

struct ProgramStart {
    std::string program; // a path, or a name looked up on PATH
    std::vector<std::string> arguments; // after the program's own name

    bool operator==(const ProgramStart&) const = default;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // TRUE when the program started.
    virtual bool start(const ProgramStart& start) = 0;
};

// Installs the starter of the program starts from now on (null: the
// system's) and returns the one installed before.
ProgramStarter* setProgramStarter(ProgramStarter* starter);

// Starts the program with the arguments, each handed over as it is. The
// program runs detached, with no input: it may outlive this process and is
// never left behind as a zombie. TRUE when it started, that is, the program
// was found and executed; what it then does is its own affair.
bool StartProgram(const ProgramStart& start);

} // namespace win

namespace win::detail {

// What is installed for program starts, part of the layer's state (see
// layer_state.h).
struct ShellHooks {
    ProgramStarter* starter = nullptr;
};

ShellHooks& shellHooks();

} // namespace win::detail
