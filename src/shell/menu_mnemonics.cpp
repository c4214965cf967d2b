#include "shell/menu_mnemonics.h"

#include "frame/funclib/character_filter.h"
#include "rt/utf8.h"

#include <algorithm>
#include <map>
#include <set>

namespace frame {

namespace {

// Digits, a to z and U+00DF to U+00FF.
constexpr std::uint32_t kPermitted = kClassDigit | kClassLower | kClassLatin1Lower;
constexpr std::uint32_t kEveryClass = 0xFFFF;

struct Level {
    std::set<char32_t> taken;
    std::set<char32_t> reserved;
};

std::string utf8Of(char32_t c)
{
    std::string text;
    rt::utf8::append(text, c);
    return text;
}

// Compared without case, as the filter lower-cases.
char32_t lowered(char32_t c)
{
    const std::string lower = FASTANSISELECT(utf8Of(c), kEveryClass | kOptionLower);
    if (lower.empty())
        return c;
    return rt::utf8::decode(lower, 0, rt::utf8::sequenceLength(lower, 0));
}

bool permitted(char32_t lowerCase)
{
    return !FASTANSISELECT(utf8Of(lowerCase), kPermitted).empty();
}

// The code point at byte `index`, and where the next one starts.
char32_t codePointAt(const std::string& text, std::size_t index, std::size_t& next)
{
    const std::size_t length = rt::utf8::sequenceLength(text, index);
    next = index + length;
    return rt::utf8::decode(text, index, length);
}

void removeMarks(std::string& caption)
{
    std::erase(caption, '&');
}

// Mode 1: the letter after the first "&" is kept when it is free and permitted.
void honourMark(std::string& caption, Level& level)
{
    const std::size_t mark = caption.find('&');
    if (mark == std::string::npos)
        return;
    std::size_t next = 0;
    const char32_t chosen = mark + 1 < caption.size() ? lowered(codePointAt(caption, mark + 1, next)) : 0;
    if (chosen == 0 || !permitted(chosen) || level.taken.contains(chosen))
        removeMarks(caption);
    else
        level.taken.insert(chosen);
}

void chooseLetter(std::string& caption, Level& level)
{
    bool first = true;
    for (std::size_t at = 0, next = 0; at < caption.size(); at = next, first = false) {
        const char32_t c = lowered(codePointAt(caption, at, next));
        if (!permitted(c) || (!first && level.reserved.contains(c)) || level.taken.contains(c))
            continue;
        caption.insert(at, 1, '&');
        level.taken.insert(c);
        return;
    }
}

} // namespace

void assignMnemonics(std::vector<MnemonicCaption>& captions, std::uint16_t mode)
{
    std::map<int, Level> levels;
    for (MnemonicCaption& each : captions) {
        Level& level = levels[each.level];
        if (mode == 1 && !each.caption.empty())
            honourMark(each.caption, level);
        else if (mode != 1)
            removeMarks(each.caption);
        if (mode != 0 && !each.caption.empty() && each.caption.find('&') == std::string::npos) {
            std::size_t next = 0;
            level.reserved.insert(lowered(codePointAt(each.caption, 0, next)));
        }
    }
    if (mode == 0)
        return;
    for (MnemonicCaption& each : captions) {
        if (!each.caption.empty() && each.caption.find('&') == std::string::npos)
            chooseLetter(each.caption, levels[each.level]);
    }
}

} // namespace frame
