// Sondrik: the geodetic library of Tessaric. Reads and checks NTv2 grid-shift
// files, writes polygonal validity areas into them and transforms through them.
//
// Every function returns non-zero for success. After a zero result,
// geterrorcode() gives the text of that failure, in the language chosen with
// setlanguage(). A "text out" argument receives a pointer to text the library
// owns; it stays valid until the next call of the same function.
// Texts are UTF-8, lines separated by CR LF.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Start-up and settings.
int32_t setdllinit(void);
int32_t setmultithreading(int32_t on);
int32_t setstaticuse(int32_t on);
int32_t setstringallocate(int32_t on);
int32_t setlanguage(int16_t language); // 1 German, 2 English
int32_t seteventloop(int32_t on);
// The application's "process pending window events" function. While
// seteventloop(1) is on, long calls invoke it from the calling thread at
// least every 50 ms. Pass nullptr to remove it.
int32_t seteventhook(void (*hook)(void));

int32_t geterrorcode(char** text);
int32_t getdllversion(char** text);
int32_t getdisclaimer(char** text);

// NTv2 files. `reserved` arguments must be 0.
int32_t getntvheader(const char* path, int32_t reserved, char** text);
// subGrid 0: every sub-grid's header block; n >= 1: sub-grid n only.
int32_t getntvgridheader(const char* path, int32_t reserved, int16_t subGrid, char** text);
int32_t getntvgridcount(const char* path, int32_t reserved, int16_t* count);
// Fills up to `capacity` records of six doubles {south, north, east, west,
// latitude increment, longitude increment} per sub-grid (subGrid 0: all, in
// file order; n >= 1: sub-grid n only) and the overall extent {south, north,
// east, west} of all sub-grids; degrees, longitudes positive east.
int32_t getntvgridarray(const char* path, int32_t reserved, int16_t subGrid, double* records, double* extent,
    int32_t reserved2, int16_t capacity, int16_t* delivered);

// Writes `output`: a copy of `input` whose cells outside the polygons of
// `shapefile` are marked with NaN; polyTyp 1 in the accuracy values, 2 in the
// shift values.
int32_t convntvbin2polyvalid(const char* input, const char* output, const char* shapefile, int16_t polyTyp);

// Transformation through one selected NTv2 file ("" ends the selection).
int32_t setntvbinaryfile(const char* path);
int32_t setntvpolyvalid(int32_t on);
// Coordinate system 6: geographic coordinates in degrees (x longitude positive
// east, y latitude). Code 208: the selected file's source datum, 209: its
// target datum. height must be 0.
int32_t coordtrans4(double x, double y, int16_t systemIn, int16_t datumIn, double* xOut, double* yOut,
    int16_t systemOut, int16_t datumOut, int16_t height);

#ifdef __cplusplus
}
#endif
