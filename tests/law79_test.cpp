#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "federal/laws.h"
#include "federal/nlaw.h"
#include "driver_testutil.h"

namespace vorpel {
namespace {

// The single-precision rates and constants leave residues of up to about a
// ten-thousandth of a dollar in amounts derived from whole-dollar bracket
// sums; those are compared within a tenth of a cent.
constexpr double kResidue = 1e-3;

// A tax unit with nothing but its filing status: one taxpayer, two on a
// joint return, and no income averaging (the driver presets slot 96 to -1).
TaxUnit unit(int mstat) {
  TaxUnit d;
  d[U::mstat] = mstat;
  d[U::txp] = (mstat == 2 || mstat == 5) ? 2 : 1;
  d[U::avgbase] = -1;
  return d;
}

// A wage earner as the driver maps one: wages split between the spouses,
// dividends of 0.001 (the driver adds it to every record, and qualdiv copies
// it), the standard-deduction pass.
TaxUnit earner(int mstat, double pwages, double swages, int depx) {
  TaxUnit d = unit(mstat);
  d[U::depx] = depx;
  d[U::dep13] = depx;
  d[U::pwages] = pwages;
  d[U::swages] = swages;
  d[U::wages] = pwages + swages;
  d[U::dividends] = 0.001;
  d[U::qualdiv] = 0.001;
  d[U::ided] = -2;
  return d;
}

const FedResult& calc(Run& run, TaxUnit& d, int lawyr) {
  run.comnew.clear();
  law79(run, d, lawyr);
  return run.comnew;
}

// ======================================================= income and deductions

// 100 of dividends are excluded per return (200 on a joint return; code 5
// takes the single amount), 1979 as well. 1981: 200/400, shared with
// interest.
TEST(Law79Income, DividendExclusionByYear) {
  struct Case {
    int lawyr, mstat;
    double divall, ti;
  } cases[] = {
      {1981, 2, 100, 100},  // 300 + 200 - 400; interest inside divall
      {1980, 2, 100, 300},  // 300 - 200, interest 200 in income
      {1980, 5, 200, 400},  // 300 - 100
      {1979, 2, 100, 300},  // 300 - 200
      {1979, 1, 200, 400},  // 300 - 100
      {1985, 1, 200, 400},  // 300 - 100
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = unit(k.mstat);
    d[U::dividends] = 300;
    d[U::intrec] = 200;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::divall], k.divall) << k.lawyr << " code " << k.mstat;
    EXPECT_EQ(c[F::ti], k.ti) << k.lawyr << " code " << k.mstat;
  }
}

// Net gain: 50% (1977) or 60% of the net long-term gain deducted. Net loss:
// short-term in full, long-term half, at most 2000 (1977) or 3000, halved for
// a separate return, and at most total income.
TEST(Law79Income, CapitalGainsAndLossLimit) {
  struct Case {
    int lawyr, mstat;
    double ltcg, stcg, intrec, fullcg, capded, capgn;
  } cases[] = {
      {1978, 1, 10000, -4000, 0, 6000, 3600, 2400},
      {1977, 1, 10000, -4000, 0, 6000, 3000, 3000},
      {1978, 1, 2000, 5000, 0, 7000, 1200, 5800},          // only long-term gain deducted
      {1980, 1, -5000, 0, 10000, -5000, 0, -2500},         // max(-3000, 0.5 x -5000)
      {1980, 6, -8000, -1000, 10000, -9000, 0, -1500},     // max(-1500, -4000 - 1000)
      {1980, 6, -8000, -1000, 400, -9000, 0, -400},        // cut to total income
      {1980, 1, 0, -1000, 10000, -1000, 0, -1000},         // short-term loss in full
      {1980, 1, -6000, 2000, 10000, -4000, 0, -2000},      // net long-term loss half
      {1977, 1, -10000, 0, 10000, -10000, 0, -2000},       // 1977 limit
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = unit(k.mstat);
    d[U::ltcg] = k.ltcg;
    d[U::stcg] = k.stcg;
    d[U::intrec] = k.intrec;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::fullcg], k.fullcg) << k.lawyr << " " << k.ltcg << " " << k.stcg;
    EXPECT_EQ(c[F::capded], k.capded) << k.lawyr << " " << k.ltcg << " " << k.stcg;
    EXPECT_EQ(c[F::capgn], k.capgn) << k.lawyr << " " << k.ltcg << " " << k.stcg;
    EXPECT_EQ(c[F::agi], k.intrec + k.capgn) << k.lawyr << " " << k.ltcg << " " << k.stcg;
  }
}

// Half of income plus compensation above 20000/25000/0 (1979-1981) or
// 12000/18000/0 (1982-1986) is taxed, at most the compensation; nothing
// before 1979. A code outside 1 to 7 takes the single threshold.
TEST(Law79Income, UnemploymentCompensation) {
  struct Case {
    int lawyr, mstat;
    double wages, ui, untax;
  } cases[] = {
      {1985, 1, 14000, 5000, 3500},  // min(0.5 x (19000 - 12000), 5000)
      {1978, 1, 14000, 5000, 0},
      {1985, 6, 14000, 5000, 5000},  // threshold 0: min(9500, 5000)
      {1985, 2, 14000, 5000, 500},   // 0.5 x (19000 - 18000)
      {1980, 1, 18000, 5000, 1500},  // 0.5 x (23000 - 20000)
      {1980, 2, 22000, 5000, 1000},  // 0.5 x (27000 - 25000)
      {1985, 0, 14000, 5000, 3500},
      {1985, 8, 14000, 5000, 3500},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = unit(k.mstat);
    d[U::wages] = k.wages;
    d[U::ui] = k.ui;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::untax], k.untax) << k.lawyr << " code " << k.mstat;
    EXPECT_EQ(c[F::agi], k.wages + k.untax) << k.lawyr << " code " << k.mstat;
  }
}

// From 1984 half of the benefits or half of (half the benefits + income -
// 25000/32000/0), whichever is less; the switch ssindex carries the
// thresholds by the price index from 1984.
TEST(Law79Income, SocialSecurityBenefits) {
  struct Case {
    int lawyr, mstat;
    double ssindex, ssagi;
  } cases[] = {
      {1984, 2, 0, 1500},  // 5000 + 30000 - 32000 = 3000, half
      {1984, 2, 1, 1500},  // ratio 1 in 1984
      {1983, 2, 0, 0},
      {1984, 6, 0, 5000},  // threshold 0: min(5000, 17500)
      // 1986 indexed: 32000 x 0.927 / 0.879 = 33747.440273037544;
      // 0.5 x (35000 - 33747.440273037544) = 626.279863481228
      {1986, 2, 1, 0.5 * (35000 - 32000 * 0.927 / 0.879)},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    run.psubr.extnd[ext::ssindex] = k.ssindex;
    TaxUnit d = unit(k.mstat);
    d[U::wages] = 30000;
    d[U::gssi] = 10000;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_DOUBLE_EQ(c[F::ssagi], k.ssagi) << k.lawyr << " code " << k.mstat;
    EXPECT_EQ(c[F::ssa], 10000);
    EXPECT_DOUBLE_EQ(c[F::agi], 30000 + k.ssagi) << k.lawyr << " code " << k.mstat;
  }
}

// Zero bracket 2200/3200/1600 (1977-1978), 2300/3400/1700 from 1979, indexed
// by 1.04s in 1985 and 1.08s in 1986; exemption 750 (1977-1978), then 1000
// indexed the same way.
TEST(Law79Income, ZeroBracketAndExemptions) {
  const double x85 = S(1.04f), x86 = S(1.08f);
  struct Case {
    int lawyr, mstat;
    double zbr, amex;
  } cases[] = {
      {1977, 1, 2200, 750},  {1978, 2, 3200, 1500},  {1977, 6, 1600, 750},
      {1980, 4, 2300, 1000}, {1984, 2, 3400, 2000},  {1983, 3, 1700, 1000},
      {1985, 2, 3535.999870300293, 2000 * x85},      {1985, 6, 1767.9999351501465, 1000 * x85},
      {1986, 1, 2484.0000987052917, 1000 * x86},     {1986, 2, 3672.0001459121704, 2000 * x86},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = unit(k.mstat);
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::zbr], k.zbr) << k.lawyr << " code " << k.mstat;
    EXPECT_EQ(c[F::zbrst], k.zbr) << k.lawyr << " code " << k.mstat;
    EXPECT_EQ(c[F::amex], k.amex) << k.lawyr << " code " << k.mstat;
  }
  vorpel::Run run;
  TaxUnit d = unit(1);
  calc(run, d, 1985);
  EXPECT_EQ(run.psubr.xndx, x85);
  calc(run, d, 1984);
  EXPECT_EQ(run.psubr.xndx, 1.0);
}

// To 1981 deductions (charity included) above the zero bracket are itemized
// and only the excess is deducted; from 1982 the pass switch decides
// (-1 itemize, -2 do not), and a non-itemizer deducts part of his gifts.
TEST(Law79Income, ItemizingOrZeroBracket) {
  struct Case {
    const char* name;
    int lawyr;
    double ided, cash, cded, deduc, excess, charv, taxy;
  } cases[] = {
      // 3000 > 2300: excess 700; taxy = 20000 - 700 - 1000
      {"1980 itemizer", 1980, 0, 0, 1, 3000, 700, 0, 18300},
      {"1980 with charity", 1980, 0, 400, 1, 3400, 1100, 400, 17900},
      // 1983 standard pass: charni = 0.25 x min(100, 400) = 25; taxy = 20000 - 1000 - 25
      {"1983 standard pass", 1983, -2, 400, 0, 0, 0, 25, 18975},
      {"1983 itemized pass", 1983, -1, 400, 1, 3400, 1100, 400, 17900},
      {"1983 free choice", 1983, 0, 400, 1, 3400, 1100, 400, 17900},
      // 1984: 0.25 x min(300, 400) = 75; 1985: half of 400; 1986: all of it
      {"1984 standard pass", 1984, -2, 400, 0, 0, 0, 75, 18925},
      {"1985 standard pass", 1985, -2, 400, 0, 0, 0, 200, 20000 - 1000 * S(1.04f) - 200},
      {"1986 standard pass", 1986, -2, 400, 0, 0, 0, 400, 20000 - 1000 * S(1.08f) - 400},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = unit(1);
    d[U::wages] = 20000;
    d[U::mortgage] = 3000;
    d[U::cash] = k.cash;
    d[U::ided] = k.ided;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::cded], k.cded) << k.name;
    EXPECT_EQ(c[F::deduc], k.deduc) << k.name;
    EXPECT_EQ(c[F::excess], k.excess) << k.name;
    EXPECT_EQ(c[F::char_], k.charv) << k.name;
    EXPECT_DOUBLE_EQ(c[F::taxy], k.taxy) << k.name;
  }
  // The switch nochar takes the non-itemizer's deduction away, except in 1986.
  for (int year : {1985, 1986}) {
    vorpel::Run run;
    run.psubr.extnd[ext::nochar] = 1;
    TaxUnit d = unit(1);
    d[U::wages] = 20000;
    d[U::cash] = 400;
    d[U::ided] = -2;
    EXPECT_EQ(calc(run, d, year)[F::char_], year == 1986 ? 400 : 0) << year;
  }
}

// A dependent filer (claimed on another return) has his own exemption and
// adds the unused zero bracket amount to taxable income: the zero bracket
// less the larger of his earned income and his itemized deductions. 1980:
// zero bracket 2300, exemption 1000, schedule X 14 percent from 2300, 16
// from 3400, 18 from 4400; 1983: 11, 13 and 15 percent from the same
// amounts. 1978: zero bracket 2200, exemption 750, and the schedule taxes
// income less the zero bracket: 14 percent on the first 500, 15, 16 and 17
// on the next 500 each, 19 from 2000.
TEST(Law79Income, DependentFilerExemptionAndUnusedZeroBracket) {
  struct Case {
    const char* name;
    int lawyr, ided;
    double wages, intrec, mortgage, excess, taxy, tax;
  } cases[] = {
      // Earnings above the zero bracket leave none unused: taxy 5000 - 1000;
      // tax 0.14 x 1100 + 0.16 x 600 = 250.
      {"1980 wages 5000", 1980, -2, 5000, 0, 0, 0, 4000, 250},
      // No earnings: 5000 - 1000 + 2300 = 6300; 154 + 160 + 0.18 x 1900 =
      // 656.
      {"1980 interest 5000", 1980, -2, 0, 5000, 0, 0, 6300, 656},
      // Earnings 1000: 6000 - 1000 + 1300 = 6300, the same tax.
      {"1980 wages 1000 interest 5000", 1980, -2, 1000, 5000, 0, 0, 6300, 656},
      // Itemized deductions of 500, below the zero bracket, are the larger:
      // 5000 - 1000 + 1800 = 5800; 154 + 160 + 0.18 x 1400 = 566.
      {"1980 itemized 500", 1980, -2, 0, 5000, 500, 0, 5800, 566},
      // 1983, the standard pass: 6000 - 1000 + (2300 - 1000) = 6300;
      // 0.11 x 1100 + 0.13 x 1000 + 0.15 x 1900 = 536.
      {"1983 standard pass", 1983, -2, 1000, 5000, 500, 0, 6300, 536},
      // The itemizing pass deducts the 500 and gives up the zero bracket
      // (excess -1800) without adding more: 6000 + 1800 - 1000 = 6800;
      // 121 + 130 + 0.15 x 2400 = 611. The driver keeps the lower.
      {"1983 itemizing pass", 1983, -1, 1000, 5000, 500, -1800, 6800, 611},
      // 1978: taxable income 3000 - 750 - 2200 + 2200 = 2250, taxy 4450;
      // 70 + 75 + 80 + 85 + 0.19 x 250 = 357.50 less the general credit of 2
      // percent of the taxable income above the zero bracket amount, 2250
      // (45, above 35 for his exemption; re-derived: it was 2 percent of
      // 4450, 89).
      {"1978 interest 3000", 1978, -2, 0, 3000, 0, 0, 4450, 357.5 - S(0.02f) * 2250},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    vorpel::Run run;
    TaxUnit d = unit(1);
    d[U::txp] = 0;
    d[U::depfiler] = 1;
    d[U::ided] = k.ided;
    d[U::wages] = k.wages;
    d[U::pwages] = k.wages;
    d[U::intrec] = k.intrec;
    d[U::mortgage] = k.mortgage;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::exemps], 1);
    EXPECT_EQ(c[F::excess], k.excess);
    EXPECT_EQ(c[F::taxy], k.taxy);
    EXPECT_NEAR(c[F::tax], k.tax, kResidue);
  }
}

// Disability income up to 5200 is excluded, less income above 15000 (the
// income after the adjustments, alimony paid among them).
TEST(Law79Income, DisabilityExclusionAndAlimonyPaid) {
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::wages] = 15000;
  d[U::disinc] = 5200;
  d[U::alimpaid] = 3000;
  // preagi = 15000 - 3000 = 12000: no phase-out; adjust = 5200 + 3000.
  const FedResult& c = calc(run, d, 1980);
  EXPECT_EQ(c[F::dislim], 5200);
  EXPECT_EQ(c[F::disab], 5200);
  EXPECT_EQ(c[F::adjust], 8200);
  EXPECT_EQ(c[F::agi], 6800);
  // Without alimony and with wages 18000: dislim = 5200 - 3000 = 2200.
  d[U::alimpaid] = 0;
  d[U::wages] = 18000;
  const FedResult& c2 = calc(run, d, 1980);
  EXPECT_EQ(c2[F::disab], 2200);
  EXPECT_EQ(c2[F::agi], 15800);
}

// 5% (1982) or 10% (from 1983) of the lower earner's wages, at most 1500 or
// 3000, on a joint return only.
TEST(Law79Income, TwoEarnerDeduction) {
  struct Case {
    int lawyr, mstat;
    double pwages, swages, twoded;
  } cases[] = {
      {1981, 2, 20000, 10000, 0},
      {1982, 2, 20000, 10000, 10000 * S(0.05f)},  // 500.0000074505806
      {1983, 2, 20000, 10000, 10000 * S(0.1f)},   // 1000.0000149011612
      {1983, 2, 40000, 35000, 3000},
      {1982, 2, 40000, 35000, 1500},
      {1983, 6, 20000, 10000, 0},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = earner(k.mstat, k.pwages, k.swages, 0);
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::twoded], k.twoded) << k.lawyr << " " << k.pwages;
    EXPECT_EQ(c[F::agi], k.pwages + k.swages - k.twoded) << k.lawyr << " " << k.pwages;
  }
}

// Business income of either spouse (a net loss too) and S corporation profits
// are in income; business income is earnings as wages are, S corporation
// profits are not.
TEST(Law79Income, BusinessIncomeIsIncomeAndEarnings) {
  struct Case {
    int lawyr, mstat;
    double pwages, pbusinc, sprofinc, scorp, agi, earny, tax;
  } cases[] = {
      // Single, business income 20000: tax table income 20000 - 1000 = 19000;
      // 1980 single schedule: 3565 at 18200 + 34% of 800 = 3837, as for wages.
      {1980, 1, 0, 20000, 0, 0, 20000, 20000, 3837},
      // Joint: 15000 + 10000 of business income, 5000 of S corporation
      // profits; earnings 25000; the two-earner deduction is 10% of the
      // spouse's 10000.
      {1985, 2, 0, 15000, 10000, 5000, 30000 - 10000 * S(0.1f), 25000, -1},
      // Wages 30000 less a business loss of 5000.
      {1977, 1, 30000, -5000, 0, 0, 25000, 25000, -1},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = earner(k.mstat, k.pwages, 0, 0);
    d[U::pbusinc] = k.pbusinc;
    d[U::sprofinc] = k.sprofinc;
    d[U::scorp] = k.scorp;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::agi], k.agi) << k.lawyr;
    EXPECT_EQ(c[F::earny], k.earny) << k.lawyr;
    if (k.tax >= 0) {
      EXPECT_NEAR(c[F::tax], k.tax, kResidue) << k.lawyr;
    }
  }
}

// Itemized deductions, single, wages 20000 (agix 20000), itemized pass.
// Medical: drugs = 300 - 0.01s x 20000; to 1982 drugs + premiums 400 less
// the 150 taken outside the floor + expenses 1500 - 0.03s x 20000, then + 150;
// from 1983 drugs + 400 + 1500 - 0.05s x 20000. Charity: cash 4000, property
// 8000 within the room 10000 - 4000 = 6000, so 10000. Casualty 3100 - 100,
// from 1983 less 0.1s x 20000. Political gifts 150: a deduction of 100 in
// 1978 (no credit then), from 1979 a credit of min(50, 150 / 2).
TEST(Law79Income, ItemizedDeductionsByYear) {
  const double drugs = 300 - S(0.01f) * 20000;
  const double e82 = std::max(0.0, drugs + 400 - 150 + 1500 - S(0.03f) * 20000) + 150;
  const double e83 = std::max(0.0, drugs + 400 + 1500 - S(0.05f) * 20000);
  const double casu83 = 3000 - S(0.1f) * 20000;
  struct Case {
    int lawyr;
    double edical, polcon, deduc, zbr, candid, pcasu;
  } cases[] = {
      {1978, e82, 100, 100 + e82 + 3000 + 10000, 2200, 0, 0},
      {1982, e82, 0, 10000 + (e82 + 3000), 2300, 50, 0},
      {1983, e83, 0, 10000 + (e83 + casu83), 2300, 50, 1},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = unit(1);
    d[U::wages] = 20000;
    d[U::meddrug] = 300;
    d[U::medins] = 400;
    d[U::medexp] = 1500;
    d[U::cash] = 4000;
    d[U::noncash] = 8000;
    d[U::casu] = 3100;
    d[U::polded] = 150;
    d[U::ided] = -1;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::drugs], drugs) << k.lawyr;
    EXPECT_EQ(c[F::hins], 150) << k.lawyr;
    EXPECT_DOUBLE_EQ(c[F::edical], k.edical) << k.lawyr;
    EXPECT_EQ(c[F::cash], 4000) << k.lawyr;
    EXPECT_EQ(c[F::asset], 6000) << k.lawyr;
    EXPECT_EQ(c[F::char_], 10000) << k.lawyr;
    EXPECT_EQ(c[F::polcon], k.polcon) << k.lawyr;
    EXPECT_EQ(c[F::cded], 1) << k.lawyr;
    EXPECT_DOUBLE_EQ(c[F::deduc], k.deduc) << k.lawyr;
    EXPECT_DOUBLE_EQ(c[F::excess], k.deduc - k.zbr) << k.lawyr;
    EXPECT_EQ(c[F::candid], k.candid) << k.lawyr;
    // Flags of the floors and limits: medical floor, property above the room
    // left (8000 > 6000), casualty floor from 1983.
    EXPECT_EQ(c[F::pdical], 1) << k.lawyr;
    EXPECT_EQ(c[F::pchar], 1) << k.lawyr;
    EXPECT_EQ(c[F::pcasu], k.pcasu) << k.lawyr;
  }
  // Cash above half of income: cash is cut to half, property is lost.
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::wages] = 20000;
  d[U::cash] = 12000;
  d[U::noncash] = 3000;
  const FedResult& c = calc(run, d, 1980);
  EXPECT_EQ(c[F::cash], 10000);
  EXPECT_EQ(c[F::asset], 0);
  EXPECT_EQ(c[F::char_], 10000);
}

// Keogh: 15s% of self-employment income, at most 7500 (to 1981), 15000
// (1982-1983), 30000 (from 1984) per adult. IRA: 3000s (to 1980) or 4000s
// per return divided by sepret, halved unless the joint schedule is used,
// at most earnings after the Keogh deduction.
TEST(Law79Income, KeoghAndIra) {
  struct Case {
    int lawyr, mstat;
    double schedc, wages, kghcont, iracont, keogh, ira;
  } cases[] = {
      // retlim 0.15s x 20000 = 3000.0001192092896 < 5000; IRA 4000 halved
      {1984, 1, 20000, 0, 5000, 3000, S(0.15f) * 20000, 2000},
      // two adults: kghlim 2 x 3000.0001192092896 above 5000; IRA 4000
      {1982, 2, 20000, 0, 5000, 5000, 5000, 4000},
      // retlim 9000.000357627869 above the 1980 maximum 7500; IRA 3000 halved
      {1980, 1, 60000, 0, 10000, 3000, 7500, 1500},
      // separate: 4000s / 2 on the joint schedule, limited to wages 1000
      {1981, 6, 0, 1000, 0, 3000, 0, 1000},
      // wages below 0 (the marginal-rate loop's retry lowers them by the
      // increment) allow no deduction, not a negative one that cancels them
      {1979, 1, 0, -0.01, 0, 0, 0, 0},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = unit(k.mstat);
    d[U::schedc] = k.schedc;
    d[U::wages] = k.wages;
    d[U::kghcont] = k.kghcont;
    d[U::iracont] = k.iracont;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::keogh], k.keogh) << k.lawyr << " code " << k.mstat;
    EXPECT_EQ(c[F::ira], k.ira) << k.lawyr << " code " << k.mstat;
    EXPECT_DOUBLE_EQ(c[F::agi], k.schedc + k.wages - (k.ira + k.keogh))
        << k.lawyr << " code " << k.mstat;
  }
}

// 1981: the tax is 98.75% of the schedule's; the marginal rate stays the
// schedule's.
TEST(Law79Income, RegularTax1981IsReduced) {
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::wages] = 15000;
  // taxy 14000: 2059 + 0.26 x 1100 = 2345
  const FedResult& c = calc(run, d, 1981);
  EXPECT_NEAR(c[F::regtax], 2345 * S(0.9875f), kResidue);
  EXPECT_EQ(c[F::regrat], S(0.26f));
  EXPECT_EQ(c[F::rgrate], 100 * S(0.26f));
  EXPECT_EQ(c[F::tax], c[F::regtax]);
}

// ========================================= alternative taxes and final tax

// 1978: the alternative tax is the tax on taxable income less the 40 percent
// of the gain that taxable income holds, plus 25 percent of the first 50000
// of gain, plus the tax on the 40 percent of the gain above 50000 on top of
// the rest. Joint schedule (the 1965-1970 single schedule doubled): 45180 at
// 100000, 62, 64, 66, 68 and 69 percent per 20000 to 200000 (110980), 70
// above. The general credit is its maximum, 180. All re-derived: the tax
// on ordinary income took 60 percent of the gain off and the gain paid 30
// percent.
// Taxable income 100000 with net long-term gain 80000 (capded 48000, capgn
// 32000, interest 72700): 26620 at 68000 (24420 + 0.55 x 4000) + 12500 +
// (tax(100000) - tax(88000) = 45180 - 37980 = 7200) = 46320, above the
// regular tax 45180, which stands: tax 45000 at the rate of tax(100000), 60.
// Interest 200000 and gain 100000 (capded 60000): taxable income 240000 -
// 1500 - 3200 = 235300, ordinary income 195300: 97180 + 0.69 x 15300 =
// 107737, + 12500 + (tax(235300) - tax(215300) = 0.7 x 20000 = 14000) =
// 134237, below the regular tax 110980 + 0.7 x 35300 = 135690: tax 134057.
// A dollar more of ordinary income bears the 69 percent of the partial tax;
// the two taxes on top move together at 70: the rate is 69.
TEST(Law79Alternative, GainsTax1978) {
  struct Case {
    const char* name;
    double ltcg, intrec, taxinc, regtax, acgtax, tax, rate;
  } cases[] = {
      {"regular tax lower", 80000, 72700, 100000, 45180, 46320, 45000, 100 * S(0.6f)},
      {"alternative tax lower", 100000, 200000, 235300, 135690, 134237, 134057, 100 * S(0.69f)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    vorpel::Run run;
    TaxUnit d = unit(2);
    d[U::ltcg] = k.ltcg;
    d[U::intrec] = k.intrec;
    const FedResult& c = calc(run, d, 1978);
    EXPECT_EQ(c[F::capded], 0.6 * k.ltcg);
    EXPECT_EQ(c[F::taxinc], k.taxinc);
    EXPECT_NEAR(c[F::regtax], k.regtax, kResidue);
    EXPECT_NEAR(c[F::acgtax], k.acgtax, kResidue);
    EXPECT_EQ(c[F::calt], 1);
    EXPECT_EQ(c[F::gencr], 180);
    EXPECT_NEAR(c[F::tax], k.tax, kResidue);
    EXPECT_EQ(c[F::rate], k.rate);
  }
}

// 1981, single, taxy 60000 with ltcg 30000: cg1 = 60000 - 0.4s x 30000 =
// 47999.999821186066; acgtax = 0.9875s x tax(cg1) + 0.2s x 30000, where
// tax(cg1) = 13392 + 0.55 x (cg1 - 41500) and 0.2s x 30000 = 6000.000089406967.
TEST(Law79Alternative, GainsTax1981) {
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::ltcg] = 30000;
  d[U::intrec] = 49200;  // 1981: interest shares the exclusion of 200
  // agi = 49000 + 12000, taxy 60000
  const FedResult& c = calc(run, d, 1981);
  EXPECT_EQ(c[F::taxy], 60000);
  const double cg1 = 60000 - S(0.4f) * 30000;
  EXPECT_EQ(cg1, 47999.999821186066);
  const double acg = S(0.9875f) * (13392 + (cg1 - 41500) * S(0.55f)) + 6000.000089406967;
  EXPECT_NEAR(c[F::acgtax], acg, kResidue);  // 22754.91...
  // Regular tax: 0.9875 x (20982 + 0.63 x 4700) = 23643.71...
  EXPECT_NEAR(c[F::regtax], S(0.9875f) * 23943, kResidue);
  EXPECT_EQ(c[F::calt], 1);
  EXPECT_NEAR(c[F::tax], acg, kResidue);
}

// Maximum tax 1980, single, all income earned, taxy 100000: etax = 0.5 x
// (100000 - 41500) + 13392 + (regtax - partax), partax = regtax, so 42642,
// below the regular tax 37677 + 0.68 x 18200 = 50053.
TEST(Law79Alternative, MaximumTax1980) {
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::wages] = 101000;
  const FedResult& c = calc(run, d, 1980);
  EXPECT_EQ(c[F::psinc], 101000);
  EXPECT_EQ(c[F::eti], 100000);
  EXPECT_EQ(c[F::eacc], 13392);
  EXPECT_NEAR(c[F::regtax], 50053, kResidue);
  EXPECT_EQ(c[F::etax], 42642);
  EXPECT_EQ(c[F::calt], 2);
  EXPECT_EQ(c[F::taxbc], 42642);
  EXPECT_EQ(c[F::tax], 42642);
  // z = regrat and psinc = agi: the marginal rate is 50.
  EXPECT_EQ(c[F::xl39], 1);
  EXPECT_EQ(c[F::xl40], 50);
  EXPECT_EQ(c[F::rate], 50);

  // A separate filer never gets it.
  TaxUnit s = unit(6);
  s[U::wages] = 101000;
  const FedResult& cs = calc(run, s, 1980);
  EXPECT_EQ(cs[F::etax], -1);
  EXPECT_EQ(cs[F::calt], 0);
  EXPECT_EQ(cs[F::xl39], 0);
  // Nor anyone from 1982.
  EXPECT_EQ(calc(run, d, 1982)[F::etax], -1);
}

// Maximum tax 1981, single, all income earned, taxy 100000: the schedule
// tax regtx1 = partax = 37677 + 0.68s x 18200; the rate reduction credit of
// 1.25 percent takes a share of the whole maximum tax: etax = 0.9875s x
// (0.5 x (100000 - 41500) + 13392 + (regtx1 - partax)) = 0.9875s x 42642 =
// 42109.0005, below the reduced regular tax 0.9875s x regtx1. The rate is
// 0.9875s x 50 = 49.375.
TEST(Law79Alternative, MaximumTax1981) {
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::wages] = 101000;
  const FedResult& c = calc(run, d, 1981);
  EXPECT_EQ(c[F::taxy], 100000);
  EXPECT_NEAR(c[F::regtax], S(0.9875f) * (37677 + S(0.68f) * 18200), kResidue);
  EXPECT_EQ(c[F::etax], S(0.9875f) * (0.5 * 58500 + 13392));
  EXPECT_EQ(c[F::calt], 2);
  EXPECT_EQ(c[F::tax], c[F::etax]);
  EXPECT_EQ(c[F::xl40], S(0.9875f) * 50);
  EXPECT_EQ(c[F::rate], S(0.9875f) * 50);
}

// Maximum tax 1977 and 1978: earned taxable income is measured on tax-table
// income (with the zero bracket), like the floors (40200 single = 38000 +
// the zero bracket 2200; 55200 joint = 52000 + 3200); the schedule, which
// excludes the zero bracket, taxes earned taxable income less it.
// Single 1977, wages 43150: taxy 43150 - 750 = 42400, taxable income 40200,
// regtax = 13290 + 0.55 x 2200 = 14500; eti 42400, etop 2200, partax =
// tax(42400 - 2200) = regtax, so etax = 0.5 x 2200 + 13290 = 14390. One
// dollar more: etop 2201, etax 14390.50, no notch. Joint 1978, wages 60000:
// taxy 58500, taxable income 55300, regtax = 18060 + 0.53 x 3300 = 19809;
// etax = 0.5 x 3300 + 18060 = 19710. The tax is etax less the general
// credit of 180 (2 percent of taxy is above it).
TEST(Law79Alternative, MaximumTax1977And1978) {
  struct Case {
    int lawyr, mstat;
    double wages, taxy, regtax, etax;
  };
  const Case cases[] = {
      {1977, 1, 43150, 42400, 14500, 14390},
      {1977, 1, 43151, 42401, 14500.55, 14390.5},
      {1978, 2, 60000, 58500, 19809, 19710},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.lawyr << " code " << k.mstat << " " << k.wages);
    vorpel::Run run;
    TaxUnit d = unit(k.mstat);
    d[U::wages] = k.wages;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::taxy], k.taxy);
    EXPECT_EQ(c[F::eti], k.taxy);
    EXPECT_NEAR(c[F::regtax], k.regtax, kResidue);
    EXPECT_EQ(c[F::etax], k.etax);
    EXPECT_EQ(c[F::calt], 2);
    EXPECT_EQ(c[F::taxbc], k.etax);
    EXPECT_EQ(c[F::gencr], 180);
    EXPECT_EQ(c[F::tax], k.etax - 180);
    EXPECT_EQ(c[F::xl39], 1);
    EXPECT_EQ(c[F::xl40], 50);  // z = regrat, all income earned
  }
}

// Maximum tax 1977 and 1978: earned taxable income is reduced by the items of
// tax preference, which are the capital gain deduction and the itemized
// deductions other than medical and casualty above 60 percent of AGI; wages
// and unemployment compensation are none of them. Single schedule: 13290 at
// 38000, 55 percent to 44000 (16590), 60 to 50000 (20190), 62 to 60000
// (26390), 64 to 70000 (32790), 66 to 80000 (39390), then 68, 69, 70.
TEST(Law79Alternative, MaximumTaxPreferences1977And1978) {
  struct Case {
    const char* name;
    int lawyr;
    double wages, mortgage, ui, ltcg;
    double taxy, pref, etax, tax;
  };
  const Case cases[] = {
      // Every case has the general credit's maximum of 180 (2 percent of
      // taxy above it). Itemizer: taxy = 120000 - (10000 - 2200) - 750 =
      // 111450; 10000 is below 0.6 x 120000, no preference; etax = 0.5 x
      // (111450 - 40200) + 13290 = 48915, below the regular tax of 109250,
      // 53090 + 0.7 x 9250; tax 48915 - 180.
      {"1977 itemizer", 1977, 120000, 10000, 0, 0, 111450, 0, 48915, 48735},
      // Unemployment compensation, untaxed before 1979, changes nothing.
      {"1977 itemizer with compensation", 1977, 120000, 10000, 50000, 0, 111450, 0, 48915, 48735},
      // Mortgage 2150 below the zero bracket 2200: taxy 69250, etax = 0.5 x
      // 29050 + 13290 = 27815; 2250 itemized: taxy 69200, etax 27790.
      {"1978 zero bracket", 1978, 70000, 2150, 0, 0, 69250, 0, 27815, 27635},
      {"1978 itemizer", 1978, 70000, 2250, 0, 0, 69200, 0, 27790, 27610},
      // Non-itemizer with long-term gain 40000 (capital gain deduction 20000,
      // AGI 80000, earned share 0.75): eti = 0.75 x 79250 - 20000 = 39437.5,
      // below 40200, no maximum tax. The alternative gains tax is the tax
      // before credits: tax(77050 - 20000) + 0.25 x 40000 = 20190 + 0.62 x
      // 7050 + 10000 = 34561, below the regular tax 32790 + 0.66 x 7050 =
      // 37443; less the general credit 180: 34381; the add-on minimum tax
      // adds 0.15 x (20000 - 0.5 x 34381) = 421.425.
      {"1977 capital gain deduction", 1977, 60000, 0, 0, 40000, 79250, 20000, -1, 34802.425},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    vorpel::Run run;
    TaxUnit d = unit(1);
    d[U::wages] = k.wages;
    d[U::mortgage] = k.mortgage;
    d[U::ui] = k.ui;
    d[U::ltcg] = k.ltcg;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::taxy], k.taxy);
    EXPECT_EQ(c[F::pref], k.pref);
    EXPECT_NEAR(c[F::etax], k.etax, kResidue);
    EXPECT_NEAR(c[F::tax], k.tax, kResidue);
  }

  // Itemized deductions above 60 percent of AGI: wages 200000, mortgage
  // 130000: preference 130000 - 0.6s x 200000 (10000 by the law's figures);
  // taxy = 200000 - 127800 - 750 = 71450, eti = 71450 - 10000 = 61450;
  // etax = 0.5 x (61450 - 40200) + 13290 + (tax(69250) - tax(61450 -
  // 2200)) = 10625 + 13290 + (26390 + 0.64 x 9250) - (20190 + 0.62 x 9250)
  // = 10625 + 13290 + 32310 - 25925 = 30300; less the general credit 180
  // (2 percent of taxy 71450 is above it).
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::wages] = 200000;
  d[U::mortgage] = 130000;
  const FedResult& c = calc(run, d, 1977);
  const double exded = 130000 - S(0.6f) * 200000;
  EXPECT_EQ(c[F::exded], exded);
  EXPECT_EQ(c[F::pref], exded);
  const double eti = 71450 - exded;
  EXPECT_EQ(c[F::eti], eti);
  EXPECT_NEAR(c[F::etax],
              0.5 * (eti - 40200) + 13290 + (32310 - (20190 + S(0.62f) * (eti - 2200 - 50000))),
              kResidue);
  EXPECT_NEAR(c[F::tax], 30300 - 180, 1e-2);
  EXPECT_EQ(c[F::calt], 2);
}

// Income averaging, 1980, single, taxy 40000, base 20000: avrinc = 40000 -
// 0.3s x 20000; atax1 = tax(0.2 x avrinc + 6000) = tax(12800) = 1555 + 0.24 x
// 2000 = 2035; atax2 = tax(6000) = 314 + 0.18 x 1600 = 602; avrtax = 4 x 1433
// + 2035 = 7767, below the regular 9766 + 0.49 x 5900 = 12657. With the base
// at its preset -1 averaging never runs.
TEST(Law79Alternative, IncomeAveraging) {
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::intrec] = 41000;
  d[U::avgbase] = 20000;
  const FedResult& c = calc(run, d, 1980);
  EXPECT_EQ(c[F::avrinc], 40000 - S(0.3f) * 20000);
  EXPECT_NEAR(c[F::avrtax], 7767, kResidue);
  EXPECT_EQ(c[F::calt], 4);
  EXPECT_NEAR(c[F::tax], 7767, kResidue);

  d[U::avgbase] = -1;
  const FedResult& c2 = calc(run, d, 1980);
  EXPECT_EQ(c2[F::avrtax], -1);
  EXPECT_EQ(c2[F::avrinc], 0);
  EXPECT_NEAR(c2[F::tax], 12657, kResidue);
  // Averageable income of 3000 or less: no averaging.
  d[U::avgbase] = 123334;  // 40000 - 0.3s x 123334 = 2999.80
  EXPECT_EQ(calc(run, d, 1980)[F::avrtax], -1);
}

// Child care of a couple with two children; each spouse's earnings are
// given, and the expenses are limited by the earnings of the spouse who
// earns less. 1983: AGI 18000 (earnings 2 x 30000 less an adjustment of
// 39000 and the two-earner deduction at its cap of 3000), expenses 5000:
// chmax 4800, the rate falls by a point per 2000 of AGI above 10000: chr =
// 0.3s - 0.04 = 0.260000011920929, chcr = 1248.000057220459 (from 8000 it
// was 1200.000057220459, not the law). In the rate's phase-down
// range the component is child / 2000; where earnings limit the expenses it
// is -30 at the 30 percent rate and -(20 + 0) at the floor of 20 percent.
TEST(Law79Credits, ChildCare) {
  struct Case {
    const char* name;
    int lawyr;
    double wages, swages, othadj, intrec, childcare, chcr, rchild;
  } cases[] = {
      {"1983 phase-down", 1983, 30000, 30000, 39000, 0, 5000, 1248.000057220459, 2.4},
      // AGI 6000 - 300 <= 10000: 30%, expenses limited to the earnings 3000
      // of either spouse
      {"1983 wage-limited at 30%", 1983, 3000, 3000, 0, 0, 4000, 3000 * S(0.3f), -30},
      // AGI 36000 - 300: 20% (a double 0.2), expenses limited to earnings
      // 3000
      {"1983 wage-limited at 20%", 1983, 3000, 3000, 0, 30000, 4000, 3000 * 0.2, -20},
      // AGI 31500 - 150: 20%; the spouse's earnings of 1500 limit the
      // expenses (the taxpayer earns 30000): 0.2 x 1500 = 300, not 0.2 x 4800
      {"1983 spouse-limited", 1983, 30000, 1500, 0, 0, 5000, 1500 * 0.2, -20},
      // 1980: 20% of up to 2000 per child; the spouse earns 5000
      {"1980", 1980, 30000, 5000, 0, 0, 5000, 4000 * S(0.2f), 0},
      // 1980: the spouse's earnings of 1500 limit the expenses (the taxpayer
      // earns 30000): 20% of 1500
      {"1980 spouse-limited", 1980, 30000, 1500, 0, 0, 5000, 1500 * S(0.2f), -20},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = unit(2);
    d[U::depx] = 2;
    d[U::dep13] = 2;
    d[U::wages] = k.wages + k.swages;
    d[U::pwages] = k.wages;
    d[U::swages] = k.swages;
    d[U::othadj] = k.othadj;
    d[U::intrec] = k.intrec;
    d[U::childcare] = k.childcare;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_DOUBLE_EQ(c[F::chcr], k.chcr) << k.name;
    EXPECT_EQ(c[F::pchild], 1) << k.name;
    EXPECT_DOUBLE_EQ(c[F::rchild], k.rchild) << k.name;
  }
}
// 1982, a single parent (head of household) with one child under 13 and
// child care of 3000: up to 2400 count, at 30 percent up to AGI 10000, one
// point less per 2000 above. Exemptions 2 x 1000, taxy = wages - 2000 on
// schedule Z: 12 percent from 2300, 14 from 4400, 16 from 6500, 20 from 8700.
// The earned income credit is 0 from income 10000.
TEST(Law79Credits, ChildCareRateFallsAboveTenThousand) {
  struct Case {
    double wages, chcr, tax;
  } cases[] = {
      // taxy 8000: 252 + 294 + 0.16 x 1500 = 786; credit 2400 x 0.3s
      {10000, 2400 * S(0.3f), 786 - 2400 * S(0.3f)},
      // taxy 10000: 252 + 294 + 352 + 0.2 x 1300 = 1158; rate 0.3s - 0.01
      {12000, 2400 * (S(0.3f) - 0.01), 1158 - 2400 * (S(0.3f) - 0.01)},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = earner(4, k.wages, 0, 1);
    d[U::childcare] = 3000;
    nlaw(run, d, 1982);
    EXPECT_DOUBLE_EQ(run.comnew[F::chcr], k.chcr) << k.wages;
    EXPECT_NEAR(run.comnew[F::tax], k.tax, kResidue) << k.wages;
  }
}

// Credit for the elderly 1980: single, aged, pensions 9500: 0.15s x (2500 -
// 0.5 x (9500 - 7500)) = 225.00000894069672, whatever his retirement income.
// Its marginal component is 7.500000476837158 (tax 692 + 0.19 x 1000 = 882
// is above the credit).
TEST(Law79Credits, Elderly) {
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::nold] = 1;
  d[U::pensions] = 9500;
  const FedResult& c = calc(run, d, 1980);
  EXPECT_EQ(c[F::exagi], 2000);
  EXPECT_EQ(c[F::elder], 225.00000894069672);
  EXPECT_EQ(c[F::pold], 1);
  EXPECT_EQ(c[F::rold], 7.500000476837158);
  EXPECT_NEAR(c[F::tax], 882 - 225.00000894069672, kResidue);
  EXPECT_DOUBLE_EQ(c[F::rate], 7.500000476837158 + 100 * S(0.19f));
}

// The credit for the elderly of 1977 to 1986 by filing status: 15 percent of
// the initial amount (1977 to 1983: 2500, a couple both aged 3750, separate
// 1875; from 1984 twice these) less the social security benefits not taxed
// and half of AGI above 7500 (joint 10000, separate 5000). Pensions are the
// only income (AGI), and none of the benefits is taxed (the income is below
// the thresholds of 1984).
TEST(Law79Credits, ElderlyByStatusAndYear) {
  const double r = S(0.15f);
  struct Case {
    const char* name;
    int lawyr, mstat;
    double nold, pensions, gssi, exagi, elder;
  } cases[] = {
      {"joint, both aged", 1980, 2, 2, 12000, 0, 2000, r * (3750 - 1000)},
      {"joint, one aged", 1980, 2, 1, 12000, 0, 2000, r * (2500 - 1000)},
      {"separate", 1980, 6, 1, 6000, 0, 1000, r * (1875 - 500)},
      {"head of household", 1983, 4, 1, 8500, 0, 1000, r * (2500 - 500)},
      {"benefits reduce it", 1982, 1, 1, 6000, 1000, 0, r * (2500 - 1000)},
      {"1984 amounts", 1984, 1, 1, 8000, 1000, 500, r * (5000 - 250 - 1000)},
      {"1986 couple", 1986, 2, 2, 16000, 0, 6000, r * (7500 - 3000)},
      {"1977 phased out", 1977, 1, 1, 12500, 0, 5000, 0},  // 2500 - 2500
      {"not aged", 1980, 1, 0, 5000, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    vorpel::Run run;
    TaxUnit d = unit(k.mstat);
    d[U::nold] = k.nold;
    d[U::pensions] = k.pensions;
    d[U::gssi] = k.gssi;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::ssagi], 0);
    EXPECT_EQ(c[F::exagi], k.exagi);
    EXPECT_EQ(c[F::elder], k.elder);
  }
}

// The federal tax (column 4) of each record of an input through the whole
// program.
std::vector<std::string> fiitax(const std::string& input) {
  const testing::Ended e = testing::run_text(input);
  EXPECT_EQ(e.stop, 0) << e.out << e.err;
  std::vector<std::string> tax;
  for (std::size_t a = e.out.find('\n') + 1, b; (b = e.out.find('\n', a)) != std::string::npos;
       a = b + 1) {
    std::string line = e.out.substr(a, b - a);
    for (int k = 0; k < 3; ++k) line.erase(0, line.find(',') + 1);
    tax.push_back(line.substr(0, line.find(',')));
  }
  return tax;
}

// Credits of aged units and dividends, worked out by hand from the law (the
// driver adds 0.001 to the dividends):
// 1. 1985, single 70, pensions 9000, interest 2000: AGI 11000, tax 881.20;
//    credit 0.15 x (5000 - 0.5 x 3500) = 487.50.
// 2. 1984 the same: tax 915 less 487.50.
// 3. 1980 the same: tax 1177; credit 0.15 x (2500 - 1750) = 112.50.
// 4. 1980, couple 70 and 68, pensions 12000, interest 3000: AGI 15000, tax
//    1242; 0.15 x (3750 - 0.5 x 5000) = 187.50.
// 5. 1982, single 70, pensions 6000, social security 1000: tax 216, the
//    credit 0.15 x (2500 - 1000) = 225 takes all of it.
// 6. 1979, joint, wages 30000, dividends 2000.001 less the exclusion of 200:
//    taxy 31800.001 - 2000 = 29800.001, 4505 + 0.32 x 5200.001 = 6169.00.
TEST(Law79Credits, AgedUnitsAndDividendsThroughTheProgram) {
  const std::vector<std::string> tax =
      fiitax("vorpelid,year,mstat,page,sage,pwages,dividends,intrec,pensions,gssi\n"
             "1,1985,1,70,0,0,0,2000,9000,0\n"
             "2,1984,1,70,0,0,0,2000,9000,0\n"
             "3,1980,1,70,0,0,0,2000,9000,0\n"
             "4,1980,2,70,68,0,0,3000,12000,0\n"
             "5,1982,1,70,0,0,0,0,6000,1000\n"
             "6,1979,2,40,40,30000,2000,0,0,0\n");
  EXPECT_EQ(tax, (std::vector<std::string>{"393.70", "427.50", "1064.50", "1054.50", ".00",
                                           "6169.00"}));
}

// General tax credit 1977 and 1978: the greater of 35 per exemption of the
// taxpayer, spouse and dependents and 2 percent of the taxable income above
// the zero bracket amount, taxinc (the law's taxable income of these years,
// taxy, holds the zero bracket amount), up to 180, at most the tax; a
// separate return gets the 35 only. Rows re-derived where the base was taxy. Schedules
// without the zero bracket: single 14, 15, 16, 17 percent per 500 to 2000
// (310), 19 to 4000 (690), 21 to 6000 (1110), 24 to 8000; joint 14, 15, 16,
// 17 per 1000 to 4000 (620). Where 2 percent sets the credit the rate falls
// by 2 points.
TEST(Law79Credits, GeneralCredit1977And1978) {
  struct Case {
    const char* name;
    int lawyr, mstat;
    double depx, nold, wages, mortgage;
    double gencr, tax, rgen;
  } cases[] = {
      // taxinc 5000 - 750 - 2200 = 2050: 41 (above 35; 2 percent of taxy
      // 4250 was 85); tax 310 + 0.19 x 50 = 319.50
      {"2 percent", 1977, 1, 0, 0, 5000, 0, S(0.02f) * 2050, 319.5 - S(0.02f) * 2050, 2},
      // taxinc 10000 - 3750 - 3200 = 3050: 61, below 5 x 35 = 175; tax 450
      // + 8.5
      {"35 per exemption", 1977, 2, 3, 0, 10000, 0, 175, 458.5 - 175, 0},
      // couple, two dependents, 12000: taxinc 12000 - 3000 - 3200 = 5800:
      // 116, below 4 x 35 = 140 (2 percent of taxy 9000 was 180); tax 620 +
      // 0.19 x 1800 = 962
      {"35 per exemption above 2 percent", 1978, 2, 2, 0, 12000, 0, 140, 962 - 140, 0},
      // both aged, two dependents: taxinc 10000 - 6 x 750 - 3200 = 2300: 46,
      // below 4 x 35 = 140 (the age exemptions do not count); tax 290 + 48;
      // the credit for the elderly of the couple, 0.15 x 3750 = 562.50 (AGI
      // 10000 is not above 10000), takes the 198 left
      {"age exemptions do not count", 1978, 2, 2, 2, 10000, 0, 140, 0, 0},
      // taxinc 17050: 341, at most 180; 1978 too
      {"maximum", 1977, 1, 0, 0, 20000, 0, 180, 4187 - 180, 0},
      {"maximum 1978", 1978, 1, 0, 0, 20000, 0, 180, 4187 - 180, 0},
      // itemized 13000: excess 10800, taxinc 20000 - 10800 - 750 - 2200 =
      // 6250: 125 (2 percent of taxy 8450 was 169); tax 1110 + 0.24 x 250 =
      // 1170
      {"itemizer", 1977, 1, 0, 0, 20000, 13000, S(0.02f) * 6250, 1170 - S(0.02f) * 6250, 2},
      // taxinc 50: 1, below 35, but the tax on 50 is 7
      {"at most the tax", 1977, 1, 0, 0, 3000, 0, 7, 0, 0},
      // separate: 35 although 2 percent of 17050 is 341
      {"separate", 1977, 6, 0, 0, 20000, 0, 35, -1, 0},
      {"none from 1979", 1979, 1, 0, 0, 20000, 0, 0, -1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    vorpel::Run run;
    TaxUnit d = unit(k.mstat);
    d[U::depx] = k.depx;
    d[U::nold] = k.nold;
    d[U::wages] = k.wages;
    d[U::mortgage] = k.mortgage;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_NEAR(c[F::gencr], k.gencr, kResidue);
    EXPECT_NEAR(c[F::tax], k.tax >= 0 ? k.tax : c[F::taxbc] - k.gencr, kResidue);
    EXPECT_EQ(c[F::pgen], k.rgen > 0 ? 1 : 0);
    EXPECT_EQ(c[F::rgen], k.rgen);
    if (k.rgen > 0) {
      EXPECT_EQ(c[F::rate], c[F::rgrate] - k.rgen);
    }
  }
}

// Earned income credit 1985 (one dependent): 11s% of earnings up to 550,
// less 12.22s% of income above 6500, nothing above 11000; nothing without a
// dependent or on a separate return.
TEST(Law79Credits, EarnedIncomeCredit1985) {
  struct Case {
    int mstat, depx;
    double wages, earncr;
  } cases[] = {
      {4, 1, 5000, 549.9999970197678},    // 5000 x 0.11s
      {4, 1, 9000, 244.50000673532486},   // 550 - 2500 x 0.1222s
      {4, 1, 11000, 550 - 4500 * S(0.1222f)},
      {4, 1, 11500, 0},
      {1, 0, 5000, 0},
      {6, 1, 5000, 0},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = unit(k.mstat);
    d[U::depx] = k.depx;
    d[U::wages] = k.wages;
    const FedResult& c = calc(run, d, 1985);
    EXPECT_EQ(c[F::earncr], k.earncr) << k.mstat << " " << k.wages;
  }
  // A dependent filer, or a negative eligibility marker, gets none.
  vorpel::Run run;
  TaxUnit d = unit(4);
  d[U::depx] = 1;
  d[U::wages] = 5000;
  d[U::eicelig] = -1;
  EXPECT_EQ(calc(run, d, 1985)[F::earncr], 0);
  d[U::eicelig] = 0;
  d[U::depfiler] = 1;
  EXPECT_EQ(calc(run, d, 1985)[F::earncr], 0);
}

// Credits that wipe out the tax set the rate to 0, and then the earned
// income credit component alone counts. 1980, joint, two children, wages
// 9000 (6000 and 3000: the spouse earns more than the expenses), child care
// 2000: taxbc = 0.14 x (5000 - 3400) = 224, chcr 400 limited
// to 224; earncr = 500 - 3000 x 0.125 = 125; in the phase-out range reic =
// 100 x (0.125 - 0.1s); tax = 0 - 125 (refundable).
TEST(Law79Credits, CreditsAboveTheTax) {
  vorpel::Run run;
  TaxUnit d = earner(2, 6000, 3000, 2);
  d[U::childcare] = 2000;
  const FedResult& c = calc(run, d, 1980);
  EXPECT_NEAR(c[F::taxbc], 224, kResidue);
  EXPECT_EQ(c[F::chcr], 2000 * S(0.2f));
  EXPECT_EQ(c[F::credit], c[F::taxbc]);
  EXPECT_EQ(c[F::earncr], 125);
  EXPECT_EQ(c[F::peic], 1);
  EXPECT_EQ(c[F::reic], 100 * (0.125 - S(0.1f)));  // 2.499999850988388
  EXPECT_EQ(c[F::rate], c[F::reic]);
  EXPECT_EQ(c[F::eitc], 0);
  EXPECT_EQ(c[F::tax], -125);
  EXPECT_EQ(c[F::taxsoi], 0);
  EXPECT_EQ(c[F::taxnoa], -125);
}

// ==================================================== minimum taxes

// Add-on minimum tax 1980 (switch addminsw): 15s% of preferences above the
// larger of 10000 and half the tax. Single, interest 60000, preferences
// 30000: tax = 20982 + 0.63 x 3700 = 23313, offset 11656.5, addmin = 0.15s x
// 18343.5 = 2751.53. The offset grows with the tax, so the rate is 92.5s%.
TEST(Law79MinimumTax, AddOnTax1980) {
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::intrec] = 60000;
  d[U::taxpref] = 30000;
  d[U::addminsw] = 1;
  const FedResult& c = calc(run, d, 1980);
  EXPECT_NEAR(c[F::offset], 11656.5, kResidue);
  EXPECT_NEAR(c[F::addmin], S(0.15f) * (30000 - 11656.5), kResidue);
  EXPECT_EQ(c[F::almtax], 0);
  EXPECT_NEAR(c[F::tax], 23313 + S(0.15f) * 18343.5, kResidue);
  EXPECT_DOUBLE_EQ(c[F::rate], S(0.925f) * (100 * S(0.63f)));
  // Without the switch there is none.
  d[U::addminsw] = 0;
  EXPECT_EQ(calc(run, d, 1980)[F::addmin], 0);
}

// Add-on minimum tax 1977 and 1978: 15 percent of the items of tax
// preference above the larger of 10000 and half the tax after credits (the
// general credit among them: 180 in every case here). The
// capital gain deduction bears it in 1977, not in 1978 (all 1978 gains are
// taken as sales after October 31, at the 60 percent deduction); the
// itemized deductions above 60 percent of AGI bear it in both years.
TEST(Law79MinimumTax, AddOnTax1977And1978) {
  struct Case {
    const char* name;
    int lawyr;
    double ltcg, intrec, mortgage;
    double regtax, pref, offset, addmin;
  };
  const Case cases[] = {
      // Gain 200000: deduction 100000, AGI 100000, taxable income 97050,
      // regular tax 46190 + 0.69 x 7050 = 51054.50 (below the alternative
      // gains tax 12500 + tax(100000) - tax(25000) = 12500 + 53090 - 7190);
      // after the general credit 50874.50, offset 25437.25; 0.15 x (100000 -
      // 25437.25) = 11184.41, tax 62058.91.
      {"1977 capital gain", 1977, 200000, 0, 0, 51054.5, 100000, 25437.25, 11184.4125},
      // 1978: deduction 120000, AGI 80000, taxable income 77050, regular tax
      // 32790 + 0.66 x 7050 = 37443, offset 0.5 x 37263; no add-on tax on
      // the gain.
      {"1978 capital gain", 1978, 200000, 0, 0, 37443, 120000, 18631.5, 0},
      // Interest 100000, mortgage 80000: 80000 - 0.6 x 100000 = 20000 of
      // preference; taxable income 100000 - 77800 - 750 - 2200 = 19250,
      // regular tax 4510 + 0.36 x 1250 = 4960; offset 10000, add-on 0.15 x
      // 10000 = 1500, tax 4960 - 180 + 1500 = 6280.
      {"1977 itemized deductions", 1977, 0, 100000, 80000, 4960, 20000, 10000, 1500},
      {"1978 itemized deductions", 1978, 0, 100000, 80000, 4960, 20000, 10000, 1500},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    vorpel::Run run;
    TaxUnit d = unit(1);
    d[U::ltcg] = k.ltcg;
    d[U::intrec] = k.intrec;
    d[U::mortgage] = k.mortgage;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_NEAR(c[F::taxbc], k.regtax, kResidue);
    EXPECT_NEAR(c[F::pref], k.pref, 1e-2);  // 0.6s x AGI
    EXPECT_NEAR(c[F::offset], k.offset, kResidue);
    EXPECT_NEAR(c[F::addmin], k.addmin, 1e-2);
    EXPECT_EQ(c[F::gencr], 180);
    EXPECT_NEAR(c[F::tax], k.regtax - 180 + k.addmin, 1e-2);
  }

  // The offset is half the tax: a dollar more of tax takes 7.5 cents off the
  // add-on tax, so the rate is 92.5 percent of the 69 percent bracket.
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::ltcg] = 200000;
  EXPECT_DOUBLE_EQ(calc(run, d, 1977)[F::rate], S(0.925f) * (100 * S(0.69f)));
}

// Alternative minimum tax 1980, single, interest 50000 and a preference
// amount of 200000 (slot 116). A return that does not itemize takes no zero
// bracket amount off (re-derived: 2300 was taken off): alminy = 50000 - 1000
// + 200000 = 249000; 5s% above 100000, 10s% above 60000 and 10s% above
// 20000: 7450 + 18900 + 22900 = 49250, less the regular tax 13392 + 0.55 x
// 7500 = 17517. The AMT rate is 25%, and so is the marginal rate: a dollar
// more of income is a dollar more of AMT income.
TEST(Law79MinimumTax, AlternativeMinimumTax1980) {
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::intrec] = 50000;
  d[U::prfded] = 200000;
  const FedResult& c = calc(run, d, 1980);
  EXPECT_EQ(c[F::alminy], 249000);
  EXPECT_NEAR(c[F::almtax], 49250 - 17517, 1e-3);
  EXPECT_NEAR(c[F::tax], 49250, 1e-3);
  EXPECT_EQ(c[F::almrat], 0.25);
  EXPECT_EQ(c[F::palm], 1);
  EXPECT_EQ(c[F::rate], 25);
  EXPECT_DOUBLE_EQ(c[F::ralm], 25 - 100 * S(0.55f));
}

// 1982, single, long-term gain 250000 (capded 150000, agi 100000, taxy
// 99000): regular tax 12068 + 0.5 x 57500 = 40818. Add-on tax: offset =
// max(0.5 x 40818, 10000) = 20409; 0.15s x (24000 - 20409) less 0.15s x the
// preference amount 2000. AMT: a return that does not itemize takes no zero
// bracket amount off (re-derived: 2300 was taken off): alminy = 100000 -
// 1000 + 150000 = 249000; 0.1s x 189000 + 0.1s x 229000 = 41800.000622...,
// less the tax after credits and the add-on tax; the tax ends at the
// tentative AMT. The AMT rate of a non-itemizer is (1 - 0) x 0.2s (no excess
// deductions; re-derived: 0.2s for a zero bracket the AMT income took off
// came off it), so the rate is 100 x 0.2s and the AMT component ends at
// 100 x 0.2s - 50.
TEST(Law79MinimumTax, AddOnAndAlternative1982) {
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::ltcg] = 250000;
  d[U::taxpref] = 24000;
  d[U::prfded] = 2000;
  d[U::addminsw] = 1;
  const FedResult& c = calc(run, d, 1982);
  EXPECT_EQ(c[F::regtax], 40818);
  EXPECT_EQ(c[F::offset], 20409);
  const double addmin = S(0.15f) * 3591 - S(0.15f) * 2000;  // 238.65000...
  EXPECT_EQ(c[F::addmin], addmin);
  EXPECT_EQ(c[F::alminy], 249000);
  const double tentative = S(0.1f) * 189000 + S(0.1f) * 229000;
  EXPECT_EQ(c[F::almtax], tentative - 40818 - addmin);
  EXPECT_NEAR(c[F::tax], tentative, kResidue);
  EXPECT_EQ(c[F::almrat], S(0.2f));
  EXPECT_EQ(c[F::palm], 1);
  EXPECT_EQ(c[F::rate], 100 * S(0.2f));
  EXPECT_EQ(c[F::ralm], 100 * S(0.2f) - 50);
}

// 1979-1982: the marginal rate of an itemizer who pays the AMT is the AMT's
// rate, as a dollar more of income is a dollar more of AMT income (no
// medical or charitable deductions that income moves). Single, long-term
// gain 200000, property tax and mortgage interest 3000 each: AMT income
// 120000 + 80000 - 1000 - 6000 = 193000. 1980: 25 percent (above 100000);
// the tentative tax 17300 + 13300 + 4650 = 35250 is above the regular tax
// of 75300, 20982 + 0.63 x 20000 = 33582. 1982: 0.2s (above 60000), excess
// deductions 3700 and no adjusted itemized deductions: (1 - 0) x 0.2s; the
// tentative tax 17300 + 13300 = 30600 is above the regular tax of 75300,
// 12068 + 0.5 x 33800 = 28968. (Re-derived: a rule for the zero bracket set
// the rate to 0.)
TEST(Law79MinimumTax, ItemizerRateIsTheMinimumTaxRate1979To1982) {
  struct Case {
    int lawyr;
    double almtax, rate;
  } cases[] = {{1980, 35250 - 33582, 25}, {1982, 30600 - 28968, 100 * S(0.2f)}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lawyr);
    vorpel::Run run;
    TaxUnit d = unit(1);
    d[U::ltcg] = 200000;
    d[U::proptax] = 3000;
    d[U::mortgage] = 3000;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::cded], 1);
    EXPECT_EQ(c[F::alminy], 193000);
    EXPECT_NEAR(c[F::almtax], k.almtax, 1e-2);
    EXPECT_EQ(c[F::rate], k.rate);
  }
}

// 1983-1986: 20s% above 30000 (single). Single, long-term gain 50000 (capded
// 30000, capgn 20000): alminy = 20000 + 30000 = 50000, tentative 20000 x
// 0.2s = 4000.000059604645, above the regular tax of taxy 19000 (1983: 2097 +
// 0.24 x 3200 + 0.28 x 800 = 3089; 1984: 2001 + 0.23 x 3200 + 0.26 x 800 =
// 2945). A non-itemizer with a zero bracket has AMT rate 0, and the AMT
// component ends at 0 - rgrate.
TEST(Law79MinimumTax, AlternativeMinimumTax1983To1986) {
  struct Case {
    int lawyr;
    double regtax, rgrate;
  } cases[] = {{1983, 3089, 100 * S(0.28f)}, {1984, 2945, 100 * S(0.26f)}};
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = unit(1);
    d[U::ltcg] = 50000;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::alminy], 50000) << k.lawyr;
    EXPECT_EQ(c[F::tax], 4000.000059604645) << k.lawyr;
    EXPECT_NEAR(c[F::almtax], 4000.000059604645 - k.regtax, kResidue) << k.lawyr;
    EXPECT_EQ(c[F::almrat], 0) << k.lawyr;
    EXPECT_EQ(c[F::palm], 1) << k.lawyr;
    EXPECT_EQ(c[F::rate], 0) << k.lawyr;
    EXPECT_DOUBLE_EQ(c[F::ralm], -k.rgrate) << k.lawyr;
  }
  // It raises the tax only when it exceeds the tax after credits plus the
  // foreign tax credit: a foreign credit of 1200 leaves 3089 - 1200 = 1889
  // after credits, and 4000 - 1200 = 2800 is the tax.
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::ltcg] = 50000;
  d[U::forgn] = 1200;
  const FedResult& c = calc(run, d, 1983);
  EXPECT_NEAR(c[F::tax], 4000.000059604645 - 1200, kResidue);
  EXPECT_NEAR(c[F::almtax], 2800 - 1889, kResidue);
  // Gain 40000: alminy 40000, tentative 2000 below the regular tax of taxy
  // 15000 (1656 + 0.21 x 2100 = 2097): no AMT, and the rate is the regular one.
  d[U::forgn] = 0;
  d[U::ltcg] = 40000;
  const FedResult& c2 = calc(run, d, 1983);
  EXPECT_NEAR(c2[F::tax], 2097, kResidue);
  EXPECT_EQ(c2[F::almtax], 0);
  EXPECT_EQ(c2[F::palm], 0);
  EXPECT_EQ(c2[F::rate], 100 * S(0.21f));
}

// 1983-1986: an itemizer's AMT income is AGI less the alternative tax
// itemized deductions: qualified housing interest, medical expenses above 10
// percent of AGI, casualty losses (after their floors) and charitable gifts,
// but not taxes. 1984, single, wages 200000, property tax 20000 and other
// itemized deductions (taxes) 100000, and 10000 of one of them: alminy
// 190000, 0.2 x (190000 - 30000) = 32000. Regular tax of taxy 200000 -
// 127800 - 1000 = 71300: 16115 at 55300 + 0.48 x 16000 = 23795; with the
// medical expenses (20000 above 5 percent of AGI) taxy 61300: 18995.
TEST(Law79MinimumTax, AlternativeTaxItemizedDeductions1983To1986) {
  struct Case {
    const char* name;
    U slot;
    double amount, regtax;
  };
  const Case cases[] = {
      {"mortgage interest", U::mortgage, 10000, 23795},
      {"casualty 30100 - 100 - 0.1 x 200000", U::casu, 30100, 23795},
      {"medical 30000 - 0.1 x 200000", U::medexp, 30000, 18995},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    vorpel::Run run;
    TaxUnit d = unit(1);
    d[U::wages] = 200000;
    d[U::proptax] = 20000;
    d[U::otheritem] = 100000;
    d[k.slot] = k.amount;
    const FedResult& c = calc(run, d, 1984);
    EXPECT_EQ(c[F::cded], 1);
    EXPECT_NEAR(c[F::regtax], k.regtax, kResidue);
    EXPECT_NEAR(c[F::alminy], 190000, kResidue);
    EXPECT_NEAR(c[F::tax], 32000, kResidue);
    EXPECT_NEAR(c[F::almtax], 32000 - k.regtax, kResidue);
  }
}

// 1983-1986: a net capital loss is no preference; AMT income starts from AGI
// with the loss as allowed there. 1984, single, wages 200000, property tax
// 20000 and other itemized deductions (taxes) 100000, none of them allowed
// in the alternative tax. Long-term loss 100000: half of it, capped at 3000,
// is deducted: AGI 197000, taxy 197000 - 117700 - 1000 = 78300, regular tax
// 16115 + 0.48 x 23000 = 27155; 0.2 x (197000 - 30000) = 33400. Long-term
// loss 3000: half deducted, AGI 198500, taxy 79800, regular tax 16115 + 0.48
// x 24500 = 27875; 0.2 x (198500 - 30000) = 33700.
TEST(Law79MinimumTax, CapitalLossIsNoPreference1983To1986) {
  struct Case {
    double ltcg, agi, regtax, tax;
  };
  const Case cases[] = {{-100000, 197000, 27155, 33400}, {-3000, 198500, 27875, 33700}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ltcg);
    vorpel::Run run;
    TaxUnit d = unit(1);
    d[U::wages] = 200000;
    d[U::proptax] = 20000;
    d[U::otheritem] = 100000;
    d[U::ltcg] = k.ltcg;
    const FedResult& c = calc(run, d, 1984);
    EXPECT_EQ(c[F::agi], k.agi);
    EXPECT_NEAR(c[F::regtax], k.regtax, kResidue);
    EXPECT_EQ(c[F::pref], 0);
    EXPECT_EQ(c[F::alminy], k.agi);
    EXPECT_NEAR(c[F::tax], k.tax, kResidue);
    EXPECT_NEAR(c[F::almtax], k.tax - k.regtax, kResidue);
  }
}

// Capital gain distributions of 100000: the share left out of income (50
// percent in 1977, 60 from 1978) is their capital gain deduction and so a
// preference. Single, no other income. 1977: AGI 50000, preference 50000.
// 1980: AGI 40000; AMT income is income less the exemption 40000 - 1000 =
// 39000 (no zero bracket amount: re-derived, 2300 was taken off) plus the
// deduction 60000 = 99000. 1984: AGI 40000 plus the preference 60000 =
// 100000.
TEST(Law79MinimumTax, CapitalGainDistributionsDeductedShareIsAPreference) {
  struct Case {
    int lawyr;
    double agi, pref, alminy;
  };
  const Case cases[] = {
      {1977, 50000, 50000, 0}, {1980, 40000, 0, 99000}, {1984, 40000, 60000, 100000}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lawyr);
    vorpel::Run run;
    TaxUnit d = unit(1);
    d[U::cgdist] = 100000;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::agi], k.agi);
    EXPECT_EQ(c[F::pref], k.pref);
    EXPECT_EQ(c[F::alminy], k.alminy);
  }
}

// 1979-1982: the adjusted itemized deductions leave out the casualty loss as
// deducted, after its floor of 100. 1980, single, wages 100000, other
// itemized deductions 70000, casualty loss 10100 (10000 deducted): 80000 -
// 10000 = 70000 above 0.6 x (100000 - 10000) = 54000.
TEST(Law79MinimumTax, AdjustedItemizedDeductionsLeaveOutTheCasualtyDeduction) {
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::wages] = 100000;
  d[U::otheritem] = 70000;
  d[U::casu] = 10100;
  const FedResult& c = calc(run, d, 1980);
  EXPECT_EQ(c[F::deduc], 80000);
  EXPECT_EQ(c[F::exded], 70000 - S(0.6f) * 90000);
}

// ==================================================== marginal-rate components

// Partly taxed unemployment compensation: half the regular rate on top.
// 1985, single, wages 14000, compensation 4000: 0.5 x (18000 - 12000) = 3000
// taxed; taxy = 17000 - 1040 in the 23% bracket. With wages 20000 all 4000
// are taxed and the component is 0.
TEST(Law79Rate, UnemploymentCompensation) {
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::wages] = 14000;
  d[U::ui] = 4000;
  const FedResult& c = calc(run, d, 1985);
  EXPECT_EQ(c[F::untax], 3000);
  EXPECT_EQ(c[F::punemp], 1);
  const double rg = 100 * S(0.23f);
  EXPECT_EQ(c[F::rgrate], rg);
  EXPECT_EQ(c[F::runemp], 0.5 * rg);
  EXPECT_EQ(c[F::rate], rg + 0.5 * rg);
  d[U::wages] = 20000;
  const FedResult& c2 = calc(run, d, 1985);
  EXPECT_EQ(c2[F::untax], 4000);
  EXPECT_EQ(c2[F::punemp], 0);
  EXPECT_EQ(c2[F::runemp], 0);
}

// An IRA contribution at the earnings-limited maximum: a further dollar of
// wages is contributed and deducted, so the rate is 0. 1982, single, wages
// 1500, contribution 1500 (maximum 2000), interest 20000.
TEST(Law79Rate, IraLimitedByEarnings) {
  vorpel::Run run;
  TaxUnit d = unit(1);
  d[U::wages] = 1500;
  d[U::iracont] = 1500;
  d[U::intrec] = 20000;
  const FedResult& c = calc(run, d, 1982);
  EXPECT_EQ(c[F::iralim], 1500);
  EXPECT_EQ(c[F::ira], 1500);
  EXPECT_EQ(c[F::agi], 20000);
  EXPECT_EQ(c[F::pira], 1);
  EXPECT_GT(c[F::rgrate], 0);
  EXPECT_EQ(c[F::rira], -c[F::rgrate]);
  EXPECT_EQ(c[F::rate], 0);
  // Earnings above the maximum: no component.
  d[U::wages] = 2500;
  d[U::iracont] = 2000;
  const FedResult& c2 = calc(run, d, 1982);
  EXPECT_EQ(c2[F::ira], 2000);
  EXPECT_EQ(c2[F::pira], 0);
  EXPECT_EQ(c2[F::rate], c2[F::rgrate]);
}

// An itemizer at the medical floor, the charitable limit and (1983) the
// casualty floor: single, wages 30000, drugs 400 (above 0.01s x 30000),
// other medical 2000, cash gifts 16000 (cut to 15000), casualty 3200,
// mortgage 5000.
// 1982: edical = 99.99... + 2000 - 0.03s x 30000 = 1200.00...; deduc 24300.00...;
// taxy = 30000 - 22000.00... - 1000 in the 17% bracket; rate = rg + 0.04s rg
// - 0.5 rg.
// 1983: edical = 99.99... + 2000 - 0.05s x 30000 = 599.99...; casualty 3100 -
// 0.1s x 30000 = 99.99...; deduc 20699.99...; taxy 10600.00... in the 17%
// bracket; rate = rg + 0.06s rg - 0.5 rg - 0.1s rg.
TEST(Law79Rate, ItemizerFloorsAndLimits) {
  struct Case {
    int lawyr;
    double rg, rdical, rcasu;
  } cases[] = {
      {1982, 100 * S(0.17f), S(0.04f) * (100 * S(0.17f)), 0},
      {1983, 100 * S(0.17f), S(0.06f) * (100 * S(0.17f)), S(0.1f) * (100 * S(0.17f))},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = unit(1);
    d[U::wages] = 30000;
    d[U::meddrug] = 400;
    d[U::medexp] = 2000;
    d[U::cash] = 16000;
    d[U::casu] = 3200;
    d[U::mortgage] = 5000;
    d[U::ided] = -1;
    const FedResult& c = calc(run, d, k.lawyr);
    EXPECT_EQ(c[F::rgrate], k.rg) << k.lawyr;
    EXPECT_EQ(c[F::pdical], 1) << k.lawyr;
    EXPECT_EQ(c[F::rdical], k.rdical) << k.lawyr;
    EXPECT_EQ(c[F::pchar], 1) << k.lawyr;
    EXPECT_EQ(c[F::rchar], 0.5 * k.rg) << k.lawyr;
    EXPECT_EQ(c[F::rcasu], k.rcasu) << k.lawyr;
    EXPECT_EQ(c[F::almtax], 0) << k.lawyr;
    EXPECT_DOUBLE_EQ(c[F::rate], k.rg + k.rdical - 0.5 * k.rg - k.rcasu) << k.lawyr;
  }
}

// ============================================= wage earners, hand-computed tax

// Single and joint wage earners without children (the joint wages 20000 and
// 10000), through the dispatcher as the driver calls it, standard pass.
// Taxable income uses the Parts' amounts; the tax is from the schedules.
TEST(Law79Wages, SingleAndJointWithoutChildren) {
  const double x85 = S(1.04f);
  const double two = 10000 * S(0.1f);  // two-earner deduction from 1983
  struct Case {
    int lawyr, mstat;
    double agi, taxinc, tax;
  } cases[] = {
      // 1977: taxinc = 15000 - 750 - 2200 = 12050; 2630 + 0.29 x 50, less
      // the general credit 180 (2 percent of 14250 is above it)
      {1977, 1, 15000, 12050, 2644.5 - 180},
      // taxinc = 30000 - 1500 - 3200 = 25300; 5660 + 0.36 x 1300 - 180
      {1977, 2, 30000, 25300, 6128 - 180},
      // 1979: the dividend exclusion takes the driver's 0.001; taxy 14000:
      // 2059 + 0.26 x 1100
      {1979, 1, 15000, 11700, 2345},
      // taxy 28000: 4505 + 0.32 x 3400
      {1979, 2, 30000, 24600, 5593},
      // 1981: 98.75% of 2345 and of 5593
      {1981, 1, 15000, 11700, 2345 * S(0.9875f)},
      {1981, 2, 30000, 24600, 5593 * S(0.9875f)},
      // 1983: taxy 14000: 1656 + 0.21 x 1100
      {1983, 1, 15000, 11700, 1887},
      // taxy 30000 - 1000 - 2000 = 27000 (less 0.0000149): 3656 + 0.26 x 2400
      {1983, 2, 30000 - two, 30000 - two - 2000 - 3400, 3656 + 0.26 * (30000 - two - 2000 - 24600)},
      // 1985: taxy 15000 - 1040 = 13960 in the 20% bracket above 12900 x 1.04:
      // (13960 - 13416) x 0.2 + 1581 x 1.04 = 1753.04
      {1985, 1, 15000, 15000 - 1000 * x85 - 2300 * x85,
       (15000 - 1000 * x85 - 12900 * x85) * 0.2 + 1581 * x85},
      // taxy = 30000 - 1000 - 2080 = 26920 in the 25% bracket above
      // 24600 x 1.04: (26920 - 25584) x 0.25 + 3465 x 1.04 = 3937.60
      {1985, 2, 30000 - two, 30000 - two - 2000 * x85 - 3400 * x85,
       (30000 - two - 2000 * x85 - 24600 * x85) * 0.25 + 3465 * x85},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = k.mstat == 2 ? earner(2, 20000, 10000, 0) : earner(1, 15000, 0, 0);
    nlaw(run, d, k.lawyr);
    const FedResult& c = run.comnew;
    EXPECT_NEAR(c[F::agi], k.agi, 1e-9) << k.lawyr << " code " << k.mstat;
    EXPECT_NEAR(c[F::taxinc], k.taxinc, 1e-9) << k.lawyr << " code " << k.mstat;
    EXPECT_NEAR(c[F::tax], k.tax, kResidue) << k.lawyr << " code " << k.mstat;
    EXPECT_EQ(c[F::earncr], 0) << k.lawyr << " code " << k.mstat;
    EXPECT_EQ(c[F::cded], 0) << k.lawyr << " code " << k.mstat;
    EXPECT_EQ(c[F::rate], c[F::rgrate]) << k.lawyr << " code " << k.mstat;
  }
}

// A joint return with two children and low wages: the earned income credit
// is refundable and can make the tax negative.
TEST(Law79Wages, JointWithTwoChildrenEarnedIncomeCredit) {
  const double x86 = S(1.08f);
  struct Case {
    int lawyr;
    double wages, earncr, eitc, tax, peic;
  } cases[] = {
      // 1980: taxy = wages - 4000; joint 0 to 3400, 14% to 5500.
      // 5500: no tax; credit min(500, 550) = 500, the maximum
      {1980, 5500, 500, 0, -500, 0},
      // 7000: taxy 3000, no tax; 500 - 0.125 x 1000 = 375
      {1980, 7000, 375, 0, -375, 1},
      // 9000: 0.14 x 1600 = 224; 500 - 0.125 x 3000 = 125
      {1980, 9000, 125, 125, 224 - 125, 1},
      // 1986: taxy = wages - 4000 x 1.08s; 11% (a double) above 3400 x 1.08s.
      // 8000: 0.11 x 7.9997 = 0.88; 550 - 0.1222s x 1500 = 366.70
      {1986, 8000, 550 - 1500 * S(0.1222f), 0.11 * (8000 - 7400 * x86),
       0.11 * (8000 - 7400 * x86) - (550 - 1500 * S(0.1222f)), 1},
      // 10000: 0.11 x 2007.9997 = 220.88; 550 - 0.1222s x 3500 = 122.30
      {1986, 10000, 550 - 3500 * S(0.1222f), 550 - 3500 * S(0.1222f),
       0.11 * (10000 - 7400 * x86) - (550 - 3500 * S(0.1222f)), 1},
  };
  for (const auto& k : cases) {
    vorpel::Run run;
    TaxUnit d = earner(2, k.wages, 0, 2);
    nlaw(run, d, k.lawyr);
    const FedResult& c = run.comnew;
    EXPECT_EQ(c[F::agi], k.wages) << k.lawyr << " " << k.wages;
    EXPECT_DOUBLE_EQ(c[F::earncr], k.earncr) << k.lawyr << " " << k.wages;
    EXPECT_NEAR(c[F::eitc], k.eitc, kResidue) << k.lawyr << " " << k.wages;
    EXPECT_NEAR(c[F::tax], k.tax, kResidue) << k.lawyr << " " << k.wages;
    EXPECT_EQ(c[F::peic], k.peic) << k.lawyr << " " << k.wages;
  }
}

}  // namespace
}  // namespace vorpel
