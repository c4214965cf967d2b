#include "gui/dialogs/standard_captions.h"

#include "win/dialogs/standard_button_texts.h"

#include <algorithm>
#include <utility>

namespace gui {

namespace {

// The system's buffer holds 63 bytes and the end; a character that does not
// fit whole is left out, so the caption stays valid UTF-8.
constexpr std::size_t kLongestCaption = 63;

std::string cutToFit(std::string text)
{
    if (text.size() <= kLongestCaption)
        return text;
    std::size_t end = kLongestCaption;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

bool isStandardId(int id)
{
    return std::ranges::find(kStandardButtonIds, id) != std::end(kStandardButtonIds);
}

} // namespace

StandardCaptions::StandardCaptions(Source source)
    : m_source(std::move(source))
{ }

void StandardCaptions::learn()
{
    ++m_learnings;
    for (const int id : kStandardButtonIds) {
        // Cut as the system's buffer cuts, then without the mnemonic marks
        // ("&&" goes whole too).
        std::string text = cutToFit(m_source(id));
        std::erase(text, '&');
        m_captions[static_cast<std::size_t>(id)] = std::move(text);
    }
}

std::string StandardCaptions::caption(int stdId)
{
    if (m_captions[7].empty())
        learn();
    return isStandardId(stdId) ? m_captions[static_cast<std::size_t>(stdId)] : std::string();
}

std::string GETMSGSTRING(int stdId)
{
    // Learnt once for the program's run, as the system's captions do not
    // change while it runs.
    static StandardCaptions g_stdButtonCaptions([](int id) { return win::standardButtonText(id); });
    return g_stdButtonCaptions.caption(stdId);
}

} // namespace gui
