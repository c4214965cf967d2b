/*
 * Builds and updates the chain that turns a file's logical coordinates into the target DC's
 * logical units. The constructor fixes the device axes, which stretch the reference box onto the
 * playback rectangle. Every change of map mode, window, viewport or restored state ends in remap,
 * which folds the window and viewport scales and origins into `m_x` and `m_y` on top of those
 * device axes. World-transform changes stay in the Mapping fields and are applied point by point.
 * Saved states hold a whole Mapping copy together with the DC level it pairs with.
 */
#include "win/metafile/playback_mapping.h"

#include "win/metafile/emf_records.h"

#include <algorithm>
#include <cmath>

namespace win::detail::emf {

namespace {

// Points further out than this are of no use on any device and would
// overflow the layer's arithmetic.
constexpr double kCoordinateLimit = 1 << 26;
// SAVEDC records beyond this depth are ignored, so that a file cannot make
// the DC keep an unbounded stack.
constexpr size_t kSaveDepthLimit = 1024;

} // namespace

int toInt(double value)
{
    // NaN and infinities give 0, and finite values are clamped to ±2^26 before rounding, so the
    // int cast cannot overflow; for example, 1e9 becomes 67108864.
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::lround(std::clamp(value, -kCoordinateLimit, kCoordinateLimit)));
}

ReferenceBox referenceBoxOf(const Header& header)
{
    // A reference device without a size (some producers write none) is
    // taken as a 96 dpi screen.
    const bool sized = header.device.cx > 0 && header.device.cy > 0 && header.millimetres.cx > 0
        && header.millimetres.cy > 0;
    ReferenceBox box;
    box.pixelsPerMmX = sized ? double(header.device.cx) / header.millimetres.cx : 96 / 25.4;
    box.pixelsPerMmY = sized ? double(header.device.cy) / header.millimetres.cy : 96 / 25.4;
    // rclFrame is in hundredths of a millimetre, so dividing by 100 gives millimetres and the
    // pixels-per-mm factor gives reference pixels. For example, a frame right of 21000 at 96 dpi
    // gives 210 × 3.78 ≈ 793.7.
    box.left = header.frame.left / 100.0 * box.pixelsPerMmX;
    box.right = header.frame.right / 100.0 * box.pixelsPerMmX;
    box.top = header.frame.top / 100.0 * box.pixelsPerMmY;
    box.bottom = header.frame.bottom / 100.0 * box.pixelsPerMmY;
    if (box.right - box.left <= 0 || box.bottom - box.top <= 0) {
        // The bounds are inclusive pixels.
        box.left = header.bounds.left;
        // For example, bounds from 0 to 99 become a box 100 pixels wide.
        box.right = double(header.bounds.right) + 1;
        box.top = header.bounds.top;
        box.bottom = double(header.bounds.bottom) + 1;
    }
    return box;
}

PlaybackMapping::PlaybackMapping(const Header& header, const RECT& rect)
    : PlaybackMapping(referenceBoxOf(header), rect)
{ }

PlaybackMapping::PlaybackMapping(const ReferenceBox& box, const RECT& rect)
    : m_pixelsPerMmX(box.pixelsPerMmX)
    , m_pixelsPerMmY(box.pixelsPerMmY)
{
    const double width = box.right - box.left;
    const double height = box.bottom - box.top;
    // An empty box keeps scale 1 instead of dividing by zero. For example, a box 793.7 pixels wide
    // onto a rect 400 units wide gives a scaleX of about 0.504, and the offset places box.left at
    // rect.left.
    const double scaleX = width > 0 ? (double(rect.right) - rect.left) / width : 1;
    const double scaleY = height > 0 ? (double(rect.bottom) - rect.top) / height : 1;
    m_deviceX = {scaleX, rect.left - box.left * scaleX};
    m_deviceY = {scaleY, rect.top - box.top * scaleY};
    remap();
}

void PlaybackMapping::remap()
{
    // Window extents are never zero here: they start at 1, setMapMode sets 1 or a positive value,
    // setExtent rejects zero, and restore only brings back states built the same way.
    double scaleX = m_mapping.viewportExtX / m_mapping.windowExtX;
    double scaleY = m_mapping.viewportExtY / m_mapping.windowExtY;
    if (m_mapping.mode == MM_ISOTROPIC) {
        // Isotropic mode takes the smaller magnitude for both axes and keeps each sign, so units
        // stay square; for example, scales 2 and -0.5 become 0.5 and -0.5.
        const double common = std::min(std::fabs(scaleX), std::fabs(scaleY));
        scaleX = std::copysign(common, scaleX);
        scaleY = std::copysign(common, scaleY);
    }
    // page -> reference device -> the DC's logical units.
    m_x = {scaleX * m_deviceX.scale, m_deviceX((m_mapping.viewportOrgX - m_mapping.windowOrgX * scaleX))};
    m_y = {scaleY * m_deviceY.scale, m_deviceY((m_mapping.viewportOrgY - m_mapping.windowOrgY * scaleY))};
}

void PlaybackMapping::setMapMode(int mode)
{
    // Units per millimetre of the metric modes.
    double perMm = 0;
    // MM_TEXT gives one logical unit per reference pixel. MM_ISOTROPIC starts with the same
    // 10-per-mm extents as MM_LOMETRIC, and MM_ANISOTROPIC keeps the current extents. An unknown
    // mode changes nothing, not even the stored mode.
    switch (mode) {
    case MM_TEXT:
        m_mapping.windowExtX = m_mapping.windowExtY = 1;
        m_mapping.viewportExtX = m_mapping.viewportExtY = 1;
        break;
    case MM_LOMETRIC:
    case MM_ISOTROPIC:
        perMm = 10;
        break;
    case MM_HIMETRIC:
        perMm = 100;
        break;
    case MM_LOENGLISH:
        perMm = 100 / 25.4;
        break;
    case MM_HIENGLISH:
        perMm = 1000 / 25.4;
        break;
    case MM_TWIPS:
        perMm = 1440 / 25.4;
        break;
    case MM_ANISOTROPIC:
        break;
    default:
        return;
    }
    if (perMm > 0) {
        // y upwards, as the metric modes have it.
        m_mapping.windowExtX = perMm;
        m_mapping.windowExtY = perMm;
        m_mapping.viewportExtX = m_pixelsPerMmX;
        // The negative viewport y extent flips the axis. For example, MM_HIMETRIC at 96 dpi maps
        // 100 units onto 3.78 pixels, so one unit is about 0.0378 pixels.
        m_mapping.viewportExtY = -m_pixelsPerMmY;
    }
    m_mapping.mode = mode;
    remap();
}

void PlaybackMapping::setExtent(bool window, double cx, double cy)
{
    // Extents change only in the two scalable modes; in any other mode the record is ignored.
    if (m_mapping.mode != MM_ISOTROPIC && m_mapping.mode != MM_ANISOTROPIC)
        return;
    if (cx == 0 || cy == 0 || !std::isfinite(cx) || !std::isfinite(cy))
        return;
    (window ? m_mapping.windowExtX : m_mapping.viewportExtX) = cx;
    (window ? m_mapping.windowExtY : m_mapping.viewportExtY) = cy;
    remap();
}

void PlaybackMapping::scaleExtent(
    bool window, double xNumerator, double xDenominator, double yNumerator, double yDenominator)
{
    if (xDenominator == 0 || yDenominator == 0)
        return;
    const double cx = window ? m_mapping.windowExtX : m_mapping.viewportExtX;
    const double cy = window ? m_mapping.windowExtY : m_mapping.viewportExtY;
    // The quotients are truncated toward zero, and a result of 0 is then rejected by setExtent.
    // For example, an extent of 3 scaled by 1/4 gives 0, so the extent stays 3.
    setExtent(window, std::trunc(cx * xNumerator / xDenominator), std::trunc(cy * yNumerator / yDenominator));
}

void PlaybackMapping::setOrigin(bool window, double x, double y)
{
    (window ? m_mapping.windowOrgX : m_mapping.viewportOrgX) = x;
    (window ? m_mapping.windowOrgY : m_mapping.viewportOrgY) = y;
    remap();
}

void PlaybackMapping::offsetOrigin(bool window, double dx, double dy)
{
    const double x = window ? m_mapping.windowOrgX : m_mapping.viewportOrgX;
    const double y = window ? m_mapping.windowOrgY : m_mapping.viewportOrgY;
    setOrigin(window, x + dx, y + dy);
}

void PlaybackMapping::modifyWorld(uint32_t mode, double m11, double m22, double dx, double dy)
{
    // Identity needs no operands, so it applies even when they are not finite.
    if (mode != MWT_IDENTITY
        && !(std::isfinite(m11) && std::isfinite(m22) && std::isfinite(dx) && std::isfinite(dy)))
        return;
    // No remap follows, because x(), y(), scaleX() and scaleY() read the world fields directly.
    Mapping& m = m_mapping;
    switch (mode) {
    case MWT_IDENTITY:
        m.worldScaleX = m.worldScaleY = 1;
        m.worldOffsetX = m.worldOffsetY = 0;
        break;
    case MWT_LEFTMULTIPLY: // the new transform first, then the old one
        // The new transform comes first: p becomes oldScale * (m11 * p + dx) + oldOffset, so the
        // offset gains dx * oldScale and the scales multiply.
        m.worldOffsetX += dx * m.worldScaleX;
        m.worldOffsetY += dy * m.worldScaleY;
        m.worldScaleX *= m11;
        m.worldScaleY *= m22;
        break;
    case MWT_RIGHTMULTIPLY: // the old transform first
        // The old transform comes first: p becomes m11 * (oldScale * p + oldOffset) + dx.
        m.worldOffsetX = m.worldOffsetX * m11 + dx;
        m.worldOffsetY = m.worldOffsetY * m22 + dy;
        m.worldScaleX *= m11;
        m.worldScaleY *= m22;
        break;
    case MWT_SET:
        m.worldScaleX = m11;
        m.worldScaleY = m22;
        m.worldOffsetX = dx;
        m.worldOffsetY = dy;
        break;
    default:
        return;
    }
}

bool PlaybackMapping::canSave() const
{
    return m_saved.size() < kSaveDepthLimit;
}

void PlaybackMapping::save(int level)
{
    m_saved.push_back({m_mapping, level});
}

std::optional<int> PlaybackMapping::restore(int32_t relative)
{
    // Negative: that many states back; positive: the state of that number.
    const int64_t size = static_cast<int64_t>(m_saved.size());
    // For example, with three saved states, relative -1 keeps 2 and restores the latest state,
    // m_saved[2]; relative 1 keeps 0 and restores the first state, dropping all of them. Relative
    // 0 gives -1 and is ignored.
    const int64_t keep = relative < 0 ? size + relative : int64_t{relative} - 1;
    if (keep < 0 || keep >= size)
        return std::nullopt;
    const SavedState state = m_saved[static_cast<size_t>(keep)];
    // The restored state and every state above it are dropped.
    m_saved.resize(static_cast<size_t>(keep));
    m_mapping = state.mapping;
    remap();
    return state.level;
}

} // namespace win::detail::emf
