// The mapping a metafile keeps while it plays: its map mode, window and
// viewport, the world transform taken as scale and offset, and the states
// SAVEDC keeps of them. It turns the file's logical coordinates into the
// target DC's logical units, through the file's reference device stretched
// onto the rectangle it is played into. The player asks it for points,
// lengths and scales; the DC's own mapping applies after that.
#pragma once

#include "win/core/basic_types.h"
#include "win/gdi/state/mapping_modes.h"
#include "win/metafile/emf_reader.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace win::detail::emf {

// A coordinate or length in the DC's units, rounded and kept to what the
// layer's arithmetic takes; 0 for what is not a number.
int toInt(double value);

// The part of a file's reference device that goes onto the rectangle it is
// played into, in the reference device's pixels, and how many of those
// pixels make a millimetre.
struct ReferenceBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    double pixelsPerMmX = 96 / 25.4, pixelsPerMmY = 96 / 25.4;
};

// An enhanced metafile's frame (its rclFrame, or its rclBounds when the
// frame has no size) in its reference device's pixels.
ReferenceBox referenceBoxOf(const Header& header);

class PlaybackMapping {
public:
    // The file's frame (its rclFrame, or its rclBounds when the frame has no
    // size) goes onto `rect`, in the DC's logical units.
    PlaybackMapping(const Header& header, const RECT& rect);
    // The box goes onto `rect`; the file's mapping starts as MM_TEXT.
    PlaybackMapping(const ReferenceBox& box, const RECT& rect);

    POINT point(double vx, double vy) const { return {toInt(x(vx)), toInt(y(vy))}; }
    // A point in the reference device's pixels: only the frame's stretch
    // applies.
    POINT devicePoint(double px, double py) const { return {toInt(m_deviceX(px)), toInt(m_deviceY(py))}; }
    // How long a logical unit of the file is in the DC's units, per axis.
    double scaleX() const { return m_x.scale * m_mapping.worldScaleX; }
    double scaleY() const { return m_y.scale * m_mapping.worldScaleY; }
    double lengthScale() const { return (std::fabs(scaleX()) + std::fabs(scaleY())) / 2; }
    // How long a reference-device pixel is in the DC's units, per axis.
    double deviceScaleX() const { return m_deviceX.scale; }
    double deviceScaleY() const { return m_deviceY.scale; }

    void setMapMode(int mode);
    void setExtent(bool window, double cx, double cy);
    void scaleExtent(
        bool window, double xNumerator, double xDenominator, double yNumerator, double yDenominator);
    void setOrigin(bool window, double x, double y);
    void offsetOrigin(bool window, double dx, double dy);
    // The world transform's scale and offset, combined as `mode` (MWT_*)
    // says; the shear is left out.
    void modifyWorld(uint32_t mode, double m11, double m22, double dx, double dy);

    // SAVEDC: whether another state may be kept, and keeping it with the
    // DC's save level that goes with it.
    bool canSave() const;
    void save(int level);
    // RESTOREDC: back to the state `relative` names; the DC's save level to
    // restore, nothing when no such state was kept.
    std::optional<int> restore(int32_t relative);

private:
    // v -> v * scale + offset.
    struct Axis {
        double scale = 1;
        double offset = 0;
        double operator()(double v) const { return v * scale + offset; }
    };

    // The metafile's own mapping from its logical units to its reference
    // device's pixels.
    struct Mapping {
        int mode = MM_TEXT;
        double windowOrgX = 0, windowOrgY = 0, windowExtX = 1, windowExtY = 1;
        double viewportOrgX = 0, viewportOrgY = 0, viewportExtX = 1, viewportExtY = 1;
        double worldScaleX = 1, worldScaleY = 1, worldOffsetX = 0, worldOffsetY = 0;
    };

    struct SavedState {
        Mapping mapping;
        int level = 0;
    };

    void remap();
    double x(double vx) const { return m_x(vx * m_mapping.worldScaleX + m_mapping.worldOffsetX); }
    double y(double vy) const { return m_y(vy * m_mapping.worldScaleY + m_mapping.worldOffsetY); }

    Axis m_deviceX, m_deviceY; // reference-device pixels to the DC's logical units
    double m_pixelsPerMmX, m_pixelsPerMmY;
    Mapping m_mapping;
    Axis m_x, m_y; // the file's page units (after the world transform) to the DC's
    std::vector<SavedState> m_saved;
};

} // namespace win::detail::emf
