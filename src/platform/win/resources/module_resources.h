// The program's module and its resources. Windows finds a program's
// resources in its executable file; here the program adds them at run time,
// each under a name (compared without case, or "#n" for a number) and a type,
// and they stay as they are until the program ends.
#pragma once

#include "win/core/basic_types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace win {

enum class HRSRC__ : uintptr_t {};
using HRSRC = HRSRC__*;
enum class HGLOBAL__ : uintptr_t {};
using HGLOBAL = HGLOBAL__*;

inline const LPCSTR RT_BITMAP = MAKEINTRESOURCEA(2);

// The program's module for a null name; NULL for any other module.
HINSTANCE GetModuleHandleA(LPCSTR moduleName);

// Adds a bitmap resource (RT_BITMAP) to the program's module: the XPM image
// (its C array form), kept as a packed device-independent bitmap (the header,
// the colour table, the rows from the bottom up) of 8 bits per pixel with a
// colour table of the image's colours, or of 24 bits per pixel. FALSE when
// the image cannot be read, has transparent pixels or more than 256 colours
// for 8 bits, or a resource of that name is there already.
BOOL AddBitmapResourceFromXpm(LPCSTR name, const char* const* xpm, UINT bitCount);

// The resource of the name and type in the module (NULL: the program's);
// NULL when there is none.
HRSRC FindResourceA(HINSTANCE module, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HINSTANCE module, HRSRC resource);
// The resource's bytes, valid until the program ends; null for a bad handle.
const void* LockResource(HGLOBAL data);
DWORD SizeofResource(HINSTANCE module, HRSRC resource);

} // namespace win

namespace win::detail {

// The program's resources, part of the layer's state (see layer_state.h).
class ResourceTable {
public:
    // False when the type and name are there already.
    bool add(WORD type, const std::string& name, std::vector<uint8_t> data);
    // 0 when there is none, else the resource's number counted from 1.
    std::size_t find(WORD type, const std::string& name) const;
    // Null for a number that names nothing.
    const std::vector<uint8_t>* data(std::size_t number) const;

    // The key of a resource name: upper case, "#n" for a number.
    static std::string keyOf(LPCSTR name);

private:
    struct Resource {
        WORD type = 0;
        std::string name;
        std::vector<uint8_t> data;
    };
    std::vector<Resource> m_resources;
};

ResourceTable& resourceTable();

} // namespace win::detail
