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

// S(x) below is the single-precision constant x widened, as the law uses it.
// T(y) is the schedule tax: 2% to 3000, 3% to 5000, 5% to the year's top
// (17000 from 1990), 5.75% above; T(y) = 720 + (y - 17000) x 5.75% above
// 17000 from 1990.

TEST(StateVirginia, IncomeDeductionsAndSchedule) {
  const std::vector<StateCase> cases = {
      // 2005 single below the filing threshold 7000: nothing more is
      // computed.
      {"2005 below the filing threshold", 2005,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 6999}},
       0,
       {.agi = 6999, .exemp = 0, .stded = 0, .taxinc = 0, .credit = 0, .rt = 0}},
      // At 7000 the routine goes on (standard deduction 3000, exemption 900,
      // taxable 3100, T = 63 at 3%), but the income line 7000 takes the tax.
      {"2005 at the threshold, below the income line", 2005,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 7000}},
       0,
       {.agi = 7000, .exemp = 900, .stded = 3000, .taxinc = 3100, .rt = 0.03}},
      // 1995 separate filer: threshold 8000 / 2.
      {"1995 separate filer below the threshold", 1995,
       {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 3999}},
       0,
       {.stded = 0}},
      {"1995 separate filer at the threshold", 1995,
       {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 4000}},
       0,
       {.stded = 2500}},
      // 1990 single: taxable 23800 - 3000 - 800 = 20000: 60 + 60 + 600 +
      // 3000 x 5.75% = 892.5.
      {"1990 schedule", 1990,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 23800}},
       892.5,
       {.taxinc = 20000, .rt = 0.0575}},
      // 1985 single at 10000: standard deduction S(0.15f) x 10000 =
      // 1500.0000596046448, exemption 600; taxable 7899.999940395355 below
      // the top 12000: 120 + 2899.999940395355 x 5%.
      {"1985 percentage standard deduction", 1985,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 10000}},
       264.99999701976776,
       {.stded = 1500.0000596046448, .taxinc = 7899.999940395355, .rt = 0.05}},
      // At 5000 the floor 1300; the income line 5000 takes the tax.
      {"1985 standard deduction floor", 1985,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 5000}},
       0,
       {.stded = 1300}},
      // 1987: 200 off per aged and per blind person: 19600; standard
      // deduction 1000, exemptions 700 x 3; taxable 16500 (top 14000): 120 +
      // 450 + 2500 x 5.75% = 713.75. Credit for the aged: 5% of 9468 less
      // twice the 7600 above 12000: none.
      {"1987 aged and blind", 1987,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::blnd, 1}},
       {{F::agi, 20000}},
       713.75,
       {.agi = 19600, .exemp = 2100, .stded = 1000, .taxinc = 16500, .credit = 0}},
      // 1992 couple both aged: an age deduction of 12472 each (50000 -
      // 24944 = 25056); standard deduction 5000, exemptions 800 x 4.
      // Taxable 16856: joint T = 120 + 5% x 11856 = 712.80. Apart: the
      // spouse's income S(0.5f) x (25056 - 50000) + 20000 = 7528, share
      // 7528 / 25056; spouse 7528 - share x 8200 = 5064.4...; other
      // 11791.5...; both above 5000: 2 x 120 + 5% x (16856 - 10000) =
      // 582.80 is lower.
      {"1992 aged couple taxed apart", 1992,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::agemax, 66}, {U::agemin, 66},
        {U::wages, 50000}, {U::pwages, 30000}, {U::swages, 20000}},
       {{F::agi, 50000}},
       582.80,
       {.agi = 25056, .exemp = 3200, .stded = 5000, .taxinc = 16856, .rt = 0.05}},
      // 1989: age deduction of retirement income 20000: (64000 - 20000) / 6
      // = 7333.33 (at most 7992). Standard deduction 3000, exemptions 1600;
      // the 5% bracket ends at 16000: T = 120 + 550 + the rest at 5.75%.
      // Credit for the aged none (retirement income 2000 or more).
      {"1989 age deduction", 1989,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 20000}},
       {{F::agi, 30000}},
       670 + (30000 - 7333.333333333333 - 3000 - 1600 - 16000) * 0.0575,
       {.agi = 30000 - 7333.333333333333, .credit = 0}},
      // 2004 aged single at 60000: age deduction 12000 less the 10000 above
      // 50000: 2000. Taxable 58000 - 3000 - 1600 = 53400: 720 + 36400 x
      // 5.75% = 2813.
      {"2004 age deduction phased out", 2004,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 65}},
       {{F::agi, 60000}},
       2813,
       {.agi = 58000, .exemp = 1600, .taxinc = 53400}},
      // Aged 66, born in 1938 (before 1 January 1939): the whole 12000.
      // Taxable 48000 - 3000 - 1600 = 43400: 720 + 26400 x 5.75% = 2238.
      {"2004 age deduction born before 1939", 2004,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 66}},
       {{F::agi, 60000}},
       2238,
       {.agi = 48000, .exemp = 1600, .taxinc = 43400}},
      // 2019 couple at 90000, 85 and 70 (born 1934 and 1949): 12000 for the
      // elder, the other's 12000 less the 15000 above 75000: none. Taxable
      // 78000 - 9000 - (2 x 930 + 2 x 800) = 65540, T = 3511.05. No other
      // income than the couple's 90000 of interest, split evenly: the
      // spouse adjustment's lower income 45000 less 12000 / 2, 930 and 800
      // is 37270, more than half of 65540, so both halves 32770 are taxed
      // apart: 2 x (720 + 15770 x 5.75%) = 3253.55; 257.5 saved.
      {"2019 age deduction, one spouse born before 1939", 2019,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::agemax, 85}, {U::agemin, 70},
        {U::intrec, 90000}},
       {{F::agi, 90000}},
       3253.55,
       {.agi = 78000, .exemp = 3460, .taxinc = 65540, .credit = 257.5}},
      // Child care deduction for two children, 8000 spent, head of household
      // earning 40000 (standard deduction 3000, exemptions 800 x 3): 2002 at
      // most 4800, taxable 29800: 720 + 12800 x 5.75% = 1456; 2003 and 2004
      // at most 6000 (28600: 1387).
      {"2002 child care deduction", 2002,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 2}, {U::dep13, 2}, {U::childcare, 8000}},
       {{F::agi, 40000}, {F::earny, 40000}},
       1456,
       {.taxinc = 29800}},
      {"2003 child care deduction", 2003,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 2}, {U::dep13, 2}, {U::childcare, 8000}},
       {{F::agi, 40000}, {F::earny, 40000}},
       1387,
       {.taxinc = 28600}},
      // One child, 4000 spent: 2003 at most 3000 (taxable 40000 - 3000 - 1600
      // - 3000 = 32400: 720 + 15400 x 5.75% = 1605.5).
      {"2003 child care deduction, one child", 2003,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::dep13, 1}, {U::childcare, 4000}},
       {{F::agi, 40000}, {F::earny, 40000}},
       1605.5,
       {.taxinc = 32400}},
      {"2004 child care deduction", 2004,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 2}, {U::dep13, 2}, {U::childcare, 8000}},
       {{F::agi, 40000}, {F::earny, 40000}},
       1387,
       {.taxinc = 28600}},
      // Only children under 13 count: of two dependents one (3000 at most:
      // 40000 - 3000 - 2400 - 3000 = 31600, 720 + 14600 x 5.75% = 1559.5),
      // or none (34600: 720 + 17600 x 5.75% = 1732).
      {"2004 child care deduction, one child under 13", 2004,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 2}, {U::dep13, 1}, {U::childcare, 8000}},
       {{F::agi, 40000}, {F::earny, 40000}},
       1559.5,
       {.taxinc = 31600}},
      {"2004 child care deduction, no child under 13", 2004,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 2}, {U::childcare, 8000}},
       {{F::agi, 40000}, {F::earny, 40000}},
       1732,
       {.taxinc = 34600}},
  };
  testing::run_state_cases(vatax, cases);
}

TEST(StateVirginia, ItemizedDeductions) {
  const std::vector<StateCase> cases = {
      // 1999 itemizer: federal itemized 10000 less the state tax 1000 =
      // 9000. Itemizing pass: taxable 50000 - 9000 - 800 = 40200: 720 +
      // 23200 x 5.75% = 2054.
      {"1999 itemizing pass", 1999,
       {{U::mstat, 1}, {U::txp, 1}, {U::ided, -1}, {U::sttax, 1000}},
       {{F::agi, 50000}, {F::cded, 1}, {F::deduc, 10000}},
       2054,
       {.stded = 3000, .xitded = 9000}},
      // The standard-deduction pass of 1999 drops the itemized deductions;
      // a return marked a federal itemizer still itemizes (0): 50000 - 800 =
      // 49200: 720 + 32200 x 5.75% = 2571.5.
      {"1999 standard-deduction pass", 1999,
       {{U::mstat, 1}, {U::txp, 1}, {U::ided, -2}, {U::sttax, 1000}},
       {{F::agi, 50000}, {F::cded, 1}, {F::deduc, 10000}},
       2571.5,
       {.xitded = 0}},
      // 1995 above the threshold 100000 x 1.147 = 114700: limited part 20000
      // (taxes 3000 + 8000, interest 9000), cut min(S(0.8f) x 20000,
      // S(0.03f) x 85300) = 2558.9999428018928, share 0.8720500028599054;
      // 20000 - 8000 x share = 13023.599977120757.
      {"1995 state tax out in the part the limitation left", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 8000}, {U::proptax, 3000},
        {U::mortgage, 9000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deduc, 20000}},
       720 + (200000 - 13023.599977120757 - 800 - 17000) * 0.0575,
       {.xitded = 13023.599977120757}},
      // 2008, 100000 above the threshold 100000 x 1.5995 = 159950: federal
      // law applied a third of the limitation, S(0.03f) x 100000 / 3 =
      // 999.9999776482582, and the federal deductions were 20000 less that,
      // 19000.000022351742; the share left is 19000.000022351742 / 20000 =
      // 0.9500000011175871, and 8000 x share = 7600.000008940697 comes out:
      // 11400.000013411045 (the full cut of 3000 took out only 6800).
      {"2008 state tax out in the share the federal limitation bore", 2008,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 8000}, {U::proptax, 3000},
        {U::mortgage, 9000}},
       {{F::agi, 259950}, {F::cded, 1}, {F::deduc, 20000 - 999.9999776482582}},
       720 + (259950 - 11400.000013411045 - 930 - 17000) * 0.0575,
       {.xitded = 11400.000013411045}},
      // 2010: no federal limitation, the whole state tax comes out.
      {"2010 no federal limitation", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 8000}, {U::proptax, 3000},
        {U::mortgage, 9000}},
       {{F::agi, 269550}, {F::cded, 1}, {F::deduc, 20000}},
       720 + (269550 - 12000 - 930 - 17000) * 0.0575,
       {.xitded = 12000}},
      // 2018: the state tax inside the cap: min(8000, min(10000, 12000) -
      // 4000) = 6000 out of 20000.
      {"2018 cap on taxes", 2018,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 8000}, {U::proptax, 4000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::deducp, 20000}},
       720 + (100000 - 14000 - 930 - 17000) * 0.0575,
       {.xitded = 14000}},
      // Property tax 12000 alone passes the cap: no state tax inside it, and
      // what the cap left out does not come back: 18000 (min(8000, 10000 -
      // 12000) = -2000 made 20000).
      {"2018 property tax fills the cap", 2018,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 8000}, {U::proptax, 12000},
        {U::mortgage, 8000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::deducp, 18000}},
       720 + (100000 - 18000 - 930 - 17000) * 0.0575,
       {.xitded = 18000}},
      // 2019 the same: taxes capped at 10000, none of it state tax: 10000 +
      // 10000 + 20000 (without the cap 12000 of property tax made 42000).
      {"2019 property tax fills the cap", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 15000}, {U::proptax, 12000},
        {U::mortgage, 20000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::char_, 10000}},
       720 + (100000 - 40000 - 930 - 17000) * 0.0575,
       {.xitded = 40000}},
      // 2019 below the threshold: state tax 15000 and property tax 5000
      // capped at 10000, of which state tax 10000 - 5000 = 5000; 10000 +
      // 10000 + 20000 less 5000 (the whole property tax and no state tax).
      {"2019 own itemized deductions", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 15000}, {U::proptax, 5000},
        {U::mortgage, 20000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::char_, 10000}},
       720 + (100000 - 35000 - 930 - 17000) * 0.0575,
       {.stded = 4500, .xitded = 35000}},
      // 2019 at 400000: the limited deductions are 10000 of capped taxes +
      // 10000 + 20000 = 40000; reduction min(S(0.03f) x 128300, S(0.8f) x
      // 40000) = 3848.999913968146, p = reduction / 40000 =
      // 0.09622499784920365; the state tax inside the cap, 5000, comes out in
      // the share left: 40000 - reduction - (1 - p) x 5000 = 36151.000086031854
      // - 4518.875010753982 = 31632.125075277872. (It was 36920.80006882548:
      // the taxes were not capped and only 10000 of the state tax came out,
      // so 5000 of it stayed deducted.) Taxable 400000 - 31632.125075277872 -
      // 930 = 367437.87492472213: 720 + 350437.87492472213 x 5.75%.
      {"2019 limitation", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 15000}, {U::proptax, 5000},
        {U::mortgage, 20000}},
       {{F::agi, 400000}, {F::cded, 1}, {F::char_, 10000}},
       720 + 350437.87492472213 * 0.0575,
       {.xitded = 31632.125075277872, .taxinc = 367437.87492472213}},
      // 2021: the test at 1.25 x 271700 = 339625, the reduction from 271700:
      // at 350000 S(0.03f) x 78300 = 2348.9999474957585, p = reduction /
      // 40000 = 0.05872499868739396; 40000 - 2348.9999474957585 - (1 - p) x
      // 5000 = 37651.000052504241 - 4706.37500656303 = 32944.62504594121 (it
      // was 38120.80004200339, for the reason above).
      {"2021 limitation test raised", 2021,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 15000}, {U::proptax, 5000},
        {U::mortgage, 20000}},
       {{F::agi, 350000}, {F::cded, 1}, {F::char_, 10000}},
       720 + (350000 - 32944.62504594121 - 930 - 17000) * 0.0575,
       {.xitded = 32944.62504594121}},
      // At 300000 (below 339625) the whole state tax comes out.
      {"2021 below the raised test", 2021,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 15000}, {U::proptax, 5000},
        {U::mortgage, 20000}},
       {{F::agi, 300000}, {F::cded, 1}, {F::char_, 10000}},
       720 + (300000 - 35000 - 930 - 17000) * 0.0575,
       {.xitded = 35000}},
      // A unit that does not itemize federally has none from 2018.
      {"2019 non-itemizer", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 15000}, {U::mortgage, 20000}},
       {{F::agi, 100000}},
       720 + (100000 - 4500 - 930 - 17000) * 0.0575,
       {.xitded = 0}},
  };
  testing::run_state_cases(vatax, cases);
}

TEST(StateVirginia, CouplesAndCredits) {
  const std::vector<StateCase> cases = {
      // 2010 couple, wages 60000 and 40000: taxable 100000 - 6000 - 1860 =
      // 92140, T = 5040.55. Lower spouse 40000 - 930 = 39070 (below half
      // 46070): T = 1989.025; the rest 53070: T = 2794.025. Saving 257.5:
      // above 17000 T(y) = 5.75% x y - 257.5, so any split into two parts
      // above 17000 saves 257.5, below the cap 259.
      {"2010 spouse adjustment", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 100000}, {U::pwages, 60000},
        {U::swages, 40000}},
       {{F::agi, 100000}},
       4783.05,
       {.taxinc = 92140, .credit = 257.5, .rt = 0.0575}},
      // Lower spouse 10000: own 9070, T = 323.5; the rest 83070: T =
      // 4519.025; saving 198.025.
      {"2010 spouse adjustment, low second earner", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 100000}, {U::pwages, 90000},
        {U::swages, 10000}},
       {{F::agi, 100000}},
       4842.525,
       {.credit = 198.025}},
      // The same couple with an aged taxpayer: above 75000 the age deduction
      // 12000 is wholly phased out, and the lower spouse's income loses none
      // of it: exemptions 800 + 2 x 930 = 2660, taxable 91340, T = 4994.55;
      // own 10000 - 930 - 800 = 8270, T = 283.5; the rest 83070, T =
      // 4519.025; saving 192.025. (Taking 12000 off it left no adjustment,
      // 4994.55, more than the couple under 65 pays.)
      {"2010 spouse adjustment, aged, age deduction phased out", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::wages, 100000}, {U::pwages, 90000},
        {U::swages, 10000}},
       {{F::agi, 100000}},
       4802.525,
       {.taxinc = 91340, .credit = 192.025}},
      // At 80000 the age deduction is 12000 - 5000 = 7000: taxable 73000 -
      // 6000 - 2660 = 64340, T = 3442.05; own 10000 - 7000 - 930 - 800 =
      // 1270, T = 25.4; the rest 63070, T = 3369.025; saving 47.625.
      {"2010 spouse adjustment, aged, part of the age deduction", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::wages, 80000}, {U::pwages, 70000},
        {U::swages, 10000}},
       {{F::agi, 80000}},
       3394.425,
       {.agi = 73000, .taxinc = 64340, .credit = 47.625}},
      // Taxable income 3000 (itemized 25140): no adjustment, T = 60; at 3001
      // the halves 1500.5 are taxed apart: 60.03 - 2 x 30.01 = 0.01.
      {"2010 taxable 3000: no adjustment", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 30000}, {U::pwages, 20000},
        {U::swages, 10000}},
       {{F::agi, 30000}, {F::cded, 1}, {F::deduc, 25140}},
       60,
       {.taxinc = 3000, .credit = 0}},
      {"2010 taxable 3001", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 30000}, {U::pwages, 20000},
        {U::swages, 10000}},
       {{F::agi, 30000}, {F::cded, 1}, {F::deduc, 25139}},
       60.02,
       {.taxinc = 3001, .credit = 0.01, .rt = 0.02}},
      // 2006 single at 12500 (taxable 8600, T = 300) with a federal earned
      // income credit of 2000: S(0.2f) x 2000 = 400.0000059604645 above the
      // low-income credit (income above 9800), limited to the tax: the
      // earned income credit taken is 300.
      {"2006 earned income credit share", 2006,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 12500}, {F::earncr, 2000}},
       0,
       {.taxinc = 8600, .earncr = 300, .credit = 300}},
      // At 9000 (taxable 9000 - 3000 - 900 = 5100, T = 60 + 60 + 5 = 125)
      // the low-income credit of 300 is above S(0.2f) x 1000 =
      // 200.0000029802322: it is the credit taken (limited to the tax), and
      // no earned income credit is.
      {"2006 low-income credit above the earned income credit", 2006,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 9000}, {F::earncr, 1000}},
       0,
       {.taxinc = 5100, .earncr = 0, .credit = 125}},
      // 2020 aged single with two dependents at 30000: the age deduction
      // 12000 leaves 18000 - 4500 - (800 + 3 x 930) = 9910, T = 60 + 60 +
      // 245.5 = 365.5, and bars the credits. Without it: taxable 21910, T =
      // 720 + 4910 x 5.75% = 1002.325; above the low-income limit 12760 +
      // 2 x 4480 = 21720, but a federal earned income credit of 4000 gives
      // S(0.2f) x 4000 = 800.000011920929: 202.32498807907 is less than
      // 365.5, so the unit files without the age deduction (its 65th
      // birthday used to cost it the credit).
      {"2020 aged: the earned income credit rather than the age deduction", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::depx, 2}},
       {{F::agi, 30000}, {F::earncr, 4000}},
       1002.325 - 800.000011920929,
       {.agi = 30000, .taxinc = 21910, .earncr = 800.000011920929, .credit = 800.000011920929}},
      // Without the federal credit the age deduction is better: 365.5.
      {"2020 aged: the age deduction", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::depx, 2}},
       {{F::agi, 30000}},
       365.5,
       {.agi = 18000, .taxinc = 9910, .credit = 0}},
      // 2000 couple with a child at 14000 (limit 2900 x 2 + 8350 = 14150):
      // 300 x 3 = 900, limited to the tax. Taxable 14000 - 5000 - 2400 =
      // 6600: T = 200; the earner alone: no spouse adjustment.
      {"2000 low-income credit", 2000,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}, {U::wages, 14000}, {U::pwages, 14000}},
       {{F::agi, 14000}},
       0,
       {.taxinc = 6600, .credit = 200}},
      // 1985 aged single at 10000: 400 off (9600); standard deduction
      // S(0.15f) x 9600 = 1440.000057220459, exemptions 1200; taxable
      // 6959.999942779541: 120 + 1959.99... x 5% = 217.99999713897705.
      // Credit for the aged S(0.05f) x (8926 - 3000) = 296.30000441521406
      // takes it all.
      {"1985 credit for the aged", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}},
       {{F::agi, 10000}, {F::ssa, 3000}},
       0,
       {.agi = 9600, .taxinc = 6959.999942779541, .credit = 296.30000441521406}},
      // 1984 energy credit S(0.6f) x 500 = 300.00001192092896. Taxable
      // 20000 - 2000 - 600 = 17400 (top 12000): 120 + 350 + 5400 x 5.75% =
      // 780.5.
      {"1984 energy credit", 1984,
       {{U::mstat, 1}, {U::txp, 1}, {U::energy, 500}},
       {{F::agi, 20000}},
       480.49998807907104,
       {.taxinc = 17400, .credit = 300.00001192092896}},
  };
  testing::run_state_cases(vatax, cases);
}

// A 2019 single wage earner of 50000 through the whole program: Virginia
// income 50000.001 (dividends 0.001), standard deduction 4500, exemption
// 930; taxable 44570.001: 720 + 27570.001 x 5.75% = 2305.2750575.
TEST(StateVirginia, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages idtl\n"
      "1 2019 47 1 40 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "2305.28");    // state tax
  EXPECT_EQ(f[31], "50000.00");  // Virginia income
  EXPECT_EQ(f[32], "930.00");    // exemptions
  EXPECT_EQ(f[33], "4500.00");   // standard deduction
  EXPECT_EQ(f[35], "44570.00");  // taxable income
  EXPECT_EQ(f[39], ".00");       // credits
  EXPECT_EQ(f[40], "5.75");      // rate
}

// 2003 couple through the whole program, wages 40000 and 20000, two
// children under 13, child care 4000: Virginia income 60000.001, standard
// deduction 5000, exemptions 800 x 4, child care 4000 (within 6000): taxable
// 47800.001, schedule tax 720 + 30800.001 x 5.75% = 2491.0000575. Spouse tax
// adjustment: the lower earner's 20000.0005 (half the 0.001 of dividends)
// less one exemption, 19200.0005; the rest 28600.0005; 2491.0000575 -
// T(19200.0005) 846.50002875 - T(28600.0005) 1387.00002875 = 257.5 (below
// 259). Tax 2233.5.
TEST(StateVirginia, ChildCareDeduction2003ThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages swages childcare "
      "idtl\n"
      "1 2003 47 2 40 38 2 2 2 2 40000 20000 4000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "2233.50");    // state tax
  EXPECT_EQ(f[35], "47800.00");  // taxable income
  EXPECT_EQ(f[39], "257.50");    // credits: the spouse tax adjustment
}

// Dependent filers of 2019 aged 17 through the whole program: no tax at a
// Virginia income (federal, with the mapping's 0.001 of dividends) of 11950
// or less, the single filer's line; above it the standard deduction is the
// earned income, at most 4500, and there is no exemption.
//  - Wages 8000 and interest 2000: 10000.001, nothing.
//  - Wages 8000 and interest 5000: 13000.001 - 4500 = 8500.001: 60 + 60 +
//    3500.001 x 5% = 295.00.
//  - Interest 12000 only: no earned income, no standard deduction:
//    12000.001: 120 + 7000.001 x 5% = 470.00.
//  - Wages 11950: at the line, nothing; wages 11951: 7451.001, 120 +
//    2451.001 x 5% = 242.55.
//  - 2006 (line 7000, single amount 3000), wages 2000 and interest 6000:
//    8000.001 - 2000 = 6000.001: 120 + 1000.001 x 5% = 170.00.
TEST(StateVirginia, DependentFilersThroughTheProgram) {
  testing::check_state_records("year state mstat page pwages intrec",
                               {
                                   {"wages 8000, interest 2000", "2019 47 8 17 8000 2000", ".00"},
                                   {"wages 8000, interest 5000", "2019 47 8 17 8000 5000",
                                    "295.00"},
                                   {"interest 12000", "2019 47 8 17 0 12000", "470.00"},
                                   {"at the line", "2019 47 8 17 11950 0", ".00"},
                                   {"above the line", "2019 47 8 17 11951 0", "242.55"},
                                   {"2006", "2006 47 8 17 2000 6000", "170.00"},
                               });
}

// The age deduction of a person born on or before 1 January 1939 (the year
// less the age: born in 1938 or earlier) is 12000 at any income.
//  - 2019 single 85, wages 10000, interest 50000: 60000.001 - 12000 =
//    48000.001; standard deduction 4500, exemptions 930 + 800: taxable
//    41770.001: 720 + 24770.001 x 5.75% = 2144.28. The same at 81 (born
//    1938). At 80 (born 1939) the deduction loses the 10000.001 above 50000:
//    1999.999, taxable 51770.002: 720 + 34770.002 x 5.75% = 2719.28.
//  - 2019 couple both 85, interest 90000: 90000.001 - 24000 = 66000.001;
//    standard deduction 9000, exemptions 2 x 930 + 2 x 800: taxable
//    53540.001, T = 2821.05. Spouse adjustment: each spouse's half of the
//    income, 45000.0005, less 12000, 930 and 800 is 31270.0005, more than
//    half the taxable income: both halves 26770.0005 taxed apart, 2 x (720 +
//    9770.0005 x 5.75%) = 2563.55.
//  - 2010 single 85, wages 10000, interest 50000: standard deduction 3000:
//    taxable 43270.001: 720 + 26270.001 x 5.75% = 2230.53.
TEST(StateVirginia, AgeDeductionThroughTheProgram) {
  testing::check_state_records("year state mstat page sage pwages intrec",
                               {
                                   {"2019 single 85", "2019 47 1 85 0 10000 50000", "2144.28"},
                                   {"2019 single 81", "2019 47 1 81 0 10000 50000", "2144.28"},
                                   {"2019 single 80", "2019 47 1 80 0 10000 50000", "2719.28"},
                                   {"2019 couple 85", "2019 47 2 85 85 0 90000", "2563.55"},
                                   {"2010 single 85", "2010 47 1 85 0 10000 50000", "2230.53"},
                               });
}

// Through the whole program:
//  - The child care deduction counts children under 13. 2019 head of
//    household, two children aged 14, wages 40000, care 3000: 40000.001 -
//    4500 - 3 x 930 = 32710.001: 720 + 15710.001 x 5.75% = 1623.325; the
//    low-income credit is a fifth (S(0.2f)) of the federal earned income
//    credit 5828 - 0.2106 x (40000 - 19030) = 1411.718: 282.3436: 1340.98.
//    With both children under 13 the 3000 are deducted: 29710.001, 720 +
//    12710.001 x 5.75% = 1450.825 - 282.3436 = 1168.48.
//  - 2010 couple, wages 1500000, property tax 40000, mortgage 30000, other
//    taxes 20000: federal law limited no itemized deductions in 2010, so the
//    whole state tax comes out of them: 90000; exemptions 2 x 930: taxable
//    1408140.001: 720 + 1391140.001 x 5.75% = 80710.55 (no spouse
//    adjustment: the spouse has no income).
TEST(StateVirginia, ChildCareAndItemizedThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page sage depx dep13 dep17 dep18 pwages childcare proptax mortgage "
      "otheritem",
      {
          {"2019 children aged 14", "2019 47 1 40 0 2 0 2 2 40000 3000 0 0 0", "1340.98"},
          {"2019 children under 13", "2019 47 1 40 0 2 2 2 2 40000 3000 0 0 0", "1168.48"},
          {"2010 itemizer above the threshold",
           "2010 47 2 50 50 0 0 0 0 1500000 0 40000 30000 20000", "80710.55"},
      });
}

}  // namespace
}  // namespace vorpel
