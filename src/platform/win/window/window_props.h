// Window properties: named values that others attach to a window (the GUI
// class library finds its object for a handle this way).
#pragma once

#include "win/core/basic_types.h"

namespace win {

// Names are compared without case. SetPropA replaces a value of the same name.
BOOL SetPropA(HWND hwnd, LPCSTR name, void* value);
// Null when the window or the property does not exist.
void* GetPropA(HWND hwnd, LPCSTR name);
// Returns the value that was removed, or null.
void* RemovePropA(HWND hwnd, LPCSTR name);

} // namespace win
