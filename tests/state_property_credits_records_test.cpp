// Property tax, renter and low-income credits through the whole program, as
// each state's law gives them: household income never below 0, nothing for a
// dependent whom the law leaves out, household income with the items the law
// counts, and the states' own rules. Every record's mapping adds 0.001 of
// dividends, so a household income written 0 is 0.001.
#include <gtest/gtest.h>

#include "state_records.h"

namespace vorpel {
namespace {

constexpr const char* kHeader =
    "year state mstat page sage depx dep17 dep18 pwages pbusinc otherprop transfers pensions "
    "gssi rentpaid proptax";

// A loss that takes household income below 0 leaves the credit at household
// income 0: never more than the property tax and the share of rent counted,
// none without them. Single filers; no state tax at these incomes.
TEST(StatePropertyCredits, HouseholdIncomeBelowZeroCountsAsZero) {
  testing::check_state_records(
      kHeader,
      {
          // West Virginia 2015, 70, nothing paid: property tax 0 above 4
          // percent of an income of 0: 0 (the -8000 gave 0.04 x 8000 = 320).
          {"WV 2015 nothing paid", "2015 49 1 70 0 0 0 0 0 0 -8000 0 0 0 0 0", ".00"},
          // Michigan 2020, 70, wages 5000, a loss of 100000, rent 6000:
          // homestead credit of the aged renter at income 0, the rent less 40
          // percent of 0, at most 1500; home heating credit, the allowance of
          // one exemption 492 less 3.5 percent of 0, times 0.85: 418.20.
          {"MI 2020 homestead and heating credits", "2020 23 1 70 0 0 0 0 5000 0 -100000 0 0 0 6000 0",
           "-1918.20"},
          // New York 2010, 70, property tax 20: half the burden above a share
          // of an income of 0, 0.5 x 20 = 10, within the limit of the aged.
          {"NY 2010 property tax 20", "2010 33 1 70 0 0 0 0 0 0 -8000 0 0 0 0 20", "-10.00"},
          // Oklahoma 2015, 70: no property tax, no credit; property tax 100:
          // 100 - 1 percent of 0 = 100 (at most 200). Both get the sales tax
          // relief of 40 (a claimant 65 or over, limit 50000).
          {"OK 2015 nothing paid", "2015 37 1 70 0 0 0 0 0 0 -8000 0 0 0 0 0", "-40.00"},
          {"OK 2015 property tax 100", "2015 37 1 70 0 0 0 0 0 0 -8000 0 0 0 0 100", "-140.00"},
          // Vermont 1992, 70, property tax 300: 300 - 0 (at most 1350).
          {"VT 1992 aged credit", "1992 46 1 70 0 0 0 0 0 0 -8000 0 0 0 0 300", "-300.00"},
          // Vermont 1988 (no maximum 1987 to 1989): 300 - 0 = 300.
          {"VT 1988 aged credit", "1988 46 1 70 0 0 0 0 0 0 -8000 0 0 0 0 300", "-300.00"},
          // District of Columbia 2010, 40, rent 3000: the larger of 15 percent
          // of the rent (450) and the property tax, less nothing at income 0,
          // times 0.95 (below 3000): 427.50; nothing paid: none (the -8000
          // gave 8000 x (1.5 - 1) / 100 x 0.95 = 38).
          {"DC 2010 rent 3000", "2010 9 1 40 0 0 0 0 0 0 -8000 0 0 0 3000 0", "-427.50"},
          {"DC 2010 nothing paid", "2010 9 1 40 0 0 0 0 0 0 -8000 0 0 0 0 0", ".00"},
          // Minnesota 1985, 40, rent 3000: a fifth, 600, above 1 percent of 0,
          // less the co-payment of 5 percent: 570, as at income 0.
          {"MN 1985 rent 3000", "1985 24 1 40 0 0 0 0 0 0 -8000 0 0 0 3000 0", "-570.00"},
          {"MN 1985 rent 3000, income 0", "1985 24 1 40 0 0 0 0 0 0 0 0 0 0 3000 0", "-570.00"},
          // Montana 1981, 62, property tax 100: 100 less the whole income 0:
          // 100 (at most 150); nothing paid: none.
          {"MT 1981 property tax 100", "1981 27 1 62 0 0 0 0 0 0 -8000 0 0 0 0 100", "-100.00"},
          {"MT 1981 nothing paid", "1981 27 1 62 0 0 0 0 0 0 -8000 0 0 0 0 0", ".00"},
          // Hawaii 2007, 40: general credit 65 - 25 x 0 / 30000 = 65 (the
          // -8000 raised it to 71.67), low-income credit 35.
          {"HI 2007 general credit", "2007 12 1 40 0 0 0 0 0 0 -8000 0 0 0 0 0", "-100.00"},
      });
}

// Dependent filers: none where the law leaves out a person claimed as a
// dependent; Wisconsin's homestead credit only from 62. 2015; no state tax at
// these incomes.
TEST(StatePropertyCredits, DependentFilers) {
  testing::check_state_records(
      kHeader,
      {
          // New York (Form IT-214), 20, wages 3000, rent 3000.
          {"NY dependent", "2015 33 8 20 0 0 0 0 3000 0 0 0 0 0 3000 0", ".00"},
          // Vermont (32 V.S.A. 6061), 20, wages 3000, rent 3000.
          {"VT dependent", "2015 46 8 20 0 0 0 0 3000 0 0 0 0 0 3000 0", ".00"},
          // Wisconsin, 20, wages 5000, rent 5000: none; at 62 the credit: a
          // quarter of the rent, 1250, nothing of household income 5000.001
          // below 8060 comes off; 80 percent of it, 1000.
          {"WI dependent of 20", "2015 50 8 20 0 0 0 0 5000 0 0 0 0 0 5000 0", ".00"},
          {"WI dependent of 62", "2015 50 8 62 0 0 0 0 5000 0 0 0 0 0 5000 0", "-1000.00"},
          // New Mexico's property tax rebate of the aged, 70, property tax 500.
          {"NM dependent", "2015 32 8 70 0 0 0 0 0 0 0 0 0 0 0 500", ".00"},
          // Hawaii's renter credit (H.R.S. 235-55.7(b)) at any age: 70, wages
          // 5000, rent 6000: no exemption, taxable 5000.001 - 2200 =
          // 2800.001: 2400 x 1.4% + 400.001 x 3.2% = 33.60 + 12.80 = 46.40,
          // no renter credit (the aged exemption gave 50) and no food credit.
          {"HI dependent of 70", "2015 12 8 70 0 0 0 0 5000 0 0 0 0 0 6000 0", "46.40"},
      });
}

// Household income with the public assistance (transfers) the law counts.
TEST(StatePropertyCredits, TransfersInHouseholdIncome) {
  testing::check_state_records(
      kHeader,
      {
          // Minnesota 2015 renter, 40, transfers 12000, rent 6000: household
          // income 12000.001, in table units / 1.659 = 7233.27; the share of
          // rent 0.17 x 6000 = 1020.00; threshold 1.2116637 percent of the
          // income = 145.40; co-payment 0.1038879: (1020.00 - 145.40) x
          // 0.8961121 = 783.74, below the maximum 1169.17 x 1.659. No tax.
          {"MN transfers 12000", "2015 24 1 40 0 0 0 0 0 0 0 12000 0 0 6000 0", "-783.74"},
          // The same household income from pensions: the same refund 783.74,
          // less the tax on 12000 - 6300 - 4000 = 1700 at 5.35 percent
          // (90.95).
          {"MN pensions 12000", "2015 24 1 40 0 0 0 0 0 0 0 0 12000 0 6000 0", "-692.79"},
          // Vermont 2015 renter, 40, transfers 12000, rent 6000: 21 percent of
          // the rent (1260.00) less 4.5 percent of household income 12000.001
          // (the class from 10000 to 24999) = 540.00: 720.00.
          {"VT transfers 12000", "2015 46 1 40 0 0 0 0 0 0 0 12000 0 0 6000 0", "-720.00"},
      });
}

// Vermont's renter credit (32 V.S.A. 6061, 6067; Form PR-141, Schedule
// HI-144): 21 percent of the rent less the percentage of the household
// income's class. Single filers of 40 unless named; columns 5 (state tax)
// and 37 (renter credit). S(0.21f) x rent: 6000 gives 1259.9999607, 9000
// 1889.9999410, 30000 6299.9998033.
constexpr const char* kVermontHeader =
    "year state mstat page sage pwages swages pbusinc sbusinc transfers rentpaid";

// The maximum: 3000 from 2013 to 2020, 2500 in 2021, none known before 2013.
// No income (household income 0.001, 2 percent of it nothing), rent 30000:
// 6299.9998 uncapped.
TEST(StatePropertyCredits, VermontRenterCreditMaximum) {
  testing::check_record_columns(
      kVermontHeader,
      {
          {"2012 no maximum", "2012 46 1 40 0 0 0 0 0 0 30000", {{5, "-6300.00"}, {37, "6300.00"}}},
          {"2013 maximum 3000", "2013 46 1 40 0 0 0 0 0 0 30000", {{5, "-3000.00"}, {37, "3000.00"}}},
          {"2019 maximum 3000", "2019 46 1 40 0 0 0 0 0 0 30000", {{5, "-3000.00"}, {37, "3000.00"}}},
          {"2021 maximum 2500", "2021 46 1 40 0 0 0 0 0 0 30000", {{5, "-2500.00"}, {37, "2500.00"}}},
      });
}

// Household income counts each business's income, a loss as 0, less the
// self-employment tax. 2019, rent 9000.
TEST(StatePropertyCredits, VermontHouseholdIncomeWithBusinessIncome) {
  testing::check_record_columns(
      kVermontHeader,
      {
          // Business income 30000: self-employment tax 30000 x 0.9235 x
          // 0.153 = 4238.865; household income 25761.136 x 5% = 1288.0568;
          // 1889.9999410 - 1288.0568 = 601.94. Tax: federal income 30000.001
          // - 2119.4325 = 27880.5685 less 4250 and 6200 = 17430.5685 x 3.35%
          // = 583.92404: 583.92404 - 601.94314 = -18.02.
          {"business income 30000", "2019 46 1 40 0 0 0 30000 0 0 9000",
           {{5, "-18.02"}, {37, "601.94"}}},
          // Business income 60000: household income 60000.001 - 8477.73 =
          // 51522.27, above 47000: no credit. Tax: 60000.001 - 4238.865 -
          // 4250 - 6200 = 45311.136: 39628.8 x 3.35% = 1327.5648 plus
          // 5682.336 x 6.6% = 375.0342: 1702.60.
          {"business income 60000", "2019 46 1 40 0 0 0 60000 0 0 9000",
           {{5, "1702.60"}, {37, ".00"}}},
          // A business loss of 30000 and transfers 15000: the loss counts as
          // 0, household income 15000.001 x 4.5% = 675.00; 1889.99994 -
          // 675.00 = 1215.00. No tax on a federal income below 0.
          {"business loss", "2019 46 1 40 0 0 0 -30000 0 15000 9000",
           {{5, "-1215.00"}, {37, "1215.00"}}},
          // A couple: his business 30000, her loss 10000 counted as 0 (not
          // netted): household income 30000.001 - 4238.865 (his tax; her
          // loss owes none) = 25761.136, as the single filer's: 601.94.
          {"couple, one business lost", "2019 46 2 40 40 0 0 30000 -10000 0 9000",
           {{37, "601.94"}}},
      });
}

// One percentage of the whole household income by its class, from 1998.
// 2019 (2.0 percent below 10000, 4.5 from 10000 to 24999, 5.0 from 25000 to
// 47000), transfers as the household income (no tax), rent 6000 unless
// named.
TEST(StatePropertyCredits, VermontRenterCreditByClass) {
  testing::check_record_columns(
      kVermontHeader,
      {
          // Wages 16245, rent 9000: household income 16245.001 - 1242.7425
          // payroll tax = 15002.2585 x 4.5% = 675.10; 1889.99994 - 675.10163
          // = 1214.90 (interpolated between 10000 and 25000 the share was
          // 2.834 percent: 1464.88). Tax: 16245.001 - 10450 = 5795.001 x
          // 3.35% = 194.13253: -1020.77.
          {"2019 wages 16245", "2019 46 1 40 0 16245 0 0 0 0 9000",
           {{5, "-1020.77"}, {37, "1214.90"}}},
          // 9999.991 x 2% = 199.99982: 1060.00; 10000.001 x 4.5% =
          // 450.00005: 810.00.
          {"2019 below 10000", "2019 46 1 40 0 0 0 0 0 9999.99 6000",
           {{5, "-1060.00"}, {37, "1060.00"}}},
          {"2019 at 10000", "2019 46 1 40 0 0 0 0 0 10000 6000", {{5, "-810.00"}, {37, "810.00"}}},
          // 24999.991 x 4.5% = 1124.99960: 135.00; 25000.001 x 5% =
          // 1250.00005: 10.00.
          {"2019 below 25000", "2019 46 1 40 0 0 0 0 0 24999.99 6000",
           {{5, "-135.00"}, {37, "135.00"}}},
          {"2019 at 25000", "2019 46 1 40 0 0 0 0 0 25000 6000", {{5, "-10.00"}, {37, "10.00"}}},
          // 2012 (the same classes): 20000.001 x 4.5% = 900.00: 360.00.
          {"2012 class of 20000", "2012 46 1 40 0 0 0 0 0 20000 6000",
           {{5, "-360.00"}, {37, "360.00"}}},
          // 2000 (3.5 percent below 5000, 4.0 to 9999, 4.5 to 24999, 5.0
          // above): 7000.001 x 4% = 280.00: 980.00.
          {"2000 class of 7000", "2000 46 1 40 0 0 0 0 0 7000 6000",
           {{5, "-980.00"}, {37, "980.00"}}},
      });
}

// No telephone credit in any year: Vermont Lifeline is a discount on the
// telephone bill (30 V.S.A. 218(c)), not a credit of the income tax.
TEST(StatePropertyCredits, VermontNoTelephoneCredit) {
  testing::check_state_records(
      kHeader,
      {
          // 2019, wages 10000: the earned income credit alone, 36 percent of
          // the federal 529 - 7.65% x (10000.001 - 8650) = 425.725: 153.26.
          {"VT 2019 wages 10000", "2019 46 1 40 0 0 0 0 10000 0 0 0 0 0 0 0", "-153.26"},
          {"VT 2019 no income", "2019 46 1 40 0 0 0 0 0 0 0 0 0 0 0 0", ".00"},
          {"VT 2005 no income", "2005 46 1 40 0 0 0 0 0 0 0 0 0 0 0 0", ".00"},
          {"VT 1990 aged, no income", "1990 46 1 70 0 0 0 0 0 0 0 0 0 0 0 0", ".00"},
      });
}

// Montana's elderly homeowner and renter credit of 1981 and 1982 (MCA
// 15-30-176): the property tax (1981 the larger of it and 15 percent of the
// rent) less the reduction table's share of household income above 4000, at
// most 150. Single, 70, pensions 3000; columns 5 and 37.
TEST(StatePropertyCredits, MontanaElderlyCredit1981And1982) {
  testing::check_record_columns(
      kHeader,
      {
          // 1981, social security 3000, property tax 600: household income
          // 6000.001, 2000.001 above 4000 at 0.0006 percent: 0.01 off; 600
          // above the maximum: 150. Tax: 3000.001 - 20% (600.0002) - 2 x 752
          // = 895.8008 x 2% = 17.92 (top 1000 x 1.1): 17.92 - 150.
          {"MT 1981 capped", "1981 27 1 70 0 0 0 0 0 0 0 0 3000 3000 0 600",
           {{5, "-132.08"}, {37, "150.00"}}},
          // 1982, social security 9000, property tax 400: 8000.001 above
          // 4000, between 7999 (3.5 percent) and 8999 (3.9) at 0.001001:
          // 3.5004004 percent, 280.03207; 400 - 280.03207 = 119.97. Tax:
          // 3000.001 - 600.0002 - 2 x 940 = 520.0008 x 2% = 10.40: -109.57.
          {"MT 1982 reduced", "1982 27 1 70 0 0 0 0 0 0 0 0 3000 9000 0 400",
           {{5, "-109.57"}, {37, "119.97"}}},
      });
}

// Arizona's property tax credit of the aged (A.R.S. 43-1072(B)): the lesser
// of the property tax paid and the credit of the household income's class;
// household income without social security; the schedule of a claimant
// living with others.
TEST(StatePropertyCredits, ArizonaPropertyTaxCredit) {
  testing::check_state_records(
      kHeader,
      {
          // 2010, 70, property tax 50: the first class's 502 is more than the
          // property tax: 50; the excise credit 25.
          {"AZ 2010 property tax 50", "2010 3 1 70 0 0 0 0 0 0 0 0 0 0 0 50", "-75.00"},
          // 2015 couple, both 70, pensions 4000, property tax 1000: the class
          // above 3850 up to 4000, 279; excise credit 50.
          {"AZ 2015 couple, 4000", "2015 3 2 70 70 0 0 0 0 0 0 0 4000 0 0 1000", "-329.00"},
          // Pensions 5000: the class above 4900 up to 5050, 123.
          {"AZ 2015 couple, 5000", "2015 3 2 70 70 0 0 0 0 0 0 0 5000 0 0 1000", "-173.00"},
          // Single, 70, pensions 3000 and social security 8000: household
          // income 3000, living alone the class above 2950 up to 3050, 212;
          // excise credit 25.
          {"AZ 2015 single, social security", "2015 3 1 70 0 0 0 0 0 0 0 0 3000 8000 0 1000",
           "-237.00"},
      });
}

// The other rules of single states.
TEST(StatePropertyCredits, StatesOwnRules) {
  testing::check_state_records(
      kHeader,
      {
          // Rhode Island (R.I.G.L. 44-33-9): the class's own percentage.
          // 2010, 40, transfers 20000, property tax 1400: 6 percent of
          // 20000.001, 1400 - 1200.00 = 200.00 (at most 300).
          {"RI 2010", "2010 40 1 40 0 0 0 0 0 0 0 20000 0 0 0 1400", "-200.00"},
          // 2018, 70, property tax 1500: 1500 - 1200.00 = 300.00 (at most 365).
          {"RI 2018 aged", "2018 40 1 70 0 0 0 0 0 0 0 20000 0 0 0 1500", "-300.00"},
          // California 1985 renter's credit, paid without tax: 60 single,
          // 137 joint.
          {"CA 1985 single renter", "1985 5 1 40 0 0 0 0 0 0 0 0 0 0 3000 0", "-60.00"},
          {"CA 1985 joint renter", "1985 5 2 40 40 0 0 0 0 0 0 0 0 0 3000 0", "-137.00"},
          // Hawaii 2015 renter's credit: 50 for each exemption, an aged
          // couple 4 (200), an aged single person 2 (100); food credit 85 a
          // person.
          {"HI 2015 aged couple renting", "2015 12 2 70 70 0 0 0 0 0 0 0 0 0 6000 0", "-370.00"},
          {"HI 2015 aged single renter", "2015 12 1 70 0 0 0 0 0 0 0 0 0 0 6000 0", "-185.00"},
          // Kansas 2015 homestead refund, 60, business income 30000, property
          // tax 1000: household income with the business income Kansas
          // income leaves out, 30000 less half the self-employment tax
          // (27880.57), in the last class, 5 percent of the property tax
          // counted (at most 700): 35. No Kansas tax (Kansas income 0).
          {"KS 2015 self-employed", "2015 17 1 60 0 0 0 0 0 30000 0 0 0 0 0 1000", "-35.00"},
          // Wisconsin 2018, transfers 8000, rent 6000: a claimant under 62
          // without earned income has none; with wages 3000 and transfers
          // 5000, or at 62, the credit: a quarter of the rent up to 1460,
          // nothing of 8000.001 below 8060 off, 80 percent: 1168.
          {"WI 2018 under 62 without earnings", "2018 50 1 40 0 0 0 0 0 0 0 8000 0 0 6000 0", ".00"},
          {"WI 2018 under 62 with earnings", "2018 50 1 40 0 0 0 0 3000 0 0 5000 0 0 6000 0",
           "-1168.00"},
          {"WI 2018 at 62", "2018 50 1 62 0 0 0 0 0 0 0 8000 0 0 6000 0", "-1168.00"},
          // New Mexico's low-income comprehensive rebate on modified gross
          // income with public assistance. 2015 single, wages 3000, transfers
          // 4000: one person at 7000.001, between 6001 (105) and 7001 (90)
          // interpolated: 90.014985; the earned income credit, 10 percent of
          // the federal 229.50: 22.95.
          {"NM 2015 transfers", "2015 32 1 40 0 0 0 0 3000 0 0 4000 0 0 0 0", "-112.96"},
          // 2010 couple, two children, wages 5000, transfers 5000: four
          // persons at 10000.001, between 9001 (170) and 10001 (145):
          // 145.024975; 10 percent of the federal 2000: 200.
          {"NM 2010 couple, two children", "2010 32 2 40 40 2 2 2 5000 0 0 5000 0 0 0 0",
           "-345.02"},
      });
}

// Oklahoma's sales tax relief credit (68 O.S. 5011): 40 a person within the
// limit of the year, 1999 15000 / 30000 (with a dependent or a claimant of
// 65), 2000 20000 / 50000. Household income is wages 25000 plus the federal
// earned income credit.
TEST(StatePropertyCredits, OklahomaSalesTaxRelief) {
  testing::check_state_records(
      kHeader,
      {
          // 1999 couple, two children, wages 25000: taxable 25000.001 - 4000
          // - 2000 = 19000.001 on the 1999 married schedule (6.75 percent top):
          // 10 + 30 + 50 + 69 + 96 + 140 + 6 percent of 4000.001 = 635.00; the
          // other computation (18980 and more on the 10 percent schedule) is
          // higher. Household income 25000 + 1175.08 within 30000: 4 x 40 =
          // 160 off.
          {"OK 1999 family", "1999 37 2 40 40 2 2 2 25000 0 0 0 0 0 0 0", "475.00"},
          // 2000 single: taxable 25000.001 - 1000 - 2000 = 22000.001: 5 + 15
          // + 25 + 34.5 + 52 + 75 + 138 + 6.75 percent of 12000.001 =
          // 1154.50 (the other computation on 19330 gives 1200.50); 25000 is
          // above the limit 20000: no credit.
          {"OK 2000 single", "2000 37 1 40 0 0 0 0 25000 0 0 0 0 0 0 0", "1154.50"},
          // 2000 childless couple: taxable 21000.001: 755.00; no credit.
          {"OK 2000 couple", "2000 37 2 40 40 0 0 0 25000 0 0 0 0 0 0 0", "755.00"},
      });
}

// Kansas's food sales tax credit of 2013 to 2021: 125 for each exemption of
// the taxpayers and of the dependents under 18. 2019 couple, both 60, one
// dependent of 18 or over, wages 28000: Kansas taxable income 28000.001 -
// 7500 - 3 x 2250 = 13750.001, halves 6875.0005 at 3.1 percent, doubled:
// 426.25; the credit 2 x 125 = 250 against it.
TEST(StatePropertyCredits, KansasFoodSalesTaxCredit) {
  testing::check_state_records(
      kHeader, {
                   {"KS 2019 adult dependent", "2019 17 2 60 60 1 0 0 28000 0 0 0 0 0 0 0",
                    "176.25"},
               });
}

// Other income (nonprop) in the household income of the states whose law
// counts it, as federal adjusted gross income does: a negative amount, an
// adjustment to income, lowers it, but not Oklahoma's gross household income
// nor New Mexico's modified gross income. Single filers of 70 unless named;
// pensions 10000 and other income 8000 have the credit of an income of
// 18000: a row's household income is the pensions, the other income and
// 0.001 of dividends (in parentheses the credit without the other income).
// Column 37 (the credit) unless named.
constexpr const char* kOtherIncomeHeader =
    "year state mstat page sage depx dep13 dep17 dep18 pwages pensions nonprop childcare rentpaid "
    "proptax";

TEST(StatePropertyCredits, OtherIncomeInHouseholdIncome) {
  testing::check_record_columns(
      kOtherIncomeHeader,
      {
          // Wisconsin 2012 homestead credit (Wis. Stat. 71.52(6)): the rent
          // share 0.25 x 6000 = 1500, at most 1460; less 0.0878459 x
          // (18000.001 - 8060) = 873.19: 586.81, times 0.8: 469.45 (1031.66
          // without the other income).
          {"WI 2012", "2012 50 1 70 0 0 0 0 0 0 10000 8000 0 6000 0", {{37, "469.45"}}},
          // The same income as pensions 22000 less other income 4000.
          {"WI 2012, other income -4000", "2012 50 1 70 0 0 0 0 0 0 22000 -4000 0 6000 0",
           {{37, "469.45"}}},
          // Michigan 2015 homestead credit of the aged: 0.2 x 6000 = 1200
          // less 3.5 percent of 18000.001 (630.00) = 570.00, times 1 (the
          // share below 21001); the renter's 6000 - 0.4 x 18000.001 is below
          // it (1200.00, the cap, without the other income).
          {"MI 2015", "2015 23 1 70 0 0 0 0 0 0 10000 8000 0 6000 0", {{37, "570.00"}}},
          // Michigan 2015 home heating credit, pensions 2000, other income
          // 4000, nothing paid: (450 - 3.5 percent of 6000.001) x 0.5 =
          // 120.00 (190.00 on 2000.001); no tax on 6000.001 less the pension
          // deduction 2000 and the exemptions.
          {"MI 2015 heating credit", "2015 23 1 70 0 0 0 0 0 0 2000 4000 0 0 0", {{5, "-120.00"}}},
          // Missouri 2015 (RSMo 135.010): 0.2 x 6000 at most 750; 18000.001
          // is in band 12 above the base 14300 (3700.001 / 300), so 13 x
          // 1/16 percent of it, 146.25, comes off: 603.75 (750.00).
          {"MO 2015", "2015 26 1 70 0 0 0 0 0 0 10000 8000 0 6000 0", {{37, "603.75"}}},
          // Montana 2015 (MCA 15-30-2337): 0.15 x 6000 = 900.00 less
          // 18000.001 - 6300 = 11700.001 at the reduction share 0.045 +
          // 0.003 x 0.701001 = 0.0471030 (551.11): 348.89, full below 35000
          // (851.86).
          {"MT 2015", "2015 27 1 70 0 0 0 0 0 0 10000 8000 0 6000 0", {{37, "348.89"}}},
          // Vermont 2015 renter credit (32 V.S.A. 6061): 0.21 x 6000 =
          // 1260.00 less 4.5 percent of 18000.001 (810.00): 450.00 (810.00).
          {"VT 2015", "2015 46 1 70 0 0 0 0 0 0 10000 8000 0 6000 0", {{37, "450.00"}}},
          {"VT 2015, other income -4000", "2015 46 1 70 0 0 0 0 0 0 22000 -4000 0 6000 0",
           {{37, "450.00"}}},
          // Vermont 1992 credit of the aged, pensions 10000, other income
          // 4000, property tax 1500: 1500 less 5 percent of 14000.001
          // (700.00) = 800.00, within 1350 (1000.00 on 10000.001).
          {"VT 1992", "1992 46 1 70 0 0 0 0 0 0 10000 4000 0 0 1500", {{37, "800.00"}}},
          // District of Columbia 2010 (D.C. Code 47-1806.06), senior: 0.15
          // x 6000 = 900.00 less 18000.001 x (18000.001 / 20000 + 1) / 100 =
          // 342.00: 558.00 (750.00, the cap).
          {"DC 2010", "2010 9 1 70 0 0 0 0 0 0 10000 8000 0 6000 0", {{37, "558.00"}}},
          // New York 2015, property tax 1500 (Tax Law 606(e)): half of 1500
          // - 6.5 percent of 18000.001 (330.00) is 165.00, above the limit
          // of the aged in the class to 18000, 375 - 17 x 17 = 86 (222 at
          // 10000).
          {"NY 2015", "2015 33 1 70 0 0 0 0 0 0 10000 8000 0 0 1500", {{37, "86.00"}}},
          // Oklahoma 2015, property tax 1500 (68 O.S. 2904): 18000.001 is
          // above the limit 12000 (200.00); with property tax 300, other
          // income -4000 leaves pensions 14000 above it too (10000.001
          // would give 300 - 1 percent of it = 200.00).
          {"OK 2015", "2015 37 1 70 0 0 0 0 0 0 10000 8000 0 0 1500", {{37, ".00"}}},
          {"OK 2015, other income -4000", "2015 37 1 70 0 0 0 0 0 0 14000 -4000 0 0 300",
           {{37, ".00"}}},
          // Rhode Island 2015 (R.I. Gen. Laws 44-33-3): 0.2 x 6000 = 1200.00
          // less 6 percent (the class from 12000 to 30000) of 18000.001,
          // 1080.00: 120.00, within 320 (320.00 on 10000.001).
          {"RI 2015", "2015 40 1 70 0 0 0 0 0 0 10000 8000 0 6000 0", {{37, "120.00"}}},
          {"RI 2015, other income -4000", "2015 40 1 70 0 0 0 0 0 0 22000 -4000 0 6000 0",
           {{37, "120.00"}}},
          // New Mexico 2015 property tax rebate of the aged (NMSA 7-2-18):
          // modified gross income 18000.001 is above 16000 (on 10000.001
          // 1500 - 75, at most 250); a negative other income counts as none
          // (NMSA 7-2-2: undiminished by losses), so pensions 18000 with
          // other income -4000 are above it too.
          {"NM 2015", "2015 32 1 70 0 0 0 0 0 0 10000 8000 0 0 1500", {{37, ".00"}}},
          {"NM 2015, other income -4000", "2015 32 1 70 0 0 0 0 0 0 18000 -4000 0 0 1500",
           {{37, ".00"}}},
          // Kansas 2005 homestead refund (K.S.A. 79-4502): the smaller of
          // 600 and 0.2 x 6000, times the share of 18000.001, 0.50 (hom08:
          // 0.5 at 18000, 0.45 at 19000): 300.00 (0.84 at 10000: 504.00).
          {"KS 2005", "2005 17 1 70 0 0 0 0 0 0 10000 8000 0 6000 0", {{37, "300.00"}}},
          // Kansas 2015, pensions 12000, other income 8000, property tax
          // 1000: the aged homeowner's relief needs an income below 19100,
          // and 20000.001 is not (on 12000.001 the relief, 75 percent of
          // 1000 = 750.00); the refund, 700 times the share 0.40 of
          // 20000.001: 280.00.
          {"KS 2015 aged homeowner", "2015 17 1 70 0 0 0 0 0 0 12000 8000 0 0 1000",
           {{37, "280.00"}}},
          // Minnesota 1985 (Minn. Stat. 290A.03 subd. 3): 18000.001 less
          // 2000 for the aged, 16000.001; 0.2 x 6000 = 1200.00 above 1.45
          // percent of it (232.00, interpolated between 12000 and 20000) =
          // 968.00, less the co-payment of 20 percent: 774.40 (985.60 on
          // 8000.001).
          {"MN 1985", "1985 24 1 70 0 0 0 0 0 0 10000 8000 0 6000 0", {{37, "774.40"}}},
          // Minnesota 2015 counted it already, from federal AGI: 18000.001
          // less the aged allowance 4000, 14000.001, is 8438.82 in table
          // units of 1.659; 0.17 x 6000 = 1020.00 above 1.2719410 percent
          // of 14000.001 (178.07), less the co-payment 0.1239803: 737.55.
          {"MN 2015", "2015 24 1 70 0 0 0 0 0 0 10000 8000 0 6000 0", {{37, "737.55"}}},
          // Minnesota's child care credit of 2015 on household income: head
          // of household, one child under 13, wages 20000, other income
          // 8000, expenses 3000: the federal credit above 720 is held to
          // 720, less 0.052 x (28000.001 - 25750) = 117.00: 603.00 (720.00
          // on 20000.001). With wages 30000 and other income -8000 the
          // income is 22000.001, below 25750: 720.00 (499.00 on 30000.001).
          {"MN 2015 child care", "2015 24 1 30 0 1 1 1 1 20000 0 8000 3000 0 0",
           {{38, "603.00"}}},
          {"MN 2015 child care, other income -8000",
           "2015 24 1 30 0 1 1 1 1 30000 0 -8000 3000 0 0", {{38, "720.00"}}},
          // Maine 2015 property tax fairness credit (36 M.R.S. 5219-KK):
          // 0.1275 x 6000 = 765.00 less 6 percent of 18000.001 (1080.00):
          // none (half of 765.00 - 600.00 = 82.50 on 10000.001); no tax on
          // the Maine income 18000.001 less the pension deduction 10000.
          {"ME 2015", "2015 20 1 70 0 0 0 0 0 0 10000 8000 0 6000 0", {{5, ".00"}}},
          // Maine 1985 elderly credit: 9000.001 is above the limit 7400 (a
          // quarter of the rent, 500, at most 400, on 5000.001); pensions
          // 11000 with other income -4000 are within it.
          {"ME 1985", "1985 20 1 70 0 0 0 0 0 0 5000 4000 0 2000 0", {{37, ".00"}}},
          {"ME 1985, other income -4000", "1985 20 1 70 0 0 0 0 0 0 11000 -4000 0 2000 0",
           {{37, "400.00"}}},
      });
}

// Kansas's homestead refund counts cash public assistance (transfers) and
// the federal earned income credit received (K.S.A. 79-4502(a); Form K-40H).
// Head of household of 35, one child under 17, wages 4000: the federal
// credit 34 percent of 4000, 1360 (1990: 14 percent, 560). Column 37.
constexpr const char* kKansasHeader =
    "year state mstat page sage depx dep17 dep18 pwages transfers rentpaid proptax";

TEST(StatePropertyCredits, KansasHomesteadRefundIncome) {
  testing::check_record_columns(
      kKansasHeader,
      {
          // 2010, transfers 8000, rent 4000: the smaller of 700 and 0.15 x
          // 4000 = 600.00, times the share of 4000.001 + 1360 + 8000 =
          // 13360.001, 0.72 - 0.04 x 0.36 = 0.7056: 423.36 (600.00 without
          // the transfers, the share 1 of 5360.001).
          {"KS 2010 transfers", "2010 17 1 35 0 1 1 1 4000 8000 4000 0", {{37, "423.36"}}},
          // 2018, transfers 20000, property tax 1000: 700 times the share of
          // 25360.001, 0.15 - 0.05 x 0.36 = 0.132: 92.40 (700.00).
          {"KS 2018 transfers", "2018 17 1 35 0 1 1 1 4000 20000 0 1000", {{37, "92.40"}}},
          // 2005, the household of 2010: the smaller of 600 and 0.2 x 4000,
          // times the share of the same 13360.001: 423.36 (456.00 on
          // 12000.001 without the earned income credit).
          {"KS 2005 earned income credit", "2005 17 1 35 0 1 1 1 4000 8000 4000 0",
           {{37, "423.36"}}},
          // 1990, rent 3000: the smaller of 490 and 0.15 x 3000 = 450.00 less
          // 0.04 x (4560.001 - 4200) + 16 = 30.40: 419.60 (438.00 on
          // 4000.001, less 0.02 x 600.001).
          {"KS 1990 earned income credit", "1990 17 1 35 0 1 1 1 4000 0 3000 0", {{37, "419.60"}}},
      });
}

}  // namespace
}  // namespace vorpel
