#include "win/help/help_texts.h"

namespace win::detail {

namespace {

constexpr std::uint32_t kGerman = 0x07;

constexpr HelpTexts kGermanTexts = {
    "Hilfe",
    "Inhalt",
    "Index",
    "Zurück",
    "Vorwärts",
    "Stichwort eingeben",
    "Hilfe",
    "Die Seite „%1“ steht nicht in dieser Hilfe.",
    "Zum Stichwort „%1“ gibt es in dieser Hilfe keine Seite.",
    "Die Hilfedatei „%1“ fehlt oder kann nicht gelesen werden.",
};

constexpr HelpTexts kEnglishTexts = {
    "Help",
    "Contents",
    "Index",
    "Back",
    "Forward",
    "Type in a keyword",
    "Help",
    "The page \"%1\" is not in this help.",
    "This help has no page for the keyword \"%1\".",
    "The help file \"%1\" is missing or cannot be read.",
};

} // namespace

const HelpTexts& helpTextsFor(std::uint32_t language)
{
    return (language & 0x3FF) == kGerman ? kGermanTexts : kEnglishTexts;
}

std::string withArgument(const char* text, const std::string& argument)
{
    std::string result = text;
    if (const std::size_t at = result.find("%1"); at != std::string::npos)
        result.replace(at, 2, argument);
    return result;
}

} // namespace win::detail
