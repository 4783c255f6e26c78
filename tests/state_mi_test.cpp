#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/arith.h"
#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;
using testing::Want;
using Slots = std::vector<std::pair<U, double>>;

Slots with(Slots s, std::initializer_list<std::pair<U, double>> more) {
  s.insert(s.end(), more);
  return s;
}

// Household income high enough that no homestead or heating credit is due
// without property tax or rent.
const Slots kSingle = {{U::mstat, 1}, {U::txp, 1}, {U::hy, 60000}};
const Slots kJoint = {{U::mstat, 2}, {U::txp, 2}, {U::hy, 60000}};

// The flat tax: income, exemptions, rate.
TEST(Michigan, FlatTax) {
  const std::vector<StateCase> cases = {
      // 1985 at 5.35%: (20000 - 1500) x 0.0535.
      {"1985 rate", 1985, kSingle, {{F::agi, 20000}}, 989.75,
       Want{.exemp = 1500, .stded = 0, .taxinc = 18500, .rt = 0.0535}},
      // Political contributions up to 50 per taxpayer, the two-earner
      // deduction added back, taxable social security out: 20000 + 50 + 500
      // - 1000 = 19550; (19550 - 1500) x 0.0535.
      {"1985 additions and subtractions", 1985, with(kSingle, {{U::polded, 80}}),
       {{F::agi, 20000}, {F::twoded, 500}, {F::ssagi, 1000}}, 18050 * 0.0535,
       Want{.agi = 19550}},
      // 2011: 57.51% of a self-employment tax up to 14204. Exemption 3700.
      {"2011 self-employment tax", 2011, kSingle, {{F::agi, 30000}, {F::setax, 10000}},
       (30000 + S(0.5751f) * 10000 - 3700) * 0.0435,
       Want{.agi = 30000 + S(0.5751f) * 10000, .rt = 0.0435}},
      // 2012 above 14204: half plus 1067. (41067 - 3763) x 4.33%.
      {"2012 self-employment tax", 2012, kSingle, {{F::agi, 30000}, {F::setax, 20000}},
       37304 * 0.0433, Want{.agi = 41067}},
      // 2013: half. (40000 - 3950) x 4.25%.
      {"2013 self-employment tax", 2013, kSingle, {{F::agi, 30000}, {F::setax, 20000}},
       36050 * 0.0425, Want{.agi = 40000}},
      // 1997: not yet added. (30000 - 2500) x 4.4%.
      {"1997 self-employment tax", 1997, kSingle, {{F::agi, 30000}, {F::setax, 20000}}, 1210,
       Want{.agi = 30000}},
      // Exemptions. 1986: 1500 per person, 5 persons; 42500 x 4.6%.
      {"1986 per person", 1986, with(kJoint, {{U::depx, 2}, {U::nold, 1}}), {{F::agi, 50000}},
       1955, Want{.exemp = 7500}},
      // 1995: the aged taxpayer's special exemption 900, 2400 for the others;
      // (50000 - 10500) x 4.4%.
      {"1995 special exemption", 1995, with(kJoint, {{U::depx, 2}, {U::nold, 1}}),
       {{F::agi, 50000}}, 1738, Want{.exemp = 10500}},
      // 1998: 300 more per dependent; 2005: 600 more. 38200 x 4.4%; 36000 x
      // 3.9%.
      {"1998 dependents", 1998, with(kJoint, {{U::depx, 2}}), {{F::agi, 50000}}, 1680.8,
       Want{.exemp = 4 * 2800 + 600}},
      {"2005 dependents", 2005, with(kJoint, {{U::depx, 2}}), {{F::agi, 50000}}, 1404,
       Want{.exemp = 4 * 3200 + 1200}},
      // Unemployment compensation at least half of AGI: the special
      // exemption. (20000 - 3300) x 4.4%.
      {"1995 unemployed", 1995, with(kSingle, {{U::ui, 12000}}), {{F::agi, 20000}}, 734.8,
       Want{.exemp = 3300}},
      // 2012: no special exemption for the aged. (50000 - 3763) x 4.33%.
      {"2012 aged", 2012, with(kSingle, {{U::nold, 1}}), {{F::agi, 50000}}, 46237 * 0.0433,
       Want{.exemp = 3763}},
      // A dependent filer: 1500; none at all below 1500 of income.
      {"2015 dependent filer", 2015, {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}},
       {{F::agi, 10000}}, 361.25, Want{.exemp = 1500, .taxinc = 8500}},
      {"2015 dependent filer below 1500", 2015, {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}},
       {{F::agi, 1200}}, 0, Want{.exemp = 0, .taxinc = 0}},
      // Earned income credit, refundable: 20% of 3000 in 2010, 6% in 2015.
      // (20000 - 3600) x 4.35% = 713.4; (20000 - 4000) x 4.25% = 680.
      {"2010 earned income credit", 2010, kSingle, {{F::agi, 20000}, {F::earncr, 3000}}, 113.4,
       Want{.earncr = 600, .credit = 600}},
      {"2015 earned income credit", 2015, kSingle, {{F::agi, 20000}, {F::earncr, 3000}}, 500,
       Want{.earncr = 180, .credit = 180}},
      {"2007 no earned income credit", 2007, kSingle, {{F::agi, 20000}, {F::earncr, 3000}},
       16600 * 0.0401, Want{.earncr = 0, .credit = 0}},
      // The energy credit only against the tax: (2500 - 1500) x 4.6% = 46.
      {"1980 energy credit", 1980, with(kSingle, {{U::energy, 100}}), {{F::agi, 2500}}, 0,
       Want{.credit = 100}},
      {"1978 no energy credit", 1978, with(kSingle, {{U::energy, 100}}), {{F::agi, 2500}}, 46,
       Want{.credit = 0}},
  };
  testing::run_state_cases(mitax, cases);
}

// The pension exclusion and the senior deductions of the aged; taxable income
// only.
TEST(Michigan, RetirementDeductions) {
  struct Case {
    const char* name;
    int law;
    Slots data;
    double capgn;
    double taxinc;
  };
  const Slots aged_couple = with(kJoint, {{U::nold, 1}});
  const Slots aged = with(kSingle, {{U::nold, 1}});
  const std::vector<Case> cases = {
      // To 1993: 10000 for a couple, 7500 for others; a separate filer half
      // the pension up to 10000. 1990 exemptions: 900 + 2 x 2100; 900 + 2100.
      {"1990 couple", 1990, with(aged_couple, {{U::pensions, 15000}}), 0, 60000 - 10000 - 5100},
      {"1990 single", 1990, with(aged, {{U::pensions, 15000}}), 0, 60000 - 7500 - 3000},
      {"1990 separate", 1990, {{U::mstat, 6}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 12000}},
       0, 60000 - 6000 - 3000},
      {"1990 separate capped", 1990,
       {{U::mstat, 6}, {U::txp, 1}, {U::nold, 1}, {U::othpens, 30000}}, 0, 60000 - 10000 - 3000},
      // 1994: 22500 for a joint return, else 13125 per taxpayer.
      {"1994 couple", 1994, with(aged_couple, {{U::pensions, 30000}}), 0, 60000 - 22500 - 5100},
      {"1994 single", 1994, with(aged, {{U::pensions, 30000}}), 0, 60000 - 13125 - 3000},
      // Pensions count at any age before 2012: 60000 - 13125 - 2100.
      {"1994 under 65", 1994, with(kSingle, {{U::pensions, 30000}}), 0, 60000 - 13125 - 2100},
      // The senior interest and dividend deduction needs 65: pensions 5000
      // only. Exemption 2900.
      {"2000 interest under 65", 2000,
       with(kSingle, {{U::intrec, 5000}, {U::dividends, 3000}, {U::pensions, 5000}}), 2000,
       60000 - 5000 - 2900},
      // 2000: interest, dividends and gains 10000 within 7785, more than the
      // pension 5000. Exemptions 1800 + 2900.
      {"2000 interest and dividends", 2000,
       with(aged, {{U::intrec, 5000}, {U::dividends, 3000}, {U::pensions, 5000}}), 2000,
       60000 - 7785 - 4700},
      // 1996: gains do not count yet. Exemptions 900 + 2400.
      {"1996 without gains", 1996, with(aged, {{U::intrec, 500}}), 2000, 60000 - 500 - 3300},
  };
  for (const Case& c : cases) {
    vorpel::Run run;
    TaxUnit data;
    FedResult comnew;
    for (const auto& [slot, v] : c.data) data[slot] = v;
    comnew[F::agi] = 60000;
    comnew[F::capgn] = c.capgn;
    StateBlock calc;
    mitax(run, data, comnew, c.law, calc);
    EXPECT_NEAR(calc.taxinc, c.taxinc, 1e-6) << c.name;
    EXPECT_EQ(calc.stded, 0) << c.name;
  }
}

// From 2012 by the year of birth of the taxpayer, or of the older spouse.
// Taxable income, the deduction against all income (stded) and exemptions.
TEST(Michigan, RetirementDeductionsFrom2012) {
  struct Case {
    const char* name;
    int law;
    double age;  // of the older taxpayer
    Slots data;
    double agi, ssagi;  // federal
    double taxinc, stded, exemp;
  };
  const Slots single = {{U::mstat, 1}, {U::txp, 1}, {U::hy, 60000}};
  const Slots joint = {{U::mstat, 2}, {U::txp, 2}, {U::hy, 60000}};
  const std::vector<Case> cases = {
      // Born 1945, 2015: pensions 40000 within 49811; the interest deduction
      // 11104 less the 40000 leaves none. 62000 - 17000 of social security
      // = 45000, less 40000 and 4000: 1000 (tax 42.50).
      {"2015 born 1945", 2015, 70, with(single, {{U::pensions, 40000}, {U::intrec, 5000}}),
       62000, 17000, 1000, 0, 4000},
      // Pensions 5000 and interest 10000: 5000 + min(10000, 11104 - 5000).
      // 45000 - 11104 - 4000.
      {"2015 born 1945, interest", 2015, 70,
       with(single, {{U::pensions, 5000}, {U::intrec, 10000}}), 45000, 0, 29896, 0, 4000},
      // Interest that is a loss deducts nothing and takes nothing off the
      // pensions: 47000 - 10000 - 4000.
      {"2015 born 1945, interest a loss", 2015, 70,
       with(single, {{U::pensions, 10000}, {U::intrec, -3000}}), 47000, 0, 33000, 0, 4000},
      // A couple whose older spouse was born 1943: the joint limit 99623.
      // 120000 - 99623 - 2 x 4000.
      {"2015 couple, older born 1943", 2015, 72, with(joint, {{U::pensions, 120000}}),
       120000, 0, 12377, 0, 8000},
      // 2013, a couple born 1943 without pensions or interest: nothing is
      // subtracted (it used to be 20000 for each aged spouse). 60000 - 2 x
      // 3950.
      {"2013 couple born 1943, no retirement income", 2013, 70,
       with(joint, {{U::nold, 2}}), 60000, 0, 52100, 0, 7900},
      // Born 1946 (69 in 2015) and 1948 (67): 20000 against all income.
      // 45000 - 20000 - 4000.
      {"2015 born 1946, from 67", 2015, 69,
       with(single, {{U::pensions, 40000}, {U::intrec, 5000}}), 45000, 0, 21000, 20000, 4000},
      {"2015 born 1948, at 67", 2015, 67,
       with(single, {{U::pensions, 40000}, {U::intrec, 5000}}), 45000, 0, 21000, 20000, 4000},
      // Born 1949 (66) and 1951 (64, not aged): retirement benefits up to
      // 20000. 30000 - 20000 - 4000.
      {"2015 born 1949, before 67", 2015, 66, with(single, {{U::pensions, 30000}}), 30000, 0,
       6000, 0, 4000},
      {"2015 born 1951, before 65", 2015, 64, with(single, {{U::pensions, 30000}}), 30000, 0,
       6000, 0, 4000},
      // Born 1953 (65 in 2018): nothing. 30000 - 4050.
      {"2018 born 1953, at 65", 2018, 65, with(single, {{U::pensions, 30000}}), 30000, 0,
       25950, 0, 4050},
      // Born 1953, 68 in 2021: 20000 against all income in place of the
      // exemption and the social security subtraction, when lower: 40000 -
      // 20000 = 20000 below 40000 - 4900 = 35100. With taxable benefits of
      // 25000: 65000 - 20000 = 45000 above 35100, the exemption stays.
      {"2021 born 1953, the deduction from 67", 2021, 68, with(single, {{U::pensions, 40000}}),
       40000, 0, 20000, 20000, 0},
      {"2021 born 1953, exemption and benefits kept", 2021, 68,
       with(single, {{U::pensions, 40000}}), 65000, 25000, 35100, 0, 4900},
  };
  for (const Case& c : cases) {
    vorpel::Run run;
    TaxUnit data;
    FedResult comnew;
    for (const auto& [slot, v] : c.data) data[slot] = v;
    data[U::year] = c.law;
    data[U::agemax] = c.age;
    if (c.age >= 65) data[U::nold] = std::max(data[U::nold], 1.0);
    comnew[F::agi] = c.agi;
    comnew[F::ssagi] = c.ssagi;
    StateBlock calc;
    calc.hy = data[U::hy];  // as the dispatcher presets it
    const double tax = mitax(run, data, comnew, c.law, calc);
    EXPECT_NEAR(calc.taxinc, c.taxinc, 1e-6) << c.name;
    EXPECT_NEAR(tax, c.taxinc * 0.0425, 1e-6) << c.name;
    EXPECT_EQ(calc.stded, c.stded) << c.name;
    EXPECT_EQ(calc.exemp, c.exemp) << c.name;
  }
}

// The homestead property tax credit, refundable. No Michigan income; no
// taxpayer counted, so no heating credit unless a blind one.
TEST(Michigan, HomesteadCredit) {
  const Slots none = {{U::mstat, 1}, {U::txp, 0}};
  const Slots aged = {{U::mstat, 1}, {U::txp, 0}, {U::nold, 1}};
  const auto pcred = [](double v) { return Want{.pcred = v, .credit = v}; };
  const std::vector<StateCase> cases = {
      // 60% of the property tax above 3.5% of household income.
      {"2010 owner", 2010, with(none, {{U::hy, 30000}, {U::proptax, 2000}}), {},
       -S(0.6f) * 950, pcred(S(0.6f) * 950)},
      {"2010 renter", 2010, with(none, {{U::hy, 30000}, {U::rentpaid, 6000}}), {},
       -S(0.6f) * (S(0.2f) * 6000 - 1050), pcred(S(0.6f) * (S(0.2f) * 6000 - 1050))},
      {"1990 renter", 1990, with(none, {{U::hy, 30000}, {U::rentpaid, 9000}}), {},
       -S(0.6f) * (S(0.17f) * 9000 - 1050), Want{}},
      // 2019: 23% of rent above 3.2%: 1380 - 960.
      {"2019 renter", 2019, with(none, {{U::hy, 30000}, {U::rentpaid, 6000}}), {},
       -S(0.6f) * 420, Want{}},
      // Household income less half the self-employment tax: 40000 - 2000.
      // (Michigan income 2000 is below the exemption.)
      {"2010 self-employed", 2010, with(none, {{U::hy, 40000}, {U::proptax, 2000}}),
       {{F::setax, 4000}}, -S(0.6f) * (2000 - 0.035 * 38000), Want{}},
      // At 73650 + 9000 the cap 1200 keeps 1 - 0.1 x 9 of itself; above it
      // nothing.
      {"2010 at the end of the phase-out", 2010, with(none, {{U::hy, 82650}, {U::proptax, 8000}}),
       {}, -1200 * (1 - S(0.1f) * 9000 / 1000), Want{}},
      {"2010 past the phase-out", 2010, with(none, {{U::hy, 82651}, {U::proptax, 8000}}), {}, 0,
       pcred(0)},
      // 1981: no phase-out.
      {"1981 no phase-out", 1981, with(none, {{U::hy, 500000}, {U::proptax, 20000}}), {}, -1200,
       Want{}},
      // Aged: the property tax above the share of income of proptb, 2.5%
      // halfway between 5000 and 6000: 1000 - 137.5.
      {"2010 aged", 2010, with(aged, {{U::hy, 5500}, {U::proptax, 1000}}), {}, -862.5,
       pcred(862.5)},
      // From 2012 times pcra: 0.66 halfway between 29001 and 30001; 0.6 from
      // 30001. 2000 - 3.5% of income.
      {"2015 aged, pcra interpolated", 2015, with(aged, {{U::hy, 29501}, {U::proptax, 2000}}),
       {}, -(2000 - 29501 * 0.035) * 0.66, Want{}},
      {"2015 aged, pcra 0.6", 2015, with(aged, {{U::hy, 40000}, {U::proptax, 2000}}), {}, -360,
       Want{}},
      // 2019 above 50001: 3.2% of 55000 off, 0.6 of the rest; then the
      // phase-out above 51000, 1 - 0.1 x 4.
      {"2019 aged, pcra 0.6 above 50001", 2019, with(aged, {{U::hy, 55000}, {U::proptax, 3000}}),
       {}, -(3000 - 0.032 * 55000) * 0.6 * (1 - S(0.1f) * 4000 / 1000), Want{}},
      // A renter gets the rent above 40% of income when larger: 5000 - 4000
      // against 20% of 5000 less 350.
      {"2015 aged renter", 2015, with(aged, {{U::hy, 10000}, {U::rentpaid, 5000}}), {},
       -(5000 - S(0.4f) * 10000), Want{}},
      {"1979 aged", 1979, with(aged, {{U::hy, 10000}, {U::proptax, 900}}), {}, -900, Want{}},
      {"1979 aged capped", 1979, with(aged, {{U::hy, 10000}, {U::proptax, 1500}}), {}, -1200,
       Want{}},
      // An aged and blind taxpayer: the whole property tax (1500 from 2018).
      {"2015 blind and aged", 2015, with(aged, {{U::blnd, 1}, {U::hy, 40000}, {U::proptax, 900}}),
       {}, -900, Want{}},
      {"2019 blind capped", 2019, with(aged, {{U::blnd, 1}, {U::hy, 40000}, {U::proptax, 2000}}),
       {}, -1500, Want{}},
  };
  testing::run_state_cases(mitax, cases);
}

// The home heating credit, refundable: an allowance by exemptions less 3.5%
// of household income, times the share paid.
TEST(Michigan, HeatingCredit) {
  const auto fuel = [](double v) { return Want{.pcred = 0, .credit = v}; };
  const std::vector<StateCase> cases = {
      {"1977 none", 1977, {{U::mstat, 1}, {U::txp, 1}}, {}, 0, fuel(0)},
      // 1980, two exemptions: 1.13 x 240 - 3.5% of 5000, x 0.76.
      {"1980", 1980, {{U::mstat, 1}, {U::txp, 1}, {U::depx, 1}, {U::hy, 5000}}, {},
       -(1.13 * 240 - S(0.035f) * 5000) * 0.76, fuel((1.13 * 240 - S(0.035f) * 5000) * 0.76)},
      // 1990, eight exemptions: 655 for six and 83 for each further one.
      {"1990 eight exemptions", 1990,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 6}, {U::hy, 10000}}, {},
       -(83 * 2 + 655 - S(0.035f) * 10000) * 0.76, Want{}},
      // 2019, three exemptions: 482 and 170 for each after the first; x 0.8.
      {"2019", 2019, {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}, {U::hy, 12000}}, {},
       -(2 * 170 + 482 - S(0.035f) * 12000) * 0.8, Want{}},
      {"2019 dependent filer", 2019,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::hy, 2000}}, {}, 0, fuel(0)},
      // Heating on household income 10000, the homestead credit on 10000
      // less half the self-employment tax of 4000: 60% of (1000 - 280); the
      // allowance 418 less 350, x 0.52. (Michigan income 2000 is below the
      // exemptions.)
      {"2010 both credits", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 10000}, {U::proptax, 1000}}, {{F::setax, 4000}},
       -S(0.6f) * 720 - (418 - S(0.035f) * 10000) * 0.52,
       Want{.pcred = S(0.6f) * 720, .credit = S(0.6f) * 720 + (418 - S(0.035f) * 10000) * 0.52}},
  };
  testing::run_state_cases(mitax, cases);
}

// Through the whole program: 2015, single, 70 (born 1945), pensions 40000,
// social security 20000, interest 5000. Michigan takes the taxable benefits
// back out of federal AGI: 45000.001 (the mapping adds 0.001 of dividends);
// pensions 40000 subtracted, the interest deduction 11104 less 40000 is
// none; exemption 4000: 1000.001 x 4.25% = 42.50.
TEST(Michigan, RetireeThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page pensions gssi intrec idtl\n"
      "1 2015 23 1 70 40000 20000 5000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const std::vector<std::string> f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 5u) << rec;
  EXPECT_EQ(f[4], "42.50") << rec;
}

// Through the whole program: single 2019, wages 50000, rent 9000. Michigan
// (50000 - 4400) x 4.25% = 1938; homestead credit 60% of 23% of 9000 less
// 3.2% of household income 50000, 0.6 x (2070 - 1600) = 282; the heating
// allowance 482 is below 3.5% of 50000. 1938 - 282 = 1656.
TEST(Michigan, RenterThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat pwages rentpaid idtl\n"
      "1 2019 23 1 50000 9000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const std::vector<std::string> f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 5u) << rec;
  EXPECT_EQ(f[4], "1656.00") << rec;
}

// Before 2012 pensions are deducted at any age (the senior interest and
// dividend deduction needs 65); from 2012 by the year of birth. Dividends
// carry the reader's 0.001; no homestead or heating credit at these incomes
// without rent or property tax.
TEST(Michigan, PensionsByAgeThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page sage pensions intrec",
      {
          // Single 60, pensions 20000 within the limit 45120, interest 5000:
          // (25000.001 - 20000 - 3600) x 4.35% = 60.90.
          {"2010 single 60", "2010 23 1 60 0 20000 5000", "60.90"},
          // Limit 34920, exemption 2900: 2100.001 x 4.2% = 88.20.
          {"2000 single 60", "2000 23 1 60 0 20000 5000", "88.20"},
          // 2012, born 1952: retirement benefits up to 20000, exemption
          // 3763: 1237.001 x 4.33% = 53.56.
          {"2012 single 60, born 1952", "2012 23 1 60 0 20000 5000", "53.56"},
          // 2012, 70 (born 1942): pensions 5000, and interest up to 10545 -
          // 5000 = 5545: (15000.001 - 10545 - 3763) x 4.33% = 29.96 (the
          // larger of the two alone, 10000.001, left 53.56).
          {"2012 single 70, born 1942", "2012 23 1 70 0 5000 10000", "29.96"},
          // Couple 58 and 60, pensions 40000 within 2 x 45120, exemptions
          // 7200: nothing taxable.
          {"2010 couple 58 and 60", "2010 23 2 58 60 40000 0", ".00"},
      });
}

}  // namespace
}  // namespace vorpel
