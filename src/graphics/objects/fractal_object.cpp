#include "graphics/objects/fractal_object.h"

#include "graphics/context/colour_table.h"
#include "graphics/context/kit_device.h"
#include "graphics/context/whole.h"
#include "graphics/objects/fractal_colours.h"
#include "graphics/objects/fractal_iteration.h"
#include "graphics/objects/fractal_order.h"
#include "graphics/objects/fractal_parameters.h"
#include "graphics/objects/fractal_pump.h"
#include "graphics/objects/fractal_registry.h"
#include "graphics/objects/fractal_zoom.h"
#include "gui/windows/window_guard.h"
#include "rt/dates.h"
#include "win/gdi.h"
#include "win/message/post_message.h"

#include <cstdint>
#include <optional>
#include <random>

namespace graphics {

namespace {

// The raster mode of the drawing on one device context, given back at the end.
class RasterModeHold {
public:
    void hold(win::HDC hdc, int32_t mode)
    {
        if (hdc == m_hdc)
            return;
        m_hdc = hdc;
        m_previous = hdc ? win::SetROP2(hdc, mode) : 0;
    }
    void release()
    {
        if (m_hdc)
            win::SetROP2(m_hdc, m_previous);
        m_hdc = nullptr;
    }

private:
    win::HDC m_hdc = nullptr;
    int m_previous = 0;
};

// One solid brush, made again only when the colour changes.
class RunBrush {
public:
    RunBrush() = default;
    RunBrush(const RunBrush&) = delete;
    RunBrush& operator=(const RunBrush&) = delete;
    ~RunBrush() { release(); }

    win::HBRUSH of(uint32_t colour)
    {
        if (!m_brush || colour != m_colour) {
            release();
            m_brush = win::CreateSolidBrush(colour);
            m_colour = colour;
        }
        return m_brush;
    }
    void release()
    {
        if (m_brush)
            win::DeleteObject(m_brush);
        m_brush = nullptr;
    }

private:
    win::HBRUSH m_brush = nullptr;
    uint32_t m_colour = 0;
};

// Pixels of one device row in one colour, from left to right.
class PixelRun {
public:
    // Adds the pixel when it continues the run.
    bool extend(int32_t x, int32_t y, uint32_t colour)
    {
        if (!m_open || y != m_y || x != m_right || colour != m_colour)
            return false;
        ++m_right;
        return true;
    }
    void start(int32_t x, int32_t y, uint32_t colour)
    {
        m_open = true;
        m_left = x;
        m_right = x + 1;
        m_y = y;
        m_colour = colour;
    }
    // The run's rectangle in the kit's y-up coordinates, {left x, top y,
    // right x + 1, bottom y - 1}, and the run is closed; nothing when none
    // is open.
    std::optional<win::RECT> take()
    {
        if (!m_open)
            return std::nullopt;
        m_open = false;
        return win::RECT{m_left, m_y, m_right, m_y - 1};
    }
    uint32_t colour() const { return m_colour; }

private:
    bool m_open = false;
    int32_t m_left = 0;
    int32_t m_right = 0;
    int32_t m_y = 0;
    uint32_t m_colour = 0;
};

// The dotted frame of the next zoom window on one device context.
void drawZoomFrame(win::HDC hdc, win::HPEN pen, const FractalFrame& f)
{
    const win::HGDIOBJ oldPen = win::SelectObject(hdc, pen);
    const win::HGDIOBJ oldBrush = win::SelectObject(hdc, win::GetStockObject(win::NULL_BRUSH));
    const win::COLORREF oldBk = win::SetBkColor(hdc, 0xFFFFFF);
    win::Rectangle(hdc, f.left, f.bottom, f.right, f.top);
    win::SelectObject(hdc, oldBrush);
    win::SelectObject(hdc, oldPen);
    win::SetBkColor(hdc, oldBk);
}

// The drawing context of the window after its messages were processed:
// null when the window, or its drawing context, went meanwhile. The context
// is known by its address only, never read before it is found again.
GRAPHICS* contextStillThere(const gui::WindowGuard<gui::WINDOW>& guard, std::uintptr_t before)
{
    gui::WINDOW* window = guard.get();
    if (!window || !window->HANDLE())
        return nullptr;
    const auto* device = dynamic_cast<const KitDevice*>(window);
    if (!device)
        return nullptr;
    GRAPHICS* now = device->drawingContext();
    if (!now || reinterpret_cast<std::uintptr_t>(now) != before || !now->_ODEVICE)
        return nullptr;
    return now;
}

} // namespace

OBJECTFRACTAL::OBJECTFRACTAL(GRAPHICS& graphics, double x, double y, double width, double height,
    AlignCode align, rt::ArrayRef params, bool pumpMessages)
    : OBJECTSHAPE(graphics)
    , _FX(singlePrecision(x))
    , _FY(singlePrecision(y))
    , _FWIDTH(singlePrecision(width))
    , _FHEIGHT(singlePrecision(height))
    , _NALIGN(static_cast<uint16_t>(align))
    , _APARAMS(fractalParameterArray(params))
    , _LPUMP(pumpMessages && graphics._ODEVICE && graphics._ODEVICE->deviceType() == kScreenDevice)
{ }

OBJECTFRACTAL::~OBJECTFRACTAL()
{
    _APARAMS.reset();
}

void OBJECTFRACTAL::DRAW()
{
    GRAPHICS* g = _OGRAPHICS;
    if (!g || !g->_ODEVICE)
        return;

    // A drawing that processes messages holds its window weakly: the window
    // may be closed, and its drawing context freed, inside the pump.
    gui::WindowGuard<gui::WINDOW> windowGuard;
    win::HWND hwnd = nullptr;
    bool pump = _LPUMP;
    if (pump) {
        gui::WINDOW* window = dynamic_cast<gui::WINDOW*>(g->_ODEVICE);
        pump = window && window->HANDLE();
        if (pump) {
            windowGuard = gui::WindowGuard<gui::WINDOW>(*window);
            hwnd = window->HANDLE();
        }
    }
    std::optional<FractalRegistration> registration;
    if (pump) {
        g_fractalRegistry.stopDrawingsIn(hwnd);
        registration.emplace(hwnd, _LSTOP);
    }

    // Rand(Seconds()): every drawing seeds its own generator with the time
    // of day.
    std::mt19937 engine(static_cast<uint32_t>(rt::Seconds() * 1000.0));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const std::vector<ColorRow> table = g_colorTable;

    const FractalSettings s = settleFractalParameters(*_APARAMS);

    int32_t x0 = whole(double(_FX) * g->world._FFACTORX) + g->world._NOFFSETX;
    int32_t y0 = whole(double(_FY) * g->world._FFACTORY) + g->world._NOFFSETY;
    const int32_t w = whole(double(_FWIDTH) * g->world._FFACTORX);
    const int32_t h = whole(double(_FHEIGHT) * g->world._FFACTORY);
    if (_NALIGN > 0)
        g->GETORIGINPOINT(x0, y0, w, h, _NALIGN);

    FractalColouring colours(s, g->colours._NLINECOLOR, g->colours._NBACKGRCOLOR, table);

    const FractalWindow window = fractalDrawingWindow(s, g->plane);
    g->plane._R4TOPV = window.top;
    g->plane._R4BOTTOMV = window.bottom;
    g->plane._R4LEFTV = window.left;
    g->plane._R4RIGHTV = window.right;

    FractalPixelOrder order(s.pixelOrder, w, h, [&] { return uniform(engine); });
    const bool zooms = fractalZoomScores(s.zoomMode);
    const bool scores = zooms && order.order() != 4;
    FractalDetailScore detail(s.detailMeasure, s.segments, w);

    const int32_t rasterMode = g->attributes._NRASTERMODE;
    RasterModeHold raster1, raster2;
    win::HDC dc1 = SELECTDRAWDC(1);
    win::HDC dc2 = SELECTDRAWDC(2);
    raster1.hold(dc1, rasterMode);
    raster2.hold(dc2, rasterMode);

    const FractalRule rule{s.iterations, s.escapeLimit, s.factor, s.formula};
    const std::uintptr_t context = reinterpret_cast<std::uintptr_t>(g);
    std::optional<int> quit;
    RunBrush brush;
    PixelRun run;
    FractalPumpGate gate;
    // Painted pixels that follow each other in a device row in one colour
    // are filled together: the same pixels in the same colour, with one
    // call instead of one per pixel. A run is filled before any message is
    // processed, so everything painted before a pump is on the device.
    const auto flush = [&] {
        if (const std::optional<win::RECT> box = run.take()) {
            const win::HBRUSH fill = brush.of(run.colour());
            if (dc1)
                win::FillRect(dc1, &*box, fill);
            if (dc2)
                win::FillRect(dc2, &*box, fill);
        }
    };
    bool stopped = false;
    for (int32_t step = 0; step < h && !stopped; ++step) {
        for (int32_t t = 0; t < w; ++t) {
            const FractalPixel p = order.pixel(step, t);
            const float x = fractalPlaneCoordinate(window.left, window.right, float(p.col), w);
            const float y = fractalPlaneCoordinate(window.bottom, window.top, float(p.row), h);
            const FractalOutcome outcome = s.mandelbrot
                ? iterateFractalPoint(x, y, x, y, rule)
                : iterateFractalPoint(x, y, s.constantReal, s.constantImaginary, rule);
            if (scores)
                detail.score(p.col, p.row, outcome.steps, s.iterations, order.positive());
            const std::optional<uint32_t> colour = colours.colourOf(outcome);
            if (!colour)
                continue;
            if (pump && gate.due()) {
                flush();
                // Nothing of the window is held across the pump; afterwards
                // the window, its drawing context and both device contexts
                // are looked up again.
                _OGRAPHICS = nullptr;
                quit = APPLICATIONEXECCLOSEONQUIT();
                gate.ran();
                g = contextStillThere(windowGuard, context);
                if (!g) {
                    // The window went: its device contexts went with it, so
                    // nothing more is painted or given back to them.
                    brush.release();
                    if (quit)
                        win::PostQuitMessage(*quit);
                    return;
                }
                _OGRAPHICS = g;
                if (quit) {
                    stopped = true;
                    break;
                }
                dc1 = SELECTDRAWDC(1);
                dc2 = SELECTDRAWDC(2);
                raster1.hold(dc1, rasterMode);
                raster2.hold(dc2, rasterMode);
            }
            if (!run.extend(x0 + p.col, y0 + p.row, *colour)) {
                flush();
                run.start(x0 + p.col, y0 + p.row, *colour);
            }
            if (*_LSTOP) {
                stopped = true;
                break;
            }
        }
        if (*_LSTOP)
            stopped = true;
    }
    flush();
    brush.release();

    // A drawing ended by WM_QUIT stores no zoom window: it did not finish.
    if (zooms && !quit) {
        const auto frame = fractalZoomStep(detail, window, w, h, s.frame == 1, g->plane);
        if (frame) {
            const FractalFrame f{frame->left + x0, frame->bottom + y0, frame->right + x0, frame->top + y0};
            const win::HPEN pen = win::CreatePen(win::PS_DOT, 1, 0);
            if (dc1)
                drawZoomFrame(dc1, pen, f);
            if (dc2)
                drawZoomFrame(dc2, pen, f);
            win::DeleteObject(pen);
        }
    }
    raster1.release();
    raster2.release();
    registration.reset();
    // The quit goes back to the queue for the application's loop once the
    // drawing has unwound.
    if (quit)
        win::PostQuitMessage(*quit);
}

} // namespace graphics
