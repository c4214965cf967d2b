// The image data of the GIF writer: LZW codes of fixed 9 bits in data
// sub-blocks.
//
// Code 256 clears the string table, 257 ends the data; new strings get 258,
// 259 and so on. Every row starts with a clear code, strings never reach
// across rows, and after the string of code 511 (254 strings) the table is
// cleared again, so every code fits in 9 bits and readers never switch to
// 10-bit codes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace pictures {

inline constexpr int kClearCode = 256;
inline constexpr int kEndCode = 257;
inline constexpr int kCodeBits = 9;

// 2 to the power n, for n from 0 to 8: the masks of the bits of a byte.
int POW2(int n);

class GifCodeStream {
public:
    // Appends one code, its 9 bits from the least significant one on. A new
    // byte starts at 0 whenever the current one is full; when the current
    // sub-block holds 255 bytes, it goes to the finished data and the new
    // byte starts the next one.
    void OUTPUTBITS(int code);

    // Encodes one row of pixel indexes: the clear code, then the row's
    // strings.
    void encodeRow(std::span<const uint8_t> row);

    // The end code, then the finished data: sub-blocks of a count byte (1 to
    // 255) and that many bytes, every one but the last holding 255. The
    // stream is used up.
    std::string finish();

private:
    std::string m_finished;
    std::string m_block; // the bytes of the current sub-block
    int m_bitPosition = 8; // of the next bit in the block's last byte
};

} // namespace pictures
