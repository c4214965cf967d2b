#include "insertion/result_views.h"

namespace insertion {

void openResultView(ResultView)
{
    // Not handed on to the views yet (see the header).
}

} // namespace insertion
