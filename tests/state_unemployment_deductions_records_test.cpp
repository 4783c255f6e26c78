// Unemployment compensation of 1977 to 1986 in the states, Tennessee's tax on
// dividends, and the deductions of Arizona, Virginia, Georgia, West Virginia,
// Minnesota and Maryland, through the whole program. Each amount is derived
// from the state's law and tables in the comment above its record.
#include <gtest/gtest.h>

#include <string>

#include "driver_testutil.h"
#include "state_records.h"

namespace vorpel::testing {
namespace {

// Federal AGI of 1979-1986 holds the compensation above a base: half the
// excess of other income plus compensation over 12000 (joint 18000; 1979-1981
// 20000 / 25000), at most the compensation. A state subtracts at most what it
// holds.
TEST(StateUnemploymentRecords, CompensationOf1977To1986) {
  check_state_records(
      "year state mstat page sage depx pwages pui",
      {
          // California excludes all compensation: its income is built from the
          // items without it, and the 5000 the federal return taxes (min(5000,
          // 0.5 x (35000 - 12000))) is not subtracted again. AGI 30000; the
          // standard deduction is the zero bracket of the 1985 schedule (tops
          // of 1982 x 1.0857: 1715.406 at 0, then 1 to 10 percent up to
          // 27989.346, 11 above): 1628.24, less the exemption credit
          // round(25 x 1.65) = 41: 1587.24.
          {"CA 1985 single", "1985 5 1 40 0 0 30000 5000", "1587.24"},
          // 1981: 40000 less the standard deduction 2 x 1000 x 1.4 = 37200; tops
          // of 1977 x 1.43 rounded to tens, doubled: 5720, 10020, 14300, 18600,
          // 22880, 27180, 31460, 35760 at 1 to 8 percent, 9 percent on 1440:
          // 1688.80, less 2 x round(25 x 1.4) = 70: 1618.80.
          {"CA 1981 joint", "1981 5 2 40 40 0 40000 8000", "1618.80"},
          // Wisconsin 1985: federal AGI holds none (min(4000, 0.5 x (12000 -
          // 12000))), so nothing comes off: AGI 8000; low-income table 2300;
          // 5700 on the 1979 schedule x 1.3: 3900 x 3.4% + 1800 x 5.2% = 226.20,
          // less the exemption credit 20.
          {"WI 1985 single, none in federal AGI", "1985 50 1 40 0 0 8000 4000", "206.20"},
          // Federal AGI 18000 holds 4000 (min(6000, 0.5 x 8000)); Wisconsin's
          // rule taxes min(6000, 0.5 x (20000 - 12000)) = 4000 of the whole
          // 6000, so none of the 4000 comes off: AGI 18000, less 2300: 15700:
          // 3900 x (3.4 + 5.2 + 7 + 8.2)% + 100 x 8.7% = 936.90, less 20.
          {"WI 1985 single, part in federal AGI", "1985 50 1 40 0 0 14000 6000", "916.90"},
          // 1978: federal AGI holds none: AGI 15000; standard deduction
          // min(0.15 x 15000, 2000) = 2000; half of 13000 on the 1977 schedule:
          // 31 + 34 + 36 + 48 + 54 + 59 + 500 x 6.5% = 294.50, doubled 589, less
          // the exemption credits 2 x 20 and the school property credit 40.
          {"WI 1978 joint", "1978 50 2 40 40 0 15000 5000", "509.00"},
          // Montana exempts the compensation in federal AGI (none here): AGI
          // 8000; standard deduction min(1950, 20% x 8000) = 1600; exemption
          // 1040; 5360 on the schedule x 1.3: 1300 x 2% + 1300 x 3% + 2600 x 4%
          // + 160 x 5% = 177.
          {"MT 1985 single", "1985 27 1 40 0 0 8000 4000", "177.00"},
          // 2009: federal AGI holds 5000 - 2400 = 2600, which comes off: AGI
          // 20000; standard deduction min(3950, 20% x 20000) = 3950 (the
          // published maximum of 2009); exemption 2110; 13940: 26 + 38 + 72 +
          // 96 + 135 + 1940 x 6% = 483.40.
          {"MT 2009 single", "2009 27 1 40 0 0 20000 5000", "483.40"},
          // Georgia: federal AGI 14000 holds min(4000, 0.5 x 4000) = 2000,
          // which comes out; Georgia taxes half of 12000 + 4000 above 20000:
          // none. AGI 12000; standard deduction 15% = 1800; exemption 1500;
          // 8700 on the single schedule: 7.5 + 30 + 45 + 60 + 87.5 + 1700 x 6%.
          {"GA 1984 single", "1984 11 1 40 0 0 12000 4000", "332.00"},
          // A head of household: the federal base is 12000 as for a single
          // filer: the same 2000 comes out. AGI 12000; standard deduction 1800;
          // exemptions 1500 + 700 + 800; 7200 on the married schedule: 10 + 40
          // + 60 + 80 + 200 x 5%.
          {"GA 1984 head of household", "1984 11 1 40 0 1 12000 4000", "200.00"},
          // Indiana keeps the 2000 federal AGI holds (min(6000, 0.5 x 4000))
          // before 1987: AGI 18000 less exemptions 2 x 1000, at 3%.
          {"IN 1986 joint", "1986 15 2 40 40 0 16000 6000", "480.00"},
          // 1987: federal AGI holds all 6000: 22000; Indiana taxes min(6000,
          // 0.5 x (22000 - 18000)) = 2000 of it: AGI 18000, less 2000, at 3.2%.
          {"IN 1987 joint", "1987 15 2 40 40 0 16000 6000", "512.00"},
      });
}

// Tennessee's tax does not reach the interest on deposits the input holds;
// dividends carry the reader's 0.001.
TEST(StateUnemploymentRecords, TennesseeTaxesDividendsOnly) {
  check_state_records("year state mstat page pwages intrec dividends",
                      {
                          // max(0.001 - 1250, 0) = 0.
                          {"2010 interest", "2010 43 1 40 30000 5000 0", ".00"},
                          // (5000.001 - 1250) x S(0.06f) = 225.00.
                          {"2010 dividends", "2010 43 1 40 30000 0 5000", "225.00"},
                      });
}

// Arizona to 1990: the federal itemized deductions less the state income tax
// already hold the other taxes. Both records itemize 12000 + 7000 + the
// Arizona tax federally, so their federal tax (9620.12) is the same. Arizona
// AGI 60000 - 9620.12 = 50379.88; itemized 19000; exemption 1000 x 1.941;
// taxable 29438.88 on the schedule x 1.123: 1123 x (2 + 3 + 4 + 5 + 6 + 7)% +
// 22700.88 x 8% = 303.21 + 1816.07.
TEST(StateDeductionsRecords, ArizonaOtherTaxesCountOnce) {
  check_state_records("year state mstat page pwages mortgage proptax otheritem",
                      {
                          {"other taxes 3000", "1985 3 1 40 60000 12000 4000 3000", "2119.28"},
                          {"property tax 7000", "1985 3 1 40 60000 12000 7000 0", "2119.28"},
                      });
}

// A federal itemizer itemizes in Virginia and in Georgia. Federally 1200 +
// the state tax is above the standard deduction of 3600; the state's
// itemized deductions are 1200.
TEST(StateDeductionsRecords, FederalItemizersItemize) {
  check_state_records(
      "year state mstat page pwages mortgage",
      {
          // 60000 - 1200 - 800 = 58000: 60 + 60 + 600 + 41000 x 5.75% (the
          // standard deduction 3000 would give 2974.00).
          {"VA 1992", "1992 47 1 40 60000 1200", "3077.50"},
          // 60000 - 1200 - 1500 = 57300: 7.5 + 30 + 45 + 60 + 87.5 + 50300 x 6%
          // (the standard deduction 2300 would give 3182.00).
          {"GA 1992", "1992 11 1 40 60000 1200", "3248.00"},
      });
}

// Virginia from 2000 (Va. Code 58.1-322.03): a federal itemizer itemizes,
// also when the standard deduction (3000, 6000 joint) is larger. The unit
// itemizes federally when that leaves the lower federal and state tax
// together. 5.75% above 17000 (T(17000) = 720).
TEST(StateDeductionsRecords, VirginiaFederalItemizersFrom2000) {
  check_state_records(
      "year state mstat page sage pwages mortgage proptax",
      {
          // 2015, couple, wages 150000, mortgage 5000: 150000 - 5000 - 2 x
          // 930 = 143140: 720 + 5.75% x 126140 = 7973.05.
          {"2015 couple", "2015 47 2 40 40 150000 5000 0", "7973.05"},
          // 2005, single, wages 80000, property tax 2000 (federally 2000 + the
          // state tax above 5000, which saves 25% of it): 80000 - 2000 - 900
          // = 77100: 720 + 5.75% x 60100 = 4175.75.
          {"2005 single", "2005 47 1 40 0 80000 0 2000", "4175.75"},
          // Property tax 1000: itemizing would save 25% x 233.25 = 58.31
          // federally and cost 5.75% x 2000 = 115 in Virginia, so the unit
          // takes the standard deductions: 80000 - 3000 - 900 = 76100: 720 +
          // 5.75% x 59100 = 4118.25.
          {"2005 single, standard deductions", "2005 47 1 40 0 80000 0 1000", "4118.25"},
      });
}

// West Virginia 2020-2021: the deduction of the aged (up to 8000 of income) is
// reduced by the deduction of social security benefits (35 and 65 percent of
// the taxable benefits, at federal AGI of 50000 or less): the unit has the
// larger. Schedule: 3% to 10000, 4% to 25000, 4.5% to 40000; exemption 2000.
TEST(StateDeductionsRecords, WestVirginiaAgedOrBenefits) {
  check_state_records(
      "year state mstat page pwages pensions gssi",
      {
          // Taxable benefits: provisional income 30000 + 9000 = 39000: min(9000,
          // 4500) + 0.85 x 5000 = 8750; AGI 38750. Deductions 3062.50 (2020)
          // and 5687.50 (2021), both below 8000: 38750 - 8000 - 2000 = 28750:
          // 300 + 600 + 3750 x 4.5% = 1068.75.
          {"2020 aged", "2020 49 1 68 10000 20000 18000", "1068.75"},
          {"2021 aged", "2021 49 1 68 10000 20000 18000", "1068.75"},
          // Provisional income 20000 + 15000: 4500 + 0.85 x 1000 = 5350;
          // benefits deduction 65% = 3477.50, the aged deduction what is left
          // of 8000: 25350 - 8000 - 2000 = 15350: 300 + 5350 x 4%.
          {"2021 aged, benefits below 8000", "2021 49 1 70 0 20000 30000", "514.00"},
          // Provisional income 30100 + 20000: 4500 + 0.85 x 16100 = 18185 (0.85
          // in single precision: 18185.000384); benefits deduction 65% =
          // 11820.25, above 8000: no aged deduction. 48285 - 11820.25 - 2000 =
          // 34464.75: 300 + 600 + 9464.75 x 4.5% = 1325.91.
          {"2021 aged, benefits above 8000", "2021 49 1 70 0 30100 40000", "1325.91"},
      });
}

// Minnesota 2021: the standard deduction (12525, separate 12525) less 3% of
// federal AGI above 199850 (separate 99925), at most 80 percent. Bracket tops
// of 2019 x 1.0267722: single 27229.998744, 89442.126342, 166049.600184 (5.35,
// 6.8, 7.85, 9.85%); joint 39807.958194, 158143.454244, 276211.989522.
TEST(StateDeductionsRecords, MinnesotaStandardDeductionAtHighIncomes) {
  check_state_records(
      "year state mstat page pwages",
      {
          // 12525 - 0.03 x 10150 (304.50) = 12220.50; taxable 197779.50:
          // 1456.80 + 4230.42 + 6013.69 + 31729.90 x 9.85% = 14826.31 (by the
          // published tops 89440 and 166040, 14826.53).
          {"2021 single", "2021 24 1 40 210000", "14826.31"},
          // 12525 - 0.03 x 160075 (4802.25) = 7722.75; taxable 252277.25, half
          // the joint tax on 504554.50: (2129.73 + 8046.81 + 9268.38 + 228342.51
          // x 9.85%) / 2 = 20968.33 (by the published top 276200, 20968.45).
          {"2021 separate", "2021 24 6 40 260000", "20968.33"},
      });
}

// Minnesota 2021, a federal itemizer with wages 2000000 and mortgage interest
// 30000: federal itemized 30000 + 10000 of capped taxes; Minnesota's 30000
// (its taxes in place of the federal ones) less min(80% of 30000, 3% x
// 1800150) = 6000. The standard deduction keeps 20 percent: 2505. Taxable
// 1994000: 1456.80 + 4230.42 + 6013.69 + 1827950.40 x 9.85% = 191754.03.
TEST(StateDeductionsRecords, MinnesotaLimitedItemizedDeductions) {
  const Ended e = run_text(
      "vorpelid year state mstat page pwages mortgage idtl\n"
      "1 2021 24 1 40 2000000 30000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rec = records(e.out);
  ASSERT_EQ(rec.size(), 1u) << e.out;
  ASSERT_GE(rec[0].size(), 36u) << e.out;
  EXPECT_EQ(rec[0][4], "191754.03");
  EXPECT_EQ(rec[0][33], "2505.00");  // standard deduction
  EXPECT_EQ(rec[0][34], "6000.00");  // itemized deductions
}

// Maryland 1990-2018: a dependent filer (20, wages 15000, no exemption) has the
// single limits of the standard deduction, 15% of income within 1500 to 2000
// (2018: 2250): 2000 and 2250.
TEST(StateDeductionsRecords, MarylandDependentFiler) {
  check_state_records("year state mstat page pwages",
                      {
                          // 13000: 20 + 30 + 40 + 10000 x 4.75%.
                          {"2010", "2010 21 8 20 15000", "565.00"},
                          // 12750: 90 + 9750 x 4.75% = 553.125.
                          {"2018", "2018 21 8 20 15000", "553.13"},
                      });
}

// Colorado 2020 follows the federal exclusion of unemployment compensation
// (up to 10200): the add-back was held contrary to the statute. Single, wages
// 30000, compensation 15000: federal taxable income 30000 + 4800 - 12400 =
// 22400, 4.55 percent: 1019.20.
TEST(StateUnemploymentRecords, Colorado2020FollowsTheFederalExclusion) {
  check_state_records("year state mstat page pwages ui",
                      {{"2020", "2020 6 1 30 30000 15000", "1019.20"}});
}

// New York: the cut of the itemized deductions of high incomes begins in
// 1988. Single, wages 200000, mortgage interest 30000, property tax 5000, the
// federal deductions less the state income tax: 35000. 1987: taxable 200000
// - 35000 - 900 = 164100; the schedule to 14000 gives 20 + 60 + 80 + 100 +
// 120 + 140 + 240 = 760, and 8.5 percent of 150100 = 12758.50: 13518.50.
TEST(StateDeductionsRecords, NewYorkItemizedDeductionsUncutTo1987) {
  check_record_columns("year state mstat page pwages mortgage proptax",
                       {{"1987", "1987 33 1 40 200000 30000 5000",
                         {{5, "13518.50"}, {35, "35000.00"}}}});
}

// New York 1987 to 2005: a married person filing separately has his own
// standard deduction, half the joint amount (Tax Law 614): 2650, 4250, 4750
// to 1994, 5400, 6175, 6500 to 2000, 6700, 7100, 7300 to 2005; from 2006 the
// single amount (7500). Wages 40000 (the household credit none above 32000);
// no exemption from 1988.
TEST(StateDeductionsRecords, NewYorkSeparateStandardDeduction) {
  check_record_columns(
      "year state mstat page pwages",
      {
          // Taxable 40000 - 2650 - 900 = 36450: 760 + 8.5 percent of 22450 =
          // 1908.25: 2668.25.
          {"1987", "1987 33 6 40 40000", {{5, "2668.25"}, {34, "2650.00"}}},
          // 35750: to 17000 90 + 84 + 110 + 126 + 210 + 368 = 988, and 8.375
          // percent of 18750 = 1570.3125: 2558.31.
          {"1988", "1988 33 6 40 40000", {{5, "2558.31"}, {34, "4250.00"}}},
          // 35250: to 13000 220 + 125 + 180 + 140 = 665, and 7.875 percent of
          // 22250 = 1752.1875: 2417.19.
          {"1989", "1989 33 6 40 40000", {{5, "2417.19"}, {34, "4750.00"}}},
          // 1990, the schedule of 1989: 40000 - 4750 = 35250: 665 + 7.875
          // percent of 22250 = 2417.19 (with the single 6000 before, 2318.75).
          {"1990", "1990 33 6 40 40000", {{5, "2417.19"}, {34, "4750.00"}}},
          // 1992, wages 30000: 25250: 665 + 7.875 percent of 12250 =
          // 1629.6875, less the household credit 15, half the joint 30 (40 at
          // 28000 to 20 at 32000, interpolated): 1614.69.
          {"1992 wages 30000", "1992 33 6 40 30000", {{5, "1614.69"}, {34, "4750.00"}}},
          // 1995: 34600: to 13000 276 + 51 + 110 + 60 + 130 + 72 = 699, and
          // 7.59375 percent of 21600 = 1640.25: 2339.25.
          {"1995", "1995 33 6 40 40000", {{5, "2339.25"}, {34, "5400.00"}}},
          // 1999, wages 30000: 23500: to 20000 320 + 135 + 105 + 413 = 973,
          // and 6.85 percent of 3500 = 239.75, less the household credit 15:
          // 1197.75.
          {"1999 wages 30000", "1999 33 6 40 30000", {{5, "1197.75"}, {34, "6500.00"}}},
          // 2005: 32700: 973 + 6.85 percent of 12700 = 869.95: 1842.95.
          {"2005", "2005 33 6 40 40000", {{5, "1842.95"}, {34, "7300.00"}}},
          // 2006: 32500: 973 + 6.85 percent of 12500 = 856.25: 1829.25.
          {"2006", "2006 33 6 40 40000", {{5, "1829.25"}, {34, "7500.00"}}},
      });
}

}  // namespace
}  // namespace vorpel::testing
