#include "gui/io/log_file.h"

#include "rt/dates.h"

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace gui {

GCSLOGFILE::GCSLOGFILE(
    std::string cFile, bool lCrLf, bool lDate, bool lTime, bool lAppend, std::uint32_t nLineLen)
    : m_crLf(lCrLf)
    , m_date(lDate)
    , m_time(lTime)
    , m_fileName(std::move(cFile))
    , m_lineLen(nLineLen)
{
    m_lastError = static_cast<std::uint32_t>(rt::FError());
    std::error_code ignored;
    const bool exists = std::filesystem::exists(m_fileName, ignored);
    if (!exists || !lAppend)
        m_file = rt::FCreate(m_fileName, rt::FC_NORMAL);
    else
        m_file = rt::FOpen(m_fileName, rt::FO_READWRITE | rt::FO_SHARED);
    if (m_file == rt::F_ERROR)
        takeError();
    else
        m_isOpen = true;
}

GCSLOGFILE::~GCSLOGFILE()
{
    CLOSE();
}

void GCSLOGFILE::takeError()
{
    m_lastError = static_cast<std::uint32_t>(rt::FError());
}

bool GCSLOGFILE::flushBuffer()
{
    rt::FSeek(m_file, 0, rt::FS_END);
    const std::size_t written = rt::FWrite(m_file, m_buffer);
    // What went out must not go out again: keep only the unwritten tail.
    m_buffer.erase(0, written);
    if (!m_buffer.empty()) {
        takeError();
        return false;
    }
    return true;
}

bool GCSLOGFILE::WRITE(const std::string& cText)
{
    // One reading of the clock, so that date and time agree at midnight.
    const std::time_t now = std::time(nullptr);
    if (m_date)
        m_buffer += rt::DToS(rt::Date::fromTime(now)) + ' ';
    if (m_time)
        m_buffer += rt::TimeText(now) + ' ';
    m_buffer += cText;
    if (m_crLf)
        m_buffer += "\r\n";
    return flushBuffer();
}

bool GCSLOGFILE::WRITELINE(const std::string& cLine)
{
    rt::FSeek(m_file, 0, rt::FS_END);
    if (rt::FPutS(m_file, cLine) == cLine.size())
        return true;
    takeError();
    return false;
}

std::string GCSLOGFILE::READLINE()
{
    std::string line = rt::FGetS(m_file, m_lineLen);
    takeError();
    return line;
}

bool GCSLOGFILE::SEEK(std::int64_t nOffset, int nOrigin)
{
    rt::FSeek(m_file, nOffset, nOrigin);
    return !rt::FEof(m_file);
}

void GCSLOGFILE::GOTOP()
{
    rt::FRewind(m_file);
}

void GCSLOGFILE::GOBOTTOM()
{
    rt::FSeek(m_file, 0, rt::FS_END);
}

std::int64_t GCSLOGFILE::LINECOUNT()
{
    std::int64_t lines = 0;
    while (!rt::FEof(m_file)) {
        const std::int64_t before = rt::FSeek(m_file, 0, rt::FS_RELATIVE);
        rt::FGetS(m_file);
        // A read that moves nothing (an error) would count forever.
        if (rt::FSeek(m_file, 0, rt::FS_RELATIVE) == before)
            break;
        ++lines;
    }
    return lines;
}

std::int64_t GCSLOGFILE::SIZE()
{
    rt::FRewind(m_file);
    return rt::FSeek(m_file, 0, rt::FS_END);
}

bool GCSLOGFILE::EOF_() const
{
    return rt::FEof(m_file);
}

bool GCSLOGFILE::CLOSE()
{
    if (!m_isOpen)
        return true;
    bool kept = true;
    if (!m_buffer.empty())
        kept = flushBuffer();
    // A file that cannot be synced at all (a device) has lost nothing.
    const bool committed = rt::FCommit(m_file) || rt::FError() == EINVAL;
    if (!committed)
        takeError();
    const bool closed = rt::FClose(m_file);
    if (!closed)
        takeError();
    // The system releases the descriptor even when close reports an error,
    // and may hand the number to the next file anyone opens: forget it.
    m_file = rt::F_ERROR;
    m_isOpen = false;
    return kept && committed && closed;
}

} // namespace gui
