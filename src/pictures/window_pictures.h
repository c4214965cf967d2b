// Pictures of windows as GIF or BMP files, as the window-output dialog saves
// them.
//
// The picture is the window as the screen shows it, made from the window
// layer's own pixels (see win/paint/window_capture.h): its client area with
// the controls over it, or the whole window with the frame, caption and menu
// bar the layer draws. It does not depend on what lies over the window, nor
// on a screen that can be read. The caller brings the window up to date
// before (raised and repainted).
#pragma once

#include "gui/windows/window.h"

#include <string>

namespace pictures {

// Both say whether the file was written; on failure the file is as it was
// and the caller tells the user. `wholeWindow`: frame and caption included,
// else the client area (its CANVASAREA).
//
// As GIF, upright (the writer's first row is the top row of the window). A
// window of no width or height, or one wider or higher than a GIF can
// describe (65535 pixels), writes no file.
bool SAVEWIN2GIF(const gui::WINDOW& window, const std::string& file, bool wholeWindow = false);
// As a 24-bit BMP file (bmp_writer.h). A window of no width or height writes
// no file.
bool SAVEWIN2BMP(const gui::WINDOW& window, const std::string& file, bool wholeWindow = false);

} // namespace pictures
