// TOOLBAR: the library's toolbar, a toolbar control (win/controls/toolbar.h)
// at the top of its owner's client area. It is made empty and without a
// window; buttons and separators may be added before or after a window takes
// it (WINDOW::setToolbar), which makes the control then and gives it what the
// object holds. The window owns its toolbar and destroys it with itself.
//
// A button stands for a command of the owner: its menu item id. A click
// sends the id to the owner as WM_COMMAND, and the owner runs the method
// named like the label its menu has for the id, as when the item is chosen.
// Buttons show a standard image (numbers 0 to 14, the layer's STD_ order:
// cut, copy, paste, undo, redo, delete, new, open, save, print preview,
// properties, help, find, replace, print) or an image of a BITMAP strip,
// counted from 1 at its left; any other number shows an empty button.
//
// The button size is the size of a button's image (16 x 15 at first); the
// button is 7 x 6 pixels larger. The item operations name a button by its
// menu item id and act on the first button with that id.
#pragma once

#include "gui/drawing/bitmap.h"
#include "gui/windows/window.h"

#include <memory>
#include <vector>

namespace gui {

struct TOOLBARITEM {
    bool separator = false;
    // A standard image's number, or the button's own number for a bitmap image.
    int buttonNumber = -1;
    int menuItemId = 0;
    std::shared_ptr<gui::BITMAP> bitmap; // null: a standard image
    int imageNumber = 0; // in the bitmap, from 1
    bool pressed = false;
    bool checked = false;
    bool enabled = true;
};

class TOOLBAR : public WINDOW {
public:
    TOOLBAR();

    // A button with the standard image `buttonNumber`.
    void APPENDITEM(int buttonNumber, int menuItemId);
    // A button with its own number and image `imageNumber` of the bitmap.
    void APPENDITEM(int buttonNumber, int menuItemId, std::shared_ptr<gui::BITMAP> bitmap, int imageNumber);
    void APPENDSEPARATOR();
    const std::vector<TOOLBARITEM>& ITEMS() const { return m_items; }
    bool ISEMPTY() const { return m_items.empty(); }

    // Shown down (a command that is on) or up.
    void PRESSITEM(int menuItemId);
    void UNPRESSITEM(int menuItemId);
    void CHECKITEM(int menuItemId);
    void UNCHECKITEM(int menuItemId);
    void ENABLEITEM(int menuItemId);
    void DISABLEITEM(int menuItemId);
    // The state of the first button with the id; false when none has it.
    bool ISPRESSED(int menuItemId) const;
    bool ISCHECKED(int menuItemId) const;
    bool ISENABLED(int menuItemId) const;

    // The size of a button's image in pixels.
    DIMENSION BUTTONSIZE() const { return m_buttonSize; }
    void setButtonSize(const DIMENSION& size);
    // How buttons show: 1 their image alone, the only style the library's
    // buttons have (they carry no text); the number is kept.
    int BUTTONSTYLE() const { return m_buttonStyle; }
    void setButtonStyle(int style) { m_buttonStyle = style; }
    // Whether the toolbar may be one band among others at the top of its
    // owner; kept, and the toolbar is the one band there is.
    bool BANDS() const { return m_bands; }
    void ENABLEBANDS(bool enable = true) { m_bands = enable; }
    // Flat buttons show no frame until the mouse is over them.
    bool FLAT() const { return m_flat; }
    void setFlat(bool flat);

    // The owner's canvas below the toolbar, in the owner's y-up canvas
    // coordinates: origin (0, 0), the canvas' width and its height less the
    // toolbar's. The owner's CANVASAREA without a window.
    BOUNDINGBOX CLIENTAREA() const;

    // Makes the control in the owner's client area; the owner's
    // setToolbar calls it.
    void attachTo(WINDOW& owner);

private:
    TOOLBARITEM* itemOf(int menuItemId);
    const TOOLBARITEM* itemOf(int menuItemId) const;
    void setState(int menuItemId, bool TOOLBARITEM::*field, bool on);
    // The control's button of an item, with its image index.
    void addButton(const TOOLBARITEM& item);
    int imageIndexOf(const TOOLBARITEM& item);
    win::BYTE stateOf(const TOOLBARITEM& item) const;

    std::vector<TOOLBARITEM> m_items;
    // Where each bitmap's images begin in the control's image list.
    std::vector<std::pair<std::shared_ptr<gui::BITMAP>, int>> m_bitmapImages;
    int m_standardImages = -1;
    DIMENSION m_buttonSize{16, 15};
    int m_buttonStyle = 1;
    bool m_bands = false;
    bool m_flat = false;
};

} // namespace gui
