// Number texts, word wrapping, tokenising, the deep copy of nested arrays
// and the system sound of the message boxes. They keep no state and report
// nothing.
#pragma once

#include "rt/usual.h"

#include <optional>
#include <string>
#include <vector>

namespace frame {

// The whole-number part, toward zero (-2.7 gives -2).
double INTEG(double n);

// Shortens a number text written with a fixed count of decimals: "  7.50000"
// gives "7.5", "-003.1400" "-3.14", "0.00000" "0.0", ".500" "0.5", "12."
// stays "12.". A text that does not begin with a number comes back
// unchanged.
std::string DELTRAILZEROS(const std::string& number);

// Wraps the words of the text (at most its first 1000; blanks and line ends
// only separate them) into lines joined by CR LF. A word joins the line while
// the line, its blank, and the word fit into `width` characters (code
// points); continuation lines begin with `indent`, which counts toward the
// width. A word wider than the line stands alone on its line.
std::string FASTMAKELINES(const std::string& text, int width, const std::string& indent = "");

// The tokens of a text: maximal runs of bytes that are not in `delimiters`,
// left to right, at most `maxTokens` of them. Collecting stops before a
// token that fills the 2048-byte token buffer while the text goes on.
std::vector<std::string> FASTTOKENWHITEARRAY(
    const std::string& text, const std::string& delimiters, int maxTokens);
// The same tokens read as numbers (the runtime's Val, with the first ","
// of each token taken as the decimal point): "1,5;2,25" gives 1.5 and 2.25.
std::vector<double> FASTTOKENWHITENUMBERS(
    const std::string& text, const std::string& delimiters, int maxTokens);
// Token number `index` (from 1) as FASTTOKENWHITEARRAY finds them; "" when
// there is none, for index 0, and when that token fills the token buffer
// while the text goes on.
std::string FASTTOKENWHITECOUNT3(const std::string& text, const std::string& delimiters, int index);

// A deep copy of a nested array: sub-arrays are copied, everything else is
// taken as it is (objects are shared, not duplicated). An array that occurs
// several times in the source occurs as one copy in the result, and an
// array that contains itself is copied without endless recursion. A null
// array gives a null array.
rt::ArrayRef ACLONE2(const rt::ArrayRef& source);

// Plays the system sound alias asynchronously ("SystemExclamation" when no
// text is given); when that fails, sounds the runtime's tone of 500 Hz for
// 2/18 s. Returns 0.
int TON(const std::optional<std::string>& sound = std::nullopt);

} // namespace frame
