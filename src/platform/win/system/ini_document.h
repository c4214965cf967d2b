// An INI file held as its lines, for the profile functions. Every line keeps
// its text, so an edit rewrites only the lines it touches: comments, blank
// lines and lines the profile syntax does not know survive byte for byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// How a section that does not exist yet is appended to the file.
enum class SectionSpacing {
    Adjacent, // right after the last line, as Windows does it
    BlankLineBetween, // one blank line first when the file already holds a section
};

class IniDocument {
public:
    // Lines may end with LF or CR LF; a UTF-8 byte-order mark is kept.
    static IniDocument parse(std::string_view bytes);
    // Every line ends with CR LF.
    std::string serialize() const;

    // Section names as they stand in the file, in file order, duplicates included.
    std::vector<std::string> sectionNames() const;
    // Keys of the first section of that name; nullopt when there is none.
    std::optional<std::vector<std::string>> keyNames(std::string_view section) const;
    // The value of the first matching key of the first matching section,
    // without surrounding blanks; nullopt when the section or the key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Replaces the key's value in place, or appends the key after the last key
    // of its section, or appends the section at the end of the file.
    void setValue(
        std::string_view section, std::string_view key, std::string_view value, SectionSpacing spacing);
    // Both return whether anything was removed.
    bool removeKey(std::string_view section, std::string_view key);
    // Removes the header and every line up to the next section header.
    bool removeSection(std::string_view section);

private:
    enum class LineKind { Blank, Comment, Section, Entry, Other };
    struct Line {
        std::string text;
        LineKind kind = LineKind::Other;
        std::string name; // section or key name
        std::size_t equalsAt = 0; // entries: position of the '='
    };
    // Lines [header, end) belong to the section whose header line is at header.
    struct SectionSpan {
        std::size_t header = 0;
        std::size_t end = 0;
    };

    static Line classify(std::string text);
    std::optional<SectionSpan> findSection(std::string_view name) const;
    std::optional<std::size_t> findEntry(const SectionSpan& span, std::string_view key) const;
    bool holdsSection() const;

    std::vector<Line> m_lines;
    bool m_byteOrderMark = false;
};

} // namespace win
