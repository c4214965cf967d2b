// The published layout of enhanced metafiles, shared by the writer and the
// player: record types, the header's fields and the few values records
// carry. All numbers are little-endian; every record starts with its type
// and its size in bytes (a multiple of 4), and the file ends with EMR_EOF.
#pragma once

#include <cstdint>

namespace win::detail::emf {

// Record types.
inline constexpr uint32_t EMR_HEADER = 1;
inline constexpr uint32_t EMR_POLYBEZIER = 2;
inline constexpr uint32_t EMR_POLYGON = 3;
inline constexpr uint32_t EMR_POLYLINE = 4;
inline constexpr uint32_t EMR_POLYBEZIERTO = 5;
inline constexpr uint32_t EMR_POLYLINETO = 6;
inline constexpr uint32_t EMR_POLYPOLYLINE = 7;
inline constexpr uint32_t EMR_POLYPOLYGON = 8;
inline constexpr uint32_t EMR_SETWINDOWEXTEX = 9;
inline constexpr uint32_t EMR_SETWINDOWORGEX = 10;
inline constexpr uint32_t EMR_SETVIEWPORTEXTEX = 11;
inline constexpr uint32_t EMR_SETVIEWPORTORGEX = 12;
inline constexpr uint32_t EMR_SETBRUSHORGEX = 13;
inline constexpr uint32_t EMR_EOF = 14;
inline constexpr uint32_t EMR_SETPIXELV = 15;
inline constexpr uint32_t EMR_SETMAPPERFLAGS = 16;
inline constexpr uint32_t EMR_SETMAPMODE = 17;
inline constexpr uint32_t EMR_SETBKMODE = 18;
inline constexpr uint32_t EMR_SETPOLYFILLMODE = 19;
inline constexpr uint32_t EMR_SETROP2 = 20;
inline constexpr uint32_t EMR_SETSTRETCHBLTMODE = 21;
inline constexpr uint32_t EMR_SETTEXTALIGN = 22;
inline constexpr uint32_t EMR_SETCOLORADJUSTMENT = 23;
inline constexpr uint32_t EMR_SETTEXTCOLOR = 24;
inline constexpr uint32_t EMR_SETBKCOLOR = 25;
inline constexpr uint32_t EMR_OFFSETCLIPRGN = 26;
inline constexpr uint32_t EMR_MOVETOEX = 27;
inline constexpr uint32_t EMR_SETMETARGN = 28;
inline constexpr uint32_t EMR_EXCLUDECLIPRECT = 29;
inline constexpr uint32_t EMR_INTERSECTCLIPRECT = 30;
inline constexpr uint32_t EMR_SCALEVIEWPORTEXTEX = 31;
inline constexpr uint32_t EMR_SCALEWINDOWEXTEX = 32;
inline constexpr uint32_t EMR_SAVEDC = 33;
inline constexpr uint32_t EMR_RESTOREDC = 34;
inline constexpr uint32_t EMR_SETWORLDTRANSFORM = 35;
inline constexpr uint32_t EMR_MODIFYWORLDTRANSFORM = 36;
inline constexpr uint32_t EMR_SELECTOBJECT = 37;
inline constexpr uint32_t EMR_CREATEPEN = 38;
inline constexpr uint32_t EMR_CREATEBRUSHINDIRECT = 39;
inline constexpr uint32_t EMR_DELETEOBJECT = 40;
inline constexpr uint32_t EMR_ANGLEARC = 41;
inline constexpr uint32_t EMR_ELLIPSE = 42;
inline constexpr uint32_t EMR_RECTANGLE = 43;
inline constexpr uint32_t EMR_ROUNDRECT = 44;
inline constexpr uint32_t EMR_ARC = 45;
inline constexpr uint32_t EMR_CHORD = 46;
inline constexpr uint32_t EMR_PIE = 47;
inline constexpr uint32_t EMR_SELECTPALETTE = 48;
inline constexpr uint32_t EMR_CREATEPALETTE = 49;
inline constexpr uint32_t EMR_SETPALETTEENTRIES = 50;
inline constexpr uint32_t EMR_RESIZEPALETTE = 51;
inline constexpr uint32_t EMR_REALIZEPALETTE = 52;
inline constexpr uint32_t EMR_EXTFLOODFILL = 53;
inline constexpr uint32_t EMR_LINETO = 54;
inline constexpr uint32_t EMR_ARCTO = 55;
inline constexpr uint32_t EMR_POLYDRAW = 56;
inline constexpr uint32_t EMR_SETARCDIRECTION = 57;
inline constexpr uint32_t EMR_SETMITERLIMIT = 58;
inline constexpr uint32_t EMR_BEGINPATH = 59;
inline constexpr uint32_t EMR_ENDPATH = 60;
inline constexpr uint32_t EMR_CLOSEFIGURE = 61;
inline constexpr uint32_t EMR_FILLPATH = 62;
inline constexpr uint32_t EMR_STROKEANDFILLPATH = 63;
inline constexpr uint32_t EMR_STROKEPATH = 64;
inline constexpr uint32_t EMR_FLATTENPATH = 65;
inline constexpr uint32_t EMR_WIDENPATH = 66;
inline constexpr uint32_t EMR_SELECTCLIPPATH = 67;
inline constexpr uint32_t EMR_ABORTPATH = 68;
inline constexpr uint32_t EMR_GDICOMMENT = 70;
inline constexpr uint32_t EMR_FILLRGN = 71;
inline constexpr uint32_t EMR_FRAMERGN = 72;
inline constexpr uint32_t EMR_INVERTRGN = 73;
inline constexpr uint32_t EMR_PAINTRGN = 74;
inline constexpr uint32_t EMR_EXTSELECTCLIPRGN = 75;
inline constexpr uint32_t EMR_BITBLT = 76;
inline constexpr uint32_t EMR_STRETCHBLT = 77;
inline constexpr uint32_t EMR_MASKBLT = 78;
inline constexpr uint32_t EMR_PLGBLT = 79;
inline constexpr uint32_t EMR_SETDIBITSTODEVICE = 80;
inline constexpr uint32_t EMR_STRETCHDIBITS = 81;
inline constexpr uint32_t EMR_EXTCREATEFONTINDIRECTW = 82;
inline constexpr uint32_t EMR_EXTTEXTOUTA = 83;
inline constexpr uint32_t EMR_EXTTEXTOUTW = 84;
inline constexpr uint32_t EMR_POLYBEZIER16 = 85;
inline constexpr uint32_t EMR_POLYGON16 = 86;
inline constexpr uint32_t EMR_POLYLINE16 = 87;
inline constexpr uint32_t EMR_POLYBEZIERTO16 = 88;
inline constexpr uint32_t EMR_POLYLINETO16 = 89;
inline constexpr uint32_t EMR_POLYPOLYLINE16 = 90;
inline constexpr uint32_t EMR_POLYPOLYGON16 = 91;
inline constexpr uint32_t EMR_POLYDRAW16 = 92;
inline constexpr uint32_t EMR_CREATEMONOBRUSH = 93;
inline constexpr uint32_t EMR_CREATEDIBPATTERNBRUSHPT = 94;
inline constexpr uint32_t EMR_EXTCREATEPEN = 95;
inline constexpr uint32_t EMR_POLYTEXTOUTA = 96;
inline constexpr uint32_t EMR_POLYTEXTOUTW = 97;
inline constexpr uint32_t EMR_SETICMMODE = 98;
inline constexpr uint32_t EMR_CREATECOLORSPACE = 99;
inline constexpr uint32_t EMR_SETCOLORSPACE = 100;
inline constexpr uint32_t EMR_DELETECOLORSPACE = 101;
inline constexpr uint32_t EMR_SETLAYOUT = 115;
inline constexpr uint32_t EMR_ALPHABLEND = 114;
inline constexpr uint32_t EMR_TRANSPARENTBLT = 116;

// The header record (ENHMETAHEADER): byte offsets of its fields. Bounds are
// inclusive device pixels of what was drawn; the frame is inclusive, in
// hundredths of a millimetre; the description, nDescription UTF-16 units
// at offDescription, is "application\0title\0\0".
namespace header {
inline constexpr uint32_t kBounds = 8; // RECTL
inline constexpr uint32_t kFrame = 24; // RECTL
inline constexpr uint32_t kSignature = 40;
inline constexpr uint32_t kVersion = 44;
inline constexpr uint32_t kBytes = 48; // the whole file
inline constexpr uint32_t kRecords = 52;
inline constexpr uint32_t kHandles = 56; // 16 bits: objects + 1
inline constexpr uint32_t kReserved = 58; // 16 bits, 0
inline constexpr uint32_t kDescriptionLength = 60;
inline constexpr uint32_t kDescriptionOffset = 64;
inline constexpr uint32_t kPaletteEntries = 68;
inline constexpr uint32_t kDevice = 72; // SIZEL: the reference device in pixels
inline constexpr uint32_t kMillimetres = 80; // SIZEL: the same in millimetres
inline constexpr uint32_t kPixelFormatSize = 88;
inline constexpr uint32_t kPixelFormatOffset = 92;
inline constexpr uint32_t kOpenGl = 96;
inline constexpr uint32_t kMicrometres = 100; // SIZEL
// The three sizes of header that producers write: the base, with the
// pixel format fields, and with the size in micrometres.
inline constexpr uint32_t kBaseSize = 88;
inline constexpr uint32_t kExtension1Size = 100;
inline constexpr uint32_t kExtension2Size = 108;
} // namespace header

inline constexpr uint32_t kSignature = 0x464D4520; // " EMF"
inline constexpr uint32_t kVersion = 0x10000;

// Object indexes of SELECTOBJECT and DELETEOBJECT: with this bit, a stock
// object's GetStockObject number; without it, a slot of the file's table.
inline constexpr uint32_t kStockObject = 0x80000000;

// ExtTextOut's options and graphics modes.
inline constexpr uint32_t ETO_OPAQUE = 0x0002;
inline constexpr uint32_t ETO_CLIPPED = 0x0004;
inline constexpr uint32_t GM_COMPATIBLE = 1;

// MODIFYWORLDTRANSFORM's modes.
inline constexpr uint32_t MWT_IDENTITY = 1;
inline constexpr uint32_t MWT_LEFTMULTIPLY = 2;
inline constexpr uint32_t MWT_RIGHTMULTIPLY = 3;
inline constexpr uint32_t MWT_SET = 4;

// RGNDATAHEADER's type.
inline constexpr uint32_t RDH_RECTANGLES = 1;

} // namespace win::detail::emf
