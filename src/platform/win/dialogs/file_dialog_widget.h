// The Qt file dialog behind GetOpenFileNameA and GetSaveFileNameA: Qt's own
// dialog (not the desktop's), set up from a file request, refusing chosen
// names by the request's rules before it closes. Used by file_dialogs.cpp
// and its tests only; no layer above sees Qt.
#pragma once

#include "win/dialogs/file_request.h"

#include <QFileDialog>

namespace win::detail {

// Qt's form of a Windows pattern: the masks separated by blanks, "*.*" as
// "*" (Windows' "every name"), and "[" as the set "[[]" (an ordinary
// character on Windows, the start of a set for Qt).
QString qtPatternOf(const std::string& windowsPattern);

class FileDialogWidget : public QFileDialog {
public:
    FileDialogWidget(const FileRequest& request, HWND owner);

    // After exec(): the choice in the modal road's form (result 0: cancelled).
    ModalAnswer answer() const;

protected:
    // A folder opens as Qt does; a name the request refuses gets its warning
    // and the dialog stays open.
    void accept() override;

private:
    FileRequest m_request;
    HWND m_owner;
    QStringList m_qtFilters;
};

} // namespace win::detail
