// The line log file: entries and their stamps, reading back, and that a write
// the system cuts short neither loses nor doubles a line.
#include "file_size_limit.h"
#include "gui/io/log_file.h"
#include "rt/files.h"
#include "temp_dir.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using gui::GCSLOGFILE;

// Reads the whole file as bytes, so "\r\n" line ends come back as written.
std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates or overwrites the file with exactly the text.
void put(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// What a program prints, without its last line end.
std::string output(const std::string& command)
{
    // Collects the command's output in 256-byte pieces; if popen fails the result is empty.
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char chunk[256];
        while (std::fgets(chunk, sizeof chunk, pipe))
            text += chunk;
        ::pclose(pipe);
    }
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// cmp, a tool we did not write, compares the file with what it must hold.
bool cmpEqual(const std::string& path, const std::string& expected)
{
    // Writes the expected bytes beside the file and lets cmp -s decide: exit status 0 means
    // byte-for-byte equal.
    const std::string wanted = path + ".expected";
    put(wanted, expected);
    return std::system(("cmp -s '" + path + "' '" + wanted + "'").c_str()) == 0;
}

class LogFile : public testing::Test {
protected:
    testsupport::TempDir dir;
    // Paths inside the fixture's temporary folder, "log.txt" unless another name is given.
    std::string file(const std::string& name = "log.txt") const { return (dir.path() / name).string(); }
};

TEST_F(LogFile, WithoutArgumentsAppendsToTestLogInTheCurrentFolder)
{
    // The default log goes to the current folder, so the test moves into the temporary one and
    // moves back once the log is closed.
    const std::string before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    {
        GCSLOGFILE log;
        EXPECT_TRUE(log.ISOPEN());
        EXPECT_EQ(log.FILENAME(), "Test.log");
        EXPECT_TRUE(log.WRITE("abc"));
        EXPECT_TRUE(log.CLOSE());
    }
    std::filesystem::current_path(before);
    EXPECT_EQ(contents(file("Test.log")), "abc\r\n");
}

struct EntryCase {
    const char* name;
    // Whether each WRITE ends its text with "\r\n".
    bool crLf;
    // Whether the file's old content is kept or emptied on opening.
    bool appendToOld;
    std::string old;
    std::vector<std::string> texts;
    std::string expected;
};

class LogFileEntries : public LogFile, public testing::WithParamInterface<EntryCase> { };

TEST_P(LogFileEntries, AppendWhatTheSwitchesSay)
{
    const EntryCase& c = GetParam();
    put(file(), c.old);
    // The two false switches leave out the date and time stamps that the stamp test turns on.
    GCSLOGFILE log(file(), c.crLf, false, false, c.appendToOld);
    for (const std::string& text : c.texts)
        EXPECT_TRUE(log.WRITE(text));
    EXPECT_TRUE(log.CLOSE());
    EXPECT_TRUE(cmpEqual(file(), c.expected)) << contents(file());
}

// Two writes without line ends join into "ab"; an empty text still writes its "\r\n".
INSTANTIATE_TEST_SUITE_P(LogFile, LogFileEntries,
    testing::Values(EntryCase{"LinesAfterTheOldOnes", true, true, "old\r\n", {"a", "b"}, "old\r\na\r\nb\r\n"},
        EntryCase{"WithoutLineEndsOnOneLine", false, true, "", {"a", "b"}, "ab"},
        EntryCase{"NoAppendEmptiesTheFile", true, false, "old\r\n", {"new"}, "new\r\n"},
        EntryCase{"AnEmptyTextIsAnEmptyLine", true, true, "", {""}, "\r\n"}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(LogFile, StampsDateAndTimeAsTheSystemClockTellsThem)
{
    // Each entry then starts with "YYYYMMDD HH:MM:SS "; the clock is read before and after the
    // write so the stamp must fall between.
    GCSLOGFILE log(file(), true, true, true);
    const std::string dayBefore = output("date +%Y%m%d");
    const std::string timeBefore = output("date +%H:%M:%S");
    ASSERT_TRUE(log.WRITE("Start"));
    const std::string timeAfter = output("date +%H:%M:%S");
    const std::string dayAfter = output("date +%Y%m%d");
    ASSERT_TRUE(log.CLOSE());

    const std::string entry = contents(file());
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(entry, parts, std::regex("(\\d{8}) (\\d\\d:\\d\\d:\\d\\d) Start\r\n")))
        << entry;
    EXPECT_TRUE(parts[1] == dayBefore || parts[1] == dayAfter) << parts[1];
    // Across midnight the times do not order; the day check covers that.
    if (dayBefore == dayAfter) {
        // Zero-padded HH:MM:SS strings of fixed width order as strings the way they order as
        // times.
        EXPECT_LE(timeBefore, parts[2].str());
        EXPECT_LE(parts[2].str(), timeAfter);
    }
}

TEST_F(LogFile, ReadsBackLineByLineAndCountsTheRest)
{
    put(file(), "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n");
    GCSLOGFILE log(file());
    log.GOTOP();
    EXPECT_EQ(log.READLINE(), "one");
    EXPECT_EQ(log.READLINE(), "two");
    // LINECOUNT counts the three lines after the two read and leaves the position at the end,
    // hence EOF_.
    EXPECT_EQ(log.LINECOUNT(), 3);
    EXPECT_TRUE(log.EOF_());
    // 5 + 5 + 7 + 6 + 6 = 29 bytes for the five lines with their "\r\n".
    EXPECT_EQ(log.SIZE(), 29);
    EXPECT_EQ(log.LASTERROR(), 0u);
}

TEST_F(LogFile, WritingAfterReadingStillAppendsAtTheEnd)
{
    put(file(), "one\r\ntwo\r\n");
    GCSLOGFILE log(file());
    log.GOTOP();
    EXPECT_EQ(log.READLINE(), "one");
    // The write lands at the file's end, not the read position, and leaves the position there, so
    // the next READLINE finds nothing.
    EXPECT_TRUE(log.WRITE("three"));
    EXPECT_EQ(log.READLINE(), "");
    EXPECT_TRUE(log.EOF_());
    EXPECT_TRUE(log.CLOSE());
    EXPECT_EQ(contents(file()), "one\r\ntwo\r\nthree\r\n");
}

TEST_F(LogFile, WriteLineAddsNeitherStampsNorPendingText)
{
    // Both stamp switches are on, yet WRITELINE writes only the text and its line end.
    GCSLOGFILE log(file(), true, true, true);
    EXPECT_TRUE(log.WRITELINE("plain"));
    EXPECT_TRUE(log.CLOSE());
    EXPECT_EQ(contents(file()), "plain\r\n");
}

struct LineLengthCase {
    const char* name;
    // The longest line READLINE returns; the rest of a longer line is skipped.
    std::uint32_t lineLen;
    std::string first;
};

class LogFileLineLength : public LogFile, public testing::WithParamInterface<LineLengthCase> { };

// Whatever the length, the next READLINE starts at the next line, and a huge
// length reserves nothing: the line is as long as the file makes it.
TEST_P(LogFileLineLength, CutsTheLineAndGoesOnAtTheNext)
{
    put(file(), "abcdefghijklmnopqrstuvwxy\r\nnext\r\n");
    GCSLOGFILE log(file(), true, false, false, true, GetParam().lineLen);
    log.GOTOP();
    EXPECT_EQ(log.READLINE(), GetParam().first);
    // substr with a count past the end keeps all of "next", so Huge expects the whole word and
    // Zero expects "".
    EXPECT_EQ(log.READLINE(), std::string("next").substr(0, GetParam().lineLen));
}

INSTANTIATE_TEST_SUITE_P(LogFile, LogFileLineLength,
    testing::Values(LineLengthCase{"Ten", 10, "abcdefghij"}, LineLengthCase{"Zero", 0, ""},
        LineLengthCase{"Huge", UINT32_MAX, "abcdefghijklmnopqrstuvwxy"}),
    [](const testing::TestParamInfo<LineLengthCase>& info) { return std::string(info.param.name); });

TEST_F(LogFile, SeekToTheStartOfAnEmptyFileIsAtTheEnd)
{
    GCSLOGFILE log(file());
    // On an empty file SEEK to 0 fails; after one written byte it succeeds.
    EXPECT_FALSE(log.SEEK(0, 0));
    EXPECT_TRUE(log.WRITE("x"));
    EXPECT_TRUE(log.SEEK(0, 0));
    log.GOBOTTOM();
    EXPECT_TRUE(log.EOF_());
}

TEST_F(LogFile, CloseTwiceIsTrueAndDoesNothing)
{
    GCSLOGFILE log(file());
    EXPECT_TRUE(log.CLOSE());
    EXPECT_FALSE(log.ISOPEN());
    EXPECT_TRUE(log.CLOSE());
}

TEST_F(LogFile, AFileThatCannotOpenKeepsTheTextOfEveryWrite)
{
    // The folder does not exist, so opening fails with ENOENT; each WRITE then returns false, but
    // its text and line end are kept in BUFFER.
    GCSLOGFILE log(file("missing/log.txt"));
    EXPECT_FALSE(log.ISOPEN());
    EXPECT_EQ(log.LASTERROR(), static_cast<std::uint32_t>(ENOENT));
    EXPECT_FALSE(log.WRITE("a"));
    EXPECT_FALSE(log.WRITE("b"));
    EXPECT_EQ(log.BUFFER(), "a\r\nb\r\n");
    // CLOSE on a log that never opened still returns true.
    EXPECT_TRUE(log.CLOSE());
}

// The system cuts a write short at the file-size limit: only the unwritten
// tail is kept, and it goes out once, ahead of the next entry.
TEST_F(LogFile, APartialWriteKeepsOnlyItsTail)
{
    GCSLOGFILE log(file());
    ASSERT_TRUE(log.WRITE("first"));
    {
        // A 10-byte limit after "first\r\n" (7 bytes) leaves room for 3: "sec" reaches the file,
        // "ond\r\n" stays in BUFFER, and the error is EFBIG.
        const testsupport::FileSizeLimit limit(10);
        EXPECT_FALSE(log.WRITE("second"));
        EXPECT_EQ(log.LASTERROR(), static_cast<std::uint32_t>(EFBIG));
        EXPECT_EQ(log.BUFFER(), "ond\r\n");
    }
    // With the limit lifted, the kept tail goes out ahead of "third\r\n" and the buffer empties.
    EXPECT_TRUE(log.WRITE("third"));
    EXPECT_EQ(log.BUFFER(), "");
    EXPECT_TRUE(log.CLOSE());
    EXPECT_TRUE(cmpEqual(file(), "first\r\nsecond\r\nthird\r\n")) << contents(file());
}

TEST_F(LogFile, CloseWritesTheKeptTailOnce)
{
    GCSLOGFILE log(file());
    {
        // A 3-byte limit lets "ent" through and keeps "ry\r\n", which CLOSE then writes.
        const testsupport::FileSizeLimit limit(3);
        EXPECT_FALSE(log.WRITE("entry"));
    }
    EXPECT_TRUE(log.CLOSE());
    EXPECT_TRUE(cmpEqual(file(), "entry\r\n")) << contents(file());
}

TEST_F(LogFile, CloseReportsAWriteItLost)
{
    // /dev/full opens but refuses writes with ENOSPC; the entry stays in BUFFER, and CLOSE, unable
    // to write it, returns false yet still closes the log.
    GCSLOGFILE log("/dev/full");
    ASSERT_TRUE(log.ISOPEN());
    EXPECT_FALSE(log.WRITE("lost"));
    EXPECT_EQ(log.LASTERROR(), static_cast<std::uint32_t>(ENOSPC));
    EXPECT_EQ(log.BUFFER(), "lost\r\n");
    EXPECT_FALSE(log.CLOSE());
    EXPECT_FALSE(log.ISOPEN());
}

// The system hands a closed descriptor's number to the next file opened; the
// closed log must not write into that file.
TEST_F(LogFile, AfterCloseNothingReachesTheNextFileOpened)
{
    GCSLOGFILE log(file());
    ASSERT_TRUE(log.CLOSE());
    // The file created right after CLOSE may get the descriptor number the log had.
    const rt::FileHandle other = rt::FCreate(file("other.txt"));
    ASSERT_NE(other, rt::F_ERROR);
    EXPECT_FALSE(log.WRITE("stray"));
    EXPECT_FALSE(log.WRITELINE("stray"));
    log.GOTOP();
    EXPECT_EQ(log.READLINE(), "");
    rt::FClose(other);
    // other.txt stays empty: neither write reached it.
    EXPECT_EQ(contents(file("other.txt")), "");
}

} // namespace
