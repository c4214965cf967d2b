// The help calls' real path: one help viewer per help file, made on the
// first call for the file and found again by later ones. A file that is
// missing or cannot be read gets a message box on the modal road instead.
#pragma once

#include "win/system/html_help.h"

#include <map>
#include <string>

namespace win::detail {

class HelpViewer;

class HelpViewers : public HelpService {
public:
    HWND call(HWND caller, LPCSTR file, UINT command, DWORD_PTR data) override;

private:
    // The viewer of the file, made owned by the caller's top-level window
    // when there is none; null when the file cannot be read.
    HelpViewer* viewerFor(HWND caller, const std::string& file);
    void closeAll();

    // The file's canonical path → its viewer's window, which the user or its
    // owner may have destroyed since.
    std::map<std::string, HWND> m_viewers;
};

} // namespace win::detail
