// FILESPEC: a path taken apart into folder, name and extension, and whether
// the file is there.
// Paths are POSIX paths; there are no drive letters.
#pragma once

#include <string>
#include <string_view>

namespace rt {

class FILESPEC {
public:
    explicit FILESPEC(std::string_view path = {});

    // Always empty: a path here has no drive.
    std::string DRIVE() const { return {}; }
    // The folder up to and including its last "/", as given; empty for a
    // bare name.
    std::string PATH() const { return m_folder; }
    // The name without its extension.
    std::string FILENAME() const { return m_name; }
    // The extension with its dot; empty for none (a name that begins with its
    // only dot, ".profile", has none).
    std::string EXTENSION() const { return m_extension; }
    // The absolute form of the path: relative to the current folder, "." and
    // ".." resolved as text (rt::FullPath).
    std::string FULLPATH() const;
    // Whether a file (not a folder) is there; wildcards are characters like
    // any other.
    bool FIND() const;

private:
    std::string m_folder;
    std::string m_name;
    std::string m_extension;
};

} // namespace rt
