// The about box's information list: the program's directories, the versions
// of the geodetic library and of the graphics kit, the operating system and
// the memory, each as a label line and a value line, then an empty line and
// the geodetic library's notice.
#pragma once

#include "frame/language_texts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dialogs {

// What the list tells of this computer and program.
struct AboutFacts {
    std::string programDir;
    std::string userDir; // g_root
    std::string libraryVersion; // "" when the library gave none
    double kitVersion = 0;
    int runtimeCode = 0;
    std::string operatingSystem;
    double totalMemory = 0; // bytes
    double availableMemory = 0; // bytes
    double memoryLoad = 0; // percent
};

// The facts as the computer and the libraries give them now.
AboutFacts currentAboutFacts();

// The nine entries with the labels of the about box's texts, each
// "label:" CR LF TAB value CR LF, then CR LF and the prepared notice.
std::string informationList(
    const frame::NumberedTexts& texts, const AboutFacts& facts, std::string_view notice);

// The notice as the list shows it: its first line is left out, its second
// line stays as it is (with its line break), and the rest is wrapped anew
// into lines of at most 49 characters, the library's name replaced by the
// product's. A notice without a line break is all rest, and one of two
// lines is its second line alone.
std::string preparedNotice(std::string_view notice);

// The text a call of the geodetic library hands out through its pointer
// argument (getdllversion, getdisclaimer); "" when the call fails or hands
// out nothing.
std::string libraryText(int32_t (*call)(char**));

} // namespace dialogs
