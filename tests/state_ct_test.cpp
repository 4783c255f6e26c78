#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "state/ct.h"
#include "state/ct_tables.h"
#include "state/states.h"
#include "driver_testutil.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

// A synthetic unit: the slots the Connecticut routine reads. Single-precision
// rates in the comments: 0.6s = 0.6000000238418579, 0.07s = 0.07000000029802322,
// 0.034s = 0.03400000184774399, 0.0475s = 0.04749999940395355,
// 0.015s = 0.014999999664723873, 0.045s = 0.04500000178813934,
// 0.28s = 0.2800000011920929, 0.23s = 0.23000000417232513,
// 0.19s = 0.1899999976158142, 0.05s = 0.05000000074505806,
// 0.055s = 0.054999999701976776.
struct Unit {
  int law = 2015;
  double mstat = 1, txp = 1, nold = 0, depx = 0;
  double agi = 0;  // federal AGI
  double dividends = 0, intrec = 0, capgn = 0, stcg = 0, ltcg = 0;
  double pensions = 0, ssagi = 0, gssi = 0, hy = 0, adjust = 0;
  double stref = 0, amov = 0;
  double proptax = 0;
  double almtax = 0, alminy = 0, tamt1 = 0, tamt2 = 0;
  double earncr = 0;
};

struct Result {
  double tax;
  StateBlock calc;
  std::string err;
};

Result run_ct(const Unit& u) {
  TaxUnit d;
  d[U::mstat] = u.mstat;
  d[U::txp] = u.txp;
  d[U::nold] = u.nold;
  d[U::depx] = u.depx;
  d[U::dividends] = u.dividends;
  d[U::intrec] = u.intrec;
  d[U::stcg] = u.stcg;
  d[U::ltcg] = u.ltcg;
  d[U::pensions] = u.pensions;
  d[U::gssi] = u.gssi;
  d[U::hy] = u.hy;
  d[U::stref] = u.stref;
  d[U::amov] = u.amov;
  d[U::proptax] = u.proptax;
  FedResult c;
  c[F::agi] = u.agi;
  c[F::capgn] = u.capgn;
  c[F::adjust] = u.adjust;
  c[F::ssagi] = u.ssagi;
  c[F::almtax] = u.almtax;
  c[F::alminy] = u.alminy;
  c[F::tamt1] = u.tamt1;
  c[F::tamt2] = u.tamt2;
  c[F::earncr] = u.earncr;
  const testing::StateCall r = testing::call_state(cttax, d, c, u.law);
  return {r.tax, r.calc, r.err};
}

constexpr double kTol = 1e-6;

// ------------------------------------------------------ notch-rate lookup

TEST(CtNotch, WholeBaseAtTheRateOfTheClass) {
  struct Case {
    const char* name;
    Table tab;
    double agi, div, tax, rate;
  };
  const std::vector<Case> cases = {
      // 19999 is the top of the first class: 0.
      {"at a class top", ct::tab, 19999, 1000, 0, 0},
      // One dollar more: 1% of all of the base.
      {"just above it", ct::tab, 20000, 1000, 10, 0.01},
      {"top of the last finite class", ct::tab, 99999, 1000, 80, 0.08},
      {"open class", ct::tab, 1e7, 1000, 90, 0.09},
      // 1991: 59999 < 60000 <= 61999: 2.75% of 2000 = 55.
      {"1991 table", ct::tab91, 60000, 2000, 55, 0.0275},
      {"negative AGI", ct::tab84, -500, 1000, 0, 0},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    double rate = -1;
    EXPECT_NEAR(cttab(run, c.tab, c.agi, c.div, rate), c.tax, kTol) << c.name;
    EXPECT_DOUBLE_EQ(rate, c.rate) << c.name;
    EXPECT_EQ(run.err.text(), "") << c.name;
  }
}

TEST(CtNotch, RateErrorOnEveryScannedRowUpToTheSelectedOne) {
  const std::string line = " TAX RATE ERROR IN CTTAX\n";
  const Row bad[] = {{100, 0.2}, {200, 0.05}, {300, S(0.15f)}, {kOpenTop, 0.17}};
  struct Case {
    double agi, tax, rate;
    int lines;
  };
  const std::vector<Case> cases = {
      {50, 20, 0.2, 1},          // the first row is selected and reported
      {150, 5, 0.05, 1},         // row 1 reported on the way; row 4 not scanned
      {250, 100 * S(0.15f), S(0.15f), 2},  // the single-precision 0.15 is reported
      {1000, 17, 0.17, 3},       // rows 1, 3 and 4
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    double rate = 0;
    EXPECT_NEAR(cttab(run, bad, c.agi, 100, rate), c.tax, kTol) << c.agi;
    EXPECT_DOUBLE_EQ(rate, c.rate) << c.agi;
    std::string expected;
    for (int i = 0; i < c.lines; ++i) expected += line;
    EXPECT_EQ(run.err.text(), expected) << c.agi;
  }
}

// ------------------------------------------- dividends and gains to 1990

TEST(CtDividendsAndGains, TaxTo1990) {
  struct Case {
    const char* name;
    Unit u;
    double tax, taxinc, rt, exemp;
  };
  const std::vector<Case> cases = {
      // Interest untaxed to 1982, but counted in taxable income.
      {"1977 AGI at the first top", {.law = 1977, .agi = 19999, .dividends = 1000, .intrec = 500},
       0, 1500, 0, 100},
      {"1977 one dollar above", {.law = 1977, .agi = 20000, .dividends = 1000, .intrec = 500},
       10, 1500, 0.01, 100},
      // 23999 < 25000 <= 27999: 3% of the dividends 1000.
      {"1982 dividends alone", {.law = 1982, .agi = 25000, .dividends = 1000, .intrec = 2000},
       30, 3000, 0.03, 100},
      // 3% of dividends and interest 3000.
      {"1983 with interest", {.law = 1983, .agi = 25000, .dividends = 1000, .intrec = 2000},
       90, 3000, 0.03, 100},
      // tab84: 59999 < 60000 <= 69999: 8% of 2000.
      {"1984", {.law = 1984, .agi = 60000, .dividends = 1000, .intrec = 1000}, 160, 2000, 0.08,
       100},
      // tab85: 49999 < 50000 <= 53999: 1% of 2000.
      {"1985", {.law = 1985, .agi = 50000, .dividends = 2000}, 20, 2000, 0.01, 100},
      // tab86 still in 1988: 53999 < 54000 <= 57999: 1%.
      {"1988", {.law = 1988, .agi = 54000, .dividends = 2000}, 20, 2000, 0.01, 100},
      // tab89: 55999 < 56000 <= 57999: 2%.
      {"1990", {.law = 1990, .agi = 56000, .dividends = 2000}, 40, 2000, 0.02, 100},
      // Gains: exemption 100 x (2 taxpayers + 1 aged) = 300;
      // 0.07s x (5000 - 300) = 329.00000140070915.
      {"gains above the exemption",
       {.law = 1986, .mstat = 2, .txp = 2, .nold = 1, .agi = 30000, .capgn = 5000},
       329.00000140070915, 5000, 0, 300},
      // 0.07s x (50 - 100) < 0: no gains tax.
      {"gains below the exemption", {.law = 1980, .agi = 15000, .capgn = 50}, 0, 50, 0, 100},
      // Short-term loss, net gain 4000: 4000 - 0.6s x (-1000 + 5000) =
      // 1599.9999046325684; 0.07s x 1499.9999046325684 = 104.99999377131459.
      {"1987 short-term loss",
       {.law = 1987, .agi = 30000, .capgn = 4000, .stcg = -1000, .ltcg = 5000},
       104.99999377131459, 1599.9999046325684, 0, 100},
      // Both positive: 6000 - 0.6s x 5000 = 2999.9998807907104;
      // 0.07s x 2899.9998807907104 = 202.99999251961705.
      {"1988 both gains positive",
       {.law = 1988, .agi = 30000, .capgn = 6000, .stcg = 1000, .ltcg = 5000},
       202.99999251961705, 2999.9998807907104, 0, 100},
      // Net loss: the base is 0 and the 60% rule needs a gain.
      {"1987 net loss", {.law = 1987, .agi = 30000, .capgn = -3000, .stcg = -5000, .ltcg = 1000},
       0, 0, 0, 100},
      // 1989: the 60% rule is gone: 0.07s x (4000 - 100) = 273.00000116229057.
      {"1989 no 60% rule",
       {.law = 1989, .agi = 30000, .capgn = 4000, .stcg = -1000, .ltcg = 5000},
       273.00000116229057, 4000, 0, 100},
      // 1989 and 1990 the gains tax is at most 5 percent of federal AGI:
      // 0.07s x (35000 - 100) = 2443.0000104010105 above 0.05 x 40000 = 2000;
      // in 1988 not yet. At 50000 of AGI the cap 2500 does not bind.
      {"1988 no cap",
       {.law = 1988, .agi = 40000, .capgn = 35000}, 2443.0000104010105, 35000, 0, 100},
      {"1989 capped", {.law = 1989, .agi = 40000, .capgn = 35000}, 2000, 35000, 0, 100},
      {"1990 capped", {.law = 1990, .agi = 40000, .capgn = 35000}, 2000, 35000, 0, 100},
      {"1990 below the cap",
       {.law = 1990, .agi = 50000, .capgn = 35000}, 2443.0000104010105, 35000, 0, 100},
      // Federal AGI below 0 (losses elsewhere): a cap below 0 is no tax.
      {"1990 AGI below 0", {.law = 1990, .agi = -1000, .capgn = 35000}, 0, 35000, 0, 100},
  };
  for (const auto& c : cases) {
    const Result r = run_ct(c.u);
    EXPECT_NEAR(r.tax, c.tax, kTol) << c.name;
    EXPECT_NEAR(r.calc.taxinc, c.taxinc, kTol) << c.name;
    EXPECT_DOUBLE_EQ(r.calc.rt, c.rt) << c.name;
    EXPECT_DOUBLE_EQ(r.calc.exemp, c.exemp) << c.name;
    EXPECT_EQ(r.calc.pcred + r.calc.earncr + r.calc.credit, 0) << c.name;
    EXPECT_EQ(r.err, "") << c.name;
  }
}

// ------------------------------------------------- adjusted gross income

TEST(CtAdjustedGrossIncome, BenefitsPensionsAndSubtractions) {
  struct Case {
    const char* name;
    Unit u;
    double agi;
  };
  const std::vector<Case> cases = {
      {"1984: benefits stay", {.law = 1984, .agi = 40000, .ssagi = 5000}, 40000},
      // ssblim 50000 > 40000: all taxable benefits leave.
      {"below ssbmax", {.law = 2010, .agi = 40000, .ssagi = 5000}, 35000},
      // At ssbmax the worksheet keeps 25% of the smaller of the benefits and
      // the excess of income with half the benefits over the base amount:
      // 61500 - 10000 - 25000 = 26500; 8500 - 0.25 x min(20000, 26500) =
      // 3500 leaves.
      {"at ssbmax",
       {.law = 2010, .agi = 50000, .ssagi = 8500, .gssi = 20000, .hy = 61500}, 46500},
      {"above ssbmax",
       {.law = 2010, .agi = 60000, .ssagi = 8500, .gssi = 20000, .hy = 71500}, 56500},
      // The excess binds: interest 32000, benefits 40000; federal 19800
      // taxed (0.85 x (52000 - 34000) + 4500), AGI 51800. Excess 72000 -
      // 20000 - 25000 = 27000: 19800 - 0.25 x 27000 = 13050 leaves (the base
      // amount 25000 in place of the excess left 13550).
      {"the excess binds",
       {.law = 2010, .agi = 51800, .ssagi = 19800, .gssi = 40000, .hy = 72000}, 38750},
      // 1000 - 5000 = -4000: AGI rises.
      {"small benefits raise AGI",
       {.law = 2010, .agi = 60000, .ssagi = 1000, .gssi = 20000, .hy = 71500}, 64000},
      // A separate filer's base amount is 0: excess 26000 - 10000 = 16000;
      // 8500 - 0.25 x min(20000, 16000) = 4500 leaves.
      {"separate filer, base amount 0",
       {.law = 2010, .mstat = 6, .agi = 60000, .ssagi = 8500, .gssi = 20000, .hy = 26000},
       55500},
      // Joint 2018: ssblim 60000 <= 90000; excl 32000: excess 110000 - 15000
      // - 32000 = 63000; 10000 - 0.25 x min(30000, 63000) = 2500.
      {"joint 2018", {.law = 2018, .mstat = 2, .txp = 2, .agi = 90000, .ssagi = 10000,
                      .gssi = 30000, .hy = 110000}, 87500},
      // Joint 2019: ssblim 100000 > 90000: all leave.
      {"joint 2019", {.law = 2019, .mstat = 2, .txp = 2, .agi = 90000, .ssagi = 10000,
                      .gssi = 30000}, 80000},
      // Head of household uses the couple's limit 60000 > 55000.
      {"head below couple limit", {.law = 2010, .mstat = 4, .agi = 55000, .ssagi = 5000}, 50000},
      // 1995 single: 0.5 x max(0, 25000 - 10000 - 0 - 25000) = 0;
      // max(0, 8500 - 0.5 x min(0, 10000)) = 8500.
      {"1995 single worksheet",
       {.law = 1995, .agi = 60000, .ssagi = 8500, .gssi = 20000, .hy = 25000}, 51500},
      // 1995 separate, excl 0: 0.5 x (25000 - 10000) = 7500;
      // 8500 - 0.5 x min(7500, 10000) = 4750.
      {"1995 separate worksheet",
       {.law = 1995, .mstat = 6, .agi = 60000, .ssagi = 8500, .gssi = 20000, .hy = 25000}, 55250},
      // 1995 single with adjustments: 0.5 x (70000 - 10000 - 5000 - 25000) =
      // 15000; 8500 - 0.5 x min(15000, 10000) = 3500.
      {"1995 adjustments",
       {.law = 1995, .agi = 60000, .ssagi = 8500, .gssi = 20000, .hy = 70000, .adjust = 5000},
       56500},
      // Pension: 2019 full share 0.14 below plim 75000: 60000 - 1400.
      {"pension below plim", {.law = 2019, .agi = 60000, .pensions = 10000}, 58600},
      // The whole share just below the limit of federal AGI, none from it
      // on: 2021 single 74999 - 0.42 x 10000 = 70799; at 75000 and at
      // 112500 no exclusion.
      {"pension just below plim", {.law = 2021, .agi = 74999, .pensions = 10000}, 70799},
      {"pension at plim", {.law = 2021, .agi = 75000, .pensions = 10000}, 75000},
      {"pension above plim", {.law = 2021, .agi = 112500, .pensions = 10000}, 112500},
      // Joint 2020, plim 100000: 99999 - 0.28 x 20000 = 94399; 100000 and
      // 150000 keep it all. A head of household has the limit 75000.
      {"joint pension below plim",
       {.law = 2020, .mstat = 2, .txp = 2, .agi = 99999, .pensions = 20000}, 94399},
      {"joint pension at plim",
       {.law = 2020, .mstat = 2, .txp = 2, .agi = 100000, .pensions = 20000}, 100000},
      {"joint pension above plim",
       {.law = 2020, .mstat = 2, .txp = 2, .agi = 150000, .pensions = 20000}, 150000},
      {"head of household at 80000", {.law = 2020, .mstat = 4, .agi = 80000, .pensions = 20000},
       80000},
      // The limit is on federal AGI: 75500 less a refund of 1000 is 74500,
      // but federal AGI is above 75000: no exclusion.
      {"limit on federal AGI", {.law = 2021, .agi = 75500, .pensions = 10000, .stref = 1000},
       74500},
      {"pension 2018", {.law = 2018, .agi = 60000, .pensions = 10000}, 60000},
      // The refund and (to 1993) moving expenses leave from 1991 only.
      {"1990 subtractions", {.law = 1990, .agi = 40000, .stref = 500, .amov = 300}, 40000},
      {"1993 subtractions", {.law = 1993, .agi = 40000, .stref = 500, .amov = 300}, 39200},
      {"1994 subtractions", {.law = 1994, .agi = 40000, .stref = 500, .amov = 300}, 39500},
  };
  for (const auto& c : cases) {
    const Result r = run_ct(c.u);
    EXPECT_NEAR(r.calc.agi, c.agi, kTol) << c.name;
  }
}

// ------------------------------------------------------ income tax 1991 on

TEST(CtIncomeTax, ExemptionPhasesOutAboveTwiceTheBase) {
  struct Case {
    const char* name;
    Unit u;
    double exemp, taxinc;
  };
  const std::vector<Case> cases = {
      // 2001 single E 12750: below 2E = 25500 the whole base.
      {"2001 below 2E", {.law = 2001, .agi = 25000}, 12750, 12250},
      // 12750 - (30000 - 25500) = 8250.
      {"2001 phasing", {.law = 2001, .agi = 30000}, 8250, 21750},
      // 2002 E 12500 is smaller: 12500 - (30000 - 25000) = 7500.
      {"2002 phasing", {.law = 2002, .agi = 30000}, 7500, 22500},
      // 2021 E 15000: at 3E nothing left.
      {"2021 at 3E", {.law = 2021, .agi = 45000}, 0, 45000},
      {"2008 xmps", {.law = 2008, .agi = 27000}, 12000, 15000},  // 13000 - 1000
      {"separate", {.law = 2010, .mstat = 6, .agi = 25000}, 11000, 14000},  // 12000 - 1000
      {"head", {.law = 2010, .mstat = 4, .agi = 40000}, 17000, 23000},      // 19000 - 2000
      {"joint", {.law = 2010, .mstat = 2, .txp = 2, .agi = 50000}, 22000, 28000},  // 24000 - 2000
      {"negative AGI", {.law = 2010, .agi = -5000}, 13000, 0},
  };
  for (const auto& c : cases) {
    const Result r = run_ct(c.u);
    EXPECT_DOUBLE_EQ(r.calc.exemp, c.exemp) << c.name;
    EXPECT_DOUBLE_EQ(r.calc.taxinc, c.taxinc) << c.name;
  }
}

TEST(CtIncomeTax, RatesRecaptureAndPersonalCredit) {
  struct Case {
    const char* name;
    Unit u;
    double tax, rt;
  };
  const std::vector<Case> cases = {
      // 1991, AGI 60000 (exemption 0): 0.015s x 60000 = 899.9999798834324;
      // bsin: 60000 is in the last class, no credit; tab91: 2.75% of the
      // dividends 1000 = 27.5; gains min(0.034s x 60000, 0.0475s x (2000 -
      // 100)) = 90.24999886751175. Sum 1017.7499787509441.
      {"1991 with dividends and gains",
       {.law = 1991, .agi = 60000, .dividends = 1000, .capgn = 2000}, 1017.7499787509441,
       S(0.015f)},
      // 1991, AGI 22001: exemption 12000, taxable 10001; 0.015s x 10001 =
      // 150.01499664690346; bsin between 20001 (0.35) and 25001 (0.15) at
      // w = 0.4: 0.27; 150.01499664690346 x 0.73 = 109.51094755223951.
      {"1991 personal credit", {.law = 1991, .agi = 22001}, 109.51094755223951, S(0.015f)},
      // 1995 flat 4.5%: 0.045s x 60000 = 2700.0001072883606; b95s: no credit.
      {"1995 flat rate", {.law = 1995, .agi = 60000}, 2700.0001072883606, S(0.045f)},
      // 2016 single 70000, exemption 0: 300 + 2000 + 5.5% x 20000 = 3400;
      // lowest-rate phase-out (70000 - 56500) x 30 / 5000 = 81 (not rounded to
      // whole steps); b16s: 70000 >= 64501, no credit.
      {"2016 single", {.law = 2016, .agi = 70000}, 3481, 0.055},
      // Separate 70000 on the single table: 3400; (70000 - 50250) x 30 / 2500 =
      // 237, capped at 200; half the joint credit thresholds end at 50250.5.
      {"2015 separate", {.law = 2015, .mstat = 6, .agi = 70000}, 3600, 0.055},
      // Head 100000: 16000 x 3% + 64000 x 5% + 20000 x 5.5% = 4780;
      // (100000 - 78500) x 48 / 4000 = 258.
      {"2015 head", {.law = 2015, .mstat = 4, .agi = 100000}, 5038, 0.055},
      // Head 400000: 480 + 3200 + 4400 + 9600 + 5200 = 22880 (at the 400000
      // top the next rate 6.9%); phase-out capped 320; recapture
      // min(4920, 80000 x 0.0175 = 1400).
      {"2015 head recapture", {.law = 2015, .mstat = 4, .agi = 400000}, 24600, 0.069},
      // Single 300000: 300 + 2000 + 2750 + 6000 + 3250 + 50000 x 6.9% = 17750;
      // 200; min(3150, 100000 x 0.018 = 1800).
      {"2015 single recapture", {.law = 2015, .agi = 300000}, 19750, 0.069},
      // Separate 300000 takes the single recapture, not half of it: single
      // table 17750 (as above); phase-out (300000 - 50250) x 30 / 2500 capped
      // at 200; recapture from ragis 200000: min(3150, 100000 x 0.018 = 1800);
      // half the last joint credit threshold is 50250.5, no credit.
      {"2015 separate recapture", {.law = 2015, .mstat = 6, .agi = 300000}, 19750, 0.069},
      // Separate 400000: 17750 + 100000 x 6.9% = 24650; 200; the single cap
      // min(3150, 200000 x 0.018 = 3600) = 3150: 28000.
      {"2015 separate recapture cap", {.law = 2015, .mstat = 6, .agi = 400000}, 28000, 0.069},
      // Joint 500000: 600 + 4000 + 5500 + 12000 + 6500 = 28600; 400;
      // recapture from twice 200000: min(6300, 100000 x 0.018).
      {"2015 joint recapture", {.law = 2015, .mstat = 2, .txp = 2, .agi = 500000}, 30800, 0.069},
      // Joint 800000: 28600 + 300000 x 6.9% = 49300; 400; min(6300, 7200).
      {"2015 joint recapture cap", {.law = 2015, .mstat = 2, .txp = 2, .agi = 800000}, 56000,
       0.069},
      // Single 2011 at 400000: 300 + 2000 + 2750 + 6000 + 3250 + 150000 x
      // 6.7% = 24350; 200; min(2250, 200000 x 0.015).
      {"2011 single recapture cap", {.law = 2011, .agi = 400000}, 26800, 0.067},
      // 2021 single, 66, wages 70000 and pensions 30000: federal AGI 100000
      // is not below 75000, no pension exclusion; exemption 0; 300 + 2000 +
      // 5.5% x 50000 = 5050; phase-out min(200, 43500 x 30 / 5000); no
      // recapture below 200000, no credit: 5250. At the top of the 5.5
      // percent bracket the rate is the next one's.
      {"2021 pensions above the limit",
       {.law = 2021, .nold = 1, .agi = 100000, .pensions = 30000}, 5250, 0.06},
      // Wages 44000 instead: federal AGI 74000 below the limit, 0.42 x
      // 30000 = 12600 excluded: 61400; 300 + 2000 + 5.5% x 11400 = 2927;
      // phase-out 4900 x 30 / 5000 = 29.4; b16s between 61001 (0.08) and
      // 61501 (0.07): 0.08 - 0.01 x 399 / 500 = 0.07202 credited.
      {"2021 pensions below the limit",
       {.law = 2021, .nold = 1, .agi = 74000, .pensions = 30000}, 2956.4 * (1 - 0.07202), 0.055},
      // 2010 has neither phase-out nor recapture: 10000 x 3% + 490000 x 5%.
      {"2010 no recapture", {.law = 2010, .agi = 500000}, 24800, 0.065},
      // A code without a return is taxed in the joint group: exemption
      // 24000 - (60000 - 48000) = 12000; 20000 x 3% + 28000 x 5% = 2000; b95j
      // between 52001 (0.11) and 96001 (0.10): 0.11 - 0.01 x 7999 / 44000;
      // 2000 x (1 - 0.10818204545454545) = 1783.635909090909.
      {"no return: joint group", {.law = 2015, .mstat = 0, .agi = 60000}, 1783.635909090909,
       0.05},
  };
  for (const auto& c : cases) {
    const Result r = run_ct(c.u);
    EXPECT_NEAR(r.tax, c.tax, kTol) << c.name;
    EXPECT_NEAR(r.calc.rt, c.rt, 1e-12) << c.name;
    EXPECT_EQ(r.calc.credit, 0) << c.name;
  }
}

TEST(CtIncomeTax, PersonalCreditAtTheEndsOfItsTable) {
  // 2016 single at 64500: between 64001 (0.02) and 64501 (0.01),
  // w = 499 / 500: 0.02 x 0.002 + 0.01 x 0.998 = 0.01002. Tax: 300 + 2000 +
  // 5.5% x 14500 = 3097.5; phase-out 8000 x 30 / 5000 = 48; 3145.5 x 0.98998 =
  // 3113.98209.
  Result r = run_ct({.law = 2016, .agi = 64500});
  EXPECT_NEAR(r.tax, 3145.5 * (1 - 0.01002), kTol);
  // At 64501 the last class: no credit. 3097.5 + 0.055; 8001 x 30 / 5000.
  r = run_ct({.law = 2016, .agi = 64501});
  EXPECT_NEAR(r.tax, 3097.555 + 48.006, kTol);
  // Joint below the first threshold 24001: credit fraction 1, the whole
  // tax of the half dollar above the exemption 24000 is credited.
  r = run_ct({.law = 2016, .mstat = 2, .txp = 2, .agi = 24000.5});
  EXPECT_DOUBLE_EQ(r.calc.taxinc, 0.5);
  EXPECT_EQ(r.tax, 0);
}

TEST(CtIncomeTax, MinimumTax) {
  struct Case {
    const char* name;
    Unit u;
    double tax;
  };
  const std::vector<Case> cases = {
      {"1992 none", {.law = 1992, .agi = 60000, .almtax = 1, .alminy = 200000}, 2700.0001072883606},
      {"no federal AMT", {.law = 1994, .agi = 60000, .alminy = 200000}, 2700.0001072883606},
      // 1993 single, prefs 200000: exemption 33750 - 0.25 x (200000 - 112500)
      // = 11875; line 11 188125; line 12 45500 + 0.28s x 13125 =
      // 49175.00001564622; 0.23s x line 12 = 11310.250208772719, above the
      // tax 2700.0001072883606: the tax becomes the tentative tax.
      {"1993", {.law = 1993, .agi = 60000, .almtax = 1, .alminy = 200000}, 11310.250208772719},
      // 1994: line 12 less 3500 = 45675.00001564622; min(0.19s x that =
      // 8678.249894075096, 0.05s x 200000 = 10000.000149011612).
      {"1994", {.law = 1994, .agi = 60000, .almtax = 1, .alminy = 200000}, 8678.249894075096},
      // Separate 1994: prefs 200000 + 0.25 x 35000 = 208750; exemption 22500
      // less 0.25 x (208750 - 75000) is 0; line 12 22750 + 0.28s x (208750 -
      // 87500) - 1750 = 54950.00014454126; min(0.19s x that = 10440.5,
      // 0.05s x 208750 = 10437.50015553087).
      {"1994 separate",
       {.law = 1994, .mstat = 6, .agi = 60000, .almtax = 1, .alminy = 200000}, 10437.50015553087},
      // Separate prefs above 255000: + 22500 = 322500; line 12 22750 + 0.28s x
      // 235000 - 1750 = 86800.00028014183; min(16492.0..., 0.05s x 322500 =
      // 16125.000240281224).
      {"1994 separate high",
       {.law = 1994, .mstat = 6, .agi = 60000, .almtax = 1, .alminy = 300000}, 16125.000240281224},
      // Tentative tax below the tax: no minimum tax. 2012 single 60000: 300 +
      // 2000 + 550 + phase-out 21 = 2871, no credit above 58501. Prefs 40000,
      // exemption 33750, line 11 6250, line 12 0.26s x 6250 = 1624.99994;
      // min(0.19s x that = 308.75, 0.05s x 40000 = 2000.00003) < 2871.
      {"below the tax", {.law = 2012, .agi = 60000, .almtax = 1, .alminy = 40000}, 2871},
      // 2015 single, tax 19750 (see the recapture case): amt1 = 0.19s x
      // (200000 + 50000) = 47499.99940395355, amt2 = 0.055s x 1000000 =
      // 54999.999701976776: the tax becomes 47499.99940395355, no credit.
      {"2015 tentative above the tax",
       {.law = 2015, .agi = 300000, .almtax = 1, .alminy = 1000000, .tamt1 = 200000,
        .tamt2 = 50000}, 47499.99940395355},
      // amt1 = 0.19s x 50000 = 9499.99988079071 below 19750: unchanged.
      {"2015 tentative below the tax",
       {.law = 2015, .agi = 300000, .almtax = 1, .alminy = 1000000, .tamt1 = 50000}, 19750},
      // Prefs 30000 within the exemption 33750: line 11 is 0, no minimum tax
      // however large the federal tentative tax.
      {"2015 line 11 zero",
       {.law = 2015, .agi = 300000, .almtax = 1, .alminy = 30000, .tamt1 = 500000}, 19750},
  };
  for (const auto& c : cases) {
    const Result r = run_ct(c.u);
    EXPECT_NEAR(r.tax, c.tax, kTol) << c.name;
    EXPECT_EQ(r.calc.credit, 0) << c.name;
  }
}

TEST(CtIncomeTax, PropertyAndEarnedIncomeCredits) {
  struct Case {
    const char* name;
    Unit u;
    double tax, pcred, earncr;
  };
  const std::vector<Case> cases = {
      {"1995 no credit", {.law = 1995, .agi = 60000, .proptax = 500}, 2700.0001072883606, 0, 0},
      // 1996: 67.5 + 4.5% x 57750 = 2666.25; min(100, 500), no phase-out yet.
      {"1996", {.law = 1996, .agi = 60000, .proptax = 500}, 2566.25, 100, 0},
      // 1997: 187.5 + 4.5% x 53750 = 2606.25; phase-out from 52500: at 60000
      // 0.15 x 0.75 = 0.1125 lost; 215 x 0.8875 = 190.8125.
      {"1997 phasing", {.law = 1997, .agi = 60000, .proptax = 500}, 2415.4375, 190.8125, 0},
      // 1997 single at 112499: just inside the last interpolated class,
      // between 102500 (0.75) and 112500 (0.90), w = 0.9999: 0.899985 lost;
      // 215 x 0.100015 = 21.503225. Tax 187.5 + 4.5% x 106249 = 4968.705.
      {"1997 end of the phase-out", {.law = 1997, .agi = 112499, .proptax = 500},
       4968.705 - 21.503225, 21.503225, 0},
      // At 112500 = 52500 + 60000 the open row: all of it lost.
      {"1997 beyond the phase-out", {.law = 1997, .agi = 112500, .proptax = 500}, 4968.75, 0, 0},
      // 2017 single 60000 with a dependent: tax 2850 + 21 = 2871 less the
      // credit fraction 0.11 - 0.01 x 26699 / 26700 = 2583.898924719101;
      // property: from 49500, 60000 between 59500 (0.15) and 69500 (0.30),
      // w = 0.05: 0.1575 lost; 200 x 0.8425 = 168.5.
      {"2017 with a dependent", {.law = 2017, .depx = 1, .agi = 60000, .proptax = 500},
       2415.398924719101, 168.5, 0},
      {"2017 aged", {.law = 2017, .nold = 1, .agi = 60000, .proptax = 500}, 2415.398924719101,
       168.5, 0},
      {"2017 neither", {.law = 2017, .agi = 60000, .proptax = 500}, 2583.898924719101, 0, 0},
      // Head 29000: 10000 x 3% = 300 less b95h between 27501 (0.4) and 34001
      // (0.35), w = 1499 / 6500: 183.45923076923077; the credit 200 leaves 0
      // and keeps its full amount.
      {"credit above the tax", {.law = 2017, .mstat = 4, .depx = 1, .agi = 29000, .proptax = 1000},
       0, 200, 0},
      // 2011 single 20000: exemption 13000, 7000 x 3% = 210; b08s between
      // 19801 (0.4) and 21701 (0.35): 127.09973684210526; 30% of the federal
      // credit 3000 = 900 refunded: -772.9002631578948.
      {"2011 refundable", {.law = 2011, .agi = 20000, .earncr = 3000}, -772.9002631578948, 0, 900},
      {"2010 none", {.law = 2010, .agi = 20000, .earncr = 3000}, 127.09973684210526, 0, 0},
      // 2021 single 20000: exemption 15000, 5000 x 3% = 150; b16s between
      // 19801 (0.65) and 20301 (0.6), w = 0.398: 0.6301; 150 x 0.3699 =
      // 55.485; 30.5% of 1000 = 305 refunded.
      {"2021", {.law = 2021, .agi = 20000, .earncr = 1000}, 55.485 - 305, 0, 305},
  };
  for (const auto& c : cases) {
    const Result r = run_ct(c.u);
    EXPECT_NEAR(r.tax, c.tax, kTol) << c.name;
    EXPECT_NEAR(r.calc.pcred, c.pcred, kTol) << c.name;
    EXPECT_NEAR(r.calc.earncr, c.earncr, kTol) << c.name;
    EXPECT_NEAR(r.calc.credit, c.pcred + c.earncr, kTol) << c.name;
  }
}

// ------------------------------------------------------------ end to end

TEST(CtDriver, SingleWageEarner2019) {
  // Federal AGI = wages 50000. Exemption 15000 - (50000 - 30000) < 0: 0.
  // 3% x 10000 + 5% x 40000 = 2300; below 56500 no phase-out. Credit: b16s
  // between 33301 (0.11) and 60001 (0.10), w = 16699 / 26700:
  // 0.10374569288389513; 2300 x (1 - that) = 2061.3849063670414.
  auto e = testing::run_text("vorpelid year state mstat pwages\n1 2019 7 1 50000\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const std::vector<std::string> f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 5u) << rec;
  EXPECT_EQ(f[2], "7");
  EXPECT_EQ(f[4], "2061.38") << rec;  // state income tax
}

// From 2000, above the income limits, Connecticut taxes the lesser of 25
// percent of the benefits and 25 percent of the excess of income with half the
// benefits over the base amount. Dividends carry the reader's 0.001.
TEST(CtDriver, SocialSecurityAboveTheLimits2010) {
  testing::check_state_records(
      "year state mstat page sage intrec gssi",
      {
          // Couple 70 and 68, interest 60000, benefits 36000. Federal: excess
          // 60000.001 + 18000 - 32000 = 46000.001; taxable min(0.85 x 36000,
          // 0.85 x 34000.001 + 6000) = 30600 (single-precision 0.85). Kept:
          // 0.25 x min(36000, 46000.001) = 9000: AGI 69000.001. Exemption
          // 24000 - 21000.001 = 2999.999; taxable 66000.002: 600 + 46000.002
          // x 5% = 2900.0001. Credit: joint column between 52001 (0.11) and
          // 96001 (0.10), w = 16999.001 / 44000: 0.1061365907; 2900.0001 x
          // (1 - 0.1061365907) = 2592.20.
          {"couple", "2010 7 2 70 68 60000 36000", "2592.20"},
          // Single 70, interest 40000, benefits 30000: excess 40000.001 +
          // 15000 - 25000 = 30000.001; federal taxable 0.85 x 21000.001 + 4500
          // = 22350.00135. Kept 0.25 x min(30000, 30000.001) = 7500: AGI
          // 47500.001, no exemption (13000 - 21500.001 < 0). 300 + 37500.001
          // x 5% = 2175.00005; credit between 29101 (0.11) and 52001 (0.10),
          // w = 18399.001 / 22900: 0.1019655017; 2175.00005 x (1 -
          // 0.1019655017) = 1953.23.
          {"single", "2010 7 1 70 0 40000 30000", "1953.23"},
          // The same as a separate filer, base amount 0: federal taxable
          // 0.85 x 30000 = 25500.0007 (0.85 x 55000.001 is more). Kept 0.25 x
          // min(30000, 55000.001) = 7500: AGI 47500.001 again, no exemption
          // (12000 - 23500.001 < 0), tax 2175.00005. Credit: the separate
          // filer's column (the 1995 single one), between 27001 (0.11) and
          // 48001 (0.10), w = 20499.001 / 21000: 0.1002385710; 2175.00005 x
          // (1 - 0.1002385710) = 1956.98.
          {"separate", "2010 7 6 70 0 40000 30000", "1956.98"},
      });
}

}  // namespace
}  // namespace vorpel
