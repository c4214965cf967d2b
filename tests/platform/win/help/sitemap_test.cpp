// Contents and index files as help workshops and hand editors write them:
// loose HTML, nested lists, entries with several pages, headings without one.
#include "win/help/html_objects.h"
#include "win/help/sitemap.h"

#include <gtest/gtest.h>

namespace {

using win::detail::alinkKeywordsOf;
using win::detail::parseSitemap;
using win::detail::SitemapEntry;

TEST(Sitemap, NestedListsBecomeChildrenOfTheEntryBeforeThem)
{
    // Upper case, unquoted values, no </LI>, a comment, a site-properties
    // object and a stray list without an entry before it.
    const char* hhc = R"(<HTML><BODY>
<OBJECT type="text/site properties"><param name="Window Styles" value="0x800025"></OBJECT>
<UL>
  <LI> <OBJECT type="text/sitemap"><PARAM NAME=Name VALUE=Start><PARAM name="Local" value="start.htm"></OBJECT>
  <!-- <LI><OBJECT type="text/sitemap"><param name="Name" value="hidden"></OBJECT> -->
  <LI> <OBJECT type="text/sitemap"><param name="Name" value="Book &amp; more"></OBJECT>
  <UL>
    <LI><object type="text/sitemap"><param name="Name" value="Inner"><param name="Local" value="sub/inner.htm#part"></object>
    <UL><UL><LI><object type="text/sitemap"><param name="Name" value="Deep"><param name="Local" value="deep.htm"></object></UL></UL>
  </UL>
  <LI><OBJECT type="text/sitemap"><param name="Name" value="Last &#252;&#x00df;"><param name="Local" value="last.htm"></OBJECT>
</UL>
</BODY></HTML>)";
    const std::vector<SitemapEntry> expected = {
        {"Start", {"start.htm"}, {}},
        {"Book & more", {}, {{"Inner", {"sub/inner.htm#part"}, {{"Deep", {"deep.htm"}, {}}}}}},
        {"Last üß", {"last.htm"}, {}},
    };
    EXPECT_EQ(parseSitemap(hhc), expected);
}

TEST(Sitemap, AnIndexEntryKeepsAllItsPagesAndBrokenFilesGiveWhatTheyHold)
{
    EXPECT_EQ(parseSitemap(R"(<ul><li><object type="text/sitemap"><param name="Name" value="Views">
        <param name="Name" value="Grid areas"><param name="Local" value="a.htm">
        <param name="Local" value="b.htm"></object></ul>)"),
        (std::vector<SitemapEntry>{{"Views", {"a.htm", "b.htm"}, {}}}));
    // Unbalanced lists, an object outside any list, a tag cut off at the end.
    EXPECT_EQ(parseSitemap(R"(<object type="text/sitemap"><param name="Name" value="Loose"></object></ul></ul>
        <ul><li><object type="text/sitemap"><param name="Name" value="Open")"),
        (std::vector<SitemapEntry>{{"Loose", {}, {}}, {"Open", {}, {}}}));
    EXPECT_TRUE(parseSitemap("").empty());
    EXPECT_TRUE(parseSitemap("<ul><li>text only</ul><script>\"<ul>\"</script>").empty());
}

TEST(AlinkKeywords, OnlyTheHelpControlsALinksCount)
{
    const char* page = R"(<html><body>
<OBJECT type="application/x-oleobject" classid="clsid:1E2A7BD0-DAB9-11D0-B93A-00C04FC99F9E">
<param name="ALink Name" value="a_flaechen; a_polyguelt ;;">
<param name="Keyword" value="not an alink">
</OBJECT>
<object classid="clsid:00000000-0000-0000-0000-000000000000"><param name="ALink Name" value="a_other"></object>
<object type="application/x-oleobject" classid="clsid:1e2a7bd0-dab9-11d0-b93a-00c04fc99f9e">
<param name="alink name" value="a_polyeinfuegen"></object>
<p>ALink Name a_text</p></body></html>)";
    EXPECT_EQ(
        alinkKeywordsOf(page), (std::vector<std::string>{"a_flaechen", "a_polyguelt", "a_polyeinfuegen"}));
    EXPECT_TRUE(alinkKeywordsOf("<p>no objects</p>").empty());
}

} // namespace
