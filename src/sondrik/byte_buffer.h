// A block of memory for a whole file, zeroed. A large one is taken from the
// system as a mapping that asks for huge pages: on virtual machines, faulting
// in the small pages of a large buffer one by one costs more than reading the
// file into it. A small one comes from the heap.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace sondrik {

class ByteBuffer {
public:
    ByteBuffer() = default;
    ~ByteBuffer();
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    // Nothing when the system has no memory for it.
    static std::optional<ByteBuffer> allocate(size_t size);
    static std::optional<ByteBuffer> copyOf(std::span<const uint8_t> bytes);

    uint8_t* data() { return m_data; }
    const uint8_t* data() const { return m_data; }
    size_t size() const { return m_size; }
    std::span<uint8_t> span() { return {m_data, m_size}; }
    std::span<const uint8_t> span() const { return {m_data, m_size}; }

    // Makes the buffer shorter; the memory stays until destruction.
    void truncate(size_t size)
    {
        if (size < m_size)
            m_size = size;
    }

private:
    void release();

    uint8_t* m_data = nullptr;
    size_t m_size = 0;
    size_t m_mapped = 0; // 0: from the heap
};

} // namespace sondrik
