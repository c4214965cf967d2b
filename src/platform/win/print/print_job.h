// One document on its way to a printer or a PDF file: its pages played from
// display lists onto Qt's paged device, and the end that says whether all of
// it arrived.
#pragma once

#include "win/gdi/state/display_list.h"
#include "win/print/printer_setup.h"

#include <memory>
#include <string>

class QPrinter;

namespace win::detail {

class PrintJob {
public:
    virtual ~PrintJob() = default;

    // A PDF document made in memory and written to `path` at the end; null,
    // with the last error set, when no file can be written there.
    static std::unique_ptr<PrintJob> toPdf(const std::string& path, const std::string& title,
        const QPageLayout& layout, const PageGeometry& geometry);
    // A document for a CUPS printer; null, with the last error set, when the
    // printer does not take it.
    static std::unique_ptr<PrintJob> toPrinter(
        QPrinter& printer, const std::string& name, const PageGeometry& geometry);

    // The next page; false when it could not be made.
    virtual bool addPage(const DisplayList& page) = 0;
    // Ends the document; true only when all of it reached its file or printer.
    virtual bool finish() = 0;
    // Ends the document leaving nothing behind.
    virtual void abort() = 0;
};

} // namespace win::detail
