// The 12-character five-digit field of the clamp message.
#include <gtest/gtest.h>

#include "core/numfmt.h"

namespace vorpel {
namespace {

TEST(NumFmt, G12_5) {
  struct Case {
    double v;
    const char* want;
  } cases[] = {
      {5, "  5.0000    "},          // 1 to 10: four decimals in eight, four blanks
      {10, "  10.000    "},
      {12345, "  12345.    "},      // no decimals left
      {0, "  0.0000    "},
      {0.5, " 0.50000    "},
      {-3, " -3.0000    "},
      {-0.12345, "-0.12345    "},
      {-99999, " -99999.    "},
      {123456, " 0.12346E+06"},     // 100000 or more: exponent form
      {99999.5, " 0.10000E+06"},    // rounds to 100000 at five digits
      {0.09999996, " 0.10000    "},  // rounds up into the fixed range
      {0.099999, " 0.99999E-01"},
      {-250000, "-0.25000E+06"},
      {1e-300, " 0.10000-299"},      // a three-digit exponent drops the E
      {1e100, " 0.10000+101"},
  };
  for (const auto& c : cases) EXPECT_EQ(g12_5(c.v).view(), c.want) << c.v;
}

}  // namespace
}  // namespace vorpel
