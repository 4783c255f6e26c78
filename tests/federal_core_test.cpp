#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/arith.h"
#include "core/run.h"
#include "core/stop.h"
#include "federal/nlaw.h"
#include "federal/payroll.h"

namespace vorpel {
namespace {

// ---------------------------------------------------------------- payroll tax

// Rates on wages (both shares) and on self-employment earnings, 1990 on except
// 2011-2012, built from the single-precision constants of the law.
const double ow = 2 * (S(0.0765f) - S(0.0145f));  // OASDI on wages, 0.124
const double hw = 2 * S(0.0145f);                 // HI on wages, 0.029
const double ob = S(0.153f) - S(0.029f);          // OASDI on self-employment
const double hb = S(0.029f);                      // HI on self-employment
const double ow11 = 2 * (S(0.0665f) - S(0.0145f));  // 2011-2012: employee share cut by 2 points
const double ob11 = S(0.133f) - S(0.029f);
const double ob89 = S(0.1302f) - S(0.029f);
const double se = S(0.9235f);  // self-employment earnings factor from 1990
const double amt = S(0.009f);  // additional Medicare tax rate

struct PayrollCase {
  const char* name;
  int lawyr;
  int mstat;
  double pwages, swages, schedc, sbusinc, setaxin, brk;
  std::vector<std::pair<F, double>> expect;
};

std::vector<PayrollCase> payroll_cases() {
  const double bus10k = 10000 * se;  // 9235.000014305115
  const double bus50k = 50000 * se;
  return {
      // Below the maximum: every dollar taxed at the full rates. Earner 2 has
      // nothing and is below the maximum too, so his next dollar bears the
      // same rates (0.153), on a single return as well.
      {"single 2019 wages 50000", 2019, 1, 50000, 0, 0, 0, 0, 0,
       {{F::fica, 50000 * ow + 50000 * hw},
        {F::hope, ow + hw},
        {F::life, ow + hw},
        {F::ficarw, 50000 * (ow + hw) / 50000},
        {F::ssearn, 50000},
        {F::sstax1, 50000 * hw + 50000 * ow},
        {F::sstax2, 0},
        {F::ssmed, 0.5 * (50000 * ow + 50000 * hw)},
        {F::setax, 0},
        {F::addmtx, 0},
        {F::rmear, 0}}},
      // Wages equal to the maximum (132900 in 2019): OASDI capped, its
      // marginal rate 0; HI still at the margin.
      {"wages at the maximum", 2019, 1, 132900, 0, 0, 0, 0, 0,
       {{F::fica, 132900 * ow + 132900 * hw}, {F::hope, hw}, {F::ficarw, 132900 * hw / 132900}}},
      // Wages 100000 below the maximum, self-employment 50000 x 0.9235 on top:
      // self-employment OASDI only on the room 132900 - 100000 = 32900,
      // OASDI margin 0; the self-employment tax takes 12.4% of that room and
      // 2.9% of all earnings.
      {"wages plus self-employment across the maximum", 2019, 1, 100000, 0, 50000, 0, 0, 0,
       {{F::fica, (100000 * ow + 32900 * ob) + (100000 * hw + hb * bus50k)},
        {F::hope, hw},
        {F::ssearn, 100000 + bus50k},
        {F::setax, 32900 * S(0.124f) + bus50k * S(0.029f)},
        {F::ssmed, 0.5 * (100000 * ow + 100000 * hw) + 32900 * ob + hb * bus50k}}},
      // Joint 2013, 300000 all earner 1: threshold 250000, additional tax
      // 0.009s x 50000, all of it on earner 1's HI (his share of earnings is
      // 300000/300000); both earners' HI margins carry 0.009s.
      {"joint 2013 wages 300000", 2013, 2, 300000, 0, 0, 0, 0, 0,
       {{F::addmtx, amt * 50000},
        {F::rmear, 0.009},
        {F::fica, 113700 * ow + (300000 * hw + 300000 * (amt * 50000) / 300000)},
        {F::hope, hw + amt},
        {F::life, ow + (hw + amt)},
        {F::sstax1, (300000 * hw + 300000 * (amt * 50000) / 300000) + 113700 * ow},
        {F::ssmed, 0.5 * (113700 * ow + 300000 * hw) + amt * 50000}}},
      // Separate 2014: threshold 250000 / 2 = 125000, additional tax on 5000;
      // maximum 117000.
      {"separate 2014 wages 130000", 2014, 6, 130000, 0, 0, 0, 0, 0,
       {{F::addmtx, amt * 5000},
        {F::fica, 117000 * ow + (130000 * hw + 130000 * (amt * 5000) / 130000)},
        {F::hope, hw + amt},
        {F::life, ow + (hw + amt)}}},
      // 1989: business income counts in full, at the 1989 rates; the
      // self-employment tax is that tax of the year (13.02 percent, the
      // credit of 2 points taken), all of the payroll tax.
      {"business income 1989", 1989, 1, 0, 0, 10000, 0, 0, 0,
       {{F::ssearn, 10000},
        {F::fica, ob89 * 10000 + hb * 10000},
        {F::setax, ob89 * 10000 + hb * 10000}}},
      // 1990: it counts as 10000 x 0.9235s = 9235.000014305115.
      {"business income 1990", 1990, 1, 0, 0, 10000, 0, 0, 0,
       {{F::ssearn, 9235.000014305115},
        {F::fica, ob * bus10k + hb * bus10k},
        {F::setax, bus10k * S(0.124f) + bus10k * S(0.029f)}}},
      // Self-employment earnings implied by a given self-employment tax.
      // 2020: 1000 is below 0.153s x 137700, so 1000 / 0.1412955s.
      {"setaxin 2020", 2020, 1, 0, 0, 0, 0, 1000, 0,
       {{F::sey, 1000 / 0.14129549264907837}, {F::fica, 0}}},
      // 2020: 25000 is above 0.153s x 137700 (21068.1): the OASDI part is capped.
      {"setaxin 2020 above the maximum", 2020, 1, 0, 0, 0, 0, 25000, 0,
       {{F::sey, (25000 - S(0.124f) * 137700) / 0.02678149938583374}}},
      // 2011: the reduced rate, 1000 / 0.1228255s.
      {"setaxin 2011", 2011, 1, 0, 0, 0, 0, 1000, 0, {{F::sey, 1000 / 0.1228255033493042}}},
      // Surtax above brk = 100000 on earner 1's 150000 (below the 2023
      // maximum 160200): 50000 x owrate in fica, fica1 and sstax1.
      {"brk 100000, wages below the maximum", 2023, 1, 150000, 0, 0, 0, 0, 100000,
       {{F::fica, 150000 * ow + 150000 * hw + 50000 * ow},
        {F::sstax1, 150000 * hw + 150000 * ow + 50000 * ow},
        {F::hope, ow + hw}}},
      // Above the 2019 maximum the OASDI margin would be 0; the surtax makes
      // it owrate again.
      {"brk 100000, wages above the maximum", 2019, 1, 150000, 0, 0, 0, 0, 100000,
       {{F::fica, 132900 * ow + 150000 * hw + 50000 * ow}, {F::hope, ow + hw}}},
      // 2011 and 2012: OASDI 2 x (0.0665s - 0.0145s) on wages and
      // 0.133s - 0.029s on self-employment earnings.
      {"2011 wages", 2011, 1, 50000, 0, 0, 0, 0, 0,
       {{F::fica, 50000 * ow11 + 50000 * hw}, {F::hope, ow11 + hw}}},
      {"2012 wages and self-employment", 2012, 1, 50000, 0, 10000, 0, 0, 0,
       {{F::fica, (50000 * ow11 + ob11 * bus10k) + (50000 * hw + hb * bus10k)}}},
      // Joint 2019: spouse's business income is hers alone; 2.9% of each
      // earner's self-employment earnings; the couple's rate weighted by
      // earnings 40000 and 30000 + bus.
      {"joint 2019 spouse business income", 2019, 2, 40000, 30000, 0, 10000, 0, 0,
       {{F::fica, (40000 * ow + (30000 * ow + ob * bus10k)) +
                      (40000 * hw + (30000 * hw + hb * bus10k))},
        {F::sstax1, 40000 * hw + 40000 * ow},
        {F::sstax2, ((30000 * hw + hb * bus10k) + (30000 * ow + ob * bus10k)) +
                        bus10k * S(0.124f) + bus10k * S(0.029f)},
        {F::setax, bus10k * S(0.124f) + bus10k * S(0.029f)},
        {F::ficarw, 40000 * (ow + hw) / (70000 + bus10k) +
                        (30000 + bus10k) * (ow + hw) / (70000 + bus10k)}}},
  };
}

TEST(Payroll, CasesOfTheLaw) {
  for (const PayrollCase& c : payroll_cases()) {
    vorpel::Run run;
    TaxUnit data;
    data[U::mstat] = c.mstat;
    data[U::pwages] = c.pwages;
    data[U::swages] = c.swages;
    data[U::wages] = c.pwages + c.swages;
    data[U::schedc] = c.schedc;
    data[U::sbusinc] = c.sbusinc;
    data[U::setaxin] = c.setaxin;
    run.psubr.extnd[ext::brk] = c.brk;
    sstax(run, data, c.lawyr);
    for (const auto& [slot, value] : c.expect)
      EXPECT_EQ(run.comnew[slot], value) << c.name << ", slot " << static_cast<int>(slot);
  }
}

TEST(Payroll, RatesAreTheLawsPercentages) {
  // The widened single-precision constants are close to, not equal to, the
  // statutory rates.
  EXPECT_NEAR(ow + hw, 0.153, 1e-8);
  EXPECT_NE(ow + hw, 0.153);
  EXPECT_NEAR(ow11 + hw, 0.133, 1e-8);
  EXPECT_EQ(S(0.0267815f), 0.02678149938583374);
  EXPECT_EQ(S(0.1412955f), 0.14129549264907837);
  EXPECT_EQ(S(0.1228255f), 0.1228255033493042);
  EXPECT_EQ(S(0.9235f), 9235.000014305115 / 10000);
}

TEST(Payroll, NoEarningsNoTax) {
  vorpel::Run run;
  TaxUnit data;
  data[U::mstat] = 1;
  sstax(run, data, 1975);
  EXPECT_EQ(run.comnew[F::fica], 0);
  EXPECT_EQ(run.comnew[F::setax], 0);
  // 1975: trate 0.0585s, hrate 0.009s: the earner's next dollar.
  EXPECT_EQ(run.comnew[F::hope], 2 * (S(0.0585f) - S(0.009f)) + 2 * S(0.009f));
  // No wages: a dollar of wages on a return other than joint is all the
  // taxpayer's.
  EXPECT_EQ(run.comnew[F::ficarw], run.comnew[F::hope]);
}

// ------------------------------------------------------------------ helpers

TEST(Helpers, Twn) {
  vorpel::Run run;
  EXPECT_EQ(twn(run, 5, 0, 10), 5);
  EXPECT_EQ(twn(run, -3, 0, 10), 0);
  EXPECT_EQ(twn(run, 12, 0, 10), 10);
  EXPECT_EQ(twn(run, 10, 10, 10), 10);
  EXPECT_EQ(run.out.text(), "");

  // A reversed range: the line names a, amin, amax, the record and the
  // state of the run's tax-unit record, each in a 12-character field with
  // five significant digits, and amin comes back.
  run.data[U::vorpelid] = 17;
  run.data[U::state] = 5;
  EXPECT_EQ(twn(run, 5, 10, 0), 10);
  EXPECT_EQ(run.out.text(), std::string(" Error in TWN") + "  5.0000    " + "  10.000    " +
                                "  0.0000    " + "  17.000    " + "  5.0000    " + "\n");
  run.out.clear_text();
  // Outside 0.1 to 100000: exponent notation.
  EXPECT_EQ(twn(run, -3.14159, 250000, 0.05), 250000);
  EXPECT_EQ(run.out.text(), std::string(" Error in TWN") + " -3.1416    " + " 0.25000E+06" +
                                " 0.50000E-01" + "  17.000    " + "  5.0000    " + "\n");
  EXPECT_EQ(run.err.text(), "");
}

TEST(Helpers, Filing) {
  struct {
    int mstat;
    double expect;
  } cases[] = {{1, 1}, {2, 2}, {3, 4}, {4, 3}, {5, 2}, {6, 4}, {7, 3}, {0, 1}, {-1, 1}, {8, 1}};
  for (auto c : cases) EXPECT_EQ(filing(c.mstat, 1, 2, 3, 4), c.expect) << c.mstat;
  // The amounts are single precision: 0.1 comes back as its float value.
  EXPECT_EQ(filing(1, 0.1, 0.2, 0.3, 0.4), 0.10000000149011612);
  EXPECT_EQ(filing(2, 0.1, 0.2, 0.3, 0.4), static_cast<double>(0.2f));
}

TEST(Helpers, In) {
  EXPECT_TRUE(in(1987, 1987, 1990));
  EXPECT_TRUE(in(1990, 1987, 1990));
  EXPECT_FALSE(in(1991, 1987, 1990));
  EXPECT_FALSE(in(1986, 1987, 1990));
  EXPECT_FALSE(in(1988, 1990, 1987));
}

// --------------------------------------------------------------- dispatcher

// Era calculators that leave a mark of which one ran and of what it saw.
void mark60(Run& r, TaxUnit& d, int) { r.comnew[F::tax] = 60, r.comnew[F::agi] = d[U::wages]; }
void mark79(Run& r, TaxUnit& d, int) { r.comnew[F::tax] = 79, r.comnew[F::agi] = d[U::wages]; }
void mark87(Run& r, TaxUnit& d, int) { r.comnew[F::tax] = 87, r.comnew[F::agi] = d[U::wages]; }
constexpr EraCalculators kMarks{mark60, mark79, mark87};

TaxUnit single_earner(double wages) {
  TaxUnit data;
  data[U::mstat] = 1;
  data[U::wages] = wages;
  data[U::pwages] = wages;
  data[U::datayr] = 2019;
  data[U::vorpelid] = 17;
  return data;
}

TEST(Nlaw, RoutesByEra) {
  const std::pair<int, double> cases[] = {{1960, 60}, {1976, 60}, {1977, 79},
                                          {1986, 79}, {1987, 87}, {2023, 87}};
  for (auto [year, era] : cases) {
    vorpel::Run run;
    TaxUnit data = single_earner(50000);
    nlaw(run, data, year, kMarks);
    EXPECT_EQ(run.comnew[F::tax], era) << year;
    EXPECT_GT(run.comnew[F::fica], 0) << year;  // the payroll tax ran first
    EXPECT_EQ(run.out.text(), "") << year;
  }
  // The era calculators of the program are wired in.
  for (int year : {1960, 1980, 2023}) {
    vorpel::Run run;
    TaxUnit data = single_earner(50000);
    EXPECT_NO_THROW(nlaw(run, data, year)) << year;
  }
}

TEST(Nlaw, LawYearOutsideTheRangeStops) {
  for (int year : {1959, 2024}) {
    vorpel::Run run;
    TaxUnit data = single_earner(50000);
    run.comnew[F::tax] = 1;
    try {
      nlaw(run, data, year, kMarks);
      ADD_FAILURE() << "no stop for " << year;
    } catch (const Stop& s) {
      EXPECT_EQ(s.code, 666);
    }
    // A blank, the text, the year in 11 columns, the text; on standard output.
    EXPECT_EQ(run.out.text(), std::string(" LAWYR ") + " " + "       " + std::to_string(year) +
                                  " " + "  must be in range [1960 .. 2023]\n");
    EXPECT_EQ(run.comnew[F::tax], 0);  // cleared; nothing computed
    EXPECT_EQ(run.comnew[F::fica], 0);
  }
}

TEST(Nlaw, FilingStatusOutsideOneToSevenIsReportedAndGoesOn) {
  for (double code : {0.0, 8.0, -1.0}) {
    vorpel::Run run;
    TaxUnit data = single_earner(50000);
    data[U::mstat] = code;
    nlaw(run, data, 2019, kMarks);
    const std::string value = code == 0 ? "          0" : code == 8 ? "          8" : "         -1";
    EXPECT_EQ(run.out.text(), std::string(" Marital Status must be in range [1..7] \n") +
                                  " Year" + " " + "  2019.0000000000000     " + " " + " Value" +
                                  " " + value + " " + " Record" + " " +
                                  "  17.000000000000000     " + "\n")
        << code;
    EXPECT_EQ(run.comnew[F::tax], 87);  // the calculation went on
  }
  for (double code : {1.0, 2.0, 2.9, 5.0, 7.0, 7.5}) {
    vorpel::Run run;
    TaxUnit data = single_earner(50000);
    data[U::mstat] = code;
    nlaw(run, data, 2019, kMarks);
    EXPECT_EQ(run.out.text(), "") << code;
  }
}

TEST(Nlaw, ExcludedSlotIsZeroForTheIncomeTaxOnly) {
  struct {
    double exslot;
    double seen;  // wages the era calculator saw
  } cases[] = {{11, 0}, {11.7, 0}, {0, 50000}, {-5, 50000}, {256, 50000}, {1e12, 50000}};
  for (auto c : cases) {
    vorpel::Run run;
    run.psubr.extnd[ext::exslot] = c.exslot;
    TaxUnit data = single_earner(50000);
    nlaw(run, data, 2019, kMarks);
    EXPECT_EQ(run.comnew[F::agi], c.seen) << c.exslot;
    EXPECT_EQ(run.comnew[F::fica], 50000 * ow + 50000 * hw) << c.exslot;  // wages counted
    EXPECT_EQ(data[U::wages], 50000) << c.exslot;                         // restored
  }
}

void taxinc_zero(Run& r, TaxUnit&, int) { r.comnew[F::taxinc] = 0, r.comnew[F::regrat] = 0.25; }
void taxinc_small(Run& r, TaxUnit&, int) { r.comnew[F::taxinc] = 0.001, r.comnew[F::regrat] = 0.25; }

TEST(Nlaw, RegularRateClearedAtZeroTaxableIncome) {
  vorpel::Run run;
  TaxUnit data = single_earner(50000);
  nlaw(run, data, 2019, {taxinc_zero, taxinc_zero, taxinc_zero});
  EXPECT_EQ(run.comnew[F::regrat], 0);
  nlaw(run, data, 2019, {taxinc_small, taxinc_small, taxinc_small});
  EXPECT_EQ(run.comnew[F::regrat], 0.25);
}

TEST(Nlaw, StartsFromAClearedRecordAndWritesTheRunsRecord) {
  vorpel::Run run;
  run.comnew[F::statax] = 123;
  run.comnew.at(255) = 1;
  run.data = single_earner(1000);
  TaxUnit copy = single_earner(50000);  // a state routine's own copy
  nlaw(run, copy, 2019, kMarks);
  EXPECT_EQ(run.comnew[F::statax], 0);
  EXPECT_EQ(run.comnew.at(255), 0);
  EXPECT_EQ(run.comnew[F::fica], 50000 * ow + 50000 * hw);  // from the copy
  EXPECT_EQ(run.comnew[F::agi], 50000);
}

}  // namespace
}  // namespace vorpel
