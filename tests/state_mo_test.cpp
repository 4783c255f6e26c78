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
// S(0.2) = 0.20000000298023224, S(0.5751) = 0.5751000046730042,
// S(0.8) = 0.800000011920929, S(0.03) = 0.029999999329447746.
// Tax on the 1977-2018 schedule with scale 1, at or above 9000:
// 315 + 6% of the rest (the nine brackets below: 15 + 20 + ... + 55 = 315).
// The 2019 schedule with scale a: 260 a + 5.4% of the income above 8000 a.

// The block members of one call.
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
  motax(run, data, comnew, c.law, calc);
  return calc;
}

TEST(StateMissouri, Exemptions) {
  const std::vector<Member> cases = {
      // Per taxpayer and per dependent: 1997 1200 and 400, 1998 1200 and
      // 1200, 1999-2017 2100 and 1200.
      {"1997 single", 1997, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 50000}}, 1200},
      {"1997 joint, two dependents", 1997, {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}},
       {{F::agi, 50000}}, 3200},
      {"1998 joint, two dependents", 1998, {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}},
       {{F::agi, 50000}}, 4800},
      {"2017 single", 2017, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 50000}}, 2100},
      // Head of household: 2000 + 400 x 1 (1990), 3500 + 1200 x 2 (2017).
      {"1990 head of household", 1990, {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}},
       {{F::agi, 50000}}, 2400},
      {"2017 head of household", 2017, {{U::mstat, 4}, {U::txp, 1}, {U::depx, 2}},
       {{F::agi, 50000}}, 5900},
      // Code 5 without dependents counts its taxpayers: 2 x 2100; with one
      // dependent the head-of-household amounts: 3500 + 1200.
      {"2010 code 5 without dependents", 2010, {{U::mstat, 5}, {U::txp, 2}},
       {{F::agi, 50000}}, 4200},
      {"2010 code 5 with a dependent", 2010, {{U::mstat, 5}, {U::txp, 2}, {U::depx, 1}},
       {{F::agi, 50000}}, 4700},
      {"2018 none", 2018, {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}}, {{F::agi, 50000}}, 0},
      // 2017: 500 more below 20000 of income.
      {"2017 single below 20000", 2017, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 15000}}, 2600},
      // Joint: shares 30000 + 0 and 10000; the smaller one below 20000.
      {"2017 joint, one share below 20000", 2017,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 30000}, {U::swages, 10000}, {U::wages, 40000}},
       {{F::agi, 40000}}, 4700},
      // Shares 15000 and 10000: 4200 + 2 x 500.
      {"2017 joint, both shares below 20000", 2017,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 15000}, {U::swages, 10000}, {U::wages, 25000}},
       {{F::agi, 25000}}, 5200},
      {"2017 dependent filer", 2017, {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}},
       {{F::agi, 15000}}, 0},
      // Social security deduction, with a taxpayer 62 or over: 2010 share
      // 0.65 of 10000 less the income above 100000 (joint): 6500 - 2000, with
      // 4200 for the couple.
      {"2010 social security exemption", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::agemax, 62}, {U::agemin, 58}},
       {{F::agi, 102000}, {F::ssagi, 10000}}, 8700},
      {"2010 social security exemption phased out", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::agemax, 62}, {U::agemin, 58}},
       {{F::agi, 110000}, {F::ssagi, 10000}}, 4200},
      // 2007, benefits 20000 of which 10000 taxable: 0.2 x 10000 + 2100;
      // under 62 none.
      {"2007 social security exemption", 2007,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 62}, {U::gssi, 20000}},
       {{F::agi, 30000}, {F::ssagi, 10000}}, 4100},
      {"2007 social security under 62", 2007,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 61.9}, {U::gssi, 20000}},
       {{F::agi, 30000}, {F::ssagi, 10000}}, 2100},
      // Pension exemption at any age to 2006: 1995 min(6000, 5000) when
      // income is at most 25000, with 1200; 8000 of pensions give 6000.
      {"1995 pension exemption", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 5000}}, {{F::agi, 20000}}, 6200},
      {"1995 pension exemption under 65", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 60}, {U::pensions, 5000}}, {{F::agi, 20000}},
       6200},
      {"1995 pension exemption at most 6000", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 60}, {U::pensions, 8000}}, {{F::agi, 20000}},
       7200},
      {"1995 pension exemption above the limit", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 5000}}, {{F::agi, 26000}}, 1200},
      {"1989 no pension exemption", 1989,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 5000}}, {{F::agi, 20000}}, 1200},
      // 1999-2006: min(6000, pensions) less the income above the limit,
      // dollar for dollar. 2003 joint at 35000: min(6000, 8000) - (35000 -
      // 32000) = 3000, with 2 x 2100. At 40000 the excess 8000 takes it all
      // (the whole 6000 stayed up to an excess of 6000 x 2, then fell to 0:
      // 10200 here before).
      {"2003 joint pension exemption reduced", 2003,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::pensions, 8000}}, {{F::agi, 35000}},
       7200},
      {"2003 joint pension exemption lost", 2003,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::pensions, 8000}}, {{F::agi, 40000}}, 4200},
      // 2003 single aged, pensions 10000: at 30900 the excess over 25000 is
      // 5900, 6000 - 5900 = 100 left; at 31100, 0. With 2100.
      {"2003 single pension exemption nearly gone", 2003,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 10000}}, {{F::agi, 30900}},
       2200},
      {"2003 single pension exemption gone", 2003,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 10000}}, {{F::agi, 31100}}, 2100},
      // Under 65 alike: at 30900, 100 left.
      {"2003 single under 65", 2003,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 64}, {U::pensions, 10000}}, {{F::agi, 30900}},
       2200},
      // From 2007 every pension is read as a private one, at any age. 2008:
      // social security exemption 0.35 x 5000 = 1750; pensions min(6000,
      // 10000) less the income without benefits above 25000, 35000 - 25000:
      // nothing. 2100 + 1750.
      {"2008 pension and social security exemptions", 2008,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 65}, {U::pensions, 10000},
        {U::gssi, 20000}},
       {{F::agi, 40000}, {F::ssagi, 5000}}, 3850},
      // Under 62 the same private pension exemption: min(6000, 10000) less
      // the income without benefits above 25000, 30000 - 5000 - 25000 = 0:
      // 6000 + 2100.
      {"2008 under 62: private pension exemption", 2008,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 61}, {U::pensions, 10000}, {U::gssi, 20000}},
       {{F::agi, 30000}, {F::ssagi, 5000}}, 8100},
      // 2011, aged, pensions 50000 at income 60000: 6000 less 35000, none
      // (read as a public pension it was min(34141, 0.8 x 50000)): 2100.
      {"2011 pension exemption", 2011,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 70}, {U::pensions, 50000}},
       {{F::agi, 60000}}, 2100},
      // 2019, income 90000: the private pension exemption 6000 less the
      // income above 25000, none at 70 or at 62; no personal exemption from
      // 2018.
      {"2019 pension exemption reduced", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 70}, {U::pensions, 50000}},
       {{F::agi, 90000}}, 0},
      {"2019 pension exemption at 62", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 62}, {U::pensions, 50000}}, {{F::agi, 90000}},
       0},
      // Under 62: min(6000, 10000) less 28000 - 25000: 3000.
      {"2019 under 62: private pension exemption", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::agemax, 61}, {U::pensions, 10000}}, {{F::agi, 28000}},
       3000},
      // Aged, social security deduction 20000 and the private pension
      // exemption 6000 (income without benefits 10000).
      {"2019 private pension beside social security", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::agemax, 70}, {U::pensions, 10000},
        {U::gssi, 40000}},
       {{F::agi, 30000}, {F::ssagi, 20000}}, 26000},
      // 2019 joint: social security exemption 10000 x 1; pensions 6000 less
      // the income without benefits above 32000, 80000 - 32000: none.
      {"2019 joint social security, no pension exemption", 2019,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::agemax, 70}, {U::agemin, 68},
        {U::pensions, 20000}, {U::gssi, 20000}},
       {{F::agi, 90000}, {F::ssagi, 10000}}, 10000},
      // A dependent filer gets none of them.
      {"2019 dependent filer", 2019,
       {{U::mstat, 1}, {U::txp, 0}, {U::nold, 1}, {U::pensions, 5000}, {U::depfiler, 1}},
       {{F::agi, 10000}}, 0},
  };
  for (const Member& c : cases) EXPECT_DOUBLE_EQ(call(c).exemp, c.want) << c.name;
}

TEST(StateMissouri, DeductionsAndTax) {
  // A 1992 couple's social security tax on wages 140000 and 20000: 6.2% x
  // (55500 + 20000) = 4681, here 7.65% of the wages to the wage base less
  // 1.45% of them in single precision, as the payroll tax holds them
  // (4681.00003); their Medicare tax up to its wage base, 1887.90 + 290.
  const double oasdi92 = 0.0765 * 75500 - S(0.0145f) * 75500;
  const double medicare92 = S(0.0145f) * 130200 + S(0.0145f) * 20000;
  const std::vector<StateCase> cases = {
      // A federal non-itemizer takes the federal standard deduction:
      // 50000 - 6300 - 2100 = 41600: 315 + 32600 x 6%.
      {"2015 standard deduction", 2015, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}, {F::zbr, 6300}, {F::deducp, 9000}}, 2271,
       {.exemp = 2100, .stded = 6300, .xitded = 0, .taxinc = 41600, .rt = 0.06}},
      // A federal itemizer: payroll tax 7.65% x 50000 = 3825 (below 7347) +
      // 15000 - state tax 2000 = 16825; federal tax 5000 (at most 5000).
      // 50000 - 21825 - 2100 = 26075: 315 + 17075 x 6%.
      {"2015 itemizer", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 50000}, {U::pwages, 50000}, {U::sttax, 2000}},
       {{F::agi, 50000}, {F::cded, 1}, {F::deducp, 15000}, {F::taxbc, 5000}}, 1339.5,
       {.stded = 0, .xitded = 16825, .taxinc = 26075}},
      // A dependent filer deducts his payroll tax as well, up to the maximum
      // of one taxpayer: 3825 + 15000 - 2000 = 16825 (not 13000); no
      // exemption, federal tax 5000: 50000 - 16825 - 5000 = 28175: 315 +
      // 19175 x 6% = 1465.50.
      {"2015 dependent filer itemizer", 2015,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::wages, 50000}, {U::pwages, 50000},
        {U::sttax, 2000}},
       {{F::agi, 50000}, {F::cded, 1}, {F::deducp, 15000}, {F::taxbc, 5000}}, 1465.5,
       {.exemp = 0, .stded = 0, .xitded = 16825, .taxinc = 28175}},
      // On the run that forces itemizing (zbr 0) the federal standard
      // deduction is zbrst 6300; Missouri's itemized deductions 3825 + 6000
      // - 5000 = 4825 are smaller, so the larger 6300 is taken: 50000 -
      // 6300 - 5000 - 2100 = 36600: 315 + 27600 x 6%.
      {"2015 itemizer below the standard deduction", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 50000}, {U::pwages, 50000}, {U::sttax, 5000}},
       {{F::agi, 50000}, {F::cded, 1}, {F::zbr, 0}, {F::zbrst, 6300}, {F::deducp, 6000},
        {F::taxbc, 5000}},
       1971,
       {.stded = 6300, .xitded = 4825, .taxinc = 36600}},
      // The social security tax added is at most 6.2% of the wage base per
      // taxpayer, the Medicare tax (1.45%, the program's single-precision
      // rate) coming on top (re-derived: the whole payroll tax was capped).
      // 1992 3441 and the Medicare tax up to its wage base 130200, 1887.90:
      // 200000 - 15328.90 - 1200 = 183471.10: 315 + 174471.10 x 6%.
      {"1992 payroll tax at the wage base", 1992,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 200000}, {U::pwages, 200000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deducp, 10000}},
       315 + (200000 - (13441 + S(0.0145f) * 130200) - 1200 - 9000) * 0.06,
       {.xitded = 13441 + S(0.0145f) * 130200,
        .taxinc = 200000 - (13441 + S(0.0145f) * 130200) - 1200}},
      // 2007 6045 and the Medicare tax on all the wages, 2900: 200000 -
      // 18945 - 2100 = 178955: 315 + 169955 x 6% = 10512.30.
      {"2007 payroll tax at the wage base", 2007,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 200000}, {U::pwages, 200000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deducp, 10000}},
       315 + (200000 - (16045 + S(0.0145f) * 200000) - 2100 - 9000) * 0.06,
       {.xitded = 16045 + S(0.0145f) * 200000,
        .taxinc = 200000 - (16045 + S(0.0145f) * 200000) - 2100}},
      // 1992 joint, wages 140000 and 20000: the social security tax of each
      // spouse, 6.2% x 55500 = 3441 and 6.2% x 20000 = 1240 (4681, within
      // the cap 2 x 3441), the Medicare tax of each up to its wage base:
      // 1.45% x 130200 = 1887.90 and 1.45% x 20000 = 290 (the payroll tax
      // counts 1.45% of the 9800 above the base too: none of it is
      // deducted; before, 7001 capped at 6882 was). xitded 10000 + 6858.90
      // = 16858.90; exemptions 2 x 1200:
      // taxable 140741.10. The spouses' shares 7/8 and 1/8 both pass 9000:
      // 2 x 315 + 6% x (140741.10 - 18000) = 6% x 140741.10 - 450, below the
      // joint 6% x 140741.10 - 225.
      {"1992 joint: each spouse's Medicare tax up to its wage base", 1992,
       {{U::mstat, 2}, {U::txp, 2}, {U::wages, 160000}, {U::pwages, 140000}, {U::swages, 20000}},
       {{F::agi, 160000}, {F::cded, 1}, {F::deducp, 10000}},
       0.06 * (160000 - (10000 + oasdi92 + medicare92) - 2400) - 450,
       {.xitded = 10000 + oasdi92 + medicare92,
        .taxinc = 160000 - (10000 + oasdi92 + medicare92) - 2400}},
      // 1991 the whole employee tax at most the year's maximum 5123: 7.65%
      // x 53400 + 1.45% x 146600 = 6210.80, capped: 200000 - 15123 - 1200 =
      // 183677: 315 + 174677 x 6% = 10795.62.
      {"1991 the whole payroll tax capped", 1991,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 200000}, {U::pwages, 200000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deducp, 10000}}, 10795.62,
       {.xitded = 15123, .taxinc = 183677}},
      // 2021 8853.60 + 2900: 200000 - 21753.6 = 178246.4 on the 2019
      // schedule scaled 1.088: 282.88 + (178246.4 - 8704) x 5.4% = 282.88 +
      // 9155.2896.
      {"2021 payroll tax at the wage base", 2021,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 200000}, {U::pwages, 200000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deducp, 10000}},
       282.88 + (200000 - (18853.6 + S(0.0145f) * 200000) - 8704) * 0.054,
       {.xitded = 18853.6 + S(0.0145f) * 200000,
        .taxinc = 200000 - (18853.6 + S(0.0145f) * 200000), .rt = 0.054}},
      // 2011 self-employment tax 10000 (the payroll tax; capped at 4486):
      // 4486 + 10000 less S(0.5751) x 10000 = 5751.000046730042:
      // 8734.999953269958. 50000 - 8734.999953269958 - 2100 =
      // 39165.00004673004: 315 + 30165.00004673004 x 6%.
      {"2011 self-employment tax", 2011, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}, {F::cded, 1}, {F::deducp, 10000}, {F::setax, 10000}},
       2124.9000028038026, {.xitded = 8734.999953269958}},
      // 1993: the whole tax up to 11058 per taxpayer: min(10000, 3571) +
      // 10000 - 10000. 50000 - 3571 - 1200 = 45229: 315 + 36229 x 6%.
      {"1993 self-employment tax", 1993, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}, {F::cded, 1}, {F::deducp, 10000}, {F::setax, 10000}}, 2488.74,
       {.xitded = 3571, .taxinc = 45229}},
      // 2005 above the threshold 145950: the state tax left by the
      // limitation. Limited deductions 5000 + 10000 + 20000 = 35000; r =
      // min(S(0.8) x 35000, S(0.03) x 54050) = 1621.4999637566507; stax =
      // 10000 x (35000 - r) / 35000 = 9536.71429606953. Itemized 35000 -
      // 10000 - 1621.5 (federal) + (10000 - stax) = 23841.785703930473.
      // 200000 - that - 2100 = 174058.21429606952: 315 + 165058.21429606952
      // x 6%.
      {"2005 state tax left by the limitation", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 10000}, {U::proptax, 5000},
        {U::mortgage, 20000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deducp, 35000}, {F::dedphs, 1621.5}},
       10218.492857764171, {.xitded = 23841.785703930473}},
      // From 2018 the state and local taxes of the federal deduction are
      // capped at 10000; the state income tax that comes off is its
      // proportion of the capped taxes. Single, wages 80000: payroll tax
      // 7.65% x 80000 = 6120 (below 8240); mortgage 10000; federal 20000.
      // State tax 4000 and property tax 8000: 4000 x 10000 / 12000 =
      // 3333.333333333333 comes off (not the whole 4000, which would take
      // 2000 of property tax with it): 6120 + 20000 - 3333.333333333333 =
      // 22786.666666666668. 80000 - 22786.666666666668 = 57213.33333333333:
      // 273.78 + (57213.33333333333 - 8424) x 5.4% = 2908.404.
      {"2019 taxes above the cap", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 80000}, {U::pwages, 80000}, {U::sttax, 4000},
        {U::proptax, 8000}, {U::mortgage, 10000}},
       {{F::agi, 80000}, {F::cded, 1}, {F::zbr, 12200}, {F::deducp, 20000}}, 2908.404,
       {.xitded = 22786.666666666668, .taxinc = 57213.33333333333}},
      // Taxes exactly at the cap (4000 + 6000): the whole state tax,
      // 6120 + 20000 - 4000 = 22120; 273.78 + (57880 - 8424) x 5.4%.
      {"2019 taxes at the cap", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 80000}, {U::pwages, 80000}, {U::sttax, 4000},
        {U::proptax, 6000}, {U::mortgage, 10000}},
       {{F::agi, 80000}, {F::cded, 1}, {F::zbr, 12200}, {F::deducp, 20000}}, 2944.404,
       {.xitded = 22120, .taxinc = 57880}},
      // State tax 20000 alone: 20000 x 10000 / 20000 = 10000, the whole
      // federal 10000, comes off, leaving the payroll tax 6120 (the whole
      // 20000 left nothing). 6120 is below the standard deduction 12200:
      // 273.78 + (67800 - 8424) x 5.4%.
      {"2019 state tax alone above the cap", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 80000}, {U::pwages, 80000}, {U::sttax, 20000}},
       {{F::agi, 80000}, {F::cded, 1}, {F::zbr, 12200}, {F::deducp, 10000}}, 3480.084,
       {.xitded = 6120, .taxinc = 67800}},
      // Federal tax deduction: 2021 keeps the child care, earned income and
      // child credits in; 25% at income 30000: 3000 x 0.25 = 750. 30000 -
      // 12550 - 750 = 16700: 282.88 + (16700 - 8704) x 5.4%.
      {"2021 federal tax before the child credits", 2021, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 30000}, {F::zbr, 12550}, {F::taxbc, 3000}, {F::chcr, 500}, {F::earncr, 200},
        {F::chcred, 1000}},
       714.664, {.taxinc = 16700}},
      // 2020 takes them off: (3000 - 1700) x 0.25 = 325. 30000 - 12400 -
      // 325 = 17275: 1.073 x 260 + (17275 - 8584) x 5.4%.
      {"2020 federal tax after the credits", 2020, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 30000}, {F::zbr, 12400}, {F::taxbc, 3000}, {F::chcr, 500}, {F::earncr, 200},
        {F::chcred, 1000}},
       748.294, {.taxinc = 17275}},
      // The share is 35% up to 25000 inclusive: 25000 - 12200 - 350 =
      // 12450: 273.78 + (12450 - 8424) x 5.4%.
      {"2019 federal tax share at 25000", 2019, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 25000}, {F::zbr, 12200}, {F::taxbc, 1000}}, 491.184, {.taxinc = 12450}},
      // Above it 25%: 25000.5 - 12200 - 250 = 12550.5: 273.78 + 4126.5 x
      // 5.4%.
      {"2019 federal tax share above 25000", 2019, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 25000.5}, {F::zbr, 12200}, {F::taxbc, 1000}}, 496.611, {.taxinc = 12550.5}},
      // Above 125000 nothing: 130000 - 12200 = 117800: 273.78 + 109376 x
      // 5.4%.
      {"2019 no federal tax deduction above 125000", 2019, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 130000}, {F::zbr, 12200}, {F::taxbc, 30000}}, 6180.084, {.taxinc = 117800}},
      // 2019 10 percent of business income (re-derived: it was 5): the
      // business columns of both spouses less a loss entered as negative
      // wages, 50000 + 30000 - 10000 = 70000: 7000. 70000 - 12200 - 7000 =
      // 50800. The spouses' shares of income are 35000 each (no wages):
      // 25400 each, 1.053 x 260 + (25400 - 8424) x 5.4% = 1190.484, twice
      // 2380.968, below the tax on 50800.
      {"2019 business income deduction", 2019,
       {{U::mstat, 2}, {U::txp, 2}, {U::pbusinc, 50000}, {U::sbusinc, 30000},
        {U::schedc, -10000}},
       {{F::agi, 70000}, {F::zbr, 12200}}, 2380.968, {.taxinc = 50800}},
      // A net loss deducts nothing: 70000 - 12200 = 57800.
      {"2019 business loss", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::pbusinc, 2000}, {U::scorp, -5000}},
       {{F::agi, 70000}, {F::zbr, 12200}}, 2940.084, {.taxinc = 57800}},
      // 2018 5 percent (re-derived: it was none): 3500. 70000 - 12000 -
      // 3500 = 54500: 1.028 x 315 + (54500 - 9252) x 5.9% = 2993.452.
      {"2018 business income deduction of 5 percent", 2018,
       {{U::mstat, 1}, {U::txp, 1}, {U::pbusinc, 70000}},
       {{F::agi, 70000}, {F::zbr, 12000}}, 2993.452, {.taxinc = 54500}},
      // 2017 none: 70000 - 6350 - 2100 = 61550: 1.008 x 315 + (61550 -
      // 9072) x 6% = 317.52 + 3148.68 = 3466.20.
      {"2017 no business income deduction", 2017,
       {{U::mstat, 1}, {U::txp, 1}, {U::pbusinc, 70000}},
       {{F::agi, 70000}, {F::zbr, 6350}}, 3466.2, {.taxinc = 61550}},
      // 1993: no cap on the federal tax: 60000 - 3700 - 8000 - 1200 = 47100:
      // 315 + 38100 x 6%.
      {"1993 federal tax without cap", 1993, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 60000}, {F::zbr, 3700}, {F::taxbc, 8000}}, 2601, {.taxinc = 47100}},
      // 1994: at most 5000: 60000 - 3800 - 5000 - 1200 = 50000.
      {"1994 federal tax capped", 1994, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 60000}, {F::zbr, 3800}, {F::taxbc, 8000}}, 2775, {.taxinc = 50000}},
      // The federal minimum taxes are federal income tax: 1993, a regular
      // tax of 6000 and an alternative minimum tax of 2000 deduct 8000, as
      // above: 47100.
      {"1993 federal tax with the minimum tax", 1993, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 60000}, {F::zbr, 3700}, {F::taxbc, 6000}, {F::almtax, 2000}}, 2601,
       {.taxinc = 47100}},
      // 1980: a regular tax of 6000, the add-on minimum tax 1500 and the
      // alternative minimum tax 500: 60000 - 2300 - 8000 - 1200 = 48500: 315
      // + 39500 x 6%.
      {"1980 federal tax with the minimum taxes", 1980, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 60000}, {F::zbr, 2300}, {F::taxbc, 6000}, {F::addmin, 1500}, {F::almtax, 500}},
       2685, {.taxinc = 48500}},
      // Joint: taxable 50000 - 12600 - 4200 = 33200 (joint tax 315 + 24200
      // x 6% = 1767); shares 40000 and 10000 of income: 26560 and 6640;
      // 315 + 17560 x 6% = 1368.6 and 165 + 640 x 4.5% = 193.8. The shares
      // stand, and the larger share's rate, 6%.
      {"2015 joint shares", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 40000}, {U::swages, 10000}, {U::wages, 50000}},
       {{F::agi, 50000}, {F::zbr, 12600}}, 1562.4, {.taxinc = 33200, .rt = 0.06}},
      // 2018: top rate 5.9, scale 1.028: 60000 - 12000 = 48000: 1.028 x 315
      // + (48000 - 9252) x 5.9% = 323.82 + 2286.132.
      {"2018 top rate 5.9", 2018, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 60000}, {F::zbr, 12000}}, 2609.952, {.taxinc = 48000, .rt = 0.059}},
      // 2017 after it: top rate 6, scale 1.008: 60000 - 6350 - 2100 = 51550:
      // 317.52 + (51550 - 9072) x 6%.
      {"2017 top rate 6", 2017, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 60000}, {F::zbr, 6350}}, 2866.2, {.taxinc = 51550, .rt = 0.06}},
      // Taxable income below 100 x 1.053 = 105.3 bears no tax.
      {"2019 taxable income below 100 scaled", 2019, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 12305}, {F::zbr, 12200}}, 0, {.taxinc = 105, .rt = 0.015}},
      // 106 does: 1.5% x 106.
      {"2019 taxable income at 106", 2019, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 12306}, {F::zbr, 12200}}, 1.59, {.taxinc = 106}},
  };
  testing::run_state_cases(motax, cases);
}

TEST(StateMissouri, PropertyTaxCredit) {
  // An aged unit without income (no tax): the credit is refunded whole.
  const auto aged = [](double mstat, double hy, double rent, double proptax) {
    return std::vector<std::pair<U, double>>{{U::mstat, mstat}, {U::txp, mstat == 2 ? 2.0 : 1.0},
                                             {U::nold, 1},      {U::hy, hy},
                                             {U::rentpaid, rent}, {U::proptax, proptax}};
  };
  const std::vector<StateCase> cases = {
      // Rent 3000: S(0.2) x 3000 = 600.0000089406967 (below 750), in full up
      // to the base 14300.
      {"2015 renter at the base", 2015, aged(1, 14300, 3000, 0), {}, -600.0000089406967,
       {.pcred = 600.0000089406967, .credit = 600.0000089406967}},
      // Just above the base, the first band: 1 x 14400 x 0.0625 / 100 = 9.
      {"2015 renter in the first band", 2015, aged(1, 14400, 3000, 0), {}, -591.0000089406967,
       {.pcred = 591.0000089406967}},
      // At base + one step the second band: 2 x 14600 x 0.0625 / 100 = 18.25.
      {"2015 renter in the second band", 2015, aged(1, 14600, 3000, 0), {}, -581.7500089406967,
       {.pcred = 581.7500089406967}},
      // A homeowner of the whole year from 2008: limit 30000, 54 bands; the
      // tax paid counts to 1100. Band (20000 - 14300) / 300 = 19: 20 x 20000
      // x 0.0625 / 100 = 250 off 1000.
      {"2015 homeowner", 2015, aged(1, 20000, 0, 1000), {}, -750, {.pcred = 750}},
      {"2015 homeowner, smaller tax", 2015, aged(1, 20000, 0, 500), {}, -250, {.pcred = 250}},
      // At the base: property tax 1500 counts to 1100.
      {"2015 homeowner at the cap", 2015, aged(1, 14000, 0, 1500), {}, -1100, {.pcred = 1100}},
      // Rent and property tax: an owner of part of the year, whose rent and
      // tax count to 750 (S(0.2) x 3000 + 1500).
      {"2015 owner of part of the year", 2015, aged(1, 14000, 3000, 1500), {}, -750,
       {.pcred = 750}},
      // 2007: 750 for owners too.
      {"2007 homeowner", 2007, aged(1, 10000, 0, 1500), {}, -750, {.pcred = 750}},
      // At 29999: band 52, 53 x 29999 x 0.0625 / 100 = 993.716875 off 1000.
      {"2015 homeowner near the limit", 2015, aged(1, 29999, 0, 1000), {}, -6.283125,
       {.pcred = 6.283125}},
      // The limit itself is within it: band 52 (the last reaches the limit),
      // 53 x 30000 x 0.0625 / 100 = 993.75 off 1100; a cent above nothing.
      {"2015 homeowner at the limit", 2015, aged(1, 30000, 0, 1100), {}, -106.25,
       {.pcred = 106.25}},
      {"2015 homeowner above the limit", 2015, aged(1, 30000.01, 0, 1100), {}, 0, {.pcred = 0}},
      // Renter at the limit 27500: band 44, 45 x 27500 x 0.0625 / 100 =
      // 773.4375 takes the 600 counted.
      {"2015 renter at the limit", 2015, aged(1, 27500, 3000, 0), {}, 0, {.pcred = 0}},
      // 1995: base 4300, steps of 200; 14000 would be band 48, the last band
      // (44) reaches the limit 15000: 45 x 14000 x 0.0625 / 100 = 393.75.
      {"1995 renter in the last band", 1995, aged(1, 14000, 3000, 0), {}, -206.25000894069672,
       {.pcred = 206.25000894069672}},
      // 2019 limit 20000: at 20000 band 19, 20 x 20000 x 0.0625 / 100 = 250
      // off; above it nothing. 2018 (limit 27500): the same 250 off.
      {"2019 renter at the limit", 2019, aged(1, 20000, 3000, 0), {}, -350.0000089406967,
       {.pcred = 350.0000089406967}},
      {"2019 renter above the limit", 2019, aged(1, 20000.01, 3000, 0), {}, 0, {.pcred = 0}},
      {"2018 renter", 2018, aged(1, 20000, 3000, 0), {}, -350.0000089406967,
       {.pcred = 350.0000089406967}},
      // Joint renters from 2008: 2000 off household income; 18000 is band
      // 12: 13 x 18000 x 0.0625 / 100 = 146.25.
      {"2015 joint renters", 2015, aged(2, 20000, 3000, 0), {}, -453.7500089406967,
       {.pcred = 453.7500089406967}},
      // Joint homeowners: 4000 off; 16000 is band 5: 6 x 16000 x 0.0625 /
      // 100 = 60 off the 600 paid.
      {"2015 joint homeowners", 2015, aged(2, 20000, 0, 600), {}, -540, {.pcred = 540}},
      // A couple that paid rent and property tax owned its home only part of
      // the year: the renters' 2000 off, not 2000 and 4000 both. 18000 is
      // band 12: 146.25 off the 750 counted (S(0.2) x 3000 + 600, cut to
      // 750).
      {"2015 joint, rent and property tax", 2015, aged(2, 20000, 3000, 600), {}, -603.75,
       {.pcred = 603.75}},
      // To 1988 a couple subtracts 500: 4500, band 1: 2 x 4500 x 0.0625 /
      // 100 = 5.625.
      {"1988 joint renters", 1988, aged(2, 5000, 3000, 0), {}, -594.3750089406967,
       {.pcred = 594.3750089406967}},
      // No one aged: no credit.
      {"2015 not aged", 2015,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 10000}, {U::rentpaid, 3000}}, {}, 0,
       {.pcred = 0, .credit = 0}},
      // 1978: at most the tax. Income 5000 less 2200 and 1200: 1600, 15 +
      // 600 x 2% = 27; credit S(0.2) x 1000 = 200.00000298023224 cut to 27.
      {"1978 credit limited to the tax", 1978, aged(1, 4000, 1000, 0),
       {{F::agi, 5000}, {F::zbr, 2200}}, 0, {.pcred = 27, .credit = 27}},
      // From 1979 refundable: 27 - 200.00000298023224.
      {"1979 credit refundable", 1979, aged(1, 4000, 1000, 0),
       {{F::agi, 5000}, {F::zbr, 2200}}, -173.00000298023224,
       {.pcred = 200.00000298023224}},
      // Taxable income below 100 x scale: no tax, the credit still paid.
      // 2019: 12300 - 12200 = 100 < 105.3.
      {"2019 no tax, credit paid", 2019, aged(1, 14300, 3000, 0),
       {{F::agi, 12300}, {F::zbr, 12200}}, -600.0000089406967, {.taxinc = 100}},
  };
  testing::run_state_cases(motax, cases);
}

// A single wage earner in 2019 through the whole program. Federal AGI
// 40000.001 (the mapping adds 0.001 of dividends), standard deduction 12200,
// taxable 27800.001, tax before credits 970 + 18100.001 x 12% = 3142.00012.
// Missouri: standard deduction 12200; federal tax deduction 25% of
// 3142.00012 = 785.50003; taxable 40000.001 - 12985.50003 = 27014.50097;
// scale 1.053: 273.78 + (27014.50097 - 8424) x 5.4% = 1277.66705238. The
// itemizing pass (payroll tax 3060 in place of 12200) loses more federally
// than it saves.
TEST(StateMissouri, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat pwages idtl\n"
      "1 2019 26 1 40000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "1277.67");    // state tax
  EXPECT_EQ(f[31], "40000.00");  // state income
  EXPECT_EQ(f[32], ".00");       // exemptions
  EXPECT_EQ(f[33], "12200.00");  // standard deduction
  EXPECT_EQ(f[35], "27014.50");  // taxable income
  EXPECT_EQ(f[40], "5.40");      // bracket rate
}

// Single filers through the whole program (state tax, column 5).
TEST(StateMissouri, RetireesAndItemizersThroughTheProgram) {
  struct Case {
    const char* name;
    const char* record;  // year page pwages pensions gssi
    const char* tax;
  };
  const std::vector<Case> cases = {
      // 1996, wages 150000.001 with dividends: the federal return itemizes
      // its state income tax. Missouri's itemized deductions: the social
      // security tax up to 3887 and the Medicare tax 1.45% x 150000 = 2175
      // (re-derived: the whole payroll tax was capped at 3887), the state
      // income tax coming off (with the part of the federal limitation it
      // bore): 6062, above the federal standard deduction 4000. Federal tax
      // deduction 5000, exemption 1200: taxable 137738.001, 315 +
      // 128738.001 x 6% = 8039.28.
      {"1996 itemizer, the Medicare tax above the cap", "1996 40 150000 0 0", "8039.28"},
      // 2019, pensions 30000, social security 20000: federal AGI 39600.001
      // with 9600 of the benefits. Standard deduction 12200, federal tax
      // deduction 25% x 3094 = 773.5. The pensions are read as private: 6000
      // less the income without benefits above 25000 (5000): 1000. At 61
      // taxable 25626.501: 260 x 1.053 + (25626.501 - 8424) x 5.4% = 273.78
      // + 928.935.
      {"2019 at 61", "2019 61 0 30000 20000", "1202.72"},
      // At 62 the social security deduction 9600 too: 16026.501: 273.78 +
      // 7602.501 x 5.4% = 684.315.
      {"2019 at 62", "2019 62 0 30000 20000", "684.32"},
  };
  for (const Case& c : cases) {
    const auto e = testing::run_text(
        std::string("vorpelid year page pwages pensions gssi state mstat idtl\n1 ") + c.record +
        " 26 1 2\n");
    ASSERT_EQ(e.stop, 0) << e.out << e.err;
    const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
    ASSERT_GE(f.size(), 5u) << e.out;
    EXPECT_EQ(f[4], c.tax) << c.name;
  }
}

// The payroll tax a federal itemizer adds, through the whole program (the
// federal return itemizes Missouri's income tax; the mapping adds 0.001 of
// dividends). 2007, single, aged 35: the social security tax at most 6045
// (6.2% of the wage base 97500), the Medicare tax, 1.45% of all the wages,
// on top; the federal tax deducted is 5000, the exemption 2100; 315 up to
// 9000, 6% above.
TEST(StateMissouri, PayrollTaxThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page pwages mortgage proptax",
      {
          // Wages 120000: 6045 + 1740 = 7785 (the state income tax comes
          // off again): 120000.001 - 7785 - 5000 - 2100 = 105115.001: 315 +
          // 96115.001 x 6% = 6081.90.
          {"wages above the wage base", "2007 26 1 35 120000 0 0", "6081.90"},
          // Wages 90000, mortgage interest 8000, property tax 3000: 6.2% x
          // 90000 = 5580 + 1.45% x 90000 = 1305, and 11000: 17885.
          // 90000.001 - 17885 - 7100 = 65015.001: 315 + 56015.001 x 6% =
          // 3675.90.
          {"wages below the wage base", "2007 26 1 35 90000 8000 3000", "3675.90"},
      });
}

// Pensions at any age and the business income deduction, through the whole
// program (the mapping adds 0.001 of dividends).
TEST(StateMissouri, PensionsAndBusinessIncomeThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page pwages pensions pbusinc scorp",
      {
          // 2003, single 64, wages 5000, pensions 10000: federal taxable
          // 15000 - 4750 - 3050 = 7200: 700 + 200 x 15% = 730. Missouri:
          // 15000 - 4750 - 730 - 2100 - 6000 (pensions, income within
          // 25000) = 1420: 15 + 420 x 2% = 23.40.
          {"2003 pension exemption at 64", "2003 26 1 64 5000 10000 0 0", "23.40"},
          // 1995, single 60, wages 10000, pensions 6000: federal taxable
          // 16000 - 3900 - 2500 = 9600 at 15% = 1440. Missouri: 16000 - 3900
          // - 1440 - 1200 - 6000 = 3460: 60 + 460 x 3% = 73.80.
          {"1995 pension exemption at 60", "1995 26 1 60 10000 6000 0 0", "73.80"},
          // The same at 66: the same 6000 of pensions. Federal: standard
          // deduction 3900 + 950, taxable 8650 at 15% = 1297.50, less the
          // credit for the elderly 15% x (5000 - (16000.001 - 7500) / 2) =
          // 112.499925: 1185.000225. Missouri: 16000.001 - 4850 -
          // 1185.000225 - 1200 - 6000 = 2765.000775: 35 + 765.000775 x 2.5% =
          // 54.125019.
          {"1995 pension exemption at 66", "1995 26 1 66 10000 6000 0 0", "54.13"},
          // 2019, single, business income 80000: federal AGI 80000 - half the
          // self-employment tax (73880 x 15.3% / 2 = 5651.82) = 74348.18;
          // business income deduction 20% x (74348.18 - 12200) = 12429.636
          // (below 20% of the 74348.18 of business income); taxable
          // 49718.544: 4543 + 10243.544 x 22% = 6796.58. Missouri: 74348.18
          // - 12200 - 15% x 6796.58 (1019.49) - 10% x 80000 (8000; re-derived:
          // it was 5%) = 53128.69: 273.78 + 44704.69 x 5.4% = 2687.83.
          {"2019 business income", "2019 26 1 40 0 0 80000 0", "2687.83"},
          // 2019, single, S corporation profits 100000: federal taxable
          // 100000 - 12200 - 20% x 87800 = 70240: 4543 + 30765 x 22% =
          // 11311.30. Missouri (income 100000, share 15%): 100000 - 12200 -
          // 1696.695 - 10000 (10%, re-derived: it was 5%) = 76103.305: 273.78
          // + 67679.305 x 5.4% = 3928.46.
          {"2019 S corporation profits", "2019 26 1 40 0 0 0 100000", "3928.46"},
          // Business income 50000, 2018 and 2019: self-employment tax 50000 x
          // 92.35% x 15.3% = 7064.775, half of it deducted: federal AGI
          // 46467.6135; business income deduction 20% x (46467.6135 - the
          // standard deduction).
          // 2018: 20% x 34467.6135 = 6893.5227, taxable 27574.0908: 952.50 +
          // 18049.0908 x 12% = 3118.391. Missouri, 5% of business income
          // (2500): 46467.6135 - 12000 - 3118.391 - 2500 = 28849.2225: 1.028
          // x 315 + (28849.2225 - 9252) x 5.9% = 323.82 + 1156.236 = 1480.06.
          {"2018 business income, 5 percent", "2018 26 1 40 0 0 50000 0", "1480.06"},
          // 2019: 20% x 34267.6135 = 6853.5227, taxable 27414.0908: 970 +
          // 17714.0908 x 12% = 3095.691. Missouri, 10% (5000), federal tax
          // share 25% (773.923): 46467.6135 - 12200 - 773.923 - 5000 =
          // 28493.6905: 273.78 + 20069.6905 x 5.4% = 1357.54.
          {"2019 business income, 10 percent", "2019 26 1 40 0 0 50000 0", "1357.54"},
      });
}

}  // namespace
}  // namespace vorpel
