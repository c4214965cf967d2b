#include "gui/printing/printing_device.h"

#include "win/dialogs/print_dialog.h"

#include <cstring>

namespace gui {

namespace {

std::string defaultPrinterName()
{
    win::DWORD size = 0;
    win::GetDefaultPrinterA(nullptr, &size);
    std::string name(size, '\0');
    if (!win::GetDefaultPrinterA(name.data(), &size))
        return {};
    return name.c_str();
}

// The printer's own settings; false when there is no such printer.
bool ownSettings(const std::string& device, win::DEVMODEA& settings)
{
    return win::DocumentPropertiesA(nullptr, nullptr, device.c_str(), &settings, nullptr, win::DM_OUT_BUFFER)
        == 1;
}

std::string driverOf(const std::string& device)
{
    return device == win::PDF_PRINTER_NAME ? std::string(win::PDF_PRINTER_NAME) : std::string("CUPS");
}

} // namespace

PRINTINGDEVICE::PRINTINGDEVICE(const std::string& deviceDriverPort)
{
    Printer printer;
    const size_t first = deviceDriverPort.find(',');
    const size_t second = first == std::string::npos ? first : deviceDriverPort.find(',', first + 1);
    printer.device = deviceDriverPort.substr(0, first);
    if (first != std::string::npos)
        printer.driver = deviceDriverPort.substr(first + 1, second - first - 1);
    if (second != std::string::npos)
        printer.port = deviceDriverPort.substr(second + 1);
    printer.valid = ownSettings(printer.device, printer.settings);
    m_printer = std::move(printer);
}

PRINTINGDEVICE::Printer& PRINTINGDEVICE::printer() const
{
    if (!m_printer) {
        Printer printer;
        printer.device = defaultPrinterName();
        printer.driver = driverOf(printer.device);
        printer.valid = ownSettings(printer.device, printer.settings);
        m_printer = std::move(printer);
    }
    return *m_printer;
}

bool PRINTINGDEVICE::ISVALID() const
{
    return printer().valid && win::PrinterExists(printer().device.c_str());
}

std::string PRINTINGDEVICE::DEVICE() const
{
    return printer().device;
}

std::string PRINTINGDEVICE::DRIVER() const
{
    return printer().driver;
}

std::string PRINTINGDEVICE::PORT() const
{
    return printer().port;
}

int PRINTINGDEVICE::COPIES() const
{
    return printer().settings.dmCopies;
}

int PRINTINGDEVICE::ORIENTATION() const
{
    return printer().settings.dmOrientation;
}

int PRINTINGDEVICE::PAPERSIZE() const
{
    return printer().settings.dmPaperSize;
}

int PRINTINGDEVICE::PAPERWIDTH() const
{
    return printer().settings.dmPaperWidth;
}

int PRINTINGDEVICE::PAPERHEIGHT() const
{
    return printer().settings.dmPaperLength;
}

void PRINTINGDEVICE::change(win::DWORD fields, const win::DEVMODEA& values) const
{
    // The settings name their paper by its number, or by its width and
    // length for a paper of its own (see DocumentPropertiesA): a new number
    // names it by the number (0: by its width and length), a new width or
    // length by both.
    win::DEVMODEA& settings = printer().settings;
    win::DEVMODEA wanted = settings;
    constexpr win::DWORD kDimensions = win::DM_PAPERWIDTH | win::DM_PAPERLENGTH;
    if (fields & win::DM_COPIES)
        wanted.dmCopies = values.dmCopies;
    if (fields & win::DM_ORIENTATION)
        wanted.dmOrientation = values.dmOrientation;
    if (fields & win::DM_PAPERSIZE) {
        wanted.dmPaperSize = values.dmPaperSize;
        wanted.dmFields &= ~kDimensions;
    }
    if (fields & win::DM_PAPERWIDTH)
        wanted.dmPaperWidth = values.dmPaperWidth;
    if (fields & win::DM_PAPERLENGTH)
        wanted.dmPaperLength = values.dmPaperLength;
    if ((fields & kDimensions) || wanted.dmPaperSize == 0)
        wanted.dmFields |= kDimensions;
    win::DocumentPropertiesA(nullptr, nullptr, printer().device.c_str(), &settings, &wanted,
        win::DM_IN_BUFFER | win::DM_OUT_BUFFER);
}

void PRINTINGDEVICE::changeOne(win::DWORD fieldFlag, win::SHORT win::DEVMODEA::*field, int value) const
{
    win::DEVMODEA values;
    values.*field = static_cast<win::SHORT>(value);
    change(fieldFlag, values);
}

void PRINTINGDEVICE::COPIES(int copies)
{
    changeOne(win::DM_COPIES, &win::DEVMODEA::dmCopies, copies);
}

void PRINTINGDEVICE::ORIENTATION(int orientation)
{
    changeOne(win::DM_ORIENTATION, &win::DEVMODEA::dmOrientation, orientation);
}

void PRINTINGDEVICE::PAPERSIZE(int size)
{
    changeOne(win::DM_PAPERSIZE, &win::DEVMODEA::dmPaperSize, size);
}

void PRINTINGDEVICE::PAPERWIDTH(int width)
{
    changeOne(win::DM_PAPERWIDTH, &win::DEVMODEA::dmPaperWidth, width);
}

void PRINTINGDEVICE::PAPERHEIGHT(int height)
{
    changeOne(win::DM_PAPERLENGTH, &win::DEVMODEA::dmPaperLength, height);
}

bool PRINTINGDEVICE::SETUP(win::HWND owner)
{
    Printer& current = printer();
    win::PRINTERNAMESA names;
    std::strncpy(names.szDevice, current.device.c_str(), sizeof names.szDevice - 1);
    std::strncpy(names.szOutput, current.port.c_str(), sizeof names.szOutput - 1);
    win::DEVMODEA settings = current.settings;
    win::PRINTDLGA request;
    request.hwndOwner = owner;
    request.lpNames = &names;
    request.lpDevMode = &settings;
    request.Flags = win::PD_PRINTSETUP;
    if (!win::PrintDlgA(&request))
        return false;
    current.device = names.szDevice;
    current.driver = names.szDriver;
    current.port = names.szOutput;
    current.settings = settings;
    current.valid = true;
    return true;
}

win::HDC PRINTINGDEVICE::createDC() const
{
    const Printer& current = printer();
    return win::CreateDCA(
        current.driver.c_str(), current.device.c_str(), current.port.c_str(), &current.settings);
}

} // namespace gui
