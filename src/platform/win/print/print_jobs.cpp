// StartDocA, StartPage, EndPage, EndDoc and AbortDoc.
#include "win/print/print_jobs.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/gdi/state/gdi_call.h"
#include "win/print/printer_device.h"

namespace win {

namespace {

using namespace detail;

// The printer of the call's DC; null, with ERROR_INVALID_HANDLE, for a DC
// that is no printer's.
PrinterDevice* printerOf(const DcCall& call)
{
    if (!call)
        return nullptr;
    auto* printer = dynamic_cast<PrinterDevice*>(call.dc().recording.get());
    return printer ? printer : failWith(ERROR_INVALID_HANDLE, nullptr);
}

template<typename Step> int jobStep(HDC hdc, const char* name, Step step)
{
    const DcCall call(hdc, name, {});
    PrinterDevice* printer = printerOf(call);
    return printer ? step(*printer) : SP_ERROR;
}

} // namespace

int StartDocA(HDC hdc, const DOCINFOA* info)
{
    if (!detail::checkGuiThread())
        return SP_ERROR;
    const DcCall call(hdc, "StartDocA", {}, info && info->lpszDocName ? info->lpszDocName : "");
    PrinterDevice* printer = printerOf(call);
    if (!printer)
        return SP_ERROR;
    if (!info || info->cbSize != static_cast<int>(sizeof(DOCINFOA)))
        return failWith(ERROR_INVALID_PARAMETER, SP_ERROR);
    return printer->startDoc(*info);
}

int StartPage(HDC hdc)
{
    if (!detail::checkGuiThread())
        return SP_ERROR;
    return jobStep(hdc, "StartPage", [](PrinterDevice& printer) { return printer.startPage(); });
}

int EndPage(HDC hdc)
{
    if (!detail::checkGuiThread())
        return SP_ERROR;
    return jobStep(hdc, "EndPage", [](PrinterDevice& printer) { return printer.endPage(); });
}

int EndDoc(HDC hdc)
{
    if (!detail::checkGuiThread())
        return SP_ERROR;
    return jobStep(hdc, "EndDoc", [](PrinterDevice& printer) { return printer.endDoc(); });
}

int AbortDoc(HDC hdc)
{
    if (!detail::checkGuiThread())
        return SP_ERROR;
    return jobStep(hdc, "AbortDoc", [](PrinterDevice& printer) { return printer.abortDoc(); });
}

} // namespace win
