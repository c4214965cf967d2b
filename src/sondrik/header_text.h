// The header texts of an NTv2 file as the library shows them to users.
#pragma once

#include "event_pump.h"
#include "messages.h"
#include "ntv2_file.h"
#include "validity_count.h"

#include <string>

namespace sondrik {

// One line per overview record ("LABEL   : value"), then the byte order.
std::string overviewHeaderText(const Ntv2File& file, Language language);

// The header block of sub-grid `number` (from 1), or of every sub-grid when
// `number` is 0, blocks separated by an empty line. Each block ends with a
// line on the validity areas the sub-grid carries, found in the nodes that
// `read` gives.
Result<std::string> subGridHeaderText(
    const Ntv2File& file, const NodeReader& read, int number, Language language, EventPump& pump);
// The same with the nodes of a file held in memory.
Result<std::string> subGridHeaderText(const Ntv2File& file, int number, Language language, EventPump& pump);

} // namespace sondrik
