// A temporary program-data folder for the language tests: the program-wide
// variables start afresh, g_progDataDir names the folder, and language files
// are written into it as the test needs them.
#pragma once

#include "frame/globals.h"
#include "frame/language_table.h"
#include "temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace testsupport {

class LanguageFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame::resetGlobals();
        frame::g_progDataDir = m_dir.path().string() + "/";
    }
    void TearDown() override { frame::resetGlobals(); }

    // Writes the file's bytes as they are into g_progDataDir.
    void writeFile(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(frame::g_progDataDir + name, std::ios::binary) << bytes;
    }
    // A UTF-8 language file: the header with its code and name, then `body`.
    void writeLanguage(const std::string& name, const std::string& code, const std::string& body) const
    {
        writeFile(name,
            "[LANGUAGE]\nLANG_ISO=" + code + "\nLANG_TEXT=" + code
                + "\nLANG_CODEPAGE_FILE=65001\nLANG_CODEPAGE_COMP=65001\n\n" + body);
    }
    // Reads the language table and makes `language` the current language.
    void useLanguage(const std::string& language) const
    {
        frame::SPRACHENLADEN();
        frame::g_language = language;
    }

    std::string folder() const { return frame::g_progDataDir; }

private:
    TempDir m_dir;
};

} // namespace testsupport
