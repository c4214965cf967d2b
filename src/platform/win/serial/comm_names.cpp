#include "win/serial/comm_names.h"

#include "win/system/profile.h"

#include <array>

namespace win {

namespace {

constexpr const char* kSection = "Serial";

} // namespace

std::optional<std::string> commDevicePath(unsigned number, const std::string& settingsFile)
{
    if (number < kFirstCommPort || number > kLastCommPort)
        return std::nullopt;
    if (!settingsFile.empty()) {
        std::array<char, 4096> keys{};
        if (GetPrivateProfileStringA(kSection, nullptr, "", keys.data(), keys.size(), settingsFile.c_str())
            > 0) {
            const std::string key = "COM" + std::to_string(number);
            std::array<char, 4096> device{};
            GetPrivateProfileStringA(
                kSection, key.c_str(), "", device.data(), device.size(), settingsFile.c_str());
            if (device[0] == '\0')
                return std::nullopt;
            return std::string(device.data());
        }
    }
    return "/dev/ttyS" + std::to_string(number - 1);
}

} // namespace win
