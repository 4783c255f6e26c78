// Marginal rates through the whole program: the federal rate (column 7), the
// state rate (column 8) and the payroll rate (column 9) of a record, each the
// change of its tax when the item of the record's mtr code is raised, derived
// by hand from the law of the year.
#include <gtest/gtest.h>

#include "driver_testutil.h"
#include "state_records.h"

namespace vorpel {
namespace {

constexpr const char* kHeader =
    "year state mstat page sage depx dep13 dep17 dep18 dep6 pwages swages dividends intrec ltcg "
    "pbusinc rentpaid proptax mortgage childcare mtr";

// The item raised is the one the tax reads: long-term gains go through the
// gain rates of the minimum tax from the first cent, and the dividends the
// tax computation reads are the dividends raised.
TEST(MarginalRateRecords, GainsAndDividendsAtTheirRates) {
  testing::check_record_columns(
      kHeader,
      {
          // 2015 couple, six children, wages 300000, no gain: a minimum-tax
          // payer. A cent of long-term gain bears the minimum tax's gain rate
          // of 15 percent, takes 25 percent of itself off the exemption (AMT
          // income above 158900), which bears 28 percent: 7, and the net
          // investment income tax of 3.8 percent (modified AGI above 250000):
          // 15 + 7 + 3.8 = 25.80.
          {"minimum tax, no gain", "2015 0 2 40 40 6 0 6 6 0 300000 0 0 0 0 0 0 0 0 0 70",
           {{7, "25.80"}}},
          // 1985 single, wages 30000, dividends 2000 (the exclusion of 100
          // used up): taxable income 30000 + 1900 - 1040 = 30860, in the 34
          // percent bracket (29952 to 35464, the 1984 tops x 1.04).
          {"dividends 1985", "1985 0 1 40 0 0 0 0 0 0 30000 0 2000 0 0 0 0 0 0 0 12",
           {{7, "34.00"}}},
          // 1984 Ohio couple, wages 40000, dividends 3000: federal taxable
          // income 40000 + 2800 - 2000 = 40800, in the 33 percent bracket
          // (35200 to 45800); Ohio starts from federal AGI, 42800 less the
          // exemptions of 2 x 650: 41500, in the 6.65 percent bracket (40000
          // to 80000).
          {"dividends in a state from federal income",
           "1984 36 2 40 40 0 0 0 0 0 40000 0 3000 0 0 0 0 0 0 0 12",
           {{7, "33.00"}, {8, "6.65"}}},
          // 2003 single, wages 50000, dividends 1000: taxable income 51000 -
          // 4750 - 3050 = 43200, above the 15 percent bracket's top of 28400:
          // qualified dividends at 15 percent.
          {"qualified dividends 2003", "2003 0 1 40 0 0 0 0 0 0 50000 0 1000 0 0 0 0 0 0 0 12",
           {{7, "15.00"}}},
      });
}

// Code 17 raises the taxpayer's business income.
TEST(MarginalRateRecords, BusinessIncome) {
  testing::check_record_columns(
      kHeader,
      {
          // 2019 single, wages 50000: taxable income 50000 - 12200 = 37800,
          // 12 percent; the business income deduction takes 20 percent of
          // the cent off: 12 x 0.8 = 9.60. Net earnings of a cent bear no
          // self-employment tax (under 400), and the payroll rate is one of
          // wages only: 0.
          {"business income deduction", "2019 0 1 40 0 0 0 0 0 0 50000 0 0 0 0 0 0 0 0 0 17",
           {{7, "9.60"}, {9, ".00"}}},
          // 2019 couple, the spouse's wages 80000, one child under 13, child
          // care 3000: the credit (20 percent above an AGI of 43000) is of the
          // expenses up to the lower earnings, the taxpayer's 0: his cent of
          // business income raises it by 20 percent of the cent. Taxable
          // income 80000 - 24400 = 55600, 12 percent less the business
          // income deduction's fifth: 9.6 - 20 = -10.40.
          {"the taxpayer's earnings for the child care credit",
           "2019 0 2 40 40 1 1 1 1 0 0 80000 0 0 0 0 0 0 0 3000 17", {{7, "-10.40"}}},
          // 2017, before the business income deduction: single, wages
          // 50000, taxable income 50000 - 6350 - 4050 = 39600, in the 25
          // percent bracket (37950 to 91900).
          {"before the deduction", "2017 0 1 40 0 0 0 0 0 0 50000 0 0 0 0 0 0 0 0 0 17",
           {{7, "25.00"}}},
      });
}

// The payroll rate is the change of the payroll tax (both shares, column 6)
// for the raise of the wages.
TEST(MarginalRateRecords, PayrollRateOfTheSameRaise) {
  testing::check_record_columns(
      kHeader,
      {
          // 1988 single, wages 20000 and self-employment income 40000, above
          // the maximum of 45000 together: a dollar of wages pays 2 x 7.51
          // and takes a dollar of self-employment income out of the tax at
          // 13.02: 15.02 - 13.02 = 2.00.
          {"wages displace self-employment income 1988",
           "1988 0 1 40 0 0 0 0 0 0 20000 0 0 0 0 40000 0 0 0 0 85", {{9, "2.00"}}},
          // 1984, maximum 37800: wages pay 2 x 7 less the employee's credit
          // of 0.3; self-employment income 11.3: 13.7 - 11.3 = 2.40.
          {"wages displace self-employment income 1984",
           "1984 0 1 40 0 0 0 0 0 0 20000 0 0 0 0 30000 0 0 0 0 85", {{9, "2.40"}}},
          // 2019 couple with interest only: half the raise to each, each
          // below the maximum: 15.30.
          {"wages of both, none before", "2019 0 2 40 40 0 0 0 0 0 0 0 0 5000 0 0 0 0 0 0 11",
           {{9, "15.30"}}},
          // 2010 couple, the spouse's wages 35154 and the taxpayer's business
          // income 147090 (above the maximum of 106800): the raise is all the
          // spouse's, 15.30.
          {"wages of both, all the spouse's",
           "2010 0 2 40 40 0 0 0 0 0 0 35154 0 0 0 147090 0 0 0 0 11", {{9, "15.30"}}},
          // 2019 couple, 150000 and 50000: three quarters of the raise above
          // the maximum of 132900 (2.9) and a quarter below (15.3): 2.175 +
          // 3.825 = 6.00.
          {"wages of both, by shares", "2019 0 2 40 40 0 0 0 0 0 150000 50000 0 0 0 0 0 0 0 0 11",
           {{9, "6.00"}}},
          // 2019 single without wages, business income 200000 (net earnings
          // 184700, above the maximum): all of the raise is the taxpayer's
          // and displaces self-employment income: 12.4 - 12.4 + 2.9 = 2.90.
          {"wages of a single earner", "2019 0 1 40 0 0 0 0 0 0 0 0 0 0 0 200000 0 0 0 0 11",
           {{9, "2.90"}}},
      });
}

// Household income moves only with the items it counts.
TEST(MarginalRateRecords, HouseholdIncomeAsCounted) {
  testing::check_record_columns(
      kHeader,
      {
          // Michigan 2019, head of household, one child: child care is no
          // income, so the homestead credit (rent 8000) stays, and Michigan
          // has no child care credit: 0.
          {"child care", "2019 23 1 40 0 1 1 1 1 0 20000 0 0 0 0 0 8000 0 0 2000 64",
           {{8, ".00"}}},
          // Michigan 2019 single, a long-term loss of 500: the cent of gain
          // moves federal AGI and the Michigan tax at 4.25 percent, but the
          // net gain stays a loss, which household income does not count:
          // the homestead credit stays. 4.25.
          {"gain within a net loss", "2019 23 1 40 0 0 0 0 0 0 20000 0 0 0 -500 0 8000 0 0 0 70",
           {{8, "4.25"}}},
      });
}

// Wisconsin's itemized deduction credit takes the mortgage interest to the
// cent.
TEST(MarginalRateRecords, WisconsinItemizedDeductionCredit) {
  testing::check_record_columns(
      kHeader,
      {
          // 2019 single, wages 80000, property tax 5000, mortgage interest
          // 15000: the credit is 5 percent of the itemized deductions above
          // the standard deduction: -5.00. Federal: 22 percent of the dollar
          // less the 5 cents of state tax no longer deducted (state and
          // property tax below the cap of 10000): 22 x 0.95 = 20.90.
          {"mortgage interest", "2019 50 1 40 0 0 0 0 0 0 80000 0 0 0 0 0 0 5000 15000 0 56",
           {{7, "-20.90"}, {8, "-5.00"}}},
      });
}

// An implausible rate is taken over the item lowered only where the item can
// be lowered (never below 0); otherwise the rates of the raise stand.
TEST(MarginalRateRecords, FallbackNeverBelowZero) {
  testing::check_record_columns(
      kHeader,
      {
          // Wisconsin 2017, head of household aged 22 with three children,
          // no wages: the first cent of wages earns the federal earned income
          // credit at its phase-in rate for three children: -45.00.
          {"earned income credit phase-in",
           "2017 50 1 22 0 3 3 3 3 1 0 0 0 52 0 0 0 136 0 3839 85", {{7, "-45.00"}}},
          // New Mexico 2015 single, one child, wages 15000, no child care:
          // the first cent of child care earns the day care credit of 40
          // percent: -40.00.
          {"day care credit", "2015 32 1 40 0 1 1 1 1 0 15000 0 0 0 0 0 0 0 0 0 64",
           {{8, "-40.00"}}},
      });
}

}  // namespace
}  // namespace vorpel
