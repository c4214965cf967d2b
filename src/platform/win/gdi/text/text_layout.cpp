#include "win/gdi/text/text_layout.h"

#include <QStringList>
#include <utility>

namespace win::detail {

namespace {

using Range = std::pair<qsizetype, qsizetype>; // [first, end) of the text

// The text without its prefix marks, and where the marked character is (-1
// for none; the last mark counts).
std::pair<QString, qsizetype> withoutPrefixes(const QString& text)
{
    QString plain;
    qsizetype marked = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            plain += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            plain += QLatin1Char('&');
            ++i;
        } else if (i + 1 < text.size()) {
            marked = plain.size();
        }
    }
    return {plain, marked};
}

class LineMeasure {
public:
    LineMeasure(const DeviceFont& font, int tabWidth)
        : m_font(&font)
        , m_tabWidth(tabWidth)
    { }

    std::vector<LaidLine::Piece> pieces(const QString& line) const
    {
        if (m_tabWidth <= 0)
            return {{0, withoutControls(line)}};
        std::vector<LaidLine::Piece> result;
        int x = 0;
        const QStringList parts = line.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                x = (x / m_tabWidth + 1) * m_tabWidth;
            result.push_back({x, withoutControls(parts[i])});
            x += m_font->width(result.back().text);
        }
        return result;
    }

    int width(const QString& line) const
    {
        const std::vector<LaidLine::Piece> parts = pieces(line);
        return parts.back().offset + m_font->width(parts.back().text);
    }

private:
    const DeviceFont* m_font;
    int m_tabWidth;
};

std::vector<Range> paragraphsOf(const QString& text, bool singleLine)
{
    if (singleLine)
        return {{0, text.size()}};
    std::vector<Range> paragraphs;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar each = text[i];
        if (each != QLatin1Char('\r') && each != QLatin1Char('\n'))
            continue;
        paragraphs.emplace_back(start, i);
        if (each == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    paragraphs.emplace_back(start, text.size());
    return paragraphs;
}

// Greedy: each line takes words while they fit. The blanks where a line
// breaks belong to neither line; a word too wide for any line has its own.
void breakWords(
    const QString& text, Range paragraph, const LineMeasure& measure, int maxWidth, std::vector<Range>& lines)
{
    const auto blank = [&text](qsizetype i) { return text[i] == QLatin1Char(' '); };
    qsizetype lineStart = paragraph.first;
    qsizetype lineEnd = paragraph.first;
    qsizetype position = paragraph.first;
    while (position < paragraph.second) {
        qsizetype wordStart = position;
        while (wordStart < paragraph.second && blank(wordStart))
            ++wordStart;
        qsizetype wordEnd = wordStart;
        while (wordEnd < paragraph.second && !blank(wordEnd))
            ++wordEnd;
        const bool fits = measure.width(text.mid(lineStart, wordEnd - lineStart)) <= maxWidth;
        if (lineEnd == lineStart || fits) {
            lineEnd = wordEnd;
        } else if (wordStart < wordEnd) {
            lines.emplace_back(lineStart, lineEnd);
            lineStart = wordStart;
            lineEnd = wordEnd;
        }
        position = wordEnd;
    }
    lines.emplace_back(lineStart, lineEnd);
}

} // namespace

std::vector<LaidLine> layoutText(const QString& given, const DeviceFont& font, const TextLayoutRules& rules)
{
    if (given.isEmpty())
        return {};
    const auto [text, marked] = rules.prefixes ? withoutPrefixes(given) : std::pair(given, qsizetype(-1));
    const LineMeasure measure(font, rules.tabWidth);
    std::vector<Range> lines;
    for (const Range& paragraph : paragraphsOf(text, rules.singleLine)) {
        if (rules.wordBreak)
            breakWords(text, paragraph, measure, rules.maxWidth, lines);
        else
            lines.push_back(paragraph);
    }
    std::vector<LaidLine> laid;
    for (const auto& [first, end] : lines) {
        const QString line = text.mid(first, end - first);
        LaidLine each;
        each.pieces = measure.pieces(line);
        each.width = measure.width(line);
        if (marked >= first && marked < end) {
            each.markStart = measure.width(line.left(marked - first));
            each.markEnd = measure.width(line.left(marked - first + 1));
        }
        laid.push_back(std::move(each));
    }
    return laid;
}

} // namespace win::detail
