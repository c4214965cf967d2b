// CreateDCA for printers and the printers this computer has.
#include "win/print/printer_dc.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/gdi/state/gdi_state.h"
#include "win/print/printer_device.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <cstring>
#include <optional>

namespace win {

namespace {

using namespace detail;

bool cupsPrinterExists(const std::string& name)
{
    return !name.empty() && !QPrinterInfo::printerInfo(QString::fromStdString(name)).isNull();
}

// The printer's own setup; none for a printer that is not there.
std::optional<PrinterSetup> ownSetupOf(LPCSTR device)
{
    PrinterSetup setup;
    setup.device = device ? device : "";
    if (setup.pdf())
        return setup;
    if (!cupsPrinterExists(setup.device))
        return std::nullopt;
    setPaperOf(setup, QPrinterInfo::printerInfo(QString::fromStdString(setup.device)).defaultPageSize());
    return setup;
}

} // namespace

HDC CreateDCA(LPCSTR, LPCSTR device, LPCSTR port, const DEVMODEA* settings)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (settings && settings->dmSize != sizeof(DEVMODEA))
        return failWith(ERROR_INVALID_PARAMETER, nullptr);
    std::optional<PrinterSetup> own = ownSetupOf(device);
    if (!own)
        return failWith(ERROR_INVALID_PRINTER_NAME, nullptr);
    PrinterSetup setup = *own;
    if (setup.pdf())
        setup.output = port ? port : "";
    if (settings)
        setup = withSettings(setup, *settings);
    std::unique_ptr<QPrinter> printer;
    if (!setup.pdf()) {
        printer = cupsPrinterOf(setup);
        if (!printer)
            return failWith(ERROR_INVALID_PRINTER_NAME, nullptr);
    }
    DeviceContext& dc = gdiState().addDc(DcKind::Recording, nullptr);
    dc.recording = std::make_unique<PrinterDevice>(std::move(setup), std::move(printer));
    return dc.handle;
}

LONG DocumentPropertiesA(HWND, HANDLE, LPCSTR device, DEVMODEA* output, const DEVMODEA* input, DWORD mode)
{
    if (!detail::checkGuiThread())
        return -1;
    if ((mode & (DM_IN_BUFFER | DM_OUT_BUFFER)) == 0)
        return static_cast<LONG>(sizeof(DEVMODEA));
    const bool readsInput = (mode & DM_IN_BUFFER) != 0;
    if ((readsInput && (!input || input->dmSize != sizeof(DEVMODEA))) || ((mode & DM_OUT_BUFFER) && !output))
        return failWith(ERROR_INVALID_PARAMETER, -1);
    std::optional<PrinterSetup> setup = ownSetupOf(device);
    if (!setup)
        return failWith(ERROR_INVALID_PRINTER_NAME, -1);
    if (readsInput)
        setup = withSettings(*setup, *input);
    if (mode & DM_OUT_BUFFER)
        *output = settingsOf(*setup);
    return 1;
}

BOOL GetDefaultPrinterA(LPSTR buffer, DWORD* size)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!size)
        return failWith(ERROR_INVALID_PARAMETER, FALSE);
    const QString cups = QPrinterInfo::defaultPrinterName();
    const std::string name = cups.isEmpty() ? std::string(PDF_PRINTER_NAME) : cups.toStdString();
    const DWORD needed = static_cast<DWORD>(name.size() + 1);
    if (!buffer || *size < needed) {
        *size = needed;
        return failWith(ERROR_INSUFFICIENT_BUFFER, FALSE);
    }
    std::memcpy(buffer, name.c_str(), needed);
    *size = needed;
    return TRUE;
}

BOOL PrinterExists(LPCSTR device)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const std::string name = device ? device : "";
    return name == PDF_PRINTER_NAME || cupsPrinterExists(name) ? TRUE : FALSE;
}

} // namespace win
