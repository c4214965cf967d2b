// Help calls reach a test's recorder while one lives; then they open nothing.
#include "win/system/html_help.h"

#include <gtest/gtest.h>

namespace {

using namespace win;

TEST(HtmlHelp, CallsAreRecordedWithTheirTopicOrKeywords)
{
    test::HelpRecorder outer;
    {
        test::HelpRecorder recorder;
        HH_AKLINK link;
        link.pszKeywords = "a_flaechen";
        EXPECT_EQ(
            HtmlHelpA(nullptr, "help.chm", HH_ALINK_LOOKUP, reinterpret_cast<DWORD_PTR>(&link)), nullptr);
        HtmlHelpA(nullptr, "help.chm", HH_DISPLAY_TOPIC, reinterpret_cast<DWORD_PTR>("start.htm"));
        HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0);
        const std::vector<HelpCall> expected = {
            {nullptr, "help.chm", HH_ALINK_LOOKUP, "a_flaechen"},
            {nullptr, "help.chm", HH_DISPLAY_TOPIC, "start.htm"},
            {nullptr, "", HH_CLOSE_ALL, ""},
        };
        EXPECT_EQ(recorder.calls(), expected);
    }
    EXPECT_TRUE(outer.calls().empty());
    HtmlHelpA(nullptr, "help.chm", HH_DISPLAY_TOPIC, 0);
    EXPECT_EQ(outer.calls().size(), 1U);
}

} // namespace
