#include "views/result_view.h"

#include "dialogs/dlgmsg.h"
#include "frame/funclib/settings_file.h"
#include "frame/funclib/window_placement.h"
#include "frame/globals.h"
#include "frame/icoapp_qd.h"
#include "frame/settings_profile.h"
#include "graphics/context/graphics.h"
#include "gui/windows/help_display.h"
#include "gui/windows/statusbar.h"
#include "rt/numbers.h"
#include "win/system/system_metrics.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <cstdint>

namespace views {

namespace {

// The bar's controls: id, width, and the offset of their left edge (from
// the canvas's right edge for the buttons, from its left for the label).
constexpr int kExitId = 123;
constexpr int kHelpId = 124;
constexpr int kLabelId = 125;
constexpr int kExitOffset = 84;
constexpr int kHelpOffset = 148;
constexpr int kLabelOffset = 4;
constexpr int kBarY = 2;
// The label: left-aligned, centred vertically, never wrapped.
constexpr win::DWORD kLabelStyle = 0x20C;

// A placement field of the settings value: five characters read as a
// signed 16-bit number.
int placementField(const std::string& value, std::size_t index)
{
    const std::string field = value.size() > index * 5 ? value.substr(index * 5, 5) : std::string();
    return static_cast<int16_t>(static_cast<int32_t>(rt::Val(field)));
}

} // namespace

ResultView::ResultView(const ResultViewKind& kind)
    : GCHILDAPPWINDOW(nullptr)
    , m_kind(kind)
{
    if (frame::g_shell) {
        frame::g_shell->REGISTERCHILD(*this, kind.registerName, 1, kind.fileStem, kOutputAsDrawing);
        frame::g_shell->CHECKITEM(kind.menuKey);
    }
    ENABLEMAXBOX(false);
    setIcon(std::make_shared<frame::ICOAPP_QD>());
    PROFILLADEN();
    registerMethod("BUTBEENDEN", [this] { BUTBEENDEN(); });
    registerMethod("BUTHILFE", [this] { BUTHILFE(); });
    buildBar();
    TOOLTIPNEU();
    SPRACHE();
}

ResultView::~ResultView()
{
    ResultView::DESTROY();
}

void ResultView::buildBar()
{
    m_barFont = std::make_shared<gui::FONT>(gui::FONTANY, 10, "Arial");
    const win::LONG width = CANVASAREA().size.width;
    const auto button = [&](int id, int offset, win::LONG buttonWidth, const char* method) {
        auto made = std::make_unique<graphics::GTRANSPUSHBUTTON>(
            *this, id, gui::POINT{width - offset, kBarY}, gui::DIMENSION{buttonWidth, 20});
        made->setHyperLabel({method, "", "", ""});
        made->SETSHADOW(true);
        made->setFont(m_barFont);
        made->SHOW();
        return made;
    };
    m_exitButton = button(kExitId, kExitOffset, 80, "BUTBEENDEN");
    m_helpButton = button(kHelpId, kHelpOffset, 60, "BUTHILFE");
    m_label
        = std::make_unique<gui::FIXEDTEXT>(*this, kLabelId, gui::POINT{2, kBarY}, gui::DIMENSION{100, 20});
    m_label->SETEXSTYLE(win::WS_EX_TRANSPARENT);
    m_label->SETSTYLE(kLabelStyle);
    m_label->setFont(m_barFont);
    m_label->setCaption("0.0 / 0.0");
    m_label->setOwnerAlignment(gui::OA_LEFTBOTTOM);
    m_label->SHOW();
}

void ResultView::PAINT()
{
    if (_OGRAPHICS)
        PAINT(*_OGRAPHICS);
}

void ResultView::BUTBEENDEN()
{
    ENDWINDOW(true);
}

void ResultView::BUTHILFE()
{
    if (!frame::g_shell)
        return;
    if (gui::HELPDISPLAY* help = frame::g_shell->window().HELPDISPLAY())
        help->SHOW(m_kind.helpTopic, gui::ALINK);
}

void ResultView::FARBENNEU()
{
    PAINTNEW();
}

void ResultView::SPRACHE()
{
    std::vector<gui::WINDOW*> controls;
    const std::vector<frame::ControlTexts> rows = frame::GETSPRACHFILECONTROL(*this, controls);
    // The window may have gone while the waiting events were processed.
    if (!HANDLE())
        return;
    _ATEXTE = frame::GETSPRACHFILETEXT(*this);
    setCaption(_ATEXTE.text(1));
    frame::applyControlTexts(controls, rows);
}

void ResultView::TOOLTIPNEU()
{
    graphics::forEachChildObject(HANDLE(), [](win::HWND, gui::WINDOW& child) {
        if (auto* control = dynamic_cast<gui::CONTROL*>(&child))
            control->setUseHLForTooltip(frame::g_tooltips);
    });
}

void ResultView::STATUSDESC(const gui::CONTROL& control)
{
    gui::STATUSBAR* bar = frame::g_shell ? frame::g_shell->window().STATUSBAR() : nullptr;
    if (bar && control.HYPERLABEL())
        bar->setControlText(control.HYPERLABEL()->DESCRIPTION);
}

void ResultView::PROFILLADEN()
{
    const std::string value = frame::GETINISTRING(m_kind.placementSection, "Ansicht", frame::settingsFile());
    if (value.empty()) {
        frame::FENAUFFENPOSITIONIEREN(*this, 50, 50, 500, 500);
        return;
    }
    frame::FENAUFFENPOSITIONIEREN(*this, placementField(value, 0), placementField(value, 1),
        placementField(value, 2), placementField(value, 3));
}

void ResultView::PROFILSICHERN()
{
    // Without a user folder there is no settings file to keep it in.
    if (!HANDLE() || ISICONIC() || frame::g_root.empty())
        return;
    const gui::POINT origin = ORIGIN();
    const gui::DIMENSION size = SIZE();
    frame::WRITEINISTRING(m_kind.placementSection, "Ansicht",
        rt::StrZero(origin.x, 5) + rt::StrZero(origin.y, 5) + rt::StrZero(size.width, 5)
            + rt::StrZero(size.height, 5),
        frame::settingsFile());
}

int ResultView::leastWidth() const
{
    int least = SIZE().width - CANVASAREA().size.width + 2;
    for (const gui::WINDOW* control : {static_cast<const gui::WINDOW*>(m_exitButton.get()),
             static_cast<const gui::WINDOW*>(m_helpButton.get()),
             static_cast<const gui::WINDOW*>(m_label.get())}) {
        if (control)
            least += control->SIZE().width + 2;
    }
    return least;
}

void ResultView::RESIZE(gui::EVENT& event)
{
    GCHILDAPPWINDOW::RESIZE(event);
    if (!ISVISIBLE() || ISICONIC())
        return;
    const WindowPlace now{ORIGIN(), SIZE()};
    const std::optional<WindowPlace> place
        = m_sizeLimits.correction(now, leastWidth(), win::GetSystemMetrics(win::SM_CYSCREEN));
    if (!place)
        return;
    setSize(place->size);
    if (place->origin != now.origin)
        setOrigin(place->origin);
}

void ResultView::EXPOSE(gui::EXPOSEEVENT* event)
{
    GCHILDAPPWINDOW::EXPOSE(event);
    if (!ISVISIBLE())
        return;
    const win::LONG width = CANVASAREA().size.width;
    if (!_LSIZING) {
        if (m_exitButton)
            m_exitButton->setOrigin({width - kExitOffset, kBarY});
        if (m_helpButton)
            m_helpButton->setOrigin({width - kHelpOffset, kBarY});
    }
    if (m_label)
        m_label->setOrigin({kLabelOffset, kBarY});
}

void ResultView::MOUSEMOVE(gui::MOUSEEVENT& event)
{
    GCHILDAPPWINDOW::MOUSEMOVE(event);
    if (!m_screenMapping || !m_label || !(m_screenMapping->factorX > 0.0)
        || !(m_screenMapping->factorY > 0.0))
        return;
    const std::string text = readoutText(*m_screenMapping, event.POSITION());
    if (text == m_lastReadout)
        return;
    m_lastReadout = text;
    m_label->setCaption(text);
}

win::LRESULT ResultView::DISPATCH(gui::EVENT& event)
{
    const win::LRESULT result = GCHILDAPPWINDOW::DISPATCH(event);
    if (event.MESSAGE() != win::WM_NOTIFY || event.WPARAM() == m_lastNotify)
        return result;
    m_lastNotify = event.WPARAM();
    win::POINT cursor{};
    if (!win::GetCursorPos(&cursor))
        return result;
    const win::HWND under = win::WindowFromPoint(cursor);
    if (!under)
        return result;
    if (const auto* control = dynamic_cast<const gui::CONTROL*>(gui::WINDOW::GetObjectByHandle(under)))
        STATUSDESC(*control);
    return result;
}

void ResultView::DESTROY()
{
    if (m_destroyed) {
        GCHILDAPPWINDOW::DESTROY();
        return;
    }
    m_destroyed = true;
    PROFILSICHERN();
    if (m_exitButton)
        m_exitButton->DESTROY();
    if (m_helpButton)
        m_helpButton->DESTROY();
    if (m_label)
        m_label->DESTROY();
    _ATEXTE = {};
    if (frame::g_shell) {
        frame::g_shell->REMOVECHILD(*this);
        frame::g_shell->UNCHECKITEM(m_kind.menuKey);
    }
    GCHILDAPPWINDOW::DESTROY();
}

bool ResultView::paintBackground(graphics::GRAPHICS& oGraphics)
{
    if (oGraphics.GETDEVICETYPE() == graphics::kPrinterDevice) {
        oGraphics.SETBACKGROUNDCOLOR(15);
        oGraphics.PAINTFRAMECANVAS();
    } else {
        if (frame::g_colors.size() >= 5) {
            oGraphics.SETBACKGROUNDCOLOR(frame::g_colors[3].colour);
            oGraphics.SETGRADIENTCOLOR(frame::g_colors[4].colour);
        }
        oGraphics.PAINTSPOTCANVAS(frame::g_gradient, frame::g_gradDir);
    }
    return ISVISIBLE();
}

std::optional<ViewMapping> ResultView::mapOnto(graphics::GRAPHICS& oGraphics, const GeoExtent& extent)
{
    const int32_t bar = m_exitButton ? m_exitButton->SIZE().height + 2 : kBarHeight;
    std::optional<ViewMapping> mapping
        = mapExtent(withMargins(extent), oGraphics.GETDEVICEWIDTH(), oGraphics.GETDEVICEHEIGHT(), bar);
    if (mapping)
        applyMapping(oGraphics, *mapping);
    if (paintsOnScreen(oGraphics))
        m_screenMapping = mapping;
    return mapping;
}

void ResultView::notice(int number) const
{
    if (dialogs::g_msg)
        dialogs::g_msg->MELDUNGHINWEIS(_ATEXTE.text(number));
}

void ResultView::paintShapefile(
    graphics::GRAPHICS& oGraphics, const std::string& path, const ViewMapping& mapping) const
{
    const std::string name = m_kind.registerName;
    const GeoExtent& box = mapping.extent;
    oGraphics.SETSHAPEFILEOBJECT(name, path);
    oGraphics.SETSHAPESELECTBOX(name, box.west, box.south, box.east, box.north);
    oGraphics.SETSHAPESELECTAREA(name, 0, mapping.headHeight, mapping.width, mapping.height);
    oGraphics.PAINTSHAPEFIGURES(name);
    oGraphics.SETSHAPEFILECLOSE(name);
}

} // namespace views
