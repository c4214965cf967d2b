/*
 * Keeps the GDI tables: drawing objects and DCs live in hash maps keyed by a number that is also
 * their handle. Objects and DCs take these numbers from one counter. The constructor makes the
 * stock objects first, so defaultState can select them into every DC that addDc creates later.
 * object() and dc() first try a one-entry cache of the entry found last and only then search the
 * map. The remove methods clear that cache when it names the entry they erase. A third map keeps
 * the single DC of each CS_OWNDC window.
 */
#include "win/gdi/state/gdi_state.h"

#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/text/device_font.h"

namespace win::detail {

namespace {

// The colour is kept as given, high byte included.
BrushRef solidBrush(COLORREF color)
{
    auto brush = std::make_shared<Brush>();
    brush->style = BS_SOLID;
    brush->color = color;
    return brush;
}

// Only style and colour are set; every other field keeps Pen's defaults. styleAsGiven holds the
// style as the DWORD a caller would pass.
PenRef cosmeticPen(int style, COLORREF color)
{
    auto pen = std::make_shared<Pen>();
    pen->lineStyle = style;
    pen->color = color;
    pen->styleAsGiven = static_cast<DWORD>(style);
    return pen;
}

} // namespace

GdiState::GdiState()
{
    // Each stock object is marked stock before it is stored, and its handle is filed under
    // GetStockObject's index so that stock() can find it.
    const auto addStock = [this](int index, GdiObject object) {
        object.stock = true;
        m_stock[index] = addObject(std::move(object));
    };
    addStock(WHITE_BRUSH, {solidBrush(RGB(255, 255, 255))});
    addStock(LTGRAY_BRUSH, {solidBrush(RGB(192, 192, 192))});
    addStock(GRAY_BRUSH, {solidBrush(RGB(128, 128, 128))});
    addStock(DKGRAY_BRUSH, {solidBrush(RGB(64, 64, 64))});
    addStock(BLACK_BRUSH, {solidBrush(RGB(0, 0, 0))});
    // BS_NULL with no colour: the hollow brush paints nothing.
    auto hollow = std::make_shared<Brush>();
    hollow->style = BS_NULL;
    addStock(NULL_BRUSH, {BrushRef(hollow)});
    addStock(WHITE_PEN, {cosmeticPen(PS_SOLID, RGB(255, 255, 255))});
    addStock(BLACK_PEN, {cosmeticPen(PS_SOLID, RGB(0, 0, 0))});
    addStock(NULL_PEN, {cosmeticPen(PS_NULL, RGB(0, 0, 0))});
    // Every stock font is described by stockLogFont, the same source selectedLogFont falls back
    // on.
    for (int font : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT,
             SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT})
        addStock(font, {FontRef(std::make_shared<Font>(Font{stockLogFont(font)}))});
    addStock(DEFAULT_PALETTE, {PaletteRef(std::make_shared<Palette>(Palette::systemDefault()))});
    // Kept apart from m_stock, so no GetStockObject index reaches it; only defaultState selects
    // it, and only for memory DCs.
    m_defaultBitmap = addObject({BitmapRef(std::make_shared<Bitmap>(1, 1, true)), true});
}

HGDIOBJ GdiState::addObject(GdiObject object)
{
    // Ids start at 0x100 and only grow, so a removed object's handle never names a later one.
    const uintptr_t id = nextId();
    m_objects.emplace(id, std::move(object));
    return handleOfId<HGDIOBJ>(id);
}

GdiObject* GdiState::findObject(HGDIOBJ handle)
{
    const auto found = m_objects.find(idOfHandle(handle));
    if (found == m_objects.end())
        return nullptr;
    // The pointer stays valid until the entry is erased, because unordered_map does not move its
    // elements when it rehashes.
    m_lastObject = &found->second;
    m_lastObjectId = found->first;
    return m_lastObject;
}

void GdiState::removeObject(HGDIOBJ handle)
{
    // The cache is cleared before the erase, so object() can never return the freed entry.
    if (m_lastObject && m_lastObjectId == idOfHandle(handle))
        m_lastObject = nullptr;
    // Erasing an unknown handle does nothing.
    m_objects.erase(idOfHandle(handle));
}

HGDIOBJ GdiState::stock(int index) const
{
    const auto found = m_stock.find(index);
    return found == m_stock.end() ? nullptr : found->second;
}

DcState GdiState::defaultState(DcKind kind)
{
    DcState state;
    // The lambda deduces the reference type from the selection and dereferences objectAs without a
    // check. This relies on the constructor having made every stock handle with the right kind of
    // object.
    const auto select = [this](auto& selection, HGDIOBJ handle) {
        using Ref = std::remove_cvref_t<decltype(selection.object)>;
        selection.handle = handle;
        selection.object = *objectAs<Ref>(*this, handle);
    };
    select(state.pen, stock(BLACK_PEN));
    select(state.brush, stock(WHITE_BRUSH));
    select(state.font, stock(SYSTEM_FONT));
    select(state.palette, stock(DEFAULT_PALETTE));
    // Only memory DCs start with a bitmap; other kinds keep DcState's default bitmap selection.
    if (kind == DcKind::Memory)
        select(state.bitmap, m_defaultBitmap);
    return state;
}

DeviceContext& GdiState::addDc(DcKind kind, HWND window)
{
    // DCs draw from the same counter as objects, so an HDC never equals a live HGDIOBJ.
    const uintptr_t id = nextId();
    auto dc = std::make_unique<DeviceContext>();
    dc->handle = handleOfId<HDC>(id);
    dc->kind = kind;
    dc->window = window;
    dc->state = defaultState(kind);
    // The reference is taken before the unique_ptr moves into the map. The DeviceContext itself
    // stays where it is on the heap, so the reference holds until removeDc.
    DeviceContext& added = *dc;
    m_dcs.emplace(id, std::move(dc));
    return added;
}

DeviceContext* GdiState::findDc(HDC hdc)
{
    const auto found = m_dcs.find(idOfHandle(hdc));
    if (found == m_dcs.end())
        return nullptr;
    // The map holds unique_ptrs, so this cached pointer survives rehashing.
    m_lastDc = found->second.get();
    return m_lastDc;
}

void GdiState::removeDc(HDC hdc)
{
    if (m_lastDc && m_lastDc->handle == hdc)
        m_lastDc = nullptr;
    m_dcs.erase(idOfHandle(hdc));
}

HDC GdiState::ownDc(HWND hwnd) const
{
    const auto found = m_ownDcs.find(idOfHandle(hwnd));
    return found == m_ownDcs.end() ? nullptr : found->second;
}

void GdiState::setOwnDc(HWND hwnd, HDC hdc)
{
    // A null hdc only forgets the window's DC and does not delete it. removeOwnDc deletes it as
    // well.
    if (hdc)
        m_ownDcs[idOfHandle(hwnd)] = hdc;
    else
        m_ownDcs.erase(idOfHandle(hwnd));
}

void GdiState::removeOwnDc(HWND hwnd)
{
    const auto found = m_ownDcs.find(idOfHandle(hwnd));
    if (found == m_ownDcs.end())
        return;
    // The DC itself is deleted, not just its entry for the window.
    removeDc(found->second);
    m_ownDcs.erase(found);
}

} // namespace win::detail
