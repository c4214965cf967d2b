// The #SYSTEM records of a compiled help file, and the program's own files
// read through libchm.
#include "temp_dir.h"
#include "win/help/chm_archive.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using win::detail::ChmArchive;
using win::detail::parseChmSystem;

std::string record(unsigned code, const std::string& data)
{
    std::string bytes;
    bytes += static_cast<char>(code & 0xFF);
    bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(data.size() & 0xFF);
    bytes += static_cast<char>(data.size() >> 8);
    return bytes + data;
}

TEST(ChmSystem, RecordsAreReadByCodeAndCutOrUnknownOnesPassedOver)
{
    const std::string version("\3\0\0\0", 4);
    const std::string locale("\x07\x04\0\0\0\0\0\0", 8);
    const std::string bytes = version + record(9, "compiler") + record(0, std::string("toc.hhc\0", 8))
        + record(1, "/index.hhk") + record(2, std::string("start.htm\0junk", 14)) + record(4, locale)
        + record(3, std::string("Tessaric-Hilfe\0", 15)) + std::string("\x10\0\x40\0short", 9);
    const auto system = parseChmSystem(bytes);
    EXPECT_EQ(system.contentsFile, "/toc.hhc");
    EXPECT_EQ(system.indexFile, "/index.hhk");
    EXPECT_EQ(system.defaultTopic, "start.htm");
    EXPECT_EQ(system.title, "Tessaric-Hilfe");
    EXPECT_EQ(system.lcid, 0x407U);

    const auto empty = parseChmSystem(version + record(0, std::string("\0", 1)) + record(4, "\x07"));
    EXPECT_TRUE(empty.contentsFile.empty());
    EXPECT_EQ(empty.lcid, 0U);
    EXPECT_TRUE(parseChmSystem("").title.empty());
}

TEST(ChmArchive, TheProgramsHelpFilesOpenWithTheirPagesAndPictures)
{
    const auto archive = ChmArchive::open(TSQ_HELP_DIR "/tessaric_e.chm");
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->system().title, "Tessaric Help");
    EXPECT_EQ(archive->system().lcid, 0x409U);
    EXPECT_EQ(archive->system().defaultTopic, "start.htm");
    const auto page = archive->read("start.htm");
    ASSERT_TRUE(page.has_value());
    EXPECT_NE(page->find("<h1>Tessaric</h1>"), std::string::npos);
    EXPECT_EQ(archive->read("/START.HTM"), page);
    const auto icon = archive->read("/images/icon.png");
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->substr(1, 3), "PNG");
    EXPECT_FALSE(archive->read("/nothing.htm").has_value());
    const auto files = archive->files();
    EXPECT_NE(std::find(files.begin(), files.end(), "/images/shift.png"), files.end());
    EXPECT_EQ(
        std::find_if(files.begin(), files.end(), [](const std::string& f) { return f.starts_with("/#"); }),
        files.end());
}

TEST(ChmArchive, WhatIsNoHelpFileDoesNotOpen)
{
    testsupport::TempDir dir;
    const std::string text = (dir.path() / "text.chm").string();
    std::ofstream(text) << "ITSF but nothing else";
    EXPECT_EQ(ChmArchive::open(text), nullptr);
    EXPECT_EQ(ChmArchive::open((dir.path() / "missing.chm").string()), nullptr);
    EXPECT_EQ(ChmArchive::open(dir.path().string()), nullptr);
}

} // namespace
