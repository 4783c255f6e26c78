// The self-employment tax as the states read it before 1990, through the
// whole program: the tax of the year (1977 7.9 percent up to 16500, 1980 8.1
// percent up to 25900, 1983 9.35 percent up to 35700, 1985 11.8 percent up
// to 39600, 1986 and 1987 12.3 percent up to 42000 and 43800, 1989 13.02
// percent up to 48000), and no deduction of half of it before 1990, when
// federal adjusted gross income began to deduct that half. The records are
// single persons without wages unless said (the mapping adds 0.001 of
// dividends, which the federal exclusion takes out); the federal tax is that
// of the record (column 4).
#include <gtest/gtest.h>

#include "state_records.h"

namespace vorpel {
namespace {

constexpr const char* kHeader = "year state mstat page sage pbusinc swages mortgage proptax";

// Minnesota deducts the federal income tax plus the share of the
// self-employment tax its law allowed (1977 and 1983 to 1985 a quarter, 1986
// 40 percent), from income to 1984 and in computation B of 1985 and 1986.
TEST(StateSelfEmploymentBefore1990, MinnesotaFederalTaxDeduction) {
  testing::check_state_records(
      kHeader,
      {
          // 1977: federal tax 7833.144 (8013.144 less the general credit 180)
          // plus 0.25 x 1303.50: income 30000 - 8159.019 = 21840.981,
          // standard deduction 1000; 20840.981: 2205 to 20000 + 840.981 x
          // 15% = 2331.147, less the personal credit 21: 2310.15.
          {"1977", "1977 24 1 40 0 30000 0 0 0", "2310.15"},
          // 1983: 6117 + 0.25 x 2805 = 6818.25; income 23181.75, standard
          // deduction 2270; 20911.75 on the tops x 1.342: 1550.01 to 16775 +
          // 4136.75 x 14% = 2129.155, x 1.1 (surtax) = 2342.0705, less 68:
          // 2274.07.
          {"1983", "1983 24 1 40 0 30000 0 0 0", "2274.07"},
          // 1985: standard deduction 2400, taxable 27600; computation B on
          // 27600 - (5635.60 + 0.25 x 3540) = 21079.40: 1825.10 to 19400 +
          // 1679.40 x 14% = 2060.216, below A (2251.10); less 70: 1990.22.
          {"1985", "1985 24 1 40 0 30000 0 0 0", "1990.22"},
          // 1986: 27500 - (5506.20 + 0.4 x 3690) = 20517.80 on the B tops x
          // 1.037: 1892.6287 to 20117.80 + 400 x 14% = 1948.6287, less 73:
          // 1875.63.
          {"1986", "1986 24 1 40 0 30000 0 0 0", "1875.63"},
      });
}

// Kansas itemized deductions to 1987: the federal ones without the state tax,
// the payroll tax on wages within its ceiling (none here) and the
// self-employment tax within its own (1977 1303.50; none from 1985), each
// counted once. Mortgage 6000, property tax 2000; the federal tax is
// deducted in full (1985 in the share of Kansas income, all of it here).
TEST(StateSelfEmploymentBefore1990, KansasItemizedDeductions) {
  testing::check_state_records(
      kHeader,
      {
          // 1977: 8000 + 1303.50 = 9303.50; 30000 - 9303.50 - 750 - 5219.5218
          // = 14726.9782: 450 to 10000 + 4726.9782 x 7.5% = 804.52.
          {"1977", "1977 17 1 40 0 30000 0 6000 2000", "804.52"},
          // 1985: 8000 + 3540; 30000 - 11540 - 1000 - 3808.59 = 13651.41:
          // 450 + 3651.41 x 7.5% = 723.86.
          {"1985", "1985 17 1 40 0 30000 0 6000 2000", "723.86"},
          // 1987: 8000 + 3690; 30000 - 11690 - 1000 - 3158.92 = 14151.08:
          // 450 + 4151.08 x 7.5% = 761.33.
          {"1987", "1987 17 1 40 0 30000 0 6000 2000", "761.33"},
      });
}

// Alabama adds back half the self-employment tax only from 1990; from 1982
// its itemized deductions hold the employee's payroll tax on wages and the
// whole self-employment tax of the year.
TEST(StateSelfEmploymentBefore1990, AlabamaIncomeAndItemizedDeductions) {
  testing::check_state_records(
      kHeader,
      {
          // 1977: income 30000, deduction 10 percent at most 1000, federal tax
          // 7882.50, exemption 1500: 19617.50: 15 + 60 + 90 + 16617.50 x 5% =
          // 895.88.
          {"1977", "1977 1 1 40 0 30000 0 0 0", "895.88"},
          // 1985: itemized 0.5 x (3540 - 3540) + 3540, above the standard
          // 2000: 30000 - 3540 - 5635.60 - 1500 = 19324.40: 10 + 100 +
          // 16324.40 x 5% = 926.22.
          {"1985", "1985 1 1 40 0 30000 0 0 0", "926.22"},
          // 1989: itemized 3906: 30000 - 3906 - 4556.3595 - 1500 =
          // 20037.6405: 110 + 17037.6405 x 5% = 961.88.
          {"1989", "1989 1 1 40 0 30000 0 0 0", "961.88"},
      });
}

// Missouri's itemized deductions take out half the self-employment tax only
// from 1990: before, the payroll tax within the year's limit (1977 965, 1985
// 2791, 1989 3605) is added to the federal deductions (mortgage 6000,
// property tax 2000) in full. The federal tax deducted is the tax before the
// general credit.
TEST(StateSelfEmploymentBefore1990, MissouriItemizedDeductions) {
  testing::check_state_records(
      kHeader,
      {
          // 1977: 965 + 8000; 30000 - 8965 - 1200 - 5462.94 = 14372.06: 315
          // to 9000 + 5372.06 x 6% = 637.32.
          {"1977", "1977 26 1 40 0 30000 0 6000 2000", "637.32"},
          // 1985: 2791 + 8000; 30000 - 10791 - 1200 - 3834.13 = 14174.87: 315
          // + 5174.87 x 6% = 625.49.
          {"1985", "1985 26 1 40 0 30000 0 6000 2000", "625.49"},
          // 1989: 3605 + 8000; 30000 - 11605 - 1200 - 3009.0851 = 14185.9149:
          // 315 + 5185.9149 x 6% = 626.15.
          {"1989", "1989 26 1 40 0 30000 0 6000 2000", "626.15"},
      });
}

// Massachusetts deducts the payroll taxes paid (no limit to 1981): the
// self-employment tax of the year. Part B income less it and the exemption
// 2000, at 5 percent with the surtax of 7.5 percent, less the personal credit
// of 8.
TEST(StateSelfEmploymentBefore1990, MassachusettsPayrollTaxDeduction) {
  testing::check_state_records(
      kHeader,
      {
          // 1977, 20000: 20000 - 1303.50 - 2000 = 16696.50 x 0.05375 =
          // 897.44, less 8: 889.44.
          {"1977", "1977 22 1 40 0 20000 0 0 0", "889.44"},
          // 1980, 30000: 30000 - 2097.90 - 2000 = 25902.10 x 0.05375 =
          // 1392.24, less 8: 1384.24.
          {"1980", "1980 22 1 40 0 30000 0 0 0", "1384.24"},
      });
}

// Household income and earnings with no deduction of half the
// self-employment tax before 1990: Michigan's homestead credit, Mississippi's
// income, South Carolina's two-earner credit.
TEST(StateSelfEmploymentBefore1990, NoHalfDeductedBefore1990) {
  testing::check_state_records(
      kHeader,
      {
          // Michigan 1985, 10000, property tax 1500: 8500 x 5.35% = 454.75,
          // less the homestead credit 0.6s x (1500 - 0.035 x 10000) = 690:
          // -235.25.
          {"Michigan 1985", "1985 23 1 40 0 10000 0 0 1500", "-235.25"},
          // Mississippi 1985: 30000 - 6000 - 2300 = 21700: 150 + 200 + 11700 x
          // 5% = 935.00.
          {"Mississippi 1985", "1985 25 1 40 0 30000 0 0 0", "935.00"},
          // South Carolina 1987, a couple, business income 30000 and wages
          // 20000: federal taxable income 50000 - 3760 - 2 x 1900 = 42440:
          // 420 to 10000 + 32440 x 7% = 2690.80, less the two-earner credit
          // 0.007s x 20000 = 140: 2550.80.
          {"South Carolina 1987", "1987 41 2 40 40 30000 20000 0 0", "2550.80"},
      });
}

}  // namespace
}  // namespace vorpel
