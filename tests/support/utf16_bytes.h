// UTF-16LE bytes for the tests of wide-character text, and iconv's reading
// of them as the oracle of what the bytes say.
#pragma once

#include "picture_files.h"
#include "temp_dir.h"

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace testsupport {

inline std::string utf16LeBytes(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// What iconv makes of UTF-16LE bytes; nothing when it is missing or refuses.
inline std::optional<std::string> iconvToUtf8(const std::string& bytes)
{
    const TempDir dir;
    const auto file = dir.path() / "text.utf16le";
    std::ofstream(file, std::ios::binary) << bytes;
    const auto iconv = picturetest::toolPath(QStringLiteral("iconv"));
    if (!iconv)
        return std::nullopt;
    const picturetest::ToolRun run = picturetest::runTool(*iconv,
        {QStringLiteral("-f"), QStringLiteral("UTF-16LE"), QStringLiteral("-t"), QStringLiteral("UTF-8"),
            QString::fromStdString(file.string())});
    if (run.exitCode != 0)
        return std::nullopt;
    return run.out.toStdString();
}

} // namespace testsupport
