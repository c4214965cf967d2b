// Dialog templates: the controls of a data window or dialog, in dialog units,
// in the order in which they are made (the first lies on top).
#pragma once

#include "win/types.h"

#include <string>
#include <vector>

namespace gui {

struct DialogItem {
    std::string className; // "BUTTON", "STATIC", "EDIT", or a registered class
    std::string text;
    int id = 0;
    int x = 0; // dialog units, from the top-left corner of the form
    int y = 0;
    int cx = 0;
    int cy = 0;
    win::DWORD style = 0; // WS_CHILD and WS_VISIBLE are added when missing
    win::DWORD exStyle = 0;
};

struct DialogTemplate {
    std::string name;
    std::string caption;
    win::DWORD style = 0;
    int cx = 0; // dialog units
    int cy = 0;
    std::string fontFace = "MS Shell Dlg";
    int fontPoints = 8;
    std::vector<DialogItem> items;

    const DialogItem* item(int id) const
    {
        for (const DialogItem& candidate : items)
            if (candidate.id == id)
                return &candidate;
        return nullptr;
    }
};

// Dialog units to pixels with the base units of the dialog font at 96 DPI
// (6 x 13 pixels): x * 6 / 4 and y * 13 / 8.
inline win::RECT dialogUnitsToPixels(int x, int y, int cx, int cy)
{
    const auto horizontal = [](int units) { return units * 6 / 4; };
    const auto vertical = [](int units) { return units * 13 / 8; };
    return {horizontal(x), vertical(y), horizontal(x + cx), vertical(y + cy)};
}

// Names a template, or a control of the owner's template by its id.
struct RESOURCEID {
    const DialogTemplate* dialogTemplate = nullptr;
    int id = 0;

    RESOURCEID() = default;
    explicit RESOURCEID(const DialogTemplate& form)
        : dialogTemplate(&form)
    { }
    explicit RESOURCEID(int controlId)
        : id(controlId)
    { }
};

} // namespace gui
