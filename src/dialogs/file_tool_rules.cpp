#include "dialogs/file_tool_rules.h"

#include "frame/funclib/file_functions.h"
#include "win/system/program_search.h"

namespace dialogs {

bool isUsableEditor(const std::string& editor)
{
    if (editor.empty() || editor.find_first_of("*?") != std::string::npos)
        return false;
    return !win::findProgram(editor).empty();
}

std::string withTrailingSlash(const std::string& folder)
{
    return folder.ends_with('/') ? folder : folder + "/";
}

std::optional<std::string> protocolFolder(const std::string& folder)
{
    if (folder.empty())
        return std::nullopt;
    const std::string stored = withTrailingSlash(folder);
    if (!frame::ISDIR(stored))
        return std::nullopt;
    return stored;
}

} // namespace dialogs
