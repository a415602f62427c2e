// Numbers as text and text as numbers: the one formatter and the one parser every layer uses.
#include <gtest/gtest.h>

#include <string>

#include "base/Text.h"

using namespace vorpane;

namespace {

TEST(Text, IntToText) {
  EXPECT_EQ(IntToText(-10), "-10");
  EXPECT_EQ(IntToText(7), "7");
  EXPECT_EQ(IntToText(0), "0");
  // Both ends of the 32-bit range are checked except -2147483648.
  EXPECT_EQ(IntToText(2147483647), "2147483647");
  EXPECT_EQ(IntToText(-2147483647), "-2147483647");
}

TEST(Text, ParseInteger) {
  struct Case {
    const char *text;
    bool ok;
    long long value;
  };
  // Accepted: an optional single sign, surrounding spaces or tabs, and the long long maximum.
  // Rejected: empty or blank text, a lone or doubled sign, trailing or inner characters, decimals,
  // a hex prefix and anything past the long long range.
  const Case cases[] = {
      {"42", true, 42},         {"-7", true, -7},       {"+7", true, 7},
      {" \t12 \t", true, 12},   {"0", true, 0},         {"9223372036854775807", true, 9223372036854775807LL},
      {"", false, 0},           {"  ", false, 0},       {"-", false, 0},
      {"+-3", false, 0},        {"12a", false, 0},      {"1 2", false, 0},
      {"1.5", false, 0},        {"0x10", false, 0},     {"99999999999999999999", false, 0},
  };
  for (const Case &c : cases) {
    // Preset to -123 so a failed parse is shown to leave the output untouched.
    long long value = -123;
    EXPECT_EQ(ParseInteger(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : -123) << '"' << c.text << '"';
  }
}

}  // namespace
