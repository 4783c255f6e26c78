#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "state/states.h"
#include "driver_testutil.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::Want;

// A direct call of nmtax on synthetic private copies; the tax is checked
// when the case gives it, and the members the case names.
struct NmCase {
  const char* name;
  int law;
  std::vector<std::pair<U, double>> data;
  std::vector<std::pair<F, double>> fed;
  std::optional<double> tax;
  Want want;
};

void check(const std::vector<NmCase>& cases) {
  for (const NmCase& c : cases) {
    vorpel::Run run;
    TaxUnit data;
    FedResult comnew;
    for (const auto& [slot, v] : c.data) data[slot] = v;
    testing::fill_federal(comnew, c.fed);
    StateBlock calc;
    const double tax = testing::call_state(nmtax, run, data, comnew, c.law, calc);
    if (c.tax) {
      EXPECT_NEAR(tax, *c.tax, 1e-6) << c.name;
    }
    const auto member = [&](const char* what, const std::optional<double>& want, double got) {
      if (want) {
        EXPECT_NEAR(got, *want, 1e-6) << c.name << ": " << what;
      }
    };
    const Want& w = c.want;
    member("agi", w.agi, calc.agi);
    member("exemp", w.exemp, calc.exemp);
    member("stded", w.stded, calc.stded);
    member("xitded", w.xitded, calc.xitded);
    member("taxinc", w.taxinc, calc.taxinc);
    member("pcred", w.pcred, calc.pcred);
    member("chcr", w.chcr, calc.chcr);
    member("earncr", w.earncr, calc.earncr);
    member("credit", w.credit, calc.credit);
    if (w.rt) {
      EXPECT_DOUBLE_EQ(calc.rt, *w.rt) << c.name << ": rt";
    }
    EXPECT_EQ(run.out.text(), "") << c.name;
    EXPECT_EQ(run.err.text(), "") << c.name;
  }
}

// The 1983 rates of the single schedule, to tenths of a percent in single
// precision: 0.867 x the 1977 rates, rounded (row 14 set to 5.6).
// Rows 1-8 are 1000 wide, rows 9-14 2000 wide.
const double k83rows1to13 =
    10 * (S(0.7f) + S(0.7f) + S(0.8f) + S(1.0f) + S(1.1f) + S(1.3f) + S(1.6f) + S(2.0f)) +
    20 * (S(2.5f) + S(3.0f) + S(3.6f) + S(4.2f) + S(4.9f));  // about 92 + 364 = 456

TEST(NewMexico, Schedules) {
  check({
      // 1983 single: federal AGI 22300 less the zero bracket 2300 and one
      // exemption of 1000 = 19000: rows 1-13 in full and 1000 in row 14 at
      // 5.6 (about 456 + 56 = 512). Wages 30000 take the low-income rebate
      // away (above 10001); the food and medical rebate of one person stays:
      // max(0, 7.5) + 45 = 52.5.
      {"1983 single in row 14", 1983,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 30000}},
       {{F::agi, 22300}, {F::zbr, 2300}, {F::exemps, 1}},
       k83rows1to13 + 10 * S(5.6f) - 52.5,
       {.exemp = 1000, .stded = 2300, .taxinc = 19000, .credit = 52.5, .rt = S(5.6f) / 100}},
      // At exactly 20000 the income falls into row 15, 6.1.
      {"1983 single at the top of row 14", 1983,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 30000}},
       {{F::agi, 23300}, {F::zbr, 2300}, {F::exemps, 1}},
       k83rows1to13 + 20 * S(5.6f) - 52.5,
       {.taxinc = 20000, .rt = S(6.1f) / 100}},
      // 1981, rates 0.7441 x the 1977 rates: single row 1 0.8 -> 0.6
      // (5.9528 rounds to 6), joint row 2 1.0 -> 0.7 (7.441 to 7). Taxable
      // 1500 single: 1000 x 0.6% + 500 x 0.6%; joint 2500: 2000 x 0.6% +
      // 500 x 0.7%.
      {"1981 single scaled rates", 1981,
       {{U::mstat, 1}, {U::wages, 30000}},
       {{F::agi, 1500}},
       10 * S(0.6f) + 5 * S(0.6f),
       {.taxinc = 1500, .rt = S(0.6f) / 100}},
      {"1981 joint scaled rates", 1981,
       {{U::mstat, 2}, {U::wages, 30000}},
       {{F::agi, 2500}},
       20 * S(0.6f) + 5 * S(0.7f),
       {.taxinc = 2500, .rt = S(0.7f) / 100}},
      // 1982 separate: the single bounds with the joint rates (0.6641 x):
      // row 2 1.0 -> 0.7 (6.641 rounds to 7): 1000 x 0.5% + 500 x 0.7%.
      {"1982 separate single bounds joint rates", 1982,
       {{U::mstat, 6}, {U::wages, 30000}},
       {{F::agi, 1500}},
       10 * S(0.5f) + 5 * S(0.7f),
       {.rt = S(0.7f) / 100}},
      // 1987 separate, taxable 14000 - 2000 (std86) - 2000 (one exemption)
      // = 10000: tab87m on 20000 = 192 + 304 + 192 = 688, half of it.
      {"1987 separate half the joint tax on twice", 1987,
       {{U::mstat, 6}, {U::txp, 1}, {U::wages, 30000}},
       {{F::agi, 14000}, {F::exemps, 1}},
       344, {.exemp = 2000, .stded = 2000, .taxinc = 10000, .rt = 0.048}},
      // 1987 joint, 18000 - 4000 - 2 x 2000 = 10000: 192 + 2000 x 3.8%.
      {"1987 joint", 1987,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 30000}},
       {{F::agi, 18000}, {F::exemps, 2}},
       268, {.exemp = 4000, .stded = 4000, .taxinc = 10000, .rt = 0.038}},
      // 1995 separate: tab95e on 15775 - 3275 - 2500 = 10000 itself: 66 +
      // 23 + 128 + 2000 x 4.7% = 311. The standard deduction is the one
      // before the driver's overrides (zbr is 0 on a forced itemizing run).
      {"1995 separate own schedule", 1995,
       {{U::mstat, 6}, {U::txp, 1}, {U::wages, 30000}},
       {{F::agi, 15775}, {F::zbr, 0}, {F::zbrst, 3275}, {F::amex, 2500}},
       311, {.stded = 3275, .taxinc = 10000, .rt = 0.047}},
      // 1995 joint: tab95m on 10000: 140 + 23 + 2000 x 3.2%.
      {"1995 joint", 1995,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 30000}},
       {{F::agi, 10000}},
       227, {.taxinc = 10000, .rt = 0.032}},
      // 1996 head of household: tab95h on 10000: 119 + 31 + 2000 x 3.2%.
      {"1996 head of household", 1996,
       {{U::mstat, 4}, {U::txp, 1}, {U::wages, 30000}},
       {{F::agi, 10000}},
       214, {.rt = 0.032}},
      // 2010 head of household on the joint schedule: 60000 - 8400 - 7300 =
      // 44300: 136 + 256 + 376 + 20300 x 4.9% = 1762.7 (income above the
      // low-income exemption's 55000).
      {"2010 head of household joint schedule", 2010,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::wages, 60000}},
       {{F::agi, 60000}, {F::zbrst, 8400}, {F::amex, 7300}, {F::exemps, 2}},
       1762.7, {.taxinc = 44300, .rt = 0.049}},
      // 2021 single above 210000: 93.5 + 176 + 235 + 194000 x 4.9% + 40000
      // x 5.9% = 504.5 + 9506 + 2360 = 12370.5.
      {"2021 single top rate", 2021,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 262550}},
       {{F::agi, 262550}, {F::zbrst, 12550}},
       12370.5, {.taxinc = 250000, .rt = 0.059}},
  });
}

TEST(NewMexico, IncomeAndDeductions) {
  check({
      // 2010: a long-term gain of 1500 deducts min(1500, max(750, 1000)) =
      // 1000; of 4000 min(4000, max(2000, 1000)) = 2000; a separate return
      // half.
      {"2010 gain 1500", 2010, {{U::mstat, 1}, {U::ltcg, 1500}},
       {{F::agi, 50000}, {F::capgn, 1500}}, {}, {.agi = 49000}},
      {"2010 gain 4000", 2010, {{U::mstat, 1}, {U::ltcg, 4000}},
       {{F::agi, 50000}, {F::capgn, 4000}}, {}, {.agi = 48000}},
      {"2010 gain 4000 separate", 2010, {{U::mstat, 6}, {U::ltcg, 4000}},
       {{F::agi, 50000}, {F::capgn, 4000}}, {}, {.agi = 49000}},
      // The net capital gain only: a short-term gain gets nothing (short
      // 5000 alone: none; short 5000 beside long 4000: the 2000 of the 4000),
      // a short-term loss comes off the long-term gain (4000 - 1500 = 2500:
      // max(1250, 1000)), and a long-term loss leaves none.
      {"2010 short-term gain alone", 2010, {{U::mstat, 1}, {U::stcg, 5000}},
       {{F::agi, 50000}, {F::capgn, 5000}}, {}, {.agi = 50000}},
      {"2010 short-term gain beside long-term", 2010,
       {{U::mstat, 1}, {U::stcg, 5000}, {U::ltcg, 4000}},
       {{F::agi, 50000}, {F::capgn, 9000}}, {}, {.agi = 48000}},
      {"2010 short-term loss", 2010, {{U::mstat, 1}, {U::stcg, -1500}, {U::ltcg, 4000}},
       {{F::agi, 50000}, {F::capgn, 2500}}, {}, {.agi = 50000 - 0.5 * 2500}},
      {"2010 long-term loss", 2010, {{U::mstat, 1}, {U::stcg, 5000}, {U::ltcg, -1000}},
       {{F::agi, 50000}, {F::capgn, 4000}}, {}, {.agi = 50000}},
      // 2019 40%: long-term 10000 less short-term loss 2000 = 8000: 3200.
      {"2019 forty percent", 2019, {{U::mstat, 1}, {U::stcg, -2000}, {U::ltcg, 10000}},
       {{F::agi, 50000}, {F::capgn, 8000}}, {}, {.agi = 50000 - S(0.4f) * 8000}},
      // 2001: at most 1000 (a long-term gain of 4000); 1998: none. 1987:
      // the state refund taken out; the taxable social security stays in
      // federal AGI, counted once: 50000 - 300.
      {"2001 gain capped", 2001, {{U::mstat, 1}, {U::ltcg, 4000}},
       {{F::agi, 50000}, {F::capgn, 4000}}, {}, {.agi = 49000}},
      {"1998 no gain deduction", 1998, {{U::mstat, 1}, {U::ltcg, 4000}},
       {{F::agi, 50000}, {F::capgn, 4000}}, {}, {.agi = 50000}},
      {"1987 social security and refund", 1987, {{U::mstat, 1}, {U::stref, 300}},
       {{F::agi, 50000}, {F::ssagi, 2000}}, {}, {.agi = 49700}},
      // 1986 joint, one aged taxpayer, AGI 25000 (below eldm85's 30000):
      // 6000. Taxable 25000 - 6000 - 4000 (std86) - 2 x 2000.
      {"1986 joint one aged", 1986, {{U::mstat, 2}, {U::nold, 1}},
       {{F::agi, 25000}, {F::exemps, 2}}, {}, {.taxinc = 11000}},
      // A blind taxpayer who is not aged deducts nothing in 1986.
      {"1986 joint one blind", 1986, {{U::mstat, 2}, {U::blnd, 1}},
       {{F::agi, 25000}, {F::exemps, 2}}, {}, {.taxinc = 17000}},
      // 2000 single, aged and blind, one taxpayer: one person counts; AGI
      // 18750 halfway between 18000 (8000) and 19500 (7000): 7500. Taxable
      // 18750 - 7500 - 4400 - 2800 = 4050.
      {"2000 aged and blind single one person", 2000,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::blnd, 1}},
       {{F::agi, 18750}, {F::zbrst, 4400}, {F::amex, 2800}}, {}, {.taxinc = 4050}},
      // 2010 itemizer on the forced-itemizing run (zbr 0): itemized 9000
      // less the state tax 4000, but not below the standard deduction 5700:
      // 9000 - min(3300, 4000) = 5700; the standard deduction 5700 too.
      {"2010 itemized floor at the standard deduction", 2010,
       {{U::mstat, 1}, {U::sttax, 4000}},
       {{F::agi, 50000}, {F::cded, 1}, {F::deduc, 9000}, {F::zbr, 0}, {F::zbrst, 5700}},
       {}, {.stded = 5700, .xitded = 5700, .taxinc = 44300}},
      // The state tax 1000 taken out: 8000.
      {"2010 itemized less the state tax", 2010,
       {{U::mstat, 1}, {U::sttax, 1000}},
       {{F::agi, 50000}, {F::cded, 1}, {F::deduc, 9000}, {F::zbr, 0}, {F::zbrst, 5700}},
       {}, {.stded = 5700, .xitded = 8000, .taxinc = 42000}},
      // From 2018 only the state tax inside the federal cap comes off: 2019
      // single, mortgage 15000, property tax 9000, state tax 4000; federal
      // 15000 + 10000 = 25000, less min(25000 - 12200, 10000 - 9000) = 1000:
      // 24000 (the whole 4000 took 3000 of property tax with it).
      {"2019 state tax inside the federal cap", 2019,
       {{U::mstat, 1}, {U::sttax, 4000}, {U::proptax, 9000}, {U::mortgage, 15000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::deduc, 25000}, {F::zbr, 0}, {F::zbrst, 12200}},
       {}, {.xitded = 24000}},
      // 1988 joint on the forced-itemizing run (zbr 0): itemized 9000 less
      // the state tax 7000, but not below the unit's federal standard
      // deduction 5000: 9000 - min(4000, 7000) = 5000 (from zbr the floor
      // was 0: 2000, and New Mexico's own 4000 counted). Exemptions 2 x
      // 2000; taxable 50000 - 5000 - 4000.
      {"1988 itemized floor at the unit's federal standard deduction", 1988,
       {{U::mstat, 2}, {U::txp, 2}, {U::sttax, 7000}},
       {{F::agi, 50000}, {F::cded, 1}, {F::deduc, 9000}, {F::zbr, 0}, {F::zbrst, 5000},
        {F::exemps, 2}},
       {}, {.exemp = 4000, .stded = 4000, .xitded = 5000, .taxinc = 41000}},
      // 1984 single: zero bracket 2300 plus the federal child credit amount
      // 100 (1982-1985); exemptions are the federal exemption amount.
      {"1984 standard deduction and exemption", 1984, {{U::mstat, 1}},
       {{F::agi, 50000}, {F::zbr, 2300}, {F::chcred, 100}, {F::amex, 1000},
        {F::exemps, 1}},
       {}, {.exemp = 1000, .stded = 2400}},
      // 1990 head of household: std90 4750 and 2050 per exemption.
      {"1990 head of household", 1990, {{U::mstat, 4}},
       {{F::agi, 50000}, {F::zbr, 5000}, {F::exemps, 2}}, {}, {.exemp = 4100, .stded = 4750}},
  });
}

TEST(NewMexico, Exemptions) {
  check({
      // 2010 single, AGI 25000, two exemptions: 2 x max(2500 - 5000 x
      // 0.15, 0) = 3499.99994 (0.15 single precision), on top of 7300.
      {"2010 low-income exemption", 2010, {{U::mstat, 1}},
       {{F::agi, 25000}, {F::exemps, 2}, {F::amex, 7300}}, {},
       {.exemp = 7300 + 2 * (2500 - 5000 * S(0.15f))}},
      // A dependent filer has none at all.
      {"2010 dependent filer", 2010, {{U::mstat, 1}, {U::depfiler, 1}},
       {{F::agi, 25000}, {F::exemps, 2}, {F::amex, 7300}}, {}, {.exemp = 0}},
      // 2006 separate: limit 40667 / 2 = 20333.5; at AGI 20000 one exemption
      // adds 2500 - 8000 x 0.2 (single precision).
      {"2006 separate below the halved limit", 2006, {{U::mstat, 6}},
       {{F::agi, 20000}, {F::exemps, 1}, {F::amex, 3300}}, {},
       {.exemp = 3300 + (2500 - 8000 * S(0.2f))}},
      // Above the halved limit: nothing, although 2500 - 8334 x 0.2 > 0.
      {"2006 separate above the halved limit", 2006, {{U::mstat, 6}},
       {{F::agi, 20334}, {F::exemps, 1}, {F::amex, 3300}}, {}, {.exemp = 3300}},
      // 2021 joint, AGI 40000 (limit 55000), start 30000, share 0.1: 3 x
      // (2500 - 1000); the federal exemption amount is 0.
      {"2021 joint low-income exemption", 2021, {{U::mstat, 2}},
       {{F::agi, 40000}, {F::exemps, 3}}, {}, {.exemp = 3 * (2500 - 10000 * S(0.1f))}},
      // At the limit 55000: 2500 - 25000 x 0.1 (single precision, a hair
      // above 2500) stops at 0.
      {"2021 joint exemption not below 0", 2021, {{U::mstat, 2}},
       {{F::agi, 55000}, {F::exemps, 3}}, {}, {.exemp = 0}},
  });
}

TEST(NewMexico, MedicalAndDependentDeductions) {
  check({
      // 2000 single: 1000 + 2000 of expenses at 15% (AGI 20000, from 15000):
      // taxable 20000 - 4400 - 2800 - 3000 x 0.15 (single precision).
      {"2000 medical 15%", 2000, {{U::mstat, 1}, {U::meddrug, 1000}, {U::medexp, 2000}},
       {{F::agi, 20000}, {F::zbrst, 4400}, {F::amex, 2800}}, {},
       {.taxinc = 12800 - 3000 * S(0.15f)}},
      // An itemizer's federal medical deduction (500) is taken out first;
      // at AGI 35000 the share is 10%.
      {"2000 itemizer medical 10%", 2000,
       {{U::mstat, 1}, {U::meddrug, 1000}, {U::medexp, 2000}},
       {{F::agi, 35000}, {F::zbrst, 4400}, {F::amex, 2800}, {F::cded, 1}, {F::edical, 500}},
       {}, {.taxinc = 27800 - 2500 * S(0.1f)}},
      // Joint below 30000: 25%.
      {"2005 joint medical 25%", 2005, {{U::mstat, 2}, {U::medins, 2000}},
       {{F::agi, 29999}, {F::zbrst, 10000}}, {}, {.taxinc = 19999 - 500}},
      // 1999: none yet.
      {"1999 no medical deduction", 1999, {{U::mstat, 1}, {U::medexp, 2000}},
       {{F::agi, 20000}, {F::zbrst, 4300}}, {}, {.taxinc = 15700}},
      // 2019 joint, three dependents: 4000 x 2; single with dependents: 0.
      {"2019 joint three dependents", 2019, {{U::mstat, 2}, {U::depx, 3}},
       {{F::agi, 100000}, {F::zbrst, 24400}}, {}, {.taxinc = 100000 - 24400 - 8000}},
      {"2019 single with dependents", 2019, {{U::mstat, 1}, {U::depx, 3}},
       {{F::agi, 100000}, {F::zbrst, 12200}}, {}, {.taxinc = 87800}},
      {"2018 no dependent deduction", 2018, {{U::mstat, 2}, {U::depx, 3}},
       {{F::agi, 100000}, {F::zbrst, 24000}}, {}, {.taxinc = 76000}},
  });
}

TEST(NewMexico, RebatesAndCredits) {
  check({
      // A joint couple, both aged, no dependents, no income: 1984 four
      // persons: low81 first row 140; food and medical max(0, 4 x 7.5) + 4 x
      // 45 = 210; property tax rebate twn(0 - 20, 0, 250) = 0.
      {"1984 aged couple four persons", 1984, {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}},
       {}, -350, {.pcred = 0, .credit = 350}},
      // 1990: min(4 + 2, 6) = 6 persons: 230; food per person at household
      // income 0: 52.5 x 2.
      {"1990 aged couple six persons", 1990, {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}},
       {}, -335, {.credit = 335}},
      // 1998, two persons, income 0: the first row, 160.
      {"1998 first row", 1998, {{U::mstat, 2}, {U::txp, 2}}, {}, -160, {.credit = 160}},
      // 1979, six persons, income 8751: halfway between 8501 (21) and 9001
      // (5): 13; food and medical max(0, 6 x 5) + 6 x 40 = 270.
      {"1979 interpolated", 1979,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 4}, {U::wages, 8751}}, {}, -283,
       {.credit = 283}},
      // From 9001 the last row's 0.
      {"1979 at the second-to-last threshold", 1979,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 4}, {U::wages, 9001}}, {}, -270,
       {.credit = 270}},
      // Losses count as 0: 1998, five persons, social security 1001 and
      // wages 3000 (business and capital losses ignored): 4001, halfway
      // between 3501 (350) and 4501 (355).
      {"1998 losses count as 0", 1998,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::gssi, 1001}, {U::wages, 3000},
        {U::schedc, -5000}, {U::ltcg, -1000}},
       {}, -352.5, {.credit = 352.5}},
      // A dependent filer: no low-income rebate, so in 1987 no food rebate
      // either; in 1985 the food and medical rebate stays (one person, plus
      // none aged): 7.5 + 45.
      {"1987 dependent filer", 1987, {{U::mstat, 1}, {U::txp, 1}, {U::depfiler, 1}}, {}, 0,
       {.credit = 0}},
      {"1987 not a dependent", 1987, {{U::mstat, 1}, {U::txp, 1}}, {}, -(105 + 52.5),
       {.credit = 157.5}},
      {"1985 dependent filer food rebate", 1985, {{U::mstat, 1}, {U::txp, 1}, {U::depfiler, 1}},
       {}, -52.5, {.credit = 52.5}},
      // 1985 medical part: 4% of the federal medical deduction 1000 (single
      // precision) beats 7.5.
      {"1985 medical rebate share", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::depfiler, 1}}, {{F::edical, 1000}},
       -(S(0.04f) * 1000 + 45), {}},
      // 1990 single, household income 7500: halfway between 6000 (52.5) and
      // 9000 (38): 45.25 per person, two persons; low81 for three persons
      // at wages 12000: 0.
      {"1990 food rebate by household income", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 1}, {U::hy, 7500}, {U::wages, 12000}}, {},
       -90.5, {.credit = 90.5}},
      // Separate: the income halved on the married table, 16000 / 2 = 8000
      // below 9000: 52.5 for one person.
      {"1990 separate food rebate halved income", 1990,
       {{U::mstat, 6}, {U::txp, 1}, {U::hy, 16000}, {U::wages, 12000}}, {}, -52.5, {}},
  });
}

TEST(NewMexico, ChildCarePropertyAndEarnedIncomeCredits) {
  check({
      // 2010, two children under 17, 5000 of care: min(2000, 960) = 960,
      // less the federal credit 300.
      {"2010 child care", 2010,
       {{U::mstat, 4}, {U::depx, 2}, {U::dep17, 2}, {U::childcare, 5000}, {U::wages, 20000}},
       {{F::chcr, 300}}, {}, {.chcr = 660}},
      // The federal credit reaches the allowed expense: 0.
      {"2010 child care used up", 2010,
       {{U::mstat, 4}, {U::depx, 2}, {U::dep17, 2}, {U::childcare, 5000}, {U::wages, 20000}},
       {{F::chcr, 960}}, {}, {.chcr = 0}},
      // Six children count as four: 1920, capped at 1200.
      {"2010 child care capped", 2010,
       {{U::mstat, 4}, {U::depx, 6}, {U::dep17, 6}, {U::childcare, 10000}, {U::wages, 20000}},
       {}, {}, {.chcr = 1200}},
      // 40% of 1000 (single precision) below the per-child limit.
      {"2010 child care share", 2010,
       {{U::mstat, 4}, {U::depx, 2}, {U::dep17, 2}, {U::childcare, 1000}, {U::wages, 20000}},
       {}, {}, {.chcr = S(0.4f) * 1000}},
      // At the income limit 30160: none; 1980: none.
      {"2010 child care at the limit", 2010,
       {{U::mstat, 4}, {U::depx, 2}, {U::dep17, 2}, {U::childcare, 1000}, {U::wages, 30160}},
       {}, {}, {.chcr = 0}},
      // 1981 to 1986 the federal credit allowed comes off: 1416 before its
      // limit, allowed up to the federal tax 370.44: 960 - 370.44. From 1987
      // the credit before the limit: nothing left.
      {"1986 less the federal credit allowed", 1986,
       {{U::mstat, 4}, {U::depx, 2}, {U::dep17, 2}, {U::childcare, 5000}, {U::wages, 9000}},
       {{F::chcr, 1416}, {F::taxbc, 370.44}}, {}, {.chcr = 960 - 370.44}},
      {"1986 federal credit within the tax", 1986,
       {{U::mstat, 4}, {U::depx, 2}, {U::dep17, 2}, {U::childcare, 5000}, {U::wages, 9000}},
       {{F::chcr, 300}, {F::taxbc, 370.44}}, {}, {.chcr = 660}},
      {"1987 less the federal credit", 1987,
       {{U::mstat, 4}, {U::depx, 2}, {U::dep17, 2}, {U::childcare, 5000}, {U::wages, 9000}},
       {{F::chcr, 1416}, {F::taxbc, 370.44}}, {}, {.chcr = 0}},
      {"1980 no child care credit", 1980,
       {{U::mstat, 4}, {U::depx, 2}, {U::dep17, 2}, {U::childcare, 1000}, {U::wages, 5000}},
       {}, {}, {.chcr = 0}},
      // Only children under 17 count (the law: under 15): three dependents,
      // one of them under 17: 480; an adult dependent alone: none.
      {"2010 child care, one child under 17", 2010,
       {{U::mstat, 4}, {U::depx, 3}, {U::dep17, 1}, {U::childcare, 5000}, {U::wages, 20000}},
       {}, {}, {.chcr = 480}},
      {"2010 child care, an adult dependent", 2010,
       {{U::mstat, 4}, {U::depx, 1}, {U::childcare, 5000}, {U::wages, 20000}}, {}, {},
       {.chcr = 0}},
      // An aged renter, rent 3000, income 800: 6% of rent (single
      // precision) less 20; filing separately at most 125.
      {"2010 aged renter", 2010,
       {{U::mstat, 1}, {U::nold, 1}, {U::rentpaid, 3000}, {U::wages, 800}}, {}, {},
       {.pcred = S(0.06f) * 3000 - 20}},
      {"2010 aged renter separate capped", 2010,
       {{U::mstat, 6}, {U::nold, 1}, {U::rentpaid, 3000}, {U::wages, 800}}, {}, {},
       {.pcred = 125}},
      // Property tax 400 at income 15500: the floor halfway between 150 and
      // 180 is 165: 235. At 16000, the top of the last class, the floor is
      // that class's 180: 220 (was 250, a floor of 0 as if past the table);
      // above 16000 none; not aged none.
      {"2010 aged owner", 2010,
       {{U::mstat, 1}, {U::nold, 1}, {U::proptax, 400}, {U::wages, 15500}}, {}, {},
       {.pcred = 235}},
      {"2010 aged owner at 16000", 2010,
       {{U::mstat, 1}, {U::nold, 1}, {U::proptax, 400}, {U::wages, 16000}}, {}, {},
       {.pcred = 220}},
      {"2010 aged owner above 16000", 2010,
       {{U::mstat, 1}, {U::nold, 1}, {U::proptax, 400}, {U::wages, 16001}}, {}, {},
       {.pcred = 0}},
      {"2010 owner not aged", 2010, {{U::mstat, 1}, {U::proptax, 400}, {U::wages, 15500}}, {},
       {}, {.pcred = 0}},
      // 2021: 20% of the federal credit 1000, the tax negative (income
      // 50000 takes the low-income rebate away). 2007 8%; 2006 none.
      {"2021 earned income credit", 2021, {{U::mstat, 1}, {U::txp, 1}, {U::wages, 50000}},
       {{F::earncr, 1000}}, -200, {.earncr = 200, .credit = 200}},
      {"2007 earned income credit", 2007, {{U::mstat, 1}, {U::txp, 1}, {U::wages, 50000}},
       {{F::earncr, 1000}}, -80, {.earncr = 80}},
      {"2006 no earned income credit", 2006, {{U::mstat, 1}, {U::txp, 1}, {U::wages, 50000}},
       {{F::earncr, 1000}}, 0, {.earncr = 0}},
  });
}

// A single wage earner of 2021 through the whole program. Federal AGI is the
// wages and the 0.001 the driver adds to dividends; the federal standard
// deduction 12550 is taken (the state tax of about 1556 is far below it).
// New Mexico: no capital gain, no exemption (0 from 2018, AGI above the
// low-income limit 36667): 37450.001 on tab21s: 93.5 + 176 + 235 + 21450 x
// 4.9% = 1555.55; no rebate (income above 36001), no credit.
TEST(NewMexico, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pwages idtl\n"
      "1 2021 32 1 40 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string line = e.out.substr(e.out.find('\n') + 1);
  const auto f = testing::csv_fields(line);
  ASSERT_GT(f.size(), 4u) << e.out;
  EXPECT_EQ(f[4], "1555.55") << e.out;
}

// 1986 single parent of 30, two children under 13, wages 9000, child care
// 5000. Federal, head of household: zero bracket 2300 x 1.08 = 2484,
// exemptions 3 x 1080 = 3240, the law's taxable income 5760: 11% of 4752 -
// 2484 = 249.48 and 12% of 5760 - 4752 = 120.96, tax 370.44; the child care
// credit 29.5% x 4800 = 1416 is allowed up to it. New Mexico leaves no
// taxable income and gives no rebate here; its child care credit min(40% x
// 5000, 2 x 480) = 960 less the 370.44 allowed: 589.56, refunded.
TEST(NewMexico, ChildCareCreditThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page depx dep13 dep17 dep18 pwages childcare idtl\n"
      "1 1986 32 1 30 2 2 2 2 9000 5000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "-589.56");  // state tax
  EXPECT_EQ(f[37], "589.56");  // child care credit
  EXPECT_EQ(f[39], "589.56");  // credits
}

// 2019 through the whole program, modified gross income the wages plus the
// reader's 0.001 of dividends; no New Mexico tax is left (the federal standard
// deduction and the low-income exemption of 2500 a person exceed the income)
// and no federal earned income credit is due.
TEST(NewMexico, RebatesThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page depx dep13 dep17 dep18 pwages childcare",
      {
          // A separate filer gets half the rebate of the joint return, the
          // spouse one person more: two persons at 8000.001, between 7001
          // (130) and 8001 (115), w = 0.999001: 115.014985; half 57.5074925.
          {"separate, wages 8000", "2019 32 6 40 0 0 0 0 8000 0", "-57.51"},
          // With one child three persons at 15000.001, between 14001 (85)
          // and 15001 (75): 75.009990; half 37.504995.
          {"separate, one child, wages 15000", "2019 32 6 40 1 0 1 1 15000 0", "-37.50"},
          // Head of household with one adult dependent, care 3000: no child
          // under 17, no child care credit (480 when all dependents counted).
          // Rebate for two persons at 20000.001, between 19001 (35) and
          // 20001 (30): 30.004995.
          {"adult dependent, child care", "2019 32 1 40 1 0 0 0 20000 3000", "-30.00"},
      });
}

}  // namespace
}  // namespace vorpel
