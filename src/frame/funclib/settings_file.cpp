#include "frame/funclib/settings_file.h"

#include "win/system/profile.h"

#include <string_view>
#include <vector>

namespace frame {

std::string GETINISTRING(
    const std::string& section, const std::string& key, const std::string& file, int bufferSize)
{
    if (bufferSize < 1)
        return {};
    std::vector<char> buffer(static_cast<std::size_t>(bufferSize));
    const win::DWORD length = win::GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(),
        static_cast<win::DWORD>(buffer.size()), file.c_str());
    // The cut can leave a blank at the end.
    std::string_view value(buffer.data(), length);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    return std::string(value);
}

bool WRITEINISTRING(
    const std::string& section, const std::string& key, const std::string& value, const std::string& file)
{
    return win::writeProfileString(section.c_str(), key.c_str(), value.c_str(), file.c_str(),
               win::SectionSpacing::BlankLineBetween)
        != win::FALSE;
}

} // namespace frame
