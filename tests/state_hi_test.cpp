#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "driver_testutil.h"
#include "state_case.h"
#include "state_records.h"
#include "state/states.h"

namespace vorpel {
namespace {

// A unit as the Hawaii routine sees it: the private copies of the records.
struct Unit {
  TaxUnit data;
  FedResult comnew;
};

// A return with filing status mstat, txp taxpayers, depx dependents and
// federal adjusted gross income agi; nothing else.
Unit unit(int mstat, double txp, double depx, double agi) {
  Unit u;
  u.data[U::mstat] = mstat;
  u.data[U::txp] = txp;
  u.data[U::depx] = depx;
  u.data[U::state] = 12;
  u.comnew[F::agi] = agi;
  return u;
}

struct Result {
  double tax;
  StateBlock calc;
};

Result hawaii(Unit u, int law) {
  vorpel::Run run;
  Result r{};
  r.tax = testing::call_state(hitax, run, u.data, u.comnew, law, r.calc);
  EXPECT_EQ(run.err.text(), "");
  EXPECT_EQ(run.out.text(), "");
  return r;
}

// ------------------------------------------------------ tax by the schedules

struct TaxCase {
  const char* name;
  int law;
  int mstat;
  double txp, depx, agi;
  double taxinc, tax, rt;
};

TEST(HawaiiTax, SchedulesByYearAndFilingStatus) {
  // The 2018-2021 others' table below 48000: 2400 x 1.4% + 2400 x 3.2% +
  // 4800 x (5.5% + 6.4% + 6.8% + 7.2%) + 12000 x 7.6% = 33.6 + 76.8 + 264 +
  // 307.2 + 326.4 + 345.6 + 912 = 2265.6 at 36000.
  const std::vector<TaxCase> cases = {
      // 2021 single, 50000: exemption 1144, standard deduction 2200, taxable
      // 46656; 2265.6 + 10656 x 7.9% = 2265.6 + 841.824. The food credit of
      // single filers ends at 29999.
      {"2021 single", 2021, 1, 1, 0, 50000, 46656, 3107.424, 0.079},
      // Joint: 100000 - 2 x 1144 - 4400 = 93312; twice the tax of 46656.
      {"2021 joint splits", 2021, 2, 2, 0, 100000, 93312, 2 * 3107.424, 0.079},
      // Separate: the single table on the whole 46656 (2200 standard); its
      // food credit table (fd16) ends at 49999.
      {"2021 separate", 2021, 6, 1, 0, 50000, 46656, 3107.424, 0.079},
      // Head of household, 45000, one dependent: 45000 - 2288 - 3212 = 39500
      // on the heads' table: 3600 x 1.4% + 3600 x 3.2% + 7200 x (5.5% + 6.4%
      // + 6.8% + 7.2%) = 50.4 + 115.2 + 1864.8 = 2030.4 at 36000, + 3500 x
      // 7.6% = 266 -> 2296.4. Food credit fd16 at 45000: w = 5001 / 10000,
      // 45 x 0.4999 + 35 x 0.5001 = 39.999 per person, x 2 = 79.998.
      {"2021 head of household", 2021, 4, 1, 1, 45000, 39500, 2296.4 - 79.998, 0.076},
      // 1987 single: 10000 - 1040 - 1000 = 7960 on stab87 (2.25% first, as
      // on the heads' table): 22.5 + 42.5 + 62.5 + 145 + 2960 x 8.25% =
      // 244.2 -> 516.7. Credits: general 1, excise ex80 at 10000 (next
      // threshold 11000, w = 0) 24, food 45: 70.
      {"1987 single first rate 2.25", 1987, 1, 1, 0, 10000, 7960, 516.7 - 70, 0.0825},
      // 1977 head of household, one dependent, 12000: 12000 - 2 x 750 -
      // 1000 = 9500 on htab77: 11.25 + 13.75 + 19.5 + 20.5 + 55 + 132 +
      // 4500 x 7.9% = 607.5. Excise ex77 at 12000 (w = 0): 14 x 1.
      {"1977 head of household", 1977, 4, 1, 1, 12000, 9500, 607.5 - 14, 0.079},
      // 2001 joint, 40000: 40000 - 2080 - 1900 = 36020, half 18010 on the
      // 1999 tops with the 2001 rates: 30 + 74 + 256 + 276 + 292 + 2010 x
      // 7.6% = 1080.76, doubled 2161.52. General credit 1 per person: 2.
      {"2001 joint", 2001, 2, 2, 0, 40000, 36020, 2161.52 - 2, 0.076},
      // 2012 head of household, 400000: exemptions phased out (101 steps),
      // 400000 - 2920 = 397080 on htab09: 2030.4 + 18000 x 7.6% + 18000 x
      // 7.9% + 153000 x 8.25% + 37500 x 9% + 37500 x 10% + 97080 x 11% =
      // 2030.4 + 1368 + 1422 + 12622.5 + 3375 + 3750 + 10678.8 = 35246.7.
      {"2012 top brackets", 2012, 4, 1, 0, 400000, 397080, 35246.7, 0.11},
      // 2016 single, 200000: 200000 - 1144 - 2200 = 196656 on the 2007
      // table: 2265.6 + 12000 x 7.9% = 3213.6 at 48000, + 148656 x 8.25% =
      // 12264.12 -> 15477.72.
      {"2016 on the 2007 table", 2016, 1, 1, 0, 200000, 196656, 15477.72, 0.0825},
      // 2018 the same on the 2009 table: 3213.6 + 102000 x 8.25% + 25000 x
      // 9% + 21656 x 10% = 3213.6 + 8415 + 2250 + 2165.6 = 16044.2.
      {"2018 on the 2009 table", 2018, 1, 1, 0, 200000, 196656, 16044.2, 0.10},
  };
  for (const auto& c : cases) {
    const Result r = hawaii(unit(c.mstat, c.txp, c.depx, c.agi), c.law);
    EXPECT_NEAR(r.calc.taxinc, c.taxinc, 1e-9) << c.name;
    EXPECT_NEAR(r.tax, c.tax, 1e-9) << c.name;
    EXPECT_NEAR(r.calc.rt, c.rt, 1e-15) << c.name;
    EXPECT_EQ(r.calc.pcred, 0) << c.name;
  }
}

// ------------------------------------------------- one member of the block

struct MemberCase {
  const char* name;
  int law;
  std::function<void(Unit&)> setup;
  double StateBlock::*member;
  double expected;
};

void check_members(const std::vector<MemberCase>& cases) {
  for (const auto& c : cases) {
    Unit u = unit(1, 1, 0, 0);
    c.setup(u);
    const Result r = hawaii(u, c.law);
    EXPECT_NEAR(r.calc.*c.member, c.expected, 1e-9) << c.name;
  }
}

// Single with federal adjusted gross income agi.
std::function<void(Unit&)> single(double agi, std::function<void(Unit&)> more = {}) {
  return [=](Unit& u) {
    u.comnew[F::agi] = agi;
    if (more) more(u);
  };
}

TEST(HawaiiTax, Exemptions) {
  const double e = 1040;  // per person up to 2012
  const std::vector<MemberCase> cases = {
      {"at the threshold", 2012, single(119963), &StateBlock::exemp, e},
      // One dollar above: int(1 / 2500 + 1) = 1 step of 2%.
      {"first step", 2012, single(119964), &StateBlock::exemp, e - e * S(0.02f) * 1},
      // 5000 above: int(2 + 1) = 3 steps.
      {"5000 above", 2012, single(119963 + 5000), &StateBlock::exemp, e - e * S(0.02f) * 3},
      // 122500 above: int(49 + 1) = 50 steps; the single-precision 2% x 50
      // falls just short of 1, leaving 2.3e-5.
      {"fiftieth step", 2012, single(119963 + 122500), &StateBlock::exemp, e - e * S(0.02f) * 50},
      {"fifty-first step", 2012, single(119963 + 125000), &StateBlock::exemp, 0},
      // Separate: threshold 1.5 x 119963 / 2 = 89972.25, steps of 1250;
      // 1250 above: int(1 + 1) = 2 steps.
      {"separate steps of 1250", 2010,
       [](Unit& u) {
         u.data[U::mstat] = 6;
         u.comnew[F::agi] = 89972.25 + 1250;
       },
       &StateBlock::exemp, e - e * S(0.02f) * 2},
      // Head of household, 1.25 x 119963 = 149953.75; 2500.5 above: 2 steps
      // of the two exemptions of 2015, 2 x 1144.
      {"head of household", 2015,
       [](Unit& u) {
         u.data[U::mstat] = 4;
         u.data[U::depx] = 1;
         u.comnew[F::agi] = 149953.75 + 2500.5;
       },
       &StateBlock::exemp, 2288 - 2288 * S(0.02f) * 2},
      // Joint: 1.5 x 119963 = 179944.5 for the couple.
      {"joint below its threshold", 2009,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.comnew[F::agi] = 179944.5;
       },
       &StateBlock::exemp, 2080},
      {"no phase-out from 2016", 2016, single(300000), &StateBlock::exemp, 1144},
      // The aged count once more: 1144 x (1 + 0 + 1).
      {"aged", 2021, single(20000, [](Unit& u) { u.data[U::nold] = 1; }), &StateBlock::exemp, 2288},
      {"blind and aged", 2021,
       single(20000,
              [](Unit& u) {
                u.data[U::blnd] = 1;
                u.data[U::nold] = 1;
              }),
       &StateBlock::exemp, 8040},
      {"blind and two aged", 2021,
       single(20000,
              [](Unit& u) {
                u.data[U::blnd] = 1;
                u.data[U::nold] = 2;
              }),
       &StateBlock::exemp, 9080},
      {"two blind", 2021, single(20000, [](Unit& u) { u.data[U::blnd] = 2; }), &StateBlock::exemp,
       14000},
      {"dependent filer", 2021, single(20000, [](Unit& u) { u.data[U::depfiler] = 1; }),
       &StateBlock::exemp, 0},
  };
  check_members(cases);
}

TEST(HawaiiTax, Income) {
  const std::vector<MemberCase> cases = {
      // 40000 - 5000 taxable benefits + 10200 unemployment left out
      // federally - 1000 other pensions.
      {"2020 adds unemployment", 2020,
       single(40000,
              [](Unit& u) {
                u.comnew[F::ssagi] = 5000;
                u.data[U::ui] = 10200;
                u.data[U::othpens] = 1000;
              }),
       &StateBlock::agi, 44200},
      // 2019: the unemployment stays as federal income has it.
      {"2019 does not", 2019,
       single(40000,
              [](Unit& u) {
                u.comnew[F::ssagi] = 5000;
                u.data[U::ui] = 10200;
                u.data[U::othpens] = 1000;
              }),
       &StateBlock::agi, 34000},
      // Non-itemizers deduct cash gifts: up to 300 in 2020.
      {"2020 gifts", 2020, single(50000, [](Unit& u) { u.data[U::cash] = 500; }), &StateBlock::agi,
       49700},
      // 2021 up to 600.
      {"2021 gifts", 2021, single(50000, [](Unit& u) { u.data[U::cash] = 700; }), &StateBlock::agi,
       49400},
      // 2021 separate: up to 600 / 2, here all of 200.
      {"2021 separate gifts", 2021,
       single(50000,
              [](Unit& u) {
                u.data[U::mstat] = 6;
                u.data[U::cash] = 200;
              }),
       &StateBlock::agi, 49800},
      // An itemizer (3000 above the 2200 standard deduction) keeps income.
      {"2021 itemizer gifts", 2021,
       single(50000,
              [](Unit& u) {
                u.data[U::cash] = 700;
                u.comnew[F::deducp] = 3000;
              }),
       &StateBlock::agi, 50000},
      // 50000 - 600 - 1144 - 2200.
      {"2021 gifts lower taxable income", 2021,
       single(50000, [](Unit& u) { u.data[U::cash] = 700; }), &StateBlock::taxinc, 46056},
  };
  check_members(cases);
}

TEST(HawaiiTax, Deductions) {
  const std::vector<MemberCase> cases = {
      {"1980 standard at most 10%", 1980, single(5000), &StateBlock::stded, S(0.1f) * 5000},
      // 1983: 800 + 0.25 x 400 = 900, then both above the 800 standard:
      // standard 100, itemized 3000 - 800 = 2200.
      {"1983 standard above the zero bracket", 1983,
       single(20000,
              [](Unit& u) {
                u.comnew[F::deducp] = 3000;
                u.data[U::cash] = 400;
              }),
       &StateBlock::stded, 100},
      {"1983 itemized above the zero bracket", 1983,
       single(20000,
              [](Unit& u) {
                u.comnew[F::deducp] = 3000;
                u.data[U::cash] = 400;
              }),
       &StateBlock::xitded, 2200},
      // 1986: 800 + 400 gifts, less 800.
      {"1986 gifts", 1986, single(20000, [](Unit& u) { u.data[U::noncash] = 400; }),
       &StateBlock::stded, 400},
      {"1999 standard pass", 1999,
       single(30000,
              [](Unit& u) {
                u.comnew[F::deducp] = 5000;
                u.data[U::ided] = -2;
              }),
       &StateBlock::xitded, 0},
      {"1999 itemizing pass", 1999,
       single(30000,
              [](Unit& u) {
                u.comnew[F::deducp] = 5000;
                u.data[U::ided] = -1;
              }),
       &StateBlock::xitded, 5000},
      // 30000 - 1040 - 1500.
      {"1999 standard pass taxable", 1999,
       single(30000,
              [](Unit& u) {
                u.comnew[F::deducp] = 5000;
                u.data[U::ided] = -2;
              }),
       &StateBlock::taxinc, 27460},
      {"2000 standard pass keeps itemized", 2000,
       single(30000,
              [](Unit& u) {
                u.comnew[F::deducp] = 5000;
                u.data[U::ided] = -2;
              }),
       &StateBlock::xitded, 5000},
      // 1995 joint above 100000: 3% of 100000 exceeds 80% of 1000.
      {"1995 limited to 80%", 1995,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.comnew[F::agi] = 200000;
         u.comnew[F::deducp] = 1000;
       },
       &StateBlock::xitded, 1000 - S(0.8f) * 1000},
      // Separate above 50000: 3% of 10000.
      {"1995 separate", 1995,
       [](Unit& u) {
         u.data[U::mstat] = 6;
         u.comnew[F::agi] = 60000;
         u.comnew[F::deducp] = 20000;
       },
       &StateBlock::xitded, 20000 - S(0.03f) * 10000},
      // 2007: two thirds of 3% of 30000; 2009 one third; 2010 none.
      {"2007 two thirds", 2007, single(130000, [](Unit& u) { u.comnew[F::deducp] = 20000; }),
       &StateBlock::xitded, 20000 - S(0.03f) * 30000 * 2 / 3},
      {"2009 one third", 2009, single(130000, [](Unit& u) { u.comnew[F::deducp] = 20000; }),
       &StateBlock::xitded, 20000 - S(0.03f) * 30000 / 3},
      {"2010 none", 2010, single(130000, [](Unit& u) { u.comnew[F::deducp] = 20000; }),
       &StateBlock::xitded, 20000},
      // 2012 joint, 300000: the larger of state tax 10000 and sales tax
      // 12000 out (above 200000), then 3% of 300000 - 166800; the cap of
      // 25000 per taxpayer is not reached.
      {"2012 joint state tax and limitation", 2012,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.comnew[F::agi] = 300000;
         u.comnew[F::deducp] = 60000;
         u.data[U::sttax] = 10000;
         u.data[U::salestax] = 12000;
       },
       &StateBlock::xitded, 48000 - S(0.03f) * 133200},
      // 2014: the sales tax no longer counts; 70000 - 3996 capped at 50000.
      {"2014 joint cap", 2014,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.comnew[F::agi] = 300000;
         u.comnew[F::deducp] = 80000;
         u.data[U::sttax] = 10000;
         u.data[U::salestax] = 12000;
       },
       &StateBlock::xitded, 50000},
      {"2016 no cap", 2016,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.comnew[F::agi] = 300000;
         u.comnew[F::deducp] = 80000;
         u.data[U::sttax] = 10000;
       },
       &StateBlock::xitded, 70000 - S(0.03f) * 133200},
      // Head of household above 150000: state tax out, capped at 37500.
      {"2012 head of household cap", 2012,
       [](Unit& u) {
         u.data[U::mstat] = 4;
         u.comnew[F::agi] = 160000;
         u.comnew[F::deducp] = 50000;
         u.data[U::sttax] = 5000;
       },
       &StateBlock::xitded, 37500},
      // Below 100000 a single filer keeps the state tax in.
      {"2015 single keeps state tax", 2015,
       single(90000,
              [](Unit& u) {
                u.comnew[F::deducp] = 20000;
                u.data[U::sttax] = 5000;
              }),
       &StateBlock::xitded, 20000},
      // From 2018 the federal deduction holds state and local taxes up to
      // 10000; Hawaii has no such cap: state tax 5000, property tax 8000,
      // mortgage 10000; federal 20000 plus the 3000 the cap left out.
      {"2019 taxes beyond the federal cap", 2019,
       single(90000,
              [](Unit& u) {
                u.comnew[F::deducp] = 20000;
                u.data[U::sttax] = 5000;
                u.data[U::proptax] = 8000;
                u.data[U::mortgage] = 10000;
              }),
       &StateBlock::xitded, 23000},
      // Above 100000 the state tax 9000 goes out, the whole property tax
      // stays: 20000 + 7000 - 9000 = 18000 (out of the capped 20000 it left
      // 11000, less than mortgage and property tax).
      {"2019 high income: state tax out, property tax in", 2019,
       single(150000,
              [](Unit& u) {
                u.comnew[F::deducp] = 20000;
                u.data[U::sttax] = 9000;
                u.data[U::proptax] = 8000;
                u.data[U::mortgage] = 10000;
              }),
       &StateBlock::xitded, 18000},
      // Medical expenses above 10% of 50000 replace the federal 2000:
      // 10000 - 5000 + 12000 - 2000.
      {"2019 medical floor", 2019,
       single(50000,
              [](Unit& u) {
                u.comnew[F::edical] = 2000;
                u.comnew[F::deducp] = 12000;
                u.data[U::medexp] = 10000;
              }),
       &StateBlock::xitded, 15000},
      // 2021 at 7.5%: 10000 - 3750 + 10000.
      {"2021 medical floor", 2021,
       single(50000,
              [](Unit& u) {
                u.comnew[F::edical] = 2000;
                u.comnew[F::deducp] = 12000;
                u.data[U::medexp] = 10000;
              }),
       &StateBlock::xitded, 16250},
      {"2017 medical needs an aged person", 2017,
       single(50000,
              [](Unit& u) {
                u.comnew[F::edical] = 2000;
                u.comnew[F::deducp] = 12000;
                u.data[U::medexp] = 10000;
              }),
       &StateBlock::xitded, 12000},
      {"2017 medical of the aged", 2017,
       single(50000,
              [](Unit& u) {
                u.comnew[F::edical] = 2000;
                u.comnew[F::deducp] = 12000;
                u.data[U::medexp] = 10000;
                u.data[U::nold] = 1;
              }),
       &StateBlock::xitded, 15000},
  };
  check_members(cases);
}

TEST(HawaiiTax, GainsAlternative) {
  // 2021 single, 100000 with 50000 long-term gains: taxable 96656. Regular:
  // 3213.6 at 48000 + 48656 x 8.25% = 4014.12 -> 7227.72. Alternative:
  // ordinary part max(24000, 46656) = 46656 taxed 3107.424, gains 50000 at
  // 7.25%.
  Unit u = unit(1, 1, 0, 100000);
  u.comnew[F::capgn] = 50000;
  Result r = hawaii(u, 2021);
  EXPECT_NEAR(r.tax, 3107.424 + S(0.0725f) * 50000, 1e-9);
  EXPECT_NEAR(r.calc.rt, 0.079, 1e-15);

  // Taxable income below brack: 40000 - 1144 - 16656 itemized = 22200, tax
  // 2400 x 1.4% + ... + 800 x 6.8% = 1008 at 19200, + 3000 x 7.2% = 1224.
  // The ordinary part is taken at 24000 (taxed 1353.6), so the regular tax
  // stands, but the rate is that at 24000, a top: the next bracket's 7.6%.
  u = unit(1, 1, 0, 40000);
  u.comnew[F::deducp] = 16656;
  u.comnew[F::capgn] = 5000;
  r = hawaii(u, 2021);
  EXPECT_NEAR(r.tax, 1224, 1e-9);
  EXPECT_NEAR(r.calc.rt, 0.076, 1e-15);

  // Head of household: brack 36000. Taxable 100000 - 1144 - 3212 = 95644
  // with 80000 gains: ordinary part 36000, taxed 2030.4; gains 59644.
  u = unit(4, 1, 0, 100000);
  u.comnew[F::capgn] = 80000;
  r = hawaii(u, 2021);
  EXPECT_NEAR(r.tax, 2030.4 + S(0.0725f) * 59644, 1e-9);
  EXPECT_NEAR(r.calc.rt, 0.076, 1e-15);

  // Joint: brack 24000 x 2; 200000 - 2288 - 4400 = 193312 with 150000
  // gains: ordinary part 48000, halves of 24000 taxed 1353.6, doubled.
  u = unit(2, 2, 0, 200000);
  u.comnew[F::capgn] = 150000;
  r = hawaii(u, 2021);
  EXPECT_NEAR(r.tax, 2 * 1353.6 + S(0.0725f) * 145312, 1e-9);

  // A short-term gain is ordinary income. The first single return with
  // 20000 of its 50000 gains short-term: the alternative taxes the
  // long-term 30000 at 7.25% and 96656 - 30000 = 66656 on the table: 3213.6
  // + 18656 x 8.25% = 4752.72. All 50000 short-term: the regular 7227.72.
  u = unit(1, 1, 0, 100000);
  u.comnew[F::capgn] = 50000;
  u.data[U::stcg] = 20000;
  u.data[U::ltcg] = 30000;
  r = hawaii(u, 2021);
  EXPECT_NEAR(r.tax, 4752.72 + S(0.0725f) * 30000, 1e-9);
  u.data[U::stcg] = 50000;
  u.data[U::ltcg] = 0;
  r = hawaii(u, 2021);
  EXPECT_NEAR(r.tax, 7227.72, 1e-9);
  // A short-term loss comes off the long-term gain: the gain in income
  // (here 30000 - 10000 = 20000) is all net capital gain. Ordinary part
  // 76656: 3213.6 + 28656 x 8.25% = 5577.72.
  u.comnew[F::capgn] = 20000;
  u.data[U::stcg] = -10000;
  u.data[U::ltcg] = 30000;
  r = hawaii(u, 2021);
  EXPECT_NEAR(r.tax, 5577.72 + S(0.0725f) * 20000, 1e-9);

  // Before 1987 the gain in income is what the federal deduction of 60% of
  // the net capital gain leaves: short-term 10000 and long-term 20000 give
  // 30000 - 12000 = 18000, of which the long-term 8000 takes the 7.25%.
  // 1985 single, AGI 118000: the deductions count only above the standard
  // 800 (none), exemption 1040: taxable 116960. stab77 to 30000: 11.25 +
  // 16.25 + 22.5 + 25 + 65 + 150 + 425 + 380 + 600 + 1050 = 2745, then 11%.
  // Regular 2745 + 86960 x 11% = 12310.6; alternative 2745 + 78960 x 11% =
  // 11430.6 and 8000 x 7.25% = 580: 12010.6, less the general credit of 1.
  u = unit(1, 1, 0, 118000);
  u.comnew[F::capgn] = 18000;
  u.data[U::stcg] = 10000;
  u.data[U::ltcg] = 20000;
  r = hawaii(u, 1985);
  EXPECT_NEAR(r.tax, 2745 + 78960 * 0.11 + S(0.0725f) * 8000 - 1, 1e-9);
}

TEST(HawaiiTax, ChildCareCredit) {
  const std::vector<MemberCase> cases = {
      // 1989: expenses up to 2400 x 2; rate 15 - (25000 - 21000) / 2000 = 13%.
      {"1989", 1989,
       [](Unit& u) {
         u.data[U::mstat] = 4;
         u.data[U::depx] = 3;
         u.data[U::dep13] = 3;
         u.comnew[F::agi] = 25000;
         u.data[U::childcare] = 6000;
       },
       &StateBlock::chcr, S(0.01f) * 13 * 4800},
      // 1989 at high income: floor of 10%.
      {"1989 floor", 1989,
       [](Unit& u) {
         u.data[U::depx] = 1;
         u.data[U::dep13] = 1;
         u.comnew[F::agi] = 80000;
         u.data[U::childcare] = 1000;
       },
       &StateBlock::chcr, S(0.01f) * 10 * 1000},
      // 2010 joint: 2400 for one child, then the lower earner's 1500; rate
      // 25 - (31500 - 22000) / 2000 = 20.25%.
      {"2010 joint lower earner", 2010,
       [](Unit& u) {
         u.data[U::mstat] = 2;
         u.data[U::txp] = 2;
         u.data[U::depx] = 1;
         u.data[U::dep13] = 1;
         u.data[U::pwages] = 30000;
         u.data[U::swages] = 1500;
         u.comnew[F::agi] = 31500;
         u.data[U::childcare] = 3000;
       },
       &StateBlock::chcr, S(0.01f) * 20.25 * 1500},
      // 2016: 2500 x 2, rate 25 - 15 = 10, raised to the floor of 15%.
      {"2016 floor", 2016,
       [](Unit& u) {
         u.data[U::depx] = 3;
         u.data[U::dep13] = 3;
         u.comnew[F::agi] = 100000;
         u.data[U::childcare] = 6000;
       },
       &StateBlock::chcr, S(0.01f) * 15 * 5000},
      // 2021: 25 - (45000 - 25000) / 5000 = 21%.
      {"2021", 2021,
       [](Unit& u) {
         u.data[U::depx] = 1;
         u.data[U::dep13] = 1;
         u.comnew[F::agi] = 45000;
         u.data[U::childcare] = 3000;
       },
       &StateBlock::chcr, S(0.01f) * 21 * 2500},
      // Only children under 13 count: of three dependents one is under 13,
      // so 2500 of the 3000 at 21%.
      {"2021 one child under 13", 2021,
       [](Unit& u) {
         u.data[U::depx] = 3;
         u.data[U::dep13] = 1;
         u.comnew[F::agi] = 45000;
         u.data[U::childcare] = 3000;
       },
       &StateBlock::chcr, S(0.01f) * 21 * 2500},
      // Dependents of 13 or over earn nothing.
      {"2021 no child under 13", 2021,
       [](Unit& u) {
         u.data[U::depx] = 2;
         u.comnew[F::agi] = 45000;
         u.data[U::childcare] = 3000;
       },
       &StateBlock::chcr, 0},
  };
  check_members(cases);
}

TEST(HawaiiTax, RefundableCreditsAndEarnedIncomeCredit) {
  // 1990 single renter, 5000: 5000 - 1040 - 1500 = 2460, tax 30 + 960 x 4%
  // = 68.4. Credits: general 60, renter 50, excise (below 6000) 55, food
  // 55: 220. The tax goes negative.
  Unit u = unit(1, 1, 0, 5000);
  u.data[U::rentpaid] = 2000;
  Result r = hawaii(u, 1990);
  EXPECT_NEAR(r.tax, 68.4 - 220, 1e-9);
  EXPECT_NEAR(r.calc.credit, 220, 1e-9);

  // The same unit as a dependent filer: no exemption (taxable 3500, tax 30
  // + 1000 x 4% + 1000 x 6% = 130), no excise, food or renter credit
  // (H.R.S. 235-55.7(b)): general 60 alone.
  u.data[U::depfiler] = 1;
  r = hawaii(u, 1990);
  EXPECT_NEAR(r.tax, 130 - 60, 1e-9);
  EXPECT_NEAR(r.calc.credit, 60, 1e-9);

  // 1996 aged couple renting, 20000: renter credit 50 for each of the 4
  // exemptions (2 taxpayers, each aged one once more) = 200, food 27 x 2 =
  // 54.
  u = unit(2, 2, 0, 20000);
  u.data[U::nold] = 2;
  u.data[U::rentpaid] = 5000;
  r = hawaii(u, 1996);
  EXPECT_NEAR(r.calc.credit, 254, 1e-9);

  // 1988: the renter credit needs income below 20000.
  u = unit(1, 1, 0, 20000);
  u.data[U::rentpaid] = 5000;
  r = hawaii(u, 1988);
  // General 1, excise ex88 at 20000 (next threshold 30000, w = 0) 15, food 45.
  EXPECT_NEAR(r.calc.credit, 61, 1e-9);

  // 2007 single, federal income 15000: 65 - 25 x 15000 / 30000 = 52.5;
  // low-income credit 10 (15000 to 20000).
  u = unit(1, 1, 0, 15000);
  r = hawaii(u, 2007);
  EXPECT_NEAR(r.calc.credit, 62.5, 1e-9);
  // 2007 head of household, 30000: 140 - 70 x 30000 / 60000 = 105.
  u = unit(4, 1, 1, 30000);
  r = hawaii(u, 2007);
  EXPECT_NEAR(r.calc.credit, 105, 1e-9);
  // 2007 joint, 30000: 160 - 90 x 30000 / 60000 = 115.
  u = unit(2, 2, 0, 30000);
  r = hawaii(u, 2007);
  EXPECT_NEAR(r.calc.credit, 115, 1e-9);
  // 2005: low-income credit 35 per person below 10000, general 1 each.
  u = unit(2, 2, 1, 9000);
  r = hawaii(u, 2005);
  EXPECT_NEAR(r.calc.credit, 3 * 35 + 3, 1e-9);

  // 2019 single, 15000: 15000 - 1144 - 2200 = 11656, tax 374.4 + 2056 x
  // 6.4% = 505.984. Food credit fds16 at 15000: w = 1 / 5000, 85 x 0.9998
  // + 70 x 0.0002 = 84.997. Earned income credit a fifth of 1000.
  u = unit(1, 1, 0, 15000);
  u.comnew[F::earncr] = 1000;
  r = hawaii(u, 2019);
  EXPECT_NEAR(r.tax, 505.984 - 84.997 - 200, 1e-9);
  EXPECT_NEAR(r.calc.earncr, 200, 1e-9);
  EXPECT_NEAR(r.calc.credit, 84.997 + 200, 1e-9);
  // A fifth of 3000 is more than the tax: the earned income credit is the
  // 505.984 of tax before the refundable food credit, which is paid on top.
  u.comnew[F::earncr] = 3000;
  r = hawaii(u, 2019);
  EXPECT_NEAR(r.tax, -84.997, 1e-9);
  EXPECT_NEAR(r.calc.earncr, 505.984, 1e-9);

  // 2019 renter, 5000: taxable 1656 at 1.4% = 23.184, all of it taken by
  // the earned income credit (a fifth of 500 is 100); the renter credit 50
  // and the food credit fds16 at 5000, 110 x 0.9998 + 100 x 0.0002 =
  // 109.998, are paid on top.
  u = unit(1, 1, 0, 5000);
  u.data[U::rentpaid] = 2000;
  u.comnew[F::earncr] = 500;
  r = hawaii(u, 2019);
  EXPECT_NEAR(r.tax, -50 - 109.998, 1e-9);
  EXPECT_NEAR(r.calc.earncr, 23.184, 1e-9);

  // 2017: no earned income credit yet.
  u = unit(1, 1, 0, 15000);
  u.comnew[F::earncr] = 1000;
  r = hawaii(u, 2017);
  EXPECT_EQ(r.calc.earncr, 0);
}

TEST(HawaiiTax, CreditsReadHawaiiOrFederalIncome) {
  struct Case {
    const char* name;
    int law;
    double fedagi, ssagi;
    double tax, credit;
  };
  const std::vector<Case> cases = {
      // 1990: Hawaii income 8000 - 2000 = 6000 reads the excise table: 6000
      // is the foot of the 8000 class, 55 (federal 8000 would give 45);
      // general 60, food 55: 170. Taxable 6000 - 1040 - 1500 = 3460: 30 + 40
      // + 960 x 6% = 127.6.
      {"1990 excise credit by Hawaii income", 1990, 8000, 2000, 127.6 - 170, 170},
      // 2012: the food credit reads federal income 15000, the foot of the
      // 20000 class: 65 (Hawaii income 10000 would give 75). Taxable 10000 -
      // 1040 - 2000 = 6960: 33.6 + 76.8 + 2160 x 5.5% = 229.2.
      {"2012 food credit by federal income", 2012, 15000, 5000, 229.2 - 65, 65},
  };
  for (const auto& c : cases) {
    Unit u = unit(1, 1, 0, c.fedagi);
    u.comnew[F::ssagi] = c.ssagi;
    const Result r = hawaii(u, c.law);
    EXPECT_NEAR(r.tax, c.tax, 1e-9) << c.name;
    EXPECT_NEAR(r.calc.credit, c.credit, 1e-9) << c.name;
  }
}

// Refundable credits and the nonrefundable earned income credit through the
// whole program (heads of household: single with dependents).
//  - 2018, one child, wages 12000: taxable 12000 - 2 x 1144 - 3212 = 6500 on
//    the heads' table: 3600 x 1.4% + 2900 x 3.2% = 50.4 + 92.8 = 143.2. The
//    federal credit is 3461 (34% of 12000 is more), a fifth 692.2, limited
//    to the 143.2 of tax. The food credit fd16 at 12000, w = 2001 / 5000:
//    100 x 0.5998 + 85 x 0.4002 = 93.997 a person, 187.994 for two, paid on
//    top: 143.2 - 143.2 - 187.994 = -187.99.
//  - 2019 couple, two children, wages 25000: taxable 25000 - 4 x 1144 -
//    4400 = 16024, twice the tax of 8012: 2 x (33.6 + 76.8 + 3212 x 5.5%) =
//    2 x 287.06 = 574.12. Federal credit 5828 - 0.2106 x (25000 - 24820) =
//    5790.092, a fifth 1158.0184, limited to 574.12. Food credit at 25000,
//    w = 5001 / 10000: 70 x 0.4999 + 55 x 0.5001 = 62.4985, x 4 = 249.994:
//    -249.99.
//  - 2019, two children aged 14, wages 40000, care 3000: taxable 40000 - 3 x
//    1144 - 3212 = 33356: 50.4 + 115.2 + 7200 x (5.5% + 6.4% + 6.8%) =
//    1512 at 28800, + 4556 x 7.2% = 328.032 -> 1840.032. Federal credit 5828
//    - 0.2106 x (40000 - 19030) = 1411.718, a fifth 282.3436. Food credit at
//    40000, w = 1 / 10000: 45 x 0.9999 + 35 x 0.0001 = 44.999, x 3 =
//    134.997. No child under 13, no care credit: 1840.032 - 282.3436 -
//    134.997 = 1422.69.
//  - The same with both children under 13: the care credit is 3000 x (25 -
//    (40000 - 25000) / 5000)% = 660: 1422.6914 - 660 = 762.69.
TEST(HawaiiTax, CreditsThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page sage depx dep13 dep17 dep18 pwages childcare",
      {
          {"2018 one child", "2018 12 1 30 0 1 1 1 1 12000 0", "-187.99"},
          {"2019 couple two children", "2019 12 2 30 30 2 2 2 2 25000 0", "-249.99"},
          {"2019 children aged 14", "2019 12 1 40 0 2 0 2 2 40000 3000", "1422.69"},
          {"2019 children under 13", "2019 12 1 40 0 2 2 2 2 40000 3000", "762.69"},
      });
}

// A 2021 single wage earner of 50000 through the whole program. The
// standard-deduction run stands federally. Pass 1: no itemized deductions,
// Hawaii tax 3107.424 (above). Pass 2: the federal itemized deductions are
// that state tax (the sales-tax estimate is far lower), more than the 2200
// standard deduction: taxable 50000 - 1144 - 3107.424 = 45748.576, tax
// 2265.6 + 9748.576 x 7.9% = 3035.737504. Pass 3: taxable 50000 - 1144 -
// 3035.737504 = 45820.262496, tax 2265.6 + 9820.262496 x 7.9% = 3041.40.
TEST(HawaiiTax, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat pwages idtl\n"
      "1 2021 12 1 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const std::vector<std::string> f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 5u) << rec;
  EXPECT_EQ(f[4], "3041.40") << rec;
}

}  // namespace
}  // namespace vorpel
