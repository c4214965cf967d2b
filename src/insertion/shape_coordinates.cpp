#include "insertion/shape_coordinates.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <initializer_list>

namespace insertion {

namespace {

// A .prj holds one line; more than this is no coordinate-system file.
constexpr std::streamsize kLongestPrj = 64 * 1024;

bool startsWithKeyword(std::string_view text, std::string_view keyword)
{
    if (text.size() < keyword.size())
        return false;
    for (std::size_t i = 0; i < keyword.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != keyword[i])
            return false;
    }
    return true;
}

} // namespace

bool inGeographicRange(const frame::ExtentRow& box)
{
    return box.west >= -180 && box.east <= 180 && box.south >= -90 && box.north <= 90;
}

std::optional<std::string> projectedSystemName(std::string_view wkt)
{
    if (wkt.starts_with("\xEF\xBB\xBF"))
        wkt.remove_prefix(3);
    while (!wkt.empty() && std::isspace(static_cast<unsigned char>(wkt.front())))
        wkt.remove_prefix(1);
    if (!startsWithKeyword(wkt, "PROJCS[") && !startsWithKeyword(wkt, "PROJCRS["))
        return std::nullopt;
    const std::size_t open = wkt.find('"');
    if (open == std::string_view::npos)
        return std::nullopt;
    // A quote inside the name is written twice.
    std::string name;
    for (std::size_t i = open + 1; i < wkt.size(); ++i) {
        if (wkt[i] != '"') {
            name += wkt[i];
        } else if (i + 1 < wkt.size() && wkt[i + 1] == '"') {
            name += '"';
            ++i;
        } else {
            if (name.empty())
                return std::nullopt;
            return name;
        }
    }
    return std::nullopt;
}

std::optional<std::string> projectedSystemOf(const std::string& shapefilePath)
{
    for (const char* extension : {".prj", ".PRJ"}) {
        const std::filesystem::path prj = std::filesystem::path(shapefilePath).replace_extension(extension);
        std::ifstream file(prj, std::ios::binary);
        if (!file)
            continue;
        std::string text(static_cast<std::size_t>(kLongestPrj), '\0');
        file.read(text.data(), kLongestPrj);
        text.resize(static_cast<std::size_t>(file.gcount()));
        return projectedSystemName(text);
    }
    return std::nullopt;
}

} // namespace insertion
