// Small text helpers of the data window's messages, panes and protocol.
#pragma once

#include <string>
#include <string_view>

namespace insertion {

// Line ends of the panes, the protocol and the result text.
inline constexpr std::string_view kCrLf = "\r\n";

// The numbers of the language file's texts that several of the window's files show.
inline constexpr int kAllFilesName = 4;
inline constexpr int kTakenElsewhere = 5;
inline constexpr int kHeaderUnreadable = 21;
inline constexpr int kFileChosen = 23;

// A numbered text with every "#" replaced by the path.
std::string withPath(std::string_view text, std::string_view path);
// A dialog's caption: g_title + " -- " + the text.
std::string dialogCaption(std::string_view text);
// The name of the file with its extension.
std::string fileNameOf(std::string_view path);

} // namespace insertion
