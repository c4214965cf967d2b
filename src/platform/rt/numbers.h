// The runtime's number texts. The decimal point is always ".", whatever the
// locale of the process.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// `value` right-aligned in `length` characters with `decimals` decimals,
// rounded half away from zero on its shortest decimal form (so 2.675 gives
// 2.68, as a reader expects). A result that does not fit is `length`
// asterisks. A value that rounds to zero has no sign.
std::string Str(double value, int length, int decimals = 0);
// Without a length: the shortest text that reads back as the same number
// ("0.1", "12", "-3.5"), no padding, never an exponent.
std::string Str(double value);

// As Str, padded with zeros instead of blanks; a sign stands in front of the
// zeros ("-0005"), so that Val reads the text back.
std::string StrZero(double value, int length, int decimals = 0);

// The number a text begins with: blanks, an optional sign, digits, an
// optional "." with digits and an optional exponent ("1.5e3"); what follows
// is ignored. 0 when the text begins with no number.
double Val(std::string_view text);

// The whole-number part, toward zero.
double Integer(double value);

// `value` rounded half away from zero to `decimals` places, on its shortest
// decimal form as Str rounds it (2.675 gives 2.68, -2.5 gives -3); negative
// decimals round to tens, hundreds and so on. Infinities and NaN come back
// as they are; a value that rounds to zero is 0, without a sign.
double Round(double value, int decimals = 0);

} // namespace rt
