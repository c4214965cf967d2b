// MENUEXTRA: the shell's menu bar with its popups and accelerators, built from
// a menu table (rows of up to 9 fields; see shell_menu_table.h):
//   1 key: a name (text) for the item operations, or the number -1 for a
//     separator; 2 command name: the owner's method the item runs, and the stem
//     of its language keys (default "DUMMY"); 3 bar position: a number makes
//     the row a popup header at that position of the bar; 4 check mark and
//     5 disabled: logicals; 6 accelerator virtual key, 7 its modifier flags
//     (FCONTROL, FSHIFT, FALT), 8 its text shown after a tab; 9 toolbar image.
// Row i (from 1) has the command id 24500 + i, a separator -1.
//
// The table is shared with the caller: construction fills its rows up, and the
// check and disabled fields follow every item operation, so the caller sees
// the menu's state through its own reference. The menu keeps its own
// reference, so clearing the caller's leaves the menu whole.
//
// The toolbar: when a row keeps a toolbar image (a negative one needs a
// bitmap name, anything but a number is dropped), the menu gives its owner a
// MENEXTBR: a button per row with an image, in row order, and a separator
// before the first button after each popup header but the first. An image
// n >= 0 is the standard image n; a negative one, image -n of the bitmap
// resource of that name, counted from 1, on a button with its own number
// (133, 134, ... in row order). The buttons send the rows' ids, and start
// in the state of their rows. A check mark shows the button pressed, a grey
// entry greys it.
#pragma once

#include "gui/windows/accelerator.h"
#include "gui/windows/menu.h"
#include "gui/windows/toolbar.h"
#include "gui/windows/window.h"
#include "rt/usual.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace frame {

inline constexpr int kMenuIdBase = 24500;
inline constexpr int kNoMenuItem = 65535;
inline constexpr std::size_t kMaxMenuAccelerators = 20;
// The own number of the first toolbar button with a bitmap image.
inline constexpr int kFirstOwnToolbarButton = 133;

// MENUEXACC: an accelerator object around a table that exists already.
class MENUEXACC : public gui::ACCELERATOR {
public:
    explicit MENUEXACC(win::HACCEL table)
        : ACCELERATOR(table)
    { }
};

// MENEXTBR: the menu's toolbar, images alone (button style 1) of 16 x 16
// pixels, bands enabled.
class MENEXTBR : public gui::TOOLBAR {
public:
    MENEXTBR();
};

class MENUEXTRA : public gui::MENU, public std::enable_shared_from_this<MENUEXTRA> {
    struct Token {
        explicit Token() = default;
    };

public:
    // Builds the menu from `table` and makes it the owner's menu. `language`:
    // the text table to apply at once (0 none); `texts`: an array of text
    // tables (or one text table); `autoUpdate`: a number for SETAUTOUPDATE;
    // `bitmapName`: the toolbar bitmap's name; `mnemonicMode`: see SHORTCUT.
    static std::shared_ptr<MENUEXTRA> create(gui::WINDOW& owner, rt::ArrayRef table,
        const rt::Usual& language = {}, const rt::Usual& texts = {}, const rt::Usual& autoUpdate = {},
        const rt::Usual& bitmapName = {}, const rt::Usual& mnemonicMode = {});
    MENUEXTRA(Token, gui::WINDOW& owner, rt::ArrayRef table, const rt::Usual& language,
        const rt::Usual& texts, const rt::Usual& autoUpdate, const rt::Usual& bitmapName,
        const rt::Usual& mnemonicMode);
    ~MENUEXTRA() override;

    // The id of the first row whose key has the type and value of `key`;
    // kNoMenuItem when none has.
    int SUCHEITEM(const rt::Usual& key) const;
    // Each acts only when the row's field is in the other state.
    void CHECKITEM(const rt::Usual& key);
    void UNCHECKITEM(const rt::Usual& key);
    void DISABLEITEM(const rt::Usual& key);
    void ENABLEITEM(const rt::Usual& key);
    bool ISCHECKED(const rt::Usual& key) const;
    bool ISDISABLED(const rt::Usual& key) const;
    // Every row, headers and separators included.
    void DISABLEALLITEMS();
    void ENABLEALLITEMS();

    // `texts` (one {caption, description} row per table row) becomes the only
    // text table and is applied.
    void SPRACHEARRAY(const rt::Usual& texts);
    // Applies text table `number` (from 1): mnemonic letters, captions with
    // their accelerator texts, descriptions; shows the table's check marks
    // and grey state again and attaches the menu to its owner anew.
    void SPRACHE(const rt::Usual& number);
    // The mnemonic mode (see menu_mnemonics.h) for the next SPRACHE.
    void SHORTCUT(const rt::Usual& mode);

    // Destroys the menu and the accelerator table; safe to call again.
    void DESTROY() override;

    const rt::ArrayRef& table() const { return m_table; }
    win::HACCEL acceleratorTable() const { return m_acceleratorTable; }

private:
    enum class Field { Key, Command, BarPosition, Checked, Disabled, AccelKey, AccelFlags, AccelText, Image };

    static rt::Usual& field(rt::Array& row, Field which);
    rt::Array* rowOf(int id) const;
    rt::Array* rowOfKey(const rt::Usual& key) const;
    bool isHeader(std::size_t index) const;
    void fillRows(const rt::Usual& bitmapName);
    void buildBar();
    void buildAccelerators();
    // Gives the owner a toolbar when a row keeps an image.
    void buildToolbar(const rt::Usual& bitmapName);
    // Sets the check or disabled field of row `id` to `on` and shows it.
    void setState(int id, Field which, bool on);
    void setRowState(std::size_t index, Field which, bool on);
    void attachToOwner();

    rt::ArrayRef m_table;
    std::vector<int> m_ids;
    std::vector<rt::ArrayRef> m_texts;
    win::HWND m_owner = nullptr; // weak: the window may go first
    win::HACCEL m_acceleratorTable = nullptr;
    std::uint16_t m_mnemonicMode = 1;
    bool m_hasImages = false;
    bool m_hasOwnImages = false; // negative ones, from the bitmap
};

} // namespace frame
