// DTAFLAECHEN: the grid-areas view. One hatched rectangle per sub-grid of the
// NTv2 input (g_boxNTv2) and, over them, the figures of the shapefile, in
// the union of the input's extent and the shapefile's box (the whole earth
// without an input).
#pragma once

#include "views/result_view.h"

namespace views {

class DTAFLAECHEN : public ResultView {
public:
    static const ResultViewKind kKind;

    // Registered, its menu entry ticked, placed, its bar built and its texts
    // read; its creator shows it.
    DTAFLAECHEN();
    ~DTAFLAECHEN() override;

    using ResultView::PAINT;
    void PAINT(graphics::GRAPHICS& oGraphics) override;
};

} // namespace views
