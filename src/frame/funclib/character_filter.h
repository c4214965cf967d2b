// FASTANSISELECT: keeps the characters of a text that belong to chosen
// character classes, with case conversion and transliteration. The classes
// were made for 8-bit code-page text; here the text is UTF-8 and the classes
// are sets of code points (U+0080 to U+00FF as the bytes 128 to 255 of code
// page 1252, see docs/ARCHITECTURE.md). A code point above U+00FF belongs to
// no class but 0x0800's.
#pragma once

#include <cstdint>
#include <string>

namespace frame {

// Classes, the low 16 bits of the flags.
inline constexpr std::uint32_t kClassNul = 0x0001; // U+0000
inline constexpr std::uint32_t kClassControl = 0x0002; // U+0001 to U+001F
inline constexpr std::uint32_t kClassSpace = 0x0004; // U+0020
inline constexpr std::uint32_t kClassPunctuation = 0x0008; // ASCII punctuation and symbols, U+007F
inline constexpr std::uint32_t kClassDigit = 0x0010; // 0 to 9
inline constexpr std::uint32_t kClassUpper = 0x0020; // A to Z
inline constexpr std::uint32_t kClassLower = 0x0040; // a to z
inline constexpr std::uint32_t kClassC1 = 0x0080; // U+0080 to U+009F
inline constexpr std::uint32_t kClassLatin1Symbols = 0x0100; // U+00A0 to U+00BF
inline constexpr std::uint32_t kClassLatin1Upper = 0x0200; // U+00C0 to U+00DE (× too)
inline constexpr std::uint32_t kClassLatin1Lower = 0x0400; // U+00DF to U+00FF (÷ too)
inline constexpr std::uint32_t kClassSpecial = 0x0800; // Š Œ Ž š œ ž Ÿ ¢
inline constexpr std::uint32_t kClassUnderscore = 0x1000; // _

// Options, the high 16 bits of the flags.
inline constexpr std::uint32_t kOptionFromOem = 0x0001 << 16; // the text is in code page 850
inline constexpr std::uint32_t kOptionFromUtf8 = 0x0002 << 16; // the text is UTF-8 (as always here)
inline constexpr std::uint32_t kOptionUpper = 0x0004 << 16;
inline constexpr std::uint32_t kOptionLower = 0x0008 << 16;
inline constexpr std::uint32_t kOptionTransliterate = 0x0010 << 16;
inline constexpr std::uint32_t kOptionDroppedAsSpace = 0x0020 << 16;
inline constexpr std::uint32_t kOptionDroppedAsQuestionMark = 0x0040 << 16;

// The characters of `text` in the classes of `flags`, in order:
// - kOptionFromOem: `text` is converted from code page 850 first;
// - kOptionUpper (with a lower-case class chosen): a to z and U+00E0 to U+00FE
//   become upper case; kOptionLower (with an upper-case class chosen): A to Z
//   and U+00C0 to U+00DE become lower case; × and ÷ are no letters and stay;
// - kOptionTransliterate (with 0x0200, 0x0400 or 0x0800 chosen): U+00C0 to
//   U+00FF become one or two ASCII letters (Ä "Ae", ß "ss", "SS" when upper
//   case is asked for), and, with 0x0800 chosen, Š Œ Ž š œ ž Ÿ ¢ become
//   S O Z s o z y c;
// - a character of no chosen class is dropped, or written as a space
//   (kOptionDroppedAsSpace) or "?" (kOptionDroppedAsQuestionMark).
// Empty text gives empty text, flags 0 the text unchanged. A byte that is no
// part of a UTF-8 sequence belongs to no class.
std::string FASTANSISELECT(const std::string& text, std::uint32_t flags);

} // namespace frame
