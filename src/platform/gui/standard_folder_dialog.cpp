#include "gui/standard_folder_dialog.h"

#include "gui/window.h"
#include "win/dialogs/folder_dialog.h"

#include <vector>

namespace gui {

namespace {

constexpr win::DWORD kFolderBuffer = 4096;

} // namespace

STANDARDFOLDERDIALOG::STANDARDFOLDERDIALOG(const WINDOW* owner, std::string title, std::string startFolder)
    : m_owner(owner ? owner->HANDLE() : nullptr)
    , m_title(std::move(title))
    , m_startFolder(std::move(startFolder))
{ }

bool STANDARDFOLDERDIALOG::SHOW()
{
    std::vector<char> buffer(kFolderBuffer, '\0');
    m_folder.clear();
    if (!win::BrowseForFolderA(m_owner, m_title.c_str(), m_startFolder.c_str(), buffer.data(), kFolderBuffer))
        return false;
    m_folder = buffer.data();
    return true;
}

} // namespace gui
