// Whole records through the program, in small groups that differ by one
// small step (a dollar of gain, two dollars of income, one more dependent, an
// age): a step that small must not move the tax by thousands. Each federal
// tax (column 4) and, where a state is given, each state tax (column 5) is
// derived by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state_case.h"

namespace vorpel {
namespace {

struct Rec {
  const char* values;  // the record's values, in the order of the header
  const char* fiitax;  // the federal tax as written
  const char* siitax = ".00";
};

// Runs the records under one header (an idtl column of 2 is added: the
// output of level 2) and compares columns 4 and 5; returns the fields of
// every output record.
std::vector<std::vector<std::string>> run_records(const std::string& header,
                                                  const std::vector<Rec>& recs,
                                                  std::vector<std::string_view> args = {"vorpel32"}) {
  std::string in = header + ",idtl\n";
  for (const Rec& r : recs) in += std::string(r.values) + ",2\n";
  const testing::Ended e = testing::run_text(in, args);
  EXPECT_EQ(e.stop, 0) << e.out << e.err;
  // Lines written before the header (the plan's) are not records.
  std::vector<std::vector<std::string>> rows =
      testing::records(e.out.substr(std::min(e.out.find("vorpelid,"), e.out.size())));
  EXPECT_EQ(rows.size(), recs.size()) << e.out;
  for (std::size_t i = 0; i < rows.size() && i < recs.size(); ++i) {
    if (rows[i].size() < 45) {
      ADD_FAILURE() << "short output record\n" << e.out;
      continue;
    }
    EXPECT_EQ(rows[i][3], recs[i].fiitax) << recs[i].values;
    EXPECT_EQ(rows[i][4], recs[i].siitax) << recs[i].values;
  }
  return rows;
}

// 2002, joint, four children, wages 150000, dividends 40000, property tax
// 30000. AGI 190000.001 + gain; AMT income the same (the property tax comes
// back); exemption 49000 less a quarter of the AMT income above 150000.
// Gain 1: 190001.001 - 38999.74975 = 151001.25125; before 2003 the dividends
// are ordinary income here too: 151000.25125 x 0.26 + 0.2 x 1 = 39260.27.
// Gain 2: 151002.50125: 151000.50125 x 0.26 + 0.2 x 2 = 39260.53. The
// regular tax (about 33485) is lower; the child credit (4 x 600) is gone
// above 110000 + 48000.
TEST(FederalSteps, DividendsBefore2003AreOrdinaryIncomeOfTheMinimumTax) {
  run_records("vorpelid,year,mstat,depx,dep13,dep17,dep18,pwages,dividends,proptax,ltcg",
              {
                  {"1,2002,2,4,4,4,4,150000,40000,30000,1", "39260.27"},
                  {"2,2002,2,4,4,4,4,150000,40000,30000,2", "39260.53"},
              });
}

// An itemizer whose deductions exceed his income keeps them for the minimum
// tax: two dollars of income or one more dependent no longer take them out.
// 1980, long-term gain 100000 (60000 deducted, 40000 in AGI), a business
// loss, mortgage interest 50000: itemized above the zero bracket 2300 by
// 47700, no taxable income. AMT income = 60000 + (AGI - exemptions - 47700
// - 2300) + the adjusted itemized deductions 50000 - 0.6 x AGI; 10 percent
// above 20000 and 10 more above 60000 (0.1s = 0.10000000149).
//   loss 36701, AGI 3299: 60000 - 47701 + 48020.59992 = 60319.59992;
//     0.1s x 319.59992 + 0.1s x 40319.59992 = 4063.92;
//   loss 36699, AGI 3301: 60000 - 47699 + 48019.39992 = 60320.39992: 4064.08;
//   and one dependent (head of household, exemptions 2000): 59320.39992,
//     0.1s x 39320.39992 = 3932.04.
// (Before, the first lost its itemized deductions (AMT income 59999) and
// paid 3999.90, the second kept them and paid nothing.)
// 2015, head of household, wages 59000, mortgage 40000, 13 or 14 dependents
// (exemptions 56000 or 60000): no taxable income either way; AMT income
// 59000 - 40000 = 19000, below the exemption 53600. (Before, the fourteenth
// dependent took the mortgage out: 0.26 x (59000 - 53600) = 1404.)
TEST(FederalSteps, ItemizerWithoutTaxableIncomeKeepsHisDeductions) {
  run_records("vorpelid,year,mstat,depx,pwages,ltcg,mortgage",
              {
                  {"1,1980,1,0,-36701,100000,50000", "4063.92"},
                  {"2,1980,1,0,-36699,100000,50000", "4064.08"},
                  {"3,1980,1,1,-36699,100000,50000", "3932.04"},
                  {"4,2015,1,13,59000,0,40000", ".00"},
                  {"5,2015,1,14,59000,0,40000", ".00"},
              });
}

// The states see the deductions too. 1982, District of Columbia, joint,
// three or four children, wages 941 and 7615, property tax 6305, other
// itemized deductions 5005.
// Federal: earned income credit 500 - 0.125 x (8556 - 6000) = 180.50, no
// tax (AGI 8556 less the two-earner deduction 0.05 x 941 is below the
// itemized 11310 plus the exemptions). District, itemizing: AGI 8556 less
// 11310 and the exemptions, no tax; property tax credit
// 0.75 x (6305 - 8556.001 x (8556.001 / 8000 + 1.5) / 100) = 4563.86, at most
// 750: -750, below the tax with the District standard deduction, so the
// itemizing run stands with three or four dependents. (Before, the fourth
// dependent took the federal itemizer flag away and the District took its
// standard deduction 1000 with exemptions 6 x 750: each spouse's income less
// the shares of 5500, 7615 - 4895.16 and 941 - 604.84, bore 78.79 + 6.72:
// -664.48.)
TEST(FederalSteps, StatesSeeTheItemizedDeductionsOfAnItemizerWithoutTaxableIncome) {
  run_records("vorpelid,year,state,mstat,depx,dep18,pwages,swages,proptax,otheritem",
              {
                  {"1,1982,9,2,3,3,941,7615,6305,5005", "-180.50", "-750.00"},
                  {"2,1982,9,2,4,4,941,7615,6305,5005", "-180.50", "-750.00"},
              });
}

// 2021: a child aged 17 counts for the child credit. Joint, wages 60000,
// one dependent: standard deduction 25100, taxable 34900: 1990 + 0.12 x
// 15000 = 3790; child credit 3000, fully refundable; recovery rebate
// 3 x 1400: 3790 - 3000 - 4200 = -3410, whether the child is under 17 or
// has turned 17. (Before, the child of 17 got only the 500 of another
// dependent: -910.)
TEST(FederalSteps, ChildAgedSeventeenIn2021) {
  run_records("vorpelid,year,mstat,depx,dep17,dep18,pwages",
              {
                  {"1,2021,2,1,1,1,60000", "-3410.00"},
                  {"2,2021,2,1,0,1,60000", "-3410.00"},
              });
}

// The earned income credit without children, by age; wages 7000 and no
// tax (the standard deduction is larger).
// 2022, single: 25 to 64 again (the age 19 was 2021's only): at 20 nothing,
// at 25 7000 x 0.0765 = 535.50 (below the maximum 560).
// 2019, joint: one spouse must be 25 to 64; 65 is too old: 65 and 24 get
// nothing, 64 and 24 get 7000 x 0.0765 = 535.50, at most 529.
// 2021, joint: one spouse aged 19 or over is enough: 18 and 30 get
// 7000 x 0.153 = 1071, 18 and 17 nothing; recovery rebate 2 x 1400.
TEST(FederalSteps, AgesOfTheEarnedIncomeCreditWithoutChildren) {
  run_records("vorpelid,year,mstat,page,sage,pwages",
              {
                  {"1,2022,1,20,0,7000", ".00"},
                  {"2,2022,1,25,0,7000", "-535.50"},
                  {"3,2019,2,65,24,7000", ".00"},
                  {"4,2019,2,64,24,7000", "-529.00"},
                  {"5,2021,2,18,30,7000", "-3871.00"},
                  {"6,2021,2,18,17,7000", "-2800.00"},
              });
}

// 2009: up to 2400 of unemployment compensation is excluded for each
// recipient. Joint, wages 50000, 10000 of unemployment compensation: AGI
// 50000 + 10000 - the exclusion; standard deduction 11400, exemptions
// 2 x 3650; 10 percent to 16700, then 15; Making Work Pay 800.
//   5000 each: 4800 excluded, taxable 36500: 1670 + 0.15 x 19800 - 800 = 3840;
//   all of it the taxpayer's: 2400 excluded, taxable 38900: 1670 +
//   0.15 x 22200 - 800 = 4200 (what both paid before).
TEST(FederalSteps, UnemploymentExclusionOf2009IsPerRecipient) {
  run_records("vorpelid,year,mstat,pwages,pui,sui",
              {
                  {"1,2009,2,50000,5000,5000", "3840.00"},
                  {"2,2009,2,50000,10000,0", "4200.00"},
              });
}

// The business-income mode (plan 89 1): the state column is business
// income, the rent column specified-service income, each counted once.
// 2019, single, wages 50000, business income 80000, service income 1000,
// other property income 500. Self-employment earnings 81000 x 0.9235s =
// 74803.50; tax 74803.50 x (0.124s + 0.029s) = 9275.63 + 2169.30 = 11444.94.
// AGI 50000 + 500 + 80000 + 1000 - 11444.94 / 2 = 125777.53 (with the
// tenth of a cent of dividends). Taxable before the business deduction
// 113577.53 (standard 12200), below the phase-in range (160700): the
// deduction is 20 percent of each income less its share of half the
// self-employment tax, 0.2 x 74348.18 + 0.2s x 929.35 = 15055.51 (the
// column of the state tax carries it). Taxable 98522.03: 970 + 3573 +
// 9839.50 + 0.24 x 14322.03 = 17819.79.
TEST(FederalSteps, BusinessIncomeModeCountsEachIncomeOnce) {
  const auto rows = run_records("vorpelid,year,state,mstat,pwages,rentpaid,otherprop",
                                {{"1,2019,80000,1,50000,1000,500", "17819.79", "15055.51"}},
                                {"vorpel32", "plan", "89", "1"});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][9], "125777.53");  // AGI
  // Household income counts each once too: 50000 + 0.001 + 80000 + 1000 +
  // 500 = 131500.001.
  EXPECT_EQ(rows[0][29], "131500.00");
}

// Household income counts the specified-service income of either spouse
// (column 30; state 0, so no state credit reads it): wages 50000, dividends
// 0.001, 1000 of the taxpayer's or of the spouse's: 51000.001 either way.
TEST(FederalSteps, HouseholdIncomeCountsEitherSpousesServiceIncome) {
  const testing::Ended e = testing::run_text(
      "vorpelid,year,mstat,pwages,pprofinc,sprofinc,idtl\n"
      "1,2019,2,50000,1000,0,2\n"
      "2,2019,2,50000,0,1000,2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rows = testing::records(e.out);
  ASSERT_EQ(rows.size(), 2u) << e.out;
  for (const auto& r : rows) {
    ASSERT_GE(r.size(), 30u) << e.out;
    EXPECT_EQ(r[29], "51000.00");
  }
}

// The marginal rate with respect to the taxpayer's wages of 1979, single,
// no wages: dividends 10539, interest -302, other property income -11399,
// S corporation profits 2192 (income since they are counted; the amount was
// 86354.90 while they were left out), unemployment compensation 404270,
// itemized 39595. AGI before the compensation 1030.001 less the dividend
// exclusion of 100: 930.001; half of AGI and compensation above 20000 is
// taxed: 192600.0005, AGI 193530.0015, taxable (with the zero bracket)
// 193530.0015 - 37295 - 1000 = 155235.0015 at 70 percent above 108300:
// 55697 + 0.7 x 46935.0015 = 88551.50. A cent more of
// wages adds 1.5 cents of AGI: 0.7 x 1.5 = 105 percent, above 100, so the
// rate is taken again with a cent less; wages of -0.01 then allow no IRA
// deduction (it used to turn negative and cancel the cent): 105 again.
TEST(FederalSteps, MarginalRateWithTheIncrementSubtracted) {
  const auto rows = run_records(
      "vorpelid,year,mstat,page,dividends,intrec,otherprop,rentpaid,otheritem,mortgage,scorp,ui",
      {{"1,1979,33,17,10539,-302,-11399,12373,5948,33647,2192,404270", "88551.50"}});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][6], "105.00");  // frate
}

// 2019, single, aged 40, business income 431 and 434, nothing else. 431 x
// 0.9235 = 398.03 of net earnings is under 400: no self-employment tax, AGI
// 431, earned income 431, earned income credit 7.65 percent of it = 32.97.
// 434 x 0.9235 = 400.80 is taxed at 15.3 percent: 61.32; AGI and earned
// income 434 - 30.66 = 403.34; credit 30.86.
TEST(FederalSteps, SelfEmploymentTaxFromNetEarningsOf400) {
  const auto rows = run_records("vorpelid,year,mstat,page,pbusinc",
                                {{"1,2019,1,40,431", "-32.97"}, {"2,2019,1,40,434", "-30.86"}});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][5], ".00");  // fica
  EXPECT_EQ(rows[0][9], "431.00");
  EXPECT_EQ(rows[1][5], "61.32");
  EXPECT_EQ(rows[1][9], "403.34");
}

}  // namespace
}  // namespace vorpel
