// The drawing state of a GRAPHICS, in groups that change together. Each
// group is a plain value: the drawing objects read it; GRAPHICS's methods,
// and the objects that set up the device (clip, refresh bitmap,
// resolution), write it; a group can be kept and put back whole.
#pragma once

#include "gui/drawing/geometry.h"
#include "win/core/gdi_handles.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace graphics {

// Where the drawing area lies on the device and how fine the device is; set
// at construction and by INTERNSETDEVPAR, never by a painting pass.
struct DeviceArea {
    bool _LWHOLEDEVICE = false; // the whole canvas, or the area given at construction
    uint32_t _NPOSX = 0; // position and size given at construction
    uint32_t _NPOSY = 0;
    int32_t _NWIDTH = 0;
    int32_t _NHEIGHT = 0;
    gui::POINT _OORIGIN; // lower-left corner of the drawing area on the device
    gui::DIMENSION _ODIM; // size of the drawing area in device pixels
    int32_t _NMAXWIDTH = 0; // the same size, never below 0
    int32_t _NMAXHEIGHT = 0;
    int32_t _NTOPSPACE = 0; // the device's toolbar, taken off the top of a screen canvas
    uint32_t _NPIXPROINCHX = 0;
    uint32_t _NPIXPROINCHY = 0;
};

// World units to device pixels. A painter that sets its own system keeps
// the caller's with a WorldMappingGuard.
struct WorldMapping {
    int32_t _NORIGINX = 0; // world (0, 0) from the drawing area's lower-left corner
    int32_t _NORIGINY = 0;
    int32_t _NOFFSETX = 0; // world (0, 0) on the device: _OORIGIN + _NORIGINX/Y
    int32_t _NOFFSETY = 0;
    double _FFACTORX = 0; // device pixels per world unit
    double _FFACTORY = 0;
};

// The RGB values the objects draw in; the black-and-white mode replaces
// them together.
struct Colours {
    uint32_t _NBACKGRCOLOR = 0;
    uint32_t _NTEXTCOLOR = 0;
    uint32_t _NLINECOLOR = 0;
    uint32_t _NFILLCOLOR = 0;
    uint32_t _NFILLHATCHCOL = 0;
    uint32_t _NGRADIENTCOLOR = 0;
    uint32_t _NSHADOWCOLOR = 0; // text shadow and 3-D text body
    bool _LBLACKWHITE = false;
};

// How outlines, fills and markers are drawn, apart from their colours.
struct DrawingAttributes {
    int32_t _NFILLPATTERN = 0; // a FillCode
    std::array<uint32_t, 64> _AFILLPATTERN{}; // BGR values, bottom row first
    int32_t _NLINEWIDTH = 0;
    int32_t _NLINEPATTERN = 0;
    int32_t _NLINECAP = 0;
    int32_t _NRASTERMODE = 0;
    int32_t _NMARKERSURF = 0;
    int32_t _NMARKERLINEWIDTH = 0;
    double _FMARKERSIZE = 0; // typographic points
};

// The font as asked for, the GDI font built from it, and the text shadow.
struct FontState {
    std::variant<int, std::string> _XFONTFACE = 32; // family and pitch code, or a face name
    double _FFONTWIDTH = 0;
    double _FFONTHEIGHT = 0;
    uint32_t _NFONTDESIGN = 0;
    uint32_t _NFONTRESPOND = 0;
    double _FFONTANGLE = 0;
    uint32_t _NFONTQUALITY = 0;
    win::HFONT _PFONT = nullptr; // owned by the context
    int32_t _NFONTHEIGHT = 0; // device pixels the current font was made with
    double _FSHADOWDISTANCE = 0;
    uint32_t _NSHADOWDIRECTION = 0;
};

// The clip rectangle and the bitmaps that outlive one painting call; the
// context owns the bitmaps and their memory contexts.
struct Surfaces {
    uint32_t _NCLIPX = 0; // device pixels, signed values kept unsigned
    uint32_t _NCLIPY = 0;
    uint32_t _NCLIPWIDTH = 0;
    uint32_t _NCLIPHEIGHT = 0;
    win::HDC _PREFRESHMEMDC = nullptr; // screen devices only
    win::HBITMAP _PREFRESHBMP = nullptr;
    win::HBITMAP _PREFRESHBMPOLD = nullptr;
    int32_t _NREFRESHWIDTH = 0; // the area size the refresh bitmap was made for
    int32_t _NREFRESHHEIGHT = 0;
    int32_t _NSCROLLOFFSX = 0; // added when the refresh bitmap is copied to the screen
    int32_t _NSCROLLOFFSY = 0;
    win::HDC _PSAVEMEMDC = nullptr;
    win::HBITMAP _PSAVEBMP = nullptr;
    win::HBITMAP _PSAVEBMPOLD = nullptr;
};

// The fractal object's plane window, kept from one drawing to the next.
struct PlaneWindow {
    float _R4TOP = 0, _R4BOTTOM = 0, _R4LEFT = 0, _R4RIGHT = 0;
    float _R4TOPV = 0, _R4BOTTOMV = 0, _R4LEFTV = 0, _R4RIGHTV = 0;
};

} // namespace graphics
