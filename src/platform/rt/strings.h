// The runtime's string functions. Positions and lengths count bytes and
// start at 1, as all of the runtime's positions do; the texts the program
// cuts by position are ASCII (number fields, version texts), so bytes are
// characters there. Case conversions work on code points, so that umlauts
// and other European letters change case too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// Trimming removes blanks (" ") only, not tabs or line ends.
std::string AllTrim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// Latin, Greek and Cyrillic letters; others stay as they are. The length in
// code points never changes (ß stays ß).
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);
// Every word starts with a capital, its other letters small: "CUSTOMER NAME"
// becomes "Customer Name". A word starts after any character that is not a
// letter or digit.
std::string Proper(std::string_view text);

// Counts below 0 act as 0; counts past the end are cut to the text.
std::string Left(std::string_view text, std::ptrdiff_t count);
std::string Right(std::string_view text, std::ptrdiff_t count);
// From position `start` (1 = first byte) to the end. A start of 0 acts as 1;
// a negative start counts from the end (-1 = last byte).
std::string SubStr(std::string_view text, std::ptrdiff_t start);
std::string SubStr(std::string_view text, std::ptrdiff_t start, std::ptrdiff_t count);

// 1-based position of the first (At) or last (RAt) occurrence of `search`
// in `text`; 0 when there is none or `search` is empty. At may start the
// search at byte `from`.
std::size_t At(std::string_view search, std::string_view text, std::size_t from = 1);
std::size_t RAt(std::string_view search, std::string_view text);

// Replaces occurrences of `search` by `replace`, from the `first`-th
// occurrence on (1 = the first), at most `count` of them (all when negative).
std::string StrTran(std::string_view text, std::string_view search, std::string_view replace = {},
    std::ptrdiff_t first = 1, std::ptrdiff_t count = -1);

std::string Replicate(std::string_view text, std::ptrdiff_t times);
std::string Space(std::ptrdiff_t count);
// Pads with `fill` on the left (PadL) or right (PadR) to `length` bytes; a
// longer text is cut to its first `length` bytes.
std::string PadL(std::string_view text, std::ptrdiff_t length, char fill = ' ');
std::string PadR(std::string_view text, std::ptrdiff_t length, char fill = ' ');

} // namespace rt
