// The result views under test: a fresh user folder as g_root, the shipped
// language files, the message object, and stand-ins for the shell (its
// register is the real one) and for the main data window, which note in one
// log what reaches them. Grids and shapefiles are written by the tests; an
// NTv2 output comes from the geodetic library's conversion.
#pragma once

#include "dialogs/dlgmsg.h"
#include "frame/globals.h"
#include "frame/language_table.h"
#include "frame/main_window.h"
#include "frame/settings_forms.h"
#include "frame/shell_services.h"
#include "gui/windows/app_window.h"
#include "reference_picture.h"
#include "settle_painting.h"
#include "shapefile_writer.h"
#include "sondrik.h"
#include "stand_in_data_window.h"
#include "stand_in_shell.h"
#include "temp_dir.h"
#include "views/result_view.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"

#include <QImage>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace viewtest {

using Log = std::vector<std::string>;

class FakeShell : public testsupport::StandInShell {
public:
    explicit FakeShell(Log& log)
        : m_log(log)
    {
        m_window.setSize({800, 600});
    }
    gui::WINDOW& window() override { return m_window; }
    void CHECKITEM(std::string_view key) override { m_log.push_back("check " + std::string(key)); }
    void UNCHECKITEM(std::string_view key) override { m_log.push_back("uncheck " + std::string(key)); }

private:
    Log& m_log;
    gui::TOPAPPWINDOW m_window;
};

// The main data window: its file slots as the test sets them, its busy state
// and the output dialog noted, its icon button a window of its own.
class FakeMainWindow : public gui::TOPAPPWINDOW, public testsupport::StandInDataWindow {
public:
    explicit FakeMainWindow(Log& log)
        : m_log(log)
    {
        frame::g_mainWin = this;
        icon.SHOW();
    }
    ~FakeMainWindow() override
    {
        if (frame::g_mainWin == this)
            frame::g_mainWin = nullptr;
    }
    gui::WINDOW& window() override { return *this; }
    void CONTROLSAUSSCHALTEN() override
    {
        m_log.push_back("main controls off");
        if (whenControlsOff)
            whenControlsOff();
    }
    void CONTROLSEINSCHALTEN() override
    {
        m_log.push_back("main controls on");
        icon.SHOW();
    }
    gui::WINDOW& iconButton() override { return icon; }
    void BUTLESENPOLY(bool openViews) override
    {
        m_log.push_back(openViews ? "main asks for an output, views too" : "main asks for an output");
        if (whenAsked)
            whenAsked();
    }

    gui::TOPAPPWINDOW icon;
    std::function<void()> whenAsked;
    std::function<void()> whenControlsOff;

private:
    Log& m_log;
};

class ViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_NE(setdllinit(), 0); }

    void SetUp() override
    {
        frame::resetGlobals();
        frame::g_root = m_home.path().string() + "/";
        frame::g_progDataDir = TSQ_LANGUAGE_DIR;
        frame::SPRACHENLADEN();
        frame::g_language = "eng";
        // The window colours the program starts with.
        frame::g_colors = frame::defaultWindowColours();
        shell.WININIT();
        frame::g_shell = &shell;
        m_msg = std::make_unique<dialogs::DLGMSG>();
        dialogs::g_msg = m_msg.get();
    }
    void TearDown() override
    {
        frame::g_shell = nullptr;
        m_msg.reset();
        main.reset();
        frame::resetGlobals();
    }

    std::filesystem::path file(const std::string& name) const { return m_home.path() / name; }

    // A shapefile of one polygon per ring (each ring {x, y} corners in
    // degrees, closed by the writer here), with g_boxShape made to match.
    std::string writeShapefile(
        const std::string& name, const std::vector<std::vector<testsupport::ShpPoint>>& rings)
    {
        testsupport::Shapefile shp;
        shp.shapeType = testsupport::shape::Polygon;
        frame::g_boxShape.clear();
        frame::ExtentRow whole{90, -90, -180, 180};
        std::vector<frame::ExtentRow> figures;
        for (std::vector<testsupport::ShpPoint> ring : rings) {
            frame::ExtentRow box{90, -90, -180, 180};
            for (const testsupport::ShpPoint& point : ring) {
                box.south = std::min(box.south, point.y);
                box.north = std::max(box.north, point.y);
                box.west = std::min(box.west, point.x);
                box.east = std::max(box.east, point.x);
            }
            whole = {std::min(whole.south, box.south), std::max(whole.north, box.north),
                std::max(whole.east, box.east), std::min(whole.west, box.west)};
            figures.push_back(box);
            ring.push_back(ring.front());
            shp.records.push_back({testsupport::shape::Polygon, {ring}});
        }
        frame::g_boxShape.push_back(whole);
        frame::g_boxShape.insert(frame::g_boxShape.end(), figures.begin(), figures.end());
        const std::filesystem::path path = file(name);
        testsupport::writeShapefile(path, shp);
        return path.string();
    }

    // The sub-grid records of an NTv2 file as the data window keeps them:
    // row 1 the overall extent, then one row per sub-grid.
    static std::vector<frame::SubGridRecord> subGridsOf(const std::string& path)
    {
        int16_t count = 0;
        if (!getntvgridcount(path.c_str(), 0, &count) || count <= 0)
            return {};
        std::vector<double> records(6 * static_cast<size_t>(count));
        double extent[4] = {};
        int16_t delivered = 0;
        if (!getntvgridarray(path.c_str(), 0, 0, records.data(), extent, 0, count, &delivered))
            return {};
        std::vector<frame::SubGridRecord> rows{{extent[0], extent[1], extent[2], extent[3], 0, 0}};
        for (int16_t i = 0; i < delivered; ++i) {
            const double* r = &records[6 * static_cast<size_t>(i)];
            rows.push_back({r[0], r[1], r[2], r[3], r[4], r[5]});
        }
        return rows;
    }
    static std::vector<frame::ExtentRow> extentsOf(const std::vector<frame::SubGridRecord>& rows)
    {
        std::vector<frame::ExtentRow> extents;
        for (const frame::SubGridRecord& row : rows)
            extents.push_back({row.south, row.north, row.east, row.west});
        return extents;
    }

    // Converts `input` with the shapefile into an output file (validity in
    // the accuracies) and loads it into the output slot and g_boxOut.
    bool loadOutput(const std::string& input, const std::string& shapefile)
    {
        const std::string output = file("output.gsb").string();
        if (!convntvbin2polyvalid(input.c_str(), output.c_str(), shapefile.c_str(), 1))
            return false;
        main->output = output;
        frame::g_boxOut = subGridsOf(output);
        return !frame::g_boxOut.empty();
    }

    Log log;
    FakeShell shell{log};
    std::unique_ptr<FakeMainWindow> main = std::make_unique<FakeMainWindow>(log);

private:
    testsupport::TempDir m_home;
    std::unique_ptr<dialogs::DLGMSG> m_msg;
};

// Shows the view at a fixed size and lets it paint.
inline bool showAndSettle(views::ResultView& view, gui::DIMENSION size = {640, 480})
{
    view.SHOW();
    view.setSize(size);
    return testsupport::settlePainting(view.HANDLE());
}

// The view's surface: its picture with the kit buttons drawn over it.
inline QImage surfaceOf(const views::ResultView& view)
{
    auto* widget = dynamic_cast<win::WinWidget*>(win::widgetOf(view.HANDLE()));
    return widget ? widget->surface().copy().convertToFormat(QImage::Format_RGB32) : QImage();
}

// The pixel (from the top left) of a world point of the view's last
// painting on the screen.
inline QPoint pixelOf(const views::ResultView& view, double longitude, double latitude)
{
    const views::ViewMapping& mapping = *view.screenMapping();
    const int height = view.CANVASAREA().size.height;
    const int x = static_cast<int>((longitude - mapping.extent.west) * mapping.factorX);
    const int yUp
        = static_cast<int>((latitude - mapping.extent.south) * mapping.factorY) + mapping.headHeight;
    return {x, height - 1 - yUp};
}

inline QRgb rgbAt(const QImage& picture, QPoint at)
{
    return picture.pixel(at) & 0xFFFFFF;
}

// Whether the colour is at the pixel or one of its neighbours within
// `radius`: the shapefile painter fits the figures with factors of its own,
// a pixel apart from the view's at most.
inline bool colourNear(const QImage& picture, QPoint at, QRgb colour, int radius = 1)
{
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint each = at + QPoint(dx, dy);
            if (picture.rect().contains(each) && rgbAt(picture, each) == colour)
                return true;
        }
    }
    return false;
}

// The picture against its reference in tests/views/reference (written
// there with TSQ_UPDATE_REFERENCES=1); the pixel facts beside it hold the
// reference to what the drawing's parameters say.
inline void expectMatchesReference(const QImage& picture, const std::string& name)
{
    const testsupport::PictureVerdict verdict = testsupport::compareOrUpdateReference(picture,
        {TSQ_VIEWS_REFERENCE_DIR, name, true}, std::filesystem::path(TSQ_VIEWS_DIFFERING_DIR) / name);
    EXPECT_TRUE(verdict.matches) << verdict.report;
}

// A text of a note box as one line: its wrapping undone.
inline std::string oneLine(std::string text)
{
    for (char& each : text) {
        if (each == '\n' || each == '\r')
            each = ' ';
    }
    std::string single;
    for (const char each : text) {
        if (each != ' ' || (!single.empty() && single.back() != ' '))
            single += each;
    }
    while (!single.empty() && single.back() == ' ')
        single.pop_back();
    return single;
}

} // namespace viewtest
