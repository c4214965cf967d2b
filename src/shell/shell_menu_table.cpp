/*
 * Builds the shell's menu table from four row helpers, in bar order, so row ids follow table
 * order: the first header is 24501 and the Ctrl+B row, twelfth, is 24512. Headers carry three
 * fields, items five, accelerated items eight, and separators only their key. No row has a toolbar
 * image, so the menu gets no toolbar.
 */
#include "shell/shell_menu_table.h"

#include "win/menus/accelerators.h"
#include "win/window/key_codes.h"

namespace frame {

namespace {

// The bar position makes this row a popup header.
rt::Usual header(const char* key, const char* command, int position)
{
    return rt::Array::of({key, command, position});
}

rt::Usual item(const char* key, const char* command)
{
    // The empty third field keeps the row an item; it starts unchecked and enabled.
    return rt::Array::of({key, command, rt::Usual(), false, false});
}

// Modifiers are a Usual so that a key can have none. F1 passes an empty one and Ctrl+F1 passes
// FCONTROL, so both share the key F1.
rt::Usual accelerated(
    const char* key, const char* command, int virtualKey, rt::Usual modifiers, const char* text)
{
    return rt::Array::of({key, command, rt::Usual(), false, false, virtualKey, std::move(modifiers), text});
}

rt::Usual separator()
{
    return rt::Array::of({-1});
}

} // namespace

rt::ArrayRef shellMenuTable()
{
    // Windows letter keys have virtual key codes equal to their uppercase character codes.
    constexpr int kKeyB = 'B';
    const auto keyF1 = static_cast<int>(win::VK_F1);
    const int control = win::FCONTROL;
    return rt::Array::of({
        header("MENUE1_1", "PROGRAMM", 0),
        item("MENUE1_1_1", "PROSPRACHE"),
        separator(),
        item("MENUE1_1_3", "PROFARBENEINSTELLEN"),
        item("MENUE1_1_4", "PROEDITOREINSTELLEN"),
        item("MENUE1_1_2", "PRODRUCKEREINSTELLEN"),
        item("MENUE1_1_5", "PROTOOLTIPEINSTELLEN"),
        separator(),
        item("MENUE1_1_6", "PROBEGRUESSUNG"),
        item("MENUE1_1_7", "PROENDENACHFRAGE"),
        separator(),
        accelerated("MENUE1_1_9", "PROBEENDEN", kKeyB, control, "Ctrl+B"),
        header("MENUE1_2", "AKTIONEN", 1),
        item("MENUE1_2_1", "PRODRUCKERG"),
        item("MENUE1_2_2", "PROSAVEERG"),
        item("MENUE1_2_3", "PRODRUCKFEN"),
        item("MENUE1_2_4", "PROSAVEFEN"),
        item("MENUE1_2_5", "PRODATEIBEARBPROTO"),
        header("MENUE1_3", "FENSTER", 2),
        item("MENUE1_3_1", "PROFLAECHEN"),
        item("MENUE1_3_2", "PROPOLYGUELT"),
        separator(),
        item("MENUE1_3_3", "FENFENSTERANORDNEN"),
        item("MENUE1_3_4", "FENFENSTERSCHLIESSEN"),
        header("MENUE1_4", "HILFE", 3),
        item("MENUE1_4_1", "HILTESSARIC"),
        separator(),
        accelerated("MENUE1_4_2", "HILHANDBUCHINDEX", keyF1, rt::Usual(), "F1"),
        accelerated("MENUE1_4_3", "HILSCHLAGWORT", keyF1, control, "Ctrl+F1"),
        separator(),
        item("MENUE1_4_4", "HILURHEBERHINWEIS"),
        header("MENUE1_5", "WWW", 4),
        item("MENUE1_5_1", "WWWONLINEINFO"),
        item("MENUE1_5_2", "WWWFAQ"),
        item("MENUE1_5_3", "WWWREFERENZ1"),
        separator(),
        item("MENUE1_5_4", "WWWHISTORIE"),
    });
}

} // namespace frame
