#include "pump_until.h"
#include "temp_dir.h"
#include "win/shell/program_start.h"
#include "win/test/program_recorder.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

using win::ProgramStart;
using win::StartProgram;

// Each test runs in a process of its own, which starts no other children.
bool noChildLeft()
{
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

TEST(ProgramStart, ARealStartSucceedsAndLeavesNoChildBehind)
{
    EXPECT_TRUE(StartProgram({"/bin/true", {}}));
    EXPECT_TRUE(StartProgram({"true", {"ignored argument"}}));
    EXPECT_TRUE(noChildLeft());
}

TEST(ProgramStart, AProgramThatCannotRunDoesNotStart)
{
    testsupport::TempDir dir;
    EXPECT_FALSE(StartProgram({"/nowhere/editor", {}}));
    EXPECT_FALSE(StartProgram({"no-such-program-of-tessaric", {}}));
    EXPECT_FALSE(StartProgram({dir.path().string(), {}})); // a folder
    EXPECT_FALSE(StartProgram({"", {}}));
}

TEST(ProgramStart, ArgumentsArriveAsTheyAreWithoutAShell)
{
    testsupport::TempDir dir;
    // Blanks, quotes, "$" and ";" would each mean something to a shell.
    const std::filesystem::path made = dir.path() / "a b 'c' \"d\" $HOME; e";
    ASSERT_TRUE(StartProgram({"touch", {made.string()}}));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return std::filesystem::exists(made); }));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ProgramStart, ARecorderTakesTheStartsAndRefusesWhatItIsTold)
{
    win::test::ProgramRecorder outer;
    {
        win::test::ProgramRecorder recorder;
        recorder.refuse("gedit");
        EXPECT_FALSE(StartProgram({"gedit", {"/tmp/a b.log"}}));
        EXPECT_TRUE(StartProgram({"/no/such/editor", {}}));
        EXPECT_EQ(recorder.starts(),
            (std::vector<ProgramStart>{{"gedit", {"/tmp/a b.log"}}, {"/no/such/editor", {}}}));
    }
    EXPECT_TRUE(StartProgram({"xdg-open", {"x"}}));
    EXPECT_EQ(outer.starts(), (std::vector<ProgramStart>{{"xdg-open", {"x"}}}));
}

} // namespace
