// The empty file that choosing the NTv2 output leaves on disk, so that its
// name is taken until the run writes it. Only a file this program made is
// held, and it is removed only while it is still that file and still empty:
// one the run wrote, one anybody filled or put in its place, stays.
#pragma once

#include <filesystem>
#include <string>

namespace insertion {

class OutputPlaceholder {
public:
    OutputPlaceholder() = default;
    // A placeholder left at the end goes with its holder.
    ~OutputPlaceholder() { remove(); }
    OutputPlaceholder(const OutputPlaceholder&) = delete;
    OutputPlaceholder& operator=(const OutputPlaceholder&) = delete;

    // Holds the empty file just made at `path`, in place of the one held.
    void made(const std::string& path);
    // Whether the file held is the one at `path`.
    bool holds(const std::string& path) const;
    // Lets the file go and leaves it as it is: the run wrote it.
    void release();
    // Removes the file when it is still the empty file made, and lets it go.
    void remove();

private:
    std::string m_path;
    // When it was made: a file of the same name made later is another one.
    std::filesystem::file_time_type m_madeAt;
};

} // namespace insertion
