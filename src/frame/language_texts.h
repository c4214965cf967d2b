// The texts of the windows, read from the language files every time they
// are asked for: the current language's file (g_language) first, the
// English one ("eng") where it has no text. A text is converted from the
// code page of the file it came from into UTF-8.
//
// A window names its sections by its class name ("WINSHELL"): numbered texts
// in class + "_STRING", control texts in class + "_CONTROL", menu texts in
// class + "_MENUE".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gui {
class WINDOW;
}

namespace frame {

// The 100 numbered texts of a window, addressed by their numbers 1 to 100.
class NumberedTexts {
public:
    static constexpr int kCount = 100;

    NumberedTexts();

    // Text `number`; "-" for a number outside 1 to 100.
    const std::string& text(int number) const;
    void setText(int number, std::string text);

private:
    std::array<std::string, kCount> m_texts;
};

// Texts STRING_001 to STRING_100 of section `windowClass` + `suffix`. Reading
// stops at the first number that neither file has: it and every later
// number are "-". "<LF>" becomes CR LF, then "<#>" becomes "#".
NumberedTexts GETSPRACHFILETEXT(std::string_view windowClass, std::string_view suffix = "_STRING");
// The same for the window's class (its CLASSNAME()).
NumberedTexts GETSPRACHFILETEXT(const gui::WINDOW& window, std::string_view suffix = "_STRING");

struct ControlTexts {
    std::string caption;
    std::string description;
    friend bool operator==(const ControlTexts&, const ControlTexts&) = default;
};

// One row per control, from keys name + "_C" and name + "_D" of section
// `windowClass` + "_CONTROL"; a text neither file has is empty, and so is the
// row of a control without a name. "<LF>" becomes CR LF in captions and LF
// in descriptions. Processes the waiting window events once first, as the
// windows read their control texts while they are being built.
std::vector<ControlTexts> GETSPRACHFILECONTROL(
    std::string_view windowClass, const std::vector<std::string>& controlNames);
// The same for the window's controls: after the waiting events, `controls`
// becomes the window's children (GETALLCHILDREN), and each gets the row of
// its hyperlabel's name from the window's class; a child without hyperlabel
// has an empty row. When the window goes while the events are processed,
// both are empty. The pointers hold until events are processed again.
std::vector<ControlTexts> GETSPRACHFILECONTROL(gui::WINDOW& window, std::vector<gui::WINDOW*>& controls);

// Gives the controls their rows, as a window does with its control texts:
// a row's caption and description, where not empty, go into the control's
// hyperlabel, which is then assigned back (the caption shows, the
// description becomes the tooltip); an empty text keeps what the control
// had, and a control without hyperlabel stays as it is.
void applyControlTexts(const std::vector<gui::WINDOW*>& controls, const std::vector<ControlTexts>& rows);

struct MenuTexts {
    std::string caption; // "-" when neither file has one
    std::optional<std::string> description; // none without a caption
    friend bool operator==(const MenuTexts&, const MenuTexts&) = default;
};

// One row per menu command, from keys command + "_C" and command + "_D" of
// section `windowClass` + "_MENUE", taken as they stand ("<LF>" stays;
// "&" marks the mnemonic letter). A separator's command name ("DUMMY") has
// no caption and gives "-".
std::vector<MenuTexts> GETSPRACHFILEMENUE(
    std::string_view windowClass, const std::vector<std::string>& commandNames);

} // namespace frame
