#include "picture_files.h"

#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

namespace picturetest {

std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t word(const std::string& bytes, size_t at)
{
    return static_cast<uint8_t>(bytes.at(at))
        | static_cast<uint32_t>(static_cast<uint8_t>(bytes.at(at + 1))) << 8;
}

uint32_t dword(const std::string& bytes, size_t at)
{
    return word(bytes, at) | word(bytes, at + 2) << 16;
}

std::optional<QString> toolPath(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        return std::nullopt;
    return found;
}

ToolRun runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

FileSizeLimit::FileSizeLimit(size_t bytes)
{
    // The signal a write beyond the limit raises would end the program.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previous = limit.rlim_cur;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_previous;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_previousHandler);
}

QImage decodedByNetpbm(const QString& tool, const std::filesystem::path& file)
{
    const ToolRun run = runTool(tool, {QString::fromStdString(file.string())});
    if (run.exitCode != 0)
        return {};
    return QImage::fromData(run.out, "PPM").convertToFormat(QImage::Format_RGB32);
}

} // namespace picturetest
