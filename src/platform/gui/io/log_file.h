// GCSLOGFILE: a line-oriented text file to which entries are appended, each
// optionally stamped with the date and the time and ended with CR LF, and
// which can be read back line by line. It wraps the runtime's file handle.
//
// Failures are results: the constructor never fails visibly (ISOPEN says
// whether the file opened), WRITE, WRITELINE and CLOSE answer FALSE and
// LASTERROR gives the runtime's file error code.
//
// A write that fails part of the way keeps only its unwritten tail in BUFFER,
// which goes out ahead of the next entry, so no byte is written twice and none
// is lost. CLOSE tries the kept tail once more and answers FALSE when some of
// it still could not be written, or when committing or closing failed. After
// CLOSE the object holds the runtime's error handle, so no call can reach a
// descriptor the system has handed to another file meanwhile.
#pragma once

#include "rt/files.h"

#include <cstdint>
#include <string>

namespace gui {

class GCSLOGFILE {
public:
    // Opens the file for reading and writing, shared with other processes,
    // or creates it when it is missing; lAppend FALSE empties an existing
    // file. nLineLen is the most READLINE returns of one line.
    explicit GCSLOGFILE(std::string cFile = "Test.log", bool lCrLf = true, bool lDate = false,
        bool lTime = false, bool lAppend = true, std::uint32_t nLineLen = 256);
    // Closes the file as CLOSE does when it is still open.
    ~GCSLOGFILE();
    GCSLOGFILE(const GCSLOGFILE&) = delete;
    GCSLOGFILE& operator=(const GCSLOGFILE&) = delete;

    // Appends one entry: "YYYYMMDD " when lDate, "HH:MM:SS " when lTime, the
    // text, CR LF when lCrLf; the text an earlier write left goes first.
    // TRUE when all of it was written.
    bool WRITE(const std::string& cText = {});
    // Appends the line and CR LF, without stamps or pending text. TRUE when
    // the whole line was written.
    bool WRITELINE(const std::string& cLine = {});
    // The next line from the current position without its line end, at most
    // nLineLen bytes; sets LASTERROR.
    std::string READLINE();
    // Moves the position (origin 0 start, 1 current position, 2 end). TRUE
    // when the position is not at the end of the file afterwards.
    bool SEEK(std::int64_t nOffset, int nOrigin = rt::FS_RELATIVE);
    void GOTOP();
    void GOBOTTOM();

    // The number of lines from the current position to the end; leaves the
    // position at the end.
    std::int64_t LINECOUNT();
    // The file's size in bytes (-1 when it cannot be had); leaves the
    // position at the end.
    std::int64_t SIZE();
    // TRUE at the end of the file; EOF itself is the C library's macro.
    bool EOF_() const;
    const std::string& BUFFER() const { return m_buffer; }
    bool ISOPEN() const { return m_isOpen; }
    std::uint32_t LASTERROR() const { return m_lastError; }
    const std::string& FILENAME() const { return m_fileName; }

    // Writes what is pending, commits and closes. TRUE when the file is
    // closed with nothing lost, or was not open.
    bool CLOSE();

private:
    rt::FileHandle m_file = rt::F_ERROR;
    std::string m_buffer;
    bool m_crLf;
    bool m_date;
    bool m_time;
    bool m_isOpen = false;
    std::uint32_t m_lastError = 0;
    std::string m_fileName;
    std::uint32_t m_lineLen;

    // Writes m_buffer at the end of the file and keeps only what did not go
    // out; TRUE when nothing is left.
    bool flushBuffer();
    void takeError();
};

} // namespace gui
