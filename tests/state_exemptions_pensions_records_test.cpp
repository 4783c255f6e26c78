// State exemptions, pension exclusions, minimum taxes and the credit columns
// of older years, through the whole program: each record's state tax (column
// 5) or the state columns a rule fills, derived by hand from the law of the
// year. The record mapping adds 0.001 of dividends: federal AGI holds it from
// 1987 (before, the federal dividend exclusion takes it out again). Single
// precision constants of the law are written 0.06s and the like.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "driver_testutil.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::check_state_records;

// North Carolina to 1988 (G.S. 105-149(a)): a single person 1000 (to 1979) or
// 1100, a married person filing separately and a head of household 2000 or
// 2200; on a joint return the spouse with the larger income has the married
// amount and the other the single one; each aged or blind person adds the
// single amount, each dependent 600 / 700 / 800. Schedule T: 3% to 2000, 4%
// to 4000, 5% to 6000, 6% to 10000 (T(10000) = 480), 7% above; standard
// deduction 10% of income, at most 500 (to 1979) or 550. North Carolina adds
// back the 0.001 of dividends excluded federally: income 20000.001.
TEST(StateExemptionsRecords, NorthCarolinaTo1988) {
  check_state_records(
      "year state mstat page sage depx dep17 dep18 pwages swages intrec pensions",
      {
          // 20000.001 - 550 - 1100 = 18350.001: 480 + 8350.001 x 7% =
          // 1064.50.
          {"1985 single", "1985 34 1 40 0 0 0 0 20000 0 0 0", "1064.50"},
          // 20000.001 - 500 - 1000 = 18500.001: 480 + 8500.001 x 7% = 1075.00.
          {"1978 single", "1978 34 1 40 0 0 0 0 20000 0 0 0", "1075.00"},
          // A dependent filer is a single person: as the single return.
          {"1985 dependent filer", "1985 34 8 40 0 0 0 0 20000 0 0 0", "1064.50"},
          // Aged single: 1100 + 1100: 17250.001: 480 + 7250.001 x 7% = 987.50.
          {"1985 single 70", "1985 34 1 70 0 0 0 0 20000 0 0 0", "987.50"},
          // Head of household, one dependent: 2200 + 800: 16450.001: 480 +
          // 6450.001 x 7% = 931.50.
          {"1985 head of household", "1985 34 1 40 0 1 1 1 20000 0 0 0", "931.50"},
          // Married filing separately: the married 2200, as above 987.50.
          {"1985 separate", "1985 34 6 40 0 0 0 0 20000 0 0 0", "987.50"},
          // Joint, wages 30000 and 10000 (the federal two-earner deduction of
          // 1000 added back): 30000.0005 and 10000.0005. The higher earner
          // 2200, the other 1100, standard deductions 550 each: T(27250.0005)
          // = 480 + 17250.0005 x 7% = 1687.50, T(8350.0005) = 240 + 2350.0005
          // x 6% = 381.00: 2068.50.
          {"1985 joint, larger earner married", "1985 34 2 40 40 0 0 0 30000 10000 0 0",
           "2068.50"},
          // Joint 68 and 66, pensions 20000, interest 3000: halves 11500.0005.
          // The first spouse 2200 + 1100 for his age, the other 1100 + 1100;
          // standard deductions 550: T(7650.0005) = 240 + 1650.0005 x 6% =
          // 339.00, T(8750.0005) = 240 + 2750.0005 x 6% = 405.00: 744.00.
          {"1985 joint, both aged", "1985 34 2 68 66 0 0 0 0 0 3000 20000", "744.00"},
      });
}

// South Carolina 1991-2017 starts from federal taxable income, after the
// federal limitation of itemized deductions and the exemption phase-out,
// and adds back only the state income tax deducted federally, in the share
// the limitation left (S.C. Code 12-6-40, 12-6-1130). Joint, two children,
// wages 400000, mortgage interest 30000, property tax 8000; the state tax s
// the federal return deducts is the South Carolina tax of the pass before
// (the third pass's s from the second pass, whose s is the first pass's tax
// on no state tax deducted). The add-back s x (38000 + s - L) / (38000 + s)
// (L the federal limitation) stays within the itemized deductions above the
// standard deduction. The schedule scaled: 2.5% to one step in 2005 (0%
// from 2007), then 3, 4, 5 and 6%, 7% above five steps.
//  - 2005: L = 3% x (400000.001 - 145950) = 7621.50; the exemptions (4 x
//    3200) are phased out. Step 2400 x 1.025 = 2460: tax 504.3 + 7% x
//    (taxable - 12300). Pass 1: s = 0, taxable 400000 - 30378.50 =
//    369621.50, tax 25516.81; pass 2: federal taxable 400000 - (63516.81 -
//    7621.50) = 344104.70, add-back 22455.00, tax 25302.48; pass 3: federal
//    taxable 344319.02, add-back 25302.48 x 55680.98 / 63302.48 =
//    22256.11, taxable 366575.13: 504.3 + 354275.13 x 7% = 25303.56.
//  - 2015: L = 3% x (400000.001 - 309900) = 2703.00; the exemptions 4 x
//    4000 fall by 2% for each 2500 above 309900: 16000 x (1 - 0.02 x
//    90100.001 / 2500) = 4467.20. Step 2400 x 1.2 = 2880: tax 518.4 + 7% x
//    (taxable - 14400). Pass 1: 400000 - 35297 - 4467.20 = 360235.80, tax
//    24726.91; pass 2: 335508.89 + 23661.39, tax 24652.32; pass 3: federal
//    taxable 400000 - (62652.32 - 2703) - 4467.20 = 335583.48, add-back
//    24652.32 x 59949.32 / 62652.32 = 23588.75: 359172.23, 518.4 +
//    344772.23 x 7% = 24652.46.
TEST(StateExemptionsRecords, SouthCarolinaFromFederalTaxableIncome) {
  check_state_records(
      "year state mstat page sage depx dep17 dep18 pwages mortgage proptax",
      {
          {"2005", "2005 41 2 40 40 2 2 2 400000 30000 8000", "25303.56"},
          {"2015", "2015 41 2 40 40 2 2 2 400000 30000 8000", "24652.46"},
      });
}

// Iowa's minimum tax: 6.7% of the minimum tax income above the exemption
// (joint 35000 below 150000), where that is more than the regular tax. Its
// income is Iowa taxable income with the taxes (property 30000, other 30000)
// added back and the federal limitation L taken off; the Iowa itemized
// deductions leave out the state income tax s the federal return deducted
// (in the share the limitation left), and nothing more of it comes off:
// income = wages - federal tax - mortgage 10000 - s x L / (70000 + s). The
// federal tax is the minimum tax: 26% of (wages - 10000 - 58000).
//  - Wages 145900 (below the limitation's 145950): federal 26% x 77900.001
//    = 20254; 6.7% x (145900.001 - 20254 - 10000 - 35000) = 5403.28.
//  - 146000: federal 26% x 78000.001 = 20280; L = 3% x 50.001 = 1.50,
//    s = 5408.23 takes off 1.50 x 5408.23 / 75408.23 = 0.11: 6.7% x
//    (146000.001 - 20280 - 10000 - 0.11 - 35000) = 5408.23. (It was
//    5070.17: the whole state tax came off, a drop of about 330 from the
//    record above.)
//  - 160000: federal 26% x 92000.001 = 23920; L = 3% x 14050.001 = 421.50,
//    s = 6100.10 takes off 421.50 x 6100.10 / 76100.10 = 33.79: 6.7% x
//    (160000.001 - 23920 - 10000 - 33.79 - 35000) = 6100.10.
TEST(StateExemptionsRecords, IowaMinimumTaxWithoutTheStateTax) {
  check_state_records(
      "year state mstat page sage pwages proptax otheritem mortgage",
      {
          {"145900", "2005 16 2 40 40 145900 30000 30000 10000", "5403.28"},
          {"146000", "2005 16 2 40 40 146000 30000 30000 10000", "5408.23"},
          {"160000", "2005 16 2 40 40 160000 30000 30000 10000", "6100.10"},
      });
}

// Maryland 1990: exemption 1200 a person (1989 Md. Laws ch. 8); standard
// deduction 15% of income, at most 2000 a taxpayer; 2% to 1000, 3% to 2000,
// 4% to 3000, 5% above: 90 to 3000.
//  - Joint, two dependents, wages 50000: 50000.001 - 4000 - 4800 =
//    41200.001: 90 + 38200.001 x 5% = 2000.00.
//  - Single, wages 30000: 30000.001 - 2000 - 1200 = 26800.001: 90 +
//    23800.001 x 5% = 1280.00.
// Illinois: a dependent filer keeps the exemption allowance when his base
// income is the allowance or less (2021: 2375; 2017: 2175), at 4.95% (2021)
// and 4.3549% (2017).
//  - 2021, wages 2375: base income 2375.001, to the cent 2375: 0.001 taxed,
//    0.00. 2017, wages 2175: the same, 0.00.
//  - 2021, wages 2375.01: above, no allowance: 2375.011 x 4.95% = 117.56.
TEST(StateExemptionsRecords, MarylandAndIllinoisExemptions) {
  check_state_records(
      "year state mstat page sage depx dep17 dep18 pwages",
      {
          {"MD 1990 joint", "1990 21 2 40 40 2 2 2 50000", "2000.00"},
          {"MD 1990 single", "1990 21 1 40 0 0 0 0 30000", "1280.00"},
          {"IL 2021 dependent at the allowance", "2021 14 8 17 0 0 0 0 2375", ".00"},
          {"IL 2017 dependent at the allowance", "2017 14 8 17 0 0 0 0 2175", ".00"},
          {"IL 2021 dependent a cent above", "2021 14 8 17 0 0 0 0 2375.01", "117.56"},
      });
}

// Pensions of the aged.
//  - Kentucky 2019 (KRS 141.019): each spouse excludes pensions up to
//    31110; a couple's pensions count against both exclusions. Joint, both
//    67, wages 20000, pensions 40000, benefits 30000 (federal taxable 85% =
//    25500, subtracted): 85500.001 - 25500 - 40000 = 20000.001, less the
//    standard deduction 2590: 17410.001 x 5% = 870.50, less 40 for each
//    aged taxpayer: 790.50. Single 67, pensions 40000: 40000.001 - 31110 -
//    2590 = 6300.001 x 5% = 315.00, less 40: 275.00 (no family size credit
//    at this income).
//  - Arkansas 2002: a taxpayer 65 or over takes the retirement exclusion of
//    his pensions (up to 6000) or the "65 special" credit of 20, whichever
//    leaves less tax. Tops 3300, 6600, 9900, 16500, 27500 at 1, 2.5, 3.5,
//    4.5, 6 and 7%: 528 to 16500; standard deduction 2000 a taxpayer;
//    earnings credit 0.125s% of wages, 25 for 20000; personal credits 20 a
//    taxpayer and 20 for each one 65 or over. Single 65, wages 20000:
//    18000.001 taxable, 528 + 1500.001 x 6% = 618.00, less 25 and 60:
//    533.00. With 1 of pensions: excluded, 553.00; taken, 18001.001 taxable,
//    618.06 - 85 = 533.06. With 2000: excluded 553.00, taken 738.00 - 85 =
//    653.00: 553.00.
//  - Arkansas 2002, joint, both 66, wages 20000 each, pensions 3000: one
//    spouse takes the credit, the pensions counting as the other's, all
//    excluded: 40000.001; the two spouses' returns 18000.0005 each (halves,
//    standard deductions 2000): 2 x 618.00 below the joint tax; earnings
//    credits 2 x 25; personal credits 80 + 20: 1086.00 (both exclusions, no
//    special credit: 1106.00; both credits, nothing excluded: 2 x 708.00 - 50
//    - 120 = 1246.00).
//  - New Mexico 1987: federal AGI holds the taxable benefits once. Single
//    67, pensions 20000, interest 5000, benefits 12000: half the excess of
//    25000.001 + 6000 over 25000, 3000.0005, taxable: 28000.0015. Aged
//    deduction 2000 - 1000 x 1000.0015 / 1500 = 1333.33, standard 3000,
//    exemption 2000: 21666.67; 93.6 + 156 + 234 = 483.6 to 15600, + 6066.67
//    x 5.8% = 835.47; as with 3000 more interest in place of the benefits.
//  - New York: the pension exclusion (20000, 59 1/2 or over) from 1981.
//    1977, single 67, pensions 15000, interest 2000: 17000, standard
//    deduction 2000, exemptions 2 x 650: 13700: 20 + 60 + 80 + 100 + 120 +
//    140 + 160 + 700 x 9% = 743.00, as the same income in wages. 1981:
//    15000 excluded, the rest below the deductions: 0.00.
TEST(StateExemptionsRecords, PensionsOfTheAged) {
  check_state_records(
      "year state mstat page sage pwages swages intrec pensions gssi",
      {
          {"KY 2019 joint", "2019 18 2 67 67 20000 0 0 40000 30000", "790.50"},
          {"KY 2019 single", "2019 18 1 67 0 0 0 0 40000 0", "275.00"},
          {"AR 2002 no pensions", "2002 4 1 65 0 20000 0 0 0 0", "533.00"},
          {"AR 2002 pensions 1", "2002 4 1 65 0 20000 0 0 1 0", "533.06"},
          {"AR 2002 pensions 2000", "2002 4 1 65 0 20000 0 0 2000 0", "553.00"},
          {"AR 2002 joint both aged", "2002 4 2 66 66 20000 20000 0 3000 0", "1086.00"},
          {"NM 1987 benefits", "1987 32 1 67 0 0 0 5000 20000 12000", "835.47"},
          {"NM 1987 interest", "1987 32 1 67 0 0 0 8000 20000 0", "835.47"},
          {"NY 1977 pensions", "1977 33 1 67 0 0 0 2000 15000 0", "743.00"},
          {"NY 1977 wages", "1977 33 1 67 0 15000 0 2000 0 0", "743.00"},
          {"NY 1981 pensions", "1981 33 1 67 0 0 0 2000 15000 0", ".00"},
      });
}

// Virginia 1990-2003: the age deduction of a person 65 or over (12000; 1992
// 12472, 1993 and 1994 12944, 1995 10000), and half of it for a person 62 to
// 64, each. Schedule: 2% to 3000, 3% to 5000, 5% to 17000 (T(17000) = 720),
// 5.75% above; standard deduction 3000 (5000 joint), exemption 800. To 1999
// a couple pays the lower of the joint tax and the tax of the two halves
// (here, no wages, each half of the income).
TEST(StateExemptionsRecords, VirginiaAgeDeductionFrom62) {
  check_state_records(
      "year state mstat page sage pwages swages pensions gssi",
      {
          // Single, 63, pensions 30000: 30000 - 6000 - 3000 - 800 = 20200:
          // 720 + 5.75% x 3200 = 904.00; so in 1997 and 2003.
          {"1990 single 63", "1990 47 1 63 0 0 0 30000 0", "904.00"},
          {"1997 single 63", "1997 47 1 63 0 0 0 30000 0", "904.00"},
          {"2003 single 63", "2003 47 1 63 0 0 0 30000 0", "904.00"},
          // Not at 61, nor from 2004: 26200: 720 + 5.75% x 9200 = 1249.00.
          {"1990 single 61", "1990 47 1 61 0 0 0 30000 0", "1249.00"},
          {"2004 single 63", "2004 47 1 63 0 0 0 30000 0", "1249.00"},
          // 1999, wages 10000, pensions 15000, benefits 14000 (3500 taxable
          // federally, subtracted): 25000 - 6000 - 3000 - 800 = 15200: 60 +
          // 60 + 5% x 10200 = 630.00.
          {"1999 single 63", "1999 47 1 63 0 10000 0 15000 14000", "630.00"},
          // 1992, both 66, pensions 40000: 40000 - 2 x 12472 = 15056; less
          // 5000 and 4 x 800: 6856, each half 3428: 2 x (60 + 3% x 428) =
          // 145.68.
          {"1992 couple 66", "1992 47 2 66 66 0 0 40000 0", "145.68"},
          // 1995, 63 and 66: 40000 - 5000 - 10000 = 25000; less 5000 and 3 x
          // 800: 17600, each half 8800: 2 x (120 + 5% x 3800) = 620.00.
          {"1995 couple 63 and 66", "1995 47 2 63 66 0 0 40000 0", "620.00"},
          // 2002, 63 and 40, wages 30000 each, pensions 20000: 80000 - 6000 -
          // 5000 - 2 x 800 = 67400: 720 + 5.75% x 50400 = 3618.00. The spouse
          // adjustment: each 30000 + 10000, the lower less the one age
          // deduction 6000 and 800, 33200; the rest 34200: 3618 - (720 +
          // 5.75% x 16200) - (720 + 5.75% x 17200) = 257.50 (below 259):
          // 3360.50.
          {"2002 couple 63 and 40", "2002 47 2 63 40 30000 30000 20000 0", "3360.50"},
      });
}

// Virginia 1990-1994: the age deduction is the lesser of federal adjusted
// gross income plus the social security benefits received and the year's
// amount, less those benefits, not below 0 (Form 760; Tax Commissioner's
// Rulings 91-45 and 92-31); the half amount of those 62 to 64 too. From 1995
// the benefits no longer reduce it. Virginia subtracts the benefits federal
// income holds. Schedule, deductions and exemptions as above.
TEST(StateExemptionsRecords, VirginiaAgeDeductionLessBenefitsTo1994) {
  check_state_records(
      "year state mstat page sage pwages swages pensions gssi",
      {
          // 1993, 70, pensions 20000, benefits 10000 (provisional income
          // 25000, none taxable): min(30000, 12944) - 10000 = 2944; 20000 -
          // 2944 - 3000 - 2 x 800 = 12456: 60 + 60 + 5% x 7456 = 492.80.
          {"1993 single 70", "1993 47 1 70 0 0 0 20000 10000", "492.80"},
          // 1995: 10000 whatever the benefits: 20000 - 10000 - 3000 - 1600 =
          // 5400: 60 + 60 + 5% x 400 = 140.00.
          {"1995 single 70", "1995 47 1 70 0 0 0 20000 10000", "140.00"},
          // 1990, 63, pensions 30000, benefits 4000 (2000 taxable: federal
          // AGI 32000): min(36000, 6000) - 4000 = 2000; 30000 - 2000 - 3000
          // - 800 = 24200: 720 + 5.75% x 7200 = 1134.00.
          {"1990 single 63", "1990 47 1 63 0 0 0 30000 4000", "1134.00"},
          // 1994, 70, pensions 20000, benefits 15000 above the 12944 (1250
          // taxable): none; 20000 - 3000 - 1600 = 15400: 120 + 5% x 10400 =
          // 640.00.
          {"1994 benefits above the amount", "1994 47 1 70 0 0 0 20000 15000", "640.00"},
          // 1991, both 66, pensions 40000, benefits 10000 (5000 taxable:
          // federal AGI 45000): min(55000, 24000) - 10000 = 14000; 40000 -
          // 14000 = 26000, less 5000 and 4 x 800: 17800 (joint 720 + 5.75% x
          // 800 = 766); each half 8900: 2 x (120 + 5% x 3900) = 630.00.
          {"1991 couple 66", "1991 47 2 66 66 0 0 40000 10000", "630.00"},
      });
}

// Georgia 1989-2021: each spouse 62 or over excludes up to 4000 of his own
// earnings (IT-511: each spouse qualifies on a separate basis); the younger
// spouse's earnings are not excluded because the older one is 62. 2019,
// wages 50000: taxable 50000 - 6000 - 2 x 3700 = 36600: 10 + 40 + 60 + 80 +
// 150 + 5.75% x 26600 = 1869.50; with 4000 excluded 230 less.
TEST(StateExemptionsRecords, GeorgiaEachSpouseOwnExclusion) {
  check_state_records(
      "year state mstat page sage pwages swages pensions gssi",
      {
          {"63 and 50, the younger earns", "2019 11 2 63 50 0 50000 0 0", "1869.50"},
          {"63 and 50, the older earns", "2019 11 2 63 50 50000 0 0 0", "1639.50"},
          {"both 63, the spouse earns", "2019 11 2 63 63 0 50000 0 0", "1639.50"},
      });
}

// Michigan 1997-2011: an aged unit deducts its pensions and its interest and
// dividends up to the senior limit less the pensions deducted (MCL
// 206.30(1)(f) and (p)). 2010, single, 70, wages 20000, pensions 5000:
// exemptions 3600 + 2300 (aged); rate 4.35%; senior limit 10058.
TEST(StateExemptionsRecords, MichiganPensionsAndSeniorInterest) {
  check_state_records(
      "year state mstat page sage pwages swages pensions intrec",
      {
          // Interest 5000, all deducted (at most 10058 - 5000): 30000 - 5000 -
          // 5000 - 5900 = 14100: 613.35.
          {"interest within the limit", "2010 23 1 70 0 20000 0 5000 5000", "613.35"},
          // Interest 6000, 5058 deducted: 31000 - 5000 - 5058 - 5900 = 15042:
          // 654.327.
          {"interest above the limit", "2010 23 1 70 0 20000 0 5000 6000", "654.33"},
      });
}

// Missouri 2007-2021: every pension is read as a private one (the input does
// not say which is which): up to 6000, reduced dollar for dollar by the
// Missouri income above 25000 (32000 joint), at any age. 2018 schedule: 1.5%
// to 1028, then half a point more each 1028 to 5.5% at 9252 (T(9252) =
// 1028 x 31.5% = 323.82), 5.9% above; the federal tax is deducted.
TEST(StateExemptionsRecords, MissouriPensionsArePrivate) {
  check_state_records(
      "year state mstat page sage pwages swages pensions gssi",
      {
          // Single, 68, wages 20000, pensions 20000: income 40000, nothing
          // exempt; federal tax 2977.50 (standard deduction 13600): 40000 -
          // 2977.50 - 13600 = 23422.50: 323.82 + 5.9% x 14170.50 = 1159.88.
          {"2018 single above the limit", "2018 26 1 68 0 20000 0 20000 0", "1159.88"},
          // Wages 5000: income 25000, 6000 exempt; federal tax 1177.50:
          // 25000 - 1177.50 - 13600 - 6000 = 4222.50: 1028 x 9% + 3.5% x
          // 110.50 = 96.39.
          {"2018 single at the limit", "2018 26 1 68 0 5000 0 20000 0", "96.39"},
          // 2012, 66 and 64, pensions 40000: 8000 above 32000, nothing exempt;
          // federal tax 2032.50; 40000 - 2032.50 - 13050 - 2 x 2100 =
          // 20717.50, each spouse half: 2 x (315 + 6% x 1358.75) = 793.05.
          {"2012 couple", "2012 26 2 66 64 0 0 40000 0", "793.05"},
      });
}

// Each credit column holds what its name says, and the total (40) holds its
// parts: 36 taxable income, 38 child care credit, 39 earned income credit.
//  - Rhode Island 2005, head of household, one child under 13, wages 40000,
//    care 3000: the federal credit at 35% less a point for each 2000 above
//    15000 (continuously), 22.5% x 3000 = 675; a quarter of it, 168.75, in
//    both columns.
//  - South Carolina 1983: the child care expenses are an itemized deduction
//    (min(2000, 1200 + 1200)), no credit: 38 and 40 stay 0.
//  - Virginia 2010, head of household, one child, wages 15000: 15000.001 -
//    3000 - 2 x 930 = 10140.001, tax 60 + 60 + 5140.001 x 5% = 377.00. The
//    earned income credit 20% x 3050 = 610 (above the low-income limit 3740
//    + 10830 there is no low-income credit) is taken up to the tax: 377.00 in
//    39 and 40, tax 0.
//  - Alaska 1978, single, wages 1000: 1000 - 2200 below 0, taxable income
//    0. Alaska 1978, joint, wages 30000: 26800 on the doubled tops, 1276,
//    less the per-return credit 2 x 100, in the total: 1076.00.
TEST(StateExemptionsRecords, CreditColumnsHoldTheirParts) {
  testing::check_record_columns("year state mstat page sage depx dep13 dep17 dep18 pwages childcare",
                {
                    {"RI 2005", "2005 40 1 40 0 1 1 1 1 40000 3000",
                     {{38, "168.75"}, {40, "168.75"}}},
                    {"SC 1983", "1983 41 1 40 0 1 1 1 1 15000 2000", {{38, ".00"}, {40, ".00"}}},
                    {"VA 2010", "2010 47 1 40 0 1 0 1 1 15000 0",
                     {{5, ".00"}, {39, "377.00"}, {40, "377.00"}}},
                    {"AK 1978", "1978 2 1 40 0 0 0 0 0 1000 0", {{5, ".00"}, {36, ".00"}}},
                    {"AK 1978 joint", "1978 2 2 40 40 0 0 0 0 30000 0",
                     {{5, "1076.00"}, {36, "26800.00"}, {40, "200.00"}}},
                });
}

// California's earned income credit without a qualifying child follows the
// federal ages to 2017 (25 to 64), and from 2018 asks for 18 or over. Single,
// wages 5000: the tax before credits is taken by the exemption credit (2016:
// 5000 - 4129 = 871 x 1% = 8.71 against 111; 2018: 599 x 1% = 5.99 against
// 118), so the tax is minus the credit. The credit falls from its maximum at
// half the range: 2016 (6718 - 5000) x 217 / 3359 = 110.99; 2018 (7150 -
// 5000) x 232 / 3575 = 139.52.
TEST(StateExemptionsRecords, CaliforniaEarnedIncomeCreditAges) {
  check_state_records("year state mstat page pwages",
                      {
                          {"2016 aged 30", "2016 5 1 30 5000", "-110.99"},
                          {"2016 aged 20", "2016 5 1 20 5000", ".00"},
                          {"2016 aged 70", "2016 5 1 70 5000", ".00"},
                          {"2017 aged 24", "2017 5 1 24 5000", ".00"},
                          {"2018 aged 20", "2018 5 1 20 5000", "-139.52"},
                          {"2018 aged 70", "2018 5 1 70 5000", "-139.52"},
                          {"2018 aged 17", "2018 5 1 17 5000", ".00"},
                      });
}

}  // namespace
}  // namespace vorpel
