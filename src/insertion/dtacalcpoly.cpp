// The data window itself: construction, language, colours, size, painting,
// tooltips and hints, the busy state of its controls, and its small
// commands. The file actions are in dtacalcpoly_slots.cpp,
// dtacalcpoly_ntv2.cpp, dtacalcpoly_shape.cpp, dtacalcpoly_run.cpp and
// dtacalcpoly_result.cpp.
#include "insertion/dtacalcpoly.h"

#include "frame/globals.h"
#include "frame/shell_services.h"
#include "gui/dialogs/boxes.h"
#include "gui/windows/help_display.h"
#include "gui/windows/statusbar.h"
#include "insertion/busy_phase.h"
#include "insertion/file_slots.h"
#include "insertion/protocol_file.h"
#include "sondrik.h"
#include "views/result_views.h"
#include "win/controls/tooltips.h"
#include "win/system/system_metrics.h"
#include "win/window/user_close.h"

#include <array>
#include <initializer_list>

namespace insertion {

namespace {

using frame::g_shell;

// Indexes into g_colors and g_brushes (the settings count them from 1).
constexpr std::size_t kFieldBrush = 1;
constexpr std::size_t kWindowColour = 3;
constexpr std::size_t kGradientColour = 4;

constexpr int kResetQuestion = 38;

// Sets g_refresh while the language switch repeats the file actions.
class RefreshScope {
public:
    RefreshScope() { frame::g_refresh = true; }
    ~RefreshScope() { frame::g_refresh = false; }
    RefreshScope(const RefreshScope&) = delete;
    RefreshScope& operator=(const RefreshScope&) = delete;
};

} // namespace

DTACALCPOLY::DTACALCPOLY(gui::WINDOW* owner)
    : DTACALCPOLY_QD(owner)
{
    frame::g_mainWin = this;
    ENABLEBORDER(false);
    registerCommands();
    FARBENNEU();
    GROESSENEU();
    TOOLTIPNEU();
    SPRACHE();
    deleteProtocol();
    SETTRANSPARENT(true, false);
    for (gui::WINDOW* child : GETALLCHILDREN()) {
        if (auto* control = dynamic_cast<gui::CONTROL*>(child))
            addConditionalControl(*control);
    }
    showValues(markedValuesOfSetting(frame::g_polyTypGen));
}

DTACALCPOLY::~DTACALCPOLY()
{
    if (frame::g_mainWin == this)
        frame::g_mainWin = nullptr;
}

void DTACALCPOLY::DESTROY()
{
    // A data window without its window serves the shell no longer.
    if (frame::g_mainWin == this)
        frame::g_mainWin = nullptr;
    // The program ends: no empty output file of its own stays behind.
    m_placeholder.remove();
    DTACALCPOLY_QD::DESTROY();
}

void DTACALCPOLY::registerCommands()
{
    const std::initializer_list<std::pair<const char*, void (DTACALCPOLY::*)()>> commands = {
        {"BUTLESENNTV2", &DTACALCPOLY::BUTLESENNTV2},
        {"BUTLESENSHAPE", &DTACALCPOLY::BUTLESENSHAPE},
        {"BUTERZEUGENPOLY", &DTACALCPOLY::BUTERZEUGENPOLY},
        {"BUTBERECHNEN", &DTACALCPOLY::BUTBERECHNEN},
        {"BUTSAVEERG", &DTACALCPOLY::BUTSAVEERG},
        {"BUTDRUCKERG", &DTACALCPOLY::BUTDRUCKERG},
        {"BUTEDITPROTODATEI", &DTACALCPOLY::BUTEDITPROTODATEI},
        {"BUTHILFE", &DTACALCPOLY::BUTHILFE},
        {"BUTSTANDARD", &DTACALCPOLY::BUTSTANDARD},
        {"BUTBEENDEN", &DTACALCPOLY::BUTBEENDEN},
        {"BUTINFO", &DTACALCPOLY::BUTINFO},
        {"BUTONLINEINFO", &DTACALCPOLY::BUTONLINEINFO},
        {"BUTICON", &DTACALCPOLY::BUTICON},
        {"BUTDOWNLOAD", &DTACALCPOLY::BUTDOWNLOAD},
        {"BUTFLAECHEN", &DTACALCPOLY::BUTFLAECHEN},
        {"BUTPOLYGUELT", &DTACALCPOLY::BUTPOLYGUELT},
    };
    for (const auto& [name, method] : commands)
        registerMethod(name, [this, method = method] { (this->*method)(); });
    registerMethod("BUTLESENPOLY", [this] { BUTLESENPOLY(true); });
}

void DTACALCPOLY::SPRACHE()
{
    const StillOpen open(*this);
    std::vector<gui::WINDOW*> controls;
    const std::vector<frame::ControlTexts> rows = frame::GETSPRACHFILECONTROL(*this, controls);
    if (!open)
        return;
    frame::applyControlTexts(controls, rows);
    m_texts = frame::GETSPRACHFILETEXT(*this);
    PAINTNEW();
    setlanguage(frame::g_language == "ger" ? 1 : 2);

    // The panes again in the new language, without a question, a dialog or a
    // message. An output read as a finished file is read again as such; the
    // run is repeated only for an output it wrote.
    const RefreshScope refresh;
    if (!m_ntv2.empty())
        BUTLESENNTV2();
    if (open && !m_shape.empty())
        BUTLESENSHAPE();
    if (open && !m_output.empty()) {
        if (m_outputOrigin == OutputOrigin::Read)
            BUTLESENPOLY(false);
        else
            BUTERZEUGENPOLY();
    }
    if (open && !m_ntv2.empty() && !m_shape.empty() && !m_output.empty()
        && m_outputOrigin == OutputOrigin::Written)
        BUTBERECHNEN();
}

void DTACALCPOLY::FARBENNEU()
{
    const auto& brushes = frame::g_brushes;
    if (brushes.size() > kWindowColour) {
        if (ODCMLEDATANTV2.BACKGROUND() != brushes[kFieldBrush].get()) {
            for (gui::CONTROL* field : std::initializer_list<gui::CONTROL*>{&ODCMLEDATANTV2, &ODCMLEDATASHAPE,
                     &ODCMLEDATAPOLY, &ODCSLEDATEINTV2, &ODCSLEDATEISHAPE, &ODCSLEDATEIPOLY})
                field->setBackground(brushes[kFieldBrush]);
        }
        if (ODCGBOXGRUPPE1.BACKGROUND() != brushes[kWindowColour].get()) {
            for (gui::CONTROL* group : std::initializer_list<gui::CONTROL*>{
                     &ODCGBOXGRUPPE1, &ODCGBOXGRUPPE2, &ODCGBOXGRUPPE3, &ODCGBOXGRUPPE4})
                group->setBackground(brushes[kWindowColour]);
            if (ISVISIBLE())
                REPAINT();
        }
    }
    PAINTNEW();
}

void DTACALCPOLY::GROESSENEU()
{
    gui::WINDOW* shell = OWNER();
    if (!shell)
        return;
    // A strip as high as a menu bar stays free at the bottom: the shell's
    // status bar lies there.
    const int strip = win::GetSystemMetrics(win::SM_CYMENU);
    const gui::BOUNDINGBOX canvas = shell->CANVASAREA();
    setOrigin({0, strip});
    const gui::DIMENSION& area = canvas.size;
    setSize({area.width, area.height > strip ? area.height - strip : 0});
}

void DTACALCPOLY::PAINT()
{
    if (ISICONIC() || !ISVISIBLE() || !_OGRAPHICS)
        return;
    const auto& colours = frame::g_colors;
    if (colours.size() > kGradientColour) {
        _OGRAPHICS->SETBACKGROUNDCOLOR(colours[kWindowColour].colour);
        _OGRAPHICS->SETGRADIENTCOLOR(colours[kGradientColour].colour);
    }
    _OGRAPHICS->PAINTSPOTCANVAS(frame::g_gradient, frame::g_gradDir);
}

void DTACALCPOLY::TOOLTIPNEU()
{
    for (gui::WINDOW* child : GETALLCHILDREN()) {
        if (auto* control = dynamic_cast<gui::CONTROL*>(child))
            control->setUseHLForTooltip(frame::g_tooltips);
    }
}

win::LRESULT DTACALCPOLY::DISPATCH(gui::EVENT& event)
{
    const StillOpen open(*this);
    const win::LRESULT result = DTACALCPOLY_QD::DISPATCH(event);
    if (!open)
        return result;
    if (event.MESSAGE() == win::WM_NOTIFY && event.WPARAM() != m_lastHint) {
        // A control's tooltip is about to show (also while tooltips are off):
        // its description becomes the hint in the shell's status bar.
        const auto* header = reinterpret_cast<const win::NMHDR*>(event.LPARAM());
        if (header && header->code == win::TTN_SHOW) {
            m_lastHint = event.WPARAM();
            const auto* control = dynamic_cast<const gui::CONTROL*>(GetObjectByHandle(header->hwndFrom));
            gui::STATUSBAR* bar = g_shell ? g_shell->window().STATUSBAR() : nullptr;
            if (control && control->HYPERLABEL() && bar)
                bar->setControlText(control->HYPERLABEL()->DESCRIPTION);
        }
    } else if (event.MESSAGE() == win::WM_TIMER && event.WPARAM() == kBlinkTimer) {
        if (m_blinkState == 2) {
            OCCBUTICON.SHOW();
            m_blinkState = 1;
        } else {
            OCCBUTICON.HIDE();
            m_blinkState = 2;
        }
    }
    return result;
}

void DTACALCPOLY::CONTROLSAUSSCHALTEN()
{
    // The panes stay readable, the icon blinks, and help, the web pages and
    // the about box stay at hand: never switched off, so a pane keeps the
    // focus and nothing flickers.
    const std::array<gui::CONTROL*, 11> stayingOn{&ODCMLEDATANTV2, &ODCMLEDATASHAPE, &ODCMLEDATAPOLY,
        &ODCSLEDATEINTV2, &ODCSLEDATEISHAPE, &ODCSLEDATEIPOLY, &OCCBUTICON, &ODCFTXTDAUER, &OCCBUTHILFE,
        &OCCBUTONLINEINFO, &OCCBUTINFO};
    DISABLECONDITIONALCONTROLS(stayingOn);
    for (gui::CONTROL* control : stayingOn)
        control->ENABLE();
    if (g_shell) {
        g_shell->DISABLEALLITEMS();
        g_shell->window().ENABLEMINBOX(false);
        win::EnableSystemClose(g_shell->window().HANDLE(), win::FALSE);
    }
}

void DTACALCPOLY::CONTROLSEINSCHALTEN()
{
    OCCBUTICON.SHOW();
    ENABLECONDITIONALCONTROLS();
    if (g_shell) {
        g_shell->ENABLEALLITEMS();
        g_shell->window().ENABLEMINBOX(true);
        win::EnableSystemClose(g_shell->window().HANDLE(), win::TRUE);
    }
}

void DTACALCPOLY::BUTTONCLICK(gui::CONTROL& button)
{
    const StillOpen open(*this);
    DTACALCPOLY_QD::BUTTONCLICK(button);
    if (open && (&button == &OCCRADPOLYTYPGEN || &button == &OCCRADPOLYTYPSHF))
        frame::g_polyTypGen = settingOfMarkedValues(chosenValues());
}

MarkedValues DTACALCPOLY::chosenValues() const
{
    return OCCRADPOLYTYPGEN.PRESSED() ? MarkedValues::Accuracy : MarkedValues::Shift;
}

void DTACALCPOLY::showValues(MarkedValues values)
{
    OCCRADPOLYTYPGEN.setChecked(values == MarkedValues::Accuracy);
    OCCRADPOLYTYPSHF.setChecked(values == MarkedValues::Shift);
}

gui::MULTILINEEDIT* DTACALCPOLY::pane(int number)
{
    switch (number) {
    case 1:
        return &ODCMLEDATANTV2;
    case 2:
        return &ODCMLEDATASHAPE;
    case 3:
        return &ODCMLEDATAPOLY;
    default:
        return nullptr;
    }
}

void DTACALCPOLY::BUTHILFE()
{
    gui::HELPDISPLAY* help = g_shell ? g_shell->window().HELPDISPLAY() : nullptr;
    if (help)
        help->SHOW("a_polyeinfuegen", gui::ALINK);
}

void DTACALCPOLY::BUTSTANDARD()
{
    if (frame::g_busy)
        return;
    const StillOpen open(*this);
    gui::TEXTBOX question(
        HANDLE(), frame::g_title, text(kResetQuestion), gui::BUTTONYESNO | gui::BOXICONQUESTIONMARK);
    if (question.Show() != gui::BOXREPLYYES || !open)
        return;
    // The extents stay, and so does g_polyTypGen until a radio button is clicked.
    for (Slot slot : {Slot::Ntv2, Slot::Shape, Slot::Output}) {
        const SlotParts slotParts = parts(slot);
        slotParts.path.clear();
        slotParts.field.setTextValue("");
        slotParts.pane.setTextValue("");
    }
    m_outputOrigin = OutputOrigin::None;
    m_placeholder.remove();
    showValues(MarkedValues::Accuracy);
}

void DTACALCPOLY::BUTBEENDEN()
{
    // The shell ends the program, this window with it: the window owns this
    // object and frees it once the click is over.
    if (g_shell)
        g_shell->PROBEENDEN();
}

void DTACALCPOLY::BUTINFO()
{
    if (g_shell)
        g_shell->HILURHEBERHINWEIS();
}

void DTACALCPOLY::BUTONLINEINFO()
{
    if (g_shell)
        g_shell->OPENURL(frame::webPage("p_tsqa_d.htm", "p_tsqa_e.htm"));
}

void DTACALCPOLY::BUTICON()
{
    if (g_shell)
        g_shell->OPENURL(frame::webPage("t_1512_d.htm", "t_1512_e.htm"));
}

void DTACALCPOLY::BUTDOWNLOAD()
{
    if (g_shell)
        g_shell->OPENURL(frame::webPage("t_ntv2_d.htm", "t_ntv2_e.htm"));
}

void DTACALCPOLY::BUTFLAECHEN()
{
    views::showGridAreasView();
}

void DTACALCPOLY::BUTPOLYGUELT()
{
    views::showValidityView();
}

} // namespace insertion
