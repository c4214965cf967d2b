#include "gui/dialogs/standard_file_dialog.h"

#include "gui/windows/window.h"

#include <algorithm>

namespace gui {

STANDARDFILEDIALOG::STANDARDFILEDIALOG(const WINDOW* owner, const std::string& initialFile)
    : m_owner(owner ? owner->HANDLE() : nullptr)
{
    if (!initialFile.empty())
        m_files.push_back(initialFile);
}

void STANDARDFILEDIALOG::SETSTYLE(win::DWORD style, bool enable)
{
    m_flags = enable ? m_flags | style : m_flags & ~style;
}

void STANDARDFILEDIALOG::CAPTION(std::string caption)
{
    m_caption = std::move(caption);
}

void STANDARDFILEDIALOG::SETFILTER(
    const std::vector<std::string>& patterns, const std::vector<std::string>& names, int index)
{
    m_filterList.clear();
    for (std::size_t i = 0; i < std::min(patterns.size(), names.size()); ++i) {
        m_filterList += names[i];
        m_filterList += '\0';
        m_filterList += patterns[i];
        m_filterList += '\0';
    }
    m_filterIndex = index;
}

void STANDARDFILEDIALOG::INITIALDIRECTORY(std::string folder)
{
    m_initialDirectory = std::move(folder);
}

std::string STANDARDFILEDIALOG::FILENAME() const
{
    return m_files.size() == 1 ? m_files.front() : std::string();
}

} // namespace gui
