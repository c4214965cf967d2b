#include "win/test/program_recorder.h"

namespace win::test {

ProgramRecorder::ProgramRecorder()
    : m_previous(setProgramStarter(this))
{ }

ProgramRecorder::~ProgramRecorder()
{
    setProgramStarter(m_previous);
}

ProgramRecorder& ProgramRecorder::refuse(std::string program)
{
    m_refused.insert(std::move(program));
    return *this;
}

bool ProgramRecorder::start(const ProgramStart& start)
{
    m_starts.push_back(start);
    return !m_refused.contains(start.program);
}

} // namespace win::test
