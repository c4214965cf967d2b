// The help viewer's own words, in the help's language: German for a German
// help file, English for any other.
#pragma once

#include <cstdint>
#include <string>

namespace win::detail {

struct HelpTexts {
    const char* caption; // when the file names no title
    const char* contents;
    const char* index;
    const char* back;
    const char* forward;
    const char* indexHint; // the index's search field, empty
    const char* messageTitle;
    // "%1" stands for the page, keyword or file.
    const char* noPage;
    const char* noKeyword;
    const char* cannotOpen;
};

// For a Windows language id or locale id: its low 10 bits are the primary
// language, 7 German.
const HelpTexts& helpTextsFor(std::uint32_t language);

// The text with "%1" replaced by the argument.
std::string withArgument(const char* text, const std::string& argument);

} // namespace win::detail
