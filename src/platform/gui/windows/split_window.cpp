/*
 * Keeps each axis of the layout as fractions of the space the splitters leave, and turns them into
 * pixels only when needed. placesAlong maps fractions and an extent to pane spans and splitter
 * positions; layoutPanes moves splitters and clients there; paneArea reports one pane's box.
 * Clients are held in pane order, left to right then top to bottom, so pane n lies in column (n -
 * 1) % across and row (n - 1) / across. Splitters are made lazily and report drags back through
 * showSplitterAt and dropSplitterAt; a drop rewrites one fraction and lays everything out again.
 * Because shares are stored rather than pixels, a resize keeps each pane's share.
 */
#include "gui/windows/split_window.h"

#include "win/window.h"
#include "win/window/window_geometry.h"

#include <algorithm>
#include <cmath>

namespace gui {

namespace {

int panesOnAxis(win::LONG wanted)
{
    // For example, 0 or a negative count gives 1, and 40 gives 16.
    return static_cast<int>(std::clamp<win::LONG>(wanted, 1, SPLITWINDOW::kMostPanes));
}

// Inner edges that give `panes` panes of equal share.
std::vector<double> evenEdges(int panes)
{
    // For 4 panes the edges are 0.25, 0.5 and 0.75; a single pane gives no edges and so no
    // splitter.
    std::vector<double> edges;
    for (int k = 1; k < panes; ++k)
        edges.push_back(static_cast<double>(k) / panes);
    return edges;
}

constexpr win::UINT kPlaceOnly = win::SWP_NOZORDER | win::SWP_NOACTIVATE;

} // namespace

// m_clients is sized from m_columnEdges, which works because m_columnEdges is declared, and so
// initialised, first.
SPLITWINDOW::SPLITWINDOW(WINDOW* owner, bool dragColumns, bool dragRows, int panesAcross)
    : CHILDAPPWINDOW(owner)
    , m_dragColumns(dragColumns)
    , m_dragRows(dragRows)
    , m_columnEdges(evenEdges(panesOnAxis(panesAcross)))
    , m_clients(m_columnEdges.size() + 1)
{ }

SPLITWINDOW::~SPLITWINDOW()
{
    // Splitter windows are destroyed here, while the vectors that own their objects still exist.
    SPLITWINDOW::DESTROY();
}

DIMENSION SPLITWINDOW::LAYOUT() const
{
    return {static_cast<win::LONG>(m_columnEdges.size() + 1), static_cast<win::LONG>(m_rowEdges.size() + 1)};
}

void SPLITWINDOW::setLayout(DIMENSION layout)
{
    const int across = panesOnAxis(layout.width);
    const int down = panesOnAxis(layout.height);
    m_columnEdges = evenEdges(across);
    m_rowEdges = evenEdges(down);
    // At most 16 by 16, so at most 256 panes.
    const size_t panes = static_cast<size_t>(across) * static_cast<size_t>(down);
    // Clients keep their pane number, not their place: going from 3 across to 2 across moves the
    // client of pane 3 from the first row to the second.
    for (size_t n = panes; n < m_clients.size(); ++n) {
        if (WINDOW* client = m_clients[n].get())
            client->HIDE();
    }
    m_clients.resize(panes);
    layoutPanes();
}

bool SPLITWINDOW::SETPANECLIENT(WINDOW* client, int pane)
{
    // A window that has not been made yet cannot take clients.
    if (pane < 1 || static_cast<size_t>(pane) > m_clients.size() || !HANDLE())
        return false;
    // Only a direct child of this window is accepted, since layoutPanes places clients in this
    // window's client coordinates.
    if (client && (!client->HANDLE() || win::GetParent(client->HANDLE()) != HANDLE()))
        return false;
    // A client sits in at most one pane, so any earlier pane holding it is emptied first.
    for (WindowGuard<WINDOW>& held : m_clients) {
        if (client && held.get() == client)
            held.reset();
    }
    m_clients[static_cast<size_t>(pane - 1)] = client ? WindowGuard<WINDOW>(*client) : WindowGuard<WINDOW>();
    layoutPanes();
    return true;
}

WINDOW* SPLITWINDOW::GETPANECLIENT(int pane) const
{
    if (pane < 1 || static_cast<size_t>(pane) > m_clients.size())
        return nullptr;
    WINDOW* client = m_clients[static_cast<size_t>(pane - 1)].get();
    // A client whose window was destroyed is no client any more.
    return client && client->HANDLE() ? client : nullptr;
}

void SPLITWINDOW::SHOW(int showState)
{
    CHILDAPPWINDOW::SHOW(showState);
    layoutPanes();
}

void SPLITWINDOW::RESIZE(EVENT& event)
{
    CHILDAPPWINDOW::RESIZE(event);
    layoutPanes();
}

void SPLITWINDOW::DESTROY()
{
    if (!m_destroyed) {
        m_destroyed = true;
        // m_destroyed also stops layoutPanes, so a late SHOW or RESIZE cannot make splitters again
        // after they are destroyed.
        for (auto* splitters : {&m_columnSplitters, &m_rowSplitters}) {
            for (const std::unique_ptr<__SPLITVIEW>& splitter : *splitters)
                splitter->DESTROY();
        }
        m_clients.clear();
    }
    CHILDAPPWINDOW::DESTROY();
}

std::vector<__SPLITVIEW*> SPLITWINDOW::splitters() const
{
    std::vector<__SPLITVIEW*> made;
    for (const auto* splitters : {&m_columnSplitters, &m_rowSplitters}) {
        for (const std::unique_ptr<__SPLITVIEW>& splitter : *splitters)
            made.push_back(splitter.get());
    }
    return made;
}

win::RECT SPLITWINDOW::clientRect() const
{
    win::RECT client{};
    if (HANDLE())
        win::GetClientRect(HANDLE(), &client);
    return client;
}

SPLITWINDOW::AxisPlaces SPLITWINDOW::placesAlong(win::LONG extent, const std::vector<double>& edges)
{
    const auto panes = static_cast<win::LONG>(edges.size() + 1);
    // What the splitters leave; a canvas too small for them gives empty panes.
    const win::LONG usable = std::max<win::LONG>(0, extent - (panes - 1) * kSplitterThickness);
    std::vector<win::LONG> bounds{0};
    for (const double edge : edges) {
        // Bounds are clamped and kept rising, so no pane gets a negative length; edges 0.25 and
        // 0.5 over 396 give bounds 0, 99, 198, 396.
        const auto bound = static_cast<win::LONG>(std::lround(std::clamp(edge, 0.0, 1.0) * usable));
        bounds.push_back(std::max(bound, bounds.back()));
    }
    bounds.push_back(usable);
    AxisPlaces places;
    for (win::LONG i = 0; i < panes; ++i) {
        const auto at = static_cast<size_t>(i);
        // Pane i starts after i splitters: the example gives panes at 0, 103 and 206 with lengths
        // 99, 99 and 198, and splitters at 99 and 202, filling all 404 pixels.
        places.panes.push_back({bounds[at] + i * kSplitterThickness, bounds[at + 1] - bounds[at]});
        if (i > 0)
            places.splitters.push_back(bounds[at] + (i - 1) * kSplitterThickness);
    }
    return places;
}

BOUNDINGBOX SPLITWINDOW::paneArea(int pane) const
{
    if (pane < 1 || static_cast<size_t>(pane) > m_clients.size())
        return {};
    const win::RECT client = clientRect();
    const AxisPlaces columns = placesAlong(client.right, m_columnEdges);
    const AxisPlaces rows = placesAlong(client.bottom, m_rowEdges);
    const size_t across = columns.panes.size();
    // For example, with 3 panes across, pane 5 is column 1, row 1, both counted from 0.
    const Span column = columns.panes[static_cast<size_t>(pane - 1) % across];
    const Span row = rows.panes[static_cast<size_t>(pane - 1) / across];
    return {{column.start, flippedY(row.start, row.length, client.bottom)}, {column.length, row.length}};
}

void SPLITWINDOW::provideSplitters()
{
    const auto fill = [this](std::vector<std::unique_ptr<__SPLITVIEW>>& made, size_t needed, bool columns) {
        // Splitters are numbered from 1 in the order they are made; surplus ones are only hidden,
        // never freed, because a splitter's own handler may be running.
        while (made.size() < needed) {
            const auto index = static_cast<int>(made.size() + 1);
            made.push_back(makeSplitter(columns, index, columns ? m_dragColumns : m_dragRows));
        }
        for (size_t k = needed; k < made.size(); ++k)
            made[k]->HIDE();
    };
    fill(m_columnSplitters, m_columnEdges.size(), true);
    fill(m_rowSplitters, m_rowEdges.size(), false);
}

std::unique_ptr<__SPLITVIEW> SPLITWINDOW::makeSplitter(bool betweenColumns, int index, bool draggable)
{
    return std::make_unique<__SPLITVIEW>(*this, betweenColumns, index, draggable);
}

void SPLITWINDOW::layoutPanes()
{
    if (!HANDLE() || m_destroyed)
        return;
    const win::RECT client = clientRect();
    // A minimised window keeps its panes as they were.
    if (client.right <= 0 || client.bottom <= 0)
        return;
    provideSplitters();
    const AxisPlaces columns = placesAlong(client.right, m_columnEdges);
    const AxisPlaces rows = placesAlong(client.bottom, m_rowEdges);
    for (size_t k = 0; k < columns.splitters.size(); ++k) {
        __SPLITVIEW& splitter = *m_columnSplitters[k];
        // Column splitters span the full height and row splitters the full width, so they cross
        // each other.
        win::SetWindowPos(splitter.HANDLE(), nullptr, columns.splitters[k], 0, kSplitterThickness,
            client.bottom, kPlaceOnly | win::SWP_SHOWWINDOW);
    }
    for (size_t k = 0; k < rows.splitters.size(); ++k) {
        __SPLITVIEW& splitter = *m_rowSplitters[k];
        win::SetWindowPos(splitter.HANDLE(), nullptr, 0, rows.splitters[k], client.right, kSplitterThickness,
            kPlaceOnly | win::SWP_SHOWWINDOW);
    }
    const size_t across = columns.panes.size();
    // GETPANECLIENT skips empty panes and clients whose window is gone.
    for (size_t n = 0; n < m_clients.size(); ++n) {
        WINDOW* pane = GETPANECLIENT(static_cast<int>(n + 1));
        if (!pane)
            continue;
        const Span column = columns.panes[n % across];
        const Span row = rows.panes[n / across];
        // No SWP_SHOWWINDOW here: the program decides whether a client is shown.
        win::SetWindowPos(
            pane->HANDLE(), nullptr, column.start, row.start, column.length, row.length, kPlaceOnly);
    }
}

std::pair<win::LONG, win::LONG> SPLITWINDOW::splitterRange(const __SPLITVIEW& splitter) const
{
    const win::RECT client = clientRect();
    const bool columns = splitter.betweenColumns();
    const AxisPlaces places
        = placesAlong(columns ? client.right : client.bottom, columns ? m_columnEdges : m_rowEdges);
    // Splitter k lies between panes k - 1 and k (from 0): it may go from the
    // start of the one to the end of the other.
    const auto k = static_cast<size_t>(splitter.index());
    // A hidden surplus splitter from an earlier, larger layout has no neighbours in the current
    // one.
    if (k >= places.panes.size())
        return {0, 0};
    const Span before = places.panes[k - 1];
    const Span after = places.panes[k];
    return {before.start, after.start + after.length - kSplitterThickness};
}

void SPLITWINDOW::showSplitterAt(__SPLITVIEW& splitter, win::LONG place)
{
    const auto [lowest, highest] = splitterRange(splitter);
    // The max keeps clamp's lower bound no greater than its upper bound when the canvas is too
    // small to separate the neighbours.
    place = std::clamp(place, lowest, std::max(lowest, highest));
    const win::RECT client = clientRect();
    // Raised over the panes it passes.
    if (splitter.betweenColumns())
        win::SetWindowPos(splitter.HANDLE(), win::HWND_TOP, place, 0, kSplitterThickness, client.bottom,
            win::SWP_NOACTIVATE);
    else
        win::SetWindowPos(splitter.HANDLE(), win::HWND_TOP, 0, place, client.right, kSplitterThickness,
            win::SWP_NOACTIVATE);
}

void SPLITWINDOW::dropSplitterAt(__SPLITVIEW& splitter, win::LONG place)
{
    const auto [lowest, highest] = splitterRange(splitter);
    // A canvas too small to separate the neighbours leaves the drop without effect, so the shares
    // stay as they were.
    if (highest < lowest)
        return;
    place = std::clamp(place, lowest, highest);
    const win::RECT client = clientRect();
    const bool columns = splitter.betweenColumns();
    std::vector<double>& edges = columns ? m_columnEdges : m_rowEdges;
    const auto k = static_cast<size_t>(splitter.index());
    const auto panes = static_cast<win::LONG>(edges.size() + 1);
    const win::LONG usable = (columns ? client.right : client.bottom) - (panes - 1) * kSplitterThickness;
    if (k < 1 || k > edges.size() || usable <= 0)
        return;
    // Splitter k's leading edge is the bound of k panes plus the splitters before it.
    const win::LONG bound = place - static_cast<win::LONG>(k - 1) * kSplitterThickness;
    edges[k - 1] = static_cast<double>(bound) / static_cast<double>(usable);
    layoutPanes();
}

} // namespace gui
