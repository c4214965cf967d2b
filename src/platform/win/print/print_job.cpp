#include "win/print/print_job.h"

#include "posix/posix_file.h"
#include "win/core/last_error.h"
#include "win/core/output_files.h"
#include "win/print/page_player.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cerrno>

namespace win::detail {

namespace {

// The pages of a document on a paged device, each played with the same
// painter.
class PagedJob : public PrintJob {
public:
    bool addPage(const DisplayList& page) override
    {
        if (!m_painter.isActive() || (m_pages > 0 && !device().newPage()))
            return failWith(ERROR_IO_DEVICE, false);
        playDisplayList(page, m_painter, m_toPage, m_bounds);
        ++m_pages;
        return true;
    }

protected:
    bool begin(const PageGeometry& geometry, const QTransform& toPage)
    {
        m_toPage = toPage;
        m_bounds = QRect(QPoint(0, 0), geometry.printable.size());
        return m_painter.begin(&device());
    }
    bool end() { return !m_painter.isActive() || m_painter.end(); }

    virtual QPagedPaintDevice& device() = 0;

private:
    QPainter m_painter;
    QTransform m_toPage;
    QRect m_bounds;
    int m_pages = 0;
};

class PdfJob final : public PagedJob {
public:
    PdfJob(std::string path, const std::string& title)
        : m_path(std::move(path))
        , m_writer(&m_buffer)
    {
        m_writer.setTitle(QString::fromStdString(title));
        m_writer.setCreator(QStringLiteral("Tessaric"));
    }
    ~PdfJob() override { end(); }

    bool start(const QPageLayout& layout, const PageGeometry& geometry)
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_writer.setResolution(geometry.dpi);
        m_writer.setPageLayout(layout);
        // The writer's pages have no margins: device (0, 0) is the paper's corner.
        return begin(
            geometry, QTransform::fromTranslate(geometry.printable.left(), geometry.printable.top()));
    }

    bool finish() override
    {
        if (!end())
            return failWith(ERROR_IO_DEVICE, false);
        m_buffer.close();
        const QByteArray& bytes = m_buffer.data();
        if (!posix::replaceFile(m_path,
                std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), modeOf(m_path)))
            return failWith(errorOfErrno(errno), false);
        return true;
    }

    void abort() override { end(); }

private:
    QPagedPaintDevice& device() override { return m_writer; }

    std::string m_path;
    QBuffer m_buffer;
    QPdfWriter m_writer;
};

class PrinterJob final : public PagedJob {
public:
    explicit PrinterJob(QPrinter& printer)
        : m_printer(printer)
    { }
    ~PrinterJob() override { end(); }

    bool start(const std::string& name, const PageGeometry& geometry)
    {
        m_printer.setDocName(QString::fromStdString(name));
        m_printer.setFullPage(true);
        m_printer.setResolution(geometry.dpi);
        // The printer may print at another resolution than it was asked for.
        const double scale = static_cast<double>(m_printer.resolution()) / geometry.dpi;
        return begin(geometry,
            QTransform::fromTranslate(geometry.printable.left(), geometry.printable.top())
                * QTransform::fromScale(scale, scale));
    }

    bool finish() override
    {
        if (!end() || m_printer.printerState() == QPrinter::Error)
            return failWith(ERROR_IO_DEVICE, false);
        return true;
    }

    void abort() override
    {
        m_printer.abort();
        end();
    }

private:
    QPagedPaintDevice& device() override { return m_printer; }

    QPrinter& m_printer;
};

} // namespace

std::unique_ptr<PrintJob> PrintJob::toPdf(const std::string& path, const std::string& title,
    const QPageLayout& layout, const PageGeometry& geometry)
{
    if (!outputWritable(path))
        return nullptr;
    auto job = std::make_unique<PdfJob>(path, title);
    if (!job->start(layout, geometry))
        return failWith(ERROR_IO_DEVICE, nullptr);
    return job;
}

std::unique_ptr<PrintJob> PrintJob::toPrinter(
    QPrinter& printer, const std::string& name, const PageGeometry& geometry)
{
    auto job = std::make_unique<PrinterJob>(printer);
    if (!job->start(name, geometry))
        return failWith(ERROR_IO_DEVICE, nullptr);
    return job;
}

} // namespace win::detail
