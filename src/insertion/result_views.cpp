#include "insertion/result_views.h"

namespace insertion {

void openResultView(ResultView)
{
    // The views come with their own library; until then nothing opens.
}

} // namespace insertion
