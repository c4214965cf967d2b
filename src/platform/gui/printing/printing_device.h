// PRINTINGDEVICE: a printer and how it prints: its device, driver and port
// names, the copies, the orientation and the paper. Made without arguments
// it stands for the default printer, which is looked up only when first
// asked for (never while the program starts); made from "device,driver,port"
// (the port may hold commas, the PDF printer's file) for that printer.
// SETUP runs the printer set-up dialog. The object holds no system
// resource; printing jobs (PRINTER) take a copy of what it says.
//
// Numbers are Windows': ORIENTATION 1 portrait, 2 landscape; PAPERSIZE a
// DMPAPER_ number, 0 for a paper of its own; PAPERWIDTH and PAPERHEIGHT in
// tenths of a millimetre, of the paper as fed (portrait). Assigning a width
// or height makes the paper one of its own; assigning a size number makes
// it that paper again, width and height included.
#pragma once

#include "win/print/printer_dc.h"

#include <optional>
#include <string>

namespace gui {

class PRINTINGDEVICE {
public:
    PRINTINGDEVICE() = default;
    explicit PRINTINGDEVICE(const std::string& deviceDriverPort);

    // Whether the printer is there.
    bool ISVALID() const;
    std::string DEVICE() const;
    std::string DRIVER() const;
    std::string PORT() const;
    int COPIES() const;
    void COPIES(int copies);
    int ORIENTATION() const;
    void ORIENTATION(int orientation);
    int PAPERSIZE() const;
    void PAPERSIZE(int size);
    int PAPERWIDTH() const;
    void PAPERWIDTH(int width);
    int PAPERHEIGHT() const;
    void PAPERHEIGHT(int height);

    // The printer set-up dialog over `owner`, on the modal road: TRUE when
    // the user confirmed it, and the device is then what was chosen; a
    // cancel changes nothing.
    bool SETUP(win::HWND owner = nullptr);

    // A DC of the printer as it is set up; the caller deletes it. Null when
    // it cannot be made.
    win::HDC createDC() const;

private:
    struct Printer {
        std::string device;
        std::string driver;
        std::string port;
        win::DEVMODEA settings;
        bool valid = false;
    };
    // The printer, the default one looked up on first use.
    Printer& printer() const;
    // Changes settings and fills in what follows from them.
    void change(win::DWORD fields, const win::DEVMODEA& values) const;
    // Changes the one setting `field` (flag `fieldFlag`) to `value`.
    void changeOne(win::DWORD fieldFlag, win::SHORT win::DEVMODEA::*field, int value) const;

    mutable std::optional<Printer> m_printer;
};

} // namespace gui
