// Inside the layer: the icons and cursors behind HICON and HCURSOR handles.
// Windows keeps both as one kind of object (an HCURSOR is an HICON), and so
// does the layer: one table, one id space.
#pragma once

#include "win/core/basic_types.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <map>
#include <optional>
#include <unordered_map>

namespace win::detail {

struct IconImage {
    // Null for a system cursor, which Qt draws itself.
    QPixmap pixmap;
    std::optional<Qt::CursorShape> shape;
    QPoint hotSpot;
    bool cursor = false;
    // A system icon or cursor: shared by every caller and never destroyed.
    bool shared = false;
};

// Lives in the layer state; handles are never reused.
class IconTable {
public:
    HICON add(IconImage image);
    // Null for a handle that names nothing.
    const IconImage* find(HICON handle) const;
    // False for a handle that names nothing; a shared one stays.
    bool destroy(HICON handle);
    // The shared icon or cursor with that resource number, made on first
    // use; null for a number the layer does not know.
    HICON system(WORD id, bool cursor);

    // What SetCursor last set; the arrow before anything was.
    HCURSOR currentCursor();
    void setCurrentCursor(HCURSOR cursor) { m_current = cursor; }

private:
    std::unordered_map<uintptr_t, IconImage> m_images;
    std::map<std::pair<bool, WORD>, HICON> m_system;
    std::optional<HCURSOR> m_current;
    uintptr_t m_next = 1;
};

// The application's icons and cursors, part of the layer's state (see
// layer_state.h).
IconTable& iconTable();

} // namespace win::detail

namespace win {

// A null QIcon for a handle that names no icon or a system cursor.
QIcon qiconOf(HICON icon);
// What Qt shows for a cursor (an icon has its hot spot in the middle); the
// arrow for a handle that names nothing.
QCursor qcursorOf(HCURSOR cursor);

} // namespace win
