// The GIF writer's code stream: 9-bit codes least significant bit first,
// a clear code at every row and after 254 strings, sub-blocks of 255 bytes.
#include "pictures/gif_code_stream.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using pictures::GifCodeStream;

std::vector<uint8_t> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

// The sub-blocks' counts and their bytes joined.
struct Blocks {
    std::vector<size_t> counts;
    std::vector<uint8_t> bytes;
};

Blocks blocksOf(const std::string& data)
{
    Blocks blocks;
    size_t at = 0;
    while (at < data.size()) {
        const auto count = static_cast<uint8_t>(data[at]);
        blocks.counts.push_back(count);
        blocks.bytes.insert(blocks.bytes.end(), data.begin() + static_cast<long>(at) + 1,
            data.begin() + static_cast<long>(at + 1 + count));
        at += 1 + count;
    }
    return blocks;
}

// The 9-bit codes of the data, up to the end code.
std::vector<int> codesOf(const std::string& data)
{
    const std::vector<uint8_t> bytes = blocksOf(data).bytes;
    std::vector<int> codes;
    for (size_t bit = 0; bit + 9 <= bytes.size() * 8; bit += 9) {
        int code = 0;
        for (size_t i = 0; i < 9; ++i)
            code |= ((bytes[(bit + i) / 8] >> ((bit + i) % 8)) & 1) << i;
        codes.push_back(code);
        if (code == pictures::kEndCode)
            break;
    }
    return codes;
}

TEST(GifCodeStream, ARowOfFourEqualPixelsIsTheKnownSample)
{
    GifCodeStream stream;
    const std::vector<uint8_t> row(4, 5);
    stream.encodeRow(row);
    const std::string data = stream.finish();
    EXPECT_EQ(bytesOf(data), (std::vector<uint8_t>{0x06, 0x00, 0x0B, 0x08, 0x2C, 0x10, 0x10}));
    EXPECT_EQ(codesOf(data), (std::vector<int>{256, 5, 258, 5, 257}));
}

TEST(GifCodeStream, AOnePixelWidePictureGivesEachRowTheClearCodeAndItsIndex)
{
    GifCodeStream stream;
    for (const uint8_t index : {7, 7, 200}) {
        const std::vector<uint8_t> row{index};
        stream.encodeRow(row);
    }
    EXPECT_EQ(codesOf(stream.finish()), (std::vector<int>{256, 7, 256, 7, 256, 200, 257}));
}

TEST(GifCodeStream, StringsNeverReachAcrossRows)
{
    GifCodeStream stream;
    const std::vector<uint8_t> row{1, 1};
    stream.encodeRow(row);
    stream.encodeRow(row);
    EXPECT_EQ(codesOf(stream.finish()), (std::vector<int>{256, 1, 1, 256, 1, 1, 257}));
}

TEST(GifCodeStream, TheTableIsClearedAfter254StringsSoEveryCodeFitsNineBits)
{
    // Pairs of all different bytes add a string with every pixel.
    std::vector<uint8_t> row;
    for (int i = 0; i < 600; ++i)
        row.push_back(static_cast<uint8_t>((i * 7) % 256));
    GifCodeStream stream;
    stream.encodeRow(row);
    const std::vector<int> codes = codesOf(stream.finish());
    ASSERT_EQ(codes.back(), pictures::kEndCode);
    int clears = 0;
    for (const int code : codes) {
        EXPECT_LT(code, 512);
        clears += code == pictures::kClearCode;
    }
    // The row's own clear, then one after each 254 strings: 599 strings.
    EXPECT_EQ(clears, 3);
    // The clear follows the code whose string was number 254.
    EXPECT_EQ(codes[255], pictures::kClearCode);
}

TEST(GifCodeStream, DataComesInSubBlocksOf255Bytes)
{
    std::vector<uint8_t> row;
    for (int i = 0; i < 400; ++i)
        row.push_back(static_cast<uint8_t>(i * 13));
    GifCodeStream stream;
    stream.encodeRow(row);
    const Blocks blocks = blocksOf(stream.finish());
    ASSERT_GE(blocks.counts.size(), 2u);
    for (size_t i = 0; i + 1 < blocks.counts.size(); ++i)
        EXPECT_EQ(blocks.counts[i], 255u);
    EXPECT_GT(blocks.counts.back(), 0u);
    EXPECT_LE(blocks.counts.back(), 255u);
}

TEST(GifCodeStream, PowersOfTwo)
{
    for (int n = 0; n <= 8; ++n)
        EXPECT_EQ(pictures::POW2(n), 1 << n);
}

} // namespace
