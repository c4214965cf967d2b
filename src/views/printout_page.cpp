#include "views/printout_page.h"

#include "frame/funclib/string_functions.h"
#include "frame/globals.h"
#include "frame/shell_services.h"
#include "gui/printing/predefined_fonts.h"
#include "gui/windows/window.h"

#include <algorithm>
#include <string>

namespace views {

namespace {

// The notice at the foot of a window's page.
std::string makerNotice()
{
    return std::string(frame::kProductName) + " - " + frame::kMakerName;
}

} // namespace

const gui::PRINTINGDEVICE* printerInUse()
{
    return frame::g_printer ? &*frame::g_printer : nullptr;
}

int orientationInUse()
{
    return frame::g_printer ? frame::g_printer->ORIENTATION() : gui::PRINTINGDEVICE().ORIENTATION();
}

PageMargins pageMargins(int orientation)
{
    if (orientation == kLandscape)
        return {46, 0.10, 0.07};
    return {66, 0.07, 0.10};
}

int32_t fractionOf(int32_t length, double fraction)
{
    return static_cast<int32_t>(frame::INTEG(length * fraction));
}

TextPage textPage(const gui::DIMENSION& page, int orientation)
{
    const PageMargins margins = pageMargins(orientation);
    const int32_t upper = page.height - fractionOf(page.height, margins.vertical);
    const int32_t lower = fractionOf(page.height, margins.vertical);
    TextPage text;
    text.lineHeight = std::max<int32_t>((upper - lower) / (margins.lines - 1), 1);
    text.top = upper + text.lineHeight;
    text.bottom = lower + text.lineHeight;
    text.left = fractionOf(page.width, margins.horizontal);
    text.right = page.width - fractionOf(page.width, margins.horizontal);
    return text;
}

AreaPercent drawingAreaPercent(int orientation)
{
    if (orientation == kLandscape)
        return {22, 10, 56, -1};
    return {12.5, 20, 75, -1};
}

void selectFont(gui::PRINTER& printer, int number, bool bold)
{
    std::shared_ptr<gui::FONT> font = gui::predefinedFont(number);
    font->setBold(bold);
    printer.setFont(std::move(font));
}

void printCentred(gui::PRINTER& printer, std::string_view text, int32_t left, int32_t width, int32_t y)
{
    printer.TEXTPRINT(text, {left + (width - printer.SIZETEXT(text).width) / 2, y});
}

void printShellCaption(gui::PRINTER& printer, const gui::DIMENSION& page)
{
    selectFont(printer, 9, false);
    const std::string caption = frame::g_shell ? frame::g_shell->window().CAPTION() : std::string();
    printCentred(printer, caption, 0, page.width, fractionOf(page.height, 0.01));
}

void printWindowFooter(gui::PRINTER& printer, const gui::DIMENSION& page)
{
    selectFont(printer, 9, false);
    printCentred(printer, makerNotice(), 0, page.width, fractionOf(page.height, 0.025));
    printShellCaption(printer, page);
}

} // namespace views
