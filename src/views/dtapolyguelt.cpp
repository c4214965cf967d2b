#include "views/dtapolyguelt.h"

#include "dialogs/dlgmsg.h"
#include "frame/funclib/window_placement.h"
#include "frame/globals.h"
#include "frame/main_window.h"
#include "graphics/context/graphics.h"
#include "gui/windows/app.h"
#include "gui/windows/window_guard.h"
#include "sondrik.h"
#include "views/validity_cells.h"
#include "win/message/timers.h"
#include "win/window.h"

#include <string>
#include <vector>

namespace views {

namespace {

bool outputIsLoaded()
{
    return frame::g_mainWin && !frame::g_mainWin->_CDATEIPOLY().empty() && !frame::g_boxOut.empty();
}

// The busy state of one painting, undone on every way out of it, also when
// the view or the shell went away meanwhile: the library's file selection
// ended, the data window's controls on again while it lives, the view's
// close box and the view itself enabled while it lives, the blink timer
// killed, and the program no longer busy.
class PaintingBracket {
public:
    explicit PaintingBracket(DTAPOLYGUELT& view)
        : m_view(view)
        , m_guard(view)
    {
        frame::g_busy = true;
        win::SetTimer(view.HANDLE(), DTAPOLYGUELT::kBlinkTimer, DTAPOLYGUELT::kBlinkMilliseconds, nullptr);
        view.CONTROLSAUSSCHALTEN();
    }
    ~PaintingBracket()
    {
        endSelection();
        if (viewIsThere()) {
            m_view.CONTROLSEINSCHALTEN();
            win::KillTimer(m_view.HANDLE(), DTAPOLYGUELT::kBlinkTimer);
        } else if (frame::g_mainWin) {
            frame::g_mainWin->CONTROLSEINSCHALTEN();
        }
        frame::g_busy = false;
    }
    PaintingBracket(const PaintingBracket&) = delete;
    PaintingBracket& operator=(const PaintingBracket&) = delete;

    // Selects the output file in the library, validity areas respected;
    // false (with the library's text) when it cannot be selected.
    bool select(const std::string& path, std::string& error)
    {
        m_selected = true;
        const bool selected = setntvbinaryfile(path.c_str()) != 0;
        if (!selected) {
            char* text = nullptr;
            geterrorcode(&text);
            error = text ? text : "";
        }
        setntvpolyvalid(1);
        return selected;
    }
    void endSelection()
    {
        if (m_selected)
            setntvbinaryfile("");
        m_selected = false;
    }
    // Whether the view (its object and its window) is still there.
    bool viewIsThere() const { return m_guard && m_view.HANDLE(); }

private:
    DTAPOLYGUELT& m_view;
    gui::WindowGuard<DTAPOLYGUELT> m_guard;
    bool m_selected = false;
};

} // namespace

const ResultViewKind DTAPOLYGUELT::kKind{
    "DTAPOLYGUELT", "POLYGUELT", "pvx_PolyAreas", "MENUE1_3_2", "PolyGueltFenster", "a_polyguelt"};

DTAPOLYGUELT::DTAPOLYGUELT()
    : ResultView(kKind)
{ }

DTAPOLYGUELT::~DTAPOLYGUELT() = default;

void DTAPOLYGUELT::CONTROLSAUSSCHALTEN()
{
    if (frame::g_mainWin)
        frame::g_mainWin->CONTROLSAUSSCHALTEN();
    frame::DISABLECAPTIONEXIT(*this);
    DISABLE();
}

void DTAPOLYGUELT::CONTROLSEINSCHALTEN()
{
    if (frame::g_mainWin)
        frame::g_mainWin->CONTROLSEINSCHALTEN();
    frame::ENABLECAPTIONEXIT(*this);
    ENABLE();
}

win::LRESULT DTAPOLYGUELT::DISPATCH(gui::EVENT& event)
{
    const win::LRESULT result = ResultView::DISPATCH(event);
    if (event.MESSAGE() == win::WM_TIMER && event.WPARAM() == kBlinkTimer && frame::g_mainWin) {
        gui::WINDOW& icon = frame::g_mainWin->iconButton();
        if (m_blinkState == 2) {
            icon.SHOW();
            m_blinkState = 1;
        } else {
            icon.HIDE();
            m_blinkState = 2;
        }
    }
    return result;
}

void DTAPOLYGUELT::PAINT(graphics::GRAPHICS& oGraphics)
{
    if (frame::g_busy)
        return;
    if (!paintBackground(oGraphics))
        return;
    const bool mayAsk = m_mayAskForOutput && paintsOnScreen(oGraphics);
    if (paintsOnScreen(oGraphics))
        m_mayAskForOutput = false;
    if (!outputIsLoaded() && mayAsk && frame::g_mainWin) {
        // The data window's dialog pumps events: the view may go meanwhile.
        const gui::WindowGuard<DTAPOLYGUELT> guard(*this);
        frame::g_mainWin->BUTLESENPOLY(false);
        if (!guard || !HANDLE())
            return;
    }
    if (!outputIsLoaded()) {
        notice(2);
        return;
    }
    const gui::DIMENSION canvas = CANVASAREA().size;
    paintOutput(oGraphics);
    // Resized while the painting processed events: the repaint that the new
    // size asked for found the program busy and painted nothing, and what
    // was painted after it follows the old size. The whole picture anew.
    if (paintsOnScreen(oGraphics) && HANDLE() && CANVASAREA().size != canvas) {
        _NLASTWIDTH = -1;
        _NLASTHEIGHT = -1;
        REPAINT();
    }
}

void DTAPOLYGUELT::paintOutput(graphics::GRAPHICS& oGraphics)
{
    // Taken now: the painting processes window events, which may change them.
    const std::string output = frame::g_mainWin->_CDATEIPOLY();
    const std::string shapefile = frame::g_mainWin->_CDATEISHAPE();
    const std::vector<frame::SubGridRecord> rows = frame::g_boxOut;
    frame::ShellServices* const shell = frame::g_shell;

    PaintingBracket bracket(*this);
    const frame::SubGridRecord& whole = rows.front();
    const std::optional<ViewMapping> mapping
        = mapOnto(oGraphics, {whole.south, whole.north, whole.east, whole.west});
    if (!mapping)
        return;
    std::string error;
    if (bracket.select(output, error)) {
        const CellPainting painting{[&] {
                                        gui::APP::ProcessPendingEvents();
                                        return bracket.viewIsThere() && (!shell || frame::g_shell == shell);
                                    },
            kLongestWithoutEvents};
        if (!paintValidCells(oGraphics, rows, painting))
            return;
    } else if (dialogs::g_msg) {
        // Said once, rather than showing every cell as invalid.
        dialogs::g_msg->MELDUNGHINWEIS(error);
    }
    bracket.endSelection();
    if (!shapefile.empty()) {
        oGraphics.SETLINECOLOR(kDarkBlue);
        oGraphics.SETLINEPATTERN(0);
        paintShapefile(oGraphics, shapefile, *mapping);
    }
    oGraphics.SETLINECOLOR(kDarkRed);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const frame::SubGridRecord& row = rows[i];
        oGraphics.PAINTRECTANGLE(row.west, row.south, row.east - row.west, row.north - row.south, 0, 0);
    }
}

} // namespace views
