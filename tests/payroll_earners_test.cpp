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

// Each earner's self-employment earnings net the profits and losses of his
// businesses before the floor at 0; one spouse's loss does not reduce the
// other's earnings.
TEST(Payroll, EachEarnerNetsHisBusinesses) {
  const double ow = 2 * (S(0.0765f) - S(0.0145f));
  const double hw = 2 * S(0.0145f);

  // 2019 single, wages 100000, business income 50000 and a service-business
  // loss of 50000: no self-employment earnings; 100000 x 15.3 percent.
  vorpel::Run run;
  TaxUnit single;
  single[U::mstat] = 1;
  single[U::pwages] = 100000;
  single[U::wages] = 100000;
  single[U::pbusinc] = 50000;
  single[U::pprofinc] = -50000;
  sstax(run, single, 2019);
  EXPECT_EQ(run.comnew[F::fica], 100000 * ow + 100000 * hw);
  EXPECT_EQ(run.comnew[F::setax], 0);

  // 2019 joint without wages: the taxpayer 30000 - 10000 = 20000, the
  // spouse's loss of 5000 his own. Earnings 20000 x 0.9235s, taxed at 12.4
  // (OASDI) and 2.9 (HI) percent.
  TaxUnit couple;
  couple[U::mstat] = 2;
  couple[U::pbusinc] = 30000;
  couple[U::pprofinc] = -10000;
  couple[U::sbusinc] = -5000;
  run.comnew.clear();
  sstax(run, couple, 2019);
  const double b1 = 20000 * S(0.9235f);
  EXPECT_EQ(run.comnew[F::ssearn], b1);
  EXPECT_NEAR(run.comnew[F::fica], b1 * (S(0.153f) - S(0.029f)) + b1 * S(0.029f), 1e-9);
  EXPECT_NEAR(run.comnew[F::setax], b1 * S(0.124f) + b1 * S(0.029f), 1e-9);

  // Every year: 1985 single, 10000 - 4000 = 6000 at the 11.8 percent of
  // 1985 (before 1990 the earnings count in full).
  TaxUnit early;
  early[U::mstat] = 1;
  early[U::pbusinc] = 10000;
  early[U::pprofinc] = -4000;
  run.comnew.clear();
  sstax(run, early, 1985);
  EXPECT_NEAR(run.comnew[F::fica], 6000 * (S(0.118f) - S(0.027f)) + 6000 * S(0.027f), 1e-9);
}

// 1984: each employee's credit of 0.3 percent of his wages up to the maximum
// 37800 (at most 113.40) reduces his tax: 13.7 percent combined on wages
// below the maximum, and a payroll marginal rate of 13.7 for the taxpayer and
// the spouse (a next dollar of wages earns the credit). Not on
// self-employment earnings (their rate of 11.3 percent has its own credit),
// and not after 1984.
TEST(Payroll, EmployeeCredit1984) {
  struct Case {
    const char* name;
    int year, mstat;
    double pwages, swages, pbusinc;
    double fica, ssmed, sstax1, hope, life;
  } cases[] = {
      // 14 x 300 - 90; employee 0.07 x 30000 - 90
      {"single 30000", 1984, 1, 30000, 0, 0, 4110, 2010, 4110, 0.137, 0.137},
      // 0.14 x 37800 - 0.003 x 37800 = 5292 - 113.40; no rate above the maximum
      {"single 50000", 1984, 1, 50000, 0, 0, 5178.6, 2532.6, 5178.6, 0, 0.137},
      // each spouse his own: 0.14 x 40000 - 90 - 30; taxpayer 4200 - 90
      {"joint 30000 and 10000", 1984, 2, 30000, 10000, 0, 5480, 2680, 4110, 0.137, 0.137},
      // business income 30000 at 11.3 percent, no credit (sstax1 holds the
      // self-employment tax of 3390 a second time)
      {"self-employed", 1984, 1, 0, 0, 30000, 3390, 3390, 3390 + 3390, 0.137, 0.137},
      // 1985: 14.1 percent, no credit
      {"1985", 1985, 1, 30000, 0, 0, 4230, 2115, 4230, 0.141, 0.141},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    vorpel::Run run;
    TaxUnit d;
    d[U::mstat] = k.mstat;
    d[U::pwages] = k.pwages;
    d[U::swages] = k.swages;
    d[U::wages] = k.pwages + k.swages;
    d[U::pbusinc] = k.pbusinc;
    sstax(run, d, k.year);
    const FedResult& c = run.comnew;
    EXPECT_NEAR(c[F::fica], k.fica, 1e-4);
    EXPECT_NEAR(c[F::ssmed], k.ssmed, 1e-4);
    EXPECT_NEAR(c[F::sstax1], k.sstax1, 1e-3);
    EXPECT_NEAR(c[F::hope], k.hope, 1e-7);
    EXPECT_NEAR(c[F::life], k.life, 1e-7);
  }
}

// The self-employment tax (from 1990 the income tax deducts half of it): the
// tax imposed in the year, its hospital insurance part up to the maximum of
// that part (1989 48000, 1990 51300, 1991 125000, 1992 130200, 1993 135000;
// none from 1994) less the wages, its social security part at 10.4 percent
// in 2011 and 2012, and before 1990 at the year's rates net of the credits
// of 1984 to 1989. A self-employed person without wages owes it as his
// payroll tax. Earnings are 92.35 percent of business income from 1990, all
// of it before.
TEST(Payroll, SelfEmploymentTaxAsImposed) {
  struct Case {
    int year;
    double wages, pbusinc;
    double setax;
  } cases[] = {
      // 138525: 0.124 x 53400 + 0.029 x 125000 = 6621.60 + 3625
      {1991, 0, 150000, 10246.6},
      // wages 100000 leave 25000 under the HI maximum: 0.029 x 25000
      {1991, 100000, 50000, 725},
      // 1990: both maxima 51300: 0.153 x 51300
      {1990, 0, 150000, 7848.9},
      // 1993: 0.124 x 57600 + 0.029 x 135000 = 7142.40 + 3915
      {1993, 0, 150000, 11057.4},
      // 1994: 0.124 x 60600 + 0.029 x 138525 = 7514.40 + 4017.225
      {1994, 0, 150000, 11531.625},
      // 2011: 46175 x (0.104 + 0.029) = 4802.20 + 1339.075
      {2011, 0, 50000, 6141.275},
      // 2012: 0.104 x 110100 + 0.029 x 138525 = 11450.40 + 4017.225
      {2012, 0, 150000, 15467.625},
      // 2013: 46175 x 0.153
      {2013, 0, 50000, 7064.775},
      // 1989: 13.02 percent (15.02 less the credit of 2) up to the maximum
      // 48000 of both parts: 0.1302 x 48000
      {1989, 0, 150000, 6249.6},
      // 1985: wages 30000 leave 9600 under the maximum 39600 of both parts,
      // at 11.8 percent (14.1 less the credit of 2.3): 0.118 x 9600
      {1985, 30000, 20000, 1132.8},
      // 1977: 7.9 percent up to 16500: 1303.50
      {1977, 0, 30000, 1303.5},
      // 1960: 4.5 percent up to 4800, no hospital insurance: 216
      {1960, 0, 10000, 216},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " wages " << k.wages << " business "
                                    << k.pbusinc);
    vorpel::Run run;
    TaxUnit d;
    d[U::mstat] = 1;
    d[U::pwages] = k.wages;
    d[U::wages] = k.wages;
    d[U::pbusinc] = k.pbusinc;
    sstax(run, d, k.year);
    EXPECT_NEAR(run.comnew[F::setax], k.setax, 1e-3);
    const SeTax t = self_employment_tax(d, k.year);
    EXPECT_EQ(t.oasdi1 + t.oasdi2 + (t.hi1 + t.hi2), run.comnew[F::setax]);
  }
  // The self-employed without wages owe it as their payroll tax.
  for (int year = 1960; year <= 2023; ++year) {
    for (const double business : {20000.0, 150000.0}) {
      vorpel::Run run;
      TaxUnit d;
      d[U::mstat] = 1;
      d[U::pbusinc] = business;
      sstax(run, d, year);
      EXPECT_NEAR(run.comnew[F::setax], run.comnew[F::fica], 1e-6) << year << " " << business;
    }
  }
}

// Net earnings from self-employment under 400 are not self-employment
// income: no tax on them, and they are not social security earnings. Each
// spouse of a joint return is tested alone.
TEST(Payroll, NoTaxOnSelfEmploymentEarningsUnder400) {
  struct Case {
    const char* name;
    int year, mstat;
    double pbusinc, sbusinc, farminc;
    double ssearn, fica;
  };
  const double b500 = 500 * S(0.9235f);   // 461.75: taxed
  const double b1000 = 1000 * S(0.9235f); // 923.50: taxed
  const Case cases[] = {
      // 300 x 0.9235 = 277.05 < 400.
      {"2019 single 300", 2019, 1, 300, 0, 0, 0, 0},
      // 461.75 at 12.4 + 2.9 percent.
      {"2019 single 500", 2019, 1, 500, 0, 0, b500,
       b500 * (S(0.153f) - S(0.029f)) + b500 * S(0.029f)},
      // Before 1990 the earnings count in full: 300 < 400 in 1980.
      {"1980 single 300", 1980, 1, 300, 0, 0, 0, 0},
      // 1989: 399 is short of 400; 400 is taxed at 13.02 percent = 52.08.
      {"1989 single 399", 1989, 1, 399, 0, 0, 0, 0},
      {"1989 single 400", 1989, 1, 400, 0, 0, 400,
       400 * (S(0.1302f) - S(0.029f)) + 400 * S(0.029f)},
      // Joint: the taxpayer's 923.50 is taxed, the spouse's 277.05 is not.
      {"2019 joint 1000 and 300", 2019, 2, 1000, 300, 0, b1000,
       b1000 * (S(0.153f) - S(0.029f)) + b1000 * S(0.029f)},
      // Joint with only farm income of 300 (split to neither spouse): the
      // couple's 277.05 is under 400.
      {"2019 joint farm 300", 2019, 2, 0, 0, 300, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    vorpel::Run run;
    TaxUnit d;
    d[U::mstat] = k.mstat;
    d[U::pbusinc] = k.pbusinc;
    d[U::sbusinc] = k.sbusinc;
    d[U::farminc] = k.farminc;
    sstax(run, d, k.year);
    EXPECT_NEAR(run.comnew[F::ssearn], k.ssearn, 1e-9);
    EXPECT_NEAR(run.comnew[F::fica], k.fica, 1e-9);
    // Without wages the self-employment tax is all of the payroll tax.
    EXPECT_EQ(run.comnew[F::setax], run.comnew[F::fica]);
  }
}

// Hospital insurance had a maximum of earnings until 1993 and has none from
// 1994: every dollar of wages bears 2.9 percent, also at the bound of an
// input amount (1e12), and the next dollar too. Old-age, survivors and
// disability insurance stops at its maximum (1993 57600, 1994 60600, 2000
// 76200, 2019 132900, 2023 160200).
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
      // 2023 single, wages 200000 (no additional tax at 200000): 12.4% x
      // 160200 + 2.9% x 200000 = 19864.80 + 5800 = 25664.80.
      {2023, 200000, 160200 * ow + 200000 * hw, hw},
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
