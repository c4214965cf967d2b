// MENUEXTRA on small tables: filling the rows, the bar, identifiers, item
// operations, text tables and their arguments, accelerators, destruction.
#include "gui/windows/app_window.h"
#include "shell/menuextra.h"
#include "win/menus/accelerators.h"
#include "win/menus/menus.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using frame::MENUEXTRA;
using rt::Array;
using rt::Usual;

// Tests MENUEXTRA on small tables: how it fills up the caller's rows, builds the menu bar with
// popups under the headers, and numbers items from 24501. It also covers looking up keys, checking
// and greying items, applying language text tables, building accelerator tables and DESTROY. Every
// test creates its menu on a fresh TOPAPPWINDOW. The checks read the results back through Win32
// menu and accelerator calls and through the shared table itself.
std::string itemText(win::HMENU menu, win::UINT item, win::UINT flags = win::MF_BYCOMMAND)
{
    char buffer[128];
    // A failed or empty lookup returns "", and longer texts are cut to the 128-byte buffer.
    return win::GetMenuStringA(menu, item, buffer, sizeof buffer, flags) > 0 ? buffer : "";
}

// Header "Datei" (PROGRAMM), items Öffnen (OEFFNEN) and Ende (ENDE).
rt::ArrayRef smallTable()
{
    // The header gets 24501, OEFFNEN 24502, the separator 24503 and ENDE 24504.
    return Array::of({
        Array::of({"M1", "PROGRAMM", 0}),
        Array::of({"M1_1", "OEFFNEN"}),
        Array::of({-1}),
        Array::of({"M1_2", "ENDE"}),
    });
}

// Builds a language text table with one {caption, description} row per menu row.
rt::ArrayRef texts(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    auto made = Array::make();
    for (const auto& [caption, description] : rows)
        made->push_back(Array::of({caption, description}));
    return made;
}

TEST(MenuExtra, RowsAreFilledUpInTheCallersTable)
{
    gui::TOPAPPWINDOW owner;
    const rt::ArrayRef table = Array::of({
        Array::of({"M1", "HEAD", 0}),
        Array::of({"NEU_KEY", "NEU"}),
        5, // no row at all
        Array::make(), // an empty row
        Array::of({"IMG1", "A", Usual(), false, false, Usual(), Usual(), Usual(), -3}),
        Array::of({"IMG2", "B", Usual(), false, false, Usual(), Usual(), Usual(), "x"}),
        Array::of({"IMG3", "C", Usual(), false, false, Usual(), Usual(), Usual(), 2}),
    });
    const auto menu = MENUEXTRA::create(owner, table, 0, {}, {}, {}, 2);

    // The two-entry row is padded in place to 9 entries, with false at indexes 3 and 4 and nil
    // elsewhere.
    const Array& neu = *(*table)[1].array();
    ASSERT_EQ(neu.size(), 9u);
    EXPECT_TRUE(neu[2].isNil());
    EXPECT_EQ(neu[3], Usual(false));
    EXPECT_EQ(neu[4], Usual(false));
    for (std::size_t i = 5; i < 9; ++i)
        EXPECT_TRUE(neu[i].isNil()) << i;
    // Its language keys are NEU_C and NEU_D; a separator's are DUMMY's.
    EXPECT_EQ(neu[1], Usual("NEU"));
    // The plain 5 and the empty array both become separator rows {-1, "DUMMY"}, and looking up
    // their -1 key gives -1.
    for (const std::size_t separator : {2u, 3u}) {
        const Array& row = *(*table)[separator].array();
        EXPECT_EQ(row[0], Usual(-1));
        EXPECT_EQ(row[1], Usual("DUMMY"));
        EXPECT_EQ(menu->SUCHEITEM(row[0]), -1);
    }
    // A negative image needs a bitmap name; an image must be a number.
    EXPECT_TRUE((*(*table)[4].array())[8].isNil());
    EXPECT_TRUE((*(*table)[5].array())[8].isNil());
    EXPECT_EQ((*(*table)[6].array())[8], Usual(2));
}

TEST(MenuExtra, HeadersOpenPopupsOfTheRowsBelowThem)
{
    gui::TOPAPPWINDOW owner;
    const auto menu = MENUEXTRA::create(owner, smallTable(), 0, {}, {}, {}, 2);
    EXPECT_EQ(owner.menu(), menu);
    const win::HMENU bar = menu->HANDLE();
    EXPECT_EQ(win::GetMenu(owner.HANDLE()), bar);
    // The one header becomes the bar's only entry, and its popup holds the three rows below it,
    // the separator included.
    ASSERT_EQ(win::GetMenuItemCount(bar), 1);
    const win::HMENU popup = win::GetSubMenu(bar, 0);
    EXPECT_EQ(win::GetMenuItemCount(popup), 3);
    EXPECT_EQ(win::GetMenuItemID(popup, 0), 24502u);
    EXPECT_EQ(win::GetMenuItemID(popup, 2), 24504u);
    EXPECT_EQ(menu->HYPERLABEL(24502)->NAMESYM, "OEFFNEN");
    EXPECT_EQ(menu->HYPERLABEL(24501)->NAMESYM, "PROGRAMM");
    EXPECT_EQ(menu->headerAt(bar, 0), 24501);
    // No row names an accelerator key, so no accelerator table is made.
    EXPECT_EQ(menu->acceleratorTable(), nullptr);
}

TEST(MenuExtra, KeysAreComparedWithTheirType)
{
    gui::TOPAPPWINDOW owner;
    const auto menu = MENUEXTRA::create(owner, smallTable(), 0, {}, {}, {}, 2);
    EXPECT_EQ(menu->SUCHEITEM("M1_2"), 24504);
    // The string "-1" does not match the separator's numeric key -1. The number 24504 is an id and
    // no row's key, so neither lookup finds an item.
    EXPECT_EQ(menu->SUCHEITEM("-1"), frame::kNoMenuItem);
    EXPECT_EQ(menu->SUCHEITEM(24504), frame::kNoMenuItem);
    EXPECT_FALSE(menu->ISCHECKED("NONE"));
    // Checking or disabling an unknown key has to return without effect.
    menu->CHECKITEM("NONE");
    menu->DISABLEITEM("NONE");
}

TEST(MenuExtra, CheckMarksAndGreyStateFollowTheTable)
{
    gui::TOPAPPWINDOW owner;
    rt::ArrayRef table = smallTable();
    const auto menu = MENUEXTRA::create(owner, table, 0, {}, {}, {}, 2);
    const win::HMENU bar = menu->HANDLE();

    menu->CHECKITEM("M1_1");
    menu->CHECKITEM("M1_1");
    EXPECT_TRUE(menu->ISCHECKED("M1_1"));
    // The check is written into index 3 of the row in the caller's table.
    EXPECT_EQ((*(*table)[1].array())[3], Usual(true)) << "the caller sees it";
    menu->UNCHECKITEM("M1_1");
    EXPECT_FALSE(menu->ISCHECKED("M1_1"));
    EXPECT_EQ(win::GetMenuState(bar, 24502, win::MF_BYCOMMAND), win::MF_UNCHECKED);

    menu->DISABLEITEM("M1_2");
    // After DISABLEALLITEMS the header entry on the bar is greyed too, not only the items.
    menu->DISABLEALLITEMS();
    EXPECT_EQ(win::GetMenuState(bar, 24502, win::MF_BYCOMMAND), win::MF_GRAYED);
    EXPECT_EQ(win::GetMenuState(bar, 0, win::MF_BYPOSITION) & win::MF_GRAYED, win::MF_GRAYED);
    menu->ENABLEALLITEMS();
    for (const char* key : {"M1", "M1_1", "M1_2"})
        EXPECT_FALSE(menu->ISDISABLED(key)) << key;
    EXPECT_EQ(win::GetMenuState(bar, 24504, win::MF_BYCOMMAND), win::MF_ENABLED);
    EXPECT_EQ(win::GetMenuState(bar, 0, win::MF_BYPOSITION) & win::MF_GRAYED, 0u);

    // The owner lets its reference go; the menu keeps working on its own.
    table.reset();
    menu->CHECKITEM("M1_2");
    EXPECT_TRUE(menu->ISCHECKED("M1_2"));
    EXPECT_EQ(win::GetMenuState(bar, 24504, win::MF_BYCOMMAND), win::MF_CHECKED);
}

TEST(MenuExtra, TheTextTablesArgumentAndTheLanguageNumber)
{
    const auto english = texts({{"File", "f"}, {"Open", "o"}, {"-", ""}, {"Exit", "e"}});
    const auto german = texts({{"Datei", "d"}, {"Öffnen", "ö"}, {"-", ""}, {"Ende", "e"}});
    struct Case {
        const char* what;
        Usual language;
        Usual tables;
        const char* shownHeader; // "" when no texts were applied
    };
    // Language numbers count from 1. A number past the last table or a non-number falls back to
    // table 1. 0 applies no table, which leaves the header without text. An empty table ends the
    // list, so 2 finds only english and falls back to 1. The shown captions carry the mark that
    // mnemonic assignment adds.
    const Case cases[] = {
        {"the language chosen", 2, Array::of({english, german}), "&Datei"},
        {"a number past the tables is 1", 5, Array::of({english, german}), "&File"},
        {"no number is 1", "x", Array::of({english, german}), "&File"},
        {"0 applies nothing yet", 0, Array::of({english, german}), ""},
        {"the tables end at the first empty one", 2, Array::of({english, Array::make(), german}), "&File"},
        {"no tables", 1, Usual(), ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        gui::TOPAPPWINDOW owner;
        const auto menu = MENUEXTRA::create(owner, smallTable(), each.language, each.tables, {}, {}, 2);
        EXPECT_EQ(itemText(menu->HANDLE(), 0, win::MF_BYPOSITION), each.shownHeader);
        EXPECT_EQ(owner.menu(), menu);
    }
}

TEST(MenuExtra, TextsShowWithTheirAcceleratorsAndDescriptions)
{
    gui::TOPAPPWINDOW owner;
    const rt::ArrayRef table = Array::of({
        Array::of({"M1", "PROGRAMM", 0}),
        Array::of({"M1_1", "ENDE", Usual(), false, false, 'B', win::FCONTROL, "Ctrl+B"}),
    });
    const auto menu = MENUEXTRA::create(owner, table, 0, {}, {}, {}, 2);
    // Text rows may be short, or missing.
    const rt::ArrayRef rows = Array::of({Array::of({"Programm"}), Array::of({"&Beenden", "Ends it."})});
    menu->SPRACHEARRAY(rows);
    EXPECT_EQ(itemText(menu->HANDLE(), 0, win::MF_BYPOSITION), "&Programm");
    // The accelerator text follows the caption after a tab.
    EXPECT_EQ(itemText(menu->HANDLE(), 24502), "&Beenden\tCtrl+B");
    EXPECT_EQ(menu->HYPERLABEL(24502)->DESCRIPTION, "Ends it.");
    // The header's short text row gets an empty description.
    EXPECT_EQ(menu->HYPERLABEL(24501)->DESCRIPTION, "");
    // The rows given are filled up and carry the letters chosen.
    const Array& header = *(*rows)[0].array();
    // The one-entry text row is padded to two, and its caption is written back with the mark that
    // was chosen.
    ASSERT_EQ(header.size(), 2u);
    EXPECT_EQ(header[0], Usual("&Programm"));
    EXPECT_EQ(header[1], Usual(""));
}

TEST(MenuExtra, AtMostTwentyAccelerators)
{
    gui::TOPAPPWINDOW owner;
    rt::ArrayRef table = Array::of({Array::of({"M", "MENU", 0})});
    auto rows = texts({{"Menu", ""}});
    // Rows K0 to K21 get ids 24502 to 24523 and keys 'A' to 'V', all with Ctrl.
    for (int i = 0; i < 22; ++i) {
        const std::string key = "K" + std::to_string(i);
        const std::string text = std::string("Ctrl+") + static_cast<char>('A' + i);
        table->push_back(Array::of({key, "CMD", Usual(), false, false, 'A' + i, win::FCONTROL, text}));
        rows->push_back(Array::of({"Item", ""}));
    }
    // With 0 as the last argument the captions stay unmarked, as the "Item" text below shows.
    const auto menu = MENUEXTRA::create(owner, table, 0, {}, {}, {}, 0);
    ASSERT_NE(menu->acceleratorTable(), nullptr);
    // Of the 22 accelerators, only the first 20 go into the table.
    EXPECT_EQ(win::CopyAcceleratorTableA(menu->acceleratorTable(), nullptr, 0), 20);
    std::vector<win::ACCEL> all(20);
    win::CopyAcceleratorTableA(menu->acceleratorTable(), all.data(), 20);
    const win::ACCEL last = all.back();
    // The twentieth entry is K19, key 'T', on row 21, id 24521, and FVIRTKEY has been added to its
    // flags.
    EXPECT_EQ(last.key, 'A' + 19);
    EXPECT_EQ(last.fVirt, win::FVIRTKEY | win::FCONTROL);
    EXPECT_EQ(last.cmd, 24500 + 21);
    EXPECT_EQ(win::GetWindowAccelerators(owner.HANDLE()), menu->acceleratorTable());
    // The rows past the twentieth still show their accelerator text.
    menu->SPRACHEARRAY(rows);
    // Id 24523 is K21, which is outside the accelerator table and still shows "Ctrl+V".
    EXPECT_EQ(itemText(menu->HANDLE(), 24500 + 23), "Item\tCtrl+V");
}

TEST(MenuExtra, DestroyReleasesTheMenuAndTheAcceleratorTable)
{
    gui::TOPAPPWINDOW owner;
    const rt::ArrayRef table = Array::of({
        Array::of({"M1", "PROGRAMM", 0}),
        Array::of({"M1_1", "ENDE", Usual(), false, false, 'B', win::FCONTROL, "Ctrl+B"}),
    });
    const auto menu = MENUEXTRA::create(owner, table, 0, {}, {}, {}, 2);
    const win::HACCEL accelerators = menu->acceleratorTable();
    const win::HMENU bar = menu->HANDLE();
    menu->DESTROY();
    // The menu handle is destroyed, so counting its items fails with -1.
    EXPECT_EQ(win::GetMenuItemCount(bar), -1);
    EXPECT_EQ(win::GetMenu(owner.HANDLE()), nullptr);
    // The accelerator table is destroyed and copying from it yields 0 entries.
    EXPECT_EQ(win::CopyAcceleratorTableA(accelerators, nullptr, 0), 0);
    EXPECT_EQ(menu->table(), nullptr);
    EXPECT_EQ(menu->SUCHEITEM("M1_1"), frame::kNoMenuItem);
    // A second DESTROY after the first must return without effect.
    menu->DESTROY();
    // The caller's table is the caller's.
    EXPECT_EQ(table->size(), 2u);
}

} // namespace
