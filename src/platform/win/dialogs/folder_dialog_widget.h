// The Qt dialog behind BrowseForFolderA: Qt's own file dialog (not the
// desktop's) choosing an existing folder. Used by folder_dialog.cpp and its
// tests only; no layer above sees Qt.
#pragma once

#include "win/dialogs/folder_dialog.h"

#include <QFileDialog>

namespace win::detail {

class FolderDialogWidget : public QFileDialog {
public:
    // `start` is where it opens, absolute.
    FolderDialogWidget(const std::string& title, const std::string& start, HWND owner);

    // After exec(): the choice in the modal road's form (result 0: cancelled).
    ModalAnswer answer() const;
};

} // namespace win::detail
