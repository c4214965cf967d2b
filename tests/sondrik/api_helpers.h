// Small wrappers around the library's C interface for tests.
#pragma once

#include "sondrik.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace sondriktest {

inline std::string errorText()
{
    char* text = nullptr;
    geterrorcode(&text);
    return text ? text : "";
}

inline std::optional<std::string> overviewHeader(const std::string& path)
{
    char* text = nullptr;
    if (!getntvheader(path.c_str(), 0, &text))
        return std::nullopt;
    return std::string(text);
}

inline std::optional<std::string> subGridHeader(const std::string& path, int16_t subGrid)
{
    char* text = nullptr;
    if (!getntvgridheader(path.c_str(), 0, subGrid, &text))
        return std::nullopt;
    return std::string(text);
}

struct GridArray {
    std::vector<double> records; // six per sub-grid
    double extent[4] = {};
};

inline std::optional<GridArray> gridArray(const std::string& path)
{
    int16_t count = 0;
    if (!getntvgridcount(path.c_str(), 0, &count))
        return std::nullopt;
    GridArray array;
    array.records.resize(size_t(count) * 6);
    int16_t delivered = 0;
    if (!getntvgridarray(path.c_str(), 0, 0, array.records.data(), array.extent, 0, count, &delivered)
        || delivered != count)
        return std::nullopt;
    return array;
}

inline std::vector<uint8_t> fileBytes(const std::filesystem::path& path)
{
    if (!std::filesystem::is_regular_file(path))
        return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The lines of a library text (CR LF separated).
inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find("\r\n", start);
        result.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return result;
        start = end + 2;
    }
}

// Puts the library into a known state for each test.
inline void resetLibrary()
{
    setdllinit();
    setlanguage(2);
    seteventloop(0);
    seteventhook(nullptr);
}

} // namespace sondriktest
