// Addresses reach the installed opener as one URL; texts that are no URL and
// no absolute path are refused before anything is opened.
#include "win/shell/url_open.h"
#include "win/test/url_recorder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using win::OpenUrl;

TEST(UrlOpen, WebMailAndFileAddressesReachTheRecorderAsTheyAre)
{
    win::test::UrlRecorder outer;
    {
        win::test::UrlRecorder recorder;
        const std::vector<std::string> addresses = {
            "https://www.tessaric.invalid/p_tsqa_e.htm",
            "mailto:info@tessaric.invalid",
            "/home/user/a b; rm -rf $HOME.txt",
            "file:///tmp/x.pdf",
        };
        for (const std::string& address : addresses)
            EXPECT_TRUE(OpenUrl(address)) << address;
        EXPECT_EQ(recorder.urls(), addresses);
    }
    EXPECT_TRUE(outer.urls().empty());
}

TEST(UrlOpen, TextsThatAreNoAddressOpenNothing)
{
    win::test::UrlRecorder recorder;
    for (const char* text : {"", "notes.txt", "www.tessaric.invalid", "http://exa mple.invalid/"})
        EXPECT_FALSE(OpenUrl(text)) << text;
    EXPECT_TRUE(recorder.urls().empty());
}

} // namespace
