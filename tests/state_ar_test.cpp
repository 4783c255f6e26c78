#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/run.h"
#include "state/ar.h"
#include "state/states.h"
#include "driver_testutil.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using DataSlots = std::vector<std::pair<U, double>>;
using FedSlots = std::vector<std::pair<F, double>>;

struct Outcome {
  double tax;
  StateBlock calc;
  std::string messages;
};

// artax on a record of the given slots: a return of filing status mstat with
// txp taxpayers and the wages of each spouse; every other slot as listed.
Outcome arkansas(int law, int mstat, double pwages, double swages, const DataSlots& more,
                 const FedSlots& fed = {}) {
  TaxUnit data;
  FedResult comnew;
  data[U::mstat] = mstat;
  data[U::txp] = mstat == 2 ? 2 : 1;
  data[U::ided] = -2;
  data[U::pwages] = pwages;
  data[U::swages] = swages;
  data[U::wages] = pwages + swages;
  for (const auto& [slot, value] : more) data[slot] = value;
  for (const auto& [slot, value] : fed) comnew[slot] = value;
  const testing::StateCall r = testing::call_state(artax, data, comnew, law);
  return {r.tax, r.calc, r.out + r.err};
}

// -------------------------------------------- adjusted gross income

struct AgiCase {
  const char* name;
  int law, mstat;
  double wages;
  DataSlots data;
  FedSlots fed;
  double agi;
};

TEST(Arkansas, AdjustedGrossIncome) {
  const std::vector<AgiCase> cases = {
      // Up to 1990 a loss counts in full (fullcg), from 1991 as limited.
      {"1990 loss in full", 1990, 1, 0, {}, {{F::capgn, -3000}, {F::fullcg, -8000}}, -8000},
      {"1991 loss limited", 1991, 1, 0, {}, {{F::capgn, -3000}, {F::fullcg, -8000}}, -3000},
      // 0.7 x 10000 + 1000 = 8000.
      {"1999 on share of the long-term gain", 2005, 1, 0, {{U::stcg, 1000}, {U::ltcg, 10000}},
       {{F::capgn, 11000}}, 8000},
      // Short-term loss: 0.7 x (-1000 + 10000) = 6300.
      {"short-term loss shares", 2005, 1, 0, {{U::stcg, -1000}, {U::ltcg, 10000}},
       {{F::capgn, 9000}}, 6300},
      // A long-term loss beside a larger short-term gain: no net capital
      // gain, no share; the net gain 10000 - 4000 = 6000 in full.
      {"long-term loss not shared", 2010, 1, 0, {{U::stcg, 10000}, {U::ltcg, -4000}},
       {{F::capgn, 6000}}, 6000},
      // No positive federal gain: the federal amount.
      {"federal loss", 2005, 1, 0, {{U::ltcg, -5000}}, {{F::capgn, -3000}}, -3000},
      // From 2015 the net capital gain above 10000000 is exempt: 0.55 x
      // 10000000 = 5500000.
      {"2015 cap", 2015, 1, 0, {{U::ltcg, 30000000}}, {{F::capgn, 30000000}}, 5500000},
      // 0.7 x 30000000 = 21000000, no cap in 2014.
      {"2014 no cap", 2014, 1, 0, {{U::ltcg, 30000000}}, {{F::capgn, 30000000}}, 21000000},
      // 0.7 x 30000000 = 21000000, no cap in 2013.
      {"2013 no cap", 2013, 1, 0, {{U::ltcg, 30000000}}, {{F::capgn, 30000000}}, 21000000},
      // The retirement exclusion has no age test: 1995, pension 9000 less
      // min(9000, 6000 x 1) = 3000 at 65 and under 65 alike.
      {"1995 aged pension", 1995, 1, 0, {{U::pensions, 9000}, {U::nold, 1}}, {}, 3000},
      {"1995 pension under 65", 1995, 1, 0, {{U::pensions, 9000}}, {}, 3000},
      // A couple under 65: 15000 - min(15000, 6000 x 2) = 3000.
      {"2019 couple under 65", 2019, 2, 0, {{U::pensions, 15000}}, {}, 3000},
      // A dependent filer (no taxpayer counted) is one person: 9000 - 6000.
      {"2019 dependent filer", 2019, 1, 0, {{U::pensions, 9000}, {U::txp, 0}, {U::depfiler, 1}},
       {}, 3000},
      // 1983: 3000 - min(1000, 3000) = 2000.
      {"1983 pension", 1983, 1, 0, {{U::pensions, 3000}}, {}, 2000},
      // 1984 joint: 5000 - min(2000 x 2, 5000) = 1000.
      {"1984 pension per taxpayer", 1984, 2, 0, {{U::pensions, 5000}}, {}, 1000},
      // 1987: pendis = disab 1000 + pension 4000 = 5000; 4000 - min(6000, 5000) = -1000.
      {"1987 disability income counts", 1987, 1, 0, {{U::pensions, 4000}}, {{F::disab, 1000}},
       -1000},
      // 2018: pendis is the pension alone: 4000 - min(4000, 6000) = 0.
      {"2018 pension alone", 2018, 1, 0, {{U::pensions, 4000}, {U::nold, 1}},
       {{F::disab, 1000}}, 0},
      // 1982 joint: 20000 - alimony 1000 - Keogh 10000 + IRA above 1500 + 875 (3000 - 2375 =
      // 625) + Keogh above 7500 (2500) + alimony back (1000 - 0) = 13125.
      {"1982 add-backs", 1982, 2, 20000, {{U::alimpaid, 1000}},
       {{F::ira, 3000}, {F::keogh, 10000}}, 13125},
      // 1983: alimony paid stays subtracted: 20000 - 1000.
      {"1983 alimony", 1983, 1, 20000, {{U::alimpaid, 1000}}, {}, 19000},
      // Unemployment compensation enters only in 2018 and 2019.
      {"2018 unemployment", 2018, 1, 10000, {{U::ui, 5000}}, {}, 15000},
      {"2020 unemployment", 2020, 1, 10000, {{U::ui, 5000}}, {}, 10000},
      // Business items, the S corporation profits of 500 counted once: from
      // 1987 inside the federal Schedule E (1000 + 500), 1500 + pbusinc 2000
      // - seadj 100 = 3400; up to 1986 on their own beside a Schedule E of
      // 1000: 1000 + 2000 + 500 - 100 = 3400.
      {"business items", 2010, 1, 0, {{U::pbusinc, 2000}, {U::scorp, 500}, {U::seadj, 100}},
       {{F::schede, 1500}}, 3400},
      {"1986 business items", 1986, 1, 0, {{U::pbusinc, 2000}, {U::scorp, 500}, {U::seadj, 100}},
       {{F::schede, 1000}}, 3400},
  };
  for (const auto& c : cases) {
    const Outcome o = arkansas(c.law, c.mstat, c.wages, 0, c.data, c.fed);
    EXPECT_DOUBLE_EQ(o.calc.agi, c.agi) << c.name;
    EXPECT_EQ(o.messages, "") << c.name;
  }
}

// ------------------------------------------------------------ deductions

struct DeductionCase {
  const char* name;
  int law, mstat;
  double wages;
  DataSlots data;
  FedSlots fed;
  double stded, xitded, taxinc;
};

TEST(Arkansas, Deductions) {
  const std::vector<DeductionCase> cases = {
      // 1987-1997: 10% of AGI, at most 2000 per taxpayer (halved when separate).
      {"1996 single", 1996, 1, 30000, {}, {}, 2000, 0, 28000},
      {"1996 separate", 1996, 6, 30000, {}, {}, 1000, 0, 29000},
      {"1996 low income", 1996, 1, 5000, {}, {}, 500, 0, 4500},
      // Up to 1986 at most 4000: 10% of 30000 = 3000; of 50000 capped.
      {"1986 single", 1986, 1, 30000, {}, {}, 3000, 0, 27000},
      {"1986 cap", 1986, 1, 50000, {}, {}, 4000, 0, 46000},
      // From 1998 a fixed amount per taxpayer, not halved when separate.
      {"1998 separate", 1998, 6, 30000, {}, {}, 2000, 0, 28000},
      // A dependent filer (no taxpayer counted) has a taxpayer's deduction.
      {"2019 dependent filer", 2019, 1, 30000, {{U::txp, 0}, {U::depfiler, 1}}, {}, 2200, 0,
       27800},
      {"1996 dependent filer", 1996, 1, 30000, {{U::txp, 0}, {U::depfiler, 1}}, {}, 2000, 0,
       28000},
      {"2015 joint", 2015, 2, 30000, {}, {}, 4400, 0, 25600},
      // Itemizing pass: deducp 8000 less state tax 3000.
      {"itemized less state tax", 2010, 1, 30000, {{U::ided, -1}, {U::sttax, 3000}},
       {{F::deducp, 8000}}, 2000, 5000, 25000},
      // Standard-deduction pass: no itemized deductions.
      {"standard pass", 2010, 1, 30000, {}, {{F::deducp, 8000}}, 2000, 0, 28000},
      // 1995: threshold 100000 x 1.147s = 114699.99551773071; reduction
      // min(0.8s x 20000, 0.03s x 85300.00448226929) = 2559.000077269968.
      {"1995 reduction", 1995, 1, 200000, {{U::ided, -1}}, {{F::deducp, 20000}}, 2000,
       17440.999922730032, 182559.00007726997},
      // Reduction at most 80% of the deductions: 1000 - 0.8s x 1000 =
      // 1000 - 800.000011920929; the standard deduction is larger.
      {"reduction capped", 1995, 1, 1000000, {{U::ided, -1}}, {{F::deducp, 1000}}, 2000,
       199.99998807907104, 998000},
      // 2009: 1%: threshold 100000 x 1.668s = 166799.99828338623;
      // 0.01s x 33200.00171661377 = 332.000009745359.
      {"2009 one percent", 2009, 1, 200000, {{U::ided, -1}}, {{F::deducp, 20000}}, 2000,
       19667.99999025464, 180332.00000974536},
      {"2011 no reduction", 2011, 1, 200000, {{U::ided, -1}}, {{F::deducp, 20000}}, 2000, 20000,
       180000},
      // 2014 joint: threshold 300000 x 1.0168 = 305040; 0.03s x 100000 =
      // 2999.9999329447746.
      {"2014 joint threshold", 2014, 2, 405040, {{U::ided, -1}}, {{F::deducp, 20000}}, 4000,
       17000.000067055225, 388039.9999329448},
      // 2017 separate: threshold 150000 x 1.046 = 156900, not halved;
      // 0.03s x 43100 = 1292.9999710991979.
      {"2017 separate threshold", 2017, 6, 200000, {{U::ided, -1}}, {{F::deducp, 20000}}, 2200,
       18707.000028900802, 181292.9999710992},
      // 2018: no reduction (property tax 20000 itemized by Arkansas).
      {"2018 no reduction", 2018, 1, 200000, {{U::ided, -1}, {U::proptax, 20000}}, {}, 2200,
       20000, 180000},
      // 2018 Arkansas itemizes by itself: property tax 3000 + medical
      // max(2000 - 0.1s x 10000, 0) = 999.9999850988388 + other 1000 +
      // mortgage 5000 + charity 500 + misc 300 - 0.02s x 10000 =
      // 100.00000447034836; no reduction.
      {"2018 own itemized", 2018, 1, 10000,
       {{U::ided, -1}, {U::proptax, 3000}, {U::meddrug, 2000}, {U::otheritem, 1000},
        {U::mortgage, 5000}, {U::miscded, 300}},
       {{F::deducp, 99999}, {F::char_, 500}}, 2200, 10599.999989569187, 0},
  };
  for (const auto& c : cases) {
    const Outcome o = arkansas(c.law, c.mstat, c.wages, 0, c.data, c.fed);
    EXPECT_DOUBLE_EQ(o.calc.stded, c.stded) << c.name;
    EXPECT_DOUBLE_EQ(o.calc.xitded, c.xitded) << c.name;
    EXPECT_DOUBLE_EQ(o.calc.taxinc, c.taxinc) << c.name;
  }
}

// ---------------------------------------------------- tax of the rate tables

struct TaxCase {
  const char* name;
  int law, mstat;
  double pwages, swages;
  DataSlots data;
  FedSlots fed;
  double tax, rt;
};

TEST(Arkansas, TaxOfTheRateTables) {
  const std::vector<TaxCase> cases = {
      // 2017, taxable income 52200 - 2200 = 50000, row 6 (top 77400):
      // 50000 x 6 / 100 - 759.85 = 2240.15; personal credit 26.
      {"2017 subtracted amount", 2017, 1, 52200, 0, {}, {}, 2214.15, 0.06},
      // Taxable income exactly 77400 falls in row 7:
      // 77400 x 6.9 / 100 - 1380.54 = 3960.06; less 26.
      {"2017 at a top", 2017, 1, 79600, 0, {}, {}, 3934.06, 0.069},
      // 2016, 78000: 4300 x 0.9% + 4200 x 2.4% + 4200 x 3.4% + 8500 x 4.4% +
      // 13900 x 5% + 39900 x 6% + 3000 x 6.9% = 38.7 + 100.8 + 142.8 + 374 +
      // 695 + 2394 + 207 = 3952.3; less 26.
      {"2016 above 75000", 2016, 1, 80200, 0, {}, {}, 3926.3, 0.069},
      // 90000: 3745.3 + 5000 x 6.9% + 10000 x 6.9% = 4780.3; less 26.
      {"2016 above 80000", 2016, 1, 92200, 0, {}, {}, 4754.3, 0.069},
      // 2004 tops, taxable 20000: 34 + 3400 x 2.5% + 3500 x 3.5% + 6800 x
      // 4.5% + 2900 x 6% = 34 + 85 + 122.5 + 306 + 174 = 721.5; x 1.03s =
      // 743.1449793577194; less 20.
      {"2004 tops and factor", 2004, 1, 22000, 0, {}, {}, 723.1449793577194, 0.06},
      // 2003 tops: 33 + 85 + 115.5 + 301.5 + 3300 x 6% = 733; x 1.03s; less 20.
      {"2003 tops and factor", 2003, 1, 22000, 0, {}, {}, 734.9899790287018, 0.06},
      // 2005 tops, no factor: 35 + 87.5 + 122.5 + 315 + 2500 x 6% = 710; less 21.
      {"2005 no factor", 2005, 1, 22000, 0, {}, {}, 689, 0.06},
      // 2015: rates 0.9, 2.4, 3.4, 4.4 on tops 4300, 8400, 12700, 21100:
      // 38.7 + 4100 x 2.4% + 4300 x 3.4% + 7300 x 4.4% = 38.7 + 98.4 + 146.2
      // + 321.2 = 604.5; less 26.
      {"2015 rates", 2015, 1, 22200, 0, {}, {}, 578.5, 0.044},
      // 1998 keeps the base tops: 30 + 75 + 105 + 270 + 5000 x 6% = 780;
      // earnings credit 0.00125s x 22000 = 27.4999993853271; less 20.
      {"1998 base tops", 1998, 1, 22000, 0, {}, {}, 732.5000006146729, 0.06},
      // 1995 separate, standard deduction: the table with the deduction on
      // AGI 20000: 27 + 17 + 22 + 25 + 30 + 70 + 39 + 225 + 52 + 240 = 747;
      // less 20.
      {"1995 separate standard table", 1995, 6, 20000, 0, {}, {}, 727, 0.06},
      // Itemizing pass with no itemized deductions: base table on taxable
      // income 20000 - 1000: 30 + 75 + 105 + 270 + 4000 x 6% = 720; less 20.
      {"1995 separate itemizing pass", 1995, 6, 20000, 0, {{U::ided, -1}}, {}, 700, 0.06},
      // 1995 joint, standard table on AGI 30000: split 2 x T(15000) =
      // 2 x (27 + 17 + 22 + 23 + 25 + 94.5 + 225) = 867; spouses T(20000) +
      // T(10000) = 717.5 + 208.5 = 926; 867 stands, and with it the rate of
      // its half, 15000 (4.5%); less 2 x 20.
      {"1995 joint standard table", 1995, 2, 20000, 10000, {}, {}, 827, 0.045},
      // 2010 joint, 40000 and 20000 wages, interest 10000, standard 4000:
      // joint T(66000) = 39 + 97.5 + 140 + 351 + 786 + 33300 x 7% = 3744.5;
      // spouses 40000 + 5000 - 2000 = 43000 and 25000 - 2000 = 23000:
      // T(43000) = 1413.5 + 721 = 2134.5, T(23000) = 627.5 + 204 = 831.5,
      // sum 2966; less 2 x 23. The rate is the larger share's, 7%.
      {"2010 spouses taxed separately", 2010, 2, 40000, 20000, {{U::intrec, 10000}}, {}, 2920,
       0.07},
      // Itemizing 14000: shares 14000 x 45000 / 70000 = 9000 and 5000;
      // joint T(56000) = 1413.5 + 1631 = 3044.5; spouses T(36000) + T(20000)
      // = 1644.5 + 651.5 = 2296; less 46. The larger share, 36000, is taxed
      // at 7%.
      {"2010 itemized deductions shared", 2010, 2, 40000, 20000,
       {{U::intrec, 10000}, {U::ided, -1}}, {{F::deducp, 14000}}, 2250, 0.07},
      // 2019 joint 40000 and 20000: joint taxable 55600: 3336 - 800.45 =
      // 2535.55; spouses 37800: 1890 - 421.46 = 1468.54 and 17800: 605.2 -
      // 237.77 = 367.43, sum 1835.97; less 2 x 26. The rate is the larger
      // share's (37800, row 5): 5%, not the other share's 3.4%.
      {"2019 rate of the larger share", 2019, 2, 40000, 20000, {}, {}, 1783.97, 0.05},
      // 2021 joint, all wages one spouse's: joint 25600 on the middle table:
      // 1280 - 427.71 = 852.29; spouses 27800: 1390 - 427.71 = 962.29 and 0;
      // 852.29 stands; less 2 x 29. The joint return's rate (25600, row 5):
      // 5%, not the other spouse's 0 of row 1.
      {"2021 one earner", 2021, 2, 30000, 0, {}, {}, 794.29, 0.05},
  };
  for (const auto& c : cases) {
    const Outcome o = arkansas(c.law, c.mstat, c.pwages, c.swages, c.data, c.fed);
    EXPECT_NEAR(o.tax, c.tax, 1e-9) << c.name;
    EXPECT_DOUBLE_EQ(o.calc.rt, c.rt) << c.name;
    EXPECT_EQ(o.messages, "") << c.name;
  }
}

// -------------------------------------------------------- low-income tax

struct LowCase {
  const char* name;
  int law, mst;
  double depx, agi, tax;
};

TEST(Arkansas, LowIncomeTax) {
  // 999 stands for the tax of the rate tables: it stays where no low-income
  // rule covers the return.
  const std::vector<LowCase> cases = {
      // Up to 1990, single: trunc((AGI - 2990) / 10), 0 below 3010.
      {"1989 single", 1989, 1, 0, 3050, 6},
      {"1989 single below 3010", 1989, 1, 0, 3009, 0},
      {"1989 single at 3100", 1989, 1, 0, 3100, 11},
      {"1989 single above 3100", 1989, 1, 0, 3101, 999},
      // Joint without dependents: trunc((4100 - 3990) / 10) x 1.2s = 11 x
      // 1.2000000476837158.
      {"1989 joint", 1989, 2, 0, 4100, 13.200000524520874},
      {"1989 joint below 4008", 1989, 2, 0, 4007.99, 0},
      // Above 4100 the head-of-household rule takes a joint return without
      // dependents: 4300 is below 4505, so 0; 4600: 11 x 1.7s.
      {"1989 joint after its own rule", 1989, 2, 0, 4300, 0},
      {"1989 joint at 4600", 1989, 2, 0, 4600, 18.700000524520874},
      // One dependent: trunc((4550 - 4490) / 10) x 1.7s = 6 x 1.7000000476837158.
      {"1989 joint one dependent", 1989, 2, 1, 4550, 10.200000286102295},
      // Two dependents: trunc((5100 - 4990) / 10) x 1.1s = 11 x 1.1000000238418579.
      {"1989 head two dependents", 1989, 4, 2, 5100, 12.100000262260437},
      {"1989 head below 5004", 1989, 4, 2, 5003, 0},
      {"1989 head above 5100", 1989, 4, 2, 5101, 999},
      {"1989 separate", 1989, 6, 0, 3000, 999},
      // 1991-1997 single: 0 up to 5500; 26 + 0.01s x (AGI - 5500) to 8400;
      // 106 + 0.02s x (AGI - 8400) below 11400.
      {"1995 single at Z", 1995, 1, 0, 5500, 0},
      // 26 + 0.01s x 500 = 26 + 4.999999888241291.
      {"1995 single first segment", 1995, 1, 0, 6000, 30.99999988824129},
      // 26 + 0.01s x 2900 = 26 + 28.99999935179949.
      {"1995 single at 8400", 1995, 1, 0, 8400, 54.99999935179949},
      // 106 + 0.02s x 2999 = 106 + 59.979998659342527.
      {"1995 single below 11400", 1995, 1, 0, 11399, 165.97999865934253},
      {"1995 single at 11400", 1995, 1, 0, 11400, 999},
      // Joint: 71 + 0.01467s x 2000 = 71 + 29.34000082314014; 230 + 0.03s x
      // 3200 = 230 + 95.99999785423279 to 16200.
      {"1995 joint", 1995, 2, 3, 12000, 100.34000082314014},
      {"1995 joint at 16200", 1995, 5, 0, 16200, 325.9999978542328},
      {"1995 joint above 16200", 1995, 2, 0, 16201, 999},
      // Head of household: 0 up to 7200; 42 + 0.0119s x max(AGI - 7400, 0).
      {"1995 head at Z", 1995, 4, 1, 7200, 0},
      {"1995 head below the offset", 1995, 4, 1, 7300, 42},
      // 42 + 0.0119s x 1000 = 42 + 11.900000274181366.
      {"1995 head above the offset", 1995, 7, 1, 8400, 53.900000274181366},
      // 1998-2006 head of household, middle segment: 82.5 + 0.015s x 1000 =
      // 82.5 + 14.99999966472387.
      {"2001 head", 2001, 4, 1, 14000, 97.49999966472387},
      // 2012 joint, one dependent: 0 up to 18992, offset 18922:
      // 81 + 0.113s x 78 = 81 + 8.813999846577644.
      {"2012 joint at Z", 2012, 2, 1, 18992, 0},
      {"2012 joint offset", 2012, 2, 1, 19000, 89.81399984657764},
      // 2013 joint, one dependent: 0 up to 19242; formula above 19243.
      {"2013 joint at Z", 2013, 2, 1, 19242, 0},
      {"2013 joint gap", 2013, 2, 1, 19242.5, 999},
      {"2013 joint at 19243", 2013, 2, 1, 19243, 999},
      // 83 + 0.115s x 1 = 83 + 0.11500000208616257.
      {"2013 joint above 19243", 2013, 2, 0, 19244, 83.11500000208616},
      // 2011 head, two or more: 0 up to 18539; offset 18540:
      // 97 + 0.1365s x -0.5 = 97 - 0.06825000047683716.
      {"2011 head offset above Z", 2011, 4, 3, 18539.5, 96.93174999952316},
      // 2014 joint, two or more: 120 + 0.125 x 1000.
      {"2014 joint two", 2014, 2, 2, 24525, 245},
      // 2016: 0 at Z itself.
      {"2016 joint two at Z", 2016, 2, 2, 23821, 0},
      // From 2017 the formula applies from Z itself: 2021 joint, two
      // dependents: 100 at 26496; 0 below; 100 + 0.148s x 5704 at U =
      // 100 + 844.1920108795166.
      {"2021 joint two at Z", 2021, 2, 2, 26496, 100},
      {"2021 joint two below Z", 2021, 2, 2, 26495.99, 0},
      {"2021 joint two at U", 2021, 2, 2, 32200, 944.1920108795166},
      {"2021 joint two above U", 2021, 2, 2, 32201, 999},
      {"2017 single at Z", 2017, 1, 0, 11970, 36},
      // 2021 head, two or more: 86 + 0.17s x 1000 = 86 + 170.00000178813934.
      {"2021 head two", 2021, 7, 2, 23125, 256.00000178813934},
      {"2021 separate", 2021, 6, 0, 10000, 999},
      {"2021 no return", 2021, 0, 0, 10000, 999},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ar_low_income(c.law, c.mst, c.depx, c.agi, 999), c.tax, 1e-9) << c.name;
  }
}

// A low AGI: the low-income tax replaces the rate-table tax in the routine.
TEST(Arkansas, LowIncomeTaxInTheRoutine) {
  // 2021 single, AGI 15000: 27 + 0.0688s x 1946 = 27 + 133.88480454683304;
  // less 29.
  Outcome o = arkansas(2021, 1, 15000, 0, {});
  EXPECT_NEAR(o.tax, 131.88480454683304, 1e-9);
  // A separate return keeps the rate-table tax: taxable 15000 - 2200 = 12800
  // in row 3 of the low table: 384 - 185.97 = 198.03 (2% x 4500 = 90 to
  // 9199, then 3601 x 3% = 108.03); less 29.
  o = arkansas(2021, 6, 15000, 0, {});
  EXPECT_NEAR(o.tax, 169.03, 1e-9);
}

// From 1991 the low-income tax never exceeds the tax of the rate tables.
TEST(Arkansas, LowIncomeTaxNoHigherThanTheRateTables) {
  // 2015 single, AGI 15090 itemizing 16000: taxable income 0, so no tax
  // (the low-income tax would be 35 + 0.073s x 3447 = 286.63).
  Outcome o = arkansas(2015, 1, 15090, 0, {{U::ided, -1}}, {{F::deducp, 16000}});
  EXPECT_EQ(o.calc.taxinc, 0);
  EXPECT_EQ(o.tax, 0);
  // AGI 15000 itemizing 10000: 0.9% x 4300 + 2.4% x 700 = 55.5 stands
  // (not 35 + 0.073s x 3357 = 280.06); less 26.
  o = arkansas(2015, 1, 15000, 0, {{U::ided, -1}}, {{F::deducp, 10000}});
  EXPECT_NEAR(o.tax, 55.5 - 26, 1e-9);
  // The low-income table still applies where it is lower: 2015 joint, one
  // dependent, AGI 20635 (taxable 20635 - 4400 = 16235 on the rate tables,
  // more than 79 + 0.112s x 1000 = 191.0000034570694); less 3 x 26.
  o = arkansas(2015, 2, 20635, 0, {{U::depx, 1}});
  EXPECT_NEAR(o.tax, 191.0000034570694 - 78, 1e-9);
}

// ------------------------------------------ earnings credit, relief, credits

struct CreditCase {
  const char* name;
  int law, mstat;
  double pwages, swages;
  DataSlots data;
  FedSlots fed;
  double tax, chcr, credit;
};

TEST(Arkansas, Credits) {
  const std::vector<CreditCase> cases = {
      // 2000 two earners: 0.00125s x 30000 + 0.00125s x 10000 =
      // 37.49999916180968 + 12.499999720603228. Tax: joint T(36000) = 1827,
      // spouses T(28000) + T(8000) = 1267 + 171.5 = 1438.5; less the
      // earnings credit; less 2 x 20. The credit includes the earnings credit.
      {"2000 two earners", 2000, 2, 30000, 10000, {}, {}, 1348.500001117587, 0,
       89.99999888241291},
      // One earner: 0.00125s x 50000 = 62.4999986, at most 50. T(48000) =
      // 1120 + 22100 x 7% = 2667; less 50, less 20.
      {"2000 cap", 2000, 1, 50000, 0, {}, {}, 2597, 0, 70},
      // Earnings of 400 earn nothing: a low-income single return of AGI
      // 400 owes 0 in any case; the credit is the personal credit alone.
      {"2000 earnings of 400", 2000, 1, 400, 0, {}, {}, 0, 0, 20},
      // 401: 20 + 0.00125s x 401 = 20 + 0.5012499988079071.
      {"2000 earnings of 401", 2000, 1, 401, 0, {}, {}, 0, 0, 20.50124998879619},
      // 1995 gain relief of a long-term gain of 20000: taxable 47000 - 2000
      // = 45000 (itemizing pass): T(45000) = 1080 + 20000 x 7% = 2480; less
      // 0.01s x min(45000 - 25000, 20000) = 199.99999552965164 (the gain at
      // 6 percent: no limit of 15000); less 20.
      {"1995 gain relief", 1995, 1, 27000, 0, {{U::ided, -1}, {U::ltcg, 20000}},
       {{F::capgn, 20000}},
       2260.0000044703484, 0, 20},
      // 2010, head of household aged 65, no dependents, no pension:
      // 23 x 2 + 23 + 23 = 92. Taxable 40000 - 2000 = 38000: 1413.5 + 5300 x
      // 7% = 1784.5; less 92.
      {"2010 head aged", 2010, 4, 40000, 0, {{U::nold, 1}}, {}, 1692.5, 0, 92},
      // With a pension the last 23 is not given: 23 x 2 + 23 = 69; the pension
      // of 1000 is excluded: same taxable income.
      {"2010 head aged with pension", 2010, 4, 40000, 0, {{U::nold, 1}, {U::pensions, 1000}}, {},
       1715.5, 0, 69},
      // 1985 joint, two dependents, one aged: 6 x 2 + 17.5 x 3 = 64.5.
      // Taxable 30000 - 3000: 1080 + 2000 x 7% = 1220 on the itemizing pass;
      // spouses 15000 - 1500 each: T(13500) = 30 + 75 + 105 + 4500 x 4.5% =
      // 412.5, twice 825; less 64.5.
      {"1985 personal credits", 1985, 2, 15000, 15000, {{U::depx, 2}, {U::nold, 1},
       {U::ided, -1}}, {}, 760.5, 0, 64.5},
      // Child care: 0.1s x min(480, 3000) = 48.00000071525574. Tax
      // 1995 itemizing pass, taxable 20000 - 2000: 30 + 75 + 105 + 270 +
      // 3000 x 6% = 660; less 20 + 48.00000071525574.
      {"1995 child care", 1995, 1, 20000, 0, {{U::ided, -1}}, {{F::chcr, 480}, {F::taxbc, 3000}},
       591.9999992847443, 48.00000071525574, 68.00000071525574},
      // From 1998 0.2s: 96.00000143051147. 1998 taxable 18000: 660; less
      // earnings credit 0.00125s x 20000 = 24.999999441206455; less 20 +
      // 96.00000143051147.
      {"1998 child care", 1998, 1, 20000, 0, {}, {{F::chcr, 480}, {F::taxbc, 3000}},
       518.9999991282821, 96.00000143051147, 141.00000087171793},
      // Limited by the federal tax less the foreign tax credit: 0.1s x
      // (400 - 100) = 30.000000447034836.
      {"tax limits child care", 1995, 1, 20000, 0, {{U::ided, -1}, {U::forgn, 100}},
       {{F::chcr, 480}, {F::taxbc, 400}}, 609.9999995529652, 30.000000447034836,
       50.000000447034836},
      // 1982: at most 40 per dependent, two at most: 0.1s x 960 capped at 40.
      // Tax: taxable 20000 - 2000 = 18000 on the itemizing pass: 660; less
      // 6 x 1 + 17.5 x 1 + 40.
      {"1982 child care cap", 1982, 1, 20000, 0, {{U::ided, -1}, {U::depx, 1}},
       {{F::chcr, 960}, {F::taxbc, 3000}}, 596.5, 40, 63.5},
  };
  for (const auto& c : cases) {
    const Outcome o = arkansas(c.law, c.mstat, c.pwages, c.swages, c.data, c.fed);
    EXPECT_NEAR(o.tax, c.tax, 1e-9) << c.name;
    EXPECT_DOUBLE_EQ(o.calc.chcr, c.chcr) << c.name;
    EXPECT_DOUBLE_EQ(o.calc.credit, c.credit) << c.name;
  }
}

// ------------------------------------------------------------ end to end

TEST(Arkansas, EndToEnd) {
  // 2017 single, wages 50000: the driver adds 0.001 of dividends, so AGI is
  // 50000.001; standard deduction 2200; taxable 47800.001 in row 6:
  // 47800.001 x 6 / 100 - 759.85 = 2108.15006; less 26: 2082.15. A cent more
  // of wages adds 6 percent of a cent: state marginal rate 6.
  auto e = testing::run_text("vorpelid year state mstat pwages\n1 2017 4 1 50000\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 9u) << e.out;
  EXPECT_EQ(f[2], "4");
  EXPECT_EQ(f[4], "2082.15");
  EXPECT_EQ(f[7], "6.00");
}

// 2019 single of 60 with pensions 20000 through the whole program: income
// 20000.001 (the mapping adds 0.001 of dividends) less the retirement
// exclusion 6000 at any age: 14000.001; standard deduction 2200, taxable
// 11800.001 in row 3: 3% of it less 182.97 = 171.03003; the low-income table
// gives less, 25 + 0.0692s x (14000.001 - 12492) = 129.35367; less the
// personal credit 26: 103.35.
TEST(Arkansas, RetireeOf60EndToEnd) {
  auto e = testing::run_text(
      "vorpelid year state mstat page pensions idtl\n1 2019 4 1 60 20000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "103.35");
  EXPECT_EQ(f[31], "14000.00");  // state income
}

// Through the whole program (federal AGI with the 0.001 of dividends the
// mapping adds). The 2019 table: rate x income less the row's amount, the
// rows (top 22599) 3.4% - 237.77, (37899) 5% - 421.46, (open) 6.9% -
// 981.64; the personal credit 26 (2019), 23 (2010).
TEST(Arkansas, DeductionsCreditsAndIncomeThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page sage depx dep13 dep17 dep18 pwages swages intrec scorp childcare",
      {
          // 2019 dependent filers of 17 take the standard deduction 2200 and,
          // as any single individual, the personal credit 26 (re-derived:
          // the credit was denied them). Wages 15000, interest 5000:
          // 17800.001 x 3.4% - 237.77 = 367.43, less 26: 341.43.
          {"2019 dependent filer, wages and interest", "2019 4 8 17 0 0 0 0 0 15000 0 5000 0 0",
           "341.43"},
          // Interest 25000: 22800.001 x 5% - 421.46 = 718.54, less 26: 692.54.
          {"2019 dependent filer, interest", "2019 4 8 17 0 0 0 0 0 0 0 25000 0 0", "692.54"},
          // 2019 couple both 70, interest 40000, no pensions: the spouses'
          // taxes, (20000.0005 - 2200) x 3.4% - 237.77 = 367.43 each, below
          // the joint 35600.001 x 5% - 421.46; credits 26 x 4 (two persons,
          // two aged) + the 65 special credit of each, 26 x 2: 734.86 - 156.
          {"2019 couple both 70", "2019 4 2 70 70 0 0 0 0 0 0 40000 0 0", "578.86"},
          // 2010 (tops 3900, 7800, 11800, 19600, 32700 at 1, 2.5, 3.5, 4.5,
          // 6 and 7%): each spouse 18000.0005: 39 + 97.5 + 140 + 6200.0005 x
          // 4.5% = 555.50, twice 1111.00; less 23 x 4 + 23 x 2 = 138.
          {"2010 couple both 70", "2010 4 2 70 70 0 0 0 0 0 0 40000 0 0", "973.00"},
          // S corporation profits 100000 counted once: 2019 single,
          // 97800.001 x 6.9% - 981.64 = 5766.56, less 26.
          {"2019 S corporation", "2019 4 1 40 0 0 0 0 0 0 0 0 100000 0", "5740.56"},
          // 1990 (the itemizing pass stands: the rate table on taxable
          // income): 100000.001 - 2000: 30 + 75 + 105 + 270 + 600 + 73000 x
          // 7% = 6190, less 20.
          {"1990 S corporation", "1990 4 1 40 0 0 0 0 0 0 0 0 100000 0", "6170.00"},
          // 2021 couple, wages 30000 and 20000, two children under 13, care
          // 10000. The spouses' taxes (the low table's 3.4% - 241.57 below
          // 22900, the middle table's 5% - 427.71 to 38499): 27800.0005 x 5%
          // - 427.71 = 962.29 and 17800.0005 x 3.4% - 241.57 = 363.63, below
          // the joint 45600.001 x 5.9% - 774.2 = 1916.2; personal credits 29 x
          // 4 = 116. Child care: 20% of the credit by 2020 law, min(10000, 2 x
          // 3000) x 20% (the rate 35 - 35000 / 2000 below its floor) = 1200,
          // within the federal tax 2590: 240. 1325.92 - 116 - 240.
          {"2021 child care by 2020 law", "2021 4 2 40 40 2 2 2 2 30000 20000 0 0 10000",
           "969.92"},
      });
}

}  // namespace
}  // namespace vorpel
