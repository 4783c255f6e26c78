// The states' child care credits and deductions by their own law, and
// separate and dependent filers in them, through the whole program: each
// record's amount in the output column named (4 the federal tax, 5 the state
// tax, 32 state adjusted gross income, 35 state itemized deductions, 36 state
// taxable income, 38 the state child care credit), derived by hand from the
// law of the year. The federal credit's rate falls continuously, one point
// per 2000 of AGI (the program's rule); rates the program holds in single
// precision move the amounts by less than a cent.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state_records.h"

namespace vorpel {
namespace {

struct CareRecord {
  const char* name;
  const char* values;  // the header's columns, blank-separated
  int column;          // the output column compared, counted from 1
  const char* amount;  // as written: two decimals, no leading zero
};

constexpr const char* kHeader =
    "year state mstat page sage depx dep13 dep17 dep18 pwages swages childcare";

void check_care_records(const std::vector<CareRecord>& rows) {
  std::vector<testing::ColumnsRecord> columns;
  for (const CareRecord& r : rows) {
    columns.push_back({r.name, r.values, {{static_cast<std::size_t>(r.column), r.amount}}});
  }
  testing::check_record_columns(kHeader, columns);
}

// California and Minnesota did not take the federal credit of 2021: their
// credit of 2021 shares the credit as 2020 law computes it (expenses up to
// 3000 for each of two children, 35 percent less a point per 2000 above
// 15000, down to 20), before its limit of the federal tax. Minnesota from
// 2017: above the threshold (2019 52230, 2021 53630) the credit is at most
// 600 for one child, 1200 for two, less 5 percent of the federal AGI above
// it.
TEST(StateChildCareRecords, CaliforniaAndMinnesota) {
  check_care_records({
      // Single, wages 22000, care 4000: 4000 at 35 - 3.5 = 31.5%: 1260;
      // California 50% (federal AGI 40000 or less): 630 (by 2021 law 50% of
      // 4000, 1000).
      {"CA 2021 single", "2021 5 1 40 0 2 2 2 2 22000 0 4000", 38, "630.00"},
      // Couple, 35000 each, care 10000: 6000 at 20%, 1200; 43% (above 40000
      // to 70000): 516.
      {"CA 2021 couple", "2021 5 2 40 40 2 2 2 2 35000 35000 10000", 38, "516.00"},
      // Minnesota: the same 1260; below the threshold no limit.
      {"MN 2021 single", "2021 24 1 40 0 2 2 2 2 22000 0 4000", 38, "1260.00"},
      // 1200, at most 1200 - 5% x (70000 - 53630) = 381.50.
      {"MN 2021 couple", "2021 24 2 40 40 2 2 2 2 35000 35000 10000", 38, "381.50"},
      // 2019, couple, 30000 each, care 3000: 20% x 3000 = 600, at most 1200
      // - 5% x (60000 - 52230) = 811.50: 600 (the reduction lowers the
      // maximum, not the credit).
      {"MN 2019 maximum above the credit", "2019 24 2 40 40 2 2 2 2 30000 30000 3000", 38,
       "600.00"},
      // One child: at most 600 - 388.50 = 211.50.
      {"MN 2019 maximum below the credit", "2019 24 2 40 40 1 1 1 1 30000 30000 3000", 38,
       "211.50"},
  });
}

// Colorado: 2019 to 2021 50 percent of the federal credit up to federal AGI
// 60000; before, 50 / 30 / 10 percent up to 25000 / 35000 / 60000, stepped.
// The low-income credit of C.R.S. 39-22-119.5 (2014 to 2016, 2018 to 2021):
// at federal AGI 25000 or less, 25 percent of the expenses, at most 500 for
// one child and 1000 for two, where larger.
TEST(StateChildCareRecords, Colorado) {
  check_care_records({
      // Couple, 25000 and 20000, care 6000: federal 20% x 6000 = 1200, within
      // the federal tax (20600 taxable: 1940 + 12% x 1200 = 2084): 50% = 600.
      {"2019 50 percent to 60000", "2019 6 2 40 40 2 2 2 2 25000 20000 6000", 38, "600.00"},
      // 2010: 1200 within the tax (19000 taxable: 1675 + 15% x 2250); 45000
      // is in the class above 35000 to 60000, 10%: 120.
      {"2010 stepped share", "2010 6 2 40 40 2 2 2 2 25000 20000 6000", 38, "120.00"},
      // Single, wages 15000, care 4000: 25% x 4000 = 1000, the cap of two
      // children; the share of the federal credit is at most 50% x 35% x 4000
      // = 700.
      {"2015 low-income credit", "2015 6 1 40 0 2 2 2 2 15000 0 4000", 38, "1000.00"},
      // One child: at most 500.
      {"2015 low-income credit, one child", "2015 6 1 40 0 1 1 1 1 15000 0 4000", 38, "500.00"},
      {"2018 low-income credit", "2018 6 1 40 0 2 2 2 2 15000 0 4000", 38, "1000.00"},
  });
}

// New York from 2018: the applicable percentage times 1.1682 / 1.2733 / 2.322
// / 3.0 from New York AGI 50000 / 55000 / 60000 / 65000 to under 150000;
// three or more children under 13: expenses up to 7500 / 8500 / 9000.
TEST(StateChildCareRecords, NewYork) {
  check_care_records({
      // Couple, 50000 each, care 6000: federal 20% x 6000 = 1200; 20% x 3.0 =
      // 60%: 720.
      {"2019 factor 3.0", "2019 33 2 40 40 2 2 2 2 50000 50000 6000", 38, "720.00"},
      // Three children, care 9000: 20% x 7500 = 1500; 60%: 900.
      {"2019 three children", "2019 33 2 40 40 3 3 3 3 50000 50000 9000", 38, "900.00"},
      // 26000 each: 1200 x (1 - 0.000053 x 2000) x 1.1682 = 1200 x 0.894 x
      // 1.1682 = 1253.24.
      {"2019 factor 1.1682", "2019 33 2 40 40 2 2 2 2 26000 26000 6000", 38, "1253.24"},
  });
}

// Louisiana from 2006 and Nebraska from 1998: the refundable credit of low
// incomes is a share of the federal credit before its limit of the federal
// tax. Single (head of household), two children, care 4000: the federal tax
// is 0.
TEST(StateChildCareRecords, RefundableShareBeforeTheTaxLimit) {
  check_care_records({
      // Wages 12000: 35% x 4000 = 1400; Louisiana 50% (AGI 25000 or less).
      {"LA 2015", "2015 19 1 40 0 2 2 2 2 12000 0 4000", 38, "700.00"},
      // 2006, wages 14000: 1400 at 25%.
      {"LA 2006", "2006 19 1 40 0 2 2 2 2 14000 0 4000", 38, "350.00"},
      // Nebraska: 100% up to AGI 22000.
      {"NE 2015", "2015 28 1 40 0 2 2 2 2 12000 0 4000", 38, "1400.00"},
  });
}

// Iowa: the share of the federal credit before its tax limit by the class of
// net income, stepped; 2021 the 30 percent class reaches up to 89999.
// Kansas 2018: 12.5 percent of the federal credit.
TEST(StateChildCareRecords, IowaAndKansas) {
  check_care_records({
      // Couple, 35000 each, care 6000: federal credit of 2021 50% x 6000 =
      // 3000; 30%: 900.
      {"IA 2021 30 percent to 89999", "2021 16 2 40 40 2 2 2 2 35000 35000 6000", 38, "900.00"},
      // 45000 each: 90000, above the class: none.
      {"IA 2021 at 90000", "2021 16 2 40 40 2 2 2 2 45000 45000 6000", 38, ".00"},
      // Single, 22000, care 4000: 31.5% x 4000 = 1260; 55% (20000 to 24999).
      {"IA 2019 stepped share", "2019 16 1 40 0 2 2 2 2 22000 0 4000", 38, "693.00"},
      // Couple, 40000 and 20000, care 6000: 20% x 6000 = 1200 within the
      // federal tax (36000 taxable: 1905 + 12% x 16950 = 3939); 12.5%: 150.
      {"KS 2018", "2018 17 2 40 40 2 2 2 2 40000 20000 6000", 38, "150.00"},
  });
}

// South Carolina, Virginia and Idaho count the expenses of the federal
// computation: no more than the lower earnings of a couple. Couple, wages
// 50000 and 0, two children, care 6000, 2019.
TEST(StateChildCareRecords, ExpensesUpToTheLowerEarnings) {
  check_care_records({
      {"SC one earner", "2019 41 2 40 40 2 2 2 2 50000 0 6000", 38, ".00"},
      // Wages 50000 and 2000: 7% x 2000 = 140 (below 2 x 210).
      {"SC two earners", "2019 41 2 40 40 2 2 2 2 50000 2000 6000", 38, "140.00"},
      // Virginia: taxable 50000 - 9000 standard deduction - 4 x 930 = 37280,
      // nothing deducted for child care.
      {"VA one earner", "2019 47 2 40 40 2 2 2 2 50000 0 6000", 36, "37280.00"},
      // Idaho: AGI 50000, nothing subtracted.
      {"ID one earner", "2019 13 2 40 40 2 2 2 2 50000 0 6000", 32, "50000.00"},
  });
}

// Oregon 1989-2015: the rate of the class of federal taxable income.
// Kentucky to 1989: the deduction's limits count the children under 13.
TEST(StateChildCareRecords, OregonAndKentucky) {
  check_care_records({
      // 1995, couple, 16000 each, care 6000: federal taxable income 32000 -
      // 6550 - 4 x 2500 = 15450, the class 15000 to under 25000, 6%, of
      // min(6000, 2 x 2400) = 4800: 288.
      {"OR 1995", "1995 38 2 40 40 2 2 2 2 16000 16000 6000", 38, "288.00"},
      // 1985, couple, 20000 and 15000, three dependents of whom one under 13,
      // care 4800: federal tax 3802.60 (the 1985 joint schedule on 33500 -
      // 3536 - 5 x 1040 = 24764, 4282.60, less the care credit 20% x 2400);
      // Kentucky income 35000 - 3802.60 = 31197.40; with the federal tax
      // 35000, not above 35000, so the deduction of one child, 2400 (for
      // three 4800), is not reduced; it is all the itemized deductions.
      {"KY 1985 deduction", "1985 18 2 40 40 3 1 3 3 20000 15000 4800", 35, "2400.00"},
      // Taxable 28797.40, taxed on the combined return as the spouses' two
      // incomes, each above 8000: 2 x (60 + 30 + 40 + 150) + 6% x (28797.40 -
      // 16000) = 1327.84, less the personal credits 5 x 20.
      {"KY 1985 tax", "1985 18 2 40 40 3 1 3 3 20000 15000 4800", 5, "1227.84"},
  });
}

// Section 152(b)(1), from 2005: a dependent filer has no dependents of his
// own. Aged 20, wages 15000, one child under 13, care 3000.
TEST(StateChildCareRecords, DependentFilers) {
  check_care_records({
      // 2010: standard deduction 5700 (earned income + 300, at most 5700),
      // taxable 9300: 837.50 + 15% x 925 = 976.25; no child care, child tax,
      // earned income or Making Work Pay credit, as with no child.
      {"2010 federal", "2010 0 8 20 0 1 1 1 1 15000 0 3000", 4, "976.25"},
      // 2004, before the rule: standard deduction 4850, taxable 10150: 715 +
      // 15% x 3000 = 1165; care credit 35% x 3000 = 1050; the child tax
      // credit 1000 takes the other 115, and 15% x (15000 - 10750) = 637.50
      // is refunded.
      {"2004 federal", "2004 0 8 20 0 1 1 1 1 15000 0 3000", 4, "-637.50"},
      {"2018 Hawaii", "2018 12 8 20 0 1 1 1 1 15000 0 3000", 38, ".00"},
      {"2018 New Mexico", "2018 32 8 20 0 1 1 1 1 15000 0 3000", 38, ".00"},
      // 2004 Hawaii: 25% (AGI up to 22000) of min(3000, 2400).
      {"2004 Hawaii", "2004 12 8 20 0 1 1 1 1 15000 0 3000", 38, "600.00"},
  });
}

// The counts a dependent filer gives are still checked as given: more
// children under 13 than under 17 stops the run.
TEST(StateChildCareRecords, DependentFilerCountsAreChecked) {
  const testing::Ended e = testing::run_text(std::string("vorpelid ") + kHeader +
                                             " idtl\n1 2010 0 8 20 0 2 2 1 1 15000 0 3000 2\n");
  EXPECT_EQ(e.stop, 1) << e.out;
}

// Married persons filing separately: no child care credit or deduction where
// the state takes the federal rule; New Mexico's is half. Two children under
// 13, care 4000.
TEST(StateChildCareRecords, SeparateFilers) {
  check_care_records({
      {"HI 2018", "2018 12 6 40 0 2 2 2 2 15000 0 4000", 38, ".00"},
      // North Carolina 2010, wages 15000: taxable 15000 - 3000 - 3 x 2500 =
      // 4500, 6% = 270, less the child credit 2 x 100: 70.
      {"NC 2010", "2010 34 6 40 0 2 2 2 2 15000 0 4000", 5, "70.00"},
      // Minnesota 2013, wages 15000: taxable 15000 - 6100 - 3 x 3900, below
      // 0: no tax, and no refundable credit.
      {"MN 2013", "2013 24 6 40 0 2 2 2 2 15000 0 4000", 5, ".00"},
      // Virginia 2010, wages 40000: 40000 - 3000 - 3 x 930 = 34210: 60 + 60
      // + 600 + 5.75% x 17210 = 1709.58.
      {"VA 2010", "2010 47 6 40 0 2 2 2 2 40000 0 4000", 5, "1709.58"},
      // Idaho 2010, wages 40000: AGI 40000; taxable 40000 - 5700 - 3 x 3650 =
      // 23350 on the brackets of 1000 to 20000 times 1.32288: 21.17 + 47.62 +
      // 54.24 + 67.47 + 80.70 + 7.1% x 3307.20 + 7.4% x 13428.40 = 1499.70,
      // plus the building fund 10, less the grocery credit 3 x 50.
      {"ID 2010 AGI", "2010 13 6 40 0 2 2 2 2 40000 0 4000", 32, "40000.00"},
      {"ID 2010", "2010 13 6 40 0 2 2 2 2 40000 0 4000", 5, "1359.70"},
      // Massachusetts 2021, wages 40000: 40000 - 2000 social security -
      // 4400 - 2 x 1000 = 31600, 5% = 1580, less the dependent credit 2 x 180.
      {"MA 2021", "2021 22 6 40 0 2 2 2 2 40000 0 4000", 5, "1220.00"},
      // New Mexico 2015, wages 15000: min(40% x 4000, 2 x 480) = 960, no
      // federal credit; half: 480.
      {"NM 2015 half", "2015 32 6 40 0 2 2 2 2 15000 0 4000", 38, "480.00"},
  });
}

// Oregon 2016-2021: the working family household and dependent care credit
// takes the expenses allowable under section 21 (ORS 315.264), none for a
// married person filing separately. Separate, one child under 13, wages
// 30000, care 3000: the tax with no credit (the credit was 25 percent of
// 3000, 750, at this income).
TEST(StateChildCareRecords, OregonHouseholdCreditNotForSeparateFilers) {
  check_care_records({
      // 2016: 30000 - 2155 - the federal tax 876.25 = 26968.75: 5% x 3350 +
      // 7% x 5100 + 9% x 18518.75 = 2191.19, less the exemption credits 2 x
      // 195.
      {"2016", "2016 38 6 40 0 1 1 1 1 30000 0 3000", 5, "1801.19"},
      // 2021: 30000 - 2350 (the published amount; no federal tax) = 27650:
      // 4.75% x 3650 + 6.75% x 5550 + 8.75% x 18450 = 2162.375, less 2 x
      // 213: 1736.375.
      {"2021", "2021 38 6 40 0 1 1 1 1 30000 0 3000", 5, "1736.38"},
  });
}

// Oregon's working family child care credit (1997-2015, refundable) is for
// care that lets the taxpayer work (ORS 315.262): on a joint return both
// spouses have earnings. 2000, a couple with one child under 13, care 3000:
// at federal AGI 20000 (household of three below 1.06 x 20000) the credit is
// 40% x 3000 = 1200. Schedule 2000, married: 5% to 4800, 7% to 11900 (240 +
// 497 = 737), 9% above; standard deduction 3000; exemption credits 3 x 139;
// 5% of the federal earned income credit 1184.86 (2353 - 15.98% x (20000 -
// 12690)), 59.24.
TEST(StateChildCareRecords, OregonWorkingFamilyCreditBothSpousesWork) {
  check_care_records({
      // Wages 20000 and 0: no credit. Federal tax 637.50 less the child
      // credit 500: 20000 - 3000 - 137.50 = 16862.50: 737 + 4962.50 x 9% =
      // 1183.625, less 417 and 59.243: 707.38.
      {"2000 one earner", "2000 38 2 35 35 1 1 1 1 20000 0 3000", 5, "707.38"},
      // The same when only the spouse earns.
      {"2000 the spouse earns", "2000 38 2 35 35 1 1 1 1 0 20000 3000", 5, "707.38"},
      // Wages 15000 and 5000: the federal care credit 25% x 2400 = 600 and
      // the child credit leave no federal tax: 17000: 737 + 5100 x 9% =
      // 1196, less 417, the child care credit 30% x 2400 = 720 (federal
      // taxable income 4250) and 59.243: 0; less the credit 1200.
      {"2000 both earn", "2000 38 2 35 35 1 1 1 1 15000 5000 3000", 5, "-1200.00"},
      // Wages 20000 and 15000: federal AGI 35000 is above the credit's
      // incomes. Federal tax 2887.50 less 500 and the care credit 20% x 2400
      // = 480: 35000 - 3000 - 1907.50 = 30092.50: 737 + 18192.50 x 9% =
      // 2374.325, less 417 and the child care credit 6% x 2400 = 144:
      // 1813.325.
      {"2000 both earn, higher income", "2000 38 2 35 35 1 1 1 1 20000 15000 3000", 5,
       "1813.33"},
      // 2010, wages 20000 and 0: standard deduction 3280 x 1.189 = 3899.92,
      // no federal tax; halves 8050.04: 2 x (155 + 325.50 + 300.04 x 9%) =
      // 1015.0072, less 3 x 177 and 6% x the federal 3050: 301.01.
      {"2010 one earner", "2010 38 2 35 35 1 1 1 1 20000 0 3000", 5, "301.01"},
  });
}

// Maryland: the child care subtraction is the expenses of the federal
// computation (Tax-General 10-208; line 6 of Form 2441): up to 2400 (3000
// from 2003) a child and the earnings of each spouse, none for a separate
// filer. One child under 13, care 3000 (2400 in 1995). Schedule from 1000:
// 2%, 3%, 4%, then 4.75% (5% in 1995); standard deduction 15 percent of
// income, at most 2000 (4000 joint).
TEST(StateChildCareRecords, MarylandSubtractsTheFederalExpenses) {
  check_care_records({
      // Couple, wages 50000 and 0, 2015: nothing subtracted; 50000 - 4000 -
      // 3 x 3200 = 36400: 20 + 30 + 40 + 4.75% x 33400 = 1676.50.
      {"2015 one earner", "2015 21 2 40 40 1 1 1 1 50000 0 3000", 5, "1676.50"},
      // Separate, wages 50000: 50000 - 2000 - 2 x 3200 = 41600: 90 + 4.75% x
      // 38600 = 1923.50.
      {"2015 separate", "2015 21 6 40 0 1 1 1 1 50000 0 3000", 5, "1923.50"},
      // Couple, wages 40000 and 0, 1995: 40000 - 4000 - 3 x 1200 = 32400: 90
      // + 5% x 29400 = 1560.00.
      {"1995 one earner", "1995 21 2 40 40 1 1 1 1 40000 0 2400", 5, "1560.00"},
      // Two children, care 6000, wages 60000 and 2000, 2005: 2000
      // subtracted; the two-income subtraction then has the second earner's
      // 2000 less half of it, 1000; 62000 - 2000 - 1000 - 4000 - 4 x 2400 =
      // 45400: 90 + 4.75% x 42400 = 2104.00.
      {"2005 second earner", "2005 21 2 40 40 2 2 2 2 60000 2000 6000", 5, "2104.00"},
  });
}

// Minnesota: the child care credit counts the qualifying persons of section
// 21, the children under 13, in its maximum, its phase-out and its income
// limit (Minn. Stat. 290.067), not the other dependents. Single, one child
// under 13 and one older dependent, wages 20000, care 6000.
TEST(StateChildCareRecords, MinnesotaCountsTheQualifyingPersons) {
  check_care_records({
      // 2015: federal 35% - 2.5 = 32.5% of 3000, 975; at most the maximum of
      // one person, 720 (income below the phase-out's 25750). The other
      // refundable credits leave the tax at -2038.00 before it.
      {"2015 credit", "2015 24 1 40 0 2 1 2 2 20000 0 6000", 38, "720.00"},
      {"2015 tax", "2015 24 1 40 0 2 1 2 2 20000 0 6000", 5, "-2758.00"},
      // 2005: the same 975, at most 720 (below 20420).
      {"2005 credit", "2005 24 1 40 0 2 1 2 2 20000 0 6000", 38, "720.00"},
      {"2005 tax", "2005 24 1 40 0 2 1 2 2 20000 0 6000", 5, "-2094.15"},
      // 1995: federal 30% - 5 = 25% of 2400, 600, less one person's 5.2% of
      // the income above 16050: 600 - 0.052 x 3950 = 394.60.
      {"1995 credit", "1995 24 1 40 0 2 1 2 2 20000 0 6000", 38, "394.60"},
      // Couple, wages 30000 and 25000, 2018: federal 20% x 3000 = 600, at
      // most 600 - 5% x (55000 - 50990) = 399.50.
      {"2018 credit", "2018 24 2 40 40 2 1 2 2 30000 25000 6000", 38, "399.50"},
      {"2018 tax", "2018 24 2 40 40 2 1 2 2 30000 25000 6000", 5, "959.40"},
      // Wages 40000 and 30000: federal AGI 70000 is above the income limit
      // of one person, 62990 (two: 74990): no credit.
      {"2018 above the limit", "2018 24 2 40 40 2 1 2 2 40000 30000 6000", 38, ".00"},
  });
}

}  // namespace
}  // namespace vorpel
