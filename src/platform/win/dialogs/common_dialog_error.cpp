#include "win/dialogs/common_dialog_error.h"

namespace win {

namespace {

thread_local DWORD t_lastError = 0;

} // namespace

DWORD CommDlgExtendedError()
{
    return t_lastError;
}

} // namespace win

namespace win::detail {

void setCommonDialogError(DWORD code)
{
    t_lastError = code;
}

} // namespace win::detail
