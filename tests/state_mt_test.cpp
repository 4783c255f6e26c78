#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;

// S(x) below is the single-precision constant x widened, as the law uses it:
// S(0.4) = 0.4000000059604645, S(0.85) = 0.8500000238418579,
// S(0.1) = 0.10000000149011612, S(0.15) = 0.15000000596046448,
// S(0.2) = 0.20000000298023224, S(0.8) = 0.800000011920929,
// S(0.03) = 0.029999999329447746, S(0.01) = 0.009999999776482582.
// The 2015 schedule: 1% to 2800, 2% to 5000, 3% to 7600, 4% to 10300, 5% to
// 13300, 6% to 17100 (636 in all), 6.9% above.

// One block member of one call.
struct Member {
  const char* name;
  int law;
  std::vector<std::pair<U, double>> data;
  std::vector<std::pair<F, double>> fed;
  double want;
};

StateBlock call(const Member& c) {
  vorpel::Run run;
  TaxUnit data;
  FedResult comnew;
  for (const auto& [slot, v] : c.data) data[slot] = v;
  for (const auto& [slot, v] : c.fed) comnew[slot] = v;
  StateBlock calc;
  calc.hy = data[U::hy];
  calc.rent = data[U::rentpaid];
  mttax(run, data, comnew, c.law, calc);
  EXPECT_EQ(run.out.text() + run.err.text(), "") << c.name;
  return calc;
}

TEST(StateMontana, Income) {
  const std::vector<Member> cases = {
      // Retirement exclusion of an aged single filer, 2005, pensions 5000:
      // 3600 below 30000 of federal income; 3600 - 2 x 1000 at 31000;
      // nothing from 30000 + 1800.
      {"2005 retirement exclusion in full", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 5000}}, {{F::agi, 25000}},
       21400},
      {"2005 retirement exclusion reduced", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 5000}}, {{F::agi, 31000}},
       29400},
      {"2005 retirement exclusion gone", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 5000}}, {{F::agi, 31800}},
       31800},
      // From 2010 per aged taxpayer and indexed: 2015 couple, min(3600 x 2 x
      // 1.106, 10000) = 7963.200000000001; 60000 / 2 is below 30000 x 1.106.
      {"2015 retirement exclusion of a couple", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::pensions, 10000}}, {{F::agi, 60000}},
       52036.8},
      // 2017 couple both aged, pensions 60000: min(3600 x 2 x 1.1417, 60000)
      // = 8220.24 in full while 68500 / 2 is below 30000 x 1.1417 = 34251.
      // Above, 2 for each dollar over the couple's 2 x 34251 = 68502: at
      // 68600, 8220.24 - 2 x 98 = 8024.24 (the whole excess over 34251 took
      // it all at once).
      {"2017 couple, retirement exclusion in full", 2017,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::pensions, 60000}}, {{F::agi, 68500}},
       68500 - 8220.24},
      {"2017 couple, retirement exclusion reduced", 2017,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::pensions, 60000}}, {{F::agi, 68600}},
       68600 - 8024.24},
      // Gone at 68502 + 8220.24 / 2 = 72612.12.
      {"2017 couple, retirement exclusion gone", 2017,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::pensions, 60000}}, {{F::agi, 72612.12}},
       72612.12},
      // The exclusion has no age test: a single filer of 40 has the same
      // 3600 x 1.106 = 3981.6.
      {"2015 retirement exclusion at any age", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 40}, {U::pensions, 5000}}, {{F::agi, 25000}},
       25000 - 3981.6},
      // A dependent filer counts as one taxpayer: the same.
      {"2015 retirement exclusion of a dependent filer", 2015,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::pensions, 5000}}, {{F::agi, 25000}},
       25000 - 3981.6},
      // 1987-2002 only gains of sales before 1987 had 40 percent excluded;
      // the record's gains are taken as later ones: none.
      {"1990 no capital gain exclusion", 1990, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}, {F::capgn, 10000}}, 50000},
      // 1985: refund 100, other pensions min(360, 1000), interest of the
      // aged min(2000, 800), unemployment out as far as federal AGI holds
      // it (3000 of 3000): 40000 - 4260.
      {"1985 subtractions", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::stref, 100}, {U::othpens, 1000},
        {U::intrec, 2000}, {U::ui, 3000}},
       {{F::agi, 40000}, {F::untax, 3000}}, 35740},
      // 1983: unemployment not yet out; interest 800 out.
      {"1983 subtractions", 1983,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::intrec, 2000}, {U::ui, 3000}},
       {{F::agi, 40000}}, 39200},
      // Separate return 1985: two-earner deduction 500 back, capital loss
      // at most 1500 more: 20000 + 500 - 1500.
      {"1985 separate return", 1985, {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 20000}, {F::twoded, 500}, {F::fullcg, -3000}}, 19000},
      // 1987: the two-earner deduction no more; the loss 1000 in full.
      {"1987 separate return", 1987, {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 20000}, {F::twoded, 500}, {F::fullcg, -1000}}, 19000},
      // 2020: unemployment back from the federal exclusion, then all of it
      // out: 30000 + 10000 - 4000 - 10000.
      {"2020 unemployment", 2020, {{U::mstat, 1}, {U::txp, 1}, {U::ui, 10000}},
       {{F::agi, 30000}, {F::untax, 4000}}, 26000},
      // Social security worksheet, single: line 6 = 10000 + 40000 - 5000 =
      // 45000, line 8 = 0; 20000 above 25000, 11000 above 9000 more:
      // min(10000, 4500) + S(0.85) x 11000 = 4500 + 9350.000262260437,
      // below S(0.85) x 20000. 40000 - 5000 + 13850.000262260437.
      {"2015 taxable benefits", 2015, {{U::mstat, 1}, {U::txp, 1}, {U::gssi, 20000}},
       {{F::agi, 40000}, {F::ssagi, 5000}}, 48850.00026226044},
      // Line 8 holds the adjustments 1000 and the subtractions (unemployment
      // 3000): 41000, 16000 above 25000, 7000 above 9000 more: 4500 +
      // S(0.85) x 7000 = 10450.000166893005; 40000 - 3000 - 5000 + that.
      {"2015 taxable benefits after subtractions", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::gssi, 20000}, {U::ui, 3000}},
       {{F::agi, 40000}, {F::ssagi, 5000}, {F::adjust, 1000}, {F::untax, 3000}},
       42450.000166893005},
      // Joint: 15000 + 40000 = 55000, 23000 above 32000, 11000 above 12000
      // more: min(15000, 6000) + S(0.85) x 11000.
      {"2015 joint taxable benefits", 2015, {{U::mstat, 2}, {U::txp, 2}, {U::gssi, 30000}},
       {{F::agi, 40000}}, 55350.00026226044},
      // 1984-1993 at most half of the benefits: the lesser of half of them
      // (10000) and half of the 20000 above 25000 on the worksheet of the
      // 2015 case: 10000 (not 13850.000262260437).
      {"1990 taxable benefits", 1990, {{U::mstat, 1}, {U::txp, 1}, {U::gssi, 20000}},
       {{F::agi, 40000}, {F::ssagi, 5000}}, 45000},
      // Below the base the federal taxable benefits simply leave:
      // 5000 + 21000 - 1000 = 25000, not above 25000.
      {"2015 benefits below the base", 2015, {{U::mstat, 1}, {U::txp, 1}, {U::gssi, 10000}},
       {{F::agi, 21000}, {F::ssagi, 1000}}, 20000},
  };
  for (const Member& c : cases) EXPECT_NEAR(call(c).agi, c.want, 1e-6) << c.name;
}

TEST(StateMontana, ItemizedDeductions) {
  const std::vector<Member> cases = {
      // Federal itemized less state tax, plus the federal income tax after
      // the nonrefundable credits: to 2004 all of it.
      {"2004 federal tax in full", 2004, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 2000}},
       {{F::agi, 50000}, {F::deducp, 10000}, {F::taxaft, 7000}, {F::tax, 7000}}, 15000},
      // From 2005 at most 5000 per taxpayer, a dependent filer counting as
      // one.
      {"2015 federal tax capped", 2015, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 2000}},
       {{F::agi, 50000}, {F::deducp, 10000}, {F::taxaft, 7000}, {F::tax, 7000}}, 13000},
      {"2015 dependent filer's federal tax capped", 2015,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::sttax, 2000}},
       {{F::agi, 50000}, {F::deducp, 10000}, {F::taxaft, 7000}, {F::tax, 7000}}, 13000},
      // Refundable credits that take the tax below 0 leave the 3000 before
      // them.
      {"2015 refundable credits", 2015, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}, {F::deducp, 10000}, {F::taxaft, 3000}, {F::tax, -700}}, 13000},
      // 2008: the recovery rebate (600 + 300 for the child) does not reduce
      // the 3000.
      {"2008 federal tax before the rebate", 2008,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 1}, {U::sttax, 2000}},
       {{F::agi, 50000}, {F::deducp, 10000}, {F::taxaft, 3000}, {F::tax, 2100}}, 11000},
      // 1985: the tax before the earned income credit, 2500 + 500.
      {"1985 federal tax before the earned income credit", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 1}, {U::sttax, 2000}},
       {{F::agi, 50000}, {F::deducp, 10000}, {F::tax, 2500}, {F::earncr, 500}}, 11000},
      // 2000 above 100000 x 1.2895 = 128950: reduce = min(S(0.8) x 20000,
      // S(0.03) x 71050) = 2131.4999523572624 off 20000 + 50000.
      {"2000 high-income reduction", 2000, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 10000}},
       {{F::agi, 200000}, {F::deducp, 30000}, {F::taxaft, 50000}}, 67868.50004764274},
      // 2007: two thirds of it (1420.999968238175), federal tax at most 5000.
      // The threshold 100000 x 1.564 = 156400 leaves 43600 above it:
      // S(0.03) x 43600 = 1307.999970763922 is the smaller; two thirds
      // 871.9999805092813 off 25000.
      {"2007 two thirds of the reduction", 2007, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 10000}},
       {{F::agi, 200000}, {F::deducp, 30000}, {F::taxaft, 50000}}, 24128.00001949072},
      // 2010: no reduction.
      {"2010 no reduction", 2010, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 10000}},
       {{F::agi, 200000}, {F::deducp, 30000}, {F::taxaft, 50000}}, 25000},
      // From 2018 the federal deduction holds state and local taxes up to
      // 10000; Montana has no such cap: state tax 4000, property tax 9000,
      // mortgage 10000; federal 20000, less the state tax 4000, plus the 3000
      // the cap left out = 19000 (mortgage and the whole property tax; the
      // whole 4000 out of 20000 left 16000), plus the federal tax 3000.
      {"2019 property tax beyond the federal cap", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 4000}, {U::proptax, 9000}, {U::mortgage, 10000}},
       {{F::agi, 80000}, {F::deducp, 20000}, {F::taxaft, 3000}}, 22000},
      // Child care, two dependents: min(5000, 3600) - 0.5 x (20000 - 18000).
      {"2015 child care deduction", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 2}, {U::childcare, 5000}}, {{F::agi, 20000}},
       2600},
      // Five dependents count as three: 4800 - 1000.
      {"2015 child care, three or more", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 5}, {U::childcare, 5000}}, {{F::agi, 20000}},
       3800},
      // Gone at 18000 + 2 x 3600.
      {"2015 child care gone", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 2}, {U::childcare, 5000}}, {{F::agi, 25200}}, 0},
      // 1999 standard-deduction pass: nothing.
      {"1999 standard-deduction pass", 1999, {{U::mstat, 1}, {U::txp, 1}, {U::ided, -2}},
       {{F::agi, 50000}, {F::deducp, 10000}, {F::taxaft, 5000}}, 0},
      {"1999 itemized pass", 1999, {{U::mstat, 1}, {U::txp, 1}, {U::ided, -1}},
       {{F::agi, 50000}, {F::deducp, 10000}, {F::taxaft, 5000}}, 15000},
  };
  for (const Member& c : cases) EXPECT_NEAR(call(c).xitded, c.want, 1e-6) << c.name;
}

TEST(StateMontana, Tax) {
  const std::vector<StateCase> cases = {
      // 2015 single: standard min(4370, 10000.00014901161), exemption 2330;
      // taxable 43300: 636 + 26200 x 6.9%.
      {"2015 single", 2015, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 50000}}, 2443.8,
       {.agi = 50000, .exemp = 2330, .stded = 4370, .xitded = 0, .taxinc = 43300, .pcred = 0,
        .earncr = 0, .credit = 0, .rt = 0.069}},
      // Standard deduction by percentage: S(0.2) x 10000 = 2000.0000298023224
      // (above the floor 1940). Taxable 5669.999970197678: 28 + 44 +
      // 669.999970197678 x 3%.
      {"2015 standard deduction by percentage", 2015, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 10000}}, 92.09999910593032,
       {.stded = 2000.0000298023224, .taxinc = 5669.999970197678, .rt = 0.03}},
      // The floor: 1000.0000149011612 below 1940. Taxable 5000 - 1940 -
      // 2330 = 730 x 1%.
      {"2015 standard deduction floor", 2015, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 5000}},
       7.3, {.stded = 1940, .taxinc = 730, .rt = 0.01}},
      // Head of household counts two for the standard deduction (2 x 4370)
      // but one taxpayer and one dependent for the exemptions (2 x 2330).
      // Taxable 36600: 636 + 19500 x 6.9%.
      {"2015 head of household", 2015, {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}},
       {{F::agi, 50000}}, 1981.5, {.exemp = 4660, .stded = 8740, .taxinc = 36600}},
      // 1978: min(500, S(0.1) x 4000 = 400.0000059604645), exemption 650:
      // taxable 2949.9999940395355: 20 + 30 + 949.9999940395355 x 4% =
      // 87.99999976158142, surtax 1.1.
      {"1978 surtax", 1978, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 4000}},
       96.79999973773957, {.stded = 400.0000059604645, .rt = 0.04}},
      // 1985, tops times 1.3: min(1950, 4000.0000596) = 1950, exemption
      // 1040: taxable 17010: 26 + 39 + 104 + 130 + 156 + 182 + (17010 -
      // 13000) x 8%.
      {"1985 scaled schedule", 1985, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 20000}}, 957.8,
       {.exemp = 1040, .stded = 1950, .taxinc = 17010, .rt = 0.08}},
      // 1992, the tops of the year and surtax 1.023: taxable 30000 - 2540 -
      // 1360 = 26100: 34 + 51 + 136 + 170 + 204 + 238 + 536 + 2400 x 9% =
      // 1585.
      {"1992 tops of the year", 1992, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 30000}},
       1621.455, {.taxinc = 26100, .rt = 0.09}},
      // 2004 itemizer: 15000 above the standard 3440 (the year's published
      // maximum); exemption 1840; taxable 33160: 46 + 69 + 184 + 230 + 276 +
      // 315 + 736 + 1060 x 9%.
      {"2004 itemizer", 2004, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 2000}},
       {{F::agi, 50000}, {F::deducp, 10000}, {F::taxaft, 7000}}, 1951.4,
       {.stded = 3440, .xitded = 15000, .taxinc = 33160}},
      // 2008 itemizer with a dependent, federal tax 2100 before the rebate:
      // 10100; exemptions 2 x 2140; taxable 35620: 577 + 20020 x 6.9%.
      {"2008 itemizer", 2008, {{U::mstat, 1}, {U::txp, 1}, {U::depx, 1}, {U::sttax, 2000}},
       {{F::agi, 50000}, {F::deducp, 10000}, {F::taxaft, 2100}}, 1958.38,
       {.exemp = 4280, .xitded = 10100, .taxinc = 35620}},
      // Joint, wages 40000 and 20000: joint standard 8740, exemptions 4660,
      // taxable 46600: 636 + 29500 x 6.9% = 2671.5. Spouses: standard 4370
      // and min(4370, S(0.2) x 20000 = 4000.000059604645), reported as
      // their sum; exemption 2330 each: 33300 (636 + 16200 x 6.9% = 1753.8)
      // and 13669.999940395355 (258 + 150 + 369.999940395355 x 6% =
      // 430.1999964237213). The spouses' taxes stand: the larger share's rate
      // 6.9%.
      {"2015 joint spouses", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 40000}, {U::swages, 20000}, {U::wages, 60000}},
       {{F::agi, 60000}}, 2183.9999964237213,
       {.stded = 8370.000059604645, .taxinc = 46600, .rt = 0.069}},
      // Itemizing spouses: 20000 above 8370.000059604645, halves 10000. Joint 60000 -
      // 20000 - 4660 = 35340: 636 + 18240 x 6.9% = 1894.56. Spouses 27670
      // (636 + 10570 x 6.9% = 1365.33) and 7670 (150 + 70 x 4% = 152.8), at
      // the larger share's 6.9%.
      {"2015 joint itemizing spouses", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 40000}, {U::swages, 20000}, {U::wages, 60000}},
       {{F::agi, 60000}, {F::deducp, 20000}}, 1518.13,
       {.xitded = 20000, .taxinc = 35340, .rt = 0.069}},
      // Itemized 6400 just above the spouses' standard 4370 + 1940 (the floor;
      // S(0.2) x 8000 is below it) = 6310, wages 40000 and 8000. Joint 48000
      // - 8740 - 4660 = 34600: 636 + 17500 x 6.9% = 1843.5. Both standard:
      // 33300 (1753.8) and 8000 - 1940 - 2330 = 3730 (28 + 930 x 2% = 46.6),
      // 1800.4. Both halves 3200: 34470 (636 + 17370 x 6.9% = 1834.53) and
      // 2470 (24.7), 1859.23. The couple keeps the lower, 1800.4 (halving
      // as soon as the itemized deductions passed 6310 gave 1843.5, and 100
      // more of deductions raised the tax by 43.1); calc.rt from the larger
      // share, 33300: 6.9%.
      {"2015 spouses keep both standard deductions", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 40000}, {U::swages, 8000}, {U::wages, 48000}},
       {{F::agi, 48000}, {F::deducp, 6400}}, 1800.4,
       {.stded = 6310, .xitded = 6400, .taxinc = 34600, .rt = 0.069}},
      // One spouse aged: exemptions 3 x 2330; the smaller share takes two.
      // Joint 60000 - 8740 - 6990 = 44270: 636 + 27170 x 6.9% = 2510.73.
      // Spouses 40000 - 4370 - 2330 = 33300 (1753.8) and 20000 -
      // 4000.000059604645 - 4660 = 11339.999940395355 (258 +
      // 1039.999940395355 x 5% = 309.99999701976776); the larger share's
      // rate 6.9%.
      {"2015 joint, one aged", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::pwages, 40000}, {U::swages, 20000},
        {U::wages, 60000}},
       {{F::agi, 60000}}, 2063.799997019768, {.exemp = 6990, .rt = 0.069}},
      // 1980 one earner: the joint standard min(2000, 3000.0001192) stands
      // in calc.stded. Joint taxable 20000 - 2000 - 2500 = 15500: 810 +
      // 1500 x 9% = 945. Spouses 20000 - 1000 - 1250 = 17750 (810 + 3750 x
      // 9% = 1147.5) and 0, more than the joint tax. 945 x 1.1; calc.rt that
      // of the joint return, 9%.
      {"1980 one earner", 1980,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 20000}, {U::wages, 20000}},
       {{F::agi, 20000}}, 1039.5, {.stded = 2000, .taxinc = 15500, .rt = 0.09}},
  };
  testing::run_state_cases(mttax, cases);
}

TEST(StateMontana, Credits) {
  const std::vector<StateCase> cases = {
      // Elderly credit: S(0.15) x 5000 = 750.0000298023224; 20000 - 6300 =
      // 13700 at 5%: 685 off; below 35000 kept whole: 65.0000298023224,
      // refunded.
      {"2015 elderly renter", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 65}, {U::hy, 20000}, {U::rentpaid, 5000}}, {},
       -65.00002980232239, {.pcred = 65.00002980232239, .credit = 65.00002980232239}},
      // 11799 - 6300 = 5499, midway between 4999 (2.4%) and 5999 (2.8%):
      // 2.6%, 142.974 off.
      {"2015 elderly renter, reduction rate interpolated", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 65}, {U::hy, 11799}, {U::rentpaid, 5000}}, {},
       -607.0260298023223, {.pcred = 607.0260298023223}},
      // 36250: midway between 35000 (1) and 37500 (0.4): 0.7 of (2000 -
      // 29950 x 5%) = 0.7 x 502.5.
      {"2015 elderly homeowner phased out", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 65}, {U::hy, 36250}, {U::proptax, 2000}}, {},
       -351.75, {.pcred = 351.75}},
      // 1990: 5000 - 4000 = 1000 in the first class (0%); at most 400.
      {"1990 elderly credit capped", 1990,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 65}, {U::hy, 5000}, {U::proptax, 1000}}, {},
       -400, {.pcred = 400}},
      // 1998: 34000 - 6300 = 27700 at 5%: 2000 - 1385, no phase-out share;
      // from 35000 nothing.
      {"1998 elderly credit", 1998,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 65}, {U::hy, 34000}, {U::proptax, 2000}}, {},
       -615, {.pcred = 615}},
      {"1998 elderly credit above 35000", 1998,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 65}, {U::hy, 35000}, {U::proptax, 2000}}, {}, 0,
       {.pcred = 0}},
      // 1981: the larger of S(0.15) x 2400 = 360.00001430511475 and 300 (not
      // their sum), less 12000 - 4000 = 8000 between (7999, 0.035) and
      // (8999, 0.039) at w = 0.001: 0.035004, 280.032; below the cap 150.
      {"1981 elderly credit", 1981,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 65}, {U::hy, 12000},
        {U::proptax, 300}, {U::rentpaid, 2400}},
       {}, -79.96801430511475, {.pcred = 79.96801430511475}},
      {"1980 no elderly credit", 1980,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 65}, {U::hy, 500}, {U::proptax, 600}}, {}, 0,
       {.pcred = 0}},
      // The credit starts at 62: the same at 62 (no taxpayer 65 or over),
      // none at 61; on a joint return either spouse's age counts.
      {"2015 renter 62", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 62}, {U::hy, 20000}, {U::rentpaid, 5000}}, {},
       -65.00002980232239, {.pcred = 65.00002980232239}},
      {"2015 renter 61", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 61}, {U::hy, 20000}, {U::rentpaid, 5000}}, {}, 0,
       {.pcred = 0}},
      {"2015 couple 62 and 50", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::agemax, 62}, {U::agemin, 50}, {U::hy, 20000},
        {U::rentpaid, 5000}},
       {}, -65.00002980232239, {.pcred = 65.00002980232239}},
      // 2007 homeowner credit, paid without tax: the property tax paid up
      // to 140, so 100 of a tax of 100 (it was 140 for any tax at all) and
      // 140 of a tax of 500.
      {"2007 homeowner credit, small tax", 2007, {{U::mstat, 1}, {U::txp, 1}, {U::proptax, 100}},
       {}, -100, {.credit = 100}},
      {"2007 homeowner credit at most 140", 2007,
       {{U::mstat, 1}, {U::txp, 1}, {U::proptax, 500}}, {}, -140, {.credit = 140}},
      // 2019 earned income credit: 3% of 1000.
      {"2019 earned income credit", 2019, {{U::mstat, 1}, {U::txp, 1}}, {{F::earncr, 1000}},
       -30, {.earncr = 30, .credit = 30}},
      // 2006 capital gain credit of a long-term gain of 10000: S(0.01) x
      // 10000 = 99.99999776482582 off the tax: 50000 - 3710 (the year's
      // published maximum) - 1980 = 44310: 543 + 29710 x 6.9% = 2592.99.
      {"2006 capital gain credit", 2006, {{U::mstat, 1}, {U::txp, 1}, {U::ltcg, 10000}},
       {{F::agi, 50000}, {F::capgn, 10000}}, 2492.9900022351742,
       {.taxinc = 44310, .credit = 99.99999776482582}},
      // 1980 investment credit S(0.2) x 100 and energy credit 50 off the
      // tax: 20000 - 1000 - 1250 = 17750: 810 + 3750 x 9% = 1147.5, x 1.1.
      {"1980 investment and energy credits", 1980,
       {{U::mstat, 1}, {U::txp, 1}, {U::invest, 100}, {U::energy, 50}}, {{F::agi, 20000}},
       1192.2499997019768, {.credit = 70.00000029802322}},
      // Credits beyond the tax are lost: 1980, taxable 3000 - S(0.15) x
      // 3000 - 1250 = 1299.9999821186066: 20 + 299.9999821186066 x 3%, x
      // 1.1 = 31.899999409937866, less the energy credit 50.
      {"1980 energy credit above the tax", 1980, {{U::mstat, 1}, {U::txp, 1}, {U::energy, 50}},
       {{F::agi, 3000}}, 0, {.credit = 50}},
  };
  testing::run_state_cases(mttax, cases);
}

// A single wage earner in 2019 through the whole program. Federal AGI
// 40000.001, standard deduction 12200, tax 970 + 18100.001 x 12% =
// 3142.00012. Montana: standard deduction min(4710, S(0.2) x 40000.001) =
// 4710 against the itemized federal tax 3142.00012; exemption 2510; taxable
// 32780.001: 31 + 46 + 84 + 116 + 160 + 246 = 683 + 14380.001 x 6.9% =
// 1675.220069.
TEST(StateMontana, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat pwages idtl\n"
      "1 2019 27 1 40000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "1675.22");    // state tax
  EXPECT_EQ(f[31], "40000.00");  // state income
  EXPECT_EQ(f[32], "2510.00");   // exemptions
  EXPECT_EQ(f[33], "4710.00");   // standard deduction
  EXPECT_EQ(f[35], "32780.00");  // taxable income
  EXPECT_EQ(f[40], "6.90");      // bracket rate
}

// ------------------------------------------------ through the whole program
//
// Schedules: 1990 2% to 1600, 3% to 3100, 4% to 6300, 5% to 9400, 6% to
// 12600, 7% to 15700, 8% to 22000 (1273 in all), 9% to 31400 (2119), 10% to
// 55000 (4479), 11% above, times the surtax 1.05. 2000: 2% to 2100 ... 8% to
// 29200 (1690), 9% to 41700 (2815), 10% to 73000 (5945), 11% above. From
// 2005 1% to 6% on the six tops of the year, 6.9% above: 2010 (2600 4600
// 6900 9400 12100 15600) 370 to 12100; 2019 (3100 5400 8200 11100 14300
// 18400) 277 to 11100, 437 to 14300, 683 to 18400; 2020 (3100 5500 8400
// 11300 14500 18700) 694 to 18700; 2021 (3100 5500 8400 11400 14600 18800)
// 698 to 18800.

// The federal income tax deducted is the tax after the nonrefundable credits,
// before the refundable credits and rebates (at most 5000 a taxpayer from
// 2005). A couple, wages 60000 and 40000, two children, mortgage interest
// 15000 and property tax 4000: Montana itemizes 19000 and the federal tax;
// exemptions for four. The spouses, 60000.0005 and 40000.0005, each take half
// the deductions; the smaller share one exemption, the larger the rest.
TEST(StateMontana, FederalTaxBeforeRefundableCredits) {
  testing::check_state_records(
      "year state mstat page sage depx dep17 dep18 pwages swages proptax mortgage",
      {
          // Federal 2021: 100000.001 - 25100 = 74900.001, 1990 + 55000.001 x
          // 12% = 8590 before the child credits (refundable) and the rebate.
          // 19000 + 8590 = 27590, halves 13795; exemptions 4 x 2580 = 10320.
          // 60000.0005 - 13795 - 7740 = 38465.0005: 698 + 19665.0005 x 6.9% =
          // 2054.885; 40000.0005 - 13795 - 2580 = 23625.0005: 698 + 4825.0005
          // x 6.9% = 1030.925; together 3085.81, below the joint 100000.001 -
          // 27590 - 10320 = 62090.001: 698 + 43290.001 x 6.9% = 3685.01.
          {"2021", "2021 27 2 40 40 2 2 2 60000 40000 4000 15000", "3085.81"},
          // Federal 2020: 75200.001, 1975 + 55450.001 x 12% = 8629, less the
          // child credit 4000: 4629 before the rebates. 23629, halves
          // 11814.5; exemptions 4 x 2560. 60000.0005 - 11814.5 - 7680 =
          // 40505.5005: 694 + 21805.5005 x 6.9% = 2198.5795; 40000.0005 -
          // 11814.5 - 2560 = 25625.5005: 694 + 6925.5005 x 6.9% = 1171.8595;
          // together 3370.44.
          {"2020", "2020 27 2 40 40 2 2 2 60000 40000 4000 15000", "3370.44"},
      });
}

// A dependent filer has his own exemption and the standard deduction. 2019,
// aged 17.
TEST(StateMontana, DependentFiler) {
  testing::check_state_records(
      "year state mstat page pwages intrec",
      {
          // Wages 8000, interest 2000: standard min(4710, 0.2 x 10000.001),
          // at least 2090: 2090 (the federal tax 165 itemized is less);
          // exemption 2510; 10000.001 - 4600 = 5400.001: 77.00.
          {"wages 8000 and interest 2000", "2019 27 8 17 8000 2000", "77.00"},
          // Interest 12000: standard S(0.2) x 12000.001 = 2400.0002 (the
          // federal tax 1114, 10% x 9700 + 12% x 1200 on 12000.001 - 1100,
          // itemized is less); 12000.001 - 2400.0002 - 2510 = 7090.0008: 77
          // + 1690.0008 x 3% = 127.70.
          {"interest 12000", "2019 27 8 17 0 12000", "127.70"},
      });
}

// The partial pension exclusion has no age test. Single 60, pensions 20000,
// interest 5000: federal income 25000.001, below the indexed 30000.
TEST(StateMontana, PensionExclusionAtAnyAge) {
  testing::check_state_records(
      "year state mstat page pensions intrec",
      {
          // 2019: 3600 x 1.193 = 4294.8 excluded: 20705.201; standard S(0.2)
          // x 20705.201 = 4141.0403 (the federal tax 1342 itemized is less);
          // 20705.201 - 4141.0403 - 2510 = 14054.1607: 277 + 2954.1607 x 5%
          // = 424.71.
          {"2019", "2019 27 1 60 20000 5000", "424.71"},
          // 2010: 3600 x 1.01111 = 3639.996 excluded: 21360.005; standard
          // 3990, exemption 2130: 15240.005: 370 + 3140.005 x 6% = 558.40.
          {"2010", "2010 27 1 60 20000 5000", "558.40"},
      });
}

// The elderly homeowner and renter credit starts at 62. 2019, single 63. The
// reduction: household income less 6300 times the rate of its class.
TEST(StateMontana, ElderlyCreditFrom62) {
  testing::check_state_records(
      "year state mstat page pwages rentpaid proptax",
      {
          // Wages 12000, rent 4000: tax 12000.001 - 2400.0002 - 2510 =
          // 7090.0008: 77 + 1690.0008 x 3% = 127.70, less 3% of the federal
          // earned income credit 529 - 7.65% x 3350.001 = 272.725: 8.18.
          // Credit S(0.15) x 4000 = 600.0000238 less 5700 x (2.4% + 0.4% x
          // 701 / 1000) = 152.7828: 447.2172. 127.70 - 8.18 - 447.22.
          {"renter", "2019 27 1 63 12000 4000 0", "-327.70"},
          // Wages 20000, property tax 1500: tax 20000.001 - 4000.0003 - 2510
          // = 13490.0007: 277 + 2390.0007 x 5% = 396.50. Credit 1500 - 13700
          // x 5% = 815.
          {"homeowner", "2019 27 1 63 20000 0 1500", "-418.50"},
      });
}

// 1984-1993 at most half of the benefits are taxed (the lesser of half of
// them and half of the income above the base).
TEST(StateMontana, SocialSecurityBefore1994) {
  testing::check_state_records(
      "year state mstat page sage intrec pensions gssi",
      {
          // Single 67, pensions 30000, benefits 24000: federal taxable
          // min(12000, 0.5 x 17000) = 8500, AGI 38500.001, federal tax
          // 6540.33 (the 1988 schedule scaled by the 1990 index on
          // 32400.001). Montana's taxable benefits the same 8500.0005:
          // 38500.0015; itemizing the federal tax (above 2360); exemptions 2
          // x 1260: 29439.67: 1273 + 7439.67 x 9% = 1942.57, x 1.05.
          {"1990 single", "1990 27 1 67 0 0 30000 24000", "2039.70"},
          // Couple 70 and 68, interest 60000, benefits 36000: federal
          // taxable min(18000, 0.5 x 46000) = 18000, AGI 78000.001, federal
          // tax 14582.56 on 67150.001. Montana: the interest of the aged
          // 1600 out; its worksheet min(18000, 0.5 x (78000.001 - 1600 -
          // 32000)) = 18000: 76400.001. Halves of the federal tax 7291.28;
          // two exemptions to each share: 38200.0005 - 7291.28 - 2520 =
          // 28388.72: 1273 + 6388.72 x 9% = 1847.98; twice, x 1.05.
          {"1990 couple", "1990 27 2 70 68 60000 0 36000", "3880.77"},
      });
}

// 1987-2002 the gains of the record (sales after 1986) have no exclusion. A
// couple, wages 60000, long-term gain 100000. The federal return itemizes
// the Montana tax of the pass before; Montana itemizes the federal tax. The
// spouses: 60000 + 50000.0005 and 50000.0005, one exemption each.
TEST(StateMontana, NoGainExclusion1987To2002) {
  testing::check_state_records(
      "year state mstat page sage pwages ltcg",
      {
          // 1990: federal tax 39813.76, halves 19906.88; exemptions 1260:
          // 110000.0005 - 19906.88 - 1260 = 88833.12: 4479 + 33833.12 x 11%
          // = 8200.64; 50000.0005 - 19906.88 - 1260 = 28833.12: 1273 +
          // 6833.12 x 9% = 1887.98; 10088.62 x 1.05.
          {"1990", "1990 27 2 40 40 60000 100000", "10593.06"},
          // 2000: federal 160000.001 - 9620.38 - 5600 = 144779.62: 15% x
          // 43850 + 28% x 929.62 + 20% x 100000 = 26837.79, halves
          // 13418.895; exemptions 1670: 94911.1055: 5945 + 21911.1055 x 11%
          // = 8355.22; 34911.1055: 1690 + 5711.1055 x 9% = 2204.00.
          {"2000", "2000 27 2 40 40 60000 100000", "10559.22"},
      });
}

}  // namespace
}  // namespace vorpel
