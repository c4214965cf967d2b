// STANDARDFILEDIALOG: the GUI class library's base of the file dialogs. It
// keeps what the system's file-name request is filled from (owner, file
// name, caption, filters, initial folder, flags) and what the request gave
// back; a derived dialog fills and runs the request (SHOW). It holds no
// system resource: destroying the object is all the clean-up there is.
#pragma once

#include "win/core/basic_types.h"

#include <string>
#include <vector>

namespace gui {

class WINDOW;

class STANDARDFILEDIALOG {
public:
    virtual ~STANDARDFILEDIALOG() = default;
    STANDARDFILEDIALOG(const STANDARDFILEDIALOG&) = delete;
    STANDARDFILEDIALOG& operator=(const STANDARDFILEDIALOG&) = delete;

    // Switches the request's flag bits (OFN_*) on or off.
    void SETSTYLE(win::DWORD style, bool enable = true);
    void CAPTION(std::string caption);
    // Patterns ("*.gsb", "*.exe;*.com") with their names, pair by pair (a
    // pattern without a name is left out); `index` is the 1-based filter
    // shown first.
    void SETFILTER(
        const std::vector<std::string>& patterns, const std::vector<std::string>& names, int index = 1);
    void INITIALDIRECTORY(std::string folder);

    // The chosen file: before SHOW the initial one, "" after a cancel or a
    // failure, and "" when several files were chosen (FILENAMES has them).
    std::string FILENAME() const;
    // Every chosen file, as full paths in the order of the choice.
    const std::vector<std::string>& FILENAMES() const { return m_files; }
    // The request's flags and filter index, as the dialog left them.
    win::DWORD FLAGS() const { return m_flags; }
    int FILTERINDEX() const { return m_filterIndex; }

protected:
    STANDARDFILEDIALOG(const WINDOW* owner, const std::string& initialFile);

    win::HWND ownerHandle() const { return m_owner; }
    const std::string& caption() const { return m_caption; }
    // "name\0pattern\0...\0": the request's filter list (its last zero byte
    // is the string's own).
    const std::string& filterList() const { return m_filterList; }
    const std::string& initialDirectory() const { return m_initialDirectory; }
    void setFlags(win::DWORD flags) { m_flags = flags; }
    void setFilterIndex(int index) { m_filterIndex = index; }
    void setFiles(std::vector<std::string> files) { m_files = std::move(files); }

private:
    win::HWND m_owner = nullptr;
    std::vector<std::string> m_files;
    std::string m_caption;
    std::string m_filterList;
    int m_filterIndex = 0;
    std::string m_initialDirectory;
    win::DWORD m_flags = 0;
};

} // namespace gui
