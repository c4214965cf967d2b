// Mnemonic letters for menu captions: each caption of a level (the headers
// of the bar, or the items of one popup) gets a letter of its own, so that
// translators need not choose them. "&" before a character marks it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace frame {

struct MnemonicCaption {
    int level = 0; // captions of one level share their letters
    std::string caption; // UTF-8; changed in place
};

// Mode 0: every "&" is removed, nothing is added. Mode 1: a translator's "&"
// stays unless its letter is taken on the level or is not permitted (then
// every "&" of the caption goes); captions without one get a letter. Any other
// mode: every "&" is removed and every caption gets a letter.
//
// A caption without "&" takes, from the left, the first character that is
// permitted (a digit, a to z, or U+00DF to U+00FF after lower-casing), is not
// taken on the level, and, after the first character, is not the first
// character of another caption of the level that has no "&". A caption whose
// characters all fail keeps none; an empty caption is left alone.
void assignMnemonics(std::vector<MnemonicCaption>& captions, std::uint16_t mode);

} // namespace frame
