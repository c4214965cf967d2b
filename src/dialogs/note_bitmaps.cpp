#include "dialogs/note_bitmaps.h"

#include "win/resources/module_resources.h"

namespace dialogs {

namespace {
#include "bitmaps/bmp_erfolg.xpm"
#include "bitmaps/bmp_fehler.xpm"
#include "bitmaps/bmp_hinweis.xpm"

// The name, once the resources are there.
const char* noteBitmap(const char* name)
{
    addNoteBitmapResources();
    return name;
}

} // namespace

void addNoteBitmapResources()
{
    struct Resource {
        const char* name;
        const char* const* picture;
        win::UINT bitCount;
    };
    const Resource resources[] = {
        {"bmpFehler", bmp_fehler_xpm, 8},
        {"bmpErfolg", bmp_erfolg_xpm, 8},
        {"bmpHinweis", bmp_hinweis_xpm, 24},
    };
    for (const Resource& each : resources) {
        if (!win::FindResourceA(nullptr, each.name, win::RT_BITMAP))
            win::AddBitmapResourceFromXpm(each.name, each.picture, each.bitCount);
    }
}

BMPFEHLER::BMPFEHLER()
    : BITMAP(noteBitmap("bmpFehler"))
{ }

BMPERFOLG::BMPERFOLG()
    : BITMAP(noteBitmap("bmpErfolg"))
{ }

BMPHINWEIS::BMPHINWEIS()
    : BITMAP(noteBitmap("bmpHinweis"))
{ }

} // namespace dialogs
