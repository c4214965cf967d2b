// Records program starts in tests instead of starting anything.
#pragma once

#include "win/shell/program_start.h"

#include <set>
#include <string>
#include <vector>

namespace win::test {

// While it lives, every StartProgram is recorded here and reports success,
// except for the programs it is told to refuse (to test what follows a
// failed start). Recorders nest: the innermost one records.
class ProgramRecorder : public ProgramStarter {
public:
    ProgramRecorder();
    ~ProgramRecorder() override;
    ProgramRecorder(const ProgramRecorder&) = delete;
    ProgramRecorder& operator=(const ProgramRecorder&) = delete;

    // Starts of this program (as named in the start) report failure.
    ProgramRecorder& refuse(std::string program);

    // Every start so far, refused ones included, oldest first.
    const std::vector<ProgramStart>& starts() const { return m_starts; }

    bool start(const ProgramStart& start) override;

private:
    std::vector<ProgramStart> m_starts;
    std::set<std::string> m_refused;
    ProgramStarter* m_previous = nullptr;
};

} // namespace win::test
