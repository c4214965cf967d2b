// The shell's menu table in MENUEXTRA: its popups and accelerators, its
// commands run once, and its texts and letters from the shipped language
// files in both languages, across a language switch.
#include "frame/funclib/settings_file.h"
#include "gui/windows/app_window.h"
#include "shell/menuextra.h"
#include "shell/shell_menu_table.h"
#include "win/menus/accelerators.h"
#include "win/menus/menus.h"
#include "win/window.h"
#include "win/window/key_codes.h"
#include "win/window/qt_bridge.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using frame::MENUEXTRA;
using rt::Array;
using rt::Usual;

// A window with a method for every command of the table, recording which ran.
class ShellLikeWindow : public gui::TOPAPPWINDOW {
public:
    // Registers one method per table row, named by the row's second cell, that appends that name
    // to ran. Rows with fewer than two cells, or an empty second cell, get no method.
    explicit ShellLikeWindow(const rt::Array& table)
    {
        for (const Usual& row : table) {
            // A row shorter than two cells yields "", so the check below skips it instead of
            // reading past the row's end.
            const std::string command = (*row.array()).size() > 1 ? (*row.array())[1].text() : "";
            if (!command.empty())
                registerMethod(command, [this, command] { ran.push_back(command); });
        }
    }
    // The commands in the order they ran. A command run twice appears twice, so comparing against
    // a one-element vector proves it ran exactly once.
    std::vector<std::string> ran;
};

// The menu texts of a language file's WINSHELL_MENUE section, one row per
// table row, English where the file has none, {"-"} without a caption.
rt::ArrayRef menuTexts(const rt::Array& table, const std::string& language)
{
    // For example, "ger" gives tsq_ger.lng in the shipped language folder. English is read from
    // tsq_eng.lng as the fallback.
    const std::string file = std::string(TSQ_LANGUAGE_DIR) + "tsq_" + language + ".lng";
    const std::string english = std::string(TSQ_LANGUAGE_DIR) + "tsq_eng.lng";
    // Looks the key up in the chosen file. If that value is empty, it takes the English file's
    // value instead, so a language missing a key still shows English.
    const auto read = [&](const std::string& key) {
        const std::string own = frame::GETINISTRING("WINSHELL_MENUE", key, file, 1000);
        return own.empty() ? frame::GETINISTRING("WINSHELL_MENUE", key, english, 1000) : own;
    };
    auto rows = Array::make();
    for (const Usual& row : table) {
        // Unlike the window's constructor, this reads the second cell without a size check, so
        // every table row is assumed to have a command.
        const std::string command = (*row.array())[1].text();
        const std::string caption = read(command + "_C");
        // The description is read only for an entry that has a caption. An entry with no caption
        // in either file becomes {"-"}, whatever its description says.
        const std::string description = caption.empty() ? "" : read(command + "_D");
        if (caption.empty())
            rows->push_back(Array::of({"-"}));
        else if (description.empty())
            rows->push_back(Array::of({caption}));
        else
            rows->push_back(Array::of({caption, description}));
    }
    // The rows are in table order, one per table row, so each row sits at the same index as its
    // table row.
    return rows;
}

// Finds the item by command id anywhere in the bar. It returns "" when GetMenuStringA copies
// nothing, so the buffer is read only after it was filled.
std::string shown(win::HMENU bar, int id)
{
    char buffer[128];
    return win::GetMenuStringA(bar, static_cast<win::UINT>(id), buffer, sizeof buffer, win::MF_BYCOMMAND) > 0
        ? buffer
        : "";
}

// Reads by position in the bar itself. The tests use it for the popup headers, whose texts are not
// looked up by command id.
std::string shownHeader(win::HMENU bar, int position)
{
    char buffer[128];
    win::GetMenuStringA(bar, static_cast<win::UINT>(position), buffer, sizeof buffer, win::MF_BYPOSITION);
    return buffer;
}

// Sends a key press and its release straight to the window's widget. Anything the keys post still
// needs QCoreApplication::processEvents before it runs.
void press(const gui::WINDOW& window, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(win::widgetOf(window.HANDLE()), &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(win::widgetOf(window.HANDLE()), &up);
}

// Members initialize in declaration order, and each uses the one before it. The window registers
// its methods from table, create needs the window, and bar needs the menu. Reordering them would
// use a member before it is built.
class ShellMenu : public testing::Test {
protected:
    rt::ArrayRef table = frame::shellMenuTable();
    ShellLikeWindow window{*table};
    // As the shell makes it: language 0, no texts, mnemonic mode 2.
    std::shared_ptr<MENUEXTRA> menu = MENUEXTRA::create(window, table, 0, Usual(), Usual(), Usual(), 2);
    win::HMENU bar = menu->HANDLE();
};

// The rows array gives the item count each popup holds. The headers array gives the name of the
// label found at each bar position.
TEST_F(ShellMenu, HasFivePopupsAtTheirPositions)
{
    ASSERT_EQ(win::GetMenuItemCount(bar), 5);
    const int rows[] = {11, 5, 5, 6, 5};
    const char* headers[] = {"PROGRAMM", "AKTIONEN", "FENSTER", "HILFE", "WWW"};
    for (int position = 0; position < 5; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(win::GetMenuItemCount(win::GetSubMenu(bar, position)), rows[position]);
        const std::optional<int> header = menu->headerAt(bar, position);
        ASSERT_TRUE(header);
        EXPECT_EQ(menu->HYPERLABEL(*header)->NAMESYM, headers[position]);
    }
    // Two entries keep fixed command ids, whichever text they show.
    EXPECT_EQ(menu->SUCHEITEM("MENUE1_3_1"), 24520);
    EXPECT_EQ(menu->SUCHEITEM("MENUE1_5_4"), 24537);
}

TEST_F(ShellMenu, HasThreeAccelerators)
{
    // Room for four entries while three are expected. An extra accelerator then shows as a count
    // of 4 instead of being cut off at 3.
    std::vector<win::ACCEL> entries(4);
    ASSERT_EQ(win::CopyAcceleratorTableA(menu->acceleratorTable(), entries.data(), 4), 3);
    const auto same = [](const win::ACCEL& a, const win::ACCEL& b) {
        return a.fVirt == b.fVirt && a.key == b.key && a.cmd == b.cmd;
    };
    // The accelerators are expected in this order. Ctrl+B goes to 24512, F1 to 24528 and Ctrl+F1
    // to 24529.
    EXPECT_TRUE(same(entries[0], {win::FVIRTKEY | win::FCONTROL, 'B', 24512}));
    EXPECT_TRUE(same(entries[1], {win::FVIRTKEY, static_cast<win::WORD>(win::VK_F1), 24528}));
    EXPECT_TRUE(same(entries[2], {win::FVIRTKEY | win::FCONTROL, static_cast<win::WORD>(win::VK_F1), 24529}));
}

// ran is cleared before each key. Each case therefore sees only what its own press ran.
TEST_F(ShellMenu, EachAcceleratorRunsItsCommandOnce)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* command;
    };
    const Case cases[] = {
        {Qt::Key_B, Qt::ControlModifier, "PROBEENDEN"},
        {Qt::Key_F1, Qt::NoModifier, "HILHANDBUCHINDEX"},
        {Qt::Key_F1, Qt::ControlModifier, "HILSCHLAGWORT"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.command);
        window.ran.clear();
        press(window, each.key, each.modifiers);
        // Delivers whatever the press posted before ran is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(window.ran, std::vector<std::string>{each.command});
    }
}

// Greying the Ctrl+B entry silences Ctrl+B, and greying everything silences F1. Enabling
// everything again lets Ctrl+B run PROBEENDEN.
TEST_F(ShellMenu, AGreyedEntrysAcceleratorRunsNothing)
{
    menu->DISABLEITEM("MENUE1_1_9");
    press(window, Qt::Key_B, Qt::ControlModifier);
    menu->DISABLEALLITEMS();
    press(window, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.ran.empty());
    menu->ENABLEALLITEMS();
    press(window, Qt::Key_B, Qt::ControlModifier);
    // No events are processed after the last press. This check passes only if the command runs
    // during the press itself.
    EXPECT_EQ(window.ran, std::vector<std::string>{"PROBEENDEN"});
}

// Bar action 2 is the FENSTER popup, and its first action is expected to run PROFLAECHEN. Events
// are processed twice, as the fixture's choose does.
TEST_F(ShellMenu, ChoosingAnEntryRunsItsCommandOnce)
{
    QMenuBar* menuBar = win::widgetOf(window.HANDLE())->window()->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    QAction* areas = menuBar->actions().at(2)->menu()->actions().at(0);
    areas->trigger();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.ran, std::vector<std::string>{"PROFLAECHEN"});
}

// The caption each entry shows, with its letter and accelerator text.
struct Shown {
    // The entry's key. Captions carry & before the letter and, for accelerator entries, a tab and
    // the key text.
    const char* key;
    const char* english;
    const char* german;
};

// Headers must appear in bar order, each before its own entries, because the test counts header
// positions as it meets them. Entries inside a popup may come in any order, since they are found
// by command id.
const Shown kShown[] = {
    {"MENUE1_1", "&Program", "&Programm"},
    {"MENUE1_1_1", "&Language ...", "&Sprache ..."},
    {"MENUE1_1_3", "&Colours ...", "&Farben ..."},
    {"MENUE1_1_4", "&File tools ...", "&Dateiwerkzeuge ..."},
    {"MENUE1_1_2", "&Printer set-up ...", "D&ruckereinrichtung ..."},
    {"MENUE1_1_5", "&Show tooltips", "&Tooltips anzeigen"},
    {"MENUE1_1_6", "&Greeting at start-up", "&Begrüßung beim Start"},
    {"MENUE1_1_7", "&Ask before exit", "&Nachfrage vor dem Beenden"},
    {"MENUE1_1_9", "&Exit\tCtrl+B", "B&eenden\tCtrl+B"},
    {"MENUE1_2", "&Actions", "&Aktionen"},
    {"MENUE1_2_1", "&Print result", "&Ergebnis drucken"},
    {"MENUE1_2_2", "&Save result ...", "E&rgebnis speichern ..."},
    {"MENUE1_2_3", "P&rint windows ...", "&Fenster drucken ..."},
    {"MENUE1_2_4", "S&ave windows as pictures ...", "Fe&nster als Bilder speichern ..."},
    {"MENUE1_2_5", "&View protocol file", "&Protokolldatei ansehen"},
    {"MENUE1_3", "&Window", "&Fenster"},
    {"MENUE1_3_1", "&Grid areas", "&Flächenverteilung"},
    {"MENUE1_3_2", "&Validity areas", "&Gültigkeitsbereiche"},
    {"MENUE1_3_3", "&Arrange windows", "F&enster anordnen"},
    {"MENUE1_3_4", "&Close all views", "&Alle Ansichten schließen"},
    {"MENUE1_4", "&Help", "&Hilfe"},
    {"MENUE1_4_1", "&Help on Tessaric", "&Hilfe zu Tessaric"},
    {"MENUE1_4_2", "&Contents\tF1", "&Inhalt\tF1"},
    {"MENUE1_4_3", "&Index\tCtrl+F1", "&Stichwortverzeichnis\tCtrl+F1"},
    {"MENUE1_4_4", "&About Tessaric ...", "&Über Tessaric ..."},
    {"MENUE1_5", "W&eb", "&Internet"},
    {"MENUE1_5_1", "&Product information", "&Produktinformation"},
    {"MENUE1_5_2", "&Questions and answers", "&Fragen und Antworten"},
    {"MENUE1_5_3", "&Reference", "&Referenz"},
    {"MENUE1_5_4", "&Version history (PDF)", "&Versionsgeschichte (PDF)"},
};

TEST_F(ShellMenu, TextsAndLettersInBothLanguages)
{
    // English first, then German, on the same menu, so the second pass also checks that every text
    // was replaced.
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        menu->SPRACHEARRAY(menuTexts(*table, german ? "ger" : "eng"));
        int header = 0;
        for (const Shown& each : kShown) {
            SCOPED_TRACE(each.key);
            const int id = menu->SUCHEITEM(each.key);
            // A header key has 8 characters, such as "MENUE1_3", while an entry key has 10, such
            // as "MENUE1_3_1".
            const bool isHeader = std::string(each.key).size() == 8;
            const std::string text = isHeader ? shownHeader(bar, header++) : shown(bar, id);
            EXPECT_EQ(text, german ? each.german : each.english);
        }
    }
    // German was loaded last, so the Exit entry's description is the German one.
    EXPECT_EQ(menu->HYPERLABEL(menu->SUCHEITEM("MENUE1_1_9"))->DESCRIPTION, "Das Programm beenden.");
}

TEST_F(ShellMenu, CheckAndGreyStateSurviveALanguageSwitch)
{
    menu->CHECKITEM("MENUE1_1_5");
    menu->CHECKITEM("MENUE1_3_1");
    menu->DISABLEITEM("MENUE1_2_1");
    menu->DISABLEITEM("MENUE1_5");
    menu->SPRACHEARRAY(menuTexts(*table, "eng"));
    menu->SPRACHEARRAY(menuTexts(*table, "ger"));
    const auto state = [&](const char* key) {
        return win::GetMenuState(bar, static_cast<win::UINT>(menu->SUCHEITEM(key)), win::MF_BYCOMMAND);
    };
    EXPECT_EQ(state("MENUE1_1_5"), win::MF_CHECKED);
    EXPECT_EQ(state("MENUE1_3_1"), win::MF_CHECKED);
    EXPECT_EQ(state("MENUE1_2_1"), win::MF_GRAYED);
    EXPECT_EQ(state("MENUE1_1_6"), win::MF_UNCHECKED);
    // Bar position 4 is the WWW popup. The greyed bit is masked because a popup's state may carry
    // bits beyond MF_GRAYED.
    EXPECT_EQ(win::GetMenuState(bar, 4, win::MF_BYPOSITION) & win::MF_GRAYED, win::MF_GRAYED);
    // The German caption shows the new texts arrived while the check marks and grey states stayed.
    EXPECT_EQ(shown(bar, menu->SUCHEITEM("MENUE1_1_5")), "&Tooltips anzeigen");
    // The language switch kept the same menu handle attached to the window.
    EXPECT_EQ(win::GetMenu(window.HANDLE()), bar);
}

TEST_F(ShellMenu, TheWindowHearsTheDescriptionOfTheSelectedEntry)
{
    struct Listener : ShellLikeWindow {
        using ShellLikeWindow::ShellLikeWindow;
        void MENUSELECT(std::string_view description) override { heard.emplace_back(description); }
        std::vector<std::string> heard;
    };
    const rt::ArrayRef own = frame::shellMenuTable();
    Listener listener(*own);
    const auto shellMenu = MENUEXTRA::create(listener, own, 0, Usual(), Usual(), Usual(), 2);
    shellMenu->SPRACHEARRAY(menuTexts(*own, "eng"));
    const win::HMENU shellBar = shellMenu->HANDLE();
    // Highlighting bar position 1, the AKTIONEN popup, is reported as that popup's description.
    win::SendMessageA(listener.HANDLE(), win::WM_MENUSELECT,
        win::MAKEWPARAM(1, win::MF_POPUP | win::MF_HILITE), reinterpret_cast<win::LPARAM>(shellBar));
    // An entry is given by command id, with its popup as the menu handle. Its description is
    // reported.
    win::SendMessageA(listener.HANDLE(), win::WM_MENUSELECT,
        win::MAKEWPARAM(static_cast<win::WORD>(shellMenu->SUCHEITEM("MENUE1_2_1")), win::MF_HILITE),
        reinterpret_cast<win::LPARAM>(win::GetSubMenu(shellBar, 1)));
    // Flags 0xFFFF with no menu mean the menu has closed, and this is heard as an empty
    // description.
    win::SendMessageA(listener.HANDLE(), win::WM_MENUSELECT, win::MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(listener.heard,
        (std::vector<std::string>{"Print or save the result and the windows; view the protocol file.",
            "Print the texts of the NTv2 input, the shapefile and the NTv2 output.", ""}));
}

} // namespace
