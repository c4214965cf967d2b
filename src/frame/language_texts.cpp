#include "frame/language_texts.h"

#include "frame/funclib/codepage_conversion.h"
#include "frame/funclib/settings_file.h"
#include "frame/globals.h"
#include "frame/language_table.h"
#include "gui/windows/app.h"
#include "gui/windows/control.h"
#include "gui/windows/window_guard.h"
#include "rt/numbers.h"
#include "rt/strings.h"

#include <algorithm>
#include <utility>

namespace frame {

namespace {

constexpr std::string_view kEnglish = "eng";
// Texts have room for 999 characters.
constexpr int kTextBufferSize = 1000;
constexpr std::string_view kLineBreakMark = "<LF>";

struct LanguageFile {
    std::string path;
    int codePage = 0;
};

// Where texts are looked up, in order: the current language's file, then the
// English one.
std::array<LanguageFile, 2> lookUpOrder()
{
    const std::string english(kEnglish);
    return {LanguageFile{GETSPRACHPFAD(g_language), GETSPRACHCODEPAGE(g_language)},
        LanguageFile{GETSPRACHPFAD(english), GETSPRACHCODEPAGE(english)}};
}

// The text of the key in the first file that has one, converted from that
// file's code page; "" when neither has it. Each text is converted from its
// own file's code page, so that an English text that fills a gap of a file
// in another code page is not converted as if it were written in that one.
std::string lookUp(
    const std::array<LanguageFile, 2>& files, const std::string& section, const std::string& key)
{
    for (const LanguageFile& file : files) {
        if (file.path.empty())
            continue;
        std::string text = GETINISTRING(section, key, file.path, kTextBufferSize);
        if (text.empty())
            continue;
        if (file.codePage > 0) {
            // A failed conversion leaves the text as read.
            int length = 0;
            CONVMULTIBYTE2MULTIBYTE(text, file.codePage, text, length, 0);
        }
        return text;
    }
    return {};
}

std::string section(std::string_view windowClass, std::string_view suffix)
{
    return std::string(windowClass) + std::string(suffix);
}

std::string withLineBreaks(std::string_view text, std::string_view lineBreak)
{
    return rt::StrTran(text, kLineBreakMark, lineBreak);
}

} // namespace

NumberedTexts::NumberedTexts()
{
    m_texts.fill("-");
}

const std::string& NumberedTexts::text(int number) const
{
    static const std::string missing = "-";
    return number >= 1 && number <= kCount ? m_texts[static_cast<std::size_t>(number - 1)] : missing;
}

void NumberedTexts::setText(int number, std::string text)
{
    if (number >= 1 && number <= kCount)
        m_texts[static_cast<std::size_t>(number - 1)] = std::move(text);
}

NumberedTexts GETSPRACHFILETEXT(const gui::WINDOW& window, std::string_view suffix)
{
    return GETSPRACHFILETEXT(window.CLASSNAME(), suffix);
}

NumberedTexts GETSPRACHFILETEXT(std::string_view windowClass, std::string_view suffix)
{
    const auto files = lookUpOrder();
    const std::string textSection = section(windowClass, suffix);
    NumberedTexts texts;
    for (int number = 1; number <= NumberedTexts::kCount; ++number) {
        const std::string text = lookUp(files, textSection, "STRING_" + rt::StrZero(number, 3));
        // A number that neither file has ends the texts.
        if (text.empty())
            break;
        texts.setText(number, rt::StrTran(withLineBreaks(text, "\r\n"), "<#>", "#"));
    }
    return texts;
}

namespace {

std::vector<ControlTexts> controlTextsOf(
    std::string_view windowClass, const std::vector<std::string>& controlNames)
{
    const auto files = lookUpOrder();
    const std::string controlSection = section(windowClass, "_CONTROL");
    std::vector<ControlTexts> rows(controlNames.size());
    for (std::size_t i = 0; i < controlNames.size(); ++i) {
        const std::string& name = controlNames[i];
        if (name.empty())
            continue;
        rows[i].caption = withLineBreaks(lookUp(files, controlSection, name + "_C"), "\r\n");
        rows[i].description = withLineBreaks(lookUp(files, controlSection, name + "_D"), "\n");
    }
    return rows;
}

} // namespace

std::vector<ControlTexts> GETSPRACHFILECONTROL(
    std::string_view windowClass, const std::vector<std::string>& controlNames)
{
    gui::APP::ProcessPendingEvents();
    return controlTextsOf(windowClass, controlNames);
}

std::vector<ControlTexts> GETSPRACHFILECONTROL(gui::WINDOW& window, std::vector<gui::WINDOW*>& controls)
{
    controls.clear();
    // The children are taken after the events: one may go meanwhile.
    const gui::WindowGuard<gui::WINDOW> alive(window);
    gui::APP::ProcessPendingEvents();
    if (!alive)
        return {};
    controls = window.GETALLCHILDREN();
    std::vector<std::string> names;
    names.reserve(controls.size());
    for (const gui::WINDOW* child : controls) {
        const auto* control = dynamic_cast<const gui::CONTROL*>(child);
        names.push_back(control ? control->NAMESYM() : std::string());
    }
    return controlTextsOf(window.CLASSNAME(), names);
}

void applyControlTexts(const std::vector<gui::WINDOW*>& controls, const std::vector<ControlTexts>& rows)
{
    for (std::size_t i = 0; i < std::min(controls.size(), rows.size()); ++i) {
        auto* control = dynamic_cast<gui::CONTROL*>(controls[i]);
        if (!control || !control->HYPERLABEL())
            continue;
        gui::HYPERLABEL label = *control->HYPERLABEL();
        const ControlTexts& row = rows[i];
        if (!row.caption.empty())
            label.CAPTION = row.caption;
        if (!row.description.empty())
            label.DESCRIPTION = row.description;
        if (!row.caption.empty() || !row.description.empty())
            control->setHyperLabel(std::move(label));
    }
}

std::vector<MenuTexts> GETSPRACHFILEMENUE(
    std::string_view windowClass, const std::vector<std::string>& commandNames)
{
    const auto files = lookUpOrder();
    const std::string menuSection = section(windowClass, "_MENUE");
    std::vector<MenuTexts> rows;
    rows.reserve(commandNames.size());
    for (const std::string& command : commandNames) {
        MenuTexts row;
        row.caption = lookUp(files, menuSection, command + "_C");
        if (row.caption.empty()) {
            row.caption = "-";
        } else if (std::string description = lookUp(files, menuSection, command + "_D");
                   !description.empty()) {
            row.description = std::move(description);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace frame
