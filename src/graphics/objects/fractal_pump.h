// The message pump of a fractal drawing: every pending window message is
// processed, then the drawing goes on. WM_QUIT does not end the program from
// inside a drawing: it is taken out of the queue and its exit code handed
// back, so that the drawing can end, unwind, and post it again for the
// application's loop.
#pragma once

#include <optional>

namespace graphics {

// Processes the pending messages; the exit code of a WM_QUIT that was
// waiting, which is then no longer in the queue.
std::optional<int> APPLICATIONEXECCLOSEONQUIT();

} // namespace graphics
