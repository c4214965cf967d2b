// GSCROLLWINDOW: a kit child window whose drawing area has a size of its own,
// which may be larger than the window's canvas. PAINT draws the whole area
// into the refresh bitmap; the window shows a part of it, chosen by its two
// scroll bars through the scroll offsets of its GRAPHICS. Scrolling, resizing
// and exposures only copy from the refresh bitmap; PAINT runs again only in
// PAINTNEW or when the refresh bitmap is gone.
//
// Thumbs run from 0 to 100. The horizontal offset is (W - Vw) x position /
// 100 from the left, the vertical one (H - Vh) x (100 - position) / 100
// from the bottom (the refresh bitmap is y-up), so a new pair of bars (0 and
// 100) shows the bottom-left part of the area. W x H is the area, Vw x Vh
// the window's canvas, read anew whenever it is needed.
#pragma once

#include "graphics/windows/gtopappwindow.h"
#include "gui/windows/scroll_bar.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace graphics {

class GSCROLLWINDOW : public KitWindow<gui::CHILDAPPWINDOW, AppWindowCore> {
public:
    // A child window of `owner` (a framed top-level window without one) with
    // a drawing area of width x height; a size not given is the canvas's.
    // Nothing is painted and no bar exists until the window is sized and
    // exposed.
    explicit GSCROLLWINDOW(gui::WINDOW* owner = nullptr, std::optional<int32_t> width = std::nullopt,
        std::optional<int32_t> height = std::nullopt);
    ~GSCROLLWINDOW() override;

    void EXPOSE(gui::EXPOSEEVENT* event) override;
    void RESIZE(gui::EVENT& event) override;
    void HORIZONTALSCROLL(gui::SCROLLEVENT& event) override;
    void VERTICALSCROLL(gui::SCROLLEVENT& event) override;
    // Shows each bar the sizes need and removes the others; a removed bar's
    // offset goes back to 0.
    GSCROLLWINDOW& TOGGLESCROLLBARS();
    // A full repaint. A positive size that differs from the area's becomes
    // the area's new size: the bars are toggled, their thumbs and the
    // offsets start again and the refresh bitmap is made anew. Nothing is
    // painted while the canvas is 10 pixels or less in a direction.
    void PAINTNEW() override { PAINTNEW(std::nullopt, std::nullopt); }
    GSCROLLWINDOW& PAINTNEW(std::optional<int32_t> width, std::optional<int32_t> height = std::nullopt);

    int32_t areaWidth() const { return _NAREAWIDTH; }
    int32_t areaHeight() const { return _NAREAHEIGHT; }
    // The window's bars while it has them; null otherwise.
    const std::shared_ptr<gui::WINDOWSCROLLBAR>& horizontalBar() const { return _OHORZSCROLL; }
    const std::shared_ptr<gui::WINDOWSCROLLBAR>& verticalBar() const { return _OVERTSCROLL; }
    // Whether the first exposure has painted the window.
    bool painted() const { return _LPAINTED; }

protected:
    void releaseResources() override;
    // The picture lies on the whole canvas below the toolbar, which the
    // visible canvas leaves out already: the drawing area has no strip.
    win::LONG ownToolbarHeight() const override { return 0; }

private:
    // The visible canvas: the canvas below the window's toolbar, when it has
    // one.
    gui::DIMENSION view() const;
    // The part of the visible canvas that the area covers, from its
    // lower-left corner: what a copy from the refresh bitmap can fill.
    gui::BOUNDINGBOX shownArea() const;
    void scrollTo(bool vertical, int position);
    // A removed bar's axis shows the area from its start again.
    void resetOffset(bool vertical);
    void copyView();

    int32_t _NAREAWIDTH = 0;
    int32_t _NAREAHEIGHT = 0;
    int32_t _NHORZPOS = 0;
    int32_t _NVERTPOS = 0;
    bool _LPAINTED = false;
    std::shared_ptr<gui::WINDOWSCROLLBAR> _OHORZSCROLL;
    std::shared_ptr<gui::WINDOWSCROLLBAR> _OVERTSCROLL;
};

} // namespace graphics
