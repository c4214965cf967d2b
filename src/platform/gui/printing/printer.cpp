#include "gui/printing/printer.h"

#include "gui/drawing/text_extent.h"
#include "win/gdi.h"
#include "win/print/print_jobs.h"

namespace gui {

namespace {

// Screen pixels per inch, which a FONT's height counts in.
constexpr int kScreenDpi = 96;

} // namespace

class PRINTER::PrinterFont {
public:
    PrinterFont(win::HDC dc, const gui::FONT* font)
        : m_dc(dc)
    {
        win::LOGFONTA description
            = font ? font->GETLOGFONTSTRUCT() : gui::FONT(FONTSWISS, 10, "Arial").GETLOGFONTSTRUCT();
        const int dpi = win::GetDeviceCaps(dc, win::LOGPIXELSY);
        description.lfHeight
            = static_cast<win::LONG>(static_cast<long long>(description.lfHeight) * dpi / kScreenDpi);
        description.lfWidth
            = static_cast<win::LONG>(static_cast<long long>(description.lfWidth) * dpi / kScreenDpi);
        m_font = win::CreateFontIndirectA(&description);
        m_previous = win::SelectObject(dc, m_font);
    }
    ~PrinterFont()
    {
        win::SelectObject(m_dc, m_previous);
        win::DeleteObject(m_font);
    }
    PrinterFont(const PrinterFont&) = delete;
    PrinterFont& operator=(const PrinterFont&) = delete;

private:
    win::HDC m_dc;
    win::HFONT m_font = nullptr;
    win::HGDIOBJ m_previous = nullptr;
};

PRINTER::PRINTER(std::string jobName, const PRINTINGDEVICE* device)
    : m_jobName(std::move(jobName))
    , m_device(device ? *device : PRINTINGDEVICE())
{
    if (m_device.ISVALID())
        m_dc = m_device.createDC();
}

PRINTER::~PRINTER()
{
    DESTROY();
}

PRINTER& PRINTER::DESTROY()
{
    if (m_dc)
        win::DeleteDC(m_dc);
    m_dc = nullptr;
    return *this;
}

bool PRINTER::START()
{
    if (!m_dc)
        return false;
    win::DOCINFOA info;
    info.lpszDocName = m_jobName.c_str();
    info.lpszOutput = m_outputFile.empty() ? nullptr : m_outputFile.c_str();
    if (win::StartDocA(m_dc, &info) <= 0)
        return false;
    for (int page = 1;; ++page) {
        if (win::StartPage(m_dc) <= 0)
            break;
        const bool more = PRINTEREXPOSE(PRINTEREXPOSEEVENT(CANVASAREA(), page));
        if (win::EndPage(m_dc) <= 0)
            break;
        if (!more)
            return win::EndDoc(m_dc) > 0;
    }
    win::AbortDoc(m_dc);
    return false;
}

bool PRINTER::PRINTEREXPOSE(const PRINTEREXPOSEEVENT&)
{
    return false;
}

void PRINTER::TEXTPRINT(std::string_view text, const POINT& where)
{
    if (!m_dc)
        return;
    // In the printer's own pixels, whatever a drawing left on the DC.
    const win::DCStateGuard state(m_dc);
    win::SetMapMode(m_dc, win::MM_TEXT);
    win::SetWindowOrgEx(m_dc, 0, 0, nullptr);
    win::SetViewportOrgEx(m_dc, 0, 0, nullptr);
    win::SelectClipRgn(m_dc, nullptr);
    const PrinterFont font(m_dc, m_font.get());
    win::SetBkMode(m_dc, win::TRANSPARENT);
    win::SetTextColor(m_dc, win::RGB(0, 0, 0));
    win::SetTextAlign(m_dc, win::TA_LEFT | win::TA_BOTTOM);
    win::TextOutA(
        m_dc, where.x, CANVASAREA().size.height - where.y, text.data(), static_cast<int>(text.size()));
}

DIMENSION PRINTER::SIZETEXT(std::string_view text) const
{
    if (!m_dc)
        return {};
    const win::DCStateGuard state(m_dc);
    win::SetMapMode(m_dc, win::MM_TEXT);
    const PrinterFont font(m_dc, m_font.get());
    return textExtentOn(m_dc, text);
}

BOUNDINGBOX PRINTER::CANVASAREA() const
{
    if (!m_dc)
        return {};
    return {{0, 0}, {win::GetDeviceCaps(m_dc, win::HORZRES), win::GetDeviceCaps(m_dc, win::VERTRES)}};
}

} // namespace gui
