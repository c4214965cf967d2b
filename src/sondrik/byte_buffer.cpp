#include "byte_buffer.h"

#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <utility>

namespace sondrik {

namespace {
constexpr size_t kHugePage = size_t(2) << 20;
}

ByteBuffer::~ByteBuffer()
{
    release();
}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_mapped(std::exchange(other.m_mapped, 0))
{ }

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_mapped = std::exchange(other.m_mapped, 0);
    }
    return *this;
}

void ByteBuffer::release()
{
    if (m_mapped)
        ::munmap(m_data, m_mapped);
    else
        std::free(m_data);
    m_data = nullptr;
    m_size = 0;
    m_mapped = 0;
}

std::optional<ByteBuffer> ByteBuffer::allocate(size_t size)
{
    ByteBuffer buffer;
    if (size == 0)
        return buffer;
    // A small block (a shapefile, a small grid) comes from the heap, which
    // keeps the pages of earlier calls: a fresh mapping would fault in every
    // page again and flush it out of the TLB when it is unmapped.
    if (size < kHugePage) {
        void* memory = std::calloc(size, 1);
        if (!memory)
            return std::nullopt;
        buffer.m_data = static_cast<uint8_t*>(memory);
        buffer.m_size = size;
        return buffer;
    }
    void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return std::nullopt;
    // Advice only: where the system has no huge pages, small ones serve.
    if (size >= kHugePage)
        ::madvise(memory, size, MADV_HUGEPAGE);
    buffer.m_data = static_cast<uint8_t*>(memory);
    buffer.m_size = size;
    buffer.m_mapped = size;
    return buffer;
}

std::optional<ByteBuffer> ByteBuffer::copyOf(std::span<const uint8_t> bytes)
{
    auto buffer = allocate(bytes.size());
    if (buffer && !bytes.empty())
        std::memcpy(buffer->data(), bytes.data(), bytes.size());
    return buffer;
}

} // namespace sondrik
