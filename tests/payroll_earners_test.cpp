// The payroll tax of a couple whose two earners stand on different sides of
// the maximum, with the additional Medicare tax shared by earnings.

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

}  // namespace
}  // namespace vorpel
