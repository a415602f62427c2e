// Text helpers every layer shares: case of words, numbers as text and text as numbers.
#pragma once

#include <string>
#include <string_view>

namespace vorpane {

// Byte classes and case maps of the game's words, as the lexicon stores them: '=' to
// 'Z' upper case, ']' to 'z' lower (the blank '@' and the marks beside the letters too).
constexpr bool IsUpperClass(unsigned char c) { return c >= 61 && c <= 90; }
constexpr bool IsLowerClass(unsigned char c) { return c >= 93 && c <= 122; }
constexpr unsigned char UpperByte(unsigned char c) { return IsLowerClass(c) ? c - 32 : c; }
constexpr unsigned char LowerByte(unsigned char c) { return IsUpperClass(c) ? c + 32 : c; }
constexpr unsigned char ComplementByte(unsigned char c) { return static_cast<unsigned char>(~c); }

std::string UpperWord(const std::string &word);
std::string LowerWord(const std::string &word);

// Decimal text, with a leading "-" for a negative number.
std::string IntToText(int n);

// A decimal integer and nothing else: spaces and tabs around it, an optional sign, then
// digits. False (value untouched) for anything else, including a number too big.
bool ParseInteger(std::string_view text, long long &value);

// Text from a file or a command line as a message quotes it: at most its first 80
// characters, then "..." when there was more.
std::string Excerpt(const std::string &text);

}  // namespace vorpane
