// Limits of the states' laws at the amount itself: an income of exactly the
// limit is on the law's side of "X or less" and "above X", although the
// reader adds 0.001 to the dividends of every record.
#include <gtest/gtest.h>

#include "state_records.h"

namespace vorpel {
namespace {

// Single filers aged 20 (no federal earned income credit, so no state one).
TEST(StateLimits, AnIncomeAtTheLimitIsOnTheLawsSide) {
  testing::check_state_records(
      "year state mstat page depx dep13 dep17 dep18 pwages",
      {
          // Kansas from 2018: no tax on a taxable income of 2500 or less;
          // 7750 - 3000 standard deduction - 2250 exemption = 2500.
          {"Kansas 2018", "2018 17 1 20 0 0 0 0 7750", ".00"},
          // Virginia to 2004: no tax at an adjusted gross income of 5000 or
          // less for a single filer.
          {"Virginia 1999", "1999 47 1 20 0 0 0 0 5000", ".00"},
          // West Virginia from 1997: at a federal adjusted gross income of
          // 10000 or less up to 10000 of earned income is exempt; 10000 of
          // wages leave no taxable income.
          {"West Virginia 2005", "2005 49 1 20 0 0 0 0 10000", ".00"},
          // Kentucky 1990-2004: the low-income credit is the whole tax at an
          // adjusted gross income of 5000 or less.
          {"Kentucky 1998", "1998 18 1 20 0 0 0 0 5000", ".00"},
          // Maine 1997-2002: no tax on a taxable income of 2000 or less;
          // 9250 - 4400 standard deduction - 2850 exemption = 2000.
          {"Maine 2000", "2000 20 1 20 0 0 0 0 9250", ".00"},
          // North Carolina 2014: head of household, two children under 17,
          // federal adjusted gross income of 32000 or less: 125 a child, not
          // 100; (32000 - 12000 standard deduction) x 5.8% = 1160, less
          // 2 x 125 = 910.00.
          {"North Carolina 2014", "2014 34 1 35 2 2 2 2 32000", "910.00"},
      });
}

}  // namespace
}  // namespace vorpel
