#include "validity_count.h"

#include "float_bits.h"
#include "ntv2_source.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sondrik {

namespace {

// What a cell needs of a node, one bit each.
constexpr uint8_t kShiftsFinite = 1;
constexpr uint8_t kAccuraciesNotNaN = 2;

// A grid this large is counted in bands of node rows on several threads,
// each band at least this many nodes (4 MiB of the file). Starting a thread
// costs a few tenths of a millisecond of processor time (its stack, and
// unmapping it again once more stacks than the C library keeps are gone), so
// a band must give it more work than that; on a busy machine more, smaller
// bands also only wait for each other.
constexpr int64_t kNodesPerBand = int64_t(1) << 18;
constexpr unsigned kMostBands = 8;
// How often the caller's events are served while the bands are counted.
constexpr std::chrono::milliseconds kWaitSlice{5};

// The valid cells between two consecutive rows of node flags.
int64_t validCellsBetween(const std::vector<uint8_t>& south, const std::vector<uint8_t>& north)
{
    const size_t cells = south.size() - 1;
    const uint8_t* s = south.data();
    const uint8_t* n = north.data();
    // A cell is valid when all four corners have finite shifts and its
    // south-east node (its owner) no NaN accuracy.
    const auto validAt = [s, n](size_t c) {
        return unsigned(s[c] & s[c + 1] & n[c] & n[c + 1] & kShiftsFinite) & unsigned(s[c] >> 1);
    };
    int64_t valid = 0;
    size_t c = 0;
#if defined(__SSE2__)
    const __m128i one = _mm_set1_epi8(1);
    __m128i sums = _mm_setzero_si128();
    for (; c + 16 <= cells; c += 16) {
        const auto load
            = [](const uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
        const __m128i here = load(s + c);
        const __m128i corners = _mm_and_si128(
            _mm_and_si128(here, load(s + c + 1)), _mm_and_si128(load(n + c), load(n + c + 1)));
        const __m128i owner = _mm_and_si128(_mm_srli_epi16(here, 1), one);
        sums = _mm_add_epi64(
            sums, _mm_sad_epu8(_mm_and_si128(_mm_and_si128(corners, one), owner), _mm_setzero_si128()));
    }
    valid += _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
#endif
    for (; c < cells; ++c)
        valid += validAt(c);
    return valid;
}

// The flags of `count` nodes and whether any of their shifts or accuracies
// is NaN.
void flagNodes(const uint8_t* bytes, size_t count, const FloatBits& bits, uint8_t* flags, uint32_t& shiftNaN,
    uint32_t& accuracyNaN)
{
    size_t i = 0;
#if defined(__SSE2__)
    // Four nodes a step. Each word's tests (all exponent bits set; NaN) are
    // narrowed to a byte, so that a node's four words share one 32-bit lane:
    // shifts in its low half, accuracies in its high half.
    const __m128i exponent = _mm_set1_epi32(int32_t(bits.exponent));
    const __m128i mantissa = _mm_set1_epi32(int32_t(bits.mantissa));
    const __m128i zero = _mm_setzero_si128();
    const __m128i shiftHalf = _mm_set1_epi32(0x0000FFFF);
    const __m128i accuracyHalf = _mm_set1_epi32(int32_t(0xFFFF0000u));
    const __m128i shiftsFiniteBit = _mm_set1_epi32(kShiftsFinite);
    const __m128i accuraciesBit = _mm_set1_epi32(kAccuraciesNotNaN);
    __m128i nanSeen = zero;
    for (; i + 4 <= count; i += 4, bytes += 4 * kNodeSize) {
        // Per word, all ones where every exponent bit is set, and where the word is NaN.
        const auto test = [&](int k, __m128i& infOrNaN, __m128i& nan) {
            const __m128i node = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k * kNodeSize));
            infOrNaN = _mm_cmpeq_epi32(_mm_and_si128(node, exponent), exponent);
            nan = _mm_andnot_si128(_mm_cmpeq_epi32(_mm_and_si128(node, mantissa), zero), infOrNaN);
        };
        __m128i infOrNaN0, infOrNaN1, infOrNaN2, infOrNaN3, nan0, nan1, nan2, nan3;
        test(0, infOrNaN0, nan0);
        test(1, infOrNaN1, nan1);
        test(2, infOrNaN2, nan2);
        test(3, infOrNaN3, nan3);
        const __m128i infOrNaNBytes
            = _mm_packs_epi16(_mm_packs_epi32(infOrNaN0, infOrNaN1), _mm_packs_epi32(infOrNaN2, infOrNaN3));
        const __m128i nanBytes = _mm_packs_epi16(_mm_packs_epi32(nan0, nan1), _mm_packs_epi32(nan2, nan3));
        nanSeen = _mm_or_si128(nanSeen, nanBytes);
        const __m128i shiftsFinite = _mm_cmpeq_epi32(_mm_and_si128(infOrNaNBytes, shiftHalf), zero);
        const __m128i accuraciesNotNaN = _mm_cmpeq_epi32(_mm_and_si128(nanBytes, accuracyHalf), zero);
        const __m128i lanes = _mm_or_si128(
            _mm_and_si128(shiftsFinite, shiftsFiniteBit), _mm_and_si128(accuraciesNotNaN, accuraciesBit));
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(lanes, lanes), zero);
        const uint32_t four = uint32_t(_mm_cvtsi128_si32(packed));
        std::memcpy(flags + i, &four, sizeof four);
    }
    // Bytes 0 and 1 of each lane are shifts, 2 and 3 accuracies.
    const unsigned nanMask = unsigned(_mm_movemask_epi8(nanSeen));
    shiftNaN |= nanMask & 0x3333u;
    accuracyNaN |= nanMask & 0xCCCCu;
#endif
    for (; i < count; ++i, bytes += kNodeSize) {
        uint32_t word[4];
        std::memcpy(word, bytes, sizeof word);
        const uint32_t shiftsFinite = uint32_t(bits.isFinite(word[0])) & uint32_t(bits.isFinite(word[1]));
        const uint32_t shiftsNaN = uint32_t(bits.isNaN(word[0])) | uint32_t(bits.isNaN(word[1]));
        const uint32_t accuraciesNaN = uint32_t(bits.isNaN(word[2])) | uint32_t(bits.isNaN(word[3]));
        shiftNaN |= shiftsNaN;
        accuracyNaN |= accuraciesNaN;
        flags[i] = uint8_t(shiftsFinite * kShiftsFinite + (accuraciesNaN ^ 1u) * kAccuraciesNotNaN);
    }
}

// The node rows [firstRow, endRow): their marks, and the valid cells between
// each two of them. `tick` runs between pieces.
template<typename Tick>
Result<SubGridValidity> countRows(const SubGrid& grid, const FloatBits& bits, const NodeReader& read,
    int64_t firstRow, int64_t endRow, Tick&& tick)
{
    const size_t columns = size_t(grid.columns);
    const int64_t firstNode = firstRow * grid.columns;
    const int64_t endNode = endRow * grid.columns;
    std::vector<uint8_t> buffer(size_t(std::min(kPieceNodes, endNode - firstNode)) * kNodeSize);
    // The flags of the row below and of the row being read.
    std::vector<uint8_t> south(columns), north(columns);
    size_t column = 0;
    bool firstRowRead = true;
    uint32_t shiftNaN = 0, accuracyNaN = 0;
    SubGridValidity validity;

    for (int64_t first = firstNode; first < endNode; first += kPieceNodes) {
        tick();
        const size_t count = size_t(std::min(kPieceNodes, endNode - first));
        const std::span<uint8_t> piece(buffer.data(), count * kNodeSize);
        if (const Status status = read(grid.nodeOffset + uint64_t(first) * kNodeSize, piece); !status)
            return status.error();
        for (size_t node = 0; node < count;) {
            // The rest of the piece or of the row, whichever ends first.
            const size_t run = std::min(count - node, columns - column);
            flagNodes(
                piece.data() + node * kNodeSize, run, bits, north.data() + column, shiftNaN, accuracyNaN);
            node += run;
            column += run;
            if (column == columns) {
                if (!firstRowRead)
                    validity.validCells += validCellsBetween(south, north);
                firstRowRead = false;
                std::swap(south, north);
                column = 0;
            }
        }
    }
    validity.shiftMarks = shiftNaN != 0;
    validity.accuracyMarks = accuracyNaN != 0;
    return validity;
}

unsigned bandCount(const SubGrid& grid)
{
    const int64_t byNodes = grid.nodeCount() / kNodesPerBand;
    const int64_t byRows = grid.rows / 2;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return unsigned(std::max<int64_t>(1, std::min({byNodes, byRows, int64_t(cores), int64_t(kMostBands)})));
}

} // namespace

Result<SubGridValidity> subGridValidity(
    const SubGrid& grid, ByteOrder order, const NodeReader& read, EventPump& pump)
{
    const FloatBits bits = floatBits(order);
    const auto tick = [&pump] { pump.tick(); };
    const unsigned bands = bandCount(grid);
    if (bands == 1)
        return countRows(grid, bits, read, 0, grid.rows, tick);

    // Band b counts the cells between its rows and the row below it; the
    // first band is counted here, so that the caller's events keep flowing.
    const auto bandStart = [&](unsigned band) { return int64_t(grid.rows) * band / bands; };
    std::vector<std::future<Result<SubGridValidity>>> others;
    try {
        for (unsigned band = 1; band < bands; ++band)
            others.push_back(std::async(std::launch::async, [&, band] {
                return countRows(grid, bits, read, bandStart(band) - 1, bandStart(band + 1), [] {});
            }));
    } catch (const std::system_error&) {
        // No thread to be had: what is started finishes, the rest is counted here.
    }
    Result<SubGridValidity> total = countRows(grid, bits, read, 0, bandStart(1), tick);
    const auto add = [&total](const Result<SubGridValidity>& part) {
        if (!total)
            return;
        if (!part) {
            total = part.error();
            return;
        }
        total.value().validCells += part.value().validCells;
        total.value().shiftMarks |= part.value().shiftMarks;
        total.value().accuracyMarks |= part.value().accuracyMarks;
    };
    for (std::future<Result<SubGridValidity>>& band : others) {
        while (band.wait_for(kWaitSlice) != std::future_status::ready)
            pump.tick();
        add(band.get());
    }
    if (const unsigned started = unsigned(others.size()) + 1; started < bands)
        add(countRows(grid, bits, read, bandStart(started) - 1, grid.rows, tick));
    return total;
}

} // namespace sondrik
