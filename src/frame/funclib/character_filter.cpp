#include "frame/funclib/character_filter.h"

#include "frame/funclib/codepage_conversion.h"
#include "rt/utf8.h"

#include <array>
#include <string_view>

namespace frame {

namespace {

constexpr char32_t kNoCharacter = 0xFFFFFFFF;

// The characters of class 0x0800 and what transliteration writes for each.
constexpr std::array<std::pair<char32_t, char32_t>, 8> kSpecials{{
    {U'Š', U'S'},
    {U'Œ', U'O'},
    {U'Ž', U'Z'},
    {U'š', U's'},
    {U'œ', U'o'},
    {U'ž', U'z'},
    {U'Ÿ', U'y'},
    {U'¢', U'c'},
}};

// Two characters for each of U+00C0 to U+00FF; a space as the second means one.
constexpr std::u32string_view kTransliterations
    = U"A A A A AeA AeC E E E E I I I I DhN O O O O Oe× OeU U U UeY Thss"
      U"a a a a aea aec e e e e i i i i dhn o o o o oe÷ oeu u u uey thy ";

char32_t specialTransliteration(char32_t c)
{
    for (const auto& [special, plain] : kSpecials) {
        if (special == c)
            return plain;
    }
    return kNoCharacter;
}

std::uint32_t classesOf(char32_t c)
{
    std::uint32_t classes = 0;
    if (c == 0)
        classes = kClassNul;
    else if (c < 0x20)
        classes = kClassControl;
    else if (c == 0x20)
        classes = kClassSpace;
    else if (c >= U'0' && c <= U'9')
        classes = kClassDigit;
    else if (c >= U'A' && c <= U'Z')
        classes = kClassUpper;
    else if (c >= U'a' && c <= U'z')
        classes = kClassLower;
    else if (c < 0x80)
        classes = kClassPunctuation | (c == U'_' ? kClassUnderscore : 0);
    else if (c < 0xA0)
        classes = kClassC1;
    else if (c < 0xC0)
        classes = kClassLatin1Symbols;
    else if (c < 0xDF)
        classes = kClassLatin1Upper;
    else if (c <= 0xFF)
        classes = kClassLatin1Lower;
    if (specialTransliteration(c) != kNoCharacter)
        classes |= kClassSpecial;
    return classes;
}

bool isLowerLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != U'÷');
}

bool isUpperLetter(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != U'×');
}

char32_t upperAscii(char32_t c)
{
    return c >= U'a' && c <= U'z' ? c - 32 : c;
}

// What the flags ask for, worked out once per call.
struct Filter {
    std::uint32_t classes = 0;
    bool upper = false;
    bool lower = false;
    bool transliterate = false;
    char dropped = '\0'; // none: dropped characters leave nothing

    explicit Filter(std::uint32_t flags)
        : classes(flags & 0xFFFF)
        , upper((flags & kOptionUpper) && (classes & (kClassLower | kClassLatin1Lower)))
        , lower((flags & kOptionLower) && (classes & (kClassUpper | kClassLatin1Upper)))
        , transliterate((flags & kOptionTransliterate)
              && (classes & (kClassLatin1Upper | kClassLatin1Lower | kClassSpecial)))
        , dropped((flags & kOptionDroppedAsSpace)          ? ' '
                  : (flags & kOptionDroppedAsQuestionMark) ? '?'
                                                           : '\0')
    { }

    void write(char32_t c, std::string& out) const
    {
        if (upper && isLowerLetter(c))
            c -= 32;
        else if (lower && isUpperLetter(c))
            c += 32;
        if (transliterate && c >= 0xC0 && c <= 0xFF) {
            const std::size_t at = 2 * (c - 0xC0);
            char32_t first = kTransliterations[at];
            char32_t second = kTransliterations[at + 1];
            if (upper) {
                second = upperAscii(second);
                if (c == U'ß')
                    first = upperAscii(first);
            }
            rt::utf8::append(out, first);
            if (second != U' ')
                rt::utf8::append(out, second);
            return;
        }
        if (transliterate && (classes & kClassSpecial)) {
            if (const char32_t plain = specialTransliteration(c); plain != kNoCharacter)
                c = plain;
        }
        rt::utf8::append(out, c);
    }
};

} // namespace

std::string FASTANSISELECT(const std::string& text, std::uint32_t flags)
{
    if (text.empty() || flags == 0)
        return text;
    std::string input = text;
    if (flags & kOptionFromOem) {
        int length = 0;
        CONVMULTIBYTE2MULTIBYTE(text, 1, input, length, 0);
    }
    const Filter filter(flags);
    std::string out;
    out.reserve(2 * input.size());
    for (std::size_t i = 0; i < input.size();) {
        const std::size_t length = rt::utf8::sequenceLength(input, i);
        const char32_t decoded = rt::utf8::decode(input, i, length);
        i += length;
        const bool stray = length == 1 && decoded >= 0x80;
        if (!stray && (classesOf(decoded) & filter.classes))
            filter.write(decoded, out);
        else if (filter.dropped)
            out += filter.dropped;
    }
    return out;
}

} // namespace frame
