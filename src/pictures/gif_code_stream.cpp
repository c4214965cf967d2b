#include "pictures/gif_code_stream.h"

#include <array>
#include <cassert>
#include <unordered_map>

namespace pictures {

namespace {

constexpr int kFirstString = 258;
constexpr int kLastString = 511;
constexpr size_t kBlockBytes = 255;

// The string table of one row: a string is known by the code of the string
// one byte shorter and its last byte, as every string in the table grew from
// one that was its prefix (a single byte is its own code).
class StringTable {
public:
    // The code of the string `prefix` followed by `byte`, or -1.
    int find(int prefix, uint8_t byte) const
    {
        const auto found = m_codes.find(key(prefix, byte));
        return found == m_codes.end() ? -1 : found->second;
    }
    // The code given to the new string.
    int add(int prefix, uint8_t byte)
    {
        const int code = m_next++;
        m_codes.emplace(key(prefix, byte), code);
        return code;
    }
    void clear()
    {
        m_codes.clear();
        m_next = kFirstString;
    }

private:
    static uint32_t key(int prefix, uint8_t byte) { return static_cast<uint32_t>(prefix) << 8 | byte; }

    std::unordered_map<uint32_t, int> m_codes;
    int m_next = kFirstString;
};

} // namespace

int POW2(int n)
{
    static constexpr std::array<int, 9> kPowers = {1, 2, 4, 8, 16, 32, 64, 128, 256};
    assert(n >= 0 && n <= 8);
    return kPowers[static_cast<size_t>(n)];
}

void GifCodeStream::OUTPUTBITS(int code)
{
    for (int bit = 0; bit < kCodeBits; ++bit) {
        if (m_bitPosition == 8) {
            if (m_block.size() == kBlockBytes) {
                m_finished += static_cast<char>(kBlockBytes);
                m_finished += m_block;
                m_block.clear();
            }
            m_block += '\0';
            m_bitPosition = 0;
        }
        if (code & POW2(bit))
            m_block.back() = static_cast<char>(static_cast<uint8_t>(m_block.back()) | POW2(m_bitPosition));
        ++m_bitPosition;
    }
}

void GifCodeStream::encodeRow(std::span<const uint8_t> row)
{
    if (row.empty())
        return;
    OUTPUTBITS(kClearCode);
    StringTable table;
    int current = row[0];
    for (size_t k = 1; k < row.size(); ++k) {
        const int longer = table.find(current, row[k]);
        if (longer >= 0) {
            current = longer;
            continue;
        }
        const int added = table.add(current, row[k]);
        OUTPUTBITS(current);
        current = row[k];
        if (added == kLastString) {
            OUTPUTBITS(kClearCode);
            table.clear();
        }
    }
    OUTPUTBITS(current);
}

std::string GifCodeStream::finish()
{
    OUTPUTBITS(kEndCode);
    std::string data = std::move(m_finished);
    data += static_cast<char>(m_block.size());
    data += m_block;
    m_finished.clear();
    m_block.clear();
    m_bitPosition = 8;
    return data;
}

} // namespace pictures
