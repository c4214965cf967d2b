#include "win/dialogs/common_dialog_error.h"

namespace win {

namespace {

// Per thread, as on Windows.
thread_local DWORD t_code = 0;

} // namespace

DWORD CommDlgExtendedError()
{
    return t_code;
}

namespace detail {

BOOL commonDialogFails(DWORD code)
{
    t_code = code;
    return FALSE;
}

void commonDialogStarts()
{
    t_code = 0;
}

} // namespace detail

} // namespace win
