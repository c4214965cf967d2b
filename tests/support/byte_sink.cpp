#include "byte_sink.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace testsupport {

void ByteSink::text(std::string_view value, size_t width, char pad)
{
    if (value.size() > width)
        throw std::invalid_argument(
            "text '" + std::string(value) + "' is longer than " + std::to_string(width));
    m_bytes.insert(m_bytes.end(), value.begin(), value.end());
    m_bytes.insert(m_bytes.end(), width - value.size(), static_cast<uint8_t>(pad));
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace testsupport
