// Where a port name "COMn" leads on this system. Without a mapping, COMn is
// /dev/ttyS(n-1). A settings file can map names to other devices (USB
// adapters, pseudo-terminals) in its section [Serial], one key per name:
//
//     [Serial]
//     COM1=/dev/ttyUSB0
//     COM3=/dev/pts/4
//
// Once that section maps any name, it maps all of them: a name it does not
// list leads nowhere, so that the ports found are exactly those named there.
#pragma once

#include <optional>
#include <string>

namespace win {

inline constexpr unsigned kFirstCommPort = 1;
inline constexpr unsigned kLastCommPort = 256;

// The device of port `number` (1 to 256); nothing when the settings map other
// names only or the number is out of range. An empty settings path means no
// mapping.
std::optional<std::string> commDevicePath(unsigned number, const std::string& settingsFile);

} // namespace win
