#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;

// Below, 0.1f, 0.07f, 0.15f, 0.05f, 0.075f, 0.02f, 0.666f, 1.02f and 1.03f
// are the single-precision constants widened (0.07f is
// 0.07000000029802322, 1.02f is 1.0199999809265137). T(y) is the tax of
// the 1977-1988 schedule: 3% to 2000, 4% to 4000, 5% to 6000, 6% to 10000,
// 7% above; T(10000) = 480.

TEST(StateNorthCarolina, Through1988) {
  const std::vector<StateCase> cases = {
      // Joint 1985, three dependents: the higher earner counts two. Income
      // 29000 + the two-earner deduction 1000 = 30000: 20000 and 10000.
      // Exemptions: the higher earner the married 2200 + 2 x 800, the other
      // the single 1100 + 800; standard deductions 550 each. T(20000 - 550 -
      // 3800 = 15650) = 875.5 (rate 7%), T(10000 - 550 - 1900 = 7550) = 333
      // (rate 6%). The child care credit 0.07f x 1000 = 70.00000029802322
      // comes off the higher tax: 805.4999997019768 + 333. Rate that of the
      // larger share, 7%; the exemptions and the standard deduction are not
      // reported.
      {"1985 joint: two returns", 1985,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::pwages, 20000}, {U::swages, 10000},
        {U::wages, 30000}, {U::childcare, 1000}},
       {{F::agi, 29000}, {F::twoded, 1000}},
       1138.4999997019768,
       {.agi = 30000, .exemp = 0, .stded = 0, .xitded = 0, .taxinc = 23200,
        .chcr = 70.00000029802322, .credit = 70.00000029802322, .rt = 0.07}},
      // Itemized 1100 (other interest), halves 550 + 550: a tie with the
      // standard deductions, which are taken: T(15650) + T(7550).
      {"1985 joint: a tie takes the standard deductions", 1985,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::pwages, 20000}, {U::swages, 10000},
        {U::wages, 30000}, {U::othint, 1100}},
       {{F::agi, 29000}, {F::twoded, 1000}},
       1208.5,
       {.xitded = 1100, .taxinc = 23200}},
      // 1101: the halves 550.5 exceed the standard deductions: T(15649.5) +
      // T(7549.5) = 875.465 + 332.97.
      {"1985 joint: itemized halves above the standard deductions", 1985,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::pwages, 20000}, {U::swages, 10000},
        {U::wages, 30000}, {U::othint, 1101}},
       {{F::agi, 29000}, {F::twoded, 1000}},
       1208.435,
       {.taxinc = 23199}},
      // Joint 1987, one spouse aged (counted with the higher earner), two
      // children (one each): incomes 17201 and 15001, exemptions 2200 + 1100
      // + 800 = 4100 and 1100 + 800 = 1900: both taxable 12551, T = 658.57.
      // The child care credit 0.07f x min(2 x 2200, 3000) =
      // 210.00000089406967 (two children of the return, one counted by each
      // spouse) comes off one tax (the second spouse's on a tie; the sum is
      // the same either way). No low-income credit above 15000.
      {"1987 joint: child care credit with equal taxes", 1987,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::depx, 2}, {U::pwages, 17201},
        {U::swages, 15001}, {U::wages, 32202}, {U::childcare, 3000}},
       {{F::agi, 32202}},
       1107.1399991059304,
       {.taxinc = 25102, .chcr = 210.00000089406967, .credit = 210.00000089406967,
        .rt = 0.07}},
      // Incomes 17301 and 15001: T(12651) = 665.57 is the higher; the credit
      // brings it to 455.5699991059304, below the other 658.57. The energy
      // credit 0.25 x 400 = 100 then comes off the other, now higher, tax:
      // 455.5699991059304 + 558.57.
      {"1987 joint: credits against the higher tax in turn", 1987,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::depx, 2}, {U::pwages, 17301},
        {U::swages, 15001}, {U::wages, 32302}, {U::childcare, 3000}, {U::energy, 400}},
       {{F::agi, 32302}},
       1014.1399991059304,
       {.credit = 310.0000008940697}},
      // Joint 1987, incomes 8000 and 2500: exemptions 2200 (the higher
      // earner, married) and 1100; standard deductions 550 and 0.1f x 2500 =
      // 250.0000037252903. Taxable 5250: T = 202.5 (5%);
      // 1149.9999962747097: 3% of it = 34.49999988824129. Low-income credits
      // 20 (8000) and 25 (2500), each against its own spouse's tax; both
      // count in full among the credits. Rate that of the larger share, 5%.
      {"1987 joint: low-income credit of each spouse", 1987,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 8000}, {U::swages, 2500}, {U::wages, 10500}},
       {{F::agi, 10500}},
       191.99999988824129,
       {.agi = 10500, .taxinc = 6399.99999627471, .credit = 45, .rt = 0.05}},
      // Single 1978, one dependent, income 12000, child care 6000: up to
      // 4800 of it is an itemized deduction, above the standard deduction
      // min(0.1f x 12000, 500) = 500. Exemptions: the single 1000 + 600.
      // T(5600) = 220.
      {"1978 single: child care deduction up to 4800", 1978,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 1}, {U::wages, 12000}, {U::childcare, 6000}},
       {{F::agi, 12000}},
       220,
       {.agi = 12000, .exemp = 1600, .stded = 500, .xitded = 4800, .taxinc = 5600,
        .rt = 0.05}},
      // 1979: 2000 per child: T(12000 - 2000 - 1600 = 8400) = 240 + 144.
      {"1979 single: child care deduction 2000 per child", 1979,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 1}, {U::wages, 12000}, {U::childcare, 6000}},
       {{F::agi, 12000}},
       384,
       {.xitded = 2000, .taxinc = 8400, .rt = 0.06}},
      // Single 1987, income 8000: standard deduction min(0.1f x 8000, 550);
      // exemption 1100; T(6350) = 261; low-income credit 20.
      {"1987 single: low-income credit", 1987,
       {{U::mstat, 1}, {U::txp, 1}, {U::wages, 8000}},
       {{F::agi, 8000}},
       241,
       {.agi = 8000, .exemp = 1100, .stded = 550, .taxinc = 6350, .credit = 20, .rt = 0.06}},
      // Single 1980: 100 of the interest excluded: 10400. Child care min(1500,
      // 2000) is an itemized deduction, above the standard 550; exemptions
      // 1100 + 700. T(7100) = 306.
      {"1980 single: interest exclusion and child care deduction", 1980,
       {{U::mstat, 1}, {U::txp, 1}, {U::depx, 1}, {U::wages, 10000}, {U::intrec, 500},
        {U::childcare, 1500}},
       {{F::agi, 10500}},
       306,
       {.agi = 10400, .exemp = 1800, .stded = 550, .xitded = 1500, .taxinc = 7100,
        .credit = 0}},
      // Single 1988 itemizer: medical 2000 - 0.05f x 30000 = 499.9999776482582;
      // gifts 6000 limited to 0.15f x 30000 = 4500.000178813934; taxes and
      // interest 6000: 11000.000156462193; exemption 1100.
      // T(17899.999843537807) = 1032.9999890476465.
      {"1988 single: own itemized deductions", 1988,
       {{U::mstat, 1}, {U::txp, 1}, {U::pensions, 30000}, {U::mortgage, 5000},
        {U::proptax, 1000}, {U::cash, 6000}, {U::medexp, 2000}},
       {{F::agi, 30000}},
       1032.9999890476465,
       {.xitded = 11000.000156462193, .taxinc = 17899.999843537807, .rt = 0.07}},
      // 1986: 20000 - social security 500 + dividends excluded 100 + gain
      // excluded 3000 + unemployment 600 = 23200; T(23200 - 550 - 1100 =
      // 21550) = 1288.5.
      {"1986 additions to federal income", 1986,
       {{U::mstat, 1}, {U::txp, 1}, {U::dividends, 300}, {U::ui, 1000}},
       {{F::agi, 20000}, {F::ssagi, 500}, {F::divall, 200}, {F::fullcg, 5000},
        {F::capgn, 2000}, {F::untax, 400}},
       1288.5,
       {.agi = 23200, .taxinc = 21550}},
  };
  testing::run_state_cases(nctax, cases);
}

TEST(StateNorthCarolina, From1989) {
  const std::vector<StateCase> cases = {
      // Joint 1989 on the married schedule without income splitting: federal
      // taxable 50000 - 5200 - 4000 = 40800, plus 5200 - 5000 = 200: 41000;
      // 21250 x 6% + 19750 x 7% = 2657.5. The federal exemptions are
      // reported.
      {"1989 joint: married schedule, no splitting", 1989,
       {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 50000}, {F::zbr, 5200}, {F::amex, 4000}, {F::exemps, 2}},
       2657.5,
       {.agi = 50000, .exemp = 4000, .stded = 5000, .taxinc = 41000, .credit = 0,
        .rt = 0.07}},
      // Separate 1989: 25000 - 2600 - 2000 + (2600 - 2500) = 20500, taxed as
      // the tax of 41000 halved: 1328.75.
      {"1989 separate: tax of twice the income halved", 1989,
       {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 25000}, {F::zbr, 2600}, {F::amex, 2000}, {F::exemps, 1}},
       1328.75,
       {.stded = 2500, .taxinc = 20500, .rt = 0.07}},
      // Joint 1992: add-back 6000 - 5000 and the federal exemptions above 300
      // x 2: 40000 - 6000 - 4600 + 1000 + 600 = 31000; 1275 + 9750 x 7%.
      {"1992 joint: exemption add-back", 1992,
       {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 40000}, {F::zbr, 6000}, {F::amex, 4600}, {F::exemps, 2}},
       1957.5,
       {.exemp = 4000, .taxinc = 31000}},
      // 2000 head of household, one child aged 6 to 12, AGI and earnings
      // 26000: standard deduction 4400; exemption 300 x 2; 26000 - 6450 -
      // 5600 + 2050 + 600 = 16600 x 6% = 996. Child care 2400 (the limit for
      // one child, within the earnings) at the rate interpolated halfway
      // between 20000 and 32000: 0.085, 204; child tax credit 60.
      {"2000 child care rate interpolated, child tax credit", 2000,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::dep13, 1}, {U::dep17, 1},
        {U::childcare, 3000}},
       {{F::agi, 26000}, {F::earny, 26000}, {F::zbr, 6450}, {F::amex, 5600}, {F::exemps, 2}},
       732,
       {.exemp = 5000, .stded = 4400, .taxinc = 16600, .chcr = 204, .credit = 264,
        .rt = 0.06}},
      // 2005 aged single with a pension 5000: standard deduction 3000 + 750;
      // exclusion 2000; 30000 - 6250 - 3200 + 2500 + 700 - 2000 = 21750:
      // 765 + 9000 x 7%.
      {"2005 pension exclusion", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 5000}},
       {{F::agi, 30000}, {F::zbr, 6250}, {F::amex, 3200}, {F::exemps, 1}},
       1395,
       {.agi = 28000, .exemp = 2500, .stded = 3750, .taxinc = 21750}},
      // 2005 couple, one spouse aged, pensions 6000: 2000 for each spouse
      // (the aged spouse's 2000 alone before, so a 65th birthday cost 2000
      // of exclusion); standard deduction 6000 + 600; exemptions 700 x 2
      // back; 40000 - 11000 - 6400 + 4400 + 1400 - 4000 = 24400: 1275 +
      // 3150 x 7%.
      {"2005 couple's pension exclusion, one spouse aged", 2005,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::pensions, 6000}},
       {{F::agi, 40000}, {F::zbr, 11000}, {F::amex, 6400}, {F::exemps, 2}},
       1495.5,
       {.agi = 36000, .stded = 6600, .taxinc = 24400}},
      // 2005 itemizer: the state income tax 1500 is added back (the federal
      // deductions exceed the state standard deduction by 7000). 50000 -
      // 10000 - 3200 + 1500 + 700 = 39000: 765 + 26250 x 7%.
      {"2005 itemizer adds back the state income tax", 2005,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 1500}},
       {{F::agi, 50000}, {F::cded, 1}, {F::deduc, 10000}, {F::amex, 3200}, {F::exemps, 1}},
       2602.5,
       {.exemp = 2500, .xitded = 1500, .taxinc = 39000}},
      // 2007 at the top rate 8: 135000 - 5350 - 3400 + 2350 + 1400 = 130000:
      // 765 + 3307.5 + 4650 + 10000 x 8%.
      {"2007 top rate", 2007,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 135000}, {F::zbr, 5350}, {F::amex, 3400}, {F::exemps, 1}},
       9522.5,
       {.exemp = 2000, .taxinc = 130000, .rt = 0.08}},
      // 2008, federal exemption reduced (3000 of 3500), AGI 40050 above the
      // start of the phase-out: 0.666f x 1500 = 999.0000128746033. Taxable
      // 191550 + 2450 + 999.0000128746033: 765 + 3307.5 + the rest at 7.75%.
      {"2008 exemption near the start of the phase-out", 2008,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 200000}, {F::zbr, 5450}, {F::amex, 3000}, {F::exemps, 1}},
       14534.922500997782,
       {.exemp = 2000.9999871253967, .taxinc = 194999.0000128746, .rt = 0.0775}},
      // AGI 300000, 140050 above the start: the federal share 1000 x 1500 /
      // 3500 = 428.57142857142856.
      {"2008 exemption far above the start of the phase-out", 2008,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 300000}, {F::zbr, 5450}, {F::amex, 1000}, {F::exemps, 1}},
       22395.714285714286,
       {.exemp = 571.4285714285714, .taxinc = 296428.5714285714}},
      // 2009 single: AGI - 5000 is taxable (add-back 2700 + 1650). 60000
      // exactly: no surtax.
      {"2009 surtax: none at 60000", 2009,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 65000}, {F::zbr, 5700}, {F::amex, 3650}, {F::exemps, 1}},
       4072.5,
       {.exemp = 2000, .taxinc = 60000, .rt = 0.0775}},
      // 150000: (4072.5 + 90000 x 7.75%) x 1.02f.
      {"2009 surtax: 2 percent at 150000", 2009,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 155000}, {F::zbr, 5700}, {F::amex, 3650}, {F::exemps, 1}},
       11268.44978928566,
       {.taxinc = 150000}},
      {"2009 surtax: 3 percent above 150000", 2009,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 155001}, {F::zbr, 5700}, {F::amex, 3650}, {F::exemps, 1}},
       11379.004508926271,
       {.taxinc = 150001}},
      // 2010: the federal exemption reduced (3000 of 3650) does not reduce
      // the state's: 1650 above 60000. 200000 - 5700 - 3000 + 2700 + 1650 =
      // 195650: 765 + 3307.5 + 135650 x 7.75% = 14585.375, surtax above
      // 150000: x 1.03f = 15022.935832709074. Reported 3000 - 1650.
      {"2010 federal exemption reduction not followed", 2010,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 200000}, {F::zbr, 5700}, {F::amex, 3000}, {F::exemps, 1}},
       15022.935832709074,
       {.exemp = 1350, .taxinc = 195650, .rt = 0.0775}},
      // 2010 single: 10000 - 5700 - 3650 + 2700 + 1150 = 4500 x 6% = 270.
      // Gifts 10000 - 0.02f x 10000 = 9800.000004470348 x 0.07f =
      // 686.000003233552 take the tax to 0; the earned income credit 0.05 x
      // 6000 = 300 is refunded.
      {"2010 charitable credit, refundable earned income credit", 2010,
       {{U::mstat, 1}, {U::txp, 1}, {U::cash, 10000}},
       {{F::agi, 10000}, {F::zbr, 5700}, {F::amex, 3650}, {F::exemps, 1}, {F::earncr, 6000}},
       -300,
       {.exemp = 2500, .taxinc = 4500, .earncr = 300, .credit = 986.000003233552}},
      // 2012 itemizer: federal deductions 20000 less the state tax 4000;
      // exemption 2000 above 60000 (deducted, and reported as such): 100000
      // - 18000 = 82000: 765 + 3307.5 + 22000 x 7.75%.
      {"2012 own deductions", 2012,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 4000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::deduc, 20000}, {F::amex, 3800}, {F::exemps, 1}},
       5777.5,
       {.agi = 100000, .exemp = 2000, .xitded = 16000, .taxinc = 82000}},
      // Business income 30000 deducted: 52000: 765 + 39250 x 7%.
      {"2012 business income deduction", 2012,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 4000}, {U::pbusinc, 30000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::deduc, 20000}, {F::amex, 3800}, {F::exemps, 1}},
       3512.5,
       {.taxinc = 52000, .rt = 0.07}},
      // Business income 60000 less a loss entered as negative wages 20000:
      // 40000 (within 50000); the exemption 2000 whole (the federal 3900
      // not reduced): 42000: 765 + 29250 x 7%.
      {"2013 business income net of a loss", 2013,
       {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 4000}, {U::pbusinc, 60000},
        {U::schedc, -20000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::deduc, 20000}, {F::amex, 3900}, {F::exemps, 1}},
       2812.5,
       {.taxinc = 42000}},
      // A joint return, each spouse's own up to 50000: the taxpayer's 80000
      // gives 50000, the spouse's 30000 all of it. Federal deductions 20000
      // less the state tax 4000 (above the standard deduction 6000), two
      // exemptions of 2000 (above 100000): 200000 - 80000 - 20000 = 100000
      // on the married schedule: 1275 + 78750 x 7% = 6787.5.
      {"2012 joint, both spouses", 2012,
       {{U::mstat, 2}, {U::txp, 2}, {U::sttax, 4000}, {U::pbusinc, 80000},
        {U::sbusinc, 30000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deduc, 20000}, {F::amex, 7600}, {F::exemps, 2}},
       6787.5,
       {.taxinc = 100000}},
      // Only the taxpayer has business income, 120000: 50000. 130000: 6787.5
      // + 30000 x 7.75%.
      {"2012 joint, one spouse", 2012,
       {{U::mstat, 2}, {U::txp, 2}, {U::sttax, 4000}, {U::pbusinc, 120000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deduc, 20000}, {F::amex, 7600}, {F::exemps, 2}},
       9112.5,
       {.taxinc = 130000, .rt = 0.0775}},
  };
  testing::run_state_cases(nctax, cases);
}

// Child care credit from 1994: the expenses of the federal credit (children
// under 13, at most two, up to 2400 each to 2005 and 3000 from 2006; no more
// than the earnings, on a joint return the lower earner's) at 13 / 11.5 / 10
// percent for children under 7 (those under 6 counted) and 9 / 8 / 7 for the
// others, by income; the expenses go to the children under 6 first, up to
// the limit for each; none on a separate return. Bands: head of household
// 20000 / 32000, single 15000 / 24000, joint 25000 / 40000; the rate falls
// linearly from the first rate at the first bound to the second at the
// second, and is the third from there.
TEST(StateNorthCarolina, ChildCareCreditFrom1994) {
  struct Row {
    const char* name;
    int law;
    double mstat, depx, dep13, dep6, care, pwages, swages;
    double chcr;
  };
  const std::vector<Row> cases = {
      // Head of household, income 15000: 13 and 9 percent.
      {"one child under 6", 2008, 4, 1, 1, 1, 2000, 15000, 0, 2000 * 0.13},
      {"one child aged 6 to 12", 2008, 4, 1, 1, 0, 2000, 15000, 0, 2000 * 0.09},
      // 5000: 3000 for the child under 6, the other 2000 for the older one.
      {"one under 6, one older", 2008, 4, 2, 2, 1, 5000, 15000, 0, 3000 * 0.13 + 2000 * 0.09},
      {"two under 6, expenses above 6000", 2008, 4, 2, 2, 2, 8000, 15000, 0, 6000 * 0.13},
      // Dependents aged 13 or over: no expenses of the federal credit.
      {"teenagers only", 2008, 4, 2, 0, 0, 2000, 15000, 0, 0},
      // 2005: at most 2400 for one child.
      {"2005 limit 2400", 2005, 4, 1, 1, 1, 3000, 15000, 0, 2400 * 0.13},
      // Joint, wages 40000 and 1500, income 41500 (above 40000: 10 and 7
      // percent): the expenses are limited to the lower earnings, 1500.
      {"joint, lower earnings", 2008, 2, 2, 2, 2, 5000, 40000, 1500, 1500 * 0.10},
      {"joint, lower earnings, older children", 2008, 2, 2, 2, 0, 5000, 40000, 1500,
       1500 * 0.07},
      // Single at 19500, halfway from 15000 to 24000: 0.5 x 13 + 0.5 x 11.5.
      {"single, rate interpolated", 2008, 1, 1, 1, 1, 1000, 19500, 0,
       1000 * (0.13 * 0.5 + 0.115 * 0.5)},
      // A married person filing separately: none (from 1989 only a person
      // allowed the federal credit has it).
      {"separate", 2008, 6, 1, 1, 1, 1000, 10000, 0, 0},
  };
  for (const Row& c : cases) {
    TaxUnit data;
    data[U::mstat] = c.mstat;
    data[U::txp] = c.mstat == 2 ? 2 : 1;
    data[U::depx] = c.depx;
    data[U::dep13] = c.dep13;
    data[U::dep6] = c.dep6;
    data[U::childcare] = c.care;
    data[U::pwages] = c.pwages;
    data[U::swages] = c.swages;
    data[U::wages] = c.pwages + c.swages;
    FedResult comnew;
    comnew[F::agi] = c.pwages + c.swages;
    comnew[F::earny] = c.pwages + c.swages;
    const testing::StateCall r = testing::call_state(nctax, data, comnew, c.law);
    EXPECT_NEAR(r.calc.chcr, c.chcr, 1e-9) << c.name;
  }
}

// Through the whole program: 2010 joint, wages 30000 and 10000, two children
// under 13, one of them under 6, child care 5000. Federal AGI 40000.001,
// above 40000: 10 and 7 percent; the expenses 5000 are within 6000 and the
// lower earnings 10000: 3000 for the child under 6 at 10%, 2000 at 7%: 440.
TEST(StateNorthCarolina, ChildCareCreditThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage depx dep13 dep17 dep18 dep6 pwages swages "
      "childcare idtl\n"
      "1 2010 34 2 40 38 2 2 2 2 1 30000 10000 5000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[37], "440.00");  // child care credit
}

TEST(StateNorthCarolina, DependentFiler) {
  const std::vector<StateCase> cases = {
      // 2000: earned 1000 + 250 = 1250 limits the standard deduction 3000.
      {"2000 dependent filer with earnings", 2000,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}},
       {{F::agi, 1000}, {F::earny, 1000}, {F::zbr, 1250}},
       0,
       {.stded = 1250, .taxinc = 0}},
      // No earnings: 500. Interest 2000: 2000 - 700 + (700 - 500) = 1500 x
      // 6%.
      {"2000 dependent filer without earnings", 2000,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::intrec, 2000}},
       {{F::agi, 2000}, {F::zbr, 700}},
       90,
       {.stded = 500, .taxinc = 1500, .rt = 0.06}},
      // 2012: 1000 + 300.
      {"2012 dependent filer", 2012,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}},
       {{F::agi, 1000}, {F::earny, 1000}, {F::zbr, 1300}},
       0,
       {.stded = 1300, .taxinc = 0}},
  };
  testing::run_state_cases(nctax, cases);
}

TEST(StateNorthCarolina, FlatRateYears) {
  const std::vector<StateCase> cases = {
      // 2014: 50000 - 7500 = 42500 x 5.8%.
      {"2014 flat rate", 2014,
       {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 50000}},
       2465,
       {.agi = 50000, .exemp = 0, .stded = 7500, .xitded = 0, .taxinc = 42500, .rt = 0.058}},
      // 2016 joint itemizer: property tax and mortgage interest capped at
      // 20000, plus gifts 500: 35000 - 20500 = 14500 x 5.75% = 833.75;
      // child tax credit 125 x 2 below 40000.
      {"2016 itemized, larger child tax credit", 2016,
       {{U::mstat, 2}, {U::txp, 2}, {U::dep17, 2}, {U::proptax, 15000}, {U::mortgage, 10000},
        {U::cash, 500}},
       {{F::agi, 35000}},
       583.75,
       {.stded = 16500, .xitded = 20500, .taxinc = 14500, .credit = 250}},
      // AGI 45000: 24500 x 5.75% = 1408.75; credit 100 x 2.
      {"2016 smaller child tax credit", 2016,
       {{U::mstat, 2}, {U::txp, 2}, {U::dep17, 2}, {U::proptax, 15000}, {U::mortgage, 10000},
        {U::cash, 500}},
       {{F::agi, 45000}},
       1208.75,
       {.credit = 200}},
      // 2019 joint, two children: 120000 - 20000 = 100000 x 5.25%; the child
      // deduction is 0 from 120000.
      {"2019 child deduction ends at 120000", 2019,
       {{U::mstat, 2}, {U::txp, 2}, {U::dep17, 2}},
       {{F::agi, 120000}},
       5250,
       {.taxinc = 100000, .rt = 0.0525}},
      // 119999: 1000 x 0.00005 + 500 x 0.99995 = 500.025 per child: 99999 -
      // 1000.05 = 98998.95 x 5.25%.
      {"2019 child deduction just below 120000", 2019,
       {{U::mstat, 2}, {U::txp, 2}, {U::dep17, 2}},
       {{F::agi, 119999}},
       5197.444874999999,
       {.taxinc = 98998.95}},
      // 2020: the medical floor is 0.075f of the income less mortgage
      // interest: 50000 x 0.075f = 3750.000149011612; itemized 10000 +
      // 2249.999850988388; 60000 - 12249.999850988388 at 5.25%.
      {"2020 medical expenses above the floor", 2020,
       {{U::mstat, 1}, {U::txp, 1}, {U::mortgage, 10000}, {U::medexp, 6000}},
       {{F::agi, 60000}},
       2506.8750078231096,
       {.agi = 60000, .stded = 10750, .xitded = 12249.999850988388}},
  };
  testing::run_state_cases(nctax, cases);
}

// A joint return with two children under 17 in 2019, through the whole
// program. Wages 80000; the driver adds 0.001 of dividends: AGI 80000.001.
// Standard deduction 20000; child deduction interpolated between 1500 (at
// 80000) and 1000 (at 100000): 1500 - 500 x 0.001 / 20000 = 1499.999975 per
// child; taxable 60000.001 - 2999.99995 = 57000.00105 x 5.25% =
// 2992.500055125.
TEST(StateNorthCarolina, JointReturnThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages idtl\n"
      "1 2019 34 2 40 38 2 0 2 2 80000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "2992.50");    // state tax
  EXPECT_EQ(f[31], "80000.00");  // state AGI
  EXPECT_EQ(f[32], ".00");       // exemptions
  EXPECT_EQ(f[33], "20000.00");  // standard deduction
  EXPECT_EQ(f[35], "57000.00");  // taxable income
  EXPECT_EQ(f[39], ".00");       // credits
  EXPECT_EQ(f[40], "5.25");      // rate
}

// The business income deduction of 2012 and 2013 through the whole program
// (the mapping adds 0.001 of dividends).
TEST(StateNorthCarolina, BusinessIncomeThroughTheProgram) {
  testing::check_state_records(
      "year state mstat pbusinc scorp",
      {
          // 2012, single, business income 80000: federal AGI 80000 less the
          // deduction of self-employment tax (73880 x 10.4% x 59.6% + 73880 x
          // 2.9% / 2 = 5650.64) = 74349.36; exemption 2000 (above 60000),
          // standard deduction 3000; 50000 of the business income: 19349.36:
          // 765 + 6599.36 x 7% = 1226.96.
          {"2012 business income", "2012 34 1 80000 0", "1226.96"},
          // 2013, single, S corporation profits 100000: 100000 - 50000 -
          // 3000 - 2000 = 45000: 765 + 32250 x 7% = 3022.50.
          {"2013 S corporation profits", "2013 34 1 0 100000", "3022.50"},
      });
}

}  // namespace
}  // namespace vorpel
