#include "win/system/ini_document.h"

#include <algorithm>

namespace win {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view blanks = " \t\r\v\f";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Profile names compare without regard to case, ASCII letters only: the
// bytes of other characters are compared as they are.
bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return lowerAscii(x) == lowerAscii(y);
    });
}

} // namespace

IniDocument::Line IniDocument::classify(std::string text)
{
    Line line;
    const std::string_view content = trimmed(text);
    if (content.empty()) {
        line.kind = LineKind::Blank;
    } else if (content.front() == ';') {
        line.kind = LineKind::Comment;
    } else if (const auto close = content.rfind(']');
               content.front() == '[' && close != std::string_view::npos) {
        // The name runs to the last ']' of the line, as Windows reads it.
        line.kind = LineKind::Section;
        line.name = std::string(content.substr(1, close - 1));
    } else if (const auto equals = text.find('='); equals != std::string::npos) {
        line.kind = LineKind::Entry;
        line.name = std::string(trimmed(std::string_view(text).substr(0, equals)));
        line.equalsAt = equals;
    }
    line.text = std::move(text);
    return line;
}

IniDocument IniDocument::parse(std::string_view bytes)
{
    IniDocument document;
    if (bytes.substr(0, byteOrderMark.size()) == byteOrderMark) {
        document.m_byteOrderMark = true;
        bytes.remove_prefix(byteOrderMark.size());
    }
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        document.m_lines.push_back(classify(std::string(text)));
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return document;
}

std::string IniDocument::serialize() const
{
    std::string bytes;
    if (m_byteOrderMark)
        bytes += byteOrderMark;
    for (const Line& line : m_lines) {
        bytes += line.text;
        bytes += "\r\n";
    }
    return bytes;
}

std::vector<std::string> IniDocument::sectionNames() const
{
    std::vector<std::string> names;
    for (const Line& line : m_lines) {
        if (line.kind == LineKind::Section)
            names.push_back(line.name);
    }
    return names;
}

std::optional<std::vector<std::string>> IniDocument::keyNames(std::string_view section) const
{
    const auto span = findSection(section);
    if (!span)
        return std::nullopt;
    std::vector<std::string> names;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        if (m_lines[i].kind == LineKind::Entry)
            names.push_back(m_lines[i].name);
    }
    return names;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    const auto span = findSection(section);
    if (!span)
        return std::nullopt;
    const auto entry = findEntry(*span, key);
    if (!entry)
        return std::nullopt;
    const Line& line = m_lines[*entry];
    return std::string(trimmed(std::string_view(line.text).substr(line.equalsAt + 1)));
}

void IniDocument::setValue(
    std::string_view section, std::string_view key, std::string_view value, SectionSpacing spacing)
{
    const std::string entryText = std::string(key) + "=" + std::string(value);
    const auto span = findSection(section);
    if (!span) {
        if (spacing == SectionSpacing::BlankLineBetween && holdsSection()
            && m_lines.back().kind != LineKind::Blank)
            m_lines.push_back(classify({}));
        m_lines.push_back(classify("[" + std::string(section) + "]"));
        m_lines.push_back(classify(entryText));
        return;
    }
    if (const auto entry = findEntry(*span, key)) {
        // The key keeps its spelling and spacing up to the '='.
        Line& line = m_lines[*entry];
        line = classify(line.text.substr(0, line.equalsAt + 1) + std::string(value));
        return;
    }
    // After the section's last key, so blank lines and comments that lead
    // into the next section stay in front of it.
    std::size_t insertAt = span->header + 1;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        if (m_lines[i].kind == LineKind::Entry)
            insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), classify(entryText));
}

bool IniDocument::removeKey(std::string_view section, std::string_view key)
{
    const auto span = findSection(section);
    if (!span)
        return false;
    const auto entry = findEntry(*span, key);
    if (!entry)
        return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*entry));
    return true;
}

bool IniDocument::removeSection(std::string_view section)
{
    const auto span = findSection(section);
    if (!span)
        return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(span->header),
        m_lines.begin() + static_cast<std::ptrdiff_t>(span->end));
    return true;
}

std::optional<IniDocument::SectionSpan> IniDocument::findSection(std::string_view name) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind != LineKind::Section || !sameName(m_lines[i].name, name))
            continue;
        std::size_t end = i + 1;
        while (end < m_lines.size() && m_lines[end].kind != LineKind::Section)
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::findEntry(const SectionSpan& span, std::string_view key) const
{
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        if (m_lines[i].kind == LineKind::Entry && sameName(m_lines[i].name, key))
            return i;
    }
    return std::nullopt;
}

bool IniDocument::holdsSection() const
{
    return std::any_of(
        m_lines.begin(), m_lines.end(), [](const Line& line) { return line.kind == LineKind::Section; });
}

} // namespace win
