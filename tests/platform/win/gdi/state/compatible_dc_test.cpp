// Memory DCs made compatible with a DC describe that DC's device: a
// printer's page, a metafile's reference, the screen for the rest.
#include "gdi_test_support.h"
#include "win/metafile/metafile_dc.h"
#include "win/print/printer_dc.h"

#include <gtest/gtest.h>

namespace {

using namespace gditest;

TEST(CompatibleDc, AMemoryDcDescribesTheDeviceOfItsDc)
{
    const HDC printer = CreateDCA(nullptr, PDF_PRINTER_NAME, nullptr, nullptr);
    ASSERT_NE(printer, nullptr);
    const HDC paperMetafile = CreateEnhMetaFileA(printer, nullptr, nullptr, nullptr);
    const HDC screenMetafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    const HDC screen = GetDC(nullptr);
    struct Case {
        const char* name;
        HDC like;
        HDC device; // answers as the memory DC must
        int dpi;
    };
    const Case cases[] = {
        {"a printer: its page", printer, printer, 600},
        {"a metafile: its reference, the printer", paperMetafile, printer, 600},
        {"a metafile without a reference: the screen", screenMetafile, screen, 96},
        {"the screen's DC", screen, screen, 96},
        {"no DC: the screen", nullptr, screen, 96},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HDC memory = CreateCompatibleDC(each.like);
        ASSERT_NE(memory, nullptr);
        // A memory DC passes its device on.
        const HDC second = CreateCompatibleDC(memory);
        for (const HDC hdc : {memory, second}) {
            EXPECT_EQ(GetDeviceCaps(hdc, LOGPIXELSX), each.dpi);
            EXPECT_EQ(GetDeviceCaps(hdc, LOGPIXELSY), each.dpi);
            for (const int index : {TECHNOLOGY, HORZRES, VERTRES, HORZSIZE, VERTSIZE, BITSPIXEL, ASPECTX,
                     PHYSICALWIDTH, PHYSICALHEIGHT})
                EXPECT_EQ(GetDeviceCaps(hdc, index), GetDeviceCaps(each.device, index)) << "index " << index;
            // Whatever the device, its pixels are in memory.
            EXPECT_NE(GetDeviceCaps(hdc, RASTERCAPS) & RC_FLOODFILL, 0);
        }
        DeleteDC(second);
        DeleteDC(memory);
    }

    // The memory DC keeps its device's description when that DC goes.
    const HDC memory = CreateCompatibleDC(printer);
    const int width = GetDeviceCaps(printer, HORZRES);
    DeleteDC(printer);
    EXPECT_EQ(GetDeviceCaps(memory, LOGPIXELSX), 600);
    EXPECT_EQ(GetDeviceCaps(memory, HORZRES), width);
    EXPECT_EQ(GetDeviceCaps(memory, TECHNOLOGY), DT_RASPRINTER);
    DeleteDC(memory);
    DeleteEnhMetaFile(CloseEnhMetaFile(paperMetafile));
    DeleteEnhMetaFile(CloseEnhMetaFile(screenMetafile));
    ReleaseDC(nullptr, screen);
}

} // namespace
