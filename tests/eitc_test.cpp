#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/run.h"
#include "core/stop.h"
#include "federal/eitc.h"
#include "tables/eitc.h"

namespace vorpel {
namespace {

struct Eic {
  double earncr;
  double rtbs;
  double earny;  // the caller's earned income after the call
};

class EitcTest : public ::testing::Test {
 protected:
  vorpel::Run run;
  TaxUnit data;

  void SetUp() override {
    unit(4, 1, 1);
    run.comnew[F::dagidw] = 1;
    run.comnew[F::taxinc] = 1000;
  }

  // A tax unit: filing-status code, taxpayers, qualifying children (counted
  // the same way before and after 1994), both ages.
  void unit(int mstat, double txp, double kids, double age = 30) {
    data.clear();
    data[U::mstat] = mstat;
    data[U::txp] = txp;
    data[U::depx] = kids;
    data[U::dep18] = kids;
    data[U::agemax] = age;
    data[U::agemin] = age;
  }

  Eic call(int year, double earn, double agi) {
    Eic r{-1, -1, earn};
    eitcr(run, data, year, agi, r.earny, r.earncr, r.rtbs);
    return r;
  }
  Eic call(int year, double earn) { return call(year, earn, earn); }

  double peic() const { return run.comnew[F::peic]; }
  double reic() const { return run.comnew[F::reic]; }
  double eicme() const { return run.comnew[F::eicme]; }
  double bppeic() const { return run.comnew[F::bppeic]; }
};

// A single parent (head of household) with earned income equal to AGI, on
// the phase-in, the plateau and the phase-out. reic is 100 x the wage
// multiplier (1 here) x the phase-in rate, negated, on the phase-in, and
// 100 x the phase-out rate on the phase-out.
TEST_F(EitcTest, SingleParentPhaseInPlateauPhaseOut) {
  struct Case {
    int year;
    int kids;
    double earn;
    double credit;
    double reic;
  };
  const Case cases[] = {
      // 1995: 34% / 36% phase-in, maximum 2094 / 3110, phase-out from 11290
      // at 15.98% / 20.22%; at most two children are counted before 2009.
      {1995, 1, 5000, 1700, -34},            // 5000 x 0.34
      {1995, 1, 8000, 2094, 0},              // 8000 x 0.34 = 2720 > 2094
      {1995, 1, 20000, 702.142, 15.98},      // 2094 - 0.1598 x (20000 - 11290) = 2094 - 1391.858
      {1995, 2, 5000, 1800, -36},            // 5000 x 0.36
      {1995, 2, 10000, 3110, 0},             // 10000 x 0.36 = 3600 > 3110
      {1995, 2, 20000, 1348.838, 20.22},     // 3110 - 0.2022 x 8710 = 3110 - 1761.162
      {1995, 3, 5000, 1800, -36},            // counted as two
      {1995, 3, 10000, 3110, 0},
      {1995, 3, 20000, 1348.838, 20.22},
      // 2010: 34% / 40% / 45%, maximum 3050 / 5036 / 5666, phase-out from
      // 16450 at 15.98% / 21.06%.
      {2010, 1, 5000, 1700, -34},            // 5000 x 0.34
      {2010, 1, 12000, 3050, 0},             // 4080 > 3050, 12000 < 16450
      {2010, 1, 25000, 1683.71, 15.98},      // 3050 - 0.1598 x 8550 = 3050 - 1366.29
      {2010, 2, 5000, 2000, -40},            // 5000 x 0.4
      {2010, 2, 14000, 5036, 0},             // 5600 > 5036
      {2010, 2, 25000, 3235.37, 21.06},      // 5036 - 0.2106 x 8550 = 5036 - 1800.63
      {2010, 3, 5000, 2250, -45},            // 5000 x 0.45
      {2010, 3, 14000, 5666, 0},             // 6300 > 5666
      {2010, 3, 25000, 3865.37, 21.06},      // 5666 - 1800.63
      // 2021: maximum 3618 / 5980 / 6728, phase-out from 19520.
      {2021, 1, 5000, 1700, -34},
      {2021, 1, 15000, 3618, 0},             // 5100 > 3618
      {2021, 1, 30000, 1943.296, 15.98},     // 3618 - 0.1598 x 10480 = 3618 - 1674.704
      {2021, 2, 5000, 2000, -40},
      {2021, 2, 16000, 5980, 0},             // 6400 > 5980
      {2021, 2, 30000, 3772.912, 21.06},     // 5980 - 0.2106 x 10480 = 5980 - 2207.088
      {2021, 3, 5000, 2250, -45},
      {2021, 3, 16000, 6728, 0},             // 7200 > 6728
      {2021, 3, 30000, 4520.912, 21.06},     // 6728 - 2207.088
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " children " << c.kids << " earned " << c.earn);
    unit(4, 1, c.kids);
    const Eic r = call(c.year, c.earn);
    EXPECT_NEAR(r.earncr, c.credit, 1e-9);
    EXPECT_NEAR(reic(), c.reic, 1e-12);
    EXPECT_EQ(peic(), c.reic != 0 ? 1 : 0);
    EXPECT_EQ(eicme(), r.earncr);
  }
}

TEST_F(EitcTest, PhaseInPieceUsesTheWageMultiplier) {
  // Single, 2019, one child, 10000: 10000 x 0.34 = 3400 (below 3526);
  // reic = 100 x -(0.9 x 0.34) = -30.6.
  unit(1, 1, 1);
  run.comnew[F::dagidw] = 0.9;
  const Eic r = call(2019, 10000);
  EXPECT_NEAR(r.earncr, 3400, 1e-9);
  EXPECT_EQ(r.rtbs, 0.34);
  EXPECT_EQ(peic(), 1);
  EXPECT_NEAR(reic(), -30.6, 1e-12);
}

TEST_F(EitcTest, JointReturnUsesTheJointPhaseOutStart) {
  // Joint, 2019, two children, 30000: 5828 - 0.2106 x (30000 - 24820)
  // = 5828 - 1090.908 = 4737.092. Break point: 30000 lies between the
  // phase-out start and the end 52493, so bppeic = taxinc - 24820.
  unit(2, 2, 2);
  const Eic r = call(2019, 30000);
  EXPECT_NEAR(r.earncr, 4737.092, 1e-9);
  EXPECT_NEAR(reic(), 21.06, 1e-12);
  EXPECT_EQ(bppeic(), 1000 - 24820);
  // The same unit filing as head of household starts the phase-out at
  // 19030: 5828 - 0.2106 x 10970 = 5828 - 2310.282 = 3517.718.
  unit(4, 1, 2);
  EXPECT_NEAR(call(2019, 30000).earncr, 3517.718, 1e-9);
}

TEST_F(EitcTest, BreakPointByRange) {
  // Single, 2019, one child: phase-in ends at 3526 / 0.34 = 10370.588235294117,
  // phase-out from 19030 to 41094; taxinc 1000.
  unit(1, 1, 1);
  call(2019, 10000);  // phase-in: bpeic = earny
  EXPECT_EQ(bppeic(), 1000);
  call(2019, 15000);  // plateau: bpeic = 15000 - 10370.588235294117
  EXPECT_NEAR(bppeic(), 1000 - 10370.588235294117, 1e-9);
  call(2019, 30000);  // phase-out: bpeic = 30000 - 19030
  EXPECT_EQ(bppeic(), 1000 - 19030);
  call(2019, 50000);  // no credit: bpeic = 50000 - 41094
  EXPECT_EQ(bppeic(), 1000 - 41094);

  // 2020, single, three children: the credit ends at 19330 + 6660 / 0.2106
  // = 50953.93, amax 50954. At 50700 it is 6660 - 0.2106 x 31370 = 53.478,
  // still in the phase-out: bpeic = 50700 - 19330.
  unit(1, 1, 3);
  EXPECT_NEAR(call(2020, 50700).earncr, 53.478, 1e-9);
  EXPECT_EQ(bppeic(), 1000 - 19330);
}

TEST_F(EitcTest, ChildlessCredit2021AgeLimits) {
  // 2021 without children: 0.153 and a maximum of 1502;
  // 5000 x 0.153 = 765.
  unit(1, 1, 0, 19);
  EXPECT_NEAR(call(2021, 5000).earncr, 765, 1e-9);
  unit(1, 1, 0, 18);
  EXPECT_EQ(call(2021, 5000).earncr, 0);
  EXPECT_NEAR(eicme(), 765, 1e-9);  // before the age test
  EXPECT_EQ(peic(), 1);
  // Aged 70: allowed in 2021, not in 2022 (every taxpayer aged, no child).
  unit(1, 1, 0, 70);
  data[U::nold] = 1;
  EXPECT_NEAR(call(2021, 5000).earncr, 765, 1e-9);
  EXPECT_EQ(call(2022, 5000).earncr, 0);
  EXPECT_EQ(eicme(), 0);  // the aged test comes before eicme
  // 2022 takes back the limits of 25 to 64 (the age 19 was 2021's only): 19
  // gets nothing, 25 gets 5000 x 0.0765 = 382.5.
  unit(1, 1, 0, 19);
  EXPECT_EQ(call(2022, 5000).earncr, 0);
  unit(1, 1, 0, 25);
  EXPECT_NEAR(call(2022, 5000).earncr, 382.5, 1e-9);
  // On a joint return one spouse aged 19 or over is enough (40 and 18: 765);
  // 18 and 17 get nothing.
  unit(2, 2, 0, 40);
  data[U::agemin] = 18;
  EXPECT_NEAR(call(2021, 5000).earncr, 765, 1e-9);
  unit(2, 2, 0, 18);
  data[U::agemin] = 17;
  EXPECT_EQ(call(2021, 5000).earncr, 0);
}

TEST_F(EitcTest, ChildlessCreditAgeLimitsBefore2021) {
  // 2019 without children: 5000 x 0.0765 = 382.5 when allowed.
  struct Case {
    int mstat;
    double txp, agemax, agemin, nold, credit;
  };
  const Case cases[] = {
      {1, 1, 24, 24, 0, 0},      // younger than 25
      {1, 1, 25, 25, 0, 382.5},
      {1, 1, 0, 0, 0, 382.5},    // ages not given
      {1, 1, 65, 65, 1, 0},      // every taxpayer aged
      {2, 2, 70, 24, 1, 0},      // older spouse above 65, younger below 25
      {2, 2, 70, 30, 1, 382.5},
      // One spouse must be 25 to 64: at 65 the older is too old.
      {2, 2, 65, 24, 1, 0},
      {2, 2, 64, 24, 0, 382.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.agemax << "/" << c.agemin);
    unit(c.mstat, c.txp, 0);
    data[U::agemax] = c.agemax;
    data[U::agemin] = c.agemin;
    data[U::nold] = c.nold;
    EXPECT_NEAR(call(2019, 5000).earncr, c.credit, 1e-9);
  }
}

TEST_F(EitcTest, InvestmentIncomeAboveTheLimit) {
  // 2019, limit 3600: interest 3000 + dividends 700 = 3700; a rental loss
  // and a capital loss count as 0. 3400 - (3700 - 3600) = 3300.
  unit(1, 1, 1);
  data[U::intrec] = 3000;
  run.comnew[F::divall] = 700;
  data[U::rent] = -5000;
  run.comnew[F::capgn] = -1000;
  EXPECT_NEAR(call(2019, 10000).earncr, 3300, 1e-9);
  // The cliff switch denies the credit outright.
  run.psubr.extnd[ext::eicliff] = 1;
  EXPECT_EQ(call(2019, 10000).earncr, 0);
  EXPECT_EQ(eicme(), 0);
  // Income of the limit or less keeps it ("or less"), also with the
  // thousandth of a dollar the driver adds to dividends: 3000 + 600.001;
  // a cent more is above the limit.
  run.comnew[F::divall] = 600.001;
  EXPECT_DOUBLE_EQ(call(2019, 10000).earncr, 3400);
  run.comnew[F::divall] = 600.011;
  EXPECT_EQ(call(2019, 10000).earncr, 0);
  // No limit before 1996: 1995, 10000 x 0.34 = 3400 > 2094.
  EXPECT_EQ(call(1995, 10000).earncr, 2094);
}

TEST_F(EitcTest, NoFilerGroupLeavesTheGroupSlotsAlone) {
  run.comnew[F::peic] = 7;
  run.comnew[F::reic] = 8;
  run.comnew[F::eicme] = 9;
  run.psubr.extnd[ext::qbimode] = 1;  // would replace earned income for a unit with a group
  for (int year : {2019, 2021}) {
    SCOPED_TRACE(year);
    unit(6, 1, 1);  // separate return
    const Eic r = call(year, 10000);
    EXPECT_EQ(r.earncr, 0);
    EXPECT_EQ(r.rtbs, -1);  // not written
    EXPECT_EQ(r.earny, 10000);
    EXPECT_EQ(peic(), 7);
    EXPECT_EQ(reic(), 8);
    EXPECT_EQ(eicme(), 9);
    // Break point with no phase-out end: bpeic = earny, bppeic = taxinc.
    EXPECT_EQ(bppeic(), 1000);
  }
  unit(1, 0, 1);  // dependent filer
  data[U::depfiler] = 1;
  EXPECT_EQ(call(2019, 10000).earncr, 0);
  EXPECT_EQ(peic(), 7);
}

TEST_F(EitcTest, OtherDisqualifications) {
  unit(4, 1, 1);
  data[U::eicelig] = -1;
  EXPECT_EQ(call(2019, 10000).earncr, 0);
  data[U::eicelig] = 0;
  data[U::eicelig2] = -1;
  EXPECT_EQ(call(2019, 10000).earncr, 0);
  // A dependent filer with one taxpayer: denied from 1991 only.
  // 1990: 5000 x 0.14 = 700.
  unit(4, 1, 1);
  data[U::depfiler] = 1;
  EXPECT_NEAR(call(1990, 5000).earncr, 700, 1e-9);
  EXPECT_EQ(call(1991, 5000).earncr, 0);
  // The policy switch: no credit, the phase-in piece stays.
  unit(4, 1, 1);
  run.psubr.extnd[ext::noeitc] = 1;
  EXPECT_EQ(call(2019, 10000).earncr, 0);
  EXPECT_EQ(eicme(), 0);
  EXPECT_EQ(peic(), 1);
  EXPECT_NEAR(reic(), -34, 1e-12);
}

TEST_F(EitcTest, ChildrenCountedBefore1994) {
  // Up to 1993 the children are depx less the adult dependents (or less the
  // other dependents), at most two; no child, no credit.
  struct Case {
    int year;
    double depx, adultdep, othdep1, credit;
  };
  const Case cases[] = {
      {1990, 0, 0, 0, 0},      // no dependent
      {1990, 1, 1, 0, 0},      // an adult dependent only
      {1990, 2, 0, 2, 0},      // other dependents only
      {1990, 3, 2, 0, 700},    // one child: 5000 x 0.14
      {1991, 1, 0, 0, 835},    // one child: 5000 x 0.167
      {1991, 2, 0, 0, 865},    // two children: 5000 x 0.173
      {1991, 3, 0, 0, 865},    // at most two
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " depx " << c.depx);
    unit(4, 1, 0);
    data[U::depx] = c.depx;
    data[U::adultdep] = c.adultdep;
    data[U::othdep1] = c.othdep1;
    data[U::dep18] = 3;  // not read before 1994
    EXPECT_NEAR(call(c.year, 5000).earncr, c.credit, 1e-9);
  }
  // 1991, two children: the phase-in at 17.3 percent reaches the maximum
  // 1235 at earnings of 7140 (0.173 x 7140 = 1235.22).
  unit(4, 1, 2);
  EXPECT_NEAR(call(1991, 7140).earncr, 1235, 1e-9);
  EXPECT_NEAR(call(1991, 7000).earncr, 1211, 1e-9);  // 0.173 x 7000
}

TEST_F(EitcTest, ModifiedIncomeAddsBackLosses) {
  // AGI 14000, earned 10000, capital loss 2000, rental loss 1000, business
  // loss 4000; one child, head of household.
  struct Case {
    int year;
    double credit;
  };
  const Case cases[] = {
      // 1996: 14000 + 2000 + 1000 = 17000; 2152 - 0.1598 x (17000 - 11610)
      // = 2152 - 861.322.
      {1996, 1290.678},
      // 1997: also half the business loss: 19000; 2210 - 0.1598 x 7070
      // = 2210 - 1129.786.
      {1997, 1080.214},
      // 2000: three quarters: 20000; 2353 - 0.1598 x 7310 = 2353 - 1168.138.
      {2000, 1184.862},
      // 2003: AGI alone: 2547 - 0.1598 x (14000 - 13730) = 2547 - 43.146.
      {2003, 2503.854},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    unit(4, 1, 1);
    data[U::schedc] = -4000;
    run.comnew[F::capgn] = -2000;
    run.comnew[F::schede] = -1000;
    EXPECT_NEAR(call(c.year, 10000, 14000).earncr, c.credit, 1e-9);
  }
}

// The published phase-in rate of 1994 and phase-out starts of 1995 to 2021
// (single, joint; without children the second pair).
TEST_F(EitcTest, PublishedPhaseInRateAndPhaseOutStarts) {
  struct Case {
    int year, mstat;
    double txp, kids, earn, credit;
  };
  const Case cases[] = {
      {1994, 4, 1, 1, 5000, 1315},       // 5000 x 0.263
      {1995, 1, 1, 0, 7000, 170.945},    // 314 - 0.0765 x (7000 - 5130) = 314 - 143.055
      {1996, 2, 2, 0, 7000, 191.42},     // 323 - 0.0765 x (7000 - 5280) = 323 - 131.58
      {1997, 2, 2, 1, 20000, 920.414},   // 2210 - 0.1598 x (20000 - 11930) = 2210 - 1289.586
      {1998, 1, 1, 0, 8000, 155.105},    // 341 - 0.0765 x (8000 - 5570) = 341 - 185.895
      {1999, 2, 2, 2, 20000, 2228.076},  // 3816 - 0.2106 x (20000 - 12460) = 3816 - 1587.924
      {2000, 1, 1, 0, 8000, 182.405},    // 353 - 0.0765 x (8000 - 5770) = 353 - 170.595
      {2002, 2, 2, 0, 9000, 234.475},    // 376 - 0.0765 x (9000 - 7150) = 376 - 141.525
      {2005, 2, 2, 1, 20000, 2081.926},  // 2662 - 0.1598 x (20000 - 16370) = 2662 - 580.074
      {2006, 2, 2, 0, 10000, 315.61},    // 412 - 0.0765 x (10000 - 8740) = 412 - 96.39
      {2011, 2, 2, 3, 30000, 4017.762},  // 5751 - 0.2106 x (30000 - 21770) = 5751 - 1733.238
      {2011, 2, 2, 0, 14000, 362.255},   // 464 - 0.0765 x (14000 - 12670) = 464 - 101.745
      {2012, 1, 1, 0, 10000, 304.405},   // 475 - 0.0765 x (10000 - 7770) = 475 - 170.595
      {2012, 4, 1, 1, 20000, 2703.982},  // 3169 - 0.1598 x (20000 - 17090) = 3169 - 465.018
      {2012, 2, 2, 0, 15000, 320.47},    // 475 - 0.0765 x (15000 - 12980) = 475 - 154.53
      {2015, 4, 1, 2, 25000, 4096.966},  // 5548 - 0.2106 x (25000 - 18110) = 5548 - 1451.034
      {2015, 2, 2, 1, 25000, 3140.074},  // 3359 - 0.1598 x (25000 - 23630) = 3359 - 218.926
      {2015, 1, 1, 0, 10000, 368.36},    // 503 - 0.0765 x (10000 - 8240) = 503 - 134.64
      {2021, 2, 2, 0, 20000, 1128.68},   // 1502 - 0.153 x (20000 - 17560) = 1502 - 373.32
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " mstat " << c.mstat << " children " << c.kids
                                    << " earned " << c.earn);
    unit(c.mstat, c.txp, c.kids, 40);
    EXPECT_NEAR(call(c.year, c.earn).earncr, c.credit, 1e-9);
  }
}

// The published amounts of 2022 (without children) and 2023.
TEST_F(EitcTest, PublishedAmountsOf2022And2023) {
  struct Case {
    int year, mstat;
    double txp, kids, earn, interest, credit;
  };
  const Case cases[] = {
      // 2022 without children: 560 less 7.65% above 9160 (15290 joint).
      {2022, 1, 1, 0, 12000, 0, 342.74},    // 560 - 0.0765 x 2840 = 560 - 217.26
      {2022, 2, 2, 0, 16000, 0, 505.685},   // 560 - 0.0765 x 710 = 560 - 54.315
      // Investment limit 10300: 10500 of interest takes 200 off.
      {2022, 4, 1, 1, 15000, 10500, 3533},  // 3733 - 200
      // 2023, one child: 34% up to 3995, 15.98% above 21560 (28120 joint).
      {2023, 4, 1, 1, 15000, 0, 3995},      // 5100 > 3995
      {2023, 4, 1, 1, 30000, 0, 2646.288},  // 3995 - 0.1598 x 8440 = 3995 - 1348.712
      {2023, 2, 2, 1, 30000, 0, 3694.576},  // 3995 - 0.1598 x 1880 = 3995 - 300.424
      // Two and three children: 6604 / 7430 less 21.06% above 21560.
      {2023, 4, 1, 2, 30000, 0, 4826.536},  // 6604 - 0.2106 x 8440 = 6604 - 1777.464
      {2023, 4, 1, 3, 30000, 0, 5652.536},  // 7430 - 1777.464
      {2023, 4, 1, 3, 10000, 0, 4500},      // 10000 x 0.45
      // None: 7.65% up to 600, 7.65% above 9800 (16370 joint).
      {2023, 1, 1, 0, 5000, 0, 382.5},      // 5000 x 0.0765
      {2023, 1, 1, 0, 12000, 0, 431.7},     // 600 - 0.0765 x 2200 = 600 - 168.3
      {2023, 2, 2, 0, 16000, 0, 600},       // below 16370
      // Investment limit 11000: 11400 of interest takes 400 off.
      {2023, 4, 1, 1, 15000, 11400, 3595},  // 3995 - 400
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " mstat " << c.mstat << " children " << c.kids
                                    << " earned " << c.earn);
    unit(c.mstat, c.txp, c.kids, 40);
    data[U::intrec] = c.interest;
    EXPECT_NEAR(call(c.year, c.earn).earncr, c.credit, 1e-9);
  }
}

TEST_F(EitcTest, BusinessIncomeModeTakesEarnedIncomeFromTheRecord) {
  run.psubr.extnd[ext::qbimode] = 1;
  unit(4, 1, 1);
  Eic r = call(2019, 10000);  // the record's earned income is 0
  EXPECT_EQ(r.earncr, 0);
  EXPECT_EQ(r.earny, 0);
  data[U::earny] = 8000;  // 8000 x 0.34
  r = call(2019, 10000);
  EXPECT_NEAR(r.earncr, 2720, 1e-9);
  EXPECT_EQ(r.earny, 8000);
}

TEST_F(EitcTest, LawYearOutsideTheTables) {
  unit(4, 1, 1);
  EXPECT_THROW(call(1986, 10000), Fault);
  EXPECT_THROW(call(2024, 10000), Fault);
}

// The income where the credit ends, amax, should be the phase-out start plus
// the maximum credit over the phase-out rate, within the rounding of the
// maximum credit (0.5 / rtless) and of amax itself (0.5). The rows listed
// here are known not to be; the tables keep them as they are.
TEST(EitcTables, EndOfPhaseOutMatchesTheParameters) {
  struct Row {
    int year, kids, group;
  };
  // clang-format off
  const Row known[] = {
      {1991, 1, 1}, {1991, 1, 2}, {1991, 2, 1}, {1991, 2, 2}, {1991, 3, 1}, {1991, 3, 2},
      {1993, 1, 1}, {1993, 1, 2},
      {1996, 0, 1}, {1996, 0, 2},
      {1997, 1, 1},
      {1999, 0, 1}, {1999, 0, 2}, {1999, 1, 2}, {1999, 2, 1}, {1999, 2, 2}, {1999, 3, 1},
      {1999, 3, 2},
      {2000, 0, 1}, {2000, 0, 2}, {2000, 1, 2},
      {2010, 3, 2},
      {2011, 0, 1}, {2011, 0, 2}, {2011, 1, 1}, {2011, 2, 1}, {2011, 3, 2},
  };
  // clang-format on
  for (int y = 1987; y <= 2023; ++y) {
    for (int k = 0; k <= 3; ++k) {
      const double rtl = user::rtless(y, k);
      if (rtl == 0) {  // no credit without children before 1994
        EXPECT_EQ(eic::amax(y, k, 1), 0);
        EXPECT_EQ(eic::amax(y, k, 2), 0);
        continue;
      }
      for (int g = 1; g <= 2; ++g) {
        const double end = user::ymax(y, k, g) + user::crmax(y, k, g) / rtl;
        const bool close = std::fabs(eic::amax(y, k, g) - end) <= 0.5 / rtl + 0.5;
        const bool listed = std::any_of(std::begin(known), std::end(known), [&](const Row& r) {
          return r.year == y && r.kids == k && r.group == g;
        });
        EXPECT_NE(close, listed) << y << " children " << k << " group " << g << ": amax "
                                 << eic::amax(y, k, g) << ", ymax + crmax / rtless " << end;
      }
    }
  }
}

TEST(EitcTables, InvestmentLimitAndEndOfPhaseOutSpotChecks) {
  EXPECT_EQ(eic::dy(1996), 2200);
  EXPECT_EQ(eic::dy(2020), 3650);
  EXPECT_EQ(eic::dy(2021), 10000);
  EXPECT_EQ(eic::amax(1997, 1, 1), 25750);
  EXPECT_EQ(eic::amax(1997, 1, 2), 25760);
  EXPECT_EQ(eic::amax(2021, 0, 1), 21430);
  // 2020: every unmarried amount is the joint one less 5890.
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(eic::amax(2020, k, 1), eic::amax(2020, k, 2) - 5890) << k;
  EXPECT_THROW(eic::dy(1995), Fault);
  EXPECT_THROW(eic::amax(2000, 4, 1), Fault);
}

}  // namespace
}  // namespace vorpel
