#include "dialogs/dlgfarben.h"

#include "dialogs/dialog_help.h"
#include "dialogs/dialog_texts.h"
#include "frame/funclib/window_placement.h"
#include "frame/main_window.h"
#include "frame/settings_forms.h"
#include "frame/shell_services.h"
#include "graphics/context/graphics.h"
#include "gui/dialogs/palette_dialog.h"
#include "gui/windows/window_guard.h"

#include <algorithm>
#include <array>
#include <string>

namespace dialogs {

namespace {

constexpr const char* kColoursHelpTopic = "a_farbeinstellung";
constexpr int kDefaultGradient = 15;
constexpr int kDefaultStyle = 7;
// The colours the background is painted with: background and gradient.
constexpr int kBackgroundColour = 4;
constexpr int kGradientColour = 5;
// Only the result views, registered with ids up to this, take new colours.
constexpr int kHighestColouredId = 2;

bool takesColours(const frame::ChildWindowEntry& row)
{
    return row.id <= kHighestColouredId;
}

} // namespace

int nextBackgroundStyle(int style)
{
    constexpr std::array<int, 8> kCycle = {7, 0, 4, 2, 5, 1, 6, 3};
    const auto* at = std::find(kCycle.begin(), kCycle.end(), style);
    if (at == kCycle.end())
        return style;
    return ++at == kCycle.end() ? kCycle.front() : *at;
}

DLGFARBEN::DLGFARBEN(gui::WINDOW& owner)
    : DLGFARBEN_QD(owner)
    , m_colours(frame::g_colors)
    , m_brushes(frame::g_brushes)
    , m_gradient(frame::g_gradient)
    , m_style(frame::g_gradDir)
{
    registerMethod("FARBRICHTUNG", [this] { FARBRICHTUNG(); });
    registerMethod("FARBSTANDARD", [this] { FARBSTANDARD(); });
    registerMethod("FARBHILFE", [this] { FARBHILFE(); });
    registerMethod("FARBABBRECHEN", [this] { FARBABBRECHEN(); });
    registerMethod("FARBWEITER", [this] { FARBWEITER(); });
    frame::FENAUFFENZENTRIEREN(*this);
    SPRACHE();
    for (int number = 1; number <= frame::kWindowColourCount; ++number) {
        gui::SINGLELINEEDIT& field = colourField(number);
        if (static_cast<std::size_t>(number) <= m_brushes.size())
            field.setBackground(m_brushes[static_cast<std::size_t>(number - 1)]);
        field.setTextValue(m_texts.text(number + 1));
    }
    ODCGRADIENTSLIDER.setBlockSize(1);
    ODCGRADIENTSLIDER.CLEARTICKS();
    ODCGRADIENTSLIDER.SETTICKPOS(kDefaultGradient);
    ODCGRADIENTSLIDER.setThumbPosition(m_gradient);
    // No colour field holds the focus when the dialog shows.
    OCCFARBWEITER.SETFOCUS();
    m_changed = false;
}

void DLGFARBEN::SPRACHE()
{
    m_texts = applyDialogTexts(*this);
}

void DLGFARBEN::replaceColour(int number, const frame::WindowColour& colour)
{
    const auto index = static_cast<std::size_t>(number - 1);
    if (index >= m_colours.size() || index >= m_brushes.size())
        return;
    m_colours[index] = colour;
    m_brushes[index] = std::make_shared<gui::BRUSH>(colour.colour);
    colourField(number).setBackground(m_brushes[index]);
    m_changed = true;
}

void DLGFARBEN::EDITFOCUSCHANGE(gui::EDITFOCUSCHANGEEVENT& event)
{
    DLGFARBEN_QD::EDITFOCUSCHANGE(event);
    // Focus changes while the dialog is being built or hidden choose nothing.
    if (!ISVISIBLE() || !event.GOTFOCUS())
        return;
    // The field gives the focus away, so that the next click gains it anew.
    OCCFARBWEITER.SETFOCUS();
    int number = 0;
    for (int candidate = 1; candidate <= frame::kWindowColourCount; ++candidate) {
        if (&event.CONTROL() == &colourField(candidate))
            number = candidate;
    }
    const auto index = static_cast<std::size_t>(number - 1);
    if (number == 0 || index >= m_colours.size())
        return;
    gui::PALETTEDIALOG chooser(this, m_colours[index].colour);
    // The chooser pumps events; the dialog may go meanwhile.
    const gui::WindowGuard<DLGFARBEN> self(*this);
    const bool chosen = chooser.SHOW();
    if (!self || !chosen || chooser.COLOR() == m_colours[index].colour)
        return;
    replaceColour(number, {chooser.COLOR(), false});
    if (number == kBackgroundColour || number == kGradientColour)
        PAINTNEW();
}

void DLGFARBEN::HORIZONTALSLIDE(gui::SLIDEREVENT& event)
{
    DLGFARBEN_QD::HORIZONTALSLIDE(event);
    if (&event.SLIDER() != &ODCGRADIENTSLIDER || event.TYPE() != gui::SLIDEEND
        || event.THUMBPOSITION() == m_gradient)
        return;
    m_gradient = event.THUMBPOSITION();
    m_changed = true;
    PAINTNEW();
}

void DLGFARBEN::FARBRICHTUNG()
{
    m_style = nextBackgroundStyle(m_style);
    m_changed = true;
    PAINTNEW();
}

void DLGFARBEN::FARBSTANDARD()
{
    for (int number = 1; number <= frame::kWindowColourCount; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        // A default colour stays; a colour read from the settings or chosen
        // is replaced, even when it equals the default.
        if (index < m_colours.size() && index < frame::g_defaultColors.size() && !m_colours[index].isDefault)
            replaceColour(number, frame::g_defaultColors[index]);
    }
    if (ODCGRADIENTSLIDER.THUMBPOSITION() != kDefaultGradient) {
        m_gradient = kDefaultGradient;
        ODCGRADIENTSLIDER.setThumbPosition(kDefaultGradient);
        m_changed = true;
    }
    if (m_style != kDefaultStyle) {
        m_style = kDefaultStyle;
        m_changed = true;
    }
    if (m_changed)
        PAINTNEW();
}

void DLGFARBEN::FARBHILFE()
{
    showOwnersHelp(*this, kColoursHelpTopic);
}

void DLGFARBEN::FARBABBRECHEN()
{
    ENDDIALOG();
}

void DLGFARBEN::FARBWEITER()
{
    if (m_changed) {
        frame::g_colorString = frame::colourText(m_colours);
        frame::g_colors = m_colours;
        frame::g_brushes = m_brushes;
        frame::g_gradient = m_gradient;
        frame::g_gradDir = m_style;
        // Either may pump events; the dialog may go meanwhile.
        const gui::WindowGuard<DLGFARBEN> self(*this);
        if (frame::g_mainWin)
            frame::g_mainWin->FARBENNEU();
        frame::sendToRegisteredWindows(&frame::FollowsColours::FARBENNEU, &takesColours);
        if (!self)
            return;
    }
    ENDDIALOG();
}

void DLGFARBEN::PAINT()
{
    if (!ISVISIBLE() || !_OGRAPHICS || m_colours.size() < static_cast<std::size_t>(kGradientColour))
        return;
    _OGRAPHICS->SETBACKGROUNDCOLOR(m_colours[kBackgroundColour - 1].colour);
    _OGRAPHICS->SETGRADIENTCOLOR(m_colours[kGradientColour - 1].colour);
    _OGRAPHICS->PAINTSPOTCANVAS(m_gradient, m_style);
}

void DLGFARBEN::CLOSE(gui::EVENT& event)
{
    m_texts = frame::NumberedTexts();
    DLGFARBEN_QD::CLOSE(event);
}

} // namespace dialogs
