// The folder dialog: ChooseFolderA, the layer's own call in place of
// SHBrowseForFolderA and SHGetPathFromIDListA (there are no shell item
// lists here: a folder is its path). It shows Qt's own folder dialog (not
// the desktop's) on the modal road.
//
// The dialog opens in `startFolder` (the current folder when it is empty or
// names no folder), captioned `title`, over `owner`. The chosen folder's
// full path goes into `folder` (`size` bytes), without a "/" at its end
// unless it is the root.
//
// Each call is logged as kind "ChooseFolderA" with the caption and the
// detail "folder" (where it opens, ending in "/"). A script answers with
// folderChoiceAnswer() (test::ModalScript::chooseFolder): a path, absolute
// or relative to that folder; result 0 cancels. A scripted path that names
// no folder is treated as unanswered.
#pragma once

#include "win/core/basic_types.h"
#include "win/dialogs/modal.h"

#include <string>

namespace win {

// TRUE with the folder; FALSE when the user cancelled, or with
// ERROR_INSUFFICIENT_BUFFER when the path does not fit.
BOOL ChooseFolderA(HWND owner, LPCSTR title, LPCSTR startFolder, LPSTR folder, DWORD size);

// How a modal answer carries the chosen folder.
ModalAnswer folderChoiceAnswer(const std::string& folder);

} // namespace win
