#include "dialogs/note_text_layout.h"

#include "frame/funclib/string_functions.h"
#include "rt/strings.h"
#include "rt/utf8.h"

#include <utility>

namespace dialogs {

namespace {

// Stands in for the removed characters while the word is measured: a comma
// is as wide as a full stop in the note font, so the mark measures as
// "..." does.
constexpr std::string_view kGapMark = ",.,";
constexpr std::string_view kGap = "...";

std::vector<std::string_view> charactersOf(std::string_view word)
{
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t length = rt::utf8::sequenceLength(word, i);
        characters.push_back(word.substr(i, length));
        i += length;
    }
    return characters;
}

// The over-wide word with characters taken out of its middle until it fits.
std::string shortenedWord(std::string_view word, int wrapWidth, const LineWidth& widthOf)
{
    const std::vector<std::string_view> characters = charactersOf(word);
    // Kept: characters [0, headEnd) before the gap and [tailBegin, end) after it.
    std::size_t headEnd = characters.size() / 2;
    std::size_t tailBegin = headEnd;
    const auto withGap = [&](std::string_view gap) {
        std::string text;
        for (std::size_t i = 0; i < headEnd; ++i)
            text += characters[i];
        text += gap;
        for (std::size_t i = tailBegin; i < characters.size(); ++i)
            text += characters[i];
        return text;
    };
    // The word is too wide, so with the mark it is wider still: at least one
    // pair goes. With nothing left on either side the gap stays alone.
    do {
        if (headEnd == 0 && tailBegin == characters.size())
            break;
        if (headEnd > 0)
            --headEnd;
        if (tailBegin < characters.size())
            ++tailBegin;
    } while (widthOf(withGap(kGapMark)) > wrapWidth);
    return withGap(kGap);
}

void wrapPiece(
    std::string_view piece, int wrapWidth, const LineWidth& widthOf, std::vector<std::string>& lines)
{
    const std::string words(piece);
    std::string line;
    for (int number = 1;;) {
        const std::string word = frame::FASTTOKENWHITECOUNT3(words, " ", number);
        if (word.empty()) {
            lines.push_back(line);
            return;
        }
        if (widthOf(line + word) <= wrapWidth) {
            line += word + " ";
            ++number;
        } else if (!line.empty()) {
            // The same word again, on a new line.
            lines.push_back(std::exchange(line, {}));
        } else {
            lines.push_back(shortenedWord(word, wrapWidth, widthOf));
            ++number;
        }
    }
}

} // namespace

std::vector<std::string> layOutNoteText(std::string_view text, int wrapWidth, const LineWidth& widthOf)
{
    std::string broken = text.empty() ? std::string("Wait!") : std::string(text);
    for (const std::string_view lineBreak : {"\r\n", "<LF>", "<lf>"})
        broken = rt::StrTran(broken, lineBreak, "\n");
    std::vector<std::string> lines;
    std::string_view rest = broken;
    for (;;) {
        const std::size_t end = rest.find('\n');
        wrapPiece(rt::AllTrim(rest.substr(0, end)), wrapWidth, widthOf, lines);
        if (end == std::string_view::npos)
            return lines;
        rest.remove_prefix(end + 1);
    }
}

} // namespace dialogs
