// The help's sources in both languages: every page and picture goes into the
// compiled file, every page has its place in the contents and the index,
// links lead to pages that are there, and every keyword the program's
// windows ask for names one page, the same in both languages.
#include "win/help/html_objects.h"
#include "win/help/sitemap.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using win::detail::alinkKeywordsOf;
using win::detail::forEachEntry;
using win::detail::parseSitemap;
using win::detail::SitemapEntry;

const fs::path kHelp = TSQ_HELP_SOURCE_DIR;
const char* const kLanguages[] = {"de", "en"};

std::string contentOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files of a language's compiled help: its pages and the shared pictures.
std::set<std::string> sourceFiles(const std::string& language)
{
    std::set<std::string> files;
    for (const auto& each : fs::directory_iterator(kHelp / language))
        if (each.path().extension() == ".htm")
            files.insert(each.path().filename().string());
    for (const auto& each : fs::directory_iterator(kHelp / "images"))
        files.insert("images/" + each.path().filename().string());
    return files;
}

std::set<std::string> projectFiles(const std::string& language)
{
    std::istringstream project(contentOf(kHelp / language / "tessaric.hhp"));
    std::set<std::string> files;
    bool inFiles = false;
    for (std::string line; std::getline(project, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with('['))
            inFiles = line == "[FILES]";
        else if (inFiles && !line.empty())
            files.insert(line);
    }
    return files;
}

std::set<std::string> pagesOf(const std::vector<SitemapEntry>& entries)
{
    std::set<std::string> pages;
    forEachEntry(
        entries, [&](const SitemapEntry& entry) { pages.insert(entry.pages.begin(), entry.pages.end()); });
    return pages;
}

std::set<std::string> htmlPages(const std::string& language)
{
    std::set<std::string> pages;
    for (const std::string& file : sourceFiles(language))
        if (file.ends_with(".htm"))
            pages.insert(file);
    return pages;
}

TEST(HelpSources, TheProjectsListEveryPageAndPictureAndNothingElse)
{
    for (const char* language : kLanguages) {
        EXPECT_FALSE(htmlPages(language).empty()) << language;
        EXPECT_EQ(projectFiles(language), sourceFiles(language)) << language;
    }
    // Both languages have the same pages, so a keyword's page is named alike.
    EXPECT_EQ(htmlPages("de"), htmlPages("en"));
}

TEST(HelpSources, EveryPageIsInTheContentsAndTheIndex)
{
    for (const char* language : kLanguages) {
        const fs::path folder = kHelp / language;
        EXPECT_EQ(pagesOf(parseSitemap(contentOf(folder / "toc.hhc"))), htmlPages(language)) << language;
        EXPECT_EQ(pagesOf(parseSitemap(contentOf(folder / "index.hhk"))), htmlPages(language)) << language;
    }
}

TEST(HelpSources, LinksAndPicturesLeadToFilesOfTheHelp)
{
    // Relative references; web addresses have a scheme and are left out.
    const std::regex reference(R"((?:href|src)="([^":#]+)(#[^"]*)?")");
    for (const char* language : kLanguages) {
        const std::set<std::string> files = sourceFiles(language);
        for (const std::string& page : htmlPages(language)) {
            const std::string text = contentOf(kHelp / language / page);
            for (std::sregex_iterator each(text.begin(), text.end(), reference), end; each != end; ++each)
                EXPECT_TRUE(files.contains((*each)[1].str()))
                    << language << "/" << page << " -> " << (*each)[1];
        }
    }
}

TEST(HelpSources, EveryKeywordOfTheProgramNamesOnePageInBothLanguages)
{
    const std::set<std::string> programKeywords
        = {"a_polyeinfuegen", "a_spracheauswahl", "a_editoreinstellung", "a_farbeinstellung", "a_flaechen",
            "a_polyguelt", "a_auswahldrucken", "a_auswahlspeichern"};
    std::map<std::string, std::map<std::string, std::string>> pageOf; // language → keyword → page
    for (const char* language : kLanguages) {
        for (const std::string& page : htmlPages(language)) {
            for (const std::string& keyword : alinkKeywordsOf(contentOf(kHelp / language / page))) {
                const auto [at, added] = pageOf[language].emplace(keyword, page);
                EXPECT_TRUE(added) << language << ": " << keyword << " on " << at->second << " and " << page;
            }
        }
        std::set<std::string> keywords;
        for (const auto& [keyword, page] : pageOf[language])
            keywords.insert(keyword);
        EXPECT_EQ(keywords, programKeywords) << language;
    }
    EXPECT_EQ(pageOf["de"], pageOf["en"]);
}

} // namespace
