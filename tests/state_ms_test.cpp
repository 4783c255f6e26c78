#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"

namespace vorpel {
namespace {

using testing::StateCase;

// S(x) below is the single-precision constant x widened, as the law uses it:
// S(0.5751) = 0.5751000046730042, S(0.17) = 0.17000000178813934,
// S(0.34) = 0.3400000035762787, S(0.2) = 0.20000000298023224,
// S(0.15) = 0.15000000596046448, S(1.2) = 1.2000000476837158.

// Mississippi income: federal adjusted gross income and its additions and
// subtractions by law year.
TEST(StateMississippi, Income) {
  struct Case {
    const char* name;
    int law;
    std::vector<std::pair<U, double>> data;
    std::vector<std::pair<F, double>> fed;
    double agi;
  };
  const std::vector<Case> cases = {
      // 2011: S(0.5751) x 14204 = 8168.720466375351 added back.
      {"2011 self-employment tax at 14204", 2011, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 40000}, {F::setax, 14204}}, 48168.72046637535},
      // One dollar more: half the tax plus 1067 = 7102.5 + 1067 = 8169.5.
      {"2011 self-employment tax above 14204", 2011, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 40000}, {F::setax, 14205}}, 48169.5},
      // Half of 10000 added back; 2017 takes S(0.17) x 10000 =
      // 1700.0000178813934 out again: 50000 + 5000 - 1700.0000178813934.
      {"2017 part of the add-back out", 2017, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}, {F::setax, 10000}}, 53299.99998211861},
      // 2018: S(0.34) x 10000 = 3400.000035762787 out of 55000.
      {"2018 more of the add-back out", 2018, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}, {F::setax, 10000}}, 51599.99996423721},
      // From 2019 nothing stays: 50000 + 5000 - 5000.
      {"2019 no add-back", 2019, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}, {F::setax, 10000}}, 50000},
      // 1985 couple: retirement income 20000, at most 5000 x 2 leaves:
      // 50000 - 10000; the dividends excluded federally (500 - 400) return.
      {"1985 pensions limited per taxpayer, dividend exclusion", 1985,
       {{U::mstat, 2}, {U::txp, 2}, {U::pensions, 20000}, {U::dividends, 500}},
       {{F::agi, 50000}, {F::divall, 400}}, 40100},
      // 1992: at most 6000 x 1 of 8000 (pensions 5000 + other 3000).
      {"1992 pensions limited to 6000", 1992,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 5000}, {U::othpens, 3000}},
       {{F::agi, 30000}}, 24000},
      // 1994: all 20000 leave.
      {"1994 all pensions out", 1994, {{U::mstat, 2}, {U::txp, 2}, {U::pensions, 20000}},
       {{F::agi, 50000}}, 30000},
      // 1978: social security counts as retirement income (3000 + 2000, all
      // within 5000, out); alimony paid 1000 and moving 300 back, alimony
      // received 400 out; IRA 1000, Keogh 500 and othadj -200 back; refund
      // 100 out: 30000 - 5000 + 1000 - 400 + 300 + 1300 - 100.
      {"1978 additions and subtractions", 1978,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 3000}, {U::alimpaid, 1000},
        {U::alimrec, 400}, {U::amov, 300}, {U::othadj, -200}, {U::stref, 100}},
       {{F::agi, 30000}, {F::ssa, 2000}, {F::ira, 1000}, {F::keogh, 500}}, 27100},
      // 1979 keeps the IRA and Keogh add-back but neither the alimony items
      // nor social security among retirement income: 30000 - 3000 + 1300.
      {"1979 additions", 1979,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 3000}, {U::alimpaid, 1000},
        {U::othadj, -200}},
       {{F::agi, 30000}, {F::ssa, 2000}, {F::ira, 1000}, {F::keogh, 500}}, 28300},
      // 1980: neither: 30000 - 3000.
      {"1980 no additions", 1980,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 3000}, {U::othadj, -200}},
       {{F::agi, 30000}, {F::ira, 1000}}, 27000},
      // 1985: the two-earner deduction back, taxable benefits out:
      // 30000 + 800 - 2000.
      {"1985 two-earner deduction and social security", 1985, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 30000}, {F::twoded, 800}, {F::ssagi, 2000}}, 28800},
      // 1987: the two-earner deduction stays out: 30000 - 2000.
      {"1987 no two-earner deduction", 1987, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 30000}, {F::twoded, 800}, {F::ssagi, 2000}}, 28000},
      // 2020: unemployment taxed in full (10000 received, none in federal
      // income) and a non-itemizer's charitable deduction back (at most 300
      // of 500): 30000 + 10000 + 300.
      {"2020 unemployment and charity of a non-itemizer", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::ui, 10000}, {U::cash, 500}},
       {{F::agi, 30000}, {F::cded, 0}}, 40300},
      // A federal itemizer keeps its gifts: 30000 + 10000 - 4000.
      {"2020 federal itemizer", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::ui, 10000}, {U::cash, 500}},
       {{F::agi, 30000}, {F::cded, 1}, {F::untax, 4000}}, 36000},
      // 2021: unemployment as federal income has it.
      {"2021 unemployment as federal", 2021, {{U::mstat, 1}, {U::txp, 1}, {U::ui, 10000}},
       {{F::agi, 30000}, {F::untax, 4000}}, 30000},
  };
  for (const Case& c : cases) {
    vorpel::Run run;
    TaxUnit data;
    FedResult comnew;
    for (const auto& [slot, v] : c.data) data[slot] = v;
    for (const auto& [slot, v] : c.fed) comnew[slot] = v;
    StateBlock calc;
    mstax(run, data, comnew, c.law, calc);
    EXPECT_NEAR(calc.agi, c.agi, 1e-6) << c.name;
  }
}

TEST(StateMississippi, ExemptionsAndDeductions) {
  const std::vector<StateCase> cases = {
      // Head of household: 8000 + 1500 per dependent, standard 3400 in
      // every year. 2021: taxable 30000 - 3400 - 9500 = 17100: 4000 free,
      // 30 + 200 + 7100 x 5% = 585.
      {"2021 head of household", 2021, {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}},
       {{F::agi, 30000}}, 585,
       {.exemp = 9500, .stded = 3400, .xitded = 0, .taxinc = 17100, .rt = 0.05}},
      // 1985 head of household, aged: 8000 + 1500 + 1500 (not the 9500 of
      // married filers); taxable 30000 - 3400 - 11000 = 15600: 150 + 200 +
      // 5600 x 5%.
      {"1985 aged head of household", 1985,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::nold, 1}}, {{F::agi, 30000}}, 630,
       {.exemp = 11000, .stded = 3400}},
      // Separate filer with two dependents: (12000 + 2 x 1500) / 2; standard
      // 4600 / 2. Taxable 30000 - 2300 - 7500 = 20200: 30 + 200 + 10200 x 5%.
      {"2021 separate filer with two dependents", 2021,
       {{U::mstat, 6}, {U::txp, 1}, {U::depx, 2}}, {{F::agi, 30000}}, 740,
       {.exemp = 7500, .stded = 2300}},
      // 1999 standard deductions: joint 4600, single 2300, head of
      // household 3400 (exemptions 11000, 6000, 8000); no income, no tax.
      {"1999 joint", 1999, {{U::mstat, 2}, {U::txp, 2}}, {{F::agi, 0}}, 0,
       {.exemp = 11000, .stded = 4600, .rt = 0.03}},
      {"1999 single", 1999, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 0}}, 0,
       {.exemp = 6000, .stded = 2300}},
      {"1999 head of household", 1999, {{U::mstat, 4}, {U::txp, 1}}, {{F::agi, 0}}, 0,
       {.exemp = 8000, .stded = 3400}},
      // 1998: joint 4200, separate 2100 (exemption 10000 / 2).
      {"1998 joint", 1998, {{U::mstat, 2}, {U::txp, 2}}, {{F::agi, 0}}, 0,
       {.exemp = 10000, .stded = 4200}},
      {"1998 separate", 1998, {{U::mstat, 6}, {U::txp, 1}}, {{F::agi, 0}}, 0,
       {.exemp = 5000, .stded = 2100}},
      // 1980 to 1997: separate 3400 / 2, exemption 9500 / 2.
      {"1990 separate", 1990, {{U::mstat, 6}, {U::txp, 1}}, {{F::agi, 0}}, 0,
       {.exemp = 4750, .stded = 1700}},
      // 1979 single: min(1500 x 1, S(0.15) x 10000 = 1500.0000596046448):
      // the cap. Taxable 10000 - 1500 - 5250 = 3250 x 3%.
      {"1979 standard deduction capped", 1979, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 10000}}, 97.5, {.exemp = 5250, .stded = 1500, .taxinc = 3250}},
      // 1979 joint: min(3000, 1500.0000596046448): the percentage. Taxable
      // 10000 - 1500.0000596046448 - 8000 = 499.9999403953552 x 3%; the
      // spouses' shares (5000 each, all other income) tax the same.
      {"1979 standard deduction by percentage", 1979, {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 10000}}, 14.999998211860657,
       {.exemp = 8000, .stded = 1500.0000596046448, .taxinc = 499.9999403953552}},
      // 1977 itemizer: 5000 - sales tax 300; gifts 3000 above S(0.2) x 10000
      // = 2000.0000298023224: 999.9999701976776 out; medical above 2000
      // (600) replaces the federal 500: 100 back. 3800.0000298023224.
      // Standard min(750, 1500.0000596046448) = 750. Taxable 10000 -
      // 3800.0000298023224 - 4500 = 1699.9999701976776 x 3%.
      {"1977 itemizer", 1977,
       {{U::mstat, 1}, {U::txp, 1}, {U::salestax, 300}, {U::cash, 3000}, {U::medexp, 2600}},
       {{F::agi, 10000}, {F::deducp, 5000}, {F::edical, 500}}, 50.99999910593033,
       {.exemp = 4500, .stded = 750, .xitded = 3800.0000298023224,
        .taxinc = 1699.9999701976776, .rt = 0.03}},
      // Without gifts nor medical items nothing more comes off: 5000 - 300.
      // Taxable 10000 - 4700 - 4500 = 800 x 3%.
      {"1977 itemizer without gifts", 1977, {{U::mstat, 1}, {U::txp, 1}, {U::salestax, 300}},
       {{F::agi, 10000}, {F::deducp, 5000}}, 24, {.xitded = 4700}},
      // 1990: the federal itemized deductions as they stand (state tax in).
      {"1990 itemized with state tax", 1990, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 1000}},
       {{F::agi, 0}, {F::deducp, 5000}}, 0, {.xitded = 5000}},
      // From 1991 without the state income tax.
      {"1991 itemized less state tax", 1991, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 1000}},
       {{F::agi, 0}, {F::deducp, 5000}}, 0, {.xitded = 4000}},
      // 2005 above 100000 x 1.4595 = 145950: (30000 - 6000) x (1 - 3000 /
      // 30000) = 21600. Taxable 200000 - 21600 - 6000 = 172400: 350 +
      // 162400 x 5%.
      {"2005 federal limitation followed", 2005, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 6000}},
       {{F::agi, 200000}, {F::deducp, 30000}, {F::dedphs, 3000}}, 8470,
       {.xitded = 21600, .taxinc = 172400}},
      // Below the threshold: 30000 - 6000; taxable 70000: 350 + 60000 x 5%.
      {"2005 below the threshold", 2005, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 6000}},
       {{F::agi, 100000}, {F::deducp, 30000}, {F::dedphs, 3000}}, 3350, {.xitded = 24000}},
      // 2018: the limitation is no longer followed. Taxable 170000: 1000
      // free, 120 + 200 + 160000 x 5%.
      {"2018 no limitation", 2018, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 6000}},
       {{F::agi, 200000}, {F::deducp, 30000}, {F::dedphs, 3000}}, 8320, {.xitded = 24000}},
      // From 2018 only the state tax inside the federal cap comes off: state
      // tax 6000, property tax 7000, mortgage 12000; federal 12000 + 10000,
      // of which state tax 10000 - 7000 = 3000: 19000 (the whole 6000 took
      // 3000 of property tax with it). Taxable 200000 - 19000 - 6000 =
      // 175000: 2000 free, 90 + 200 + 165000 x 5%.
      {"2019 state tax inside the federal cap", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 6000}, {U::proptax, 7000}, {U::mortgage, 12000}},
       {{F::agi, 200000}, {F::deducp, 22000}}, 8540, {.xitded = 19000, .taxinc = 175000}},
      // 2013 joint threshold 250000 x S(1.2) = 300000.01192092896: an income
      // of 300000.011 is not above it. Taxable 300000.011 - 24000 - 12000 =
      // 264000.011 (joint 350 + 254000.011 x 5% = 13050.00055); the spouses
      // (no wages: halves 150000.0055, exemption 6000 and deduction 12000
      // each) 2 x (350 + 122000.0055 x 5%) = 12900.00055.
      {"2013 joint at the threshold", 2013, {{U::mstat, 2}, {U::txp, 2}, {U::sttax, 6000}},
       {{F::agi, 300000.011}, {F::deducp, 30000}, {F::dedphs, 3000}}, 12900.00055,
       {.xitded = 24000}},
      // 300000.012 is above it: 21600. Halves 150000.006 less 6000 and
      // 10800: 2 x (350 + 123200.006 x 5%) = 13020.0006.
      {"2013 joint above the threshold", 2013, {{U::mstat, 2}, {U::txp, 2}, {U::sttax, 6000}},
       {{F::agi, 300000.012}, {F::deducp, 30000}, {F::dedphs, 3000}}, 13020.0006,
       {.xitded = 21600}},
      // 1999 standard-deduction pass: no itemized deductions; taxable 30000 -
      // 2300 - 6000 = 21700: 350 + 11700 x 5%.
      {"1999 standard-deduction pass", 1999, {{U::mstat, 1}, {U::txp, 1}, {U::ided, -2}},
       {{F::agi, 30000}, {F::deducp, 10000}}, 935, {.xitded = 0, .taxinc = 21700}},
      // The itemized pass: 30000 - 10000 - 6000 = 14000: 350 + 4000 x 5%.
      {"1999 itemized pass", 1999, {{U::mstat, 1}, {U::txp, 1}, {U::ided, -1}},
       {{F::agi, 30000}, {F::deducp, 10000}}, 550, {.xitded = 10000, .taxinc = 14000}},
      // 2000: the itemized amount stands on the standard-deduction pass.
      {"2000 standard-deduction pass", 2000, {{U::mstat, 1}, {U::txp, 1}, {U::ided, -2}},
       {{F::agi, 30000}, {F::deducp, 10000}}, 550, {.xitded = 10000}},
  };
  testing::run_state_cases(mstax, cases);
}

TEST(StateMississippi, JointReturnsAndSchedules) {
  const std::vector<StateCase> cases = {
      // All income one spouse's wages: the smaller share is 0 and the
      // spouses' tax is the joint tax. Taxable 50000 - 4600 - 12000 = 33400:
      // 350 + 23400 x 5%; the joint tax stands on the tie, and its rate 5%
      // (not the 3% of the empty share).
      {"2015 one earner", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 50000}, {U::wages, 50000}},
       {{F::agi, 50000}}, 1520, {.taxinc = 33400, .rt = 0.05}},
      // From 2018 the first bracket is free (the empty share's rate 0).
      // Taxable 33400: 120 + 200 + 23400 x 5%, at 5%.
      {"2018 one earner", 2018,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 50000}, {U::wages, 50000}},
       {{F::agi, 50000}}, 1490, {.rt = 0.05}},
      // Equal wages 18300 each, income 36600: shares 18300, exemptions 6000
      // and deduction 2300 each: 10000 taxable each. Joint tax on 20000:
      // 150 + 200 + 500 = 850; spouses 2 x 350 = 700. 10000 is a bracket top:
      // the next bracket's 5% is the rate.
      {"2015 equal shares", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 18300}, {U::swages, 18300}, {U::wages, 36600}},
       {{F::agi, 36600}}, 700, {.taxinc = 20000, .rt = 0.05}},
      // Wages 30000 and 10000, interest 4000: income 44000; the larger share
      // 30000 + 4000 / 2 = 32000, the smaller 12000; exemptions 12000 in
      // proportion: 8727.272727272727 and 3272.727272727273; deduction 4600
      // in proportion: the smaller share's part min(8727.272727272727,
      // 4600 x 12000 / 44000 = 1254.5454545454545). Taxable 32000 -
      // 8727.272727272727 - 3345.4545454545455 = 19927.272727272728 and
      // 12000 - 3272.727272727273 - 1254.5454545454545 = 7472.727272727273.
      // Taxes 350 + 9927.272727272728 x 5% = 846.3636363636364 and 150 +
      // 2472.727272727273 x 4% = 248.9090909090909; sum 1095.2727272727273,
      // below the joint 350 + 17400 x 5% = 1220. Rate of the larger share:
      // 5% (the smaller's is 4%).
      {"2015 unequal shares", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 30000}, {U::swages, 10000}, {U::wages, 40000}},
       {{F::agi, 44000}}, 1095.2727272727273, {.taxinc = 27400, .rt = 0.05}},
      // Income of 0 or less: no spouses' computation, the joint tax 0 at the
      // first bracket's rate.
      {"2015 joint without income", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 10000}, {U::wages, 10000}},
       {{F::agi, -5000}}, 0, {.taxinc = 0, .rt = 0.03}},
      // Code 5: the standard deduction stays 3400 and there is no spouses'
      // computation. Taxable 36600 - 3400 - 12000 = 21200: 350 + 11200 x 5%.
      {"2015 code 5", 2015,
       {{U::mstat, 5}, {U::txp, 2}, {U::pwages, 18300}, {U::swages, 18300}, {U::wages, 36600}},
       {{F::agi, 36600}}, 910, {.exemp = 12000, .stded = 3400, .taxinc = 21200, .rt = 0.05}},
      // 2018-2021: taxable income up to the free bracket pays nothing.
      // 2021 single: 12300 - 2300 - 6000 = 4000, at the top of the free
      // bracket (rate of the next, 3%); 2020: 3000; 2019: 2000; 2018: 1000.
      {"2021 free bracket", 2021, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 12300}}, 0,
       {.taxinc = 4000, .rt = 0.03}},
      {"2020 free bracket", 2020, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 11300}}, 0,
       {.taxinc = 3000, .rt = 0.03}},
      {"2019 free bracket", 2019, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 10300}}, 0,
       {.taxinc = 2000, .rt = 0.03}},
      // 2018: 1000 free, 100 at 3%.
      {"2018 above the free bracket", 2018, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 9400}}, 3,
       {.taxinc = 1100, .rt = 0.03}},
      // 1982: two brackets, 3% to 5000 and 4% above: 150 + 5000 x 4%.
      {"1982 two brackets", 1982, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 18300}}, 350,
       {.taxinc = 10000, .rt = 0.04}},
  };
  testing::run_state_cases(mstax, cases);
}

// A single wage earner in 2019 through the whole program. Federal AGI
// 40000.001 (the mapping adds 0.001 of dividends, all included federally);
// no itemized deductions beyond the state tax itself. Mississippi: income
// 40000.001, exemption 6000, standard deduction 2300: taxable 31700.001;
// 2000 free, 3000 x 3% = 90, 5000 x 4% = 200, 21700.001 x 5% = 1085.00005:
// 1375.00005.
TEST(StateMississippi, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat pwages idtl\n"
      "1 2019 25 1 40000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "1375.00");    // state tax
  EXPECT_EQ(f[31], "40000.00");  // state income
  EXPECT_EQ(f[32], "6000.00");   // exemptions
  EXPECT_EQ(f[33], "2300.00");   // standard deduction
  EXPECT_EQ(f[34], ".00");       // itemized deductions
  EXPECT_EQ(f[35], "31700.00");  // taxable income
  EXPECT_EQ(f[40], "5.00");      // bracket rate
}

}  // namespace
}  // namespace vorpel
