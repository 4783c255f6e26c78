// The payroll tax of a couple whose two earners stand on different sides of
// the maximum, with the additional Medicare tax shared by earnings; the taxes
// a run keeps for the units it computed.

#include <gtest/gtest.h>

#include "core/arith.h"
#include "core/run.h"
#include "federal/payroll.h"

namespace vorpel {
namespace {

TEST(Payroll, TwoEarnersShareTheAdditionalMedicareTax) {
  const double ow = 2 * (S(0.0765f) - S(0.0145f));  // OASDI on wages, both shares
  const double hw = 2 * S(0.0145f);                 // HI on wages, both shares
  const double amt = S(0.009f);

  // 2013 joint: earner 1 200000 (above the maximum 113700), earner 2 100000
  // (below it). Threshold 250000: additional tax 0.009s x 50000, shared 2/3
  // and 1/3 by earnings.
  vorpel::Run run;
  TaxUnit data;
  data[U::mstat] = 2;
  data[U::pwages] = 200000;
  data[U::swages] = 100000;
  data[U::wages] = 300000;
  sstax(run, data, 2013);
  const FedResult& c = run.comnew;

  const double addmtx = amt * 50000;
  const double oas1 = 113700 * ow;  // capped; OASDI margin 0
  const double oas2 = 100000 * ow;  // below the maximum; OASDI margin ow
  const double hi1 = 200000 * hw + 200000 * addmtx / 300000;
  const double hi2 = 100000 * hw + 100000 * addmtx / 300000;
  EXPECT_EQ(c[F::addmtx], addmtx);
  EXPECT_EQ(c[F::fica], (oas1 + oas2) + (hi1 + hi2));
  EXPECT_EQ(c[F::sstax1], hi1 + oas1);
  EXPECT_EQ(c[F::sstax2], hi2 + oas2);
  // Both earners' HI margins carry the 0.9 percent.
  EXPECT_EQ(c[F::hope], 0 + (hw + amt));
  EXPECT_EQ(c[F::life], ow + (hw + amt));
  EXPECT_EQ(c[F::ficarw], 200000 * c[F::hope] / 300000 + 100000 * c[F::life] / 300000);
  // Employee share: half the tax on wages plus the additional tax.
  EXPECT_EQ(c[F::ssmed], 0.5 * (113700 * ow + 100000 * ow + 100000 * hw + 200000 * hw) + addmtx);
  EXPECT_EQ(c[F::rmear], 0.009);
}

// Hospital insurance had a maximum of earnings until 1993 and has none from
// 1994: every dollar of wages bears 2.9 percent, also at the bound of an
// input amount (1e12), and the next dollar too. Old-age, survivors and
// disability insurance stops at its maximum (1993 57600, 1994 60600, 2000
// 76200, 2019 132900).
TEST(Payroll, HospitalInsuranceHasNoMaximumFrom1994) {
  const double ow = 2 * (S(0.0765f) - S(0.0145f));  // OASDI on wages, both shares
  const double hw = 2 * S(0.0145f);                 // HI on wages, both shares
  const double amt = S(0.009f);
  // 2019 single, wages 9.5e10: additional tax 0.9% x (9.5e10 - 200000), all
  // of it the one earner's. At the published rates: 12.4% x 132900 + 2.9% x
  // 9.5e10 + 0.9% x 94999800000 = 16479.60 + 2755000000 + 854998200 =
  // 3610014679.60.
  const double addmtx = amt * (9.5e10 - 200000);
  struct Case {
    int year;
    double wages, fica, rate;
  } cases[] = {
      {1993, 200000, 57600 * ow + 135000 * hw, 0},  // above both maxima (HI 135000)
      {1994, 1e12, 60600 * ow + 1e12 * hw, hw},
      {2000, 1e11, 76200 * ow + 1e11 * hw, hw},
      {2019, 9.5e10, 132900 * ow + (9.5e10 * hw + 9.5e10 * addmtx / 9.5e10), hw + amt},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    TaxUnit data;
    data[U::mstat] = 1;
    data[U::pwages] = c.wages;
    data[U::wages] = c.wages;
    sstax(run, data, c.year);
    EXPECT_EQ(run.comnew[F::fica], c.fica) << c.year;
    EXPECT_EQ(run.comnew[F::hope], 0 + c.rate) << c.year;  // the OASDI margin is 0 above its maximum
  }
}

// A run keeps the payroll taxes it computed for the record and its raised
// cases. A unit computed before is taken again only when every item the tax
// reads, the law year and the switch brk are the same: the rate slot of the
// additional Medicare tax, which only a unit with that tax writes, keeps
// whatever the record held for any other unit.
TEST(Payroll, KeptTaxesServeOnlyTheSameUnit) {
  const double ow = 2 * (S(0.0765f) - S(0.0145f));
  const double hw = 2 * S(0.0145f);
  TaxUnit couple;  // 2013 joint, 300000 of wages: additional tax on 50000
  couple[U::mstat] = 2;
  couple[U::pwages] = 200000;
  couple[U::swages] = 100000;
  couple[U::wages] = 300000;
  TaxUnit single;  // 2019 single, 50000 of wages: below every maximum
  single[U::mstat] = 1;
  single[U::pwages] = 50000;
  single[U::wages] = 50000;

  vorpel::Run run;
  sstax(run, couple, 2013);
  EXPECT_EQ(run.comnew[F::rmear], 0.009);
  run.comnew.clear();
  sstax(run, single, 2019);
  // 50000 x ow + 50000 x hw; no additional tax, so rmear stays 0.
  EXPECT_EQ(run.comnew[F::fica], 50000 * ow + 50000 * hw);
  EXPECT_EQ(run.comnew[F::hope], ow + hw);
  EXPECT_EQ(run.comnew[F::rmear], 0);
  run.comnew.clear();
  sstax(run, couple, 2013);  // taken again: rmear written again
  EXPECT_EQ(run.comnew[F::rmear], 0.009);
  EXPECT_EQ(run.comnew[F::addmtx], S(0.009f) * 50000);

  // Each item the tax reads, changed alone after the unit was computed,
  // gives what a fresh run gives for the changed unit, and not what the
  // unit gave (so a key without the item would fail). The unit: 2019 joint,
  // the taxpayer's wages 140000 above the maximum 132900, the spouse's 10000,
  // so that every item moves the tax (as a single return, the 7100 above the
  // maximum are no longer taxed; the spouse's items move the spouse's part).
  TaxUnit pair;
  pair[U::mstat] = 2;
  pair[U::pwages] = 140000;
  pair[U::swages] = 10000;
  pair[U::wages] = 150000;
  vorpel::Run base;
  sstax(base, pair, 2019);
  struct Change {
    U slot;
    double value;
  } changes[] = {{U::wages, 150000.01}, {U::pwages, 40000},  {U::swages, 20000},
                 {U::mstat, 1},         {U::schedc, 8000},   {U::farminc, 3000},
                 {U::pbusinc, 9000},    {U::pprofinc, 7000}, {U::sbusinc, 6000},
                 {U::sprofinc, 5000},   {U::sschedc, 4000},  {U::setaxin, 1000}};
  for (const Change& ch : changes) {
    SCOPED_TRACE(static_cast<int>(ch.slot));
    vorpel::Run kept;
    sstax(kept, pair, 2019);
    TaxUnit changed = pair;
    changed[ch.slot] = ch.value;
    sstax(kept, changed, 2019);
    vorpel::Run fresh;
    sstax(fresh, changed, 2019);
    EXPECT_EQ(kept.comnew, fresh.comnew);
    EXPECT_NE(fresh.comnew, base.comnew);
  }
  vorpel::Run kept;
  sstax(kept, single, 2019);
  sstax(kept, single, 2011);  // another law year: the 2011 rates
  EXPECT_EQ(kept.comnew[F::fica], 50000 * (2 * (S(0.0665f) - S(0.0145f))) + 50000 * hw);
  kept.psubr.extnd[ext::brk] = 40000;  // the earnings surtax above 40000
  sstax(kept, single, 2011);
  vorpel::Run fresh;
  fresh.psubr.extnd[ext::brk] = 40000;
  sstax(fresh, single, 2011);
  EXPECT_EQ(kept.comnew, fresh.comnew);
  EXPECT_GT(kept.comnew[F::fica], 50000 * (2 * (S(0.0665f) - S(0.0145f))) + 50000 * hw);
}

}  // namespace
}  // namespace vorpel
