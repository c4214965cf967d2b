#include "ntv2_source.h"

#include <cstring>
#include <utility>

namespace sondrik {

Ntv2Source::Ntv2Source(InputFile input, Ntv2File file)
    : m_input(std::move(input))
    , m_file(std::move(file))
{ }

Result<Ntv2Source> Ntv2Source::open(const std::string& path)
{
    auto input = InputFile::open(path);
    if (!input)
        return input.error();
    auto file = input.value().regular() ? Ntv2File::readHeaders(input.value()) : [&]() -> Result<Ntv2File> {
        auto bytes = input.value().readAll();
        if (!bytes)
            return bytes.error();
        return Ntv2File::parse(bytes.release(), path);
    }();
    if (!file)
        return file.error();
    return Ntv2Source(input.release(), file.release());
}

Status Ntv2Source::read(uint64_t offset, std::span<uint8_t> into) const
{
    if (m_input.regular())
        return m_input.readAt(offset, into);
    std::memcpy(into.data(), m_file.bytes().data() + offset, into.size());
    return success();
}

} // namespace sondrik
