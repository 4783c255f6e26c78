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

// The rate S(0.05f) = 0.05000000074505806 in every year.

TEST(StateNewHampshire, InterestAndDividendsTax) {
  const std::vector<StateCase> cases = {
      // Below the exemption: nothing taxed, the rate still reported.
      {"below the exemption", 2000,
       {{U::mstat, 1}, {U::txp, 1}, {U::intrec, 1000}},
       {},
       0,
       {.agi = 1000, .exemp = 2400, .stded = 0, .taxinc = 0, .pcred = 0, .chcr = 0,
        .credit = 0, .rt = 0.05000000074505806}},
      // Joint, both aged, 10000 of interest and dividends. 1980: 600 x 4 =
      // 2400, 7600 x 0.05000000074505806.
      {"1980 aged couple", 1980,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::intrec, 6000}, {U::dividends, 4000}},
       {},
       380.00000566244125,
       {.agi = 10000, .exemp = 2400, .taxinc = 7600}},
      // 1994: 1200 x 4 = 4800, 5200 x 0.05000000074505806.
      {"1994 aged couple", 1994,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::intrec, 6000}, {U::dividends, 4000}},
       {},
       260.0000038743019,
       {.exemp = 4800}},
      // 1995: 2400 x 2 + 1200 x 2 = 7200, 2800 x 0.05000000074505806.
      {"1995 aged couple", 1995,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::intrec, 6000}, {U::dividends, 4000}},
       {},
       140.00000208616257,
       {.exemp = 7200}},
      // 2021 single: (10000 - 2400) x 0.05000000074505806.
      {"2021 single", 2021,
       {{U::mstat, 1}, {U::txp, 1}, {U::intrec, 10000}},
       {},
       380.00000566244125,
       {.taxinc = 7600}},
      // Blind counts like aged; dependents, wages and federal income do not:
      // 1990: 1200 x (1 + 1) = 2400, (4400 - 2400) x 0.05000000074505806.
      {"1990 blind single parent with wages", 1990,
       {{U::mstat, 4}, {U::txp, 1}, {U::blnd, 1}, {U::depx, 3}, {U::wages, 50000},
        {U::intrec, 4400}},
       {{F::agi, 54400}},
       100.00000149011612,
       {.agi = 4400, .exemp = 2400}},
  };
  testing::run_state_cases(nhtax, cases);
}

// A 2021 single person with wages 30000 and interest 10000 through the whole
// program: (10000.001 - 2400) x 0.05000000074505806 = 380.00005566.
TEST(StateNewHampshire, InterestThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages intrec idtl\n"
      "1 2021 30 1 40 30000 10000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "380.00");     // state tax
  EXPECT_EQ(f[31], "10000.00");  // interest and dividends
  EXPECT_EQ(f[32], "2400.00");   // exemption
  EXPECT_EQ(f[35], "7600.00");   // taxable
  EXPECT_EQ(f[40], "5.00");      // rate
}

// A dependent filer (17) has the exemption of his own return. Dividends
// carry the reader's 0.001.
TEST(StateNewHampshire, DependentFilerThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page intrec",
      {
          // 2019: 2000.001 is below 2400.
          {"2019 interest 2000", "2019 30 8 17 2000", ".00"},
          // (12000.001 - 2400) x S(0.05f) = 480.00.
          {"2019 interest 12000", "2019 30 8 17 12000", "480.00"},
          // 1990: (5000.001 - 1200) x S(0.05f) = 190.00.
          {"1990 interest 5000", "1990 30 8 17 5000", "190.00"},
      });
}

}  // namespace
}  // namespace vorpel
