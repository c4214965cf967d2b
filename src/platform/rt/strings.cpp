#include "rt/strings.h"

#include "rt/utf8.h"

#include <algorithm>
#include <utility>

namespace rt {

namespace {

// Pairs of capital and small letters laid out as "capital, small, capital,
// small, ..." in the Latin Extended-A and Cyrillic blocks.
bool inAlternatingBlock(char32_t cp, char32_t& capital)
{
    struct Block {
        char32_t first, last; // the first is a capital
    };
    static constexpr Block blocks[] = {
        {0x0100, 0x012F},
        {0x0132, 0x0137},
        {0x0139, 0x0148},
        {0x014A, 0x0177},
        {0x0179, 0x017E},
        {0x0460, 0x0481},
        {0x048A, 0x04BF},
    };
    for (const Block& block : blocks) {
        if (cp >= block.first && cp <= block.last) {
            capital = cp - ((cp - block.first) & 1);
            return true;
        }
    }
    return false;
}

// Capital and small letters outside the regular blocks.
constexpr std::pair<char32_t, char32_t> kIrregularPairs[] = {
    {0x178, 0xFF},
    {0x386, 0x3AC},
    {0x388, 0x3AD},
    {0x389, 0x3AE},
    {0x38A, 0x3AF},
    {0x38C, 0x3CC},
    {0x38E, 0x3CD},
    {0x38F, 0x3CE},
};

char32_t toUpper(char32_t cp)
{
    if (cp >= 'a' && cp <= 'z')
        return cp - 0x20;
    if (cp < 0x80)
        return cp;
    if ((cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) || (cp >= 0x3B1 && cp <= 0x3CB && cp != 0x3C2)
        || (cp >= 0x430 && cp <= 0x44F))
        return cp - 0x20;
    if (cp >= 0x450 && cp <= 0x45F)
        return cp - 0x50;
    char32_t capital = 0;
    if (inAlternatingBlock(cp, capital))
        return capital;
    if (cp == 0x3C2) // final sigma
        return 0x3A3;
    for (const auto& [upper, lower] : kIrregularPairs) {
        if (cp == lower)
            return upper;
    }
    return cp;
}

char32_t toLower(char32_t cp)
{
    if (cp >= 'A' && cp <= 'Z')
        return cp + 0x20;
    if (cp < 0x80)
        return cp;
    if ((cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) || (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2)
        || (cp >= 0x410 && cp <= 0x42F))
        return cp + 0x20;
    if (cp >= 0x400 && cp <= 0x40F)
        return cp + 0x50;
    char32_t capital = 0;
    if (inAlternatingBlock(cp, capital))
        return capital + 1;
    for (const auto& [upper, lower] : kIrregularPairs) {
        if (cp == upper)
            return lower;
    }
    return cp;
}

bool isWordCharacter(char32_t cp)
{
    // Everything outside ASCII counts as a letter: the words are European
    // texts, and a non-ASCII punctuation mark inside a word is rare.
    return (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp >= 0x80;
}

// Maps every well-formed code point through `map`; stray bytes
// are copied unchanged.
template<typename Map> std::string mapCodePoints(std::string_view text, Map map)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8::sequenceLength(text, i);
        const char32_t cp = utf8::decode(text, i, length);
        if (length == 1 && cp >= 0x80)
            out += text[i];
        else
            utf8::append(out, map(cp));
        i += length;
    }
    return out;
}

std::size_t clampCount(std::ptrdiff_t count, std::size_t size)
{
    return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), size);
}

} // namespace

std::string AllTrim(std::string_view text)
{
    return LTrim(RTrim(text));
}

std::string LTrim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Upper(std::string_view text)
{
    return mapCodePoints(text, [](char32_t cp) { return toUpper(cp); });
}

std::string Lower(std::string_view text)
{
    return mapCodePoints(text, [](char32_t cp) { return toLower(cp); });
}

std::string Proper(std::string_view text)
{
    bool wordStart = true;
    return mapCodePoints(text, [&wordStart](char32_t cp) {
        const bool inWord = isWordCharacter(cp);
        const char32_t mapped = !inWord ? cp : wordStart ? toUpper(cp) : toLower(cp);
        wordStart = !inWord;
        return mapped;
    });
}

std::string Left(std::string_view text, std::ptrdiff_t count)
{
    return std::string(text.substr(0, clampCount(count, text.size())));
}

std::string Right(std::string_view text, std::ptrdiff_t count)
{
    const std::size_t n = clampCount(count, text.size());
    return std::string(text.substr(text.size() - n));
}

std::string SubStr(std::string_view text, std::ptrdiff_t start)
{
    return SubStr(text, start, static_cast<std::ptrdiff_t>(text.size()));
}

std::string SubStr(std::string_view text, std::ptrdiff_t start, std::ptrdiff_t count)
{
    const auto size = static_cast<std::ptrdiff_t>(text.size());
    std::ptrdiff_t index = start > 0 ? start - 1 : start == 0 ? 0 : size + start;
    if (index < 0)
        index = 0;
    if (index >= size)
        return {};
    return std::string(text.substr(static_cast<std::size_t>(index), clampCount(count, text.size())));
}

std::size_t At(std::string_view search, std::string_view text, std::size_t from)
{
    if (search.empty() || from == 0 || from > text.size())
        return 0;
    const std::size_t found = text.find(search, from - 1);
    return found == std::string_view::npos ? 0 : found + 1;
}

std::size_t RAt(std::string_view search, std::string_view text)
{
    if (search.empty())
        return 0;
    const std::size_t found = text.rfind(search);
    return found == std::string_view::npos ? 0 : found + 1;
}

std::string StrTran(std::string_view text, std::string_view search, std::string_view replace,
    std::ptrdiff_t first, std::ptrdiff_t count)
{
    if (search.empty() || count == 0)
        return std::string(text);
    std::string out;
    std::ptrdiff_t occurrence = 0;
    std::ptrdiff_t replaced = 0;
    std::size_t position = 0;
    while (position <= text.size()) {
        const std::size_t found = text.find(search, position);
        if (found == std::string_view::npos)
            break;
        ++occurrence;
        out.append(text.substr(position, found - position));
        if (occurrence >= first && (count < 0 || replaced < count)) {
            out.append(replace);
            ++replaced;
        } else {
            out.append(search);
        }
        position = found + search.size();
    }
    out.append(text.substr(std::min(position, text.size())));
    return out;
}

std::string Replicate(std::string_view text, std::ptrdiff_t times)
{
    std::string out;
    if (times <= 0)
        return out;
    out.reserve(text.size() * static_cast<std::size_t>(times));
    for (std::ptrdiff_t i = 0; i < times; ++i)
        out.append(text);
    return out;
}

std::string Space(std::ptrdiff_t count)
{
    return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, ' ');
}

std::string PadL(std::string_view text, std::ptrdiff_t length, char fill)
{
    const std::size_t n = length > 0 ? static_cast<std::size_t>(length) : 0;
    if (text.size() >= n)
        return std::string(text.substr(0, n));
    return std::string(n - text.size(), fill).append(text);
}

std::string PadR(std::string_view text, std::ptrdiff_t length, char fill)
{
    const std::size_t n = length > 0 ? static_cast<std::size_t>(length) : 0;
    if (text.size() >= n)
        return std::string(text.substr(0, n));
    return std::string(text).append(n - text.size(), fill);
}

} // namespace rt
