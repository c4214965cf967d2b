#include "graphics/shapefile/shape_source.h"

#include "rt/files.h"

#include <algorithm>
#include <utility>

namespace graphics {

namespace {

class FileSource final : public ShapeSource {
public:
    explicit FileSource(rt::FileHandle handle)
        : m_handle(handle)
    { }
    ~FileSource() override { rt::FClose(m_handle); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    uint64_t size() override
    {
        const int64_t end = rt::FSeek(m_handle, 0, rt::FS_END);
        return end < 0 ? 0 : static_cast<uint64_t>(end);
    }

    size_t readAt(uint64_t offset, std::span<uint8_t> bytes) override
    {
        if (offset > static_cast<uint64_t>(INT64_MAX)
            || rt::FSeek(m_handle, static_cast<int64_t>(offset)) < 0)
            return 0;
        size_t done = 0;
        while (done < bytes.size()) {
            const size_t got = rt::FRead(m_handle, bytes.data() + done, bytes.size() - done);
            if (got == 0)
                break;
            done += got;
        }
        return done;
    }

private:
    rt::FileHandle m_handle;
};

class BytesSource final : public ShapeSource {
public:
    explicit BytesSource(std::vector<uint8_t> bytes)
        : m_bytes(std::move(bytes))
    { }

    uint64_t size() override { return m_bytes.size(); }

    size_t readAt(uint64_t offset, std::span<uint8_t> bytes) override
    {
        if (offset >= m_bytes.size())
            return 0;
        const size_t count = std::min<uint64_t>(bytes.size(), m_bytes.size() - offset);
        std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(offset), count, bytes.begin());
        return count;
    }

private:
    std::vector<uint8_t> m_bytes;
};

} // namespace

std::unique_ptr<ShapeSource> ShapeSource::openFile(const std::string& path)
{
    const rt::FileHandle handle = rt::FOpen(path, rt::FO_READ | rt::FO_SHARED);
    if (handle == rt::F_ERROR)
        return nullptr;
    return std::make_unique<FileSource>(handle);
}

std::unique_ptr<ShapeSource> ShapeSource::fromBytes(std::vector<uint8_t> bytes)
{
    return std::make_unique<BytesSource>(std::move(bytes));
}

} // namespace graphics
