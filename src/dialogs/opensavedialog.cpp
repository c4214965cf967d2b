#include "dialogs/opensavedialog.h"

#include "win/dialogs/file_dialogs.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace dialogs {

namespace {

// The flags of the explorer-style dialog: a resizable frame, and the path
// must exist.
constexpr win::DWORD kBaseFlags = win::OFN_EXPLORER | win::OFN_ENABLESIZING | win::OFN_PATHMUSTEXIST;

// The strings of an explorer-style multiple selection: the folder, then the
// names, up to the empty string that ends them (or the buffer's end).
std::vector<std::string> stringsOf(const std::vector<char>& buffer)
{
    std::vector<std::string> strings;
    std::size_t start = 0;
    while (start < buffer.size() && buffer[start] != '\0') {
        const auto end = std::find(buffer.begin() + static_cast<std::ptrdiff_t>(start), buffer.end(), '\0');
        strings.emplace_back(buffer.begin() + static_cast<std::ptrdiff_t>(start), end);
        start = static_cast<std::size_t>(end - buffer.begin()) + 1;
    }
    return strings;
}

// Full paths with exactly one "/" between folder and name, for the root
// folder "/" too.
std::vector<std::string> joinedPaths(const std::vector<std::string>& strings)
{
    std::string folder = strings.front();
    if (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    std::vector<std::string> paths;
    for (auto name = strings.begin() + 1; name != strings.end(); ++name)
        paths.push_back(folder + "/" + *name);
    return paths;
}

} // namespace

OPENSAVEDIALOG::OPENSAVEDIALOG(const gui::WINDOW* owner, const std::string& initialFile, bool open)
    : STANDARDFILEDIALOG(owner, initialFile)
    , m_open(open)
{
    setFlags(kBaseFlags | (open ? win::OFN_FILEMUSTEXIST : win::OFN_HIDEREADONLY));
}

bool OPENSAVEDIALOG::SHOW()
{
    // The initial name is cut to what the buffer holds with its zero byte.
    std::vector<char> buffer(kNameBufferSize, '\0');
    const std::string initial = FILENAMES().empty() ? std::string() : FILENAMES().front();
    std::memcpy(buffer.data(), initial.data(), std::min(initial.size(), kNameBufferSize - 1));

    win::OPENFILENAMEA request;
    request.lStructSize = sizeof request;
    request.hwndOwner = ownerHandle();
    request.lpstrFilter = filterList().empty() ? nullptr : filterList().c_str();
    request.nFilterIndex = static_cast<win::DWORD>(std::max(FILTERINDEX(), 0));
    request.lpstrFile = buffer.data();
    request.nMaxFile = static_cast<win::DWORD>(buffer.size());
    request.lpstrInitialDir = initialDirectory().c_str();
    request.lpstrTitle = caption().c_str();
    request.Flags = FLAGS();

    bool chosen = false;
    std::vector<std::string> files;
    if (m_open) {
        chosen = win::GetOpenFileNameA(&request);
        if (chosen) {
            const std::vector<std::string> strings = stringsOf(buffer);
            const bool several = (request.Flags & win::OFN_ALLOWMULTISELECT) && strings.size() > 1;
            files = several ? joinedPaths(strings) : std::vector<std::string>{buffer.data()};
        }
    } else {
        chosen = win::GetSaveFileNameA(&request) && win::CommDlgExtendedError() == 0;
        if (chosen)
            files = {buffer.data()};
    }
    setFiles(chosen ? files : std::vector<std::string>{});
    setFilterIndex(static_cast<int>(request.nFilterIndex));
    setFlags(request.Flags);
    return chosen;
}

} // namespace dialogs
