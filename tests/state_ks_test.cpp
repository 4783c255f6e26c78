#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/run.h"
#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;
using DataSlots = std::vector<std::pair<U, double>>;
using FedSlots = std::vector<std::pair<F, double>>;

// S(x) below is the single-precision constant x widened, as the law uses it.

// kstax on a record of the given slots; the block as the dispatcher presets it.
StateBlock kansas(int law, const DataSlots& slots, const FedSlots& fed, std::string& messages) {
  vorpel::Run run;
  TaxUnit data;
  FedResult comnew;
  for (const auto& [slot, v] : slots) data[slot] = v;
  for (const auto& [slot, v] : fed) comnew[slot] = v;
  StateBlock calc;
  calc.hy = data[U::hy];
  calc.rent = data[U::rentpaid];
  kstax(run, data, comnew, law, calc);
  messages = run.out.text() + run.err.text();
  return calc;
}

// ------------------------------------------------ income and deductions

struct DeductionCase {
  const char* name;
  int law;
  DataSlots data;
  FedSlots fed;
  double agi, stded, xitded;
};

TEST(KansasDeductions, IncomeStandardAndItemized) {
  const std::vector<DeductionCase> cases = {
      // 2007: taxable social security comes off at federal income up to 50000.
      {"2007 benefits at 50000", 2007, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}, {F::ssagi, 5000}}, 45000, 3000, 0},
      {"2007 benefits above 50000", 2007, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50001}, {F::ssagi, 5000}}, 50001, 3000, 0},
      // 2014: 50000 + half the self-employment tax 1000 - rents 3000 -
      // business income 10000.
      {"2014 business income left out", 2014, {{U::mstat, 1}, {U::txp, 1}, {U::schedc, 10000}},
       {{F::agi, 50000}, {F::setax, 2000}, {F::schede, 3000}}, 38000, 3000, 0},
      // Up to 1987: 0.16s x 10000 = 1599.9999642372131, within 1050 to 1400
      // for a separate return: 1400.
      {"1987 separate ceiling", 1987, {{U::mstat, 6}, {U::txp, 1}}, {{F::agi, 10000}}, 10000,
       1400, 0},
      // Joint: 0.16s x 15000 = 2399.9999463558197 inside 2100 to 2800.
      {"1987 joint inside the range", 1987, {{U::mstat, 2}, {U::txp, 2}}, {{F::agi, 15000}},
       15000, 2399.9999463558197, 0},
      // 1990 joint, both aged: 5000 + 600 x 2.
      {"1990 joint aged", 1990, {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}}, {{F::agi, 30000}},
       30000, 6200, 0},
      // 2010 dependent filer: min(3000, max(earned 1000, 500)) + 850 aged.
      {"2010 dependent filer", 2010,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::nold, 1}},
       {{F::agi, 1000}, {F::earny, 1000}}, 1000, 1850, 0},
      // 1995 single: threshold 100000 x 1.147 = 114700 not passed: 20000 - 5000.
      {"1995 single below the threshold", 1995, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 5000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::deduc, 20000}}, 100000, 3000, 15000},
      // 1995 separate: threshold 100000 x 1.147 / 2 = 57350 passed; fline3
      // the deductions before the limitation, 21000; fline9 = min(0.03s x
      // 42650, 0.8s x 21000) = 1279.4999714009464; sline1 = fline9 / 21000 =
      // 0.060928570066711735; of the deductions after it, 20000 - (1 -
      // sline1) x 5000.
      {"1995 separate above the halved threshold", 1995,
       {{U::mstat, 6}, {U::txp, 1}, {U::sttax, 5000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::deduc, 20000}, {F::deducp, 21000}}, 100000, 2500,
       15304.64285033356},
      // 2014: (20000 - 2000 - 1000) x 0.65 + charitable 1000.
      {"2014 share of the itemized deductions", 2014,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 2000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::deducp, 20000}, {F::char_, 1000}}, 100000, 3000,
       12050},
      // 2020 federal itemizer: (0 + 0 + 5000 + 6000) x 1 + 1000.
      {"2020 itemizer", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::proptax, 5000}, {U::mortgage, 6000}, {U::medexp, 10000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::char_, 1000}}, 100000, 3000, 12000},
      // 2020 without a federal itemizer: nothing.
      {"2020 federal standard deduction", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::proptax, 5000}, {U::mortgage, 6000}, {U::medexp, 10000}},
       {{F::agi, 100000}, {F::char_, 1000}}, 100000, 3000, 0},
      // 2021 whatever the federal return does: 5000 + (10000 - 0.075s x
      // 100000 = 2499.999701976776) + 0 + 1000 + 6000.
      {"2021 federal standard deduction", 2021,
       {{U::mstat, 1}, {U::txp, 1}, {U::proptax, 5000}, {U::mortgage, 6000}, {U::medexp, 10000}},
       {{F::agi, 100000}, {F::char_, 1000}}, 100000, 3500, 14499.999701976776},
      // 2021 joint standard deduction: 8000.
      {"2021 joint", 2021, {{U::mstat, 2}, {U::txp, 2}}, {{F::agi, 100000}}, 100000, 8000, 0},
  };
  for (const auto& c : cases) {
    std::string messages;
    const StateBlock calc = kansas(c.law, c.data, c.fed, messages);
    EXPECT_NEAR(calc.agi, c.agi, 1e-9) << c.name;
    EXPECT_NEAR(calc.stded, c.stded, 1e-9) << c.name;
    EXPECT_NEAR(calc.xitded, c.xitded, 1e-9) << c.name;
    EXPECT_EQ(messages, "") << c.name;
  }
}

// ------------------------------------------------------------ tax

TEST(KansasTax, SchedulesSplittingAndZeroFloors) {
  const std::vector<StateCase> cases = {
      // 2016 single: 10250 - 3000 - 2250 = 5000 taxable pays nothing; the
      // rate stays as the schedule left it.
      {"2016 single at the floor", 2016, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 10250}, {F::exemps, 1}},
       0,
       {.exemp = 2250, .stded = 3000, .taxinc = 5000, .rt = 0.027}},
      // One cent above: the whole schedule tax 5000.01 x 2.7%.
      {"2016 single one cent above", 2016, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 10250.01}, {F::exemps, 1}},
       135.00027,
       {.taxinc = 5000.01, .rt = 0.027}},
      // Joint, 22000 - 7500 - 4500 = 10000 taxable, at most 12500: nothing.
      {"2016 joint under the joint floor", 2016, {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 22000}, {F::exemps, 2}},
       0,
       {.taxinc = 10000, .rt = 0.027}},
      // Code 5: the joint deduction and splitting, 2 x 5000 x 2.7% = 270, but
      // the floor of the other codes (5000).
      {"2016 code 5 split, single floor", 2016, {{U::mstat, 5}, {U::txp, 2}},
       {{F::agi, 22000}, {F::exemps, 2}},
       270,
       {.taxinc = 10000, .rt = 0.027}},
      // 2013 joint, one earner of 32000, taxable 32000 - 7500 - 4500 =
      // 20000: split 2 x 10000 x 3% = 600; the earner's share 32000 +
      // (20000 - 32000) / 2 = 26000 pays 450 + 11000 x 4.9% = 989, the other
      // share is negative. 600 stands, and with it the rate of its half
      // (3%), not the 4.9% of the earner's share.
      {"2013 joint rate of the split return", 2013,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 32000}, {U::wages, 32000}},
       {{F::agi, 32000}, {F::exemps, 2}},
       600,
       {.taxinc = 20000, .credit = 0, .rt = 0.03}},
      // 1990 joint: its own schedule, no splitting: 50000 - 5000 - 4000 =
      // 41000: 35000 x 3.65% + 6000 x 5.15% = 1277.5 + 309.
      {"1990 joint schedule", 1990,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 50000}, {U::wages, 50000}, {U::hy, 50000}},
       {{F::agi, 50000}, {F::exemps, 2}},
       1586.5,
       {.exemp = 4000, .stded = 5000, .taxinc = 41000, .credit = 0, .rt = 0.0515}},
      // 1983: federal tax 7000 is above 5000 and at most 10000: 5000
      // deducted. Itemized 6000 - 1000 + payroll tax 0.067 x 35700 + 0.0145s
      // x 24300, at most 2391.9 = 7391.9. Taxable 60000 - 7391.9 - 1000 -
      // 5000 = 46608.1: 1625 up to 25000, 21608.1 x 9% = 1944.729; the energy
      // credit 500 off.
      {"1983 federal tax and itemized", 1983,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 60000}, {U::sttax, 1000}, {U::energy, 500},
        {U::hy, 60000}},
       {{F::agi, 60000}, {F::tax, 7000}, {F::cded, 1}, {F::deduc, 6000}, {F::exemps, 1}},
       3069.729,
       {.exemp = 1000, .stded = 2400, .xitded = 7391.9, .taxinc = 46608.1, .credit = 500,
        .rt = 0.09}},
      // 1985: the federal tax 8000 in the share of Kansas income 54000 in
      // federal income 60000: 7200. Taxable 54000 - 2400 - 1000 - 7200 =
      // 43400: 1625 + 18400 x 9%.
      {"1985 share of the federal tax", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::stref, 6000}, {U::hy, 60000}},
       {{F::agi, 60000}, {F::tax, 8000}, {F::exemps, 1}},
       3281,
       {.agi = 54000, .taxinc = 43400, .rt = 0.09}},
      // 1995 separate, itemized as in the deduction test: taxable 100000 -
      // 15304.64285033356 - 2000 = 82695.35714966644; 20000 x 4.4% + 10000
      // x 7.5% + 52695.35714966644 x 7.75% = 880 + 750 + 4083.890179099149.
      {"1995 separate itemizer", 1995,
       {{U::mstat, 6}, {U::txp, 1}, {U::sttax, 5000}, {U::hy, 100000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::deduc, 20000}, {F::deducp, 21000}, {F::exemps, 1}},
       5713.8901790991495,
       {.taxinc = 82695.35714966644, .rt = 0.0775}},
      // 2021 itemizer without a federal one: taxable 100000 -
      // 14499.999701976776 - 2250 = 83250.00029802322: 465 + 787.5 +
      // 53250.00029802322 x 5.7% = 3035.2500169873238.
      {"2021 own itemized deductions", 2021,
       {{U::mstat, 1}, {U::txp, 1}, {U::proptax, 5000}, {U::mortgage, 6000}, {U::medexp, 10000},
        {U::hy, 100000}},
       {{F::agi, 100000}, {F::char_, 1000}, {F::exemps, 1}},
       4287.750016987324,
       {.taxinc = 83250.00029802322, .rt = 0.057}},
  };
  testing::run_state_cases(kstax, cases);
}

// ------------------------------------------------------------ credits

// Each unit is a claimant of the homestead refund and the food sales tax
// credit (a taxpayer 55 or over, or a child under 18).
TEST(KansasCredits, HomesteadFoodEarnedIncomeAndChildCare) {
  const std::vector<StateCase> cases = {
      // 1985, household income 3000: rent share 0 + property tax 1000, with
      // nothing taken off at 3400 or less but within the ceiling of 395 that
      // holds at every income (a refund without ceiling below 3400 made two
      // dollars of income cost some 2600 of refund). Tax: 3000 - 1700 -
      // 1000 = 300 at 2% = 6; 6 - 395.
      {"1985 refund at low income within the ceiling", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 60}, {U::hy, 3000}, {U::proptax, 1000}},
       {{F::agi, 3000}, {F::exemps, 1}},
       -389,
       {.taxinc = 300, .pcred = 395, .credit = 395}},
      // 1991, household income 3400 (the last income with nothing taken
      // off): 0.15s x 2000 + 500 = 800.0000119209290 within the ceiling 490.
      // No tax (3400 - 3000 - 2000 < 0); food 30 x 0 + 40 for one person.
      {"1991 refund at 3400 within the ceiling", 1991,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 60}, {U::hy, 3400}, {U::rentpaid, 2000},
        {U::proptax, 500}},
       {{F::agi, 3400}, {F::exemps, 1}},
       -530,
       {.taxinc = 0, .pcred = 490, .credit = 530}},
      // 1985, 5000, aged: pr1 = 0.15s x 2000 + 300 = 600.000011920929, at
      // most 395; less 0.04s x 400 + 29 = 44.99999964237213:
      // 350.00000035762787. Food: 20 x min(1, 1) = 20. Tax 5000 - 1700 -
      // 2000 = 1300 at 2% = 26; 26 - 20 - 350.00000035762787.
      {"1985 refund above 3400 and food credit", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 65}, {U::hy, 5000},
        {U::rentpaid, 2000}, {U::proptax, 300}},
       {{F::agi, 5000}, {F::exemps, 2}},
       -344.00000035762787,
       {.pcred = 350.00000035762787, .credit = 370.00000035762787}},
      // 1977, 5000: pr1 = 0.12s x 1000 + 100 = 219.99999731779099; less
      // 0.045s x 400 + 32 = 50.00000071525574 inside the ceiling:
      // 169.99999660253525. Tax 5000 - 1700 - 750 = 2550: 40 + 550 x 3.5%.
      {"1977 refund", 1977,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 60}, {U::hy, 5000}, {U::rentpaid, 1000},
        {U::proptax, 100}},
       {{F::agi, 5000}, {F::exemps, 1}},
       59.25 - 169.99999660253525,
       {.taxinc = 2550, .pcred = 169.99999660253525}},
      // 1995, 4000: pr1 = 0.15s x 4000 = 600.0000238418579, at most 590; less
      // 0.02s x 600 = 11.999999731779099. Food for one person below 5000: 40.
      // No tax (4000 - 3000 - 2000 < 0).
      {"1995 refund ceiling 590", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 60}, {U::hy, 4000}, {U::rentpaid, 4000}},
       {{F::agi, 4000}, {F::exemps, 1}},
       -618.0000002682209,
       {.taxinc = 0, .pcred = 578.0000002682209, .credit = 618.0000002682209}},
      // 2004: the property tax counted min(600, 0.2s x 1000 + 500) = 600;
      // household income 12500 between 12001 (0.56) and 13001 (0.52):
      // w = 0.499, 0.56 x 0.501 + 0.52 x 0.499 = 0.54004; x 600.
      // With the food credit 2 x 36 x 1 (Kansas income within 13450).
      {"2004 refund share interpolated", 2004,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 60}, {U::hy, 12500}, {U::rentpaid, 1000},
        {U::proptax, 500}},
       {{F::agi, 0}, {F::exemps, 1}},
       -396.024,
       {.pcred = 324.024}},
      // 2005: the table of 2005 on: between 12000 (0.76) and 13000 (0.72),
      // 0.74 x 600; food credit 2 x 36 x 1.
      {"2005 refund share interpolated", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 60}, {U::hy, 12500}, {U::rentpaid, 1000},
        {U::proptax, 500}},
       {{F::agi, 0}, {F::exemps, 1}},
       -516,
       {.pcred = 444}},
      // 2010: household income 0.5 x 4000 + 1000 + 9000 = 12000 has share
      // 0.76 of min(700, 800): 532. Earned income credit 0.18 x 1000; food
      // credit 2 x 45 x 1 (income at most 17500). Tax 9000 - 3000 - 2250 =
      // 3750 at 3.5% = 131.25; 131.25 - 90 - 180 - 532.
      {"2010 refund on income with benefits", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 60}, {U::hy, 15000}, {U::gssi, 4000},
        {U::proptax, 800}},
       {{F::agi, 9000}, {F::exemps, 1}, {F::earncr, 1000}},
       -670.75,
       {.pcred = 532, .earncr = 180, .credit = 802}},
      // The same unit aged, household income below 17500, may claim 800 x
      // 0.45 = 360 instead, but the homestead refund 532 is larger and is
      // the one claimed (the senior refund replaced it: -528.5 before). Food:
      // 2 x 45 x 1 (income at most 17500). Standard deduction 3000 + 850: tax
      // (9000 - 3850 - 2250) x 3.5% = 101.5; less 90, 180, 532.
      {"2010 aged homeowner, homestead refund larger", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 65}, {U::hy, 15000}, {U::gssi, 4000},
        {U::proptax, 800}},
       {{F::agi, 9000}, {F::exemps, 1}, {F::earncr, 1000}},
       -700.5,
       {.stded = 3850, .pcred = 532, .earncr = 180, .credit = 802}},
      // 2020 aged homeowner: homestead income 0.5 x 4000 + 9000 = 11000, share
      // 0.80 of min(700, 800) = 560; the senior refund 800 x 0.75 = 600 is
      // larger. Tax (9000 - 3850 - 2250) x 3.1% = 89.9, taken to 0 by the
      // food credit 125 x 1; less 600.
      {"2020 aged homeowner, senior refund larger", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 65}, {U::hy, 15000}, {U::gssi, 4000},
        {U::proptax, 800}},
       {{F::agi, 9000}, {F::exemps, 1}},
       -600,
       {.taxinc = 2900, .pcred = 600, .credit = 725, .rt = 0.031}},
      // 2014 head of household with a child: exemptions (2 + 1) x 2250; tax
      // (14000 - 5500 - 6750) x 2.7% = 47.25. Food 125 x the federal count 2
      // = 250 only takes the tax to 0; earned income credit 0.17 x 2000
      // refunded.
      {"2014 food credit not refunded", 2014,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::dep18, 1}, {U::hy, 14000}},
       {{F::agi, 14000}, {F::exemps, 2}, {F::earncr, 2000}},
       -340,
       {.exemp = 6750, .taxinc = 1750, .earncr = 340, .credit = 590, .rt = 0.027}},
      // 2012, the same unit: tax (14000 - 4500 - 6750) x 3.5% = 96.25; food
      // 2 x 47 x 3 = 282 and earned income credit 0.18 x 2000 = 360 both
      // refunded.
      {"2012 food credit refunded", 2012,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::dep18, 1}, {U::hy, 14000}},
       {{F::agi, 14000}, {F::exemps, 2}, {F::earncr, 2000}},
       -545.75,
       {.taxinc = 2750, .earncr = 360, .credit = 642}},
      // 1987: the child care share at income 6500, between 6000 (0.9) and
      // 7000 (0.8): 0.85 of min(300, 500) = 255. Federal tax 200 deducted:
      // taxable 6500 - 1700 - 1000 - 200 = 3600: 40 + 35 + 600 x 4% = 99,
      // taken to 0 by the credit; the food credit 25 x 0 + 30 is refunded.
      {"1987 child care credit share", 1987,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 60}, {U::hy, 6500}},
       {{F::agi, 6500}, {F::tax, 200}, {F::taxbc, 500}, {F::chcr, 300}, {F::exemps, 1}},
       -30,
       {.taxinc = 3600, .chcr = 255.00000000000003, .credit = 285.00000000000003,
        .rt = 0.04}},
  };
  testing::run_state_cases(kstax, cases);
}

// The homestead refund and the food sales tax credit go to a claimant: a
// taxpayer 55 or over or a household with a child under 18. 2019, household
// income 20000 with property tax 2000: the refund share 0.40 of the tax
// counted, 700: 280; tax of a single return (20000 - 3000 - 2250) x 3.1% =
// 457.25; the food credit of a claimant 125 x 1 (federal income at most
// 30615) only reduces it.
TEST(KansasCredits, ClaimantOfRefundAndFoodCredit) {
  const std::vector<StateCase> cases = {
      {"2019 single 55", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 55}, {U::hy, 20000}, {U::proptax, 2000}},
       {{F::agi, 20000}, {F::exemps, 1}},
       457.25 - 125 - 280,
       {.pcred = 280, .credit = 405}},
      {"2019 single 54", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 54}, {U::hy, 20000}, {U::proptax, 2000}},
       {{F::agi, 20000}, {F::exemps, 1}},
       457.25,
       {.pcred = 0, .credit = 0}},
      // Head of household of 40 with a child under 18: exemptions (2 + 1) x
      // 2250, standard deduction 5500: (20000 - 5500 - 6750) x 3.1% =
      // 240.25, taken to 0 by the food credit 125 x 2 (federal income at most
      // 30615); the refund 280 is paid.
      {"2019 head of household with a child under 18", 2019,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::dep18, 1}, {U::agemax, 40},
        {U::hy, 20000}, {U::proptax, 2000}},
       {{F::agi, 20000}, {F::exemps, 2}},
       -280,
       {.pcred = 280, .credit = 530}},
      // The same with a dependent of 18 or over: neither.
      {"2019 head of household with an adult dependent", 2019,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::agemax, 40}, {U::hy, 20000},
        {U::proptax, 2000}},
       {{F::agi, 20000}, {F::exemps, 2}},
       240.25,
       {.pcred = 0, .credit = 0}},
      // 1991, not a claimant: neither the refund nor the food credit of 1986
      // to 1997 (30 x 0 + 40 for a claimant below 5000).
      {"1991 single 40", 1991,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 40}, {U::hy, 3400}, {U::rentpaid, 2000},
        {U::proptax, 500}},
       {{F::agi, 3400}, {F::exemps, 1}},
       0,
       {.pcred = 0, .credit = 0}},
  };
  testing::run_state_cases(kstax, cases);
}

TEST(KansasCredits, ChildCareShareByYear) {
  struct Case {
    int law;
    double chcr;
  };
  // min(federal credit 400, federal tax 3000) = 400 at 25% (1988-2012 and
  // 2020-2021), 12.5% in 2018, 18.75% in 2019, nothing in 2013-2017.
  for (const Case& c : {Case{2012, 100}, Case{2013, 0}, Case{2017, 0}, Case{2018, 50},
                        Case{2019, 75}, Case{2020, 100}}) {
    std::string messages;
    const StateBlock calc =
        kansas(c.law, {{U::mstat, 1}, {U::txp, 1}, {U::hy, 90000}},
               {{F::agi, 90000}, {F::chcr, 400}, {F::taxbc, 3000}}, messages);
    EXPECT_DOUBLE_EQ(calc.chcr, c.chcr) << c.law;
  }
}

// ------------------------------------------------------------ whole program

// 2019 single, wages 40000, through the whole program: federal AGI 40000.001
// (the mapping adds 0.001 of dividends), no itemized deductions. Kansas:
// standard deduction 3000, exemption 2250, taxable 34750.001: 15000 x 3.1% +
// 15000 x 5.25% + 4750.001 x 5.7% = 465 + 787.5 + 270.750057 = 1523.250057;
// no credits (no federal earned income credit at 40000 without children).
TEST(KansasDriver, SingleWageEarner2019) {
  const auto e = testing::run_text("vorpelid year state mstat pwages page idtl\n"
                                   "1 2019 17 1 40000 40 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "1523.25");    // state tax
  EXPECT_EQ(f[31], "40000.00");  // state AGI
  EXPECT_EQ(f[32], "2250.00");   // exemptions
  EXPECT_EQ(f[33], "3000.00");   // standard deduction
  EXPECT_EQ(f[35], "34750.00");  // taxable income
  EXPECT_EQ(f[39], ".00");       // credits
  EXPECT_EQ(f[40], "5.70");      // bracket rate
}

// 1985 single, age 60, property tax 3000, wages just below and just above
// 3400 through the whole program. Federal: AGI w + 0.001 (dividends),
// exemption 1039.99996 and zero bracket 2392 leave nothing to tax; the unit
// itemizes (property tax 3000 above the zero bracket) and keeps its itemized
// deductions although its taxable income is 0. Kansas: itemized deductions
// federal 3000 plus the payroll tax paid (7.05% of wages: 239.63 and 239.77),
// above the standard deduction 1700, so no Kansas taxable income and no tax.
// Refund: rent 0 + property tax 3000 within the ceiling 395, less 1% of
// household income above 3400.
//   3399: refund 395: -395.00.
//   3401: refund 395 - 0.01s x 1.001 = 394.98999000022: -394.99.
// Two dollars of wages cost 1 cent of refund (without the ceiling at 3400 or
// less the first refund was 3000, a tax of -2986.02, and the two dollars cost
// about 2605).
TEST(KansasDriver, HomesteadRefundAround3400) {
  const auto e = testing::run_text("vorpelid year state mstat page pwages proptax idtl\n"
                                   "1 1985 17 1 60 3399 3000 2\n"
                                   "2 1985 17 1 60 3401 3000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rows = testing::records(e.out);
  ASSERT_EQ(rows.size(), 2u) << e.out;
  const char* want[] = {"-395.00", "-394.99"};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    ASSERT_GE(rows[r].size(), 41u) << e.out;
    EXPECT_EQ(rows[r][4], want[r]);     // state tax
    EXPECT_EQ(rows[r][33], "1700.00");  // standard deduction
  }
}

// Claimants and business income through the whole program (the mapping adds
// 0.001 of dividends).
TEST(KansasDriver, ClaimantsAndBusinessIncome) {
  testing::check_state_records(
      "year state mstat page sage intrec pwages swages rentpaid proptax pbusinc",
      {
          // 2010, single 40, wages 15000, rent 6000: no homestead refund (not
          // 55, no child). (15000 - 3000 - 2250) x 3.5% = 341.25; no federal
          // earned income credit at that income without children.
          {"2010 renter of 40", "2010 17 1 40 0 0 15000 0 6000 0 0", "341.25"},
          // 2019, single 40, wages 20000, property tax 2000: no refund.
          // (20000 - 3000 - 2250) x 3.1% = 457.25.
          {"2019 homeowner of 40", "2019 17 1 40 0 0 20000 0 0 2000 0", "457.25"},
          // 2019, single 60, wages 10000, interest 20000: taxable 30000 -
          // 3000 - 2250 = 24750: 15000 x 3.1% + 9750 x 5.25% = 976.875; the
          // food credit 125 (federal income 30000 at most 30615) comes off:
          // 851.875.
          {"2019 food credit at 60", "2019 17 1 60 0 20000 10000 0 0 0 0", "851.88"},
          // 2010, couple 62 and 62, interest 15000: (15000 - 6000 - 4500) x
          // 3.5% = 157.50; food credit 2 x 45 x 2 = 180 (Kansas income at
          // most 17500), refunded: -22.50.
          {"2010 food credit at 62", "2010 17 2 62 62 15000 0 0 0 0 0", "-22.50"},
          // 2013, single, business income 80000: excluded with the federal
          // deduction of half the self-employment tax; nothing is left.
          {"2013 business income", "2013 17 1 40 0 0 0 0 0 0 80000", ".00"},
          // 2016, couple, business income 200000 and wages of the spouse
          // 50000: Kansas income 50000; taxable 50000 - 7500 - 2 x 2250 =
          // 38000, taxed as twice the tax on 19000: 2 x (15000 x 2.7% + 4000 x
          // 4.6%) = 2 x 589 = 1178.
          {"2016 business income and wages", "2016 17 2 40 40 0 0 50000 0 0 200000", "1178.00"},
      });
}

}  // namespace
}  // namespace vorpel
