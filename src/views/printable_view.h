// A window that prints as a vector drawing: it draws its whole picture
// through the drawing context it is given, as it draws on the screen
// through its own. The printer's drawing context says it is a printer
// (device type 1), where a view draws a plain white page with a frame
// instead of its screen background. The view keeps its own drawing context
// and the scales it drew the screen with as they are: the printout's scales
// belong to the printer's context.
#pragma once

namespace graphics {
class GRAPHICS;
}

namespace views {

class PrintableView {
public:
    virtual ~PrintableView() = default;
    virtual void PAINT(graphics::GRAPHICS& graphics) = 0;
};

} // namespace views
