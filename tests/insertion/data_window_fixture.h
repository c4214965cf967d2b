// The main data window under test: a real shell (with its messages, menu and
// status bar) as owner, English texts from the shipped language files, the
// geodetic library's event hook pumping the window layer, and a folder for
// the test's files. File dialogs and questions are answered by a script.
#pragma once

#include "dialogs/dlgmsg.h"
#include "frame/globals.h"
#include "gui/dialogs/boxes.h"
#include "gui/windows/control.h"
#include "insertion/dtacalcpoly.h"
#include "shapefile_writer.h"
#include "shell_fixture.h"
#include "sondrik.h"
#include "temp_dir.h"
#include "win/message/message_loop.h"
#include "win/test/modal_script.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace insertiontest {

namespace fs = std::filesystem;

// An NTv2 file every machine with PROJ's data has: France, about 5.5 degrees
// west to 10 degrees east, 41 to 52 degrees north.
inline const std::string kFrenchGrid = "/usr/share/proj/ntf_r93.gsb";

// A closed ring around the box, clockwise as outer rings go.
inline std::vector<testsupport::ShpPoint> ringAround(double west, double south, double east, double north)
{
    return {{west, south}, {west, north}, {east, north}, {east, south}, {west, south}};
}

inline std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class DataWindowTest : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        if (!fs::exists(kFrenchGrid))
            GTEST_SKIP() << kFrenchGrid << " is missing (PROJ's data)";
        makeShell();
        frame::g_title = "Tessaric";
        frame::g_dirProto = folder("protocol");
        seteventhook(&win::ProcessPendingEvents);
        setlanguage(2);
    }
    void TearDown() override
    {
        data.reset();
        seteventhook(nullptr);
        ShellTest::TearDown();
    }

public:
    insertion::DTACALCPOLY& makeDataWindow()
    {
        data = std::make_unique<insertion::DTACALCPOLY>(shell.get());
        return *data;
    }

    // A folder of the test's, with its trailing slash.
    std::string folder(const std::string& name) const
    {
        fs::create_directories(m_files.path() / name);
        return (m_files.path() / name).string() + "/";
    }
    std::string file(const std::string& name) const { return (m_files.path() / name).string(); }

    // Writes a shapefile of Polygon figures around the boxes {west, south,
    // east, north}.
    std::string writePolygons(const std::string& name, const std::vector<std::vector<double>>& boxes) const
    {
        testsupport::Shapefile shapes;
        shapes.shapeType = testsupport::shape::Polygon;
        for (const std::vector<double>& box : boxes)
            shapes.records.push_back(
                {testsupport::shape::Polygon, {ringAround(box[0], box[1], box[2], box[3])}});
        testsupport::writeShapefile(file(name), shapes);
        return file(name);
    }

    // The choice of one file in the next file dialog.
    void choose(const std::string& path) { script.chooseFiles({path}); }

    // Chooses the three files and runs the insertion; whether the output
    // slot took the written file.
    void fillSlots(const std::string& ntv2, const std::string& shape, const std::string& output)
    {
        choose(ntv2);
        data->BUTLESENNTV2();
        choose(shape);
        data->BUTLESENSHAPE();
        choose(output);
        data->BUTERZEUGENPOLY();
    }

    // A window with its slots filled on the French grid: a shapefile of two
    // areas, one west of Greenwich, and an output in the test's folder.
    void fillFrenchSlots()
    {
        makeDataWindow();
        shape = writePolygons("areas.shp", {{-2.5, 47, -1, 48.5}, {4, 44, 6, 45.5}});
        output = file("out.gsb");
        fillSlots(kFrenchGrid, shape, output);
        ASSERT_EQ(data->_CDATEIPOLY(), output);
    }

    std::string errorShown() const { return dialogs::g_msg->GETFEHLER(); }
    bool errorBoxShown() const { return dialogs::g_msg->errorBox()->ISVISIBLE(); }
    std::string protocol() const { return readFile(frame::g_dirProto + "protocol_tsq.log"); }
    std::string protocolPath() const { return frame::g_dirProto + "protocol_tsq.log"; }

    std::unique_ptr<insertion::DTACALCPOLY> data;
    win::test::ModalScript script;
    std::string shape;
    std::string output;

private:
    testsupport::TempDir m_files;
};

} // namespace insertiontest
