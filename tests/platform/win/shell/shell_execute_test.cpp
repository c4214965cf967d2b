// ShellExecuteA: what it opens, through the address opener, and what it
// refuses before anything is opened.
#include "temp_dir.h"
#include "win/shell/shell_execute.h"
#include "win/test/url_recorder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using win::ShellExecuteA;

intptr_t code(win::HINSTANCE result)
{
    return reinterpret_cast<intptr_t>(result);
}

TEST(ShellExecute, OpenHandsTheAddressOrTheFullPathToTheOpener)
{
    testsupport::TempDir dir;
    const std::string folder = dir.path().string();
    std::ofstream(folder + "/protocol_tsq.log") << "x";
    win::test::UrlRecorder recorder;
    struct Case {
        const char* operation;
        std::string file;
        const char* directory;
        std::string opened;
    };
    const Case cases[] = {
        {"open", "mailto:info@tessaric.invalid", nullptr, "mailto:info@tessaric.invalid"},
        {nullptr, "https://www.tessaric.invalid/home.en.htm", nullptr,
            "https://www.tessaric.invalid/home.en.htm"},
        {"Open", folder + "/protocol_tsq.log", nullptr, folder + "/protocol_tsq.log"},
        {"open", "protocol_tsq.log", folder.c_str(), folder + "/protocol_tsq.log"},
        {"open", "./protocol_tsq.log", folder.c_str(), folder + "/protocol_tsq.log"},
    };
    std::vector<std::string> expected;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        EXPECT_GT(
            code(ShellExecuteA(nullptr, each.operation, each.file.c_str(), nullptr, each.directory, 1)), 32);
        expected.push_back(each.opened);
    }
    EXPECT_EQ(recorder.urls(), expected);
}

TEST(ShellExecute, WhatItCannotOpenGivesItsErrorAndOpensNothing)
{
    win::test::UrlRecorder recorder;
    struct Case {
        const char* operation;
        const char* file;
        const char* parameters;
        intptr_t error;
    };
    const Case cases[] = {
        {"open", "/no/such/file.txt", nullptr, win::SE_ERR_FNF},
        {"open", "relative.txt", nullptr, win::SE_ERR_FNF},
        {"open", nullptr, nullptr, win::SE_ERR_FNF},
        {"open", "", nullptr, win::SE_ERR_FNF},
        {"print", "mailto:info@tessaric.invalid", nullptr, win::SE_ERR_NOASSOC},
        {"open", "mailto:info@tessaric.invalid", "-x", win::SE_ERR_NOASSOC},
        {"open", "http://exa mple.invalid/", nullptr, win::SE_ERR_NOASSOC},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file ? each.file : "(null)");
        EXPECT_EQ(code(ShellExecuteA(nullptr, each.operation, each.file, each.parameters, "/nowhere", 1)),
            each.error);
    }
    EXPECT_TRUE(recorder.urls().empty());
}

} // namespace
