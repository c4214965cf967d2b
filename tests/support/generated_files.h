// The files of a generator: a test's own program that draws with a library
// we did not write and saves its pictures into the folder it is given.
#pragma once

#include "skip_or_fail.h"
#include "temp_dir.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace testsupport {

// Runs the generator on the folder: whether it wrote its files. An empty
// path is a generator the build did not make (its library is missing).
inline bool runGenerator(const std::string& generator, const std::filesystem::path& folder)
{
    return !generator.empty()
        && QProcess::execute(
               QString::fromStdString(generator), QStringList{QString::fromStdString(folder.string())})
        == 0;
}

// A suite whose tests read one generator's files, written once for the
// whole suite into a temporary folder. Without them every test skips (fails
// under CI). `Generator` names the program (`program`) and what provides it
// (`missing`).
template<class Generator> class GeneratedFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = std::make_unique<TempDir>();
        if (!runGenerator(Generator::program, s_folder->path()))
            s_folder.reset();
    }
    static void TearDownTestSuite() { s_folder.reset(); }

    void SetUp() override
    {
        if (!s_folder)
            TSQ_SKIP_OR_FAIL_WHEN_MISSING(Generator::missing);
    }

    // The generator's file of that name.
    static std::filesystem::path generatedFile(const std::string& name) { return s_folder->path() / name; }

private:
    static inline std::unique_ptr<TempDir> s_folder;
};

} // namespace testsupport
