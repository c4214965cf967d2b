// What the data window's file actions share about their slots: the parts of
// a slot, and how its file is chosen (the question before a loaded file is
// replaced, then the file dialog).
#pragma once

#include "gui/windows/control.h"
#include "insertion/dtacalcpoly.h"

#include <string>

namespace insertion {

struct SlotParts {
    std::string& path; // "" while the slot is free
    gui::SINGLELINEEDIT& field;
    gui::MULTILINEEDIT& pane;
    std::string& folder; // the folder setting of the slot's files
};

struct FileChoice {
    DTACALCPOLY::Slot slot;
    int question; // text of the question before a loaded file is replaced
    int caption; // text after g_title + " -- " in the dialog's caption
    const char* pattern; // "*.gsb"
    int patternName; // text naming the pattern in the filter list
    // The folder with the pattern, or the name the save dialog proposes.
    std::string initialFile;
    std::string folder; // where the dialog opens
    bool save = false;
};

} // namespace insertion
