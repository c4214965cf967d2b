#include "win/shell/program_start.h"

#include "win/core/gui_thread.h"
#include "win/system/program_search.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <utility>

namespace win {

namespace {

// Qt's detached start runs the program in a grandchild and reaps the child
// in between, and it reports whether the program could be executed.
bool startDetached(const ProgramStart& start)
{
    const std::string path = findProgram(start.program);
    if (path.empty())
        return false;
    QStringList arguments;
    for (const std::string& argument : start.arguments)
        arguments.append(QFile::decodeName(QByteArray::fromStdString(argument)));
    QProcess process;
    process.setProgram(QFile::decodeName(QByteArray::fromStdString(path)));
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}

} // namespace

ProgramStarter* setProgramStarter(ProgramStarter* starter)
{
    return std::exchange(detail::shellHooks().starter, starter);
}

bool StartProgram(const ProgramStart& start)
{
    if (!detail::checkGuiThread())
        return false;
    if (ProgramStarter* starter = detail::shellHooks().starter)
        return starter->start(start);
    return startDetached(start);
}

} // namespace win
