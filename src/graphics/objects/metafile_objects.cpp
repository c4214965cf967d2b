#include "graphics/objects/metafile_objects.h"

#include "graphics/objects/draw_passes.h"
#include "win/gdi.h"

namespace graphics {

namespace {

// A metafile handle released on leaving the scope.
class Metafile {
public:
    explicit Metafile(const std::string& file)
        : m_handle(win::GetEnhMetaFileA(file.c_str()))
    { }
    ~Metafile()
    {
        if (m_handle)
            win::DeleteEnhMetaFile(m_handle);
    }
    Metafile(const Metafile&) = delete;
    Metafile& operator=(const Metafile&) = delete;
    win::HENHMETAFILE handle() const { return m_handle; }

private:
    win::HENHMETAFILE m_handle;
};

} // namespace

void OBJECTENHMETA::DRAW()
{
    const GRAPHICS& g = graphics();
    const DeviceBox box = zeroForm()
        ? DeviceBox{g.world._NOFFSETX, g.world._NOFFSETY, g.area._ODIM.width, g.area._ODIM.height}
        : placedBox();
    if (box.w == 0 || box.h == 0)
        return;
    const Metafile metafile(file());
    if (!metafile.handle())
        return;
    forEachPass(*this, [&](win::HDC hdc) {
        drawTopDown(hdc, box,
            [&](win::HDC dc, const win::RECT& rect) { win::PlayEnhMetaFile(dc, metafile.handle(), &rect); });
    });
}

} // namespace graphics
