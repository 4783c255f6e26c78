#include <gtest/gtest.h>

#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "state/states.h"
#include "driver_testutil.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

// A unit of filing status mstat with federal AGI agi, and nothing else.
struct Unit {
  TaxUnit data;
  FedResult comnew;
  Unit(int mstat, double agi, double txp = 1, double depx = 0) {
    data[U::mstat] = mstat;
    data[U::txp] = txp;
    data[U::depx] = depx;
    comnew[F::agi] = agi;
  }
};

// ------------------------------------------------------------------ Alaska

struct AkCase {
  const char* name;
  int law, mstat;
  double agi, taxpref, polcred;
  double tax, rt, taxinc;
  double credit;  // the credits in total: per return and political
};

TEST(Alaska, Schedules) {
  const std::vector<AkCase> cases = {
      // 12200 - 2200 = 10000: 2000 x (3 + 3.5 + 4 + 5 + 5.5)% = 420, less the
      // 1978 credit 100. At a top the next bracket's rate, 6%.
      {"single 1978", 1978, 1, 12200, 0, 0, 320, 0.06, 10000, 100},
      // 23200 - 3200 = 20000 on the doubled tops: 4000 x (3 + 3.5 + 4 + 5 +
      // 5.5)% = 840, less the doubled credit 200.
      {"joint 1978", 1978, 2, 23200, 0, 0, 640, 0.06, 20000, 200},
      // Separate: 1600 deduction, single schedule, credit not doubled.
      {"separate 1978", 1978, 6, 11600, 0, 0, 320, 0.06, 10000, 100},
      // Head of household: 2000 x (3 + 3.5 + 4 + 4.5 + 5)% = 400, less 100;
      // at 10000 the next rate 5.5%.
      {"head of household 1978", 1978, 4, 12200, 0, 0, 300, 0.055, 10000, 100},
      // 1978: 420 + 2.4% of 1000 preferences - min(80, 50) - 100.
      {"preferences and political credit 1978", 1978, 1, 12200, 1000, 80,
       420 + S(0.024f) * 1000 - 50 - 100, 0.06, 10000, 150},
      // 1977: no credit per return; 1000 - 2200 is below zero: taxable
      // income 0, no tax.
      {"negative taxable income 1977", 1977, 1, 1000, 0, 0, 0, 0.03, 0, 0},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, c.agi);
    u.data[U::taxpref] = c.taxpref;
    u.data[U::polcred] = c.polcred;
    const double tax = aktax(run, u.data, u.comnew, c.law, run.calc);
    EXPECT_DOUBLE_EQ(tax, c.tax) << c.name;
    EXPECT_DOUBLE_EQ(run.calc.rt, c.rt) << c.name;
    EXPECT_DOUBLE_EQ(run.calc.taxinc, c.taxinc) << c.name;
    EXPECT_DOUBLE_EQ(run.calc.credit, c.credit) << c.name;
  }
}

// The tax was repealed in 1980, and the tax of 1979 refunded to residents.
TEST(Alaska, NoTaxFrom1979) {
  for (const int law : {1979, 1980}) {
    vorpel::Run run;
    Unit u(1, 50000);
    EXPECT_EQ(aktax(run, u.data, u.comnew, law, run.calc), 0) << law;
    EXPECT_EQ(run.calc, StateBlock{}) << law;
  }
}

// ----------------------------------------------------------------- Alabama

struct AlCase {
  const char* name;
  int law, mstat;
  double txp, depx, agi;
  double stded, exemp, tax;
};

TEST(Alabama, DeductionsExemptionsAndTax) {
  const std::vector<AlCase> cases = {
      // 2007 single, 25250: excess 4750 over 20500, 500 / 9500 per dollar:
      // 2500 - 250 = 2250. Taxable 25250 - 2250 - 1500 = 21500: 10 + 100 +
      // 18500 x 5% = 1035.
      {"2007 single in the phase-down", 2007, 1, 1, 0, 25250, 2250, 1500, 1035},
      // 2019 joint, 40000: past the range, 2000 per taxpayer = 4000; taxable
      // 40000 - 4000 - 3000 = 33000, split: 2 x (110 + 13500 x 5%) = 1570.
      {"2019 joint past the range", 2019, 2, 2, 0, 40000, 4000, 3000, 1570},
      // 2007 single, 60000, two dependents at 500 each (above 20000, up to
      // 100000). Taxable 60000 - 2000 - 2500 = 55500: 110 + 52500 x 5% =
      // 2735.
      {"2007 dependents at 60000", 2007, 1, 1, 2, 60000, 2000, 2500, 2735},
      // 2019 head of household, 40000, one dependent: standard deduction
      // 4700 - 9500 x 2700 / 9500 = 2000; exemption 3000 + 500. Taxable 40000
      // - 2000 - 3500 = 34500, not split: 110 + 31500 x 5% = 1685.
      {"2019 head of household", 2019, 4, 1, 1, 40000, 2000, 3500, 1685},
      // The dependent exemption by class: 1000 at 20000 or less, 500 up to
      // 100000, 300 above. 2019 single, two dependents, standard deduction
      // 2500 (below 23500): at 20000 taxable 20000 - 2500 - 1500 - 2000 =
      // 14000: 110 + 11000 x 5% = 660; at 20000.01, exemptions 1500 + 1000,
      // taxable 14000.01 + 1000: 710.0005. At 100000 (deduction 2000):
      // 100000 - 2000 - 2500 = 95500: 4735; at 100000.01 the dependents 600:
      // 95900.01: 4755.0005.
      {"2019 dependents at 20000", 2019, 1, 1, 2, 20000, 2500, 3500, 660},
      {"2019 dependents above 20000", 2019, 1, 1, 2, 20000.01, 2500, 2500, 710.0005},
      {"2019 dependents at 100000", 2019, 1, 1, 2, 100000, 2000, 2500, 4735},
      {"2019 dependents above 100000", 2019, 1, 1, 2, 100000.01, 2000, 2100, 4755.0005},
      // 1981: 10% up to 1000 per taxpayer; 300 per dependent. 15000 - 1000 -
      // 1500 - 300 = 12200 on the 1977-1981 table: 15 + 60 + 90 + 7200 x 5%.
      {"1981 old table", 1981, 1, 1, 1, 15000, 1000, 1800, 525},
      // 1990 joint: 20% (single precision) of 15000, below 2000 per taxpayer;
      // taxable 15000 - 3000.0000447 - 3000 - 2 x 300 = 8399.99996, split:
      // 2 x (10 + 100 + (4199.99998 - 3000) x 5%), about 340.
      {"1990 joint", 1990, 2, 2, 2, 15000, S(0.2f) * 15000, 3600,
       2 * (110 + ((15000 - S(0.2f) * 15000 - 3600) / 2 - 3000) * 0.05)},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, c.agi, c.txp, c.depx);
    const double tax = altax(run, u.data, u.comnew, c.law, run.calc);
    EXPECT_DOUBLE_EQ(run.calc.stded, c.stded) << c.name;
    EXPECT_DOUBLE_EQ(run.calc.exemp, c.exemp) << c.name;
    EXPECT_DOUBLE_EQ(tax, c.tax) << c.name;
    EXPECT_DOUBLE_EQ(run.calc.rt, 0.05) << c.name;
  }
}

TEST(Alabama, IncomeAdjustments) {
  vorpel::Run run;
  // A net capital loss of 10000: the whole loss, not the federal 3000.
  Unit u(1, 47000);
  u.comnew[F::capgn] = -3000;
  u.comnew[F::fullcg] = -10000;
  altax(run, u.data, u.comnew, 2015, run.calc);
  EXPECT_EQ(run.calc.agi, 40000);
  // 2012: half the self-employment tax added back, at 57.51% up to 14204.
  Unit s(1, 40000);
  s.comnew[F::setax] = 10000;
  altax(run, s.data, s.comnew, 2012, run.calc);
  EXPECT_DOUBLE_EQ(run.calc.agi, S(0.5751f) * 10000 + 40000);
  s.comnew[F::setax] = 20000;
  altax(run, s.data, s.comnew, 2012, run.calc);
  EXPECT_DOUBLE_EQ(run.calc.agi, 0.5 * 20000 + 40000 + 1067);
  altax(run, s.data, s.comnew, 2013, run.calc);
  EXPECT_DOUBLE_EQ(run.calc.agi, 0.5 * 20000 + 40000);
}

TEST(Alabama, PayrollAndFederalTaxDeducted) {
  vorpel::Run run;
  // Payroll tax 7740 of both shares including an additional Medicare tax of
  // 90: the employee's half of 7650 plus the 90 once, 3915.
  Unit u(1, 150000);
  u.comnew[F::fica] = 7740;
  u.comnew[F::addmtx] = 90;
  // 2015 federal tax after credits 5000, the investment income tax of 100
  // already in it: 5000 is deducted, not 5100.
  u.comnew[F::taxaft] = 5000;
  u.comnew[F::dicare] = 100;
  const double tax = altax(run, u.data, u.comnew, 2015, run.calc);
  EXPECT_DOUBLE_EQ(run.calc.xitded, 3915);
  // Taxable 150000 - (3915 + 5000) - 1500 = 139585: 110 + 136585 x 5%.
  EXPECT_DOUBLE_EQ(run.calc.taxinc, 139585);
  EXPECT_DOUBLE_EQ(tax, 110 + 136585 * 0.05);
  // 1995: the federal income tax after credits.
  u.comnew[F::tax] = 4000;
  altax(run, u.data, u.comnew, 1995, run.calc);
  EXPECT_DOUBLE_EQ(run.calc.taxinc, 150000 - (3915 + 4000) - 1500);
}

// Alabama income by era: the 1981 dividend and interest exclusion, alimony
// and retirement deductions to 1981, the two-earner deduction 1982-1986,
// social security from 1984, moving expenses from 1987. Federal AGI 30000;
// dividends 500 and interest 400 against a federal exclusion of 700;
// unemployment 1000; refund 100; other payroll tax 400 (half added back);
// alimony 2000 received and 500 paid; IRA 1200 and Keogh 1000; two-earner
// deduction 800; taxable social security 3000; moving expenses 600.
TEST(Alabama, IncomeByEra) {
  const std::vector<std::pair<U, double>> data = {
      {U::mstat, 1},    {U::txp, 1},        {U::intrec, 400},   {U::dividends, 500},
      {U::stref, 100},  {U::othfica, 400},  {U::alimrec, 2000}, {U::alimpaid, 500},
      {U::amov, 600}};
  const std::vector<std::pair<F, double>> fed = {
      {F::agi, 30000}, {F::divall, 700}, {F::untax, 1000}, {F::ira, 1200},
      {F::keogh, 1000}, {F::twoded, 800}, {F::ssagi, 3000}};
  using testing::StateCase;
  const std::vector<StateCase> cases = {
      // Half of the other social security tax 400 is added back only from
      // 1990, when federal adjusted gross income deducts half of such a tax.
      // 30000 + (400 + 500 - 700) - 1000 - 100 - 2500 + 2200 = 28800.
      // Deduction 10% capped at 1000; taxable 28800 - 1000 - 1500 = 26300 on
      // the old table: 15 + 60 + 90 + 21300 x 5% = 1230.
      {"1981", 1981, data, fed, 1230, {.agi = 28800, .stded = 1000, .taxinc = 26300, .rt = 0.05}},
      // 30000 + (500 - 700) - 1000 - 100 + 800 = 29500; deduction 2000;
      // taxable 26000: 110 + 23000 x 5% = 1260.
      {"1982", 1982, data, fed, 1260, {.agi = 29500, .stded = 2000, .taxinc = 26000}},
      // 29500 - 3000 = 26500; taxable 23000: 110 + 20000 x 5% = 1110.
      {"1984", 1984, data, fed, 1110, {.agi = 26500, .taxinc = 23000}},
      {"1986", 1986, data, fed, 1110, {.agi = 26500, .taxinc = 23000}},
      // 28700 - 3000 - 600 = 25100; taxable 21600: 110 + 18600 x 5% = 1040.
      {"1987", 1987, data, fed, 1040, {.agi = 25100, .taxinc = 21600}},
      {"1989", 1989, data, fed, 1040, {.agi = 25100, .taxinc = 21600}},
      // 1990: the 200 is added back: 25300; taxable 21800: 110 + 18800 x 5%
      // = 1050.
      {"1990", 1990, data, fed, 1050, {.agi = 25300, .taxinc = 21800}},
  };
  testing::run_state_cases(altax, cases);
}

// Alabama itemized deductions by era, at income 20000 (S(x) x 20000: 2%
// 399.99999106, 10% 2000.00002980, 1% 199.99999553, 3% 599.99998659, 4%
// 799.99998212, 15% 3000.00011921). Miscellaneous 1000 above 2%:
// 600.00000894; mortgage 3000, other interest 200, charity 5000, casualty
// 2500 (above 10% from 1983: 499.99997020), other 100; medical to 1991:
// min(300, 150) + (500 - 1%) + 1000 - 3% = 850.00001788, from 1992 1000 - 4% =
// 200.00001788; from 1982 property tax 1200, other items 400 and half the
// payroll tax 4000: 3600; to 1981 charity above 15% off: 1999.99988079.
TEST(Alabama, ItemizedDeductionsByEra) {
  const std::vector<std::pair<U, double>> data = {
      {U::mstat, 1},     {U::txp, 1},       {U::miscded, 1000}, {U::mortgage, 3000},
      {U::othint, 200},  {U::casu, 2500},   {U::othmisc, 100},  {U::medins, 300},
      {U::meddrug, 500}, {U::medexp, 1000}, {U::proptax, 1200}, {U::otheritem, 400}};
  const std::vector<std::pair<F, double>> fed = {{F::agi, 20000}, {F::char_, 5000}, {F::fica, 4000}};
  using testing::StateCase;
  const std::vector<StateCase> cases = {
      // 600.00000894 + 10700 + 100 + 850.00001788 - 1999.99988079 =
      // 10250.00014603; taxable 20000 - 10250.00014603 - 1500 = 8249.99985397:
      // 165 + 3249.99985397 x 5% = 327.49999270.
      {"1981", 1981, data, fed, 327.49999269843, {.xitded = 10250.00014603138}},
      // 600.00000894 + 10700 + 100 + 850.00001788 + 3600 = 15850.00002682;
      // taxable 2649.99997318: 10 + 2149.99997318 x 4% = 95.99999893.
      {"1982", 1982, data, fed, 95.9999989271164, {.xitded = 15850.00002682209}},
      // 499.99997020 + 600.00000894 + 8200 + 100 + 850.00001788 + 3600 =
      // 13849.99999702; taxable 4650.00000298: 110 + 1650.00000298 x 5% =
      // 192.50000015.
      {"1983", 1983, data, fed, 192.5000001490116, {.xitded = 13849.999997019768}},
      {"1991", 1991, data, fed, 192.5000001490116, {.xitded = 13849.999997019768}},
      // Medical 200.00001788: 13199.99999702; taxable 5300.00000298: 110 +
      // 2300.00000298 x 5% = 225.00000015.
      {"1992", 1992, data, fed, 225.0000001490116, {.xitded = 13199.999997019768}},
  };
  testing::run_state_cases(altax, cases);
}

// The federal income tax deducted by era and the solar credit 1981-1986.
// Single, federal AGI 50000: deduction 2000 (the 20% rule to 2006, the
// phase-down's floor after), exemption 1500; taxable 46500 less the federal
// tax, taxed 110 + 5% above 3000.
TEST(Alabama, FederalTaxDeductedByEra) {
  using testing::StateCase;
  const std::vector<std::pair<U, double>> single = {{U::mstat, 1}, {U::txp, 1}};
  const std::vector<std::pair<U, double>> solar = {{U::mstat, 1}, {U::txp, 1}, {U::energy, 300}};
  // Every federal amount present; each era reads its own.
  const std::vector<std::pair<F, double>> fed = {
      {F::agi, 50000},   {F::tax, 4000},    {F::taxbc, 5000}, {F::almtax, 300},
      {F::credit, 800},  {F::taxaft, 4500}, {F::earncr, 200}, {F::chcr1, 100}};
  auto fed_more_credit = fed;  // credits 6000 in place of 800
  fed_more_credit.push_back({F::credit, 6000});
  const std::vector<StateCase> cases = {
      // tax 4000: taxable 42500, 110 + 39500 x 5% = 2085.
      {"1999 tax after credits", 1999, single, fed, 2085, {.taxinc = 42500}},
      // 5000 + 300 - 800 = 4500: taxable 42000, 110 + 1950 = 2060.
      {"2000 before credits plus AMT less credits", 2000, single, fed, 2060, {.taxinc = 42000}},
      {"2008", 2008, single, fed, 2060, {.stded = 2000, .taxinc = 42000}},
      // 5000 + 300 - 6000 below 0: nothing deducted; taxable 46500: 2285.
      {"2005 credits above the tax", 2005, single, fed_more_credit, 2285, {.taxinc = 46500}},
      // 4500 - 200 - 100 = 4200: taxable 42300, 110 + 1965 = 2075.
      {"2009 after credits less refundable", 2009, single, fed, 2075, {.taxinc = 42300}},
      {"2020", 2020, single, fed, 2075, {.taxinc = 42300}},
      // 1981: deduction 1000; taxable 50000 - 1000 - 4000 - 1500 = 43500 on
      // the old table: 165 + 38500 x 5% = 2090, less the solar credit 300.
      {"1981 solar credit", 1981, solar, fed, 1790, {.taxinc = 43500, .credit = 300}},
      {"1980 no solar credit", 1980, solar, fed, 2090, {.credit = 0}},
      // 1986: taxable 42500, 2085 - 300; 1987: none.
      {"1986 solar credit", 1986, solar, fed, 1785, {.credit = 300}},
      {"1987 no solar credit", 1987, solar, fed, 2085, {.credit = 0}},
  };
  testing::run_state_cases(altax, cases);
}

// 2021: the federal tax deducted carries the 2020 child tax credit, from a
// federal calculation under the 2020 law; the run's federal records are left
// as the federal pass left them.
TEST(Alabama, Federal2020CreditsIn2021) {
  vorpel::Run run;
  Unit u(2, 100000, 2, 2);
  u.data[U::wages] = 100000;
  u.data[U::pwages] = 100000;
  u.data[U::dep17] = 2;
  u.data[U::dep18] = 2;
  u.data[U::year] = 2021;
  u.data[U::datayr] = 2021;
  u.data[U::ided] = -2;
  u.data[U::agemax] = 40;
  u.data[U::agemin] = 40;
  u.comnew[F::fica] = 15300;
  u.comnew[F::taxbc] = 8000;
  run.comnew[F::tax] = 777;
  run.psubr.xndx = 1.25;
  const FedResult before = run.comnew;
  const double tax = altax(run, u.data, u.comnew, 2021, run.calc);
  EXPECT_EQ(run.comnew, before);
  EXPECT_EQ(run.psubr.xndx, 1.25);
  EXPECT_EQ(u.data[U::year], 2021);
  // 2020 law: taxable 100000 - 24800 = 75200, tax 1975 + 55450 x 12% = 8629,
  // child credit 2 x 2000 = 4000 within it. Federal tax deducted 8000 - 4000.
  // Itemized: half the payroll tax, 7650 (above the 4000 standard
  // deduction). Exemptions 3000 + 2 x 500 (income 100000 or less). Taxable
  // 100000 - (7650 + 4000) - 4000 = 84350, split: 2 x (110 + 39175 x 5%) =
  // 4137.5.
  EXPECT_DOUBLE_EQ(run.calc.xitded, 7650);
  EXPECT_DOUBLE_EQ(run.calc.exemp, 4000);
  EXPECT_DOUBLE_EQ(run.calc.taxinc, 84350);
  EXPECT_DOUBLE_EQ(tax, 4137.5);
}

// Through the whole program: joint 2021, wages 100000, two children. The
// federal columns are those of the same record in a state without income
// tax (the standard deduction is taken, so the state tax does not feed back),
// whatever the 2020 recalculation computed.
TEST(Alabama, EndToEnd2021) {
  const auto e = testing::run_text(
      "vorpelid year state mstat depx dep17 dep18 page sage pwages idtl\n"
      "1 2021 1 2 2 2 2 40 40 100000 2\n"
      "2 2021 10 2 2 2 2 40 40 100000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rec = testing::records(e.out);
  ASSERT_EQ(rec.size(), 2u);
  // Federal tax before credits 2021: (100000 - 25100 = 74900) taxed 1990 +
  // 55000 x 12% = 8590; 2020 child credit 4000: 4590 deducted. Payroll tax
  // 15300, half of it itemized, 7650 (above the 4000 standard deduction).
  // Exemptions 3000 + 2 x 500: income 100000.001 (the mapping adds 0.001 of
  // dividends) is 100000 to the cent, not above the class top. Taxable
  // 100000.001 - 12240 - 4000 = 83760.001, split: 2 x (110 + 38880.0005 x
  // 5%) = 4108.00005.
  EXPECT_EQ(rec[0][4], "4108.00");
  EXPECT_EQ(rec[1][4], ".00");
  for (std::size_t i : {3u, 5u, 6u, 8u}) EXPECT_EQ(rec[0][i], rec[1][i]) << i + 1;
  for (std::size_t i = 9; i < 29; ++i) EXPECT_EQ(rec[0][i], rec[1][i]) << i + 1;
}

// ---------------------------------------------------------------- Illinois

struct IlCase {
  const char* name;
  int law, mstat;
  double txp, exemps, agi, proptax, edexp, fedeic, depfiler;
  double exemp, pcred, earncr, credit, tax;
};

TEST(Illinois, FlatTaxAndCredits) {
  const std::vector<IlCase> cases = {
      // 2017 joint above 500000: no exemptions, neither the property tax
      // credit nor the education credit. 600000 x 4.3549%.
      {"2017 joint above the limit", 2017, 2, 2, 2, 600000, 10000, 3000, 0, 0, 0, 0, 0, 0,
       600000 * 0.043549},
      // 2019 single: at 250000 the exemption 2275 stays, (250000 - 2275) x
      // 4.95% = 12262.3875; at 250000.01 there is none, 250000.01 x 4.95% =
      // 12375.000495 (the law's cliff).
      {"2019 single at the limit", 2019, 1, 1, 1, 250000, 0, 0, 0, 0, 2275, 0, 0, 0,
       12262.3875},
      {"2019 single above the limit", 2019, 1, 1, 1, 250000.01, 0, 0, 0, 0, 0, 0, 0, 0,
       250000.01 * 0.0495},
      // 2017 separate return: the limit is 250000 as for any return not joint.
      {"2017 separate above 250000", 2017, 6, 1, 1, 300000, 0, 0, 0, 0, 0, 0, 0, 0,
       300000 * 0.043549},
      // 2017 joint at 400000 (below 500000): 5% (single precision) of
      // property tax 10000, about 500; education 0.25 x 2750 = 687.5 (cap 750).
      {"2017 joint below the limit", 2017, 2, 2, 2, 400000, 10000, 3000, 0, 0, 4350,
       S(0.05f) * 10000, 0, S(0.05f) * 10000 + 687.5,
       395650 * 0.043549 - S(0.05f) * 10000 - 687.5},
      // A dependent filer (no taxpayer counted) keeps the credits below 250000.
      // Exemption: income 20000 above 2175, so 0; tax 20000 x 4.3549% = 870.98,
      // property tax credit 5% of 1000.
      {"2017 dependent filer", 2017, 1, 0, 0, 20000, 1000, 0, 0, 1, 0, S(0.05f) * 1000, 0,
       S(0.05f) * 1000, 20000 * 0.043549 - S(0.05f) * 1000},
      // 2016 education expenses 3000: min(0.25 x 2750, 500) = 500. Tax
      // (50000 - 2175) x 3.75% = 1793.4375.
      {"2016 education credit capped", 2016, 1, 1, 1, 50000, 0, 3000, 0, 0, 2175, 0, 0, 500,
       47825 * 0.0375 - 500},
      // 2001: (4000 - 2000) x 3% = 60; federal credit 2000 x 5% = 100, limited
      // to the tax 60.
      {"2001 nonrefundable earned income credit", 2001, 1, 1, 1, 4000, 0, 0, 2000, 0, 2000, 0,
       60, 60, 0},
      // 2021: 18% of 2000 = 360, refundable. (3000 - 2375) x 4.95% = 30.9375.
      {"2021 refundable earned income credit", 2021, 1, 1, 1, 3000, 0, 0, 2000, 0, 2375, 0, 360,
       360, 30.9375 - 360},
      // Dependent filer 2000: exemption 2000 at income 1500, 0 at 2500.
      {"2000 dependent filer below", 2000, 1, 0, 0, 1500, 0, 0, 0, 1, 2000, 0, 0, 0, 0},
      {"2000 dependent filer above", 2000, 1, 0, 0, 2500, 0, 0, 0, 1, 0, 0, 0, 0, 2500 * 0.03},
      // 1989: twice the property tax deducted, no credit. (20000 - 1000 -
      // 4000) x 2.75% = 412.5.
      {"1989 property tax deduction", 1989, 1, 1, 1, 20000, 2000, 0, 0, 0, 1000, 0, 0, 0, 412.5},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    Unit u(c.mstat, c.agi, c.txp);
    u.comnew[F::exemps] = c.exemps;
    u.comnew[F::earncr] = c.fedeic;
    u.data[U::proptax] = c.proptax;
    u.data[U::hopecred] = c.edexp;
    u.data[U::depfiler] = c.depfiler;
    const double tax = iltax(run, u.data, u.comnew, c.law, run.calc);
    EXPECT_DOUBLE_EQ(run.calc.exemp, c.exemp) << c.name;
    EXPECT_DOUBLE_EQ(run.calc.pcred, c.pcred) << c.name;
    EXPECT_DOUBLE_EQ(run.calc.earncr, c.earncr) << c.name;
    EXPECT_DOUBLE_EQ(run.calc.credit, c.credit) << c.name;
    EXPECT_NEAR(tax, c.tax, 1e-9) << c.name;
  }
}

TEST(Illinois, IncomeAndRate) {
  vorpel::Run run;
  // Pensions and taxable social security are not taxed; from 1990 1000 more
  // per aged taxpayer. 2019 joint: 80000 - 10000 - 6000 = 64000, exemptions
  // 1000 + 2 x 2275 = 5550; (64000 - 5550) x 4.95%.
  Unit u(2, 80000, 2);
  u.data[U::pensions] = 10000;
  u.data[U::nold] = 1;
  u.comnew[F::ssagi] = 6000;
  u.comnew[F::exemps] = 2;
  const double tax = iltax(run, u.data, u.comnew, 2019, run.calc);
  EXPECT_DOUBLE_EQ(run.calc.agi, 64000);
  EXPECT_DOUBLE_EQ(run.calc.exemp, 5550);
  EXPECT_DOUBLE_EQ(run.calc.rt, 0.0495);
  EXPECT_DOUBLE_EQ(tax, 58450 * 0.0495);

  // Above the limit the extra exemption of the aged goes too: 2019 single,
  // aged, income 300000: no exemption, 300000 x 4.95% = 14850.
  Unit aged(1, 300000);
  aged.data[U::nold] = 1;
  aged.comnew[F::exemps] = 1;
  EXPECT_DOUBLE_EQ(iltax(run, aged.data, aged.comnew, 2019, run.calc), 300000 * 0.0495);
  EXPECT_DOUBLE_EQ(run.calc.exemp, 0);
}

// Through the whole program: 2019 joint, two children, wages 600000. Federal
// AGI 600000.001 (the driver adds 0.001 of dividends), above 500000: no
// exemptions; 600000.001 x 4.95% = 29700.0000495.
TEST(Illinois, NoExemptionsAboveTheLimitThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages idtl\n"
      "1 2019 14 2 40 38 2 2 2 2 600000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "29700.00");  // state tax
  EXPECT_EQ(f[32], ".00");      // exemptions
}

// Limits at the amount itself, through the whole program (federal AGI holds
// the mapping's 0.001 of dividends).
TEST(Illinois, ExemptionLimitThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page sage pwages",
      {
          // (250000.001 - 2375) x 4.95% = 12257.4375.
          {"2021 single at 250000", "2021 14 1 40 0 250000", "12257.44"},
          // 250000.011 x 4.95% = 12375.0005: no exemption above 250000.
          {"2021 single above 250000", "2021 14 1 40 0 250000.01", "12375.00"},
          // (500000.001 - 2 x 2375) x 4.95% = 24514.87500005.
          {"2021 joint at 500000", "2021 14 2 40 40 500000", "24514.88"},
      });
}

// 2018 head of household, two children, wages 20000: income 20000.001;
// standard deduction 4700 (below 20500; the itemized half payroll tax 765 is
// less); no federal tax after credits to deduct; exemptions 3000 + 2 x 1000
// (income 20000 or less). Taxable 20000.001 - 4700 - 5000 = 10300.001: 10 +
// 100 + 7300.001 x 5% = 475.00005. A cent more, the dependents 500 each:
// 11300.011, 525.00055.
TEST(Alabama, DependentExemptionAtTheLimitThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page depx dep13 dep17 dep18 pwages",
      {
          {"2018 at 20000", "2018 1 1 40 2 2 2 2 20000", "475.00"},
          {"2018 above 20000", "2018 1 1 40 2 2 2 2 20000.01", "525.00"},
      });
}

// A dependent filer (17) takes the standard deduction of his own return:
// to 2006 the single amount, from 2007 a phase-out that ends at the single
// minimum 2000. Dividends carry the reader's 0.001.
TEST(Alabama, DependentFilerStandardDeductionThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page pwages intrec",
      {
          // 2005, wages 8000, interest 5000: income 13000.001. Federal: the
          // dependent's standard deduction 8250 capped at 5000, taxable
          // 8000.001, tax 730 + 700.001 x 15% = 835.00015. Alabama: 20% of
          // income up to 2000: 2000 (above the payroll tax half 612).
          // Taxable 13000.001 - 2000 - 835.00015 - 1500 = 8665.00085: 10 +
          // 100 + 5665.00085 x 5% = 393.25.
          {"2005 wages and interest", "2005 1 8 17 8000 5000", "393.25"},
          // 2019, wages 25000, interest 5000: income 30000.001. Federal:
          // standard deduction 12200, taxable 17800.001; the child's
          // unearned income 5000.001 - 2200 brings the 24 percent bracket
          // down to his earned taxable income 15000 + 2600 = 17600: tax 970
          // + 7900 x 12% + 200.001 x 24% = 1966.00024. Alabama: 2500 -
          // 6500.001 x (2500 - 2000) / (33000 - 23500) = 2157.8947 (above
          // the payroll tax half 1912.50). Taxable 30000.001 - 2157.8947 -
          // 1966.00024 - 1500 = 24376.1061: 110 + 21376.1061 x 5% =
          // 1178.81.
          {"2019 in the phase-out", "2019 1 8 17 25000 5000", "1178.81"},
      });
}

}  // namespace
}  // namespace vorpel
