#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "state/mn.h"
#include "state/states.h"
#include "driver_testutil.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

// A synthetic pair of private copies: the filing code, one or two
// taxpayers, then the slots of the case.
using DataIn = std::vector<std::pair<U, double>>;
using FedIn = std::vector<std::pair<F, double>>;

struct Copies {
  TaxUnit d;
  FedResult c;
};

Copies copies(int mst, const DataIn& di, const FedIn& fi) {
  Copies u;
  u.d[U::mstat] = mst;
  u.d[U::txp] = mst == 2 ? 2 : 1;
  for (const auto& [slot, v] : di) u.d[slot] = v;
  for (const auto& [slot, v] : fi) u.c[slot] = v;
  return u;
}

struct MnResult {
  double tax;
  StateBlock calc;
};

// mntax on the copies, with the block preset as the dispatcher presets it.
MnResult run_mn(int law, Copies u) {
  const testing::StateCall r = testing::call_state(mntax, u.d, u.c, law);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  return {r.tax, r.calc};
}

// One case of mntax: the member of the result block it shows (none: the
// returned tax) and its amount.
struct MnCase {
  const char* name;
  int law;
  int mst;
  DataIn d;
  FedIn c;
  double StateBlock::*member;
  double expect;
};

void check(const std::vector<MnCase>& cases) {
  for (const auto& k : cases) {
    const MnResult r = run_mn(k.law, copies(k.mst, k.d, k.c));
    const double got = k.member == nullptr ? r.tax : r.calc.*k.member;
    EXPECT_NEAR(got, k.expect, 1e-6) << k.name;
  }
}

constexpr double StateBlock::*kTax = nullptr;
constexpr double StateBlock::*kAgi = &StateBlock::agi;
constexpr double StateBlock::*kExemp = &StateBlock::exemp;
constexpr double StateBlock::*kStded = &StateBlock::stded;
constexpr double StateBlock::*kXitded = &StateBlock::xitded;
constexpr double StateBlock::*kTaxinc = &StateBlock::taxinc;
constexpr double StateBlock::*kChcr = &StateBlock::chcr;
constexpr double StateBlock::*kEarncr = &StateBlock::earncr;
constexpr double StateBlock::*kCredit = &StateBlock::credit;

// ------------------------------------------------------------ rate schedules

struct RateCase {
  const char* name;
  int law, mst;
  double taxinc, fedtax;
  double tax, rate, taxinc_after;
};

TEST(MnRate, Schedules) {
  const std::vector<RateCase> cases = {
      // 1977: 500 x 1.6% + 500 x 2.2% + 1000 x (3.5 + 5.8 + 7.3 + 8.8)% + 2000 x
      // (10.2 + 11.5)% + 3500 x 12.8% + 7500 x 14% + 7500 x 15% = 3330, and
      // the 2500 above 27500 at 15% too: 3705.
      {"1977 above 27500 at 15%", 1977, 1, 30000, 0, 3705, 0.15, 30000},
      // 1978: 3330 to 27500, 12500 x 16% = 2000, 10000 x 17% = 1700.
      {"1978 above 40000 at 17%", 1978, 1, 50000, 0, 7030, 0.17, 50000},
      // 1982: factor 1.332: 1.332 x (8 + 11) + 3.5% x (2000 - 1332) = 25.308 +
      // 23.38 = 48.688, times the 1.07 surtax; the rate without it.
      {"1982 surtax 7%", 1982, 1, 2000, 0, 52.09616, 0.035, 2000},
      // 1983: factor 1.342: 1.342 x 8 + 2.2% x (1000 - 671) = 17.974, times 1.1.
      {"1983 surtax 10%", 1983, 2, 1000, 0, 19.7714, 0.022, 1000},
      // 1985 single: A on 10000 = 3 + 4.8 + 4.8 + 8.4 + 18.9 + 29.6 + 67.5 +
      // 128.1 + 225 + 600 x 9.3% = 545.9; B on 8000 = 9.1 + 13.3 + 44.8 + 81
      // + 96.6 + 117.6 + 900 x 9.8% = 450.6: B, on 8000.
      {"1985 B wins", 1985, 1, 10000, 2000, 450.6, 0.098, 8000},
      // fedtax above taxinc: B taxes 0 and wins at B's first rate.
      {"1985 fedtax covers income", 1985, 4, 3000, 5000, 0, 0.013, 0},
      // Both 0: a tie goes to B (first rate 1.3%, A's is 1%).
      {"1985 tie goes to B", 1985, 1, 0, 0, 0, 0.013, 0},
      // 1986, factor 1.037, no fedtax: A on 1000 = 3 + 4.8 + 4.8 + 100 x 2.1%
      // = 14.7, B = 9.1 + 300 x 1.9% = 14.8: A, taxinc kept.
      {"1986 A wins", 1986, 1, 1037, 0, 1.037 * 14.7, 0.021, 1037},
      // 1987 joint: 4000 x 4% + 7000 x 6% + 9000 x 8% = 160 + 420 + 720.
      {"1987 joint", 1987, 2, 20000, 0, 1300, 0.08, 20000},
      // 1992 head, factor 1.051: 16800 x 1.051 sits on the first top:
      // 1.051 x 16800 x 6%.
      {"1992 head indexed", 1992, 4, 16800 * 1.051, 0, 1.051 * 1008, 0.08, 16800 * 1.051},
      // 1998 separate on the single schedule, factor 1.238: 1.238 x 822 +
      // 8% x (20000 - 13700 x 1.238) = 1017.636 + 243.152.
      {"1998 separate single schedule", 1998, 6, 20000, 0, 1260.788, 0.08, 20000},
      // 1999 separate: half the joint tax on 40000: (25220 x 5.5% + 14780 x
      // 7.25%) / 2 = (1387.1 + 1071.55) / 2.
      {"1999 separate half joint", 1999, 6, 20000, 0, 1229.325, 0.0725, 20000},
      // 2013 single: the first top is 24270: 24250 x 5.35%, and at 24270 the
      // next rate.
      {"2013 single below first top", 2013, 1, 24250, 0, 1297.375, 0.0535, 24250},
      {"2013 single at first top", 2013, 1, 24270, 0, 1298.445, 0.0705, 24270},
      // 2015 separate, factor 1.033: joint on 100000: (1.033 x 35480 x 5.35%
      // + 7.05% x (100000 - 35480 x 1.033)) / 2 = (1960.82 + 4466.12) / 2.
      {"2015 separate half joint", 2015, 6, 50000, 0, 3213.46786, 0.0705, 50000},
      // 2021 head, factor 1.0267722: 1.0267722 x 32650 x 5.35% + 6.8% x
      // (40000 - 32650 x 1.0267722) = 1793.54 + 440.36.
      {"2021 head", 2021, 4, 40000, 0, 2233.900371215, 0.068, 40000},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d;
    double taxinc = k.taxinc;
    double rate = -1;
    const double tax = mnrate(run, k.mst, taxinc, k.fedtax, k.law, rate, d);
    EXPECT_NEAR(tax, k.tax, 1e-6) << k.name;
    EXPECT_DOUBLE_EQ(rate, k.rate) << k.name;
    EXPECT_DOUBLE_EQ(taxinc, k.taxinc_after) << k.name;
    EXPECT_EQ(run.err.text(), "") << k.name;
  }
}

// ------------------------------------------------------------ marriage credit

struct MarriageCase {
  const char* name;
  int law, mst;
  double pwages, swages, pensions, taxinc, statax;
  double credit;
};

TEST(MnMarriage, Credit) {
  const std::vector<MarriageCase> cases = {
      // 2019: earn 40000, allowance 12200: E1 27800 taxed single 26520 x
      // 5.35% + 1280 x 6.8% = 1505.86; E2 = 75600 - 27800 = 47800: 1418.82 +
      // 21280 x 6.8% = 2865.86. Joint tax 38770 x 5.35% + 36830 x 6.8% =
      // 4578.635; credit 4578.635 - 4371.72.
      {"2019 joint", 2019, 2, 60000, 40000, 0, 75600, 4578.635, 206.915},
      {"capped at the maximum", 2019, 2, 60000, 40000, 0, 75600, 10000, 1508},
      {"lower earner below eam", 2019, 2, 60000, 20000, 0, 75600, 4578.635, 0},
      {"joint income below ceil", 2019, 2, 60000, 40000, 0, 38000, 4578.635, 0},
      {"single taxes above the joint tax", 2019, 2, 60000, 40000, 0, 75600, 4000, 0},
      {"code 5 gets none", 2019, 5, 60000, 40000, 0, 75600, 4578.635, 0},
      {"single return", 2019, 1, 60000, 40000, 0, 75600, 4578.635, 0},
      {"before 1999", 1998, 2, 60000, 40000, 0, 75600, 4578.635, 0},
      // 1999: pensions do not count: earn 20000; allowance 7200 / 2 + 2750
      // = 6350; E1 13650 x 5.5% = 750.75; E2 31350: 948.75 + 14100 x 7.25% =
      // 1971; joint 45000: 1387.1 + 19780 x 7.25% = 2821.15; 2821.15 - 2721.75.
      {"1999 without pensions", 1999, 2, 30000, 20000, 10000, 45000, 2821.15, 99.4},
      // 2000: earn 20000 + 10000 / 2 = 25000; allowance 7350 / 2 + 2800 =
      // 6475; E1 18525: 17570 x 5.35% + 955 x 7.05% = 1007.3225; E2 26475:
      // 939.995 + 8905 x 7.05% = 1567.7975; joint 45000: 25680 x 5.35% +
      // 19320 x 7.05% = 2735.94; 2735.94 - 2575.12.
      {"2000 with pensions", 2000, 2, 30000, 20000, 10000, 45000, 2735.94, 160.82},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    Copies u = copies(k.mst, {{U::pwages, k.pwages}, {U::swages, k.swages},
                              {U::wages, k.pwages + k.swages}, {U::pensions, k.pensions}},
                      {});
    const double cr = crmarr1(run, u.d, u.c, k.taxinc, 0, k.statax, k.law);
    EXPECT_NEAR(cr, k.credit, 1e-6) << k.name;
  }
}

// ------------------------------------------------------------ property tax refund

struct RefundCase {
  const char* name;
  int law;
  DataIn d;
  FedIn c;
  double pcred;
};

TEST(MnRefund, RentersAndHomeowners) {
  const std::vector<RefundCase> cases = {
      // 2015 renter, hhy 20000: share 17% of 10000 = 1700.0000179; y = 20000 /
      // 1.659 = 12055.455; refund (p116r) 1075 - 25 x 0.52773 = 1061.807 x
      // 1.659 = 1761.5375; threshold % (p216r) 1.45277; co-payment (p16r)
      // 0.17569; threshold 290.555; (1700 - 290.555) x (1 - 0.17569).
      {"2015 renter", 2015, {{U::rentpaid, 10000}}, {{F::agi, 20000}}, 1161.8154986056823},
      // A unit that paid rent and property tax gets the larger of the two
      // refunds (before, any rent made it a renter's refund): with property
      // tax 3000 the homeowner's. y = 12055.455 below the first row of p116:
      // 1600 x 1.659 = 2654.4; threshold % (p216) 1.9 + 0.1 x 1055.455 /
      // 29000 = 1.9036395, threshold 380.7279; co-payment (p16o) 0.20 + 0.05
      // x 2055.455 / 4000 = 0.2256932; (3000 - 380.7279) x 0.7743068.
      {"2015 renter who also owns", 2015, {{U::rentpaid, 10000}, {U::proptax, 3000}},
       {{F::agi, 20000}}, 2028.120227712314},
      // Property tax 200 is below that threshold: the renter's refund.
      {"2015 renter with a little property tax", 2015, {{U::rentpaid, 10000}, {U::proptax, 200}},
       {{F::agi, 20000}}, 1161.8154986056823},
      // A capital loss is added back: hhy 17000 + 3000.
      {"capital loss added back", 2015, {{U::rentpaid, 10000}},
       {{F::agi, 17000}, {F::capgn, -3000}}, 1161.8154986056823},
      // Above the renter limit (1.659 x 35044 = 58138): the homeowner refund
      // on property tax 3000. y = 36166.365; refund (p116) 1288 - 158 x
      // 0.23327 = 1251.14 x 1.659 = 2075.646; threshold % (p216) 1.98678;
      // co-payment (p16o) 0.352916; threshold 1192.068; (3000 - 1192.068) x
      // 0.647084.
      {"2015 above renter limit", 2015, {{U::rentpaid, 10000}, {U::proptax, 3000}},
       {{F::agi, 60000}}, 1169.8838059388206},
      // 2019 renters use p112r/p212r: y = 30000 / 1.769 = 16958.73 below the
      // first row: 995 x 1.769 = 1760.155; threshold % 1.79794; co-payment
      // 0.249312; rent share 2040.0000215; threshold 539.381; (2040 -
      // 539.381) x 0.750688.
      {"2019 renter tables", 2019, {{U::rentpaid, 12000}}, {{F::agi, 30000}},
       1126.4963434732472},
      // 2009 rent share 15%: 750.00003; y = 10000 / 1.519 = 6583.28;
      // threshold % 1.17916, co-payment 0.094791; (750 - 117.916) x 0.905209.
      {"2009 share 15%", 2009, {{U::rentpaid, 5000}}, {{F::agi, 10000}}, 572.1678094298817},
      // 2010 share 19%: 949.99999; y = 10000 / 1.529; threshold 117.701,
      // co-payment 0.094253: (950 - 117.701) x 0.905747.
      {"2010 share 19%", 2010, {{U::rentpaid, 5000}}, {{F::agi, 10000}}, 753.852393702145},
      // 1994 aged without dependents: no allowance (0): hhy 15000, y =
      // 14563.1; threshold % 1.65631, co-payment 0.209385; share 1140.0:
      // (1140 - 248.447) x 0.790615.
      {"1994 aged, no allowance", 1994, {{U::rentpaid, 6000}, {U::nold, 1}},
       {{F::agi, 15000}}, 704.8753775109759},
      // 1995 the exemption 2500 comes off: hhy 12500, y = 11792.45;
      // threshold % 1.43962, co-payment 0.172406: (1140 - 179.953) x 0.827594.
      {"1995 aged, exemption off", 1995, {{U::rentpaid, 6000}, {U::nold, 1}},
       {{F::agi, 15000}}, 794.5295916677541},
      // 1989 homeowner with property tax 5000 (factor 1): threshold % 4.0
      // and co-payment 0.5 (the last classes), so the maximum binds:
      // 430 to 57000;
      {"1989 owner at 57000", 1989, {{U::proptax, 5000}}, {{F::agi, 57000}}, 430},
      // at 58000: 430 - 0.143 x 1000 = 430 - 143.0000067;
      {"1989 owner at 58000", 1989, {{U::proptax, 5000}}, {{F::agi, 58000}}, 286.9999933242798},
      // above it the reduction goes on from there: 430 - (143.0000067 +
      // 0.215 x 500) = 430 - 250.5000085;
      {"1989 owner at 58500", 1989, {{U::proptax, 5000}}, {{F::agi, 58500}},
       179.49999153614044},
      // at 59400: 143.0000067 + 0.215 x 1400 = 444 > 430: none.
      {"1989 owner at 59400", 1989, {{U::proptax, 5000}}, {{F::agi, 59400}}, 0},
      // 1988: household income 34400: maximum 500 - 0.2 x 2400 =
      // 19.9999928; (1 - 0.60) x (5000 - 0.04 x 34400) = 1449.6 above it.
      {"1988 near the end", 1988, {{U::proptax, 5000}, {U::hy, 34400}}, {}, 19.999992847442627},
      // 34800: the maximum is negative (500 - 560): 0.
      {"1988 negative maximum", 1988, {{U::proptax, 5000}, {U::hy, 34800}}, {}, 0},
      // 1987 with a dependent: 1000 - 0.012 x 10000 = 880 x (1 - 0.11).
      {"1987 with dependents", 1987, {{U::proptax, 1000}, {U::hy, 10000}, {U::depx, 1}}, {},
       783.2},
      // without: 1000 - 0.027 x 10000 = 730 x 0.89.
      {"1987 without dependents", 1987, {{U::proptax, 1000}, {U::hy, 10000}}, {}, 649.7},
      // 1986: 1000 - 0.012 x 10000 = 880 x (1 - 0.14).
      {"1986", 1986, {{U::proptax, 1000}, {U::hy, 10000}}, {}, 756.8},
      // 1984: excess 880, first tier 108, then (1 - 0.14) x 772.
      {"1984", 1984, {{U::proptax, 1000}, {U::hy, 10000}}, {}, 771.92},
      // 1984 aged, household income 34000: threshold fraction 0.020 + 0.6 x
      // 0.002 = 0.0212 (3000 of the 5000 from 31000 to 36000), 720.8; excess
      // 1200 - 720.8 = 479.2, within the first tier 700 - 0.1 x 1000 and the
      // maximum 900 - 0.1 x 3000; from 33000 the refund is at most 1200 -
      // 0.022 (0.02199999988) x 34000 = 1200 - 747.9999959.
      {"1984 capped from 33000", 1984, {{U::proptax, 1200}, {U::hy, 34000}, {U::nold, 1}}, {},
       452.0000040531159},
      // 1980 aged renter, household income 5000: rent share 0.2 x 4000 =
      // 800.0000119; excess over 0.09 x 5000 = 350.0000119; first tier 100;
      // 100 + 0.5 x 250.0000119.
      {"1980 aged renter", 1980, {{U::rentpaid, 4000}, {U::hy, 5000}, {U::nold, 1}}, {},
       225.00000596046448},
      // without aged persons: first tier 50; 50 + 0.5 x 300.0000119.
      {"1980 renter", 1980, {{U::rentpaid, 4000}, {U::hy, 5000}}, {}, 200.00000596046448},
      // 1977: first tier 50, then 0.35 (0.3499999940) x 300.0000119.
      {"1977 renter", 1977, {{U::rentpaid, 4000}, {U::hy, 5000}}, {}, 155.00000238418573},
      {"dependent filer", 2015, {{U::rentpaid, 10000}, {U::depfiler, 1}}, {{F::agi, 20000}},
       0},
      {"nothing paid 2015", 2015, {}, {{F::agi, 20000}}, 0},
      {"nothing paid 1995", 1995, {}, {{F::agi, 20000}}, 0},
      {"nothing paid 1987", 1987, {{U::hy, 10000}}, {}, 0},
      {"nothing paid 1980", 1980, {{U::hy, 10000}}, {}, 0},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    Copies u = copies(1, k.d, k.c);
    StateBlock calc;
    calc.agi = -7;  // any member but pcred is left alone
    mncred(run, u.d, u.c, k.law, calc);
    EXPECT_NEAR(calc.pcred, k.pcred, 1e-6) << k.name;
    EXPECT_EQ(calc.agi, -7) << k.name;
    EXPECT_EQ(run.out.text(), "") << k.name;
  }
}

// The dependent allowance is the federal exemption times 1.4, 2.7, 3.9, 5 and
// 6, whole dollars: 1994 (2450) 3430, 6615, 9555, 12250, 14700; 2009 (3650)
// 5110, 9855, 14235, 18250, 21900; 2021 (4350) 6090, 11745, 16965, 21750,
// 26100. Shown through renters: hhy 30000 with k dependents gets the refund
// of hhy 30000 less the allowance without dependents.
TEST(MnRefund, DependentAllowance) {
  struct Year {
    int law;
    double allowance[6];
  };
  const Year years[] = {{1994, {0, 3430, 6615, 9555, 12250, 14700}},
                        {2009, {0, 5110, 9855, 14235, 18250, 21900}},
                        {2021, {0, 6090, 11745, 16965, 21750, 26100}}};
  for (const Year& y : years) {
    for (const int kids : {1, 2, 3, 4, 5}) {
      vorpel::Run run;
      Copies with = copies(4, {{U::rentpaid, 9000}, {U::depx, double(kids)}}, {{F::agi, 30000}});
      Copies without =
          copies(1, {{U::rentpaid, 9000}}, {{F::agi, 30000 - y.allowance[kids]}});
      StateBlock a;
      StateBlock b;
      mncred(run, with.d, with.c, y.law, a);
      mncred(run, without.d, without.c, y.law, b);
      EXPECT_GT(a.pcred, 0) << y.law << " " << kids;
      EXPECT_EQ(a.pcred, b.pcred) << y.law << " " << kids;
    }
  }
  // Six or more dependents count as five.
  vorpel::Run run;
  Copies five = copies(4, {{U::rentpaid, 9000}, {U::depx, 5}}, {{F::agi, 40000}});
  Copies nine = copies(4, {{U::rentpaid, 9000}, {U::depx, 9}}, {{F::agi, 40000}});
  StateBlock a;
  StateBlock b;
  mncred(run, five.d, five.c, 2021, a);
  mncred(run, nine.d, nine.c, 2021, b);
  EXPECT_GT(a.pcred, 0);
  EXPECT_EQ(a.pcred, b.pcred);
}

// ------------------------------------------------------------ income and deductions

TEST(MnIncome, AdjustedGrossIncome) {
  check({
      // 1985 pension exclusion only with an aged or blind taxpayer: R =
      // 20000 - 17000 = 3000, exclusion min(5000, 11000 - 3000).
      {"1985 no aged, no exclusion", 1985, 1, {{U::pensions, 5000}}, {{F::agi, 20000}}, kAgi,
       20000},
      {"1985 aged, exclusion", 1985, 1, {{U::pensions, 5000}, {U::nold, 1}}, {{F::agi, 20000}},
       kAgi, 15000},
      // 1980: at 28000 the exclusion is 11000 - 11000 = 0; at 27000 it is 1000.
      {"1980 exclusion used up", 1980, 1, {{U::pensions, 5000}}, {{F::agi, 28000}}, kAgi, 28000},
      {"1980 exclusion 1000", 1980, 1, {{U::pensions, 5000}}, {{F::agi, 27000}}, kAgi, 26000},
      // 1983 federal tax 3000 prorated by 15000 / 20000 after the pension
      // exclusion of 5000: 15000 - 2250.
      {"1983 federal tax prorated", 1983, 1, {{U::pensions, 5000}},
       {{F::agi, 20000}, {F::tax, 3000}}, kAgi, 12750},
      // The ratio 21000 / 20000 is capped at 1: 21000 - 3000.
      {"1983 proration capped at 1", 1983, 2, {}, {{F::agi, 20000}, {F::tax, 3000}, {F::twoded, 1000}},
       kAgi, 18000},
      // Federal AGI negative: the whole federal tax: -5000 - 100.
      {"1983 no proration below 0", 1983, 1, {}, {{F::agi, -5000}, {F::tax, 100}}, kAgi, -5100},
      // Federal AGI 1000 positive, but the pension exclusion min(5000, 11000
      // - 0) takes Minnesota AGI to -4000: the whole federal tax 100 comes
      // off (a proration by -4000 / 1000 would add 400): -4000 - 100.
      {"1983 no proration when Minnesota AGI is negative", 1983, 1, {{U::pensions, 5000}},
       {{F::agi, 1000}, {F::tax, 100}}, kAgi, -4100},
      // 1978: the federal income tax 3000 plus 0.25 x 2000 = 500 of the
      // self-employment tax, at most 358.43: 20000 - 3358.43.
      {"1978 self-employment tax cap", 1978, 1, {},
       {{F::agi, 20000}, {F::tax, 3000}, {F::setax, 2000}}, kAgi, 16641.57},
      // 1983: no cap: 3000 + 0.25 x 2000 = 3500 off.
      {"1983 self-employment tax share", 1983, 1, {},
       {{F::agi, 20000}, {F::tax, 3000}, {F::setax, 2000}}, kAgi, 16500},
      // 1982: none of the self-employment tax: 3000 off.
      {"1982 no self-employment tax", 1982, 1, {},
       {{F::agi, 20000}, {F::tax, 3000}, {F::setax, 2000}}, kAgi, 17000},
      // 1987 on the federal tax is not subtracted.
      {"1987 no federal tax", 1987, 1, {}, {{F::agi, 20000}, {F::tax, 3000}}, kAgi, 20000},
      // 2020: the federal exclusion of unemployment compensation stays; the
      // federal deduction of 300 of cash gifts of a non-itemizer comes back:
      // 30000 + 300. 2009: the exclusion of 2400 comes back: 30000 + 2400.
      {"2020 unemployment and gifts", 2020, 1, {{U::ui, 10200}, {U::cash, 500}},
       {{F::agi, 30000}}, kAgi, 30300},
      {"2009 unemployment", 2009, 1, {{U::ui, 10200}}, {{F::agi, 30000}, {F::untax, 7800}},
       kAgi, 32400},
  });
}

TEST(MnIncome, ExemptionsAndStandardDeduction) {
  check({
      // 2018 separate filer: 6500 + 1300 per aged person.
      {"2018 separate", 2018, 6, {{U::nold, 1}}, {{F::agi, 30000}}, kStded, 7800},
      // 2019 separate: (24400 + 1300) / 2.
      {"2019 separate", 2019, 6, {{U::nold, 1}}, {{F::agi, 30000}}, kStded, 12850},
      // Heads of household 2019-2021 have the federal amounts.
      {"2019 head", 2019, 4, {{U::depx, 1}}, {{F::agi, 30000}}, kStded, 18350},
      {"2021 head aged", 2021, 4, {{U::depx, 1}, {U::nold, 1}}, {{F::agi, 30000}}, kStded, 20450},
      // Married filers 2005 lose 1300 (separate 650) of the federal amount.
      {"2005 joint", 2005, 2, {}, {{F::agi, 30000}, {F::zbr, 10000}}, kStded, 8700},
      {"2005 separate", 2005, 6, {}, {{F::agi, 30000}, {F::zbr, 5000}}, kStded, 4350},
      {"2005 single", 2005, 1, {}, {{F::agi, 30000}, {F::zbr, 5000}}, kStded, 5000},
      // 2009: less the property tax, at most 500 per taxpayer.
      {"2009 property tax", 2009, 1, {{U::proptax, 800}}, {{F::agi, 30000}, {F::zbr, 5700}},
       kStded, 5200},
      // 2011 joint: 11600 - 1950.
      {"2011 joint", 2011, 2, {}, {{F::agi, 30000}, {F::zbr, 11600}}, kStded, 9650},
      // Dependent filer: at most the larger of the year's floor, 1100 in
      // 2019 (re-derived: it was 1050), and earned income + 350.
      {"2019 dependent filer, small earnings", 2019, 1, {{U::depfiler, 1}, {U::txp, 0}},
       {{F::agi, 3000}, {F::earny, 500}}, kStded, 1100},
      // 2018: the floor 1050.
      {"2018 dependent filer, small earnings", 2018, 1, {{U::depfiler, 1}, {U::txp, 0}},
       {{F::agi, 3000}, {F::earny, 500}}, kStded, 1050},
      {"2019 dependent filer", 2019, 1, {{U::depfiler, 1}, {U::txp, 0}},
       {{F::agi, 6000}, {F::earny, 5000}}, kStded, 5350},
      {"2015 exemption", 2015, 1, {}, {{F::agi, 30000}, {F::exemps, 1}}, kExemp, 4000},
      {"2015 dependent filer no exemption", 2015, 1, {{U::depfiler, 1}},
       {{F::agi, 30000}, {F::exemps, 1}}, kExemp, 0},
      // 2019: dependents only, 4250 each.
      {"2019 dependents only", 2019, 2, {{U::depx, 2}}, {{F::agi, 30000}, {F::exemps, 4}}, kExemp,
       8500},
      {"2010 federal exemption", 2010, 1, {}, {{F::agi, 30000}, {F::amex, 3650}}, kExemp, 3650},
  });
}

TEST(MnIncome, ItemizedDeductions) {
  check({
      // 2016 own itemized deductions: taxes 15000 + mortgage 10000 = 25000,
      // less 3% of 300000 - 184850 (= 1.8485 x 100000) = 3454.4999 (not 80%).
      {"2016 limitation", 2016, 1, {{U::sttax, 15000}, {U::mortgage, 10000}},
       {{F::agi, 300000}, {F::zbr, 6300}, {F::cded, 1}, {F::deduc, 25000}, {F::exemps, 1}},
       kXitded, 21545.500077214092},
      // The exemption 4050 less 2% x 115150 / 2500 = 0.9212 of it.
      {"2016 exemption phase-out", 2016, 1, {{U::sttax, 15000}, {U::mortgage, 10000}},
       {{F::agi, 300000}, {F::zbr, 6300}, {F::cded, 1}, {F::deduc, 25000}, {F::exemps, 1}},
       kExemp, 319.1400833912194},
      // Taxable income 300000 - 21545.5 - 319.14 + the add-back of the state
      // tax: min(25000 - 6300, 15000).
      {"2016 taxable income", 2016, 1, {{U::sttax, 15000}, {U::mortgage, 10000}},
       {{F::agi, 300000}, {F::zbr, 6300}, {F::cded, 1}, {F::deduc, 25000}, {F::exemps, 1}},
       kTaxinc, 293135.3598393947},
      // 2018: taxes 12000 uncapped: 18000 - 10000 + 12000 = 20000, less the
      // state tax 5000.
      {"2018 state tax out", 2018, 1, {{U::sttax, 5000}, {U::proptax, 7000}},
       {{F::agi, 50000}, {F::deducp, 18000}}, kXitded, 15000},
      // Above 190500: limitation min(0.8 x 20000, 0.03 x 59500) = 1784.99996.
      {"2018 limitation", 2018, 1, {{U::sttax, 5000}, {U::proptax, 7000}},
       {{F::agi, 250000}, {F::deducp, 18000}}, kXitded, 13215.00003989786},
      // 2019: property tax 12000 counts up to 10000. Mortgage interest 10000
      // and the capped taxes: 20000 - 10000 + 14000 uncapped, less the 2000
      // above Minnesota's cap, less the state tax 2000 (within the 22000 -
      // 12200 above the standard deduction): 20000.
      {"2019 property tax capped", 2019, 1, {{U::sttax, 2000}, {U::proptax, 12000}},
       {{F::agi, 50000}, {F::deducp, 20000}}, kXitded, 20000},
      // Separate, the cap 5000: 15000 - 5000 + 14000 - 7000 - 2000.
      {"2019 separate property tax capped", 2019, 6, {{U::sttax, 2000}, {U::proptax, 12000}},
       {{F::agi, 50000}, {F::deducp, 15000}}, kXitded, 15000},
      // 2020: the capped taxes 10000 replaced by the property tax up to the
      // cap: 10000 - 10000 + 10000, no state income tax.
      {"2020 taxes above the cap", 2020, 1, {{U::sttax, 2000}, {U::proptax, 12000}},
       {{F::agi, 50000}, {F::deducp, 10000}, {F::cded, 1}}, kXitded, 10000},
      // The property tax 6000 and the other taxes 3000 below the cap count
      // whole in place of the federal 10000: 10000 - 10000 + 9000.
      {"2020 taxes below the cap", 2020, 1,
       {{U::sttax, 2000}, {U::proptax, 6000}, {U::otheritem, 3000}},
       {{F::agi, 50000}, {F::deducp, 10000}, {F::cded, 1}}, kXitded, 9000},
      {"2010 federal itemized", 2010, 1, {}, {{F::agi, 50000}, {F::deduc, 9000}, {F::cded, 1}},
       kXitded, 9000},
      {"2010 not itemizing federally", 2010, 1, {}, {{F::agi, 50000}, {F::deduc, 9000}},
       kXitded, 0},
  });
}

TEST(MnIncome, TaxableIncome) {
  check({
      // 1995 aged single: exclusion 9600 - (20000 - 14500) / 2 = 6850.
      {"1995 elderly exclusion", 1995, 1, {{U::nold, 1}}, {{F::agi, 20000}}, kTaxinc, 13150},
      // Social security not taxed federally lowers the base: 4600 - 2750.
      {"1995 elderly exclusion less benefits", 1995, 1, {{U::nold, 1}},
       {{F::agi, 20000}, {F::ssa, 5000}}, kTaxinc, 18150},
      {"1995 above the AGI limit", 1995, 1, {{U::nold, 1}}, {{F::agi, 34000}}, kTaxinc, 34000},
      // 2019 social security subtraction, single: provisional income 10000 +
      // 60000 - 17000 below 61080: the full 4020. 60000 - 12200 - 4020.
      {"2019 social security single", 2019, 1, {{U::gssi, 20000}},
       {{F::agi, 60000}, {F::ssagi, 17000}}, kTaxinc, 43780},
      // Joint: 15000 + 100000 - 25500 = 89500, 11320 above 78180: 5150 - 0.2
      // x 11320 = 2885.99997. 100000 - 24400 - 2885.99997.
      {"2019 social security joint", 2019, 2, {{U::gssi, 30000}},
       {{F::agi, 100000}, {F::ssagi, 25500}}, kTaxinc, 72714.00003373623},
      // 2021 joint: provisional income 15000 + 60000 - 10000 = 65000 below
      // 80270: the full maximum 5290 (within the 10000 taxed federally).
      // 60000 - 25050 - 5290.
      {"2021 social security joint", 2021, 2, {{U::gssi, 30000}},
       {{F::agi, 60000}, {F::ssagi, 10000}}, kTaxinc, 29660},
      // Separate: half of each, 40000 below 40135: 2645. 40000 - 12525 -
      // 2645.
      {"2021 social security separate", 2021, 6, {{U::gssi, 10000}},
       {{F::agi, 40000}, {F::ssagi, 5000}}, kTaxinc, 24830},
      // Half of the gifts above 500 of a non-itemizer: 30000 - 5000 - 500.
      {"2005 gifts", 2005, 1, {}, {{F::agi, 30000}, {F::zbr, 5000}, {F::cash, 1500}}, kTaxinc,
       24500},
      // 2012 exemption add-back, 122500 above the threshold 173650: 0.98 of
      // 3800 = 3800 x 0.02 x 122500 / 2500 = 3723.99992.
      {"2012 exemption add-back 98%", 2012, 1, {}, {{F::agi, 296150}, {F::amex, 3800}}, kTaxinc,
       296073.9999167621},
      // One dollar more: the whole exemption.
      {"2012 exemption add-back whole", 2012, 1, {}, {{F::agi, 296151}, {F::amex, 3800}},
       kTaxinc, 296151},
      // 2012 itemizer 26350 above 173650: limitation min(0.8 x 30000, 0.03 x
      // 26350 = 790.49998); the deductions above the standard 5950 (24050)
      // cover the add-back of the state tax 5000 and it: 200000 - 30000 +
      // 5000 + 790.49998.
      {"2012 itemized limitation added back", 2012, 1, {{U::sttax, 5000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deduc, 30000}}, kTaxinc, 175790.49998233095},
      // Deductions 10000: 4050 above the standard, all of it the state tax
      // added back: nothing more. 200000 - 10000 + 4050.
      {"2012 limitation within the add-back", 2012, 1, {{U::sttax, 5000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deduc, 10000}}, kTaxinc, 194050},
      // 1980: the state tax 2000 is added back (the ZBA 2300 is below 5000 -
      // 2000): 20000 - 3000 + 2000 = 19000 ...
      {"1980 step 7 base", 1980, 1, {{U::sttax, 2000}, {U::hy, 20000}},
       {{F::agi, 20000}, {F::cded, 1}, {F::deduc, 5000}, {F::zbr, 2300}}, kXitded, 3000},
      // ... but the political-contribution step recomputes it without: 17000.
      {"1980 recomputed without add-back", 1980, 1, {{U::sttax, 2000}, {U::hy, 20000}},
       {{F::agi, 20000}, {F::cded, 1}, {F::deduc, 5000}, {F::zbr, 2300}}, kTaxinc, 17000},
      {"never negative", 2019, 1, {}, {{F::agi, 5000}}, kTaxinc, 0},
  });
}

// ------------------------------------------------------------ tax and credits

TEST(MnTax, MinimumTaxAndMarriageCredit) {
  check({
      // 2015: 50000 taxable: 25070.91 x 5.35% + 24929.09 x 7.05% =
      // 3098.79453. Minimum-tax income 200000, exemption 55020 - 0.25 x 87500
      // = 33145; 6.75% x 166855 = 11262.71295 replaces it.
      {"2015 minimum tax", 2015, 1, {}, {{F::agi, 200000}, {F::zbr, 150000}}, kTax,
       11262.712947539985},
      // Regular tax on 200000 above the minimum tax: no minimum tax.
      {"2015 no minimum tax", 2015, 1, {}, {{F::agi, 200000}}, kTax, 15515.905810000002},
      // 2019 joint: itemized 150000 less 0.03 x 5350 = 149839.5; taxable
      // 50160.5, regular tax 2848.749; minimum tax income 200000, exemption
      // 77590 - 0.25 x 50000 = 65090: 6.75% x 134910 = 9106.42536. The
      // marriage credit compares with that: single tax on 100000 - 12200 =
      // 87800 is 5593.105, so the maximum 1508.
      {"2019 marriage credit on the minimum tax", 2019, 2,
       {{U::pwages, 100000}, {U::swages, 100000}, {U::wages, 200000}},
       {{F::agi, 200000}, {F::deducp, 150000}, {F::earny, 200000}}, kTax, 7598.425361856818},
      {"2019 marriage credit in credits", 2019, 2,
       {{U::pwages, 100000}, {U::swages, 100000}, {U::wages, 200000}},
       {{F::agi, 200000}, {F::deducp, 150000}, {F::earny, 200000}}, kCredit, 1508},
      // 1985: standard deduction min(2400, 0.1 x 20000) = 2000.00003; B on
      // 18000 - 4000 wins (1107.49999 against 1300.69999) and stays after the
      // political step; personal credit 70.
      {"1985 taxable income of B", 1985, 1, {}, {{F::agi, 20000}, {F::tax, 4000}, {F::exemps, 1}},
       kTaxinc, 13999.999970197678},
      {"1985 tax of B", 1985, 1, {}, {{F::agi, 20000}, {F::tax, 4000}, {F::exemps, 1}}, kTax,
       1037.499996304512},
  });
}

TEST(MnTax, CreditsOfLowIncomeAndDependentFilers) {
  check({
      // 1980 dependent filer with a dependent: taxable 3000 - 300.0000045;
      // tax 1.196 x T(2257.5) = 82.448; the 50 household credit, no
      // low-income credit.
      {"1980 dependent filer", 1980, 1,
       {{U::depfiler, 1}, {U::txp, 0}, {U::depx, 1}, {U::hy, 3000}}, {{F::agi, 3000}}, kTax,
       32.44799974071981},
      // Not a dependent filer: the low-income credit takes all (15% of 3000
      // below the floor of 7400 for two persons is 0).
      {"1980 low-income credit", 1980, 1, {{U::depx, 1}, {U::hy, 3000}}, {{F::agi, 3000}}, kTax,
       0},
      {"2015 dependent filer no working family credit", 2015, 1,
       {{U::depfiler, 1}, {U::txp, 0}}, {{F::agi, 5000}, {F::earny, 5000}, {F::earncr, 300}},
       kEarncr, 0},
  });
}

TEST(MnTax, WorkingFamilyCredit) {
  check({
      // 1998: at 4400 the phase-in applies: 0.012 x 4400.
      {"1998 no dependents end of phase-in", 1998, 1, {},
       {{F::agi, 4400}, {F::earny, 4400}, {F::earncr, 100}}, kEarncr, 52.800000458955765},
      // One dependent: 6699 x 0.068 is above the plateau 454 that starts at 6700.
      {"1998 one dependent below 6700", 1998, 4, {{U::depx, 1}, {U::dep18, 1}},
       {{F::agi, 6699}, {F::earny, 6699}, {F::earncr, 100}}, kEarncr, 455.53202475607395},
      {"1998 one dependent at 6700", 1998, 4, {{U::depx, 1}, {U::dep18, 1}},
       {{F::agi, 6700}, {F::earny, 6700}, {F::earncr, 100}}, kEarncr, 454},
      {"1998 two dependents at 9400", 1998, 4, {{U::depx, 2}, {U::dep18, 2}},
       {{F::agi, 9400}, {F::earny, 9400}, {F::earncr, 100}}, kEarncr, 751},
      {"1998 federal credit below 5", 1998, 4, {{U::depx, 2}, {U::dep18, 2}},
       {{F::agi, 9400}, {F::earny, 9400}, {F::earncr, 4}}, kEarncr, 0},
      // 2005 one dependent: earned 10000 on the plateau 665; AGI 20000 past
      // 17070: 797 - 2930 x 0.0573 = 629.111, the smaller.
      {"2005 AGI above phase-out", 2005, 4, {{U::depx, 1}, {U::dep18, 1}},
       {{F::agi, 20000}, {F::earny, 10000}, {F::earncr, 100}}, kEarncr, 629.111},
      // Joint returns phase out from 19070: at 18000 the maximum 797; single
      // 797 - 930 x 0.0573.
      {"2005 joint phase-out start", 2005, 2, {{U::depx, 1}, {U::dep18, 1}},
       {{F::agi, 18000}, {F::earny, 18000}, {F::earncr, 100}}, kEarncr, 797},
      {"2005 other phase-out start", 2005, 4, {{U::depx, 1}, {U::dep18, 1}},
       {{F::agi, 18000}, {F::earny, 18000}, {F::earncr, 100}}, kEarncr, 743.711},
      // 2019 three children: 0.125 x 15000 = 1875, less 0.105 x (30000 -
      // 27300) on the larger AGI.
      {"2019 three children", 2019, 4, {{U::depx, 3}, {U::dep18, 3}},
       {{F::agi, 30000}, {F::earny, 15000}}, kEarncr, 1591.5000088512897},
      {"2014 never below 0", 2014, 1, {}, {{F::agi, 20000}, {F::earny, 20000}, {F::earncr, 10}},
       kEarncr, 0},
      // 2020: the unemployment compensation 5000 excluded federally stays
      // out of the income: 0.039 x 5000, AGI 5000 below 8870.
      {"2020 unemployment excluded", 2020, 1, {{U::ui, 5000}},
       {{F::agi, 5000}, {F::earny, 5000}}, kEarncr, 195.00000402331352},
      // Qualifying children as the federal credit counts them: an adult
      // dependent gives the credit without children (as "2019 without a
      // federal credit"), a child the one-child credit: 0.0935 x 5000.
      {"2019 adult dependent", 2019, 4, {{U::depx, 1}}, {{F::agi, 5000}, {F::earny, 5000}},
       kEarncr, 195.00000402331352},
      {"2019 one child", 2019, 4, {{U::depx, 1}, {U::dep18, 1}},
       {{F::agi, 5000}, {F::earny, 5000}}, kEarncr, 467.5000160932541},
      // A married person filing separately has none.
      {"2019 separate", 2019, 6, {{U::depx, 1}, {U::dep18, 1}},
       {{F::agi, 5000}, {F::earny, 5000}}, kEarncr, 0},
      {"2018 federal credit below 5", 2018, 1, {},
       {{F::agi, 5000}, {F::earny, 5000}, {F::earncr, 4}}, kEarncr, 0},
      {"2019 without a federal credit", 2019, 1, {}, {{F::agi, 5000}, {F::earny, 5000}}, kEarncr,
       195.00000402331352},
      {"1991 share", 1991, 4, {{U::depx, 1}, {U::dep18, 1}}, {{F::agi, 5000}, {F::earncr, 500}},
       kEarncr, 50.00000074505806},
      {"1995 share", 1995, 4, {{U::depx, 1}, {U::dep18, 1}}, {{F::agi, 5000}, {F::earncr, 500}},
       kEarncr, 75.00000298023224},
  });
}

TEST(MnTax, ChildCareEducationAndFuel) {
  check({
      // 2015 tested against household income 40000 > 39400.
      {"2015 household income too high", 2015, 4, {{U::depx, 1}, {U::dep13, 1}, {U::hy, 40000}},
       {{F::agi, 20000}, {F::chcr, 1000}}, kChcr, 0},
      // min(1000, 720) - 0.052 x (30000 - 25750).
      {"2015 capped and reduced", 2015, 4, {{U::depx, 1}, {U::dep13, 1}, {U::hy, 30000}},
       {{F::agi, 30000}, {F::chcr, 1000}}, kChcr, 498.9999954402447},
      // The refundable credit starts from the federal credit before its
      // limit to the federal tax: 2010, two children, expenses 5000 at 35%
      // = 1750 (after the limit 361.59), capped at 1440; household income
      // 15000 below 23380 takes nothing off.
      {"2010 before the federal tax limit", 2010, 4,
       {{U::depx, 2}, {U::dep13, 2}, {U::hy, 15000}},
       {{F::agi, 15000}, {F::chcr, 361.59}, {F::chcrbc, 1750}}, kChcr, 1440},
      // 2017 on federal AGI, not capped at 600.
      {"2017 not capped", 2017, 4, {{U::depx, 1}, {U::dep13, 1}, {U::hy, 70000}},
       {{F::agi, 20000}, {F::chcr, 1000}}, kChcr, 1000},
      {"2017 AGI too high", 2017, 4, {{U::depx, 1}, {U::dep13, 1}, {U::hy, 20000}},
       {{F::agi, 70000}, {F::chcr, 1000}}, kChcr, 0},
      // 2013: one child under 13: 2400 of expenses at 30 - (20000 - 10000) /
      // 2000 = 25%.
      {"2013 own credit", 2013, 4, {{U::depx, 2}, {U::dep13, 1}, {U::childcare, 5000}, {U::hy, 20000}},
       {{F::agi, 20000}}, kChcr, 599.9999865889549},
      // K-12: 0.75 x 3000 = 2250 of expenses, at most 2 x 1000 - 0.5 x
      // (35000 - 33500) = 1250; paid out.
      {"2010 education credit", 2010, 1, {{U::dep17, 2}, {U::lifeexp, 3000}, {U::hy, 35000}}, {},
       kTax, -1250},
      // 2009 fuel credit of a separate filer: taxable 10000 - 5700 = 4300 at
      // most 33220 / 2: 12.5 off the tax 1.2936 x 6648.1 x 5.35% / 2 = 230.05.
      {"2009 fuel credit", 2009, 6, {}, {{F::agi, 10000}, {F::zbr, 5700}}, kTax, 217.55},
  });
}

TEST(MnTax, RefundableCreditsMakeTheTaxNegative) {
  // 2019 single, 10000 of wages and 8000 of rent: no tax; working family
  // credit 279 - 0.02 x (10000 - 8730) = 253.6; renter's refund (1360 -
  // 113.265) x (1 - 0.083161) = 1143.0552.
  const Copies u = copies(1, {{U::rentpaid, 8000}, {U::hy, 10000}},
                          {{F::agi, 10000}, {F::earny, 10000}});
  const MnResult r = run_mn(2019, u);
  EXPECT_NEAR(r.calc.earncr, 253.60000056773424, 1e-6);
  EXPECT_NEAR(r.calc.pcred, 1143.0552036360061, 1e-6);
  EXPECT_NEAR(r.tax, -1396.6552042037403, 1e-6);
  EXPECT_NEAR(r.calc.credit, 1396.6552042037403, 1e-6);
}

// The driver rejects a negative count of dependents; a routine given one
// anyway reads it as none (and a household of one person) in the tables by
// count instead of indexing before their first row.
TEST(MnTax, NegativeDependentCountIsNone) {
  check({
      // As "2019 without a federal credit": 0.039 x 5000.
      {"working family credit", 2019, 4, {{U::depx, -1}, {U::dep18, -1}},
       {{F::agi, 5000}, {F::earny, 5000}}, kEarncr, 195.00000402331352},
      // Low-income credit for one person: the whole tax of 3000 (floor 5800).
      {"low-income credit", 1980, 4, {{U::depx, -1}, {U::hy, 3000}}, {{F::agi, 3000}}, kTax, 0},
  });
  vorpel::Run run;
  Copies u = copies(4, {{U::rentpaid, 10000}, {U::depx, -2}}, {{F::agi, 20000}});
  StateBlock calc;
  mncred(run, u.d, u.c, 2015, calc);
  EXPECT_NEAR(calc.pcred, 1161.8154986056823, 1e-6);  // as "2015 renter"
}

// ------------------------------------------------------------ through the driver

TEST(MnDriver, WageEarnerAndRenter) {
  // Record 1: 2019 single, 50000 of wages: standard deduction 12200, taxable
  // 37800: 26520 x 5.35% + 11280 x 6.8% = 1418.82 + 767.04 = 2185.86.
  // Record 2: 2019 single, 10000 of wages and 8000 of rent: -1396.66 (the
  // refundable credits of the test above).
  auto e = testing::run_text(
      "vorpelid year state mstat pwages rentpaid\n"
      "1 2019 24 1 50000 0\n"
      "2 2019 24 1 10000 8000\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto recs = testing::records(e.out);
  ASSERT_EQ(recs.size(), 2u) << e.out;
  EXPECT_EQ(recs[0][4], "2185.86");
  EXPECT_EQ(recs[1][4], "-1396.66");
}

// The federal tax deduction of the self-employed (1977-1986), unemployment
// compensation in 2020, the working family credit by qualifying children and
// never on a separate return, and the cap on real estate taxes, through the
// whole program (every income holds the mapping's 0.001 of dividends).
TEST(MnDriver, SelfEmployedUnemploymentWorkingFamilyAndTaxesThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page sage depx dep13 dep17 dep18 pwages pbusinc pui ui proptax "
      "mortgage",
      {
          // 1980 couple, business income 30000: federal tax 5593 plus 0.24 of
          // the self-employment tax of the year (25900 x 8.1% = 2097.90),
          // 503.496, within the cap 503.50: income 30000 - 6096.496 =
          // 23903.504; standard deduction 2000; taxable 21903.504 on the
          // schedule with tops x 1.196: 9.568 + 13.156 + 41.86 + 69.368 +
          // 87.308 + 105.248 + 243.984 + 275.08 + 535.808 + 6953.504 x 14% =
          // 2354.87; less the personal credits 2 x 60.
          {"1980 self-employed couple", "1980 24 2 40 40 0 0 0 0 0 30000 0 0 0 0", "2234.87"},
          // 1985: federal tax 4187.60 plus 0.25 x 3540 (the year's tax, 30000
          // x 11.8%): 5072.60. Standard deduction min(2400, 3000); taxable
          // 27600; computation B on 27600 - 5072.60 = 22527.40: 1718.125 (to
          // 22125) + 402.40 x 12.3% = 1767.62, below A (1926.50); less 2 x
          // 70.
          {"1985 self-employed couple", "1985 24 2 40 40 0 0 0 0 0 30000 0 0 0 0", "1627.62"},
          // 2020 single, wages 20000, unemployment 15000: federal AGI 24800
          // (10200 excluded) stays; taxable 24800 - 12400 = 12400 x 5.35%.
          // Wages 30000, unemployment 8000 (all excluded): 17600 x 5.35%.
          {"2020 unemployment 15000", "2020 24 1 40 0 0 0 0 0 20000 0 15000 15000 0 0",
           "663.40"},
          {"2020 unemployment 8000", "2020 24 1 40 0 0 0 0 0 30000 0 8000 8000 0 0", "941.60"},
          // 2019 separate: no working family credit (taxable 15000 - 12200 -
          // 4250 below 0; 8000 without a child).
          {"2019 separate with a child", "2019 24 6 40 0 1 1 1 1 15000 0 0 0 0 0", ".00"},
          {"2019 separate", "2019 24 6 40 0 0 0 0 0 8000 0 0 0 0 0", ".00"},
          // 2019, one adult dependent (head of household, no qualifying
          // child), wages 15000: taxable 0 (18350 + 4250); the credit without
          // children 279 - 0.02 x (15000 - 8730) = 153.60. Wages 40000:
          // 17400 x 5.35% = 930.90, the credit phased out.
          {"2019 adult dependent 15000", "2019 24 1 0 0 1 0 0 0 15000 0 0 0 0 0", "-153.60"},
          {"2019 adult dependent 40000", "2019 24 1 0 0 1 0 0 0 40000 0 0 0 0 0", "930.90"},
          // 2019 couple, wages 300000, property tax 20000 (10000 counts),
          // mortgage 20000: 30000 less 3% of 300000 - 194650 = 3160.50:
          // 26839.50; taxable 273160.50: 2074.195 + 7837 + 9026.715 + 4150.50
          // x 9.85% = 19346.73.
          {"2019 property tax capped", "2019 24 2 40 40 0 0 0 0 300000 0 0 0 20000 20000",
           "19346.73"},
          // Wages 150000, property tax 14000 (10000), mortgage 15000: 25000,
          // below the limitation; taxable 125000: 2074.195 + 86230 x 6.8% =
          // 7937.84.
          {"2019 property tax capped, no limitation",
           "2019 24 2 40 40 0 0 0 0 150000 0 0 0 14000 15000", "7937.84"},
      });
}

}  // namespace
}  // namespace vorpel
