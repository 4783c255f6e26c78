#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;

// S(0.06f) = 0.05999999865889549, the rate before 2016.

TEST(StateTennessee, InterestAndDividendsTax) {
  const std::vector<StateCase> cases = {
      // (4000 - 1250) x 0.03 = 82.5: neither the interest (deposits) nor the
      // wages count.
      {"2018 single", 2018,
       {{U::mstat, 1}, {U::txp, 1}, {U::intrec, 6000}, {U::dividends, 4000},
        {U::wages, 50000}, {U::hy, 60000}},
       {},
       82.5,
       {.agi = 4000, .exemp = 1250, .taxinc = 2750, .rt = 0.03}},
      // Interest alone: no tax.
      {"2010 interest only", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::intrec, 5000}, {U::hy, 5000}},
       {},
       0,
       {.agi = 0, .exemp = 1250, .taxinc = 0}},
      // (10000 - 2 x 1250) x S(0.06f) = 7500 x 0.05999999865889549.
      {"2015 joint", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::dividends, 10000}, {U::hy, 10000}},
       {},
       449.9999899417162,
       {.exemp = 2500, .taxinc = 7500, .rt = 0.05999999865889549}},
      // 2020: (10000 - 1250) x 0.01.
      {"2020 single", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::dividends, 10000}, {U::hy, 10000}},
       {},
       87.5,
       {.rt = 0.01}},
      // 2021: no tax, nothing exempted or taxed; the rate is 0.
      {"2021 repealed", 2021,
       {{U::mstat, 1}, {U::txp, 1}, {U::dividends, 100000}, {U::hy, 100000}},
       {},
       0,
       {.agi = 100000, .exemp = 0, .taxinc = 0, .rt = 0}},
      // An aged unit with total income at or below the line pays no tax
      // ("or less"); a dollar above it, 1250 per taxpayer less than the
      // dividends 5000 are taxed: single (5000 - 1250) x S(0.06f) = 3750 x
      // 0.05999999865889549, couple 2500 x 0.05999999865889549.
      {"2005 aged single at the line 16200", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::dividends, 5000}, {U::hy, 16200}},
       {},
       0,
       {.taxinc = 3750}},
      {"2005 aged single above the line", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::dividends, 5000}, {U::hy, 16201}},
       {},
       224.9999949708581,
       {}},
      // 1998 lines 9000 / 15000; 1999 14000 / 23000.
      {"1998 aged single above the line 9000", 1998,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::dividends, 5000}, {U::hy, 9001}},
       {},
       224.9999949708581,
       {}},
      {"1998 aged couple at the line 15000", 1998,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::dividends, 5000}, {U::hy, 15000}},
       {},
       0,
       {}},
      {"1999 aged single at the line 14000", 1999,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::dividends, 5000}, {U::hy, 14000}},
       {},
       0,
       {}},
      {"1999 aged single above the line", 1999,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::dividends, 5000}, {U::hy, 14001}},
       {},
       224.9999949708581,
       {}},
      {"1999 aged couple at the line 23000", 1999,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::dividends, 5000}, {U::hy, 23000}},
       {},
       0,
       {}},
      {"1999 aged couple above the line", 1999,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::dividends, 5000}, {U::hy, 23001}},
       {},
       149.99999664723873,
       {}},
      {"2011 aged single above the line 16200", 2011,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::dividends, 5000}, {U::hy, 16201}},
       {},
       224.9999949708581,
       {}},
      // 2012: 26200 / 37000.
      {"2012 aged single at the line 26200", 2012,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::dividends, 5000}, {U::hy, 26200}},
       {},
       0,
       {}},
      {"2012 aged single above the line", 2012,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::dividends, 5000}, {U::hy, 26201}},
       {},
       224.9999949708581,
       {}},
      {"2012 aged couple at the line 37000", 2012,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::dividends, 5000}, {U::hy, 37000}},
       {},
       0,
       {}},
      {"2012 aged couple above the line", 2012,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::dividends, 5000}, {U::hy, 37001}},
       {},
       149.99999664723873,
       {}},
      // 2013 and 2014: 33000 / 59000; from 2015 37000 / 68000.
      {"2014 aged single above the line 33000", 2014,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::dividends, 5000}, {U::hy, 33001}},
       {},
       224.9999949708581,
       {}},
      {"2014 aged couple above the line 59000", 2014,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::dividends, 5000}, {U::hy, 59001}},
       {},
       149.99999664723873,
       {}},
      {"2015 aged single at the line 37000", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::dividends, 5000}, {U::hy, 37000}},
       {},
       0,
       {}},
      {"2015 aged single above the line", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::dividends, 5000}, {U::hy, 37001}},
       {},
       224.9999949708581,
       {}},
      // 2020: (5000 - 2500) x 0.01 above the line 68000.
      {"2020 aged couple at the line 68000", 2020,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::dividends, 5000}, {U::hy, 68000}},
       {},
       0,
       {}},
      {"2020 aged couple above the line", 2020,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::dividends, 5000}, {U::hy, 68001}},
       {},
       25,
       {}},
      // Couple with one blind spouse: exemption 1250 on half the income:
      // (6000 / 2 - 1250) x S(0.06f) = 1750 x 0.05999999865889549.
      {"1990 couple, one spouse blind", 1990,
       {{U::mstat, 2}, {U::txp, 2}, {U::blnd, 1}, {U::dividends, 6000}, {U::hy, 6000}},
       {},
       104.99999765306711,
       {.exemp = 1250, .taxinc = 1750}},
      {"1990 couple, both blind", 1990,
       {{U::mstat, 2}, {U::txp, 2}, {U::blnd, 2}, {U::dividends, 6000}, {U::hy, 6000}},
       {},
       0,
       {}},
      {"1990 single, blind", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::blnd, 1}, {U::dividends, 6000}, {U::hy, 6000}},
       {},
       0,
       {}},
      // 1977-1985: no exemption; no tax at or below 25 per taxpayer.
      {"1984 single at 25", 1984,
       {{U::mstat, 1}, {U::txp, 1}, {U::dividends, 25}, {U::hy, 25}},
       {},
       0,
       {.exemp = 0, .taxinc = 25}},
      {"1984 single at 26", 1984,
       {{U::mstat, 1}, {U::txp, 1}, {U::dividends, 26}, {U::hy, 26}},
       {},
       1.5599999651312828,
       {.taxinc = 26}},
      // Aged couple of 1984 with household income 10000: no tax; 10001:
      // 1000 x S(0.06f).
      {"1984 aged couple at the line", 1984,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::dividends, 1000}, {U::hy, 10000}},
       {},
       0,
       {}},
      {"1984 aged couple above the line", 1984,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::dividends, 1000}, {U::hy, 10001}},
       {},
       59.99999865889549,
       {}},
      {"1984 aged single at the line", 1984,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::dividends, 1000}, {U::hy, 6000}},
       {},
       0,
       {}},
      {"1984 blind", 1984,
       {{U::mstat, 1}, {U::txp, 1}, {U::blnd, 1}, {U::dividends, 1000}, {U::hy, 1000}},
       {},
       0,
       {}},
  };
  testing::run_state_cases(tntax, cases);
}

// A 2018 single person with wages 30000, interest 10000 and dividends 10000
// through the whole program: the interest (of deposits) is not taxed;
// (10000 + 0.001 of the reader - 1250) x 0.03 = 262.50003.
TEST(StateTennessee, InterestThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages intrec dividends idtl\n"
      "1 2018 43 1 40 30000 10000 10000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "262.50");     // state tax
  EXPECT_EQ(f[31], "10000.00");  // dividends
  EXPECT_EQ(f[32], "1250.00");   // exemption
  EXPECT_EQ(f[35], "8750.00");   // taxable
  EXPECT_EQ(f[40], "3.00");      // rate
}

// Aged units through the whole program: total income is the household
// income, whose dividends the mapping raises by 0.001; an income equal to
// the line is still exempt. Taxed, a single filer would owe (dividends -
// 1250) x S(0.06f): 1125.00 in 2015, 1125.00 in 2013, 525.00 in 1999.
TEST(StateTennessee, AgedLinesThroughTheProgram) {
  testing::check_state_records("year state mstat page sage dividends pensions",
                               {
                                   // 20000 + 15000 = 35000, within 37000.
                                   {"2015 single 70", "2015 43 1 70 0 20000 15000", ".00"},
                                   // 30000 + 35000 = 65000, within 68000.
                                   {"2015 couple 70", "2015 43 2 70 70 30000 35000", ".00"},
                                   // 20000 + 13000 = 33000, the line itself.
                                   {"2013 single at the line", "2013 43 1 70 0 20000 13000", ".00"},
                                   // 33001: (20000 - 1250) x 0.05999999865889549 = 1125.00.
                                   {"2013 single above the line", "2013 43 1 70 0 20000 13001",
                                    "1125.00"},
                                   // 10000 + 3000 = 13000, within 14000.
                                   {"1999 single 70", "1999 43 1 70 0 10000 3000", ".00"},
                               });
}

// 1977-1985: no tax on income of 25 or less per taxpayer, also when the
// dividends carry the mapping's 0.001 (25.001); 26: 26 x S(0.06f) = 1.56.
TEST(StateTennessee, SmallIncomeThroughTheProgram) {
  testing::check_state_records("year state mstat page dividends",
                               {
                                   {"1984 single at 25", "1984 43 1 40 25", ".00"},
                                   {"1984 single at 26", "1984 43 1 40 26", "1.56"},
                                   // A dependent filer's own return has the line too.
                                   {"1984 dependent filer at 25", "1984 43 8 17 25", ".00"},
                               });
}

// A dependent filer (17), 2019 at 2 percent, has the exemption of 1250 of his
// own return. Dividends carry the reader's 0.001.
TEST(StateTennessee, DependentFilerThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page pwages dividends",
      {
          // Wages do not count: (2000.001 - 1250) x 2% = 15.00.
          {"2019 wages and dividends", "2019 43 8 17 8000 2000", "15.00"},
          // (12000.001 - 1250) x 2% = 215.00.
          {"2019 dividends only", "2019 43 8 17 0 12000", "215.00"},
      });
}

}  // namespace
}  // namespace vorpel
