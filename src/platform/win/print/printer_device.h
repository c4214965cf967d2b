// The device behind a printer DC: its setup and page, the page being drawn
// and the document being printed.
#pragma once

#include "win/gdi/state/display_list.h"
#include "win/gdi/state/recording_device.h"
#include "win/print/print_job.h"
#include "win/print/print_jobs.h"
#include "win/print/printer_setup.h"

#include <memory>

class QPrinter;

namespace win::detail {

class PrinterDevice final : public RecordingDevice {
public:
    // `printer` is the CUPS printer's, null for the PDF printer.
    PrinterDevice(PrinterSetup setup, std::unique_ptr<QPrinter> printer);
    ~PrinterDevice() override;
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    const PrinterSetup& setup() const { return m_setup; }
    const PageGeometry& geometry() const { return m_geometry; }

    // RecordingDevice
    DisplayList* displayList() override { return m_state == State::InPage ? &m_page : nullptr; }
    QRect bounds() const override { return QRect(QPoint(0, 0), m_geometry.printable.size()); }
    int deviceCaps(int index) const override;

    // The job calls (see print_jobs.h).
    int startDoc(const DOCINFOA& info);
    int startPage();
    int endPage();
    int endDoc();
    int abortDoc();

private:
    enum class State {
        Idle,
        InDocument,
        InPage,
        Failed, // a page failed: the document can only be aborted
    };

    PrinterSetup m_setup;
    std::unique_ptr<QPrinter> m_printer;
    QPageLayout m_layout;
    PageGeometry m_geometry;
    State m_state = State::Idle;
    std::unique_ptr<PrintJob> m_job;
    DisplayList m_page;
    int m_jobsStarted = 0;
};

} // namespace win::detail
