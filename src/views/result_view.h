// The frame both result views stand on: a kit child window registered with
// the shell under its name, with the check mark of its Window-menu entry, a
// bar along the bottom edge (exit button, help button, the pointer's
// read-out in degrees), its placement kept in the settings, language texts,
// tooltips and status-bar help, size limits, and the mapping of a
// geographic extent onto the drawing area above the bar.
//
// A view draws only through PAINT(GRAPHICS&): the window's repaint passes
// its own drawing context, a printout a printer's (graphics::GPRINTER's).
// The read-out follows the mapping of the last painting on the screen; a
// printout's mapping is its own and changes nothing of the view's.
#pragma once

#include "frame/language_texts.h"
#include "frame/shell_services.h"
#include "graphics/windows/gtopappwindow.h"
#include "graphics/windows/gtranspushbutton.h"
#include "gui/windows/control.h"
#include "views/printable_view.h"
#include "views/size_limits.h"
#include "views/view_mapping.h"

#include <memory>
#include <optional>
#include <string>

namespace views {

// The colour table's codes both views draw with: the sub-grids' rectangles
// dark red, the shapefile's figures dark blue.
inline constexpr int kDarkRed = 4;
inline constexpr int kDarkBlue = 1;

// What tells one view from the other.
struct ResultViewKind {
    const char* className; // its language-file sections' stem
    const char* registerName; // its row's name in the shell's register
    const char* fileStem; // the stem of its picture files
    const char* menuKey; // its Window-menu entry
    const char* placementSection; // its settings section (key "Ansicht")
    const char* helpTopic; // its help keyword
};

class ResultView : public graphics::GCHILDAPPWINDOW,
                   public frame::FollowsLanguage,
                   public frame::FollowsTooltips,
                   public frame::FollowsColours,
                   public frame::ClosesOnRequest,
                   public PrintableView {
public:
    // The register row's output type: printed as a drawing through PAINT.
    static constexpr int kOutputAsDrawing = 2;
    // The height of the bar: the exit button's and 2 pixels.
    static constexpr int32_t kBarHeight = 22;

    ~ResultView() override;

    // Draws the whole picture on `oGraphics`: the view's own drawing context
    // or a printer's. A printer gets a white background with a frame.
    void PAINT(graphics::GRAPHICS& oGraphics) override = 0;
    // The window's repaint: PAINT on the view's own drawing context.
    void PAINT() override;

    // Closes the view (it leaves the register as it goes).
    void BUTBEENDEN() override;
    // The help on the view.
    void BUTHILFE();
    void FARBENNEU() override;
    void SPRACHE() override;
    void TOOLTIPNEU() override;
    // The status bar shows the control's description.
    void STATUSDESC(const gui::CONTROL& control);
    void PROFILLADEN();
    void PROFILSICHERN();

    void RESIZE(gui::EVENT& event) override;
    void EXPOSE(gui::EXPOSEEVENT* event) override;
    void MOUSEMOVE(gui::MOUSEEVENT& event) override;
    win::LRESULT DISPATCH(gui::EVENT& event) override;
    // Saves the placement, destroys the bar, leaves the register, clears
    // the menu's check mark, releases the drawing context; safe twice.
    void DESTROY() override;

    std::string_view CLASSNAME() const override { return m_kind.className; }

    // The mapping of the last painting on the screen; none before the first
    // (the read-out then stays "0.0 / 0.0").
    const std::optional<ViewMapping>& screenMapping() const { return m_screenMapping; }
    // The read-out's label.
    gui::FIXEDTEXT& readoutLabel() { return *m_label; }
    graphics::GTRANSPUSHBUTTON& exitButton() { return *m_exitButton; }
    graphics::GTRANSPUSHBUTTON& helpButton() { return *m_helpButton; }

protected:
    explicit ResultView(const ResultViewKind& kind);

    // The background of a painting (a printer's white with a frame, the
    // screen's window colours with their effect); false when the view is
    // hidden and nothing more is to be drawn.
    bool paintBackground(graphics::GRAPHICS& oGraphics);
    // The extent's mapping on the device of `oGraphics`, applied to it, and
    // kept for the read-out when the device is the view's own; none when the
    // extent cannot be mapped.
    std::optional<ViewMapping> mapOnto(graphics::GRAPHICS& oGraphics, const GeoExtent& extent);
    // Whether `oGraphics` is the view's own drawing context.
    bool paintsOnScreen(const graphics::GRAPHICS& oGraphics) const { return &oGraphics == _OGRAPHICS.get(); }
    // Shows the view's text `number` in the notice box, when there is one.
    void notice(int number) const;
    // Draws the shapefile's figures (outlines in the line colour) fitted to
    // the mapping's area, opened under the view's register name.
    void paintShapefile(
        graphics::GRAPHICS& oGraphics, const std::string& path, const ViewMapping& mapping) const;

    const ResultViewKind& kind() const { return m_kind; }

    frame::NumberedTexts _ATEXTE;

private:
    void buildBar();
    // The frame's width and what the bar's three controls need.
    int leastWidth() const;

    const ResultViewKind& m_kind;
    std::shared_ptr<gui::FONT> m_barFont;
    std::unique_ptr<graphics::GTRANSPUSHBUTTON> m_exitButton;
    std::unique_ptr<graphics::GTRANSPUSHBUTTON> m_helpButton;
    std::unique_ptr<gui::FIXEDTEXT> m_label;
    std::optional<ViewMapping> m_screenMapping;
    SizeLimits m_sizeLimits;
    // The wParam of the last WM_NOTIFY that reached the status bar, and the
    // read-out's last text.
    win::WPARAM m_lastNotify = 0;
    std::string m_lastReadout;
    bool m_destroyed = false;
};

} // namespace views
