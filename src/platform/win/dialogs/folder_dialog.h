// The folder dialog: BrowseForFolderA runs Qt's own folder chooser (not the
// desktop's) through the modal road and gives back the folder chosen. It is
// the layer's own call in place of SHBrowseForFolderA with
// SHGetPathFromIDListA: the shell's item id lists have no meaning here, so the
// call takes the start folder and gives the path itself.
//
// - It opens in `startFolder` when that exists, else in the current folder.
// - The folder chosen goes into `folder` as an absolute path without a
//   trailing "/" (but the root "/"), when it fits into `size` bytes with its
//   zero byte; a longer one fails and leaves the buffer alone.
// - A cancel returns FALSE and changes nothing.
//
// Each call is logged as kind "BrowseForFolderA" with the title as its
// caption and the detail "folder" (where it opens, ending in "/"). A script
// answers with folderChoiceAnswer() (test::ModalScript::chooseFolder): the
// folder, absolute or relative to where the dialog opened; result 0 cancels.
// An answer that names no existing folder is a fault of the script: it is
// treated as unanswered.
#pragma once

#include "win/core/basic_types.h"
#include "win/dialogs/modal.h"

#include <string>

namespace win {

BOOL BrowseForFolderA(HWND owner, LPCSTR title, LPCSTR startFolder, LPSTR folder, DWORD size);

// How a modal answer carries the folder chosen.
ModalAnswer folderChoiceAnswer(const std::string& folder);

} // namespace win

namespace win::detail {

// Where the dialog opens for a start folder: absolute, ending in "/".
std::string folderDialogStart(LPCSTR startFolder);

} // namespace win::detail
