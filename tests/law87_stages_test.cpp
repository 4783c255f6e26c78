// Roads of the 1987-2023 federal income tax up to taxable income that the
// other tests leave aside: the Keogh limit and the disability exclusion, the
// benefit-taxation income of 2020, the married range of the business income
// deduction, the policy additions to the standard deduction.

#include <gtest/gtest.h>

#include "core/arith.h"
#include "core/run.h"
#include "law87_test_util.h"

namespace vorpel {
namespace {

using law87_test::calc;
using law87_test::unit;

TEST(Law87Adjustments, KeoghLimitAndDisabilityExclusion) {
  vorpel::Run run;
  // 2019 single, business income 18000, Keogh contribution 10000,
  // disability income 3000 (not part of total income).
  TaxUnit d = unit(1, 1, 0, 0);
  d[U::pbusinc] = 18000;
  d[U::kghcont] = 10000;
  d[U::disinc] = 3000;
  const FedResult& c = calc(run, d, 2019);
  // Keogh: 0.15s x 18000 = 2700.0001072883606, below 30000 and 10000.
  EXPECT_EQ(c[F::retlim], 2700.0001072883606);
  EXPECT_EQ(c[F::keogh], 2700.0001072883606);
  // Disability: total income 18000, 3000 above 15000, limit 5200 - 3000 =
  // 2200 of the 3000; the limit binds and is still above 0.
  EXPECT_EQ(c[F::exagi], 3000);
  EXPECT_EQ(c[F::dislim], 2200);
  EXPECT_EQ(c[F::disab], 2200);
  EXPECT_EQ(c[F::pdisab], 1);
  EXPECT_EQ(c[F::adjust], 4900.000107288361);  // 2700.0001072883606 + 2200
  EXPECT_EQ(c[F::agi], 13099.99989271164);     // 18000 - 4900.000107288361
  EXPECT_EQ(c[F::dagidw], 2);                  // 1 + pdisab

  // The Keogh maximum is 30000 per taxpayer; in aggregate mode the
  // contribution counts whole.
  d[U::pbusinc] = 400000;
  d[U::kghcont] = 50000;
  EXPECT_EQ(calc(run, d, 2019)[F::keogh], 30000);
  EXPECT_EQ(run.comnew[F::dislim], 0);  // total income far above 15000 + 5200
  EXPECT_EQ(run.comnew[F::pdisab], 0);
  run.psubr.extnd[ext::soimode] = 1;
  EXPECT_EQ(calc(run, d, 2019)[F::keogh], 50000);
}

TEST(Law87SocialSecurity, UnemploymentOf2020CountsInModifiedIncome) {
  // 2020 single, wages 20000, unemployment 15000, benefits 20000. The
  // unemployment compensation is not yet in AGI when the benefits are taxed,
  // so it is added to the modified income in full: ymod = 0.5 x 20000 + 20000
  // + 15000 = 45000; xlin9 20000, xlin11 11000, xlin14 4500; taxable benefits
  // 0.85s x 11000 + 4500 = 13850.000262260437. AGI 33850.00026226044 is
  // below 150000: 10200 excluded, 4800 added.
  vorpel::Run run;
  TaxUnit d = unit(1, 1, 0, 20000);
  d[U::ui] = 15000;
  d[U::gssi] = 20000;
  // (ymod and excl are rewritten by later stages: the 2001 schedules and the
  // minimum tax; the benefits and unemployment slots show the rule.)
  const FedResult& c = calc(run, d, 2020);
  EXPECT_EQ(c[F::ssagi], 13850.000262260437);
  EXPECT_EQ(c[F::untax], 4800);
  EXPECT_EQ(c[F::agi], 38650.00026226044);
}

TEST(Law87BusinessIncome, MarriedCouplesHaveTheirOwnRange) {
  // 2019 joint, wages 385800, service income 10000: taxable income before
  // the deduction 395800 - 24400 = 371400, half-way through the married range
  // 321400 to 421400 (an unmarried filer would be past 210700 and get
  // nothing): 0.2s x 10000 x 0.5 x 0.5 = 500.0000074505806.
  vorpel::Run run;
  TaxUnit d = unit(2, 2, 0, 385800);
  d[U::pprofinc] = 10000;
  const FedResult& c = calc(run, d, 2019);
  EXPECT_EQ(c[F::dedbus], 500.0000074505806);
  EXPECT_EQ(c[F::taxinc], 370899.9999925494);
  // Head of household: the unmarried range, passed in full.
  d[U::mstat] = 4;
  d[U::txp] = 1;
  EXPECT_EQ(calc(run, d, 2019)[F::dedbus], 0);
}

TEST(Law87StandardDeduction, PolicyAdditionAndPhaseOut) {
  // zbradd 1000 in 2019: once for codes 1, 3 and 6, twice for 2 and 5, one
  // and a half times for 4 and 7, not for other codes.
  struct Row {
    int mstat;
    double txp, zbr;
  };
  const Row rows[] = {
      {1, 1, 12200 + 1000},     {2, 2, 24400 + 2000},     {3, 1, 24400 / 2 + 1000},
      {4, 1, 18350 + 1500},     {5, 2, 24400 + 2000},     {6, 1, 24400 / 2 + 1000},
      {7, 1, 18350 + 1500},     {0, 1, 12200},            {8, 1, 12200},
  };
  for (const auto& r : rows) {
    vorpel::Run run;
    run.psubr.extnd[ext::zbradd] = 1000;
    TaxUnit d = unit(r.mstat, r.txp, 0, 50000);
    EXPECT_EQ(calc(run, d, 2019)[F::zbr], r.zbr) << r.mstat;
    EXPECT_EQ(run.comnew[F::zbrst], r.zbr) << r.mstat;
  }

  // Phase-out from AGI 50000 to 70000: full below, half at 60000, none above.
  const double agi_zbr[][2] = {{40000, 12200}, {60000, 6100}, {80000, 0}};
  for (const auto& [wages, zbr] : agi_zbr) {
    vorpel::Run run;
    run.psubr.extnd[ext::zbrphlo] = 50000;
    run.psubr.extnd[ext::zbrphhi] = 70000;
    TaxUnit d = unit(1, 1, 0, wages);
    EXPECT_EQ(calc(run, d, 2019)[F::zbr], zbr) << wages;
  }
}

}  // namespace
}  // namespace vorpel
