#include "graphics/windows/gscrollwindow.h"

#include "graphics/context/whole.h"
#include "gui/windows/toolbar.h"
#include "win/paint/paint_cycle.h"

#include <algorithm>
#include <cstdint>

namespace graphics {

namespace {

constexpr int kThumbEnd = 100;

// (difference x position) / 100 in the kit's rounding; the product in 64 bits,
// as a large area times 100 leaves 32, and the result kept within 32.
int32_t offsetOf(int32_t difference, int position)
{
    const double offset = static_cast<double>(int64_t(difference) * position) / 100.0;
    return whole(std::clamp(offset, double(INT32_MIN), double(INT32_MAX)));
}

// offset x 100 / difference, a thumb position; kept just beyond 0 and 100,
// where the thumb stops anyway, so that an offset far beyond a small
// difference still converts to an integer.
double shareOf(int32_t offset, int32_t difference)
{
    return std::clamp(offset * 100.0 / difference, -1.0, kThumbEnd + 1.0);
}

} // namespace

GSCROLLWINDOW::GSCROLLWINDOW(gui::WINDOW* owner, std::optional<int32_t> width, std::optional<int32_t> height)
    : KitWindow(owner, true)
{
    const gui::DIMENSION canvas = view();
    _NAREAWIDTH = width.value_or(canvas.width);
    _NAREAHEIGHT = height.value_or(canvas.height);
    _NDEVICETYP = kScreenDevice;
    // The drawing area at (0, 0) with its own size, not the canvas's.
    _OGRAPHICS = std::make_unique<GRAPHICS>(*this, _NAREAWIDTH, _NAREAHEIGHT);
    _LSIZING = false;
    _LPAINTED = false;
    _NHORZPOS = 0;
    _NVERTPOS = 0;
}

GSCROLLWINDOW::~GSCROLLWINDOW()
{
    GSCROLLWINDOW::releaseResources();
}

void GSCROLLWINDOW::releaseResources()
{
    if (_OGRAPHICS) {
        _OGRAPHICS->DESTROY();
        _OGRAPHICS.reset();
    }
    _OHORZSCROLL.reset();
    _OVERTSCROLL.reset();
    KitWindowCore::releaseResources();
}

gui::DIMENSION GSCROLLWINDOW::view() const
{
    if (const gui::TOOLBAR* toolbar = TOOLBAR())
        return toolbar->CLIENTAREA().size;
    return CANVASAREA().size;
}

gui::BOUNDINGBOX GSCROLLWINDOW::shownArea() const
{
    const gui::DIMENSION canvas = view();
    return {{0, 0}, {std::min(canvas.width, _NAREAWIDTH), std::min(canvas.height, _NAREAHEIGHT)}};
}

void GSCROLLWINDOW::RESIZE(gui::EVENT& event)
{
    gui::CHILDAPPWINDOW::RESIZE(event);
    TOGGLESCROLLBARS();
}

GSCROLLWINDOW& GSCROLLWINDOW::TOGGLESCROLLBARS()
{
    // Each bar changes the canvas, which the other's test reads anew; the
    // window hears of the change (RESIZE) while the bar shows, so this runs
    // nested too, and a bar the nested run made is the same object.
    if (_NAREAWIDTH > view().width) {
        if (!_OHORZSCROLL) {
            _OHORZSCROLL = ENABLEHORIZONTALSCROLL(true);
            if (_OHORZSCROLL)
                _OHORZSCROLL->setThumbPosition(0);
        }
        if (_OHORZSCROLL)
            _OHORZSCROLL->SHOW();
    } else if (_OHORZSCROLL) {
        _OHORZSCROLL = ENABLEHORIZONTALSCROLL(false);
        resetOffset(false);
    }
    if (_NAREAHEIGHT > view().height) {
        if (!_OVERTSCROLL) {
            _OVERTSCROLL = ENABLEVERTICALSCROLL(true);
            if (_OVERTSCROLL)
                _OVERTSCROLL->setThumbPosition(kThumbEnd);
        }
        if (_OVERTSCROLL)
            _OVERTSCROLL->SHOW();
    } else if (_OVERTSCROLL) {
        _OVERTSCROLL = ENABLEVERTICALSCROLL(false);
        resetOffset(true);
    }
    return *this;
}

void GSCROLLWINDOW::resetOffset(bool vertical)
{
    if (!_OGRAPHICS)
        return;
    int32_t& offset = vertical ? _OGRAPHICS->surfaces._NSCROLLOFFSY : _OGRAPHICS->surfaces._NSCROLLOFFSX;
    if (offset == 0)
        return;
    offset = 0;
    // The part shown until now moves too, not only what the canvas gained.
    win::InvalidateRect(HANDLE(), nullptr, win::FALSE);
}

void GSCROLLWINDOW::HORIZONTALSCROLL(gui::SCROLLEVENT& event)
{
    gui::CHILDAPPWINDOW::HORIZONTALSCROLL(event);
    if (event.ISWINDOWSCROLL() && event.TYPE() != gui::SCROLLEND)
        scrollTo(false, event.POSITION());
}

void GSCROLLWINDOW::VERTICALSCROLL(gui::SCROLLEVENT& event)
{
    gui::CHILDAPPWINDOW::VERTICALSCROLL(event);
    if (event.ISWINDOWSCROLL() && event.TYPE() != gui::SCROLLEND)
        scrollTo(true, kThumbEnd - event.POSITION());
}

void GSCROLLWINDOW::scrollTo(bool vertical, int position)
{
    int32_t& last = vertical ? _NVERTPOS : _NHORZPOS;
    if (position == last || !_OGRAPHICS)
        return;
    const gui::DIMENSION canvas = view();
    if (vertical)
        _OGRAPHICS->surfaces._NSCROLLOFFSY = offsetOf(_NAREAHEIGHT - canvas.height, position);
    else
        _OGRAPHICS->surfaces._NSCROLLOFFSX = offsetOf(_NAREAWIDTH - canvas.width, position);
    copyView();
    last = position;
}

void GSCROLLWINDOW::copyView()
{
    // Only the area's part: beyond it the refresh bitmap has no pixels.
    _OGRAPHICS->INTERNREFRESH(shownArea());
}

GSCROLLWINDOW& GSCROLLWINDOW::PAINTNEW(std::optional<int32_t> width, std::optional<int32_t> height)
{
    if (!_OGRAPHICS)
        return *this;
    gui::DIMENSION canvas = view();
    if (canvas.width <= 10 || canvas.height <= 10)
        return *this;
    GRAPHICS& graphics = *_OGRAPHICS;
    const bool scrolled = graphics.surfaces._NSCROLLOFFSX > 0 || graphics.surfaces._NSCROLLOFFSY > 0;
    bool newSize = false;
    if (width && *width > 0 && *width != _NAREAWIDTH) {
        _NAREAWIDTH = *width;
        graphics.area._NWIDTH = *width;
        newSize = true;
    }
    if (height && *height > 0 && *height != _NAREAHEIGHT) {
        _NAREAHEIGHT = *height;
        graphics.area._NHEIGHT = *height;
        newSize = true;
    }
    if (newSize) {
        TOGGLESCROLLBARS();
        if (_OHORZSCROLL)
            _OHORZSCROLL->setThumbPosition(0);
        if (_OVERTSCROLL)
            _OVERTSCROLL->setThumbPosition(kThumbEnd);
        graphics.surfaces._NSCROLLOFFSX = 0;
        graphics.surfaces._NSCROLLOFFSY = 0;
        _NHORZPOS = 0;
        _NVERTPOS = 0;
        canvas = view();
        graphics.SETCLIPREGION(
            0, 0, std::max(_NAREAWIDTH, canvas.width), std::max(_NAREAHEIGHT, canvas.height), 0);
    }
    // A new size makes a refresh bitmap of that size.
    graphics.INTERNSETDEVPAR();
    if (ISICONIC() || !ISVISIBLE())
        return *this;
    // The background first, where the canvas reaches beyond the area: erased
    // after painting it would wipe the picture.
    if (canvas.width > _NAREAWIDTH || canvas.height > _NAREAHEIGHT)
        CANVASERASE();
    // An area too large for a refresh bitmap is not painted: scrolling could
    // show nothing of it.
    if (!graphics.surfaces._PREFRESHMEMDC)
        return *this;
    PAINT();
    // The painting reached the window unscrolled; the copy puts the
    // scrolled view back.
    if (scrolled && _OGRAPHICS)
        copyView();
    return *this;
}

void GSCROLLWINDOW::EXPOSE(gui::EXPOSEEVENT* event)
{
    gui::CHILDAPPWINDOW::EXPOSE(event);
    if (_LSIZING || !_OGRAPHICS)
        return;
    GRAPHICS& graphics = *_OGRAPHICS;
    if (!graphics.surfaces._PREFRESHMEMDC || !_LPAINTED) {
        PAINTNEW();
        _LPAINTED = true;
        return;
    }
    if (!event)
        return;
    const gui::DIMENSION canvas = view();
    const int32_t offsetX = graphics.surfaces._NSCROLLOFFSX;
    const int32_t offsetY = graphics.surfaces._NSCROLLOFFSY;
    // A thumb only while the area is larger than the canvas now: otherwise
    // the axis fits and shows the area from its start.
    if (_OHORZSCROLL) {
        const int32_t free = _NAREAWIDTH - canvas.width;
        if (free > 0) {
            int thumb = whole(shareOf(graphics.surfaces._NSCROLLOFFSX, free));
            if (thumb > kThumbEnd) {
                thumb = kThumbEnd;
                graphics.surfaces._NSCROLLOFFSX = free;
            }
            _OHORZSCROLL->setThumbPosition(thumb);
        } else {
            graphics.surfaces._NSCROLLOFFSX = 0;
        }
    }
    if (_OVERTSCROLL) {
        const int32_t free = _NAREAHEIGHT - canvas.height;
        if (free > 0) {
            int thumb = whole(kThumbEnd - shareOf(graphics.surfaces._NSCROLLOFFSY, free));
            if (thumb <= 0) {
                thumb = 0;
                graphics.surfaces._NSCROLLOFFSY = free;
            }
            _OVERTSCROLL->setThumbPosition(thumb);
        } else {
            graphics.surfaces._NSCROLLOFFSY = 0;
        }
    }
    graphics.SETCLIPREGION(
        0, 0, std::max(_NAREAWIDTH, canvas.width), std::max(_NAREAHEIGHT, canvas.height), 0);
    // An offset brought back into range moves the whole view, not only the
    // exposed part; a copy never reaches beyond the area.
    const gui::BOUNDINGBOX area = shownArea();
    if (graphics.surfaces._NSCROLLOFFSX != offsetX || graphics.surfaces._NSCROLLOFFSY != offsetY) {
        copyView();
        return;
    }
    const gui::BOUNDINGBOX exposed = event->EXPOSEDAREA();
    const int32_t left = std::max(exposed.left(), area.left());
    const int32_t bottom = std::max(exposed.bottom(), area.bottom());
    const int32_t right = std::min(exposed.right(), area.right());
    const int32_t top = std::min(exposed.top(), area.top());
    if (right > left && top > bottom)
        graphics.INTERNREFRESH({{left, bottom}, {right - left, top - bottom}});
}

} // namespace graphics
