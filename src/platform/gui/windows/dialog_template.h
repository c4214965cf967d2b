// Dialog templates: the controls of a data window or dialog, in dialog units,
// in the order in which they are made (the first lies on top).
#pragma once

#include "win/core/basic_types.h"

#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gui {

struct DialogItem {
    DialogItem(std::string className_, std::string text_, int id_, int x_, int y_, int cx_, int cy_,
        win::DWORD style_, win::DWORD exStyle_ = 0, std::string fieldName_ = {},
        std::string description_ = {})
        : className(std::move(className_))
        , text(std::move(text_))
        , id(id_)
        , x(x_)
        , y(y_)
        , cx(cx_)
        , cy(cy_)
        , style(style_)
        , exStyle(exStyle_)
        , fieldName(std::move(fieldName_))
        , description(std::move(description_))
    { }

    std::string className; // "BUTTON", "STATIC", "EDIT", or a registered class
    std::string text;
    int id = 0;
    int x = 0; // dialog units, from the top-left corner of the form
    int y = 0;
    int cx = 0;
    int cy = 0;
    win::DWORD style = 0; // WS_CHILD and WS_VISIBLE are added when missing
    win::DWORD exStyle = 0;
    // The form's field that holds the control ("oCCButBeenden"); the control's
    // hyperlabel is named after it (see controlNameOf). Empty: no hyperlabel.
    std::string fieldName;
    // The hyperlabel's description, shown as the tooltip.
    std::string description;
};

// A control's name for its hyperlabel and the language texts: the form
// field's name without its "oCC" or "oDC" prefix, in upper case.
inline std::string controlNameOf(std::string_view fieldName)
{
    const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    std::string name;
    for (char c : fieldName)
        name += upper(c);
    if (name.starts_with("OCC") || name.starts_with("ODC"))
        name.erase(0, 3);
    return name;
}

struct DialogTemplate {
    std::string name;
    std::string caption;
    // A child data window takes its frame styles (WS_BORDER, WS_DLGFRAME,
    // WS_THICKFRAME) from here.
    win::DWORD style = 0;
    int cx = 0; // dialog units
    int cy = 0;
    std::string fontFace = "MS Shell Dlg";
    int fontPoints = 8;
    std::vector<DialogItem> items;
    // Where a child data window starts in its owner's canvas, in dialog
    // units from the top-left corner.
    int x = 0;
    int y = 0;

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
