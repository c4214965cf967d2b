// The published layout of Windows metafiles (the 16-bit format): the
// placeable header that gives a picture its size, the metafile header, and
// the record functions. All numbers are little-endian; every record starts
// with its size in 16-bit words (32 bits) and its function (16 bits), and
// its parameters follow, most of them in the reverse order of the GDI call's
// arguments. The file ends with a record of function 0.
#pragma once

#include <cstdint>

namespace win::detail::wmf {

// The placeable header: key, handle (0), box (left, top, right, bottom,
// 16-bit signed, in the file's logical units), units per inch, reserved,
// checksum (the exclusive or of the ten 16-bit words before it).
inline constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
inline constexpr size_t kPlaceableSize = 22;
namespace placeable {
inline constexpr size_t kBox = 6;
inline constexpr size_t kInch = 14;
inline constexpr size_t kChecksum = 20;
} // namespace placeable

// The metafile header after it: type (1 in memory, 2 on disk), header size
// in words (9), version (0x0100 or 0x0300), file size in words, number of
// objects, largest record in words, number of members (0).
inline constexpr size_t kHeaderSize = 18;
namespace header {
inline constexpr size_t kType = 0;
inline constexpr size_t kHeaderWords = 2;
inline constexpr size_t kVersion = 4;
inline constexpr size_t kObjects = 10;
} // namespace header

// A record's size in words and its function, then its parameters.
inline constexpr size_t kRecordHeader = 6;

// Record functions.
inline constexpr uint16_t META_EOF = 0x0000;
inline constexpr uint16_t META_SAVEDC = 0x001E;
inline constexpr uint16_t META_REALIZEPALETTE = 0x0035;
inline constexpr uint16_t META_SETPALENTRIES = 0x0037;
inline constexpr uint16_t META_CREATEPALETTE = 0x00F7;
inline constexpr uint16_t META_SETBKMODE = 0x0102;
inline constexpr uint16_t META_SETMAPMODE = 0x0103;
inline constexpr uint16_t META_SETROP2 = 0x0104;
inline constexpr uint16_t META_SETRELABS = 0x0105;
inline constexpr uint16_t META_SETPOLYFILLMODE = 0x0106;
inline constexpr uint16_t META_SETSTRETCHBLTMODE = 0x0107;
inline constexpr uint16_t META_SETTEXTCHAREXTRA = 0x0108;
inline constexpr uint16_t META_RESTOREDC = 0x0127;
inline constexpr uint16_t META_INVERTREGION = 0x012A;
inline constexpr uint16_t META_PAINTREGION = 0x012B;
inline constexpr uint16_t META_SELECTCLIPREGION = 0x012C;
inline constexpr uint16_t META_SELECTOBJECT = 0x012D;
inline constexpr uint16_t META_SETTEXTALIGN = 0x012E;
inline constexpr uint16_t META_RESIZEPALETTE = 0x0139;
inline constexpr uint16_t META_DIBCREATEPATTERNBRUSH = 0x0142;
inline constexpr uint16_t META_SETLAYOUT = 0x0149;
inline constexpr uint16_t META_DELETEOBJECT = 0x01F0;
inline constexpr uint16_t META_CREATEPATTERNBRUSH = 0x01F9;
inline constexpr uint16_t META_SETBKCOLOR = 0x0201;
inline constexpr uint16_t META_SETTEXTCOLOR = 0x0209;
inline constexpr uint16_t META_SETTEXTJUSTIFICATION = 0x020A;
inline constexpr uint16_t META_SETWINDOWORG = 0x020B;
inline constexpr uint16_t META_SETWINDOWEXT = 0x020C;
inline constexpr uint16_t META_SETVIEWPORTORG = 0x020D;
inline constexpr uint16_t META_SETVIEWPORTEXT = 0x020E;
inline constexpr uint16_t META_OFFSETWINDOWORG = 0x020F;
inline constexpr uint16_t META_OFFSETVIEWPORTORG = 0x0211;
inline constexpr uint16_t META_LINETO = 0x0213;
inline constexpr uint16_t META_MOVETO = 0x0214;
inline constexpr uint16_t META_OFFSETCLIPRGN = 0x0220;
inline constexpr uint16_t META_FILLREGION = 0x0228;
inline constexpr uint16_t META_SETMAPPERFLAGS = 0x0231;
inline constexpr uint16_t META_SELECTPALETTE = 0x0234;
inline constexpr uint16_t META_CREATEPENINDIRECT = 0x02FA;
inline constexpr uint16_t META_CREATEFONTINDIRECT = 0x02FB;
inline constexpr uint16_t META_CREATEBRUSHINDIRECT = 0x02FC;
inline constexpr uint16_t META_POLYGON = 0x0324;
inline constexpr uint16_t META_POLYLINE = 0x0325;
inline constexpr uint16_t META_SCALEWINDOWEXT = 0x0410;
inline constexpr uint16_t META_SCALEVIEWPORTEXT = 0x0412;
inline constexpr uint16_t META_EXCLUDECLIPRECT = 0x0415;
inline constexpr uint16_t META_INTERSECTCLIPRECT = 0x0416;
inline constexpr uint16_t META_ELLIPSE = 0x0418;
inline constexpr uint16_t META_FLOODFILL = 0x0419;
inline constexpr uint16_t META_RECTANGLE = 0x041B;
inline constexpr uint16_t META_SETPIXEL = 0x041F;
inline constexpr uint16_t META_FRAMEREGION = 0x0429;
inline constexpr uint16_t META_ANIMATEPALETTE = 0x0436;
inline constexpr uint16_t META_TEXTOUT = 0x0521;
inline constexpr uint16_t META_POLYPOLYGON = 0x0538;
inline constexpr uint16_t META_EXTFLOODFILL = 0x0548;
inline constexpr uint16_t META_ROUNDRECT = 0x061C;
inline constexpr uint16_t META_PATBLT = 0x061D;
inline constexpr uint16_t META_ESCAPE = 0x0626;
inline constexpr uint16_t META_CREATEREGION = 0x06FF;
inline constexpr uint16_t META_ARC = 0x0817;
inline constexpr uint16_t META_PIE = 0x081A;
inline constexpr uint16_t META_CHORD = 0x0830;
inline constexpr uint16_t META_BITBLT = 0x0922;
inline constexpr uint16_t META_DIBBITBLT = 0x0940;
inline constexpr uint16_t META_EXTTEXTOUT = 0x0A32;
inline constexpr uint16_t META_STRETCHBLT = 0x0B23;
inline constexpr uint16_t META_DIBSTRETCHBLT = 0x0B41;
inline constexpr uint16_t META_SETDIBTODEV = 0x0D33;
inline constexpr uint16_t META_STRETCHDIB = 0x0F43;

} // namespace win::detail::wmf
