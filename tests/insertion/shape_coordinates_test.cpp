// A shapefile whose box is no box in degrees: loaded as any other, with a
// notice that names the file and the projected system its .prj file names;
// the range test and the reading of the system's name from the .prj text.
#include "data_window_fixture.h"
#include "frame/funclib/settings_file.h"
#include "insertion/shape_coordinates.h"
#include "shown_message.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using insertiontest::DataWindowTest;
using shelltest::shownIn;
namespace fs = std::filesystem;

const std::string kLambert93Prj
    = R"(PROJCS["RGF93 / Lambert-93",GEOGCS["RGF93",DATUM["Reseau_Geodesique_Francais_1993",)"
      R"(SPHEROID["GRS 1980",6378137,298.257222101]],PRIMEM["Greenwich",0],UNIT["degree",0.0174532925199433]],)"
      R"(PROJECTION["Lambert_Conformal_Conic_2SP"],UNIT["metre",1]])";

std::string notGeographic(const std::string& path)
{
    return "The coordinates of the shapefile " + path
        + " are not geographic degrees: its bounding box goes beyond ±180° of longitude or ±90° of latitude. "
          "The file is loaded, but the run needs a shapefile in longitude and latitude and will find no "
          "overlap with the NTv2 grid.";
}

struct Loading {
    const char* what;
    std::vector<double> box; // west, south, east, north
    const char* prjName; // the .prj beside the shapefile: "" none
    std::string prj;
    // What the notice box shows, given the shapefile's path; "" nothing.
    std::function<std::string(const std::string&)> notice;
};

TEST_F(DataWindowTest, AShapefileOutsideTheDegreesIsLoadedWithANoticeNamingItsSystem)
{
    const auto withSystem = [](const std::string& name) {
        return [name](const std::string& path) {
            return notGeographic(path) + " Projected coordinate system named in its .prj file: " + name;
        };
    };
    const std::string lambert = "RGF93 / Lambert-93";
    const Loading cases[] = {
        {"Lambert-93 with its .prj", {588137, 6934437, 700000, 7000000}, "lambert.prj", kLambert93Prj,
            withSystem(lambert)},
        {"the .prj's extension in capitals", {588137, 6934437, 700000, 7000000}, "lambert.PRJ", kLambert93Prj,
            withSystem(lambert)},
        {"a well-known text of the newer form", {588137, 6934437, 700000, 7000000}, "lambert.prj",
            R"wkt(PROJCRS["NTF (Paris) / Lambert zone II",BASEGEOGCRS["NTF (Paris)"]])wkt",
            withSystem("NTF (Paris) / Lambert zone II")},
        {"no .prj", {588137, 6934437, 700000, 7000000}, "", "", notGeographic},
        {"a .prj of geographic coordinates", {588137, 6934437, 700000, 7000000}, "lambert.prj",
            R"(GEOGCS["RGF93",DATUM["D_RGF_1993",SPHEROID["GRS_1980",6378137,298.257222101]]])",
            notGeographic},
        {"a .prj of another stem", {588137, 6934437, 700000, 7000000}, "other.prj", kLambert93Prj,
            notGeographic},
        {"only the latitude beyond 90", {1, 45, 2, 90.5}, "", "", notGeographic},
        {"only the longitude beyond -180", {-180.25, 45, 2, 46}, "", "", notGeographic},
        {"geographic, to the very edges", {-180, -90, 180, 90}, "lambert.prj", kLambert93Prj,
            [](const std::string&) { return std::string(); }},
    };
    for (const Loading& each : cases) {
        SCOPED_TRACE(each.what);
        makeDataWindow();
        const std::string path = writePolygons("lambert.shp", {each.box});
        if (*each.prjName)
            std::ofstream(file(each.prjName)) << each.prj;
        choose(path);
        data->BUTLESENSHAPE();

        EXPECT_EQ(shownIn(dialogs::g_msg->noticeBox()), each.notice(path));
        // Loaded as the listing says, whatever its coordinates.
        EXPECT_FALSE(errorBoxShown());
        EXPECT_EQ(data->_CDATEISHAPE(), path);
        ASSERT_EQ(frame::g_boxShape.size(), 2u);
        EXPECT_EQ(frame::g_boxShape[0].west, each.box[0]);
        EXPECT_EQ(frame::g_boxShape[0].north, each.box[3]);
        EXPECT_EQ(
            protocol(), "File chosen: " + path + "\r\n\r\n" + data->ODCMLEDATASHAPE.TEXTVALUE() + "\r\n\r\n");

        data.reset();
        dialogs::g_msg->HIDEHINWEIS();
        fs::remove(protocolPath());
        if (*each.prjName)
            fs::remove(file(each.prjName));
    }
}

TEST_F(DataWindowTest, TheNoticeComesWithTheUsersLoadingNotWithALanguageSwitch)
{
    makeDataWindow();
    const std::string path = writePolygons("lambert.shp", {{588137, 6934437, 700000, 7000000}});
    choose(path);
    data->BUTLESENSHAPE();
    EXPECT_EQ(shownIn(dialogs::g_msg->noticeBox()), notGeographic(path));
    dialogs::g_msg->HIDEHINWEIS();

    frame::g_language = "ger";
    data->SPRACHE();
    EXPECT_EQ(data->_CDATEISHAPE(), path);
    EXPECT_FALSE(dialogs::g_msg->noticeBox()->ISVISIBLE());

    // Loaded again by the user, it is told again, in the new language.
    script.answer(gui::BOXREPLYYES);
    choose(path);
    data->BUTLESENSHAPE();
    const std::string notice = shownIn(dialogs::g_msg->noticeBox());
    EXPECT_TRUE(notice.starts_with("Die Koordinaten der Shape-Datei " + path + " ")) << notice;
}

TEST(ShapeCoordinates, EveryShippedLanguageWordsTheNotice)
{
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(TSQ_LANGUAGE_DIR)) {
        if (entry.path().extension() != ".lng")
            continue;
        ++files;
        SCOPED_TRACE(entry.path().string());
        const std::string notice
            = frame::GETINISTRING("DTACALCPOLY_STRING", "STRING_048", entry.path(), 1000);
        EXPECT_EQ(std::count(notice.begin(), notice.end(), '#'), 1) << notice;
        const std::string system
            = frame::GETINISTRING("DTACALCPOLY_STRING", "STRING_049", entry.path(), 1000);
        EXPECT_FALSE(system.empty());
        EXPECT_EQ(system.find('#'), std::string::npos) << system;
    }
    EXPECT_GE(files, 2);
}

TEST(ShapeCoordinates, OnlyABoxWithinTheDegreesIsGeographic)
{
    struct Case {
        frame::ExtentRow box; // south, north, east, west
        bool geographic;
    };
    const Case cases[] = {
        {{41, 52, 10, -5.5}, true},
        {{-90, 90, 180, -180}, true},
        {{-90.001, 0, 0, 0}, false},
        {{0, 90.001, 0, 0}, false},
        {{0, 0, 180.001, 0}, false},
        {{0, 0, 0, -180.001}, false},
        {{6934437, 7000000, 700000, 588137}, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(insertion::inGeographicRange(each.box), each.geographic)
            << each.box.south << " " << each.box.north << " " << each.box.east << " " << each.box.west;
    }
}

TEST(ShapeCoordinates, TheProjectedSystemIsTheFirstQuotedNameOfAProjectedText)
{
    struct Case {
        const char* wkt;
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {R"(PROJCS["RGF93 / Lambert-93",GEOGCS["RGF93"]])", "RGF93 / Lambert-93"},
        {R"(PROJCRS["WGS 84 / UTM zone 32N",BASEGEOGCRS["WGS 84"]])", "WGS 84 / UTM zone 32N"},
        {R"(projcs["lower case"])", "lower case"},
        {"\xEF\xBB\xBF  \r\n PROJCS[\"after a byte-order mark and blanks\"]",
            "after a byte-order mark and blanks"},
        {R"(PROJCRS["a ""quoted"" word",BASEGEOGCRS["x"]])", R"(a "quoted" word)"},
        {R"(GEOGCS["RGF93",DATUM["D_RGF_1993"]])", std::nullopt},
        {R"(GEOGCRS["WGS 84"])", std::nullopt},
        {R"(COMPD_CS["PROJCS inside",PROJCS["x"]])", std::nullopt},
        {R"(PROJCS["unterminated)", std::nullopt},
        {R"(PROJCS["",GEOGCS["x"]])", std::nullopt},
        {"PROJCS[]", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& each : cases)
        EXPECT_EQ(insertion::projectedSystemName(each.wkt), each.name) << each.wkt;
}

} // namespace
