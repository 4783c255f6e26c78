#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "state/states.h"
#include "driver_testutil.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

// A synthetic unit: the slots the Delaware routine reads. Single-precision
// constants in the comments: 0.1s = 0.10000000149011612,
// 1.12s = 1.1200000047683716, 0.8s = 0.800000011920929,
// 0.03s = 0.029999999329447746, 1.2s = 1.2000000476837158,
// 0.2s = 0.20000000298023224, 0.045s = 0.04500000178813934.
struct Unit {
  int law = 2015;
  double mstat = 1, txp = 1, nold = 0, exemps = 1;
  // Ages of the older and the younger taxpayer; -1: 65 for each person nold
  // counts, else 0.
  double older = -1, younger = -1;
  double agi = 0;  // federal AGI
  double pwages = 0, swages = 0;
  double ssagi = 0, stref = 0, ui = 0, untax = 0;
  double pensions = 0, dividends = 0, intrec = 0, capgn = 0, rent = 0, earny = 0;
  double deducp = 0, sttax = 0, proptax = 0, otheritem = 0, forgn = 0, cash = 0;
  double ided = -1;
  double fedtax = 0, chcr = 0, earncr = 0, energy = 0;
};

struct Result {
  double tax;
  StateBlock calc;
};

Result run_de(const Unit& u) {
  TaxUnit d;
  d[U::mstat] = u.mstat;
  d[U::ided] = u.ided;
  d[U::txp] = u.txp;
  d[U::nold] = u.nold;
  d[U::agemax] = u.older >= 0 ? u.older : (u.nold >= 1 ? 65 : 0);
  d[U::agemin] = u.younger >= 0 ? u.younger : (u.nold >= 2 ? 65 : 0);
  d[U::pwages] = u.pwages;
  d[U::swages] = u.swages;
  d[U::wages] = u.pwages + u.swages;
  d[U::stref] = u.stref;
  d[U::ui] = u.ui;
  d[U::pensions] = u.pensions;
  d[U::dividends] = u.dividends;
  d[U::intrec] = u.intrec;
  d[U::rent] = u.rent;
  d[U::sttax] = u.sttax;
  d[U::proptax] = u.proptax;
  d[U::otheritem] = u.otheritem;
  d[U::forgn] = u.forgn;
  d[U::cash] = u.cash;
  d[U::energy] = u.energy;
  FedResult c;
  c[F::tax] = u.fedtax;
  c[F::agi] = u.agi;
  c[F::capgn] = u.capgn;
  c[F::deducp] = u.deducp;
  c[F::earny] = u.earny;
  c[F::chcr] = u.chcr;
  c[F::earncr] = u.earncr;
  c[F::exemps] = u.exemps;
  c[F::ssagi] = u.ssagi;
  c[F::untax] = u.untax;
  const testing::StateCall r = testing::call_state(detax, d, c, u.law);
  EXPECT_EQ(r.err, "");
  return {r.tax, r.calc};
}

constexpr double kTol = 1e-6;

TEST(DeAdjustedGrossIncome, ExclusionsOfBenefitsPensionsAndTheAged) {
  struct Case {
    const char* name;
    Unit u;
    double agi;
  };
  const std::vector<Case> cases = {
      {"benefits and refund", {.agi = 50000, .ssagi = 5000, .stref = 1000}, 44000},
      {"2021 unemployment", {.law = 2021, .agi = 50000, .ui = 3000}, 47000},
      // 2020: the compensation federal AGI holds after the federal
      // exclusion (13200 less 10200).
      {"2020 unemployment", {.law = 2020, .agi = 50000, .ui = 13200, .untax = 3000}, 47000},
      {"2019 unemployment stays", {.law = 2019, .agi = 50000, .ui = 3000, .untax = 3000}, 50000},
      // No one 60 or over: at most 2000 of pensions per taxpayer.
      {"pension, one taxpayer", {.agi = 50000, .pensions = 5000}, 48000},
      {"pension, two taxpayers", {.mstat = 2, .txp = 2, .agi = 50000, .pensions = 5000}, 46000},
      {"pension, 59", {.older = 59, .agi = 50000, .pensions = 20000}, 48000},
      // 60 (not yet 65): the larger exclusion, 12500 of the pensions 20000.
      {"pension, 60", {.older = 60, .agi = 50000, .pensions = 20000}, 37500},
      // A single filer of 62 counts all of the investment income in it:
      // 5000 + 4000 + 2000 = 11000 (half of it, 8000, before).
      {"62, all the interest", {.older = 62, .agi = 50000, .pensions = 5000, .dividends = 4000,
                               .intrec = 2000}, 39000},
      // A couple of 62 and 58: the older spouse's 12500 with half of the
      // interest 10000, the other spouse's own 2000 of pensions: min(12500 +
      // 2000, 8000 + 5000) = 13000.
      {"couple 62 and 58", {.mstat = 2, .txp = 2, .older = 62, .younger = 58, .agi = 50000,
                            .pensions = 8000, .intrec = 10000}, 37000},
      // Both 60 or over: all of it up to 2 x 12500: 8000 + 10000.
      {"couple 62 and 60", {.mstat = 2, .txp = 2, .older = 62, .younger = 60, .agi = 50000,
                            .pensions = 8000, .intrec = 10000}, 32000},
      // One aged single filer: 5000 + 10000 + 4000 + 2000 + 0 (the rental
      // loss counting as 0) = 21000, capped at pns 12500.
      {"one aged, capped",
       {.nold = 1, .agi = 50000, .pensions = 5000, .dividends = 10000, .intrec = 4000,
        .capgn = 2000, .rent = -1000}, 37500},
      // 5000 + 4000 = 9000: all the dividends of a single filer.
      {"one aged, all the dividends",
       {.nold = 1, .agi = 50000, .pensions = 5000, .dividends = 4000}, 41000},
      // Two aged: 5000 + 10000 + 4000 + 2000 + 1000 = 22000 below 2 x 12500.
      {"two aged, all of it",
       {.mstat = 2, .txp = 2, .nold = 2, .agi = 50000, .pensions = 5000, .dividends = 10000,
        .intrec = 4000, .capgn = 2000, .rent = 1000}, 28000},
      {"1998 pns 3000", {.law = 1998, .nold = 1, .agi = 50000, .pensions = 5000}, 47000},
      // A couple with one aged spouse: the aged spouse's 3000 and the other
      // spouse's own 2000 of the pensions 5000 (the aged spouse's 3000
      // alone, below the 4000 of two younger spouses, made a 65th birthday
      // raise the tax).
      {"1998 couple, one aged",
       {.law = 1998, .mstat = 2, .txp = 2, .nold = 1, .agi = 50000, .pensions = 5000}, 45000},
      // Dividends 16000: pension exclusion 12500 leaves 3500; no earnings
      // and 10000 >= 3500: a further 2000 (65 or over).
      {"aged exclusion", {.nold = 1, .agi = 16000, .dividends = 16000}, 1500},
      // Earnings 2500 are not below 2500 x 1.
      {"aged exclusion, earnings", {.nold = 1, .agi = 16000, .dividends = 16000, .earny = 2500},
       3500},
      // The further 2000 is for each person 60 or over: at 64 too, 16000 -
      // 12500 - 2000; at 59 neither exclusion: 2000 of the pensions 5000,
      // 14000 left above 10000.
      {"aged exclusion, 64", {.older = 64, .agi = 16000, .dividends = 16000}, 1500},
      {"aged exclusion, 59", {.older = 59, .agi = 16000, .pensions = 5000, .dividends = 11000},
       14000},
      // A couple of 62 and 58 (one person 60 or over): limits 2500 of
      // earnings and 10000 of income for the one; 16000 less half of the
      // dividends (8000, within 12500) = 8000, less 2000.
      {"aged exclusion, couple 62 and 58",
       {.mstat = 2, .txp = 2, .older = 62, .younger = 58, .agi = 16000, .dividends = 16000},
       6000},
      // 1983: no aged exclusion; pns 3000.
      {"1983", {.law = 1983, .nold = 1, .agi = 9000, .dividends = 9000}, 6000},
  };
  for (const auto& c : cases) {
    const Result r = run_de(c.u);
    EXPECT_DOUBLE_EQ(r.calc.agi, c.agi) << c.name;
  }
}

TEST(DeDeductions, StandardAndItemized) {
  struct Case {
    const char* name;
    Unit u;
    double stded, xitded;
  };
  const std::vector<Case> cases = {
      // min(1000, 0.1s x 20000 = 2000.0000298).
      {"1985 cap", {.law = 1985, .agi = 20000}, 1000, 0},
      {"1985 10%", {.law = 1985, .agi = 8000}, 800.000011920929, 0},  // 0.1s x 8000
      {"1985 separate", {.law = 1985, .mstat = 6, .agi = 20000}, 500, 0},
      // 1987: plus 1000 per aged; itemized (10000 - 1000) x 1.12s.
      {"1987", {.law = 1987, .nold = 1, .agi = 20000, .earny = 20000, .deducp = 10000,
                .sttax = 1000}, 2000, 10080.000042915344},
      {"1990 single", {.law = 1990, .agi = 20000}, 1300, 0},
      {"1990 head", {.law = 1990, .mstat = 4, .agi = 20000}, 1300, 0},
      {"1990 joint", {.law = 1990, .mstat = 2, .txp = 2, .agi = 20000}, 1600, 0},
      {"1990 separate", {.law = 1990, .mstat = 6, .agi = 20000}, 800, 0},
      {"1999 joint", {.law = 1999, .mstat = 2, .txp = 2, .agi = 20000}, 4000, 0},
      {"1999 aged", {.law = 1999, .nold = 1, .agi = 20000, .earny = 20000}, 5750, 0},
      {"2015 joint aged", {.mstat = 2, .txp = 2, .nold = 2, .agi = 50000, .earny = 50000}, 11500,
       0},
      // 1986: charity above 20% of AGI leaves: 5000 - (3000 - 2000); the
      // foreign tax (from 1981) comes back.
      {"1986 charity", {.law = 1986, .agi = 10000, .deducp = 5000, .forgn = 100, .cash = 3000},
       1000, 4100},
      {"1980 no foreign tax", {.law = 1980, .agi = 10000, .deducp = 5000, .forgn = 100}, 1000,
       5000},
      // Limitation 2005 above 1.4595 x 100000: min(0.8s x 25000, 0.03s x
      // 54050 = 1621.49996376) off 25000.
      {"2005 limitation", {.law = 2005, .agi = 200000, .deducp = 30000, .sttax = 5000}, 3250,
       23378.50003624335},
      // 2006 two thirds of 0.03s x (200000 - 150500).
      {"2006 limitation", {.law = 2006, .agi = 200000, .deducp = 30000, .sttax = 5000}, 3250,
       24010.000022128224},
      // 2008 a third of 0.03s x (200000 - 159950).
      {"2008 limitation", {.law = 2008, .agi = 200000, .deducp = 30000, .sttax = 5000}, 3250,
       24599.500008951873},
      {"2010 no limitation", {.law = 2010, .agi = 200000, .deducp = 30000, .sttax = 5000}, 3250,
       25000},
      // 2013 single from 250000: 0.03s x 50000 = 1499.99996647.
      {"2013 limitation", {.law = 2013, .agi = 300000, .deducp = 30000, .sttax = 5000}, 3250,
       23500.000033527613},
      // 2013 joint from 250000 x 1.2s = 300000.01192092896:
      // 0.03s x 49999.98807907104.
      {"2013 joint limitation",
       {.law = 2013, .mstat = 2, .txp = 2, .agi = 350000, .deducp = 30000, .sttax = 5000}, 6500,
       23500.000391155474},
      {"2017", {.law = 2017, .agi = 100000, .deducp = 20000, .sttax = 6000, .proptax = 7000},
       3250, 14000},
      // 2018: taxes capped at 10000, of which 10000 - 7000 = 3000 state
      // income tax: 20000 - min(6000, 3000).
      {"2018 capped", {.law = 2018, .agi = 100000, .deducp = 20000, .sttax = 6000,
                       .proptax = 7000}, 3250, 17000},
      // Uncapped: 20000 - min(2000, 5000 - 3000).
      {"2018 under the cap", {.law = 2018, .agi = 100000, .deducp = 20000, .sttax = 2000,
                              .proptax = 3000}, 3250, 18000},
      // Property and other taxes 12000 above the cap: 20000 - (10000 - 12000).
      {"2018 property above the cap",
       {.law = 2018, .agi = 100000, .deducp = 20000, .sttax = 6000, .proptax = 7000,
        .otheritem = 5000}, 3250, 22000},
      // Separate: cap 5000; 20000 - min(3000, 5000 - 4000).
      {"2018 separate",
       {.law = 2018, .mstat = 6, .agi = 100000, .deducp = 20000, .sttax = 3000, .proptax = 4000},
       3250, 19000},
      {"2019 as 2018", {.law = 2019, .agi = 100000, .deducp = 20000, .sttax = 6000,
                        .proptax = 7000}, 3250, 17000},
      {"2021 as 2018", {.law = 2021, .agi = 100000, .deducp = 20000, .sttax = 6000,
                        .proptax = 7000}, 3250, 17000},
      // 1999 on the standard-deduction pass: no itemized deductions.
      {"1999 standard pass", {.law = 1999, .agi = 50000, .deducp = 10000, .sttax = 2000,
                              .ided = -2}, 3250, 0},
      {"1999 itemizing pass", {.law = 1999, .agi = 50000, .deducp = 10000, .sttax = 2000}, 3250,
       8000},
      {"2000 standard pass", {.law = 2000, .agi = 50000, .deducp = 10000, .sttax = 2000,
                              .ided = -2}, 3250, 8000},
  };
  for (const auto& c : cases) {
    const Result r = run_de(c.u);
    EXPECT_NEAR(r.calc.stded, c.stded, kTol) << c.name;
    EXPECT_NEAR(r.calc.xitded, c.xitded, kTol) << c.name;
  }
}

TEST(DeTax, BracketsSharesAndExemptions) {
  struct Case {
    const char* name;
    Unit u;
    double tax, rt, exemp, taxinc;
  };
  const std::vector<Case> cases = {
      // Joint 2015, deduction 6500, taxable 93500: T(60000) = 66 + 195 + 480 +
      // 260 + 35000 x 5.55% = 2943.5, + 33500 x 6.6% = 5154.5. Shares 80000
      // and 20000, deductions 5200 and 1300: T(74800) = 2943.5 + 14800 x 6.6%
      // = 3920.3; T(18700) = 66 + 195 + 8700 x 4.8% = 678.6; 4598.9 < 5154.5.
      // Less the personal credits 110 x 2. The rate is the larger share's.
      {"joint shares",
       {.mstat = 2, .txp = 2, .exemps = 2, .agi = 100000, .pwages = 80000, .swages = 20000},
       4378.9, 0.066, 0, 93500},
      // No wages: equal halves 50000, each 46750 taxable: 2 x (1001 + 21750 x
      // 5.55% = 2208.125) = 4416.25, less 220.
      {"joint equal halves", {.mstat = 2, .txp = 2, .exemps = 2, .agi = 100000}, 4196.25, 0.0555,
       0, 93500},
      // AGI 17000 below the wages 20000: shares 18500 and -1500; deductions
      // 6500 x 18500 / 17000 = 7073.53 and -573.53: taxable 11426.47 and 0:
      // 329.47 > joint T(10500) = 66 + 195 + 24 = 285, at the joint rate
      // 4.8%. Less 220.
      {"joint tax below the shares",
       {.mstat = 2, .txp = 2, .exemps = 2, .agi = 17000, .pwages = 20000}, 65, 0.048, 0, 10500},
      // Code 5 is not split: T(93500) - 220.
      {"code 5 not split",
       {.mstat = 5, .txp = 2, .exemps = 2, .agi = 100000, .pwages = 80000, .swages = 20000},
       4934.5, 0.066, 0, 93500},
      // Separate 1995: itemized 17000 less min(0.8s x 17000, 0.03s x (100000 -
      // 57350)) = 15720.500028599054; exemption 1250; taxable
      // 83029.49997140095: 5081 (3.2% from 2000 to 5000) + 8029.49997140095 x
      // 7.7%.
      {"1995 separate",
       {.law = 1995, .mstat = 6, .agi = 100000, .deducp = 20000, .sttax = 3000},
       5699.271497797873, 0.077, 1250, 83029.49997140095},
      // 1985: federal tax deductible up to 300, plus 800 per exemption;
      // taxable 20000 - 1000 - 1100 = 17900: 13 + 18 + 27 + 38 + 47 + 56 =
      // 199 to 6000, + 130 + 144 + 370 + 2900 x 7.6% = 1063.4.
      {"1985 federal tax", {.law = 1985, .agi = 20000, .fedtax = 2500}, 1063.4, 0.076, 1100,
       17900},
      // Federal tax 200: exemption 1000, 100 more taxable at 7.6%: 1071.
      {"1985 small federal tax", {.law = 1985, .agi = 20000, .fedtax = 200}, 1071, 0.076, 1000,
       18000},
      // A negative federal tax deducts nothing: 300 more taxable: 1086.2.
      {"1985 federal refund", {.law = 1985, .agi = 20000, .fedtax = -500}, 1086.2, 0.076, 800,
       18200},
      // 1989: the aged person is a further exemption: 2 x 1250; standard 1300
      // + 1000; taxable 25200: 3000 x 3.2% + 5000 x 5% + 10000 x 6% + 5000 x
      // 6.6% = 1276, + 200 x 7% = 1290.
      {"1989 aged exemption", {.law = 1989, .nold = 1, .agi = 30000, .earny = 30000}, 1290, 0.07,
       2500, 25200},
      // Every year to 1995 the same; from 60: 1990 and 1995 at 62.
      {"1990 aged exemption", {.law = 1990, .nold = 1, .agi = 30000, .earny = 30000}, 1290,
       0.07, 2500, 25200},
      {"1995 exemption at 62", {.law = 1995, .older = 62, .agi = 30000, .earny = 30000}, 1360,
       0.07, 2500, 26200},
      // To 1986 in place of the federal exemption of a person 65 or over:
      // 1985 at 62 two exemptions of 800 (the federal count 1), at 66 two
      // as well (the federal count 2 holds the aged one). Taxable 20000 -
      // 1000 - 1600 = 17400: 199 + 130 + 144 + 370 + 2400 x 7.6% = 1025.4.
      {"1985 exemption at 62", {.law = 1985, .older = 62, .agi = 20000}, 1025.4, 0.076, 1600,
       17400},
      {"1985 exemption at 66", {.law = 1985, .nold = 1, .exemps = 2, .agi = 20000}, 1025.4, 0.076,
       1600, 17400},
      // 1998: 30000 - 1300 - 2000 = 26700: 93 + 243 + 580 + 310 + 3700 x
      // 6.44% = 1464.28; less 100.
      {"1998 further 2000", {.law = 1998, .agi = 30000}, 1364.28, 0.0644, 0, 26700},
      // 1999 joint: 60000 - 4000 - 2000 = 54000: 1092 + 31000 x 5.95% =
      // 2936.5; shares 40000 and 20000 less 2666.67 and 1333.33 and 2000
      // each: T(35333.33) = 1092 + 733.83 = 1825.83, T(16666.67) = 292 +
      // 450.67 = 742.67: 2568.5; less 100 x 2. The larger share's rate, 5.95%.
      {"1999 joint shares less 2000",
       {.law = 1999, .mstat = 2, .txp = 2, .exemps = 2, .agi = 60000, .pwages = 40000,
        .swages = 20000}, 2368.5, 0.0595, 0, 54000},
      // From 2000 the first 2000 bracket at 0% alone: 30000 - 3250 = 26750:
      // 66 + 195 + 480 + 260 + 1750 x 5.55% = 1098.125, less 110; 2008 and
      // 2009 share the table and give the same tax.
      {"2000", {.law = 2000, .agi = 30000}, 988.125, 0.0555, 0, 26750},
      {"2008", {.law = 2008, .agi = 30000}, 988.125, 0.0555, 0, 26750},
      {"2009", {.law = 2009, .agi = 30000}, 988.125, 0.0555, 0, 26750},
      // Top rates on taxable 100000: T(60000) = 2943.5 plus 40000 at the top
      // rate, less 110: 6.95% 2780, 6.75% 2700, 6.6% 2640.
      {"2010 top rate", {.law = 2010, .agi = 103250}, 5613.5, 0.0695, 0, 100000},
      {"2012 top rate", {.law = 2012, .agi = 103250}, 5533.5, 0.0675, 0, 100000},
      {"2014 top rate", {.law = 2014, .agi = 103250}, 5473.5, 0.066, 0, 100000},
  };
  for (const auto& c : cases) {
    const Result r = run_de(c.u);
    EXPECT_NEAR(r.tax, c.tax, kTol) << c.name;
    EXPECT_NEAR(r.calc.rt, c.rt, 1e-12) << c.name;
    EXPECT_DOUBLE_EQ(r.calc.exemp, c.exemp) << c.name;
    EXPECT_NEAR(r.calc.taxinc, c.taxinc, kTol) << c.name;
  }
}

TEST(DeCredits, ChildCareEnergyPersonalAndEarnedIncome) {
  // A single 2015 filer with AGI 20000 owes 66 + 195 + 6750 x 4.8% = 585
  // before credits, and has the personal credit 110.
  struct Case {
    const char* name;
    Unit u;
    double tax, chcr, earncr, credit;
  };
  const std::vector<Case> cases = {
      {"2015 plain", {.agi = 20000}, 475, 0, 0, 110},
      // Half the federal credit 400.
      {"child care", {.agi = 20000, .chcr = 400}, 275, 200, 0, 310},
      // Half of 3000 capped at 1050; credits above the tax leave 0.
      {"child care cap", {.agi = 20000, .chcr = 3000}, 0, 1050, 0, 1160},
      {"2021 cap", {.law = 2021, .agi = 20000, .chcr = 10000}, 0, 4000, 0, 4110},
      // 1987: a quarter; tax on 30000 - 1000 - 1000 = 28000 is 164 (10 + 14 +
      // 23 + 32 + 39 + 46) + 108 + 120 + 305 + 315 + 325 + 210 = 1547.
      {"1987 quarter", {.law = 1987, .agi = 30000, .chcr = 800}, 1347, 200, 0, 200},
      // 1986: none; exemption 1000, taxable 28000: 182 (12 + 16 + 25 + 35 + 43
      // + 51) + 118 + 132 + 335 + 345 + 360 + 231 = 1703.
      {"1986 none", {.law = 1986, .agi = 30000, .chcr = 800}, 1703, 0, 0, 0},
      // Energy credit 5 x 30 = 150; 5 x 100 capped at 200.
      {"energy", {.agi = 20000, .energy = 30}, 325, 0, 0, 260},
      {"energy cap", {.agi = 20000, .energy = 100}, 275, 0, 0, 310},
      // 1997 aged: 100 x (1 + 1); standard 1300 + 1000, taxable 30000 - 2300
      // - 2000 = 25700: 93 + 243 + 580 + 310 + 2700 x 6.44% = 1399.88.
      {"1997 personal credits", {.law = 1997, .nold = 1, .agi = 30000, .earny = 30000}, 1199.88, 0,
       0, 200},
      {"2005 no earned income credit", {.law = 2005, .agi = 20000, .earncr = 3000}, 475, 0, 0, 110},
      // 0.2s x 3000 = 600.0000089406967 against 475: 0.
      {"2006 earned income credit", {.law = 2006, .agi = 20000, .earncr = 3000}, 0,
       0, 600.0000089406967, 710.0000089406967},
      // 0.2s x 1000 = 200.00000298023224.
      {"2020 small", {.law = 2020, .agi = 20000, .earncr = 1000}, 274.99999701976776, 0,
       200.00000298023224, 310.00000298023224},
      // 2021: 0.045s x 1000 = 45.0000018 below 475: the 20% credit.
      {"2021 nonrefundable", {.law = 2021, .agi = 20000, .earncr = 1000}, 274.99999701976776, 0,
       200.00000298023224, 310.00000298023224},
      {"2021 nonrefundable to 0", {.law = 2021, .agi = 20000, .earncr = 3000}, 0, 0,
       600.0000089406967, 710.0000089406967},
      // 2021, AGI 11000 less unemployment 1000: taxable 6750: 66 + 1750 x
      // 3.9% = 134.25, less 110 = 24.25; 0.045s x 3000 = 135.00000536441803
      // exceeds it and is refunded.
      {"2021 refundable", {.law = 2021, .agi = 11000, .ui = 1000, .earncr = 3000},
       -110.75000536441803, 0, 135.00000536441803, 245.00000536441803},
  };
  for (const auto& c : cases) {
    const Result r = run_de(c.u);
    EXPECT_NEAR(r.tax, c.tax, kTol) << c.name;
    EXPECT_NEAR(r.calc.chcr, c.chcr, kTol) << c.name;
    EXPECT_NEAR(r.calc.earncr, c.earncr, kTol) << c.name;
    EXPECT_NEAR(r.calc.credit, c.credit, kTol) << c.name;
    EXPECT_EQ(r.calc.pcred, 0) << c.name;
  }
}

TEST(DeDriver, SingleWageEarner2019) {
  // Federal AGI = wages 40050; the federal itemized deductions are only the
  // state tax fed back, which Delaware removes: standard deduction 3250.
  // Taxable 36800: 66 + 195 + 480 + 260 + 11800 x 5.55% = 1655.9; less the
  // personal credit 110: 1545.90.
  auto e = testing::run_text("vorpelid year state mstat pwages\n1 2019 8 1 40050\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const std::vector<std::string> f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 5u) << rec;
  EXPECT_EQ(f[2], "8");
  EXPECT_EQ(f[4], "1545.90") << rec;  // state income tax
}

// Retirees of 2019 through the whole program (federal AGI with the 0.001 of
// dividends the mapping adds). Single of 62 with pensions 20000: 20000.001
// less the exclusion 12500 (from 60), standard deduction 3250, taxable
// 4250.001: 2250.001 x 2.2% = 49.50, below the personal credit 110: no tax.
// Single of 70 with wages 30000 and interest 20000: the exclusion takes all
// the interest, 20000.001, up to 12500: 37500.001; no exclusion of the
// aged (earnings above 2500); standard deduction 3250 + 2500 = 5750;
// taxable 31750.001: 66 + 195 + 480 + 260 + 6750.001 x 5.55% = 1375.625;
// less 2 x 110: 1155.63.
TEST(DeDriver, Retirees2019) {
  auto e = testing::run_text(
      "vorpelid year state mstat page pwages intrec pensions\n"
      "1 2019 8 1 62 0 0 20000\n"
      "2 2019 8 1 70 30000 20000 0\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto recs = testing::records(e.out);
  ASSERT_EQ(recs.size(), 2u) << e.out;
  EXPECT_EQ(recs[0][4], ".00") << e.out;
  EXPECT_EQ(recs[1][4], "1155.63") << e.out;
}

// Unemployment compensation of 2020, dependent filers and persons 60 or
// over, through the whole program (the mapping adds 0.001 of dividends).
TEST(DeDriver, UnemploymentDependentsAndAgeSixty) {
  testing::check_state_records(
      "year state mstat page sage pwages intrec pui sui",
      {
          // 2020, single 40, wages 20000, unemployment 15000: federal AGI
          // holds 15000 - 10200 = 4800 of it, all exempt: 20000 - 3250 =
          // 16750: 66 + 195 + 6750 x 4.8% = 585; less 110.
          {"2020 unemployment, single", "2020 8 1 40 0 20000 0 15000 0", "475.00"},
          // 2020 couple, wages 40000, unemployment 6000 and 14000: federal
          // AGI holds 14000 - 10200 = 3800, exempt. 40000 - 6500 = 33500
          // (the earner's share holds it all): 1001 + 8500 x 5.55% =
          // 1472.75; less 2 x 110.
          {"2020 unemployment, couple", "2020 8 2 40 40 40000 0 6000 14000", "1252.75"},
          // 2019 dependent filers of 17: the single standard deduction 3250,
          // no personal credit. Income 10000: 6750: 66 + 1750 x 3.9% =
          // 134.25; interest 12000: 8750: 66 + 3750 x 3.9% = 212.25.
          {"2019 dependent filer, wages and interest", "2019 8 8 17 0 8000 2000 0 0", "134.25"},
          {"2019 dependent filer, interest", "2019 8 8 17 0 0 12000 0 0", "212.25"},
          // 2019 single 62, wages 10000, interest 20000: the interest is
          // excluded up to 12500; 30000 - 12500 - 3250 = 14250: 66 + 195 +
          // 4250 x 4.8% = 465; less 110 and 110 more from 60.
          {"2019 single 62", "2019 8 1 62 0 10000 20000 0 0", "245.00"},
          // Couple 62 and 50, interest 40000: half the interest up to 12500
          // is excluded: 27500 - 6500 = 21000; the spouses' halves 13750 -
          // 3250 = 10500: 2 x (66 + 195 + 500 x 4.8%) = 570, below the
          // joint 793; less 3 x 110.
          {"2019 couple 62 and 50", "2019 8 2 62 50 0 40000 0 0", "240.00"},
          // 1990 single 62, interest 20000: pension exclusion 3000 of it;
          // 17000 - 1300 - 2 x 1250 (one more exemption from 60) = 13200:
          // 346 (3000 x 3.2% + 5000 x 5%) + 3200 x 6% = 538.
          {"1990 single 62", "1990 8 1 62 0 0 20000 0 0", "538.00"},
          // 1995 single 62, interest 12000: 12000 - 3000 = 9000, no more
          // than 10000 and no earnings: 2000 more excluded; 7000 - 1300 -
          // 2500 = 3200: 1200 x 3.2% = 38.40.
          {"1995 single 62 of low income", "1995 8 1 62 0 0 12000 0 0", "38.40"},
      });
}

}  // namespace
}  // namespace vorpel
