// Number formats of the output records, the printed texts and the clamp message.
#include <gtest/gtest.h>

#include <string>

#include "core/numfmt.h"
#include "driver/format.h"

namespace vorpel {
namespace {

TEST(Format, TwoDecimalsWithoutLeadingZero) {
  struct Case {
    double v;
    const char* want;
  } cases[] = {
      {1234.5, "1234.50"},   {0.25, ".25"},     {-0.5, "-.50"},     {0.0, ".00"},
      {-0.001, "-.00"},      // a negative amount that rounds to zero keeps its sign
      {-0.0, "-.00"},        // a retried rate over an unchanged tax
      {1234.567, "1234.57"}, {7650.0, "7650.00"}, {22.0, "22.00"},
      {0.125, ".12"},        // exact binary tie: to the even digit
      {0.375, ".38"},        // exact binary tie: to the even digit
      {2.675, "2.67"},       // stored as 2.67499999999999982236431605997495353221893310546875
      {-1234.5, "-1234.50"}, {1e20, "100000000000000000000.00"},
  };
  for (const auto& c : cases) {
    std::string s = "x";
    fmt::two_dec(s, c.v);
    EXPECT_EQ(s, std::string("x") + c.want) << c.v;
  }
}

TEST(Format, NoDecimals) {
  struct Case {
    double v;
    const char* want;
  } cases[] = {
      {15.3, "15."}, {0.0, "0."}, {-0.3, "-0."}, {15.7, "16."}, {22.5, "22."}, {23.5, "24."}, {-7.6, "-8."},
  };
  for (const auto& c : cases) {
    std::string s;
    fmt::no_dec(s, c.v);
    EXPECT_EQ(s, c.want) << c.v;
  }
}

TEST(Format, FixedWidthWithAsterisksOnOverflow) {
  struct Case {
    double v;
    int w, d;
    const char* want;
  } cases[] = {
      {0.5, 11, 2, "       0.50"},        // a zero before the point below 1
      {-0.25, 11, 2, "      -0.25"},
      {-0.001, 11, 2, "      -0.00"},
      {1234567.891, 10, 2, "1234567.89"},  // exactly fills the field
      {12345678.9, 10, 2, "**********"},   // 11 characters do not fit
      {-123456.78, 9, 2, "*********"},
      {-0.5, 4, 2, "-.50"},                // the zero is left off when it alone does not fit
      {17.0, 13, 0, "          17."},
      {-4.4, 5, 0, "  -4."},
      {1e300, 12, 2, "************"},
  };
  for (const auto& c : cases) {
    std::string s;
    fmt::fixed(s, c.v, c.w, c.d);
    EXPECT_EQ(s, c.want) << c.v << " w=" << c.w;
  }
}

TEST(Format, IdentifierText) {
  struct Case {
    double v;
    const char* digits;
  } cases[] = {
      {17, "17."},
      {12.6, "13."},
      {-4, "-4."},
      {0, "0."},
      {9e18, "9000000000000000000."},  // 20 characters: fits
      {1e19, "********************"},  // 21 characters needed
      {-1e18, "********************"}, // the sign makes 21
  };
  for (const auto& c : cases) {
    std::string with, without;
    fmt::ident(with, c.v, true);
    fmt::ident(without, c.v, false);
    EXPECT_EQ(without, c.digits) << c.v;
    EXPECT_EQ(with, std::string(c.digits) + std::string(30 - std::string(c.digits).size(), ' ')) << c.v;
  }
}

TEST(Format, G12_5) {
  struct Case {
    double v;
    const char* want;
  } cases[] = {
      {5, "  5.0000    "},         // 1 to 10: four decimals in eight, four blanks
      {12345, "  12345.    "},     // no decimals left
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
