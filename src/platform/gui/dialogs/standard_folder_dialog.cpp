#include "gui/dialogs/standard_folder_dialog.h"

#include "gui/windows/window.h"
#include "win/dialogs/folder_dialog.h"

#include <vector>

namespace gui {

namespace {

// Far beyond any path this system makes.
constexpr size_t kLongestPath = 4096;

} // namespace

STANDARDFOLDERDIALOG::STANDARDFOLDERDIALOG(const WINDOW* owner, std::string caption, std::string startFolder)
    : m_owner(owner)
    , m_caption(std::move(caption))
    , m_startFolder(std::move(startFolder))
{ }

bool STANDARDFOLDERDIALOG::SHOW()
{
    std::vector<char> folder(kLongestPath, '\0');
    m_result.clear();
    if (!win::ChooseFolderA(m_owner ? m_owner->HANDLE() : nullptr, m_caption.c_str(), m_startFolder.c_str(),
            folder.data(), static_cast<win::DWORD>(folder.size())))
        return false;
    m_result = folder.data();
    return true;
}

} // namespace gui
