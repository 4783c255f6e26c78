#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"

namespace vorpel {
namespace {

using testing::StateCase;

// Below, 0.1f, 0.12f and 0.0505f are the single-precision constants widened:
// 0.10000000149011612, 0.11999999731779099 and 0.05050000175833702. A unit
// without wages and self-employment tax has no social security deduction.

TEST(StateMassachusetts, ExemptionsAndPartBIncome) {
  const std::vector<StateCase> cases = {
      // 2019 single: interest above 100 and the dividends are taxed at the
      // Part B rate. Exemption 4400; Part B income 30000 + (500 - 100) =
      // 30400; social security deduction min(0.0765 x 30000, 2000) = 2000;
      // 28400 - 4400 = 24000, plus the dividends 1000: 25000 x 0.0505.
      {"2019 interest and dividends in Part B", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 30000}, {U::pwages, 30000}, {U::intrec, 500},
        {U::dividends, 1000}, {U::qualdiv, 1000}},
       {{F::agi, 31500}, {F::earny, 30000}},
       1262.5,
       {.agi = 31500, .exemp = 4400, .taxinc = 25000, .credit = 0, .rt = 0.0505}},
      // 1998: interest and dividends are Part A income at 12%: exemption
      // 4780; 30000 - 2000 - 4780 = 23220 x 0.0595 = 1381.59; 1500 x 0.12f
      // = 179.99999597668648. Massachusetts AGI keeps only 100 of the
      // interest and none of the dividends: 30100.
      {"1998 interest and dividends in Part A", 1998,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 30000}, {U::pwages, 30000}, {U::intrec, 500},
        {U::dividends, 1000}, {U::qualdiv, 1000}},
       {{F::agi, 31500}, {F::earny, 30000}},
       1561.5899959766865,
       {.agi = 30100, .exemp = 4780, .taxinc = 24720, .rt = 0.0595}},
      // 2007 single: exemption 4125; 20000 - 4125 = 15875 x 0.053.
      {"2007 single exemption", 2007,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 20000}},
       {{F::agi, 20000}},
       841.375,
       {.agi = 20000, .exemp = 4125, .taxinc = 15875, .credit = 0}},
      // 2007 joint: min(2 x 4125, 8250) = 8250; 11750 x 0.053 = 622.75.
      // Limited income credit: threshold 1875 + 13975 = 15850, limit 27738:
      // credit 622.75 - 0.1f x 4150 = 622.75 - 415.0000061839819, leaving
      // 415.0000061839819.
      {"2007 joint exemption and limited income credit", 2007,
       {{U::mstat, 2}, {U::txp, 2}, {U::pensions, 20000}},
       {{F::agi, 20000}},
       415.0000061839819,
       {.agi = 20000, .exemp = 8250, .taxinc = 11750, .credit = 207.7499938160181}},
      // 1986 separate: no medical exemption, and the 1200 of exemption left
      // over after Part B income (1000) does not reach Part A: exemption
      // 2200; Part A 5000 x 0.1f = 500.0000074505806, with the surtax of
      // 3.75%: x 1.0375 = 518.7500077299774. AGI: 100 of interest + Part B 0.
      // Separate filers have no no-tax status.
      {"1986 separate: no medical exemption, no carry", 1986,
       {{U::mstat, 6}, {U::txp, 1}, {U::pensions, 1000}, {U::intrec, 5000}},
       {{F::agi, 6000}, {F::edical, 1000}},
       518.7500077299774,
       {.agi = 100, .exemp = 2200, .taxinc = 5000, .credit = 0}},
      // 1986 single: exemption 2200 + 1000 medical; 3200 - 1000 = 2200 left
      // over comes off Part A: 2800 x 0.1f = 280.00000417232513, x 1.0375 =
      // 290.5000043287873 with the surtax. AGI 100 is below the no-tax
      // threshold 6000: no tax.
      {"1986 single: medical exemption carried to Part A", 1986,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 1000}, {U::intrec, 5000}},
       {{F::agi, 6000}, {F::edical, 1000}},
       0,
       {.agi = 100, .exemp = 3200, .taxinc = 2800, .credit = 290.5000043287873}},
      // 1989: earned and other Part B income. Wages 2000, pensions 20000;
      // deductions 0.0751 x 2000 + alimony 3000 = 3150.2; 1150.2 of them are
      // left after earned income and come off the pensions, then the
      // exemption 2200: 16649.8 at 0.05f = 832.4900124050677; interest 1000
      // at 0.1f: 100.00000149011612. AGI 100 + 22000 (Part B income is not
      // reduced in 1989).
      {"1989 earned and other Part B income", 1989,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 2000}, {U::pwages, 2000}, {U::pensions, 20000},
        {U::intrec, 1000}, {U::alimpaid, 3000}},
       {{F::agi, 20000}, {F::earny, 2000}},
       932.4900138951838,
       {.agi = 22100, .exemp = 2200, .taxinc = 17649.8, .rt = 0.05375}},
      // 1980 joint: the personal exemption is 2000 + the spouse's 800 + the
      // lower earner's wages 1000 = 3800 (below the limit 4600). Part B
      // 16000 - 3800 = 12200 x 0.05 = 610, surtax 1.075: 655.75; personal
      // credit 8 x 2 = 16. AGI is Part B income after the exemptions.
      {"1980 joint: spouse's addition and the lower earner's wages", 1980,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 16000}, {U::pwages, 15000}, {U::swages, 1000}},
       {{F::agi, 16000}},
       639.75,
       {.agi = 12200, .exemp = 3800, .taxinc = 12200, .credit = 16}},
      // Lower earner's wages 3000: 2000 + 800 + 3000 = 5800, limited to 4600.
      // (16000 - 4600) x 0.05 x 1.075 = 612.75, less 16.
      {"1980 joint: exemption at the limit", 1980,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 16000}, {U::pwages, 13000}, {U::swages, 3000}},
       {{F::agi, 16000}},
       596.75,
       {.agi = 11400, .exemp = 4600, .taxinc = 11400}},
      // 1995, code 5 (no no-tax status): exemption 2200 above Part B income
      // 1000; the 1200 left over comes off Part A: (5000 - 1200) x 0.12f =
      // 3800 x 0.11999999731779099 = 455.99998980760574. AGI: interest up
      // to 100 x 2 + Part B 1000.
      {"1995 exemption left over reduces Part A", 1995,
       {{U::mstat, 5}, {U::txp, 2}, {U::pensions, 1000}, {U::intrec, 5000}},
       {{F::agi, 6000}},
       455.99998980760574,
       {.agi = 1200, .exemp = 2200, .taxinc = 3800, .credit = 0}},
      // A separate filer keeps the whole Part A: 5000 x 0.12f =
      // 599.9999865889549.
      {"1995 separate: no exemption left over to Part A", 1995,
       {{U::mstat, 6}, {U::txp, 1}, {U::pensions, 1000}, {U::intrec, 5000}},
       {{F::agi, 6000}},
       599.9999865889549,
       {.exemp = 2200, .taxinc = 5000, .credit = 0}},
      // 2019 separate renter: rent deduction min(8000 / 2, 3000 / 2) = 1500;
      // 30000 - 1500 - 4400 = 24100 x 0.0505.
      {"2019 separate rent deduction", 2019,
       {{U::mstat, 6}, {U::txp, 1}, {U::pensions, 30000}, {U::rentpaid, 8000}},
       {{F::agi, 30000}},
       1217.05,
       {.exemp = 4400, .taxinc = 24100}},
      // 1990 net loss: g = -3000 below c = 0: at most 1000 of it comes off
      // interest and dividends: 3500 - 1000 = 2500 at 0.12f =
      // 299.99999329447746; Part B 20000 - 2200 = 17800 x 0.0595 = 1059.1.
      // AGI 100 + 20000 - 3000 = 17100, above the limit 14000.
      {"1990 capital loss against Part A", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 20000}, {U::intrec, 3000},
        {U::dividends, 500}, {U::stcg, -3000}},
       {{F::agi, 18500}},
       1359.0999932944775,
       {.agi = 17100, .exemp = 2200, .taxinc = 20300, .credit = 0}},
      // 1981: 40% of the long-term gain left out: 5000 - 2000 + 1000 = 4000,
      // Part A 3500 + 4000 = 7500 at 0.1f = 750.0000111758709; Part B 20000
      // - 2000 = 18000 x 0.05 = 900; surtax 1.075 x 1650.0000111758709 =
      // 1773.7500120140612; personal credit 8 x 1.
      {"1981 excluded gain, surtax, personal credit", 1981,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 20000}, {U::intrec, 3000},
        {U::dividends, 500}, {U::stcg, 1000}, {U::ltcg, 5000}},
       {{F::agi, 29500}},
       1765.7500120140612,
       {.agi = 24100, .exemp = 2000, .taxinc = 25500, .credit = 8, .rt = 0.05}},
      // 1983: exemption 2200 + 2 x 700; dependent deduction 600; 20000 -
      // 600 - 3600 = 15800 x 0.05 x 1.075 = 849.25. Credits: energy 300 and
      // personal 4 x 2 + 8 x 1 = 16.
      {"1983 dependent deduction, energy and personal credits", 1983,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 2}, {U::adultdep, 2}, {U::pensions, 20000},
        {U::energy, 300}},
       {{F::agi, 20000}},
       533.25,
       {.agi = 15800, .exemp = 3600, .taxinc = 15800, .credit = 316}},
      // 1984: Part B income left 67800 is above 60000 and bears the surtax:
      // 3390 x 1.075 = 3644.25; Part A 10000 does not: 1000.0000149011612.
      {"1984 surtax only on a part above 60000", 1984,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 70000}, {U::intrec, 10000}},
       {{F::agi, 80000}},
       4644.250014901161,
       {.agi = 67900, .exemp = 2200, .taxinc = 77800}},
      // 1985: the surtax on the whole tax: 1.075 x (1000.0000149011612 +
      // 3390).
      {"1985 surtax on the whole tax", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 70000}, {U::intrec, 10000}},
       {{F::agi, 80000}},
       4719.250016018748,
       {.taxinc = 77800}},
  };
  testing::run_state_cases(matax, cases);
}

TEST(StateMassachusetts, ChildCareAndUnemployment) {
  const std::vector<StateCase> cases = {
      // 2015 head of household, one child under 13, care 6000: exemption
      // 6800 + 1000; child care min(6000, 4800) = 4800 above the dependent
      // deduction 3600; 40000 - 2000 - 4800 - 7800 = 25400 x 0.0515.
      {"2015 child care limit 4800", 2015,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::dep13, 1}, {U::dep18, 1},
        {U::wages, 40000}, {U::pwages, 40000}, {U::childcare, 6000}},
       {{F::agi, 40000}, {F::earny, 40000}},
       1308.1,
       {.agi = 40000, .exemp = 7800, .taxinc = 25400}},
      // 2009: child care min(6000, 2400) below the dependent deduction 3600:
      // 40000 - 2000 - 3600 - 7800 = 26600 x 0.053.
      {"2009 child care limit 2400", 2009,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::dep13, 1}, {U::dep18, 1},
        {U::wages, 40000}, {U::pwages, 40000}, {U::childcare, 6000}},
       {{F::agi, 40000}, {F::earny, 40000}},
       1409.8,
       {.taxinc = 26600}},
      // 2015 joint, two children, care 10000: min(10000, 9600, lower earner
      // 8000) = 8000 above the dependent deduction 7200. Social security:
      // min(7650 / 2, 2000) + min(1224 / 2, 2000) = 2612; exemption 8800 +
      // 2000; 58000 - 2612 - 8000 - 10800 = 36588 x 0.0515.
      {"2015 joint: the lower earner's wages limit child care", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::dep13, 2}, {U::dep18, 2},
        {U::wages, 58000}, {U::pwages, 50000}, {U::swages, 8000}, {U::childcare, 10000}},
       {{F::agi, 58000}, {F::earny, 58000}, {F::sstax1, 7650}, {F::sstax2, 1224}},
       1884.282,
       {.agi = 58000, .exemp = 10800, .taxinc = 36588}},
      // The spouse's business income 10000 with self-employment tax 1400:
      // her earnings 10000 - 700 = 9300 limit child care: min(9600, 50000,
      // 9300). Part B 60000; social security 2000 + 700; 60000 - 2700 -
      // 9300 - 10800 = 37200 x 0.0515.
      {"2015 joint: business earnings net of half the self-employment tax", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::dep13, 2}, {U::dep18, 2},
        {U::wages, 50000}, {U::pwages, 50000}, {U::sbusinc, 10000}, {U::childcare, 10000}},
       {{F::agi, 59300}, {F::setax, 1400}, {F::sstax1, 7650}, {F::sstax2, 1400}},
       1915.8,
       {.taxinc = 37200}},
      // Before 1990 no half of the self-employment tax was deducted: 1988,
      // the spouse's business income 4000 (tax 4000 x 13.02% = 520.80) is
      // her earnings: min(4800, 40000, 4000). Social security min(6008 / 2,
      // 2000) + 520.80; exemptions 4400 + 2 x 1000; 44000 - 2520.80 - 4000
      // - 6400 = 31079.20 x 0.05 = 1553.96.
      {"1988 joint: business earnings in full before 1990", 1988,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::dep13, 2}, {U::dep18, 2},
        {U::wages, 40000}, {U::pwages, 40000}, {U::sbusinc, 4000}, {U::childcare, 6000}},
       {{F::agi, 44000}, {F::setax, 520.8}, {F::sstax1, 6008}, {F::sstax2, 1041.6}},
       1553.96,
       {.taxinc = 31079.2}},
      // 2020 joint, two dependents, wages 36000, unemployment 15000 (5000
      // the spouse's), 4800 of it federal income. Household income 40800 -
      // 4800 + 15000 = 51000, within 52400 (200% of the poverty line for
      // four): exclusion 5000 + 10000 = 15000, Part B income 36000. 36000 -
      // 2000 - (8800 + 2 x 1000) = 23200 x 0.05.
      {"2020 unemployment excluded within the line for four", 2020,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::dep18, 2}, {U::wages, 36000},
        {U::pwages, 36000}, {U::ui, 15000}, {U::sui, 5000}},
       {{F::agi, 40800}, {F::untax, 4800}, {F::sstax1, 4590}},
       1160,
       {.agi = 36000, .exemp = 10800, .taxinc = 23200}},
      // Without the dependents the same 51000 is above 34480, the line for
      // two: all 15000 taxed: 51000 - 2000 - 8800 = 40200 x 0.05.
      {"2020 unemployment taxed above the line for two", 2020,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 36000}, {U::pwages, 36000}, {U::ui, 15000},
        {U::sui, 5000}},
       {{F::agi, 40800}, {F::untax, 4800}, {F::sstax1, 4590}},
       2010,
       {.agi = 51000, .taxinc = 40200}},
      // The limit is a cliff of the law: four persons, household income at
      // 52400 (wages 37400): excluded, 37400 - 12800 = 24600 x 0.05; a
      // dollar more: all taxed, 52401 - 12800 = 39601 x 0.05.
      {"2020 household income at the limit for four", 2020,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::dep18, 2}, {U::wages, 37400},
        {U::pwages, 37400}, {U::ui, 15000}, {U::sui, 5000}},
       {{F::agi, 42200}, {F::untax, 4800}, {F::sstax1, 4590}},
       1230,
       {.agi = 37400}},
      {"2020 household income a dollar above the limit for four", 2020,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::dep18, 2}, {U::wages, 37401},
        {U::pwages, 37401}, {U::ui, 15000}, {U::sui, 5000}},
       {{F::agi, 42201}, {F::untax, 4800}, {F::sstax1, 4590}},
       1980.05,
       {.agi = 52401}},
      // 2021, five persons (joint, three children of 13 to 17, so no
      // dependent credit): 53000 + 9080 = 62080. Wages 52080 and
      // unemployment 10000 (all federal income): at the limit the 10000 is
      // excluded: 52080 - 2000 - (8800 + 3000) = 38280 x 0.05; a dollar
      // more, taxed: 62081 - 13800 = 48281 x 0.05.
      {"2021 household income at the limit for five", 2021,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::dep18, 3}, {U::wages, 52080},
        {U::pwages, 52080}, {U::ui, 10000}},
       {{F::agi, 62080}, {F::untax, 10000}, {F::sstax1, 8000}},
       1914,
       {.agi = 52080, .exemp = 11800}},
      {"2021 household income a dollar above the limit for five", 2021,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::dep18, 3}, {U::wages, 52081},
        {U::pwages, 52081}, {U::ui, 10000}},
       {{F::agi, 62081}, {F::untax, 10000}, {F::sstax1, 8000}},
       2414.05,
       {.agi = 62081}},
  };
  testing::run_state_cases(matax, cases);
}

TEST(StateMassachusetts, Gains) {
  const std::vector<StateCase> cases = {
      // 1997: the federal long-term gain is Part C income at 0.05f:
      // 10000 x 0.05000000074505806 = 500.0000074505806; Part B (30000 -
      // 2630) x 0.0595 = 1628.515.
      {"1997 long-term gain in Part C", 1997,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 30000}, {U::ltcg, 10000}},
       {{F::agi, 40000}, {F::ltg, 10000}},
       2128.5150074505806,
       {.agi = 40000, .exemp = 2630, .taxinc = 37370}},
      // Pensions 2000 leave 2400 of the exemption 4400; no dividends nor
      // short-term gain take it, so it comes off the long-term gain 10000:
      // 7600 x 0.0505f = 383.80001336336136. AGI 12000: the limited income
      // credit 383.8 - 0.1f x 4000 is below 0.
      {"exemption left over reduces Part C", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 2000}, {U::ltcg, 10000}},
       {{F::agi, 12000}, {F::capgn, 10000}},
       383.80001336336136,
       {.agi = 12000, .exemp = 4400, .taxinc = 7600, .credit = 0}},
      // No exemption left: 15600 x 0.0505 = 787.8 plus all of the gain,
      // 10000 x 0.0505f = 505.0000175833702.
      {"no exemption left: the whole gain in Part C", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 20000}, {U::ltcg, 10000}},
       {{F::agi, 30000}, {F::capgn, 10000}},
       1292.8000175833704,
       {.taxinc = 25600}},
      // Short-term loss 3000: 2000 against the dividends 3000, 1000 against
      // the long-term gain. Dividends at the Part B rate 1000: (25600 +
      // 1000) x 0.0505 = 1343.3; Part C 4000 x 0.0505f = 202.00000703334808.
      {"short-term loss against dividends and long-term gain", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 30000}, {U::dividends, 3000},
        {U::qualdiv, 3000}, {U::stcg, -3000}, {U::ltcg, 5000}},
       {{F::agi, 35000}, {F::capgn, 2000}},
       1545.3000070333483,
       {.agi = 35000, .taxinc = 30600}},
      // Short-term gain 2000 is Part A income at 0.12f =
      // 239.99999463558197; the dividends 1000 are taxed at the Part B
      // rate: 26600 x 0.0505 = 1343.3.
      {"short-term gain in Part A", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 30000}, {U::dividends, 1000},
        {U::qualdiv, 1000}, {U::stcg, 2000}},
       {{F::agi, 33000}, {F::capgn, 2000}},
       1583.2999946355822,
       {.agi = 33000, .taxinc = 28600}},
  };
  testing::run_state_cases(matax, cases);
}

TEST(StateMassachusetts, NoTaxStatusAndLimitedIncomeCredit) {
  const std::vector<StateCase> cases = {
      // AGI 8000 at the threshold: (8000 - 4400) x 0.0505 = 181.8 is all
      // taken by the no-tax status.
      {"single at the no-tax threshold", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 8000}},
       {{F::agi, 8000}},
       0,
       {.agi = 8000, .credit = 181.8}},
      // AGI 9000: the tax is at most 0.1f x (9000 - 8000).
      {"single limited income credit", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 9000}},
       {{F::agi, 9000}},
       100.00000149011612,
       {.credit = 132.2999985098839}},
      // AGI 15000 is above the fixed limit 14000 of a single filer.
      {"single above the limit 14000", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 15000}},
       {{F::agi, 15000}},
       535.3,
       {.credit = 0}},
      // Head of household with one dependent: 20000 - 7800 = 12200 x 0.0505
      // = 616.1; threshold 14400 + 1000 (no joint addition), limit 25200 +
      // 1750: tax at most 0.1f x 4600 = 460.00000685453415.
      {"head of household: group 2 without the joint addition", 2019,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::adultdep, 1}, {U::pensions, 20000}},
       {{F::agi, 20000}},
       460.00000685453415,
       {.exemp = 7800, .credit = 156.09999314546587}},
      // Separate and code 5: no no-tax status: (8000 - 4400) x 0.0505.
      {"separate never has the no-tax status", 2019,
       {{U::mstat, 6}, {U::txp, 1}, {U::pensions, 8000}},
       {{F::agi, 8000}},
       181.8,
       {.credit = 0}},
      {"code 5 never has the no-tax status", 2019,
       {{U::mstat, 5}, {U::txp, 1}, {U::pensions, 8000}},
       {{F::agi, 8000}},
       181.8,
       {.credit = 0}},
      // Earned income credit 0.3 x 1000 is refundable. Wages 10000: social
      // security 765; 10000 - 765 - 4400 = 4835 x 0.0505 = 244.1675; limited
      // income credit leaves 0.1f x 2000 = 200.00000298023224; less 300.
      {"earned income credit refundable", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 10000}, {U::pwages, 10000}},
       {{F::agi, 10000}, {F::earny, 10000}, {F::earncr, 1000}},
       -99.99999701976776,
       {.earncr = 300, .credit = 344.1674970197678}},
  };
  testing::run_state_cases(matax, cases);
}

TEST(StateMassachusetts, Credits2021AndCircuitBreaker) {
  // 2021 joint, two children under 13, wages 40000 and 30000: exemption
  // 8800 + 2000; social security 2000 + 2000; no dependent deduction in
  // 2021: 70000 - 4000 - 10800 = 55200 x 0.05 = 2760.
  const auto family = [](double care) {
    return std::vector<std::pair<U, double>>{
        {U::mstat, 2},       {U::txp, 2},         {U::depx, 2},      {U::dep13, 2},
        {U::dep18, 2},       {U::wages, 70000},   {U::pwages, 40000}, {U::swages, 30000},
        {U::childcare, care}};
  };
  const std::vector<std::pair<F, double>> family_fed = {
      {F::agi, 70000}, {F::earny, 70000}, {F::sstax1, 6120}, {F::sstax2, 4590}};
  const std::vector<StateCase> cases = {
      // Care 600: child care credit min(600, 2 x 240) = 480 above the
      // dependent credit 2 x 180 = 360.
      {"2021 child care credit above the dependent credit", 2021, family(600), family_fed,
       2280,
       {.exemp = 10800, .taxinc = 55200, .chcr = 480, .credit = 480}},
      // Care 300: the dependent credit 360 counts; no child care credit.
      {"2021 dependent credit", 2021, family(300), family_fed, 2400,
       {.chcr = 0, .credit = 360}},
      // Aged single owner: exemption 4400 + 700; 20000 - 5100 = 14900 x
      // 0.0505 = 752.45. Household income 20000 + 15000 - 700 = 34300:
      // 4000 - 0.1f x 34300 = 569.9999488890171.
      {"circuit breaker", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 20000}, {U::gssi, 15000},
        {U::proptax, 4000}},
       {{F::agi, 20000}},
       182.45005111098294,
       {.exemp = 5100, .credit = 569.9999488890171}},
      // Aged renter without tax (AGI 5000, no-tax status): a quarter of the
      // rent 3000 - 0.1f x 24300 = 569.9999637901783 is paid.
      {"circuit breaker paid without tax", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 5000}, {U::gssi, 20000},
        {U::rentpaid, 12000}},
       {{F::agi, 5000}},
       -569.9999637901783,
       {.credit = 569.9999637901783}},
      // Property tax 10000: at most 1130.
      {"circuit breaker at most its maximum", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 5000}, {U::gssi, 20000},
        {U::proptax, 10000}},
       {{F::agi, 5000}},
       -1130,
       {.credit = 1130}},
      // Household income 40000 + 20700 - 700 = 60000 at the limit 60000:
      // 7000 - 0.1f x 60000 = 999.9999105930328. Tax (40000 - 5100) x 0.0505
      // = 1762.45.
      {"circuit breaker at the income limit", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 40000}, {U::gssi, 20700},
        {U::proptax, 7000}},
       {{F::agi, 40000}},
       762.4500894069672,
       {.credit = 999.9999105930328}},
      // One dollar more of household income: none.
      {"circuit breaker above the income limit", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 40000}, {U::gssi, 20701},
        {U::proptax, 7000}},
       {{F::agi, 40000}},
       1762.45,
       {.credit = 0}},
      // Separate, or not aged: none. (8000 - 4400 - 700) x 0.0505 = 146.45;
      // the single without age: 181.8 taken by the no-tax status.
      {"no circuit breaker for a separate filer", 2019,
       {{U::mstat, 6}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 8000}, {U::proptax, 4000}},
       {{F::agi, 8000}},
       146.45,
       {.credit = 0}},
      {"no circuit breaker under 65", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 8000}, {U::proptax, 4000}},
       {{F::agi, 8000}},
       0,
       {.credit = 181.8}},
  };
  testing::run_state_cases(matax, cases);
}

// A joint return with two children under 13 in 2019, through the whole
// program. Wages 40000 and 30000; the driver adds 0.001 of dividends.
// Exemption min(2 x 4400, 8800) + 2 x 1000 = 10800; social security
// min(6120 / 2, 2000) + min(4590 / 2, 2000) = 4000; dependent deduction 2 x
// 3600 = 7200 above child care min(5000, 9600); Part B 70000 - 11200 - 10800
// = 48000, plus the dividends 0.001 taxed at the Part B rate: 48000.001 x
// 0.0505 = 2424.0000505. No credit: AGI 70000.001 is above every limit.
TEST(StateMassachusetts, JointReturnThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages swages childcare "
      "idtl\n"
      "1 2019 22 2 40 38 2 2 2 2 40000 30000 5000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "2424.00");    // state tax
  EXPECT_EQ(f[31], "70000.00");  // state AGI
  EXPECT_EQ(f[32], "10800.00");  // exemptions
  EXPECT_EQ(f[33], ".00");       // standard deduction
  EXPECT_EQ(f[35], "48000.00");  // taxable income
  EXPECT_EQ(f[39], ".00");       // credits
  EXPECT_EQ(f[40], "5.05");      // Part B rate
}

}  // namespace
}  // namespace vorpel
