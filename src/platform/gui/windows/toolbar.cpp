/*
 * Keeps a list of toolbar items and mirrors it into a native toolbar control once one exists. Each
 * append stores a TOOLBARITEM in m_items and adds the matching control button at once only when
 * the handle exists. attachTo creates the control, sends the image size, loads the standard images
 * and then replays every stored item, so items appended earlier still appear. State changes update
 * the stored item first and then send TB_SETSTATE keyed by the menu item id. Each bitmap is added
 * to the control's image list once, and m_bitmapImages remembers its first index.
 */
#include "gui/windows/toolbar.h"

#include "win/controls/toolbar.h"
#include "win/window.h"

#include <algorithm>

namespace gui {

namespace {

// The width of a bitmap's strip in images of the button size.
int imagesIn(const gui::BITMAP& bitmap, const DIMENSION& imageSize)
{
    // Integer division drops any leftover width: a 50-pixel strip of 16-pixel images holds 3. An
    // image width of zero or less gives 0 instead of dividing by it.
    return imageSize.width > 0 ? bitmap.SIZE().width / imageSize.width : 0;
}

} // namespace

// Made with no owner and no native window; attachTo supplies both.
TOOLBAR::TOOLBAR()
    : WINDOW(nullptr)
{ }

// The item is stored even without a control so attachTo can add it later; with a control, the
// vector's copy is added now.
void TOOLBAR::APPENDITEM(int buttonNumber, int menuItemId)
{
    TOOLBARITEM item;
    item.buttonNumber = buttonNumber;
    item.menuItemId = menuItemId;
    m_items.push_back(item);
    if (HANDLE())
        addButton(m_items.back());
}

void TOOLBAR::APPENDITEM(
    int buttonNumber, int menuItemId, std::shared_ptr<gui::BITMAP> bitmap, int imageNumber)
{
    TOOLBARITEM item;
    item.buttonNumber = buttonNumber;
    item.menuItemId = menuItemId;
    item.bitmap = std::move(bitmap);
    item.imageNumber = imageNumber;
    m_items.push_back(item);
    if (HANDLE())
        addButton(m_items.back());
}

// A separator keeps menuItemId 0 and the default flags; only its separator flag matters to
// addButton.
void TOOLBAR::APPENDSEPARATOR()
{
    TOOLBARITEM item;
    item.separator = true;
    m_items.push_back(item);
    if (HANDLE())
        addButton(m_items.back());
}

// Linear search for the first non-separator item with the id, so a separator's default id 0 never
// matches. The pointer is into m_items, and an append that makes the vector reallocate leaves it
// dangling.
TOOLBARITEM* TOOLBAR::itemOf(int menuItemId)
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
        [menuItemId](const TOOLBARITEM& each) { return !each.separator && each.menuItemId == menuItemId; });
    return found == m_items.end() ? nullptr : &*found;
}

const TOOLBARITEM* TOOLBAR::itemOf(int menuItemId) const
{
    // The const overload reuses the mutable search; the result is only read through a const
    // pointer.
    return const_cast<TOOLBAR*>(this)->itemOf(menuItemId);
}

// Builds the control's state byte from the three flags: an enabled, checked item gives
// TBSTATE_ENABLED | TBSTATE_CHECKED, and a disabled, unpressed, unchecked one gives 0.
win::BYTE TOOLBAR::stateOf(const TOOLBARITEM& item) const
{
    win::BYTE state = 0;
    if (item.enabled)
        state |= win::TBSTATE_ENABLED;
    if (item.pressed)
        state |= win::TBSTATE_PRESSED;
    if (item.checked)
        state |= win::TBSTATE_CHECKED;
    return state;
}

// The member pointer picks which flag to change, so the six public state methods share this body.
// An unknown id changes nothing. The stored flag changes even without a control, so a later
// attachTo shows it. TB_SETSTATE replaces the whole state, which is why all three flags are sent
// together.
void TOOLBAR::setState(int menuItemId, bool TOOLBARITEM::*field, bool on)
{
    TOOLBARITEM* item = itemOf(menuItemId);
    if (!item)
        return;
    item->*field = on;
    if (HANDLE())
        win::SendMessageA(HANDLE(), win::TB_SETSTATE, static_cast<win::WPARAM>(menuItemId), stateOf(*item));
}

void TOOLBAR::PRESSITEM(int menuItemId)
{
    setState(menuItemId, &TOOLBARITEM::pressed, true);
}

void TOOLBAR::UNPRESSITEM(int menuItemId)
{
    setState(menuItemId, &TOOLBARITEM::pressed, false);
}

void TOOLBAR::CHECKITEM(int menuItemId)
{
    setState(menuItemId, &TOOLBARITEM::checked, true);
}

void TOOLBAR::UNCHECKITEM(int menuItemId)
{
    setState(menuItemId, &TOOLBARITEM::checked, false);
}

void TOOLBAR::ENABLEITEM(int menuItemId)
{
    setState(menuItemId, &TOOLBARITEM::enabled, true);
}

void TOOLBAR::DISABLEITEM(int menuItemId)
{
    setState(menuItemId, &TOOLBARITEM::enabled, false);
}

bool TOOLBAR::ISPRESSED(int menuItemId) const
{
    const TOOLBARITEM* item = itemOf(menuItemId);
    return item && item->pressed;
}

bool TOOLBAR::ISCHECKED(int menuItemId) const
{
    const TOOLBARITEM* item = itemOf(menuItemId);
    return item && item->checked;
}

bool TOOLBAR::ISENABLED(int menuItemId) const
{
    const TOOLBARITEM* item = itemOf(menuItemId);
    return item && item->enabled;
}

// The size is kept for attachTo. With a control it is sent now, each side cast to a 16-bit WORD
// for MAKELPARAM.
void TOOLBAR::setButtonSize(const DIMENSION& size)
{
    m_buttonSize = size;
    if (HANDLE())
        win::SendMessageA(HANDLE(), win::TB_SETBITMAPSIZE, 0,
            win::MAKELPARAM(static_cast<win::WORD>(size.width), static_cast<win::WORD>(size.height)));
}

void TOOLBAR::setFlat(bool flat)
{
    m_flat = flat;
    if (!HANDLE())
        return;
    SETSTYLE(win::TBSTYLE_FLAT, flat);
    // Asks the control to recompute its size after the style bit changed.
    win::SendMessageA(HANDLE(), win::TB_AUTOSIZE, 0, 0);
}

// The toolbar's outer height is taken from the owner's canvas and floored at 0: a canvas 400 high
// under a toolbar 26 high leaves 374. With no owner the result is an empty box.
BOUNDINGBOX TOOLBAR::CLIENTAREA() const
{
    if (!OWNER())
        return {};
    BOUNDINGBOX area = OWNER()->CANVASAREA();
    if (HANDLE())
        area.size.height = std::max<win::LONG>(area.size.height - SIZE().height, 0);
    return area;
}

// Sends TB_ADDBITMAP, so it needs the control's handle; it is reached only through addButton,
// whose callers check the handle first.
int TOOLBAR::imageIndexOf(const TOOLBARITEM& item)
{
    if (!item.bitmap) {
        const bool standard = item.buttonNumber >= 0 && item.buttonNumber < win::kStandardImageCount;
        // A standard image's index is m_standardImages plus its number, as long as the number is
        // within the standard count and the standard strip was loaded. Anything else gives -1.
        return standard && m_standardImages >= 0 ? m_standardImages + item.buttonNumber : -1;
    }
    // Each bitmap goes into the control's image list once.
    auto known = std::find_if(m_bitmapImages.begin(), m_bitmapImages.end(),
        [&item](const auto& each) { return each.first == item.bitmap; });
    // A bitmap narrower than one image is cached with -1, so TB_ADDBITMAP is not tried again for
    // it.
    if (known == m_bitmapImages.end()) {
        // With a null instance, the TBADDBITMAP id field carries the bitmap handle itself.
        win::TBADDBITMAP source{nullptr, reinterpret_cast<win::UINT_PTR>(item.bitmap->HANDLE())};
        const int count = imagesIn(*item.bitmap, m_buttonSize);
        const auto first = count > 0 ? static_cast<int>(win::SendMessageA(HANDLE(), win::TB_ADDBITMAP,
                               static_cast<win::WPARAM>(count), reinterpret_cast<win::LPARAM>(&source)))
                                     : -1;
        m_bitmapImages.emplace_back(item.bitmap, first);
        known = std::prev(m_bitmapImages.end());
    }
    const int count = imagesIn(*item.bitmap, m_buttonSize);
    if (known->second < 0 || item.imageNumber < 1 || item.imageNumber > count)
        return -1;
    // imageNumber counts from 1: a bitmap whose images begin at index 15 shows image 3 at index
    // 17.
    return known->second + item.imageNumber - 1;
}

void TOOLBAR::addButton(const TOOLBARITEM& item)
{
    win::TBBUTTON button;
    if (item.separator) {
        button.fsStyle = win::TBSTYLE_SEP;
    } else {
        // Separators get only TBSTYLE_SEP. A button's command id is the menu item id, and
        // TB_SETSTATE later finds the button by that same id.
        button.iBitmap = imageIndexOf(item);
        button.idCommand = item.menuItemId;
        button.fsState = stateOf(item);
    }
    win::SendMessageA(HANDLE(), win::TB_ADDBUTTONSA, 1, reinterpret_cast<win::LPARAM>(&button));
}

// Does nothing if the control already exists. The owner is recorded before creation, and the
// control is made as the owner's child with zero size.
void TOOLBAR::attachTo(WINDOW& owner)
{
    if (HANDLE())
        return;
    setOwnerWindow(&owner);
    const win::DWORD style = win::WS_CHILD | win::WS_VISIBLE | (m_flat ? win::TBSTYLE_FLAT : 0);
    // Subclassed, so the library's procedure sees the control's messages and defaultProcessing
    // passes them on to the control's class procedure.
    attach(win::CreateWindowExA(
               0, win::TOOLBARCLASSNAMEA, "", style, 0, 0, 0, 0, owner.HANDLE(), nullptr, nullptr, nullptr),
        true);
    if (!HANDLE())
        return;
    // Sends the kept size again, because any earlier setButtonSize ran without a handle.
    setButtonSize(m_buttonSize);
    win::TBADDBITMAP standard{win::HINST_COMMCTRL, win::IDB_STD_SMALL_COLOR};
    // The standard strip is loaded before the replay below, so standard buttons get image indexes
    // rather than -1.
    m_standardImages = static_cast<int>(
        win::SendMessageA(HANDLE(), win::TB_ADDBITMAP, 0, reinterpret_cast<win::LPARAM>(&standard)));
    // Replays items appended before the control existed, in their order.
    for (const TOOLBARITEM& item : m_items)
        addButton(item);
}

} // namespace gui
