// Where the bitmap painters and the memory device take their picture from,
// and the one way both get it.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/gdi_handles.h"

#include <string>
#include <variant>

namespace gui {
class BITMAP;
}

namespace graphics {

// A bitmap resource by name or number in a module (null: the program's own).
struct BitmapResource {
    std::variant<std::string, int> id;
    win::HINSTANCE module = nullptr;
};

// A picture source: nothing; a string, which is an image file when a file of
// that name exists and else the name of one of the program's bitmap
// resources; a resource of a module; or a bitmap object, which stays the
// caller's (null counts as nothing).
using BitmapSource = std::variant<std::monostate, std::string, BitmapResource, const gui::BITMAP*>;

// The bitmap of a source with its size in pixels. A bitmap that was loaded
// for it is its own and deleted with it; a bitmap object's is only lent.
class SourceBitmap {
public:
    SourceBitmap() = default;
    SourceBitmap(win::HBITMAP bitmap, int width, int height, bool own);
    ~SourceBitmap();
    SourceBitmap(SourceBitmap&& other) noexcept;
    SourceBitmap& operator=(SourceBitmap&& other) noexcept;
    SourceBitmap(const SourceBitmap&) = delete;
    SourceBitmap& operator=(const SourceBitmap&) = delete;

    explicit operator bool() const { return m_bitmap != nullptr; }
    win::HBITMAP handle() const { return m_bitmap; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Whether the bitmap was loaded for the source (and may be drawn on);
    // false for a bitmap object's, which must be copied first.
    bool own() const { return m_own; }
    // Hands the bitmap over; this holds nothing afterwards.
    win::HBITMAP release();

private:
    win::HBITMAP m_bitmap = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_own = true;
};

// An existing file goes through the kit's loaders in order: the platform's
// picture loader at the resolution of `hdc`, then for a name containing
// ".BMP" in any case the bitmap loader, then from runtime 25 on the third
// loader. Any other string is a bitmap resource of the program, a
// BitmapResource one of its module, a bitmap object its own bitmap. The size
// is the loader's, else the bitmap's own. Nothing (no handle) when the source
// gives no bitmap.
SourceBitmap loadSourceBitmap(const BitmapSource& source, win::HDC hdc);

} // namespace graphics
