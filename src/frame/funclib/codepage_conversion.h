// Conversion of 8-bit texts between code pages by way of UTF-16, with code
// pages named by number or by a two-letter language code.
#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <variant>

namespace frame {

// Names a code page: a number (0 the computer's ANSI code page, 1 its OEM code
// page, 2 UTF-8, else a code page number), a text (a two-letter language
// code, standing for that language's default ANSI code page), or anything
// else (nothing, a logical), which names none and makes a conversion fail.
class CodePageDesignator {
public:
    CodePageDesignator() = default;
    template<std::integral Number>
    requires(!std::same_as<Number, bool>) CodePageDesignator(Number number)
        : m_value(static_cast<long long>(number))
    { }
    CodePageDesignator(std::string text)
        : m_value(std::move(text))
    { }
    CodePageDesignator(const char* text)
        : m_value(std::string(text))
    { }
    static CodePageDesignator logical(bool value)
    {
        CodePageDesignator designator;
        designator.m_value = value;
        return designator;
    }

    const long long* number() const { return std::get_if<long long>(&m_value); }
    const std::string* text() const { return std::get_if<std::string>(&m_value); }

private:
    std::variant<std::monostate, bool, long long, std::string> m_value;
};

// Converts text from one code page to the other into out (length: its bytes).
// text and out may be the same string. Equal designator numbers copy the text
// unchanged. A designator that names no code page returns false at once and
// leaves out and length alone; a failed conversion returns false with the
// text unconverted in out.
bool CONVMULTIBYTE2MULTIBYTE(const std::string& text, const CodePageDesignator& from, std::string& out,
    int& length, const CodePageDesignator& to);

// text in the code page into UTF-16 (bytes: twice the number of units).
bool CONVMULTIBYTE2UNICODE(
    const std::string& text, const CodePageDesignator& codePage, std::u16string& wide, int& bytes);

// UTF-16 into the code page. bytes is the length of wide in bytes, or 0 when
// wide is zero-terminated; the terminator is not part of out. An empty or
// null wide gives an empty out and true.
bool CONVUNICODE2MULTIBYTE(
    const char16_t* wide, int bytes, const CodePageDesignator& codePage, std::string& out, int& length);

// The default ANSI code page of the language (the computer's ANSI code page
// when the language has none).
int LANG2CODEPAGE(const std::string& code);

// The Windows language identifier of a two-letter language code (case does
// not matter), with the default sub-language; 0x0400 for an unknown code.
int LANG2LANGID(const std::string& code);

// The program-wide one-entry caches of LANG2LANGID and LANG2CODEPAGE: the
// code of the previous call, as passed, and its result. They start with "x",
// which no language code equals, holding what "x" itself gives.
struct LanguageCodeCaches {
    std::string langIdCode = "x";
    int langId = 0x0400;
    std::string codePageCode = "x";
    int codePage = 65001;
};
// Used from the GUI thread only.
LanguageCodeCaches& languageCodeCaches();

} // namespace frame
