// The pictures of the note windows: the program's bitmap resources
// "bmpFehler" (error), "bmpErfolg" (success) and "bmpHinweis" (notice), 64 x
// 64 pixels each, drawn by scripts/gen_note_bitmaps.py.
#pragma once

#include "gui/drawing/bitmap.h"

namespace dialogs {

// Adds the three resources to the program's module unless they are there:
// 8 bits per pixel with a colour table for error and success, 24 for notice.
void addNoteBitmapResources();

// Each loads its resource, which it adds first when the module lacks it.
class BMPFEHLER : public gui::BITMAP {
public:
    BMPFEHLER();
};

class BMPERFOLG : public gui::BITMAP {
public:
    BMPERFOLG();
};

class BMPHINWEIS : public gui::BITMAP {
public:
    BMPHINWEIS();
};

} // namespace dialogs
