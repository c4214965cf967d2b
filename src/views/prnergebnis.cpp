#include "views/prnergebnis.h"

#include "frame/globals.h"
#include "frame/main_window.h"
#include "gui/windows/control.h"
#include "views/printout_page.h"

#include <string_view>

namespace views {

namespace {

constexpr size_t kPaneCount = 3;

// A pane's lines as the edit control counts them: its text split at the
// line ends, so that an empty pane is one empty line.
std::vector<std::string> linesOf(const gui::MULTILINEEDIT& pane)
{
    const std::string text = pane.TEXTVALUE();
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        std::string_view line(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

} // namespace

PRNERGEBNIS::PRNERGEBNIS()
    : PRINTER(frame::g_title, printerInUse())
{ }

PRNERGEBNIS::~PRNERGEBNIS() = default;

bool PRNERGEBNIS::PRINTEREXPOSE(const gui::PRINTEREXPOSEEVENT& event)
{
    const gui::DIMENSION page = event.EXPOSEDAREA().size;
    const TextPage text = textPage(page, ORIENTATION());
    const int32_t lineHeight = text.lineHeight;
    int32_t y = text.top;
    const KeptFont kept(*this);
    if (event.PAGENO() == 1) {
        selectFont(*this, 13, true);
        y -= lineHeight;
        printCentred(*this, frame::kProductName, text.left, text.textWidth(), y);
        y -= 2 * lineHeight;
        for (size_t each = 0; each < kPaneCount; ++each) {
            gui::MULTILINEEDIT* pane
                = frame::g_mainWin ? frame::g_mainWin->pane(static_cast<int>(each) + 1) : nullptr;
            m_panes[each] = pane ? std::optional<Lines>(linesOf(*pane)) : std::nullopt;
        }
        m_pane = 0;
        m_line = 0;
    }
    y -= 2 * lineHeight;
    selectFont(*this, 1, false);

    // The page goes on with the current pane; a pane that runs out hands on
    // to the next on the same page, and the last one ends the listing.
    bool more = true;
    const int32_t lowest = text.bottom + lineHeight;
    while (more) {
        bool ranOut = true;
        if (m_panes[m_pane]) {
            // An empty line before every pane but the first.
            if (m_pane > 0)
                y -= lineHeight;
            ranOut = printLines(*m_panes[m_pane], y, text.left, lowest, lineHeight);
        }
        if (!ranOut)
            break;
        if (m_pane + 1 == kPaneCount)
            more = false;
        else
            nextPane();
    }

    selectFont(*this, 9, true);
    printCentred(*this, "Seite " + std::to_string(event.PAGENO()), text.left, text.textWidth(),
        text.bottom - 3 * lineHeight);
    printShellCaption(*this, page);
    return more;
}

bool PRNERGEBNIS::printLines(const Lines& lines, int32_t& y, int32_t left, int32_t lowest, int32_t lineHeight)
{
    while (y >= lowest) {
        if (m_line >= lines.size())
            return true;
        TEXTPRINT(lines[m_line], {left, y});
        ++m_line;
        y -= lineHeight;
    }
    return false;
}

void PRNERGEBNIS::nextPane()
{
    ++m_pane;
    m_line = 0;
}

bool printResultPanes()
{
    if (!frame::g_printer)
        frame::g_printer.emplace();
    PRNERGEBNIS printout;
    const bool printed = printout.ISVALID() && printout.START();
    printout.DESTROY();
    return printed;
}

} // namespace views
