#include "win/print/printer_device.h"

#include "win/core/last_error.h"
#include "win/gdi/state/device_contexts.h"

#include <QPrinter>
#include <cmath>

namespace win::detail {

namespace {

int millimetres(int pixels, int dpi)
{
    return static_cast<int>(std::lround(pixels * 25.4 / dpi));
}

} // namespace

PrinterDevice::PrinterDevice(PrinterSetup setup, std::unique_ptr<QPrinter> printer)
    : m_setup(std::move(setup))
    , m_printer(std::move(printer))
    , m_layout(m_printer ? m_printer->pageLayout() : pageLayoutOf(m_setup, QMarginsF()))
    , m_geometry(pageGeometryOf(m_layout))
{ }

PrinterDevice::~PrinterDevice()
{
    if (m_job)
        m_job->abort();
}

int PrinterDevice::deviceCaps(int index) const
{
    const int dpi = m_geometry.dpi;
    const QRect& printable = m_geometry.printable;
    switch (index) {
    case TECHNOLOGY:
        return DT_RASPRINTER;
    case HORZSIZE:
        return millimetres(printable.width(), dpi);
    case VERTSIZE:
        return millimetres(printable.height(), dpi);
    case HORZRES:
        return printable.width();
    case VERTRES:
        return printable.height();
    case LOGPIXELSX:
    case LOGPIXELSY:
    case ASPECTX:
    case ASPECTY:
        return dpi;
    case ASPECTXY:
        return static_cast<int>(std::lround(dpi * std::sqrt(2.0)));
    case PHYSICALWIDTH:
        return m_geometry.paper.width();
    case PHYSICALHEIGHT:
        return m_geometry.paper.height();
    case PHYSICALOFFSETX:
        return printable.left();
    case PHYSICALOFFSETY:
        return printable.top();
    case BITSPIXEL:
    case COLORRES:
        return 24;
    case RASTERCAPS:
        // No flood fill, no palette: nothing that reads the page's pixels.
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    default:
        return commonDeviceCaps(index);
    }
}

int PrinterDevice::startDoc(const DOCINFOA& info)
{
    if (m_state != State::Idle)
        return failWith(ERROR_INVALID_PARAMETER, SP_ERROR);
    const std::string name = info.lpszDocName ? info.lpszDocName : "";
    if (info.lpszOutput || m_setup.pdf()) {
        const std::string output = info.lpszOutput ? info.lpszOutput : m_setup.output;
        m_job = PrintJob::toPdf(output, name, m_layout, m_geometry);
    } else {
        m_job = PrintJob::toPrinter(*m_printer, name, m_geometry);
    }
    if (!m_job)
        return SP_ERROR;
    m_state = State::InDocument;
    return ++m_jobsStarted;
}

int PrinterDevice::startPage()
{
    if (m_state != State::InDocument)
        return failWith(ERROR_INVALID_PARAMETER, SP_ERROR);
    m_page.clear();
    m_state = State::InPage;
    return 1;
}

int PrinterDevice::endPage()
{
    if (m_state != State::InPage)
        return failWith(ERROR_INVALID_PARAMETER, SP_ERROR);
    const bool played = m_job->addPage(m_page);
    m_page.clear();
    m_state = played ? State::InDocument : State::Failed;
    return played ? 1 : SP_ERROR;
}

int PrinterDevice::endDoc()
{
    if (m_state == State::Idle)
        return failWith(ERROR_INVALID_PARAMETER, SP_ERROR);
    // A page still open ends with the document.
    if (m_state == State::InPage)
        endPage();
    if (m_state == State::Failed) {
        abortDoc();
        return failWith(ERROR_IO_DEVICE, SP_ERROR);
    }
    const bool finished = m_job->finish();
    m_job.reset();
    m_state = State::Idle;
    return finished ? 1 : SP_ERROR;
}

int PrinterDevice::abortDoc()
{
    if (m_state == State::Idle)
        return failWith(ERROR_INVALID_PARAMETER, SP_ERROR);
    m_job->abort();
    m_job.reset();
    m_page.clear();
    m_state = State::Idle;
    return 1;
}

} // namespace win::detail
