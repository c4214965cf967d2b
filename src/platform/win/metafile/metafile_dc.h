// Recording into an enhanced metafile: CreateEnhMetaFileA gives a DC that
// keeps what is drawn on it (see gdi/state/display_list.h); CloseEnhMetaFile
// writes it as a metafile, to its file when one was named.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/gdi_handles.h"
#include "win/metafile/enhanced_metafiles.h"

namespace win {

// A DC that records into a metafile. `reference` (NULL: the screen) lends
// its device caps: the header's device size in pixels and millimetres, and
// what GetDeviceCaps answers on the DC. Drawing is not limited to the
// reference's size. `file` NULL: a metafile in memory only; a file that
// cannot be written now (no folder, a folder's name, a read-only file or
// folder) gives NULL with the reason as last error. `frame`: the
// picture's frame in hundredths of a millimetre, inclusive; NULL: the
// bounds of what is drawn. `description`: "application\0title\0\0" or NULL.
// Nothing is written until CloseEnhMetaFile.
HDC CreateEnhMetaFileA(HDC reference, LPCSTR file, const RECT* frame, LPCSTR description);

// Ends the recording and deletes the DC. With a file, the metafile is
// written beside it and renamed into place (an older file's mode kept), so
// the file is complete or left as it was: a failed write (the disk full,
// the folder gone) gives NULL, with the reason as last error, and leaves
// nothing behind.
HENHMETAFILE CloseEnhMetaFile(HDC hdc);

} // namespace win
