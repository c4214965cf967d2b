// What a DC draws on for one call: the pixels of its bitmap or of a window's
// surface, where its device origin lies in them, and its clip.
#pragma once

#include "win/gdi/state/surface_provider.h"

#include <QRect>
#include <QRegion>
#include <memory>
#include <optional>

namespace win::detail {

struct DeviceContext;

struct DrawTarget {
    PixelRows rows;
    // Device (0, 0) lies at this pixel of the rows: a CS_PARENTDC window's
    // origin in its parent's surface.
    QPoint offset;
    bool monochrome = false;
    // A window's surface: the window and who shows its changes.
    HWND surfaceOwner = nullptr;
    SurfaceProvider* surfaces = nullptr;
    // An 8-bit DIB section, whose indexes follow what is drawn on its rows.
    Bitmap* indexed = nullptr;
    // Holds the pixels of a captured window picture.
    std::shared_ptr<const void> keeper;

    uint32_t* at(int x, int y) const { return rows.row(y + offset.y()) + x + offset.x(); }

    // The device pixels the call may change or read.
    const QRegion& clip() const { return m_clip; }
    const QRect& clipBox() const { return m_clipBox; }
    // The clip is its bounding box: pixels are tested against the box alone.
    bool clipIsBox() const { return m_clipIsBox; }
    void setClip(QRegion clip);
    bool contains(int x, int y) const
    {
        if (!m_clipIsBox)
            return m_clip.contains(QPoint(x, y));
        return x >= m_clipBox.left() && x <= m_clipBox.right() && y >= m_clipBox.top()
            && y <= m_clipBox.bottom();
    }

    // Shows changed device pixels on the screen, or gives them their index
    // in an 8-bit DIB section.
    void changed(const QRect& device) const
    {
        if (surfaces && surfaceOwner)
            surfaces->surfaceChanged(surfaceOwner, device.translated(offset));
        if (indexed)
            indexed->matchIndexes(device.translated(offset));
    }

private:
    QRegion m_clip;
    QRect m_clipBox;
    bool m_clipIsBox = true;
};

// A memory DC's target kept between its calls, with the bitmap and clip it
// was made from: while they stay the same it still holds.
struct KeptTarget {
    bool made = false;
    std::weak_ptr<Bitmap> bitmap;
    std::optional<QRegion> clip;
    std::optional<DrawTarget> target;
};

// Makes the DC's target anew and keeps it (see drawTarget() in dc_state.h).
const DrawTarget* remadeTarget(DeviceContext& dc);
// The whole surface, whatever the clip: what a blit reads. A window DC's is
// a picture of the window as the screen shows it (SurfaceProvider).
std::optional<DrawTarget> sourceTarget(DeviceContext& dc);
// The device pixels of the surface itself (no clip); empty when none.
QRect surfaceBounds(DeviceContext& dc);

} // namespace win::detail
