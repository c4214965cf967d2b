// The update regions of windows and the sending of WM_PAINT when Qt's event
// queue has nothing else to do (see paint_cycle.h).
#pragma once

#include "win/core/basic_types.h"
#include "win/core/gdi_handles.h"

#include <QRegion>
#include <unordered_map>
#include <vector>

class QObject;

namespace win::detail {

class UpdateQueue {
public:
    // Timers of the dispatch belong to `context`.
    explicit UpdateQueue(QObject* context);
    UpdateQueue(const UpdateQueue&) = delete;
    UpdateQueue& operator=(const UpdateQueue&) = delete;

    // Client coordinates; the region is cut to the client area.
    void invalidate(HWND hwnd, const QRegion& region, bool erase);
    void validate(HWND hwnd, const QRegion& region);
    void validateAll(HWND hwnd);
    QRegion region(HWND hwnd) const;
    bool needsErase(HWND hwnd) const;
    void erased(HWND hwnd);

    // Sends WM_PAINT to the windows invalidated since they were last sent
    // one, parents before their children and siblings from the bottom of the
    // z-order up. A procedure may run a modal loop inside WM_PAINT:
    // the loop's own passes paint the other windows meanwhile; a window is
    // never sent WM_PAINT again while its WM_PAINT runs, and is painted after
    // it when it was invalidated meanwhile.
    void dispatch();

private:
    struct Entry {
        QRegion region;
        bool erase = false;
        bool pending = false; // invalidated since the last WM_PAINT
    };
    void schedule();
    bool isPending(HWND hwnd) const;

    QObject* m_context;
    std::unordered_map<uintptr_t, Entry> m_entries;
    bool m_scheduled = false;
    // The windows whose WM_PAINT of a dispatch runs now, the innermost last.
    std::vector<HWND> m_painting;
};

// The application's update regions, part of the layer's state (see
// layer_state.h).
UpdateQueue& updateQueue();

} // namespace win::detail
