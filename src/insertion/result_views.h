// Where the data window opens the two result views: the grid-areas view
// (the NTv2 input's sub-grids over the shapefile's figures) and the
// validity-polygon view (the output's valid cells). A view that is open
// already repaints and comes to the top. For now opening one does nothing:
// these are to hand on to views::showGridAreasView, views::showValidityView
// and views::openResultViews.
#pragma once

namespace insertion {

enum class ResultView { Areas, Validity };

void openResultView(ResultView view);

// After a successful run: both views, the grid areas first.
inline void openResultViews()
{
    openResultView(ResultView::Areas);
    openResultView(ResultView::Validity);
}

} // namespace insertion
