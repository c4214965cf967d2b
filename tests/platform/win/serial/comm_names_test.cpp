// Where port names lead: the system's own names, or the settings' mapping,
// which then names every port there is.
#include "temp_dir.h"
#include "win/serial/comm_names.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using win::commDevicePath;

struct NameCase {
    const char* name;
    const char* settings; // the file's text; null: no settings file
    unsigned number;
    std::optional<std::string> device;
};

class CommNames : public testing::TestWithParam<NameCase> { };

TEST_P(CommNames, LeadToTheirDevice)
{
    const NameCase& c = GetParam();
    testsupport::TempDir dir;
    std::string file;
    if (c.settings) {
        file = (dir.path() / "tessaric.ini").string();
        std::ofstream(file) << c.settings;
    }
    EXPECT_EQ(commDevicePath(c.number, file), c.device);
}

INSTANTIATE_TEST_SUITE_P(CommNames, CommNames,
    testing::Values(NameCase{"FirstIsTtyS0", nullptr, 1, "/dev/ttyS0"},
        NameCase{"LastIsTtyS255", nullptr, 256, "/dev/ttyS255"},
        NameCase{"ZeroIsNone", nullptr, 0, std::nullopt},
        NameCase{"AboveTheLastIsNone", nullptr, 257, std::nullopt},
        NameCase{"EmptyFileIsTheSystemsNames", "", 2, "/dev/ttyS1"},
        NameCase{"OtherSectionsChangeNothing", "[Tessaric]\nCOM2=/dev/pts/9\n", 2, "/dev/ttyS1"},
        NameCase{"MappedName", "[Serial]\nCOM2=/dev/ttyUSB0\n", 2, "/dev/ttyUSB0"},
        NameCase{"NamesCompareWithoutCase", "[serial]\ncom12 = /dev/pts/3\n", 12, "/dev/pts/3"},
        NameCase{"UnmappedNameIsNone", "[Serial]\nCOM2=/dev/ttyUSB0\n", 1, std::nullopt}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

} // namespace
