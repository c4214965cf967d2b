#include "gui/dialogs/textbox_layout.h"

#include <cstddef>

namespace gui {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string trimmedBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The words of a paragraph: runs of characters between runs of blanks.
std::vector<std::string> wordsOf(std::string_view paragraph)
{
    std::vector<std::string> words;
    std::size_t at = paragraph.find_first_not_of(' ');
    while (at != std::string_view::npos) {
        const std::size_t end = paragraph.find(' ', at);
        words.emplace_back(paragraph.substr(at, end == std::string_view::npos ? end : end - at));
        at = paragraph.find_first_not_of(' ', end);
    }
    return words;
}

// The UTF-8 characters of a word, each as its bytes, so that shortening never
// cuts one apart.
std::vector<std::string> charactersOf(std::string_view word)
{
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < word.size();) {
        std::size_t end = at + 1;
        while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80)
            ++end;
        characters.emplace_back(word.substr(at, end - at));
        at = end;
    }
    return characters;
}

std::string joined(const std::vector<std::string>& characters, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t at = from; at < to; ++at)
        text += characters[at];
    return text;
}

// A word wider than the area: a marker after its first half, then one
// character on each side of it taken away until the word fits. The marker
// shows as "..." at the end.
std::string shortened(const std::string& word, int wrapWidth, int measured, const LineWidth& width)
{
    constexpr std::string_view kMarker = ",.,";
    const std::vector<std::string> characters = charactersOf(word);
    std::size_t headEnd = characters.size() / 2;
    std::size_t tailStart = headEnd;
    const auto withMarker = [&] {
        return joined(characters, 0, headEnd) + std::string(kMarker)
            + joined(characters, tailStart, characters.size());
    };
    // Stops at the marker alone even when that is still too wide: nothing
    // is left to take away.
    while (measured > wrapWidth && (headEnd > 0 || tailStart < characters.size())) {
        if (headEnd > 0)
            --headEnd;
        if (tailStart < characters.size())
            ++tailStart;
        measured = width(withMarker());
    }
    return joined(characters, 0, headEnd) + "..." + joined(characters, tailStart, characters.size());
}

} // namespace

std::vector<std::string> textBoxParagraphs(std::string_view text)
{
    std::string unified(text);
    replaceAll(unified, "\r\n", "\n");
    replaceAll(unified, "<LF>", "\n");
    replaceAll(unified, "<lf>", "\n");
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    for (std::size_t end = unified.find('\n'); end != std::string::npos; end = unified.find('\n', start)) {
        paragraphs.push_back(trimmedBlanks(std::string_view(unified).substr(start, end - start)));
        start = end + 1;
    }
    paragraphs.push_back(trimmedBlanks(std::string_view(unified).substr(start)));
    return paragraphs;
}

std::vector<std::string> wrapTextBoxLines(const std::vector<std::string>& paragraphs, std::string_view indent,
    int wrapWidth, const LineWidth& width)
{
    std::vector<std::string> lines;
    for (const std::string& paragraph : paragraphs) {
        const std::vector<std::string> words = wordsOf(paragraph);
        std::string line;
        std::size_t number = 0;
        while (number < words.size()) {
            const std::string& word = words[number];
            const int measured = width(line + word);
            if (measured <= wrapWidth) {
                if (!indent.empty() && line.empty() && number > 0)
                    line = indent;
                line += word + " ";
                ++number;
            } else if (!line.empty()) {
                lines.push_back(std::move(line));
                line.clear();
            } else {
                lines.push_back(shortened(word, wrapWidth, measured, width));
                ++number;
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace gui
