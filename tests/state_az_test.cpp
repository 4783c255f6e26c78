#include <gtest/gtest.h>

#include <string>

#include "core/arith.h"
#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;

// S(x) below is the single-precision constant x widened, as the law uses it.

TEST(StateArizona, IncomeDeductionsAndBracketTax) {
  const std::vector<StateCase> cases = {
      // 2019 head of household: the federal standard deduction 18350, no
      // exemptions; taxable 78350 - 18350 = 60000 is split: T(30000) =
      // 26500 x 2.59% + 3500 x 3.34% = 686.35 + 116.9 = 803.25, doubled.
      {"2019 head of household splits the income", 2019,
       {{U::mstat, 4}, {U::txp, 1}, {U::hy, 78350}},
       {{F::agi, 78350}},
       1606.5,
       {.exemp = 0, .stded = 18350, .taxinc = 60000, .credit = 0, .rt = 0.0334}},
      // The federal amounts of the other years and statuses: 2020 head of
      // household 18650, 2021 18800; 2021 joint 25100, separate the single
      // 12550. Each at a taxable income of 10000 (joint: halves of 5000):
      // 259 (10000 x 2.59%).
      {"2020 head of household", 2020, {{U::mstat, 4}, {U::txp, 1}}, {{F::agi, 28650}}, 259,
       {.stded = 18650, .taxinc = 10000}},
      {"2021 head of household", 2021, {{U::mstat, 4}, {U::txp, 1}}, {{F::agi, 28800}}, 259,
       {.stded = 18800, .taxinc = 10000}},
      {"2021 joint", 2021, {{U::mstat, 2}, {U::txp, 2}}, {{F::agi, 35100}}, 259,
       {.stded = 25100, .taxinc = 10000}},
      {"2021 separate", 2021, {{U::mstat, 6}, {U::txp, 1}}, {{F::agi, 22550}}, 259,
       {.stded = 12550, .taxinc = 10000}},
      // 1990 head of household with one child: txp counts 2. Exemptions
      // (1 + 2) x 2000 = 6000; standard deduction 2 x 3500 = 7000; taxable
      // 20000 - 7000 - 6000 = 7000 at 3.8% = 266. Renter credit (AGI at most
      // 25000): 2000 x 0.05 = 100, at most rtab 70, capped at 55: 266 - 55.
      {"1990 head of household counts twice", 1990,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::hy, 20000}, {U::rentpaid, 2000}},
       {{F::agi, 20000}},
       211,
       {.exemp = 6000, .stded = 7000, .xitded = 0, .taxinc = 7000, .pcred = 0, .credit = 55,
        .rt = 0.038}},
      // 2008 single, itemized 50000 at AGI 300000: threshold 1.5995 x 100000 =
      // 159950; reduce = min(0.8s x 50000, 0.03s x 140050) / 3 =
      // 4201.4999060891568 / 3 = 1400.4999686963856; itemized
      // 48599.500031303614. Exemption 2100; taxable 249300.4999686964:
      // 259 + 432 + 840 + 4240 + 99300.4999686964 x 4.54% = 10279.2426985788.
      {"2008 limitation of itemized deductions", 2008,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 300000}},
       {{F::agi, 300000}, {F::deducp, 50000}},
       10279.242698578815,
       {.exemp = 2100, .stded = 4521, .xitded = 48599.500031303614,
        .taxinc = 249300.4999686964, .rt = 0.0454}},
      // 1994 medical expenses 5000, federal AGI 50000, no federal medical
      // deduction: 5000 - 0.02s x 50000 = 5000 - 999.9999776482582 enter.
      // Exemption 2100, taxable 43899.99997764826: 325 + 600 +
      // 18899.99997764826 x 5.05% = 1879.449998871237.
      {"1994 medical expenses above 2 percent", 1994,
       {{U::mstat, 1}, {U::txp, 1}, {U::medexp, 5000}, {U::hy, 50000}},
       {{F::agi, 50000}},
       1879.449998871237,
       {.exemp = 2100, .stded = 3500, .xitded = 4000.000022351742, .rt = 0.0505}},
      // 1984: the factor 1.834 rounds to 183, divided in single precision:
      // 1.83s; 1.83s x 0.1 x 4000 = 732.0000171661377 (below 500 x 1.834).
      // Exemption 1834; taxable 1433.9999828338623 on brackets x 1.061:
      // 1061 x 2% + 372.9999828338623 x 3% = 32.40999948501587.
      {"1984 standard deduction factor in single precision", 1984,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 4000}},
       {{F::agi, 4000}},
       32.40999948501587,
       {.exemp = 1834, .stded = 732.0000171661377, .taxinc = 1433.9999828338623,
        .rt = 0.03}},
      // 1981: federal tax 2500 + 300 + 200 = 3000 comes off: 17000. Factor
      // 16 / 10s; 1.6s x 0.1 x 17000 exceeds the cap 500 x 1.589 = 794.5.
      // Exemption 1589; taxable 14616.5: 270 + 8616.5 x 8% = 959.32. Renter
      // credit 1000 x 0.1 = 100 (cap 120), refundable.
      {"1981 federal tax deducted, renter credit", 1981,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 20000}, {U::rentpaid, 1000}},
       {{F::agi, 20000}, {F::tax, 2500}, {F::credit, 300}, {F::earncr, 200}},
       859.32,
       {.agi = 17000, .exemp = 1589, .stded = 794.5, .taxinc = 14616.5, .credit = 100,
        .rt = 0.08}},
      // The same with an energy credit of 1500: at most 1000 of it, which
      // takes the whole tax; the refundable renter credit remains.
      {"1981 solar credit to zero, renter credit refunded", 1981,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 20000}, {U::rentpaid, 1000}, {U::energy, 1500}},
       {{F::agi, 20000}, {F::tax, 2500}, {F::credit, 300}, {F::earncr, 200}},
       -100,
       {.credit = 100}},
      // 1977 head of household with two dependents: income 10000 plus the
      // dividends excluded federally (200 - 100) = 10100; txp 2: exemptions
      // (0 + 2) x 1000 + 2 x 600 = 3200, less min(2, 1) x 600 = 2600;
      // standard deduction 0.1 x 10100 capped at 2 x 500 = 1000; taxable
      // 6500: 270 + 500 x 8% = 310.
      {"1977 head of household, dividend exclusion", 1977,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 2}, {U::dividends, 200}, {U::hy, 10000}},
       {{F::agi, 10000}, {F::divall, 100}},
       310,
       {.agi = 10100, .exemp = 2600, .stded = 1000, .taxinc = 6500, .rt = 0.08}},
      // 1988 itemizer: federal itemized 500 less state tax 100 = 400; plus
      // political gifts min(300, 100 x 1) = 100; plus child care min(2000,
      // 1200) for household income below 6000: 1700, above the standard
      // deduction 2.125 x 0.1 x 5000 = 1062.5 (cap 1062.5). Exemption 2125;
      // taxable 1175 below the first top 1000 x 1.229: 2% = 23.5.
      {"1988 own itemized deductions", 1988,
       {{U::mstat, 1}, {U::txp, 1}, {U::hy, 5000}, {U::childcare, 2000}, {U::sttax, 100},
        {U::polded, 300}},
       {{F::agi, 5000}, {F::deducp, 500}},
       23.5,
       {.exemp = 2125, .stded = 1062.5, .xitded = 1700, .taxinc = 1175, .rt = 0.02}},
      // 2020 non-itemizer with cash gifts 500 and a federal charitable
      // deduction of 1000: 300 of the cash taken federally; 0.25 x 700 = 175
      // beside the standard deduction 12400. Taxable 37425 on tab19 x
      // 1.029132: 0.0334 x 37425 - (885.1 - 686.35) x 1.029132 =
      // 1249.995 - 204.539985 = 1045.455015.
      {"2020 share of charitable gifts", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::cash, 500}, {U::hy, 50000}},
       {{F::agi, 50000}, {F::char_, 1000}, {F::cded, 0}},
       1045.455015,
       {.stded = 12400, .taxinc = 37425, .rt = 0.0334}},
  };
  testing::run_state_cases(aztax, cases);
}

TEST(StateArizona, Credits) {
  const std::vector<StateCase> cases = {
      // 2021 joint, two children under 17, AGI 420000: taxable 394900,
      // halves 197450 on tab19 x 1.04935849: 0.045 x 197450 - (7155 -
      // 5991.65) x 1.04935849 = 7664.4788006585, doubled. Dependent credit
      // 2 x 100 = 200 less 5 percent for each of the 20 steps of 1000 above
      // 400000: 0.
      {"2021 dependent credit phased out", 2021,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::dep17, 2}, {U::hy, 420000}},
       {{F::agi, 420000}},
       15328.957601317,
       {.taxinc = 394900, .credit = 0, .rt = 0.045}},
      // AGI 401000: one step of 1000 above 400000, 5 percent off: 200 x
      // 0.95 = 190. Tax 2 x (0.045 x 187950 - 1163.35 x 1.04935849) - 190.
      {"2021 dependent credit partly phased out", 2021,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::dep17, 2}, {U::hy, 401000}},
       {{F::agi, 401000}},
       14283.957601317,
       {.credit = 190}},
      // 1000.01 above: two steps (a part of 1000 counts whole), 200 x 0.9 =
      // 180. Taxable 375900.01, halves 187950.005: 2 x (0.045 x 187950.005 -
      // 1220.7711993415) - 180 = 2 x 7236.9790256585 - 180.
      {"2021 dependent credit, a part of 1000", 2021,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 2}, {U::dep17, 2}, {U::hy, 401000.01}},
       {{F::agi, 401000.01}},
       14293.958051317,
       {.credit = 180}},
      // Any return but a joint one from 200000: a single return with one
      // dependent under 17 and one older, AGI 210000: 10 steps, (100 + 25) x
      // 0.5 = 62.5. Taxable 210000 - 12550 = 197450: 7664.4788006585 (as
      // above), less 62.5.
      {"2021 single dependent credit halved", 2021,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 2}, {U::dep17, 1}, {U::hy, 210000}},
       {{F::agi, 210000}},
       7601.9788006585,
       {.credit = 62.5}},
      // 1995 single aged without dependents (a claimant living alone),
      // pension, household income 2000, property tax 1000: 2000 is in the
      // class above 1950 up to 2050, whose credit is 435 (stepped, not
      // interpolated), less than the property tax; refundable. Exemptions
      // (1 + 1) x 2100 leave no taxable income; the family credit min(30 x
      // 1, 60) = 30 finds no tax but counts in the credits: 435 + 30.
      {"1995 property tax credit of the class", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 2000}, {U::hy, 2000},
        {U::proptax, 1000}},
       {{F::agi, 2000}},
       -435,
       {.exemp = 4200, .taxinc = 0, .pcred = 435, .credit = 465}},
      // The lesser of the property tax paid and the class's credit: property
      // tax 300 < 435: 300.
      {"1995 property tax credit at most the property tax", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 2000}, {U::hy, 2000},
        {U::proptax, 300}},
       {{F::agi, 2000}},
       -300,
       {.pcred = 300, .credit = 330}},
      // Household income leaves out social security, unemployment
      // compensation and public assistance: 9000 - 3000 - 2000 - 2000 = 2000,
      // the same 435.
      {"1995 household income without benefits", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::gssi, 3000}, {U::ui, 2000},
        {U::transfers, 2000}, {U::hy, 9000}, {U::proptax, 1000}},
       {{F::agi, 2000}},
       -435,
       {.pcred = 435}},
      // A joint aged couple is a claimant living with others: classes of 150
      // from 2500, so 2000 is in the first: 502. Family credit min(30 x 2,
      // 120) = 60.
      {"1995 property tax credit of a claimant living with others", 1995,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::pensions, 2000}, {U::hy, 2000},
        {U::proptax, 1000}},
       {{F::agi, 2000}},
       -502,
       {.pcred = 502, .credit = 562}},
      // 1985: the credits times aif 1.941; 2000 is in the fourth class (above
      // 1950 up to 2050, credit 195): 1.941 x 195 = 378.495.
      {"1985 property tax credit with the fourth credit", 1985,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 2000}, {U::hy, 2000},
        {U::proptax, 1000}},
       {{F::agi, 2000}},
       -378.495,
       {.exemp = 3882, .pcred = 378.495, .credit = 378.495}},
      // The credit needs no pension or social security: the same 435 (and
      // the family credit of 30) as with the pension above.
      {"1995 aged without retirement income", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::hy, 2000}, {U::proptax, 1000}},
       {{F::agi, 2000}},
       -435,
       {.pcred = 435, .credit = 465}},
      // It is a credit for property tax: a unit that pays neither property
      // tax nor rent has none, only the family credit of 30.
      {"1995 aged paying neither property tax nor rent", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 2000}, {U::hy, 2000}},
       {{F::agi, 2000}},
       0,
       {.pcred = 0, .credit = 30}},
      // Under 65: no property tax credit, only the family credit.
      {"1995 under 65", 1995,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 2000}, {U::hy, 2000}},
       {{F::agi, 2000}},
       0,
       {.pcred = 0, .credit = 30}},
      // 2005 joint, three dependents, AGI 25000: exemptions 3150 x 2 + 3 x
      // 2300 = 13200; standard deduction 4125 x 2; taxable 3550 x 2.87% =
      // 101.885. Family credit (limit 27300 for three dependents): min(40 x
      // 5, 240) = 200 takes the tax. Excise credit (25000 <= 2 x 12500):
      // min(5 x 25, 100) = 100, refundable.
      {"2005 family and excise credits", 2005,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::hy, 25000}},
       {{F::agi, 25000}},
       -100,
       {.exemp = 13200, .stded = 8250, .taxinc = 3550, .credit = 300, .rt = 0.0287}},
      // A dependent filer (txp 0) gets no excise credit, but the exemption
      // 2100 and the standard deduction 4125 of a single filer (A.R.S.
      // 43-1041, 43-1043): 5000 - 4125 - 2100 < 0, no tax. Family credit
      // min(40 x 0, 120) = 0.
      {"2005 dependent filer", 2005,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::hy, 5000}},
       {{F::agi, 5000}},
       0,
       {.exemp = 2100, .stded = 4125, .taxinc = 0, .credit = 0}},
      // Head of household in 2005 (txp 2 as Arizona counts it): exemptions
      // 2100 x 2 + 2300 = 6500, standard deduction 4125 x 2 = 8250; taxable
      // 24000 - 8250 - 6500 = 9250 x 2.87% = 265.475. No family credit
      // (limit 20000 for one dependent). Excise credit: the income limit is
      // a joint return's (25000), the persons with an exemption are the head
      // of household once and one dependent: 2 x 25 = 50. 265.475 - 50 =
      // 215.475.
      {"2005 head of household excise credit", 2005,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::hy, 24000}},
       {{F::agi, 24000}},
       215.475,
       {.exemp = 6500, .stded = 8250, .taxinc = 9250, .credit = 50}},
  };
  testing::run_state_cases(aztax, cases);
}

// Exemptions of each era, at federal AGI and household income 40000 (no
// credit reaches that income). One aged taxpayer and two dependents unless
// said.
TEST(StateArizona, ExemptionsByEra) {
  const std::vector<StateCase> cases = {
      // 1978 head of household (txp 2): 1.101 x ((0 + 2) x 1000 + 2 x 600) =
      // 3523.2, less 600 x 1.101 = 660.6: 2862.6. Standard deduction
      // 1.1s x 0.1 x 40000 capped at 2 x 500 x 1.101 = 1101. Taxable
      // 36036.4: 270 + 30036.4 x 8% = 2672.912.
      {"1978 head of household loses one dependent's exemption", 1978,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 2}},
       {{F::agi, 40000}},
       2672.912,
       {.exemp = 2862.6, .stded = 1101, .taxinc = 36036.4}},
      // 1979: 1.226 x 3200 = 3923.2 whole; deduction capped at 1226; taxable
      // 34850.8: 270 + 28850.8 x 8% = 2578.064.
      {"1979 head of household keeps it", 1979,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 2}},
       {{F::agi, 40000}},
       2578.064,
       {.exemp = 3923.2, .stded = 1226, .taxinc = 34850.8}},
      // 1991: 1 x 1500 + (2 + 1) x 2000 = 7500; taxable 40000 - 3500 - 7500 =
      // 29000: 380 + 660 + 4000 x 5.25% = 1250.
      {"1991", 1991,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::depx, 2}, {U::hy, 40000}},
       {{F::agi, 40000}}, 1250, {.exemp = 7500, .taxinc = 29000}},
      // 1992: (2 + 1) x 2100 + 1 x 1750 = 8050; taxable 28450: 1040 + 3450 x
      // 5.25% = 1221.125.
      {"1992", 1992,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::depx, 2}, {U::hy, 40000}},
       {{F::agi, 40000}}, 1221.125, {.exemp = 8050, .taxinc = 28450}},
      // 1993: (1 + 1) x 2100 + 2 x 2300 = 8800; taxable 27700: 1040 + 2700 x
      // 5.25% = 1181.75.
      {"1993", 1993,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::depx, 2}, {U::hy, 40000}},
       {{F::agi, 40000}}, 1181.75, {.exemp = 8800, .taxinc = 27700}},
      // 1997 joint with children: 3150 x 2 + 2 x 2300 + 2100 = 13000;
      // standard deduction 3600 x 2; taxable 19800 x 2.9% = 574.2.
      {"1997 married with children", 1997,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::depx, 2}, {U::hy, 40000}},
       {{F::agi, 40000}}, 574.2, {.exemp = 13000, .stded = 7200, .taxinc = 19800}},
      // 2018 separate with a child: 3300 + 2300 = 5600; standard deduction
      // 5312; taxable 29088 on tab07s x 1.0602: 0.0336 x 29088 - (840 - 691) x
      // 1.0602 = 977.3568 - 157.9698 = 819.387.
      {"2018 separate with a child", 2018, {{U::mstat, 6}, {U::txp, 1}, {U::depx, 1}},
       {{F::agi, 40000}}, 819.387, {.exemp = 5600, .taxinc = 29088, .rt = 0.0336}},
      // 2019: no exemption for taxpayers or dependents, 2100 for the aged;
      // taxable 40000 - 12200 - 2100 = 25700 x 2.59% = 665.63, less the
      // dependent credit 2 x 25 (neither under 17).
      {"2019 only the aged", 2019,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::depx, 2}, {U::hy, 40000}},
       {{F::agi, 40000}}, 615.63, {.exemp = 2100, .taxinc = 25700}},
      // 2020: aged 2100 and blind 1500; taxable 24000 below the first top
      // (26500 x 1.029132): 24000 x 2.59% = 621.6.
      {"2020 aged and blind", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::blnd, 1}, {U::hy, 40000}},
       {{F::agi, 40000}}, 621.6, {.exemp = 3600, .taxinc = 24000}},
  };
  testing::run_state_cases(aztax, cases);
}

// The limitation of itemized deductions (federal itemized 50000) by era, and
// medical expenses above a floor.
TEST(StateArizona, ItemizedLimitationByEra) {
  const std::vector<StateCase> cases = {
      // 2006 single at 300000: threshold 1.505 x 100000 = 150500; 0.03s x
      // 149500 = 4484.99989975 below 0.8s x 50000, two thirds of it
      // 2989.99993317; itemized 47010.00006683. Taxable 300000 -
      // 47010.00006683 - 2100 = 250889.99993317: 273 + 456 + 887.5 + 4480 +
      // 100889.99993317 x 4.79% = 10929.13099680.
      {"2006 two thirds of the reduction", 2006, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 300000}, {F::deducp, 50000}}, 10929.130996798762,
       {.xitded = 47010.00006683171, .taxinc = 250889.9999331683}},
      // 2010: no reduction. Taxable 300000 - 50000 - 2100 = 247900: 5771 +
      // 97900 x 4.54% = 10215.66.
      {"2010 no reduction", 2010, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 300000}, {F::deducp, 50000}}, 10215.66,
       {.xitded = 50000, .taxinc = 247900}},
      // 2013 joint at 400000: threshold 300000 x 1.0; 0.03s x 100000 =
      // 2999.99993294: itemized 47000.00006706. Taxable 400000 -
      // 47000.00006706 - 4200 = 348799.99993294: 518 + 864 + 1680 + 8480 +
      // 48799.99993294 x 4.54% = 13757.51999696.
      {"2013 joint threshold", 2013, {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 400000}, {F::deducp, 50000}}, 13757.519996955692,
       {.xitded = 47000.000067055225, .taxinc = 348799.9999329448}},
      // 2017 separate at 200000: threshold 150000 x 1.046 = 156900; 0.03s x
      // 43100 = 1292.99997110: itemized 48707.00002890. Taxable 200000 -
      // 48707.00002890 - 2150 = 149142.99997110 on tab07s x 1.0346: 0.0424 x
      // 149142.99997110 - (2120 - 1531) x 1.0346 = 6323.66318774 - 609.3794
      // = 5714.28378774.
      {"2017 separate threshold", 2017, {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 200000}, {F::deducp, 50000}}, 5714.283798774606,
       {.xitded = 48707.0000289008, .taxinc = 149142.9999710992}},
      // 2018: no limitation. Taxable 300000 - 50000 - 2200 = 247800 on tab07s
      // x 1.0602: 5771 x 1.0602 + (247800 - 159030) x 4.54% = 6118.4142 +
      // 4030.158 = 10148.5722.
      {"2018 no limitation", 2018, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 300000}, {F::deducp, 50000}}, 10148.5722,
       {.xitded = 50000, .taxinc = 247800}},
      // 1992 medical expenses 8000 above 6% of 50000 (2999.99993294):
      // 5000.00006706; taxable 50000 - 5000.00006706 - 2100 = 42899.99993294:
      // 1040 + 17899.99993294 x 5.25% = 1979.74999648.
      {"1992 medical above 6 percent", 1992, {{U::mstat, 1}, {U::txp, 1}, {U::medexp, 8000}},
       {{F::agi, 50000}}, 1979.7499964796007, {.xitded = 5000.000067055225}},
  };
  testing::run_state_cases(aztax, cases);
}

// A joint return with two children and wages of 60000 in 2019, through the
// whole program. Federal: AGI 60000.001 (the mapping adds 0.001 of
// dividends), standard deduction 24400 (the state tax fed back stays far
// below it), taxable 35600.001, no charitable deduction. Arizona: no
// exemptions from 2019; standard deduction 12200 x 2 = 24400; taxable
// 35600.001, halves 17800.0005 x 2.59% = 461.02001295, doubled 922.0400259;
// dependent credit 2 x 100 = 200 (AGI below 400000); no family credit (AGI
// above 23600) nor excise credit (above 25000): 722.0400259.
TEST(StateArizona, JointReturnThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages idtl\n"
      "1 2019 3 2 40 38 2 1 2 2 60000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "722.04");     // state tax
  EXPECT_EQ(f[31], "60000.00");  // state AGI
  EXPECT_EQ(f[32], ".00");       // exemptions
  EXPECT_EQ(f[33], "24400.00");  // standard deduction
  EXPECT_EQ(f[35], "35600.00");  // taxable income
  EXPECT_EQ(f[39], "200.00");    // credits
  EXPECT_EQ(f[40], "2.59");      // bracket rate
}

// 2009 single of 70 with interest 2000 and rent 3000, without pension or
// social security: exemptions 2100 + 2100 leave no tax (the family credit
// of 40 finds none). Household income 2000.001 (with the 0.001 of
// dividends) is in the class above 1950 up to 2050: the property tax credit
// 435, less than the rent; the excise credit 25; both refunded. At 64
// neither the aged exemption nor the property tax credit.
TEST(StateArizona, AgedPropertyTaxCreditThroughTheProgram) {
  struct Case {
    const char* age;
    const char* tax;
    const char* pcred;
  };
  for (const Case c : {Case{"70", "-460.00", "435.00"}, Case{"64", "-25.00", ".00"}}) {
    const auto e = testing::run_text(
        std::string("vorpelid year state mstat page intrec rentpaid idtl\n1 2009 3 1 ") + c.age +
        " 2000 3000 2\n");
    ASSERT_EQ(e.stop, 0) << e.out << e.err;
    const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
    ASSERT_GE(f.size(), 41u) << e.out;
    EXPECT_EQ(f[4], c.tax) << "age " << c.age;
    EXPECT_EQ(f[36], c.pcred) << "age " << c.age;
  }
}

// The dependent credit, the excise credit of a head of household and the
// head of household's standard deduction through the whole program (the
// mapping adds 0.001 of dividends).
TEST(StateArizona, CreditsThroughTheProgram) {
  testing::check_state_records(
      "year state mstat page sage depx dep17 dep18 pwages",
      {
          // 2019 couple, two children under 17, wages 405000: taxable 405000
          // - 24400 = 380600, halves 190300: 4.5% x 190300 - 1163.35 =
          // 7400.15, doubled 14800.30. Dependent credit 200 less 5 steps of
          // 5 percent: 150.
          {"2019 dependent credit at 405000", "2019 3 2 40 40 2 2 2 405000", "14650.30"},
          // 2010 head of household, one child, wages 25000: exemptions 2 x
          // 2100 + 2300 = 6500, standard deduction 2 x 4677 = 9354; taxable
          // 9146 x 2.59% = 236.88. Excise credit (income 25000 or less) for
          // the head of household and the child: 50. No family credit (limit
          // 20000).
          {"2010 head of household, one child", "2010 3 1 40 0 1 1 1 25000", "186.88"},
          // Two children: exemptions 8800, taxable 6846 x 2.59% = 177.31;
          // excise credit 75; family credit limit 20135.
          {"2010 head of household, two children", "2010 3 1 40 0 2 2 2 25000", "102.31"},
          // 2019 head of household, one child, wages 60000: standard deduction
          // 18350; taxable 41650, halves 20825 x 2.59% = 539.3675, doubled
          // 1078.735; dependent credit 100.
          {"2019 head of household standard deduction", "2019 3 1 40 0 1 1 1 60000", "978.74"},
      });
}

}  // namespace
}  // namespace vorpel
