#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/arith.h"
#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;
using testing::Want;
using Slots = std::vector<std::pair<U, double>>;
using FedSlots = std::vector<std::pair<F, double>>;

const Slots kSingle = {{U::mstat, 1}, {U::txp, 1}};
const Slots kJoint = {{U::mstat, 2}, {U::txp, 2}};

Slots with(Slots s, std::initializer_list<std::pair<U, double>> more) {
  s.insert(s.end(), more);
  return s;
}

// ------------------------------------------------------------ the schedules

TEST(Maine, SchedulesAndDivisors) {
  const std::vector<StateCase> cases = {
      // 2012 joint: the federal standard deduction 11900; 2 x 2850
      // exemptions. 60000 - 11900 - 5700 = 42400, halved 21200 on tops x
      // 1.275 (5100, 10200, 20400): 102 + 229.5 + 714 + 800 x 8.5% = 1113.5,
      // doubled.
      {"2012 joint, federal standard deduction", 2012, kJoint,
       {{F::agi, 60000}, {F::zbr, 11900}, {F::exemps, 2}}, 2227,
       Want{.exemp = 5700, .stded = 11900, .taxinc = 42400, .rt = 0.085}},
      // 2011 joint: Maine's 9650, not the federal 11600. 44650 halved 22325 on
      // tops x 1.25 (5000, 10000, 20000): 100 + 225 + 700 + 2325 x 8.5% =
      // 1222.625, doubled.
      {"2011 joint, own standard deduction", 2011, kJoint,
       {{F::agi, 60000}, {F::zbr, 11600}, {F::exemps, 2}}, 2445.25,
       Want{.stded = 9650, .taxinc = 44650, .rt = 0.085}},
      // 2013 joint: 10150 and the federal exemption amount 7800. 42050 halved
      // 21025: 5200 at 0 + 15700 x 6.5% + 125 x 7.95% = 1030.4375, doubled.
      {"2013 joint, own standard deduction", 2013, kJoint,
       {{F::agi, 60000}, {F::zbr, 12200}, {F::amex, 7800}}, 2060.875,
       Want{.exemp = 7800, .stded = 10150, .taxinc = 42050, .rt = 0.0795}},
      // Head of household 2000: 40000 - 6450 - 5700 = 27850, divided by 1.5
      // on tops x 1.0375: 1.5 x 1.0375 x (820 + (27850 / 1.55625 - 16000) x
      // 8.5%) = 1276.125 + 2367.25 - 2116.5.
      {"2000 head of household", 2000, {{U::mstat, 4}, {U::txp, 1}},
       {{F::agi, 40000}, {F::zbr, 6450}, {F::exemps, 2}}, 1526.875,
       Want{.taxinc = 27850, .rt = 0.085}},
      // 1999: taxable income 2000 bears no tax, 2000.01 the schedule's 2%.
      {"1999 taxable 2000", 1999, kSingle, {{F::agi, 9050}, {F::zbr, 4300}, {F::exemps, 1}}, 0,
       Want{.taxinc = 2000, .rt = 0.02}},
      {"1999 taxable 2000.01", 1999, kSingle,
       {{F::agi, 9050.01}, {F::zbr, 4300}, {F::exemps, 1}}, 2000.01 * 0.02,
       Want{.rt = 0.02}},
      // 2014: the first 5200 at 0. 15000 - 6200 - 3950 = 4850.
      {"2014 zero bracket", 2014, kSingle, {{F::agi, 15000}, {F::zbr, 6200}, {F::amex, 3950}}, 0,
       Want{.taxinc = 4850, .rt = 0}},
      // 1984: 16% of 20000 above 2500, so 2500; 1000 exemption. 16500 on the
      // 1984 rates of the 1977 tops.
      {"1984 year's rates", 1984, kSingle, {{F::agi, 20000}, {F::exemps, 1}},
       20 + 2000 * S(1.975f) / 100 + 2000 * S(2.95f) / 100 + 2000 * 5.75 / 100 +
           2000 * S(6.85f) / 100 + 5000 * S(7.92f) / 100 + 1500 * S(9.14f) / 100,
       Want{.stded = 2500, .taxinc = 16500, .rt = S(9.14f) / 100}},
      // 1991: 50000 - 3400 - 2000 = 44600: 87.15 + 193.725 + 606.375 +
      // 1874.25 + 7100 x 9.89% = 3463.69.
      {"1991", 1991, kSingle, {{F::agi, 50000}, {F::zbr, 3400}, {F::exemps, 1}}, 3463.69,
       Want{.taxinc = 44600, .rt = 0.0989}},
      // 1988: no standard deduction, no exemption. 20000: 120 + 160 + 375 +
      // 3750 x 8% = 955, less the 1988 credits: at least 10 on earnings, and
      // 55 at 20000 of income, where the interpolation towards 65 starts.
      {"1988", 1988, kSingle, {{F::agi, 20000}, {F::exemps, 1}}, 955 - 65,
       Want{.exemp = 0, .stded = 0, .taxinc = 20000, .credit = 65, .rt = 0.08}},
      // 1988 head of household: 22500 / 1.5 = 15000: 120 + 160 + 300 = 580,
      // x 1.5 = 870. Credits: 2% of 10000 within 10 to 88, 88; hxmp below
      // 30000, 55.
      {"1988 head of household", 1988, {{U::mstat, 4}, {U::txp, 1}},
       {{F::agi, 22500}, {F::earny, 10000}}, 870 - 143, Want{.credit = 143, .rt = 0.06}},
  };
  testing::run_state_cases(metax, cases);
}

// ------------------------------------------------- income and deductions

// Members only; the tax follows from them by the schedules above.
struct MemberCase {
  const char* name;
  int law;
  Slots data;
  FedSlots fed;
  Want want;
};

void run_member_cases(const std::vector<MemberCase>& cases) {
  for (const MemberCase& c : cases) {
    vorpel::Run run;
    TaxUnit data;
    FedResult comnew;
    for (const auto& [slot, v] : c.data) data[slot] = v;
    testing::fill_federal(comnew, c.fed);
    StateBlock calc;
    metax(run, data, comnew, c.law, calc);
    const auto member = [&](const char* what, const std::optional<double>& want, double got) {
      if (want) {
        EXPECT_NEAR(got, *want, 1e-6) << c.name << ": " << what;
      }
    };
    member("agi", c.want.agi, calc.agi);
    member("exemp", c.want.exemp, calc.exemp);
    member("stded", c.want.stded, calc.stded);
    member("xitded", c.want.xitded, calc.xitded);
    member("taxinc", c.want.taxinc, calc.taxinc);
    EXPECT_EQ(run.out.text() + run.err.text(), "") << c.name;
  }
}

TEST(Maine, IncomeAndDeductions) {
  const std::vector<MemberCase> cases = {
      // Pension deduction: a dependent filer counts as one taxpayer, 10000;
      // a couple 2 x 10000 less social security 5000.
      {"2014 pension deduction, dependent filer", 2014,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::pensions, 15000}},
       {{F::agi, 30000}}, Want{.agi = 20000}},
      {"2014 pension deduction, couple", 2014,
       with(kJoint, {{U::pensions, 25000}, {U::gssi, 5000}}), {{F::agi, 60000}},
       Want{.agi = 45000}},
      {"1999 no pension deduction", 1999, with(kSingle, {{U::pensions, 25000}}), {{F::agi, 60000}},
       Want{.agi = 60000}},
      // 1985: refund and taxable social security out; 1978: the refund stays.
      {"1985 refund and social security", 1985, with(kSingle, {{U::stref, 500}}),
       {{F::agi, 30000}, {F::ssagi, 2000}}, Want{.agi = 27500}},
      {"1978 refund stays", 1978, with(kSingle, {{U::stref, 500}}), {{F::agi, 30000}},
       Want{.agi = 30000}},
      // Standard deduction to 1987: 16% within limits by status.
      {"1980 single floor", 1980, kSingle, {{F::agi, 10000}}, Want{.stded = 1700}},
      {"1980 single ceiling", 1980, kSingle, {{F::agi, 20000}}, Want{.stded = 2400}},
      {"1980 joint within", 1980, kJoint, {{F::agi, 15000}}, Want{.stded = S(0.16f) * 15000}},
      {"1980 separate floor halved", 1980, {{U::mstat, 6}, {U::txp, 1}}, {{F::agi, 5000}},
       Want{.stded = 1050}},
      {"1985 separate ceiling", 1985, {{U::mstat, 6}, {U::txp, 1}}, {{F::agi, 10000}},
       Want{.stded = 1400}},
      {"1985 joint floor", 1985, kJoint, {{F::agi, 10000}}, Want{.stded = 2100}},
      {"1985 single within", 1985, kSingle, {{F::agi, 12000}}, Want{.stded = S(0.16f) * 12000}},
      // From 2003 Maine's own amounts for married returns, plus 1250 (2016)
      // per aged or blind person; 2016-2017 also single and head of
      // household: 11600 and 17400 plus 1550 per person.
      {"2005 separate", 2005, {{U::mstat, 6}, {U::txp, 1}}, {{F::agi, 30000}, {F::zbr, 5000}},
       Want{.stded = 8300 / 2.0}},
      {"2016 aged couple", 2016, with(kJoint, {{U::nold, 2}}), {{F::agi, 30000}},
       Want{.stded = 23200 + 2 * 1250}},
      {"2016 aged head of household", 2016, {{U::mstat, 4}, {U::txp, 1}, {U::nold, 1}},
       {{F::agi, 30000}}, Want{.stded = 17400 + 1550}},
      {"2017 aged single", 2017, with(kSingle, {{U::nold, 1}}), {{F::agi, 30000}},
       Want{.stded = 11600 + 1550}},
      {"2012 separate federal", 2012, {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 30000}, {F::zbr, 5950}}, Want{.stded = 5950}},
      // Itemized: the federal amount less the state income tax. 2010:
      // 20000 - 3000; taxable 60000 - 17000 - 2850.
      {"2010 itemized", 2010, with(kSingle, {{U::sttax, 3000}}),
       {{F::agi, 60000}, {F::cded, 1}, {F::deduc, 20000}, {F::deducp, 20000}, {F::exemps, 1}},
       Want{.xitded = 17000, .taxinc = 40150}},
      // Below the standard deduction the larger counts: 6000 - 1000 < 5700.
      {"2010 itemized below standard", 2010, with(kSingle, {{U::sttax, 1000}}),
       {{F::agi, 60000}, {F::zbr, 5700}, {F::cded, 1}, {F::deduc, 6000}, {F::deducp, 6000}},
       Want{.stded = 5700, .xitded = 5000, .taxinc = 54300}},
      // No itemized amount before the federal limitation: not computed.
      {"2010 itemizer without deducp", 2010, with(kSingle, {{U::sttax, 1000}}),
       {{F::agi, 60000}, {F::zbr, 5700}, {F::cded, 1}, {F::deduc, 6000}},
       Want{.xitded = 0, .taxinc = 54300}},
      // 1988: less the federal standard deduction too: 10000 - 1000 - 3000.
      {"1988 itemized", 1988, with(kSingle, {{U::sttax, 1000}}),
       {{F::agi, 20000}, {F::zbr, 3000}, {F::cded, 1}, {F::deduc, 10000}, {F::deducp, 10000}},
       Want{.xitded = 6000, .taxinc = 14000}},
      // The calculation driver's itemizing run (zbr 0): an itemizer may take
      // Maine's standard deduction, the unit's federal one zbrst 3900, the
      // larger of it and the itemized 3000 - 1000 (from zbr: 0, and 2000
      // counted). Taxable 30000 - 3900 - 2100.
      {"1995 itemizing run keeps the unit's standard deduction", 1995,
       with(kSingle, {{U::sttax, 1000}}),
       {{F::agi, 30000}, {F::zbr, 0}, {F::zbrst, 3900}, {F::cded, 1}, {F::deduc, 3000},
        {F::deducp, 3000}, {F::exemps, 1}},
       Want{.stded = 3900, .xitded = 2000, .taxinc = 24000}},
      // 1988 on that run: the itemized part above the unit's standard
      // deduction zbrst 3000 (from zbr: nothing taken off, 9000).
      {"1988 itemizing run: less the unit's standard deduction", 1988,
       with(kSingle, {{U::sttax, 1000}}),
       {{F::agi, 20000}, {F::zbr, 0}, {F::zbrst, 3000}, {F::cded, 1}, {F::deduc, 10000},
        {F::deducp, 10000}},
       Want{.xitded = 6000, .taxinc = 14000}},
      // 1988 single aged 65: the federal standard deduction 3000 + 750 for
      // age; the itemized part counts above the basic 3000 (the standard
      // credit, at most 2% of 3000 = 60, has no addition for age either):
      // 11000 - 1000 - 3000 = 7000, as at 64; taxable 40000 - 7000. Over
      // 3750 taxable income was 750 higher at 65, the tax 750 x 8% higher.
      {"1988 aged itemizer: excess over the basic standard deduction", 1988,
       with(kSingle, {{U::nold, 1}, {U::sttax, 1000}}),
       {{F::agi, 40000}, {F::zbr, 3750}, {F::cded, 1}, {F::deduc, 11000}, {F::deducp, 11000}},
       Want{.xitded = 7000, .taxinc = 33000}},
      {"1988 the same itemizer at 64", 1988, with(kSingle, {{U::sttax, 1000}}),
       {{F::agi, 40000}, {F::zbr, 3000}, {F::cded, 1}, {F::deduc, 11000}, {F::deducp, 11000}},
       Want{.xitded = 7000, .taxinc = 33000}},
      // 1988 couple both aged: 5000 + 2 x 600; above the basic 5000: 16000 -
      // 1000 - 5000 = 10000; taxable 40000 - 10000.
      {"1988 aged couple itemizing", 1988, with(kJoint, {{U::nold, 2}, {U::sttax, 1000}}),
       {{F::agi, 40000}, {F::zbr, 6200}, {F::cded, 1}, {F::deduc, 16000}, {F::deducp, 16000}},
       Want{.xitded = 10000, .taxinc = 30000}},
      // 2015: the state tax left after the limitation, 6000 - 3000 x 6000 /
      // 30000 = 5400; 27000 - 5400.
      {"2015 state tax after the limitation", 2015, with(kSingle, {{U::sttax, 6000}}),
       {{F::agi, 60000}, {F::cded, 1}, {F::deduc, 27000}, {F::deducp, 30000}, {F::amex, 4000}},
       Want{.xitded = 21600, .taxinc = 34400}},
      // 2019: at most 29550. Taxable 60000 - 29550 - 4200.
      {"2019 itemized ceiling", 2019, with(kSingle, {{U::sttax, 5000}}),
       {{F::agi, 60000}, {F::cded, 1}, {F::deduc, 40000}, {F::deducp, 40000}},
       Want{.exemp = 4200, .xitded = 29550, .taxinc = 26250}},
      // From 2018 only the state tax inside the federal cap comes off: state
      // tax 3000, property tax 9000, mortgage 12000; federal 12000 + 10000, of
      // which state tax 10000 - 9000 = 1000: 21000 (the whole 3000 took 2000
      // of property tax with it). Taxable 60000 - 21000 - 4200.
      {"2019 state tax inside the federal cap", 2019,
       with(kSingle, {{U::sttax, 3000}, {U::proptax, 9000}, {U::mortgage, 12000}}),
       {{F::agi, 60000}, {F::cded, 1}, {F::deduc, 22000}, {F::deducp, 22000}},
       Want{.xitded = 21000, .taxinc = 34800}},
      // 2016 phase-out: above 70000 per taxpayer, deduction x excess / 75000.
      {"2016 single phase-out", 2016, kSingle, {{F::agi, 80000}, {F::amex, 4050}},
       Want{.stded = 11600, .taxinc = 80000 - (11600 - 10000 * 11600 / 75000.0) - 4050}},
      {"2016 joint phase-out", 2016, kJoint, {{F::agi, 150000}},
       Want{.taxinc = 150000 - (23200 - 10000 * 23200 / 150000.0)}},
      {"2016 head of household phase-out", 2016, {{U::mstat, 4}, {U::txp, 1}},
       {{F::agi, 110000}}, Want{.taxinc = 110000 - (17400 - 5000 * 17400 / 112500.0)}},
      // 2018 joint at 235000: half the federal 24000 (75000 of the 150000
      // range); exemptions 2 x 4150.
      {"2018 joint deduction halved", 2018, kJoint, {{F::agi, 235000}, {F::zbr, 24000}},
       Want{.exemp = 8300, .taxinc = 214700}},
      // 2020 single: from 80000 x 1.03625 = 82900, 1 - 17100 / 75000 =
      // 0.772 of 12400.
      {"2020 single deduction phased", 2020, kSingle, {{F::agi, 100000}, {F::zbr, 12400}},
       Want{.exemp = 4300, .taxinc = 100000 - 12400 * 0.772 - 4300}},
      // Exemption phase-out: single from 266700 over 125000; separate from
      // 160000 over 62500. The deduction is gone.
      {"2018 single exemption phased", 2018, kSingle, {{F::agi, 300000}, {F::zbr, 12000}},
       Want{.exemp = 4150 * (1 - 33300 / 125000.0), .taxinc = 300000 - 4150 * 0.7336}},
      {"2018 separate exemption phased", 2018, {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 191250}, {F::zbr, 12000}}, Want{.exemp = 2075, .taxinc = 189175}},
      // A dependent filer has no exemption from 2018 but the deduction.
      {"2018 dependent filer", 2018, {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}},
       {{F::agi, 20000}, {F::zbr, 12000}}, Want{.exemp = 0, .taxinc = 8000}},
      {"2018 single", 2018, kSingle, {{F::agi, 20000}, {F::zbr, 12000}},
       Want{.exemp = 4150, .taxinc = 3850}},
      // Exemptions to 2012: the year's amount per federal exemption.
      {"1978 exemptions", 1978, kJoint, {{F::agi, 20000}, {F::exemps, 3}}, Want{.exemp = 3600}},
  };
  run_member_cases(cases);
}

// ------------------------------------------------------------------ credits

TEST(Maine, CreditsAndMinimumTax) {
  const std::vector<StateCase> cases = {
      // 2000-2015 the earned income credit only reduces the tax: 12000 -
      // 6300 - 4000 = 1700, all in the zero bracket.
      {"2015 earned income credit nonrefundable", 2015, kSingle,
       {{F::agi, 12000}, {F::zbr, 6300}, {F::amex, 4000}, {F::earncr, 500}}, 0,
       Want{.earncr = 25, .credit = 25}},
      // From 2016 refundable: 5% of 2000.
      {"2016 earned income credit refundable", 2016, kSingle,
       {{F::agi, 15000}, {F::amex, 4050}, {F::earncr, 2000}}, -100,
       Want{.earncr = 100, .credit = 100}},
      // 2020: 12% of the credit before the age tests; a quarter of it without
      // a dependent under 18.
      {"2020 with a child", 2020, with(kSingle, {{U::dep18, 1}}),
       {{F::agi, 15000}, {F::zbr, 12400}, {F::eicme, 3000}, {F::earncr, 1}}, -360,
       Want{.earncr = 360}},
      {"2020 without a child", 2020, kSingle,
       {{F::agi, 15000}, {F::zbr, 12400}, {F::eicme, 500}, {F::earncr, 1}}, -125,
       Want{.earncr = 125}},
      {"2021 20 percent", 2021, kSingle, {{F::agi, 15000}, {F::zbr, 12550}, {F::earncr, 1000}},
       -200, Want{.earncr = 200}},
      // Child care 25% of 3200 = 800: 500 refundable, 300 not. 2010: 30000 -
      // 5700 - 2850 = 21450 on tops x 1.2375: 1.2375 x (820 + 1333.33 x 8.5%)
      // = 1155; 1155 - 300 - 500.
      {"2010 child care credit", 2010, kSingle,
       {{F::agi, 30000}, {F::zbr, 5700}, {F::exemps, 1}, {F::chcr, 3200}, {F::taxbc, 5000}}, 355,
       Want{.chcr = 800, .credit = 800}},
      {"2010 child care refund", 2010, kSingle,
       {{F::agi, 8000}, {F::zbr, 5700}, {F::exemps, 1}, {F::chcr, 3200}, {F::taxbc, 5000}}, -500,
       Want{.chcr = 800, .credit = 800}},
      // Within the federal tax less the foreign tax credit: 25% of 800.
      {"2010 child care within the federal tax", 2010, with(kSingle, {{U::forgn, 200}}),
       {{F::agi, 8000}, {F::zbr, 5700}, {F::exemps, 1}, {F::chcr, 3200}, {F::taxbc, 1000}},
       -200,
       Want{.chcr = 200, .credit = 200}},
      // Minimum tax 1991-2011: 27% of the federal minimum tax above the
      // regular tax; the tax on IRA distributions 15% from 1986.
      {"1995 minimum tax and IRA tax", 1995, with(kSingle, {{U::irapen, 100}}),
       {{F::almtax, 1000}}, S(0.27f) * 1000 + S(0.15f) * 100, Want{}},
      {"1984 minimum tax", 1984, with(kSingle, {{U::irapen, 100}}),
       {{F::almtax, 1000}, {F::regtax, 400}}, S(0.15f) * 600, Want{}},
      // 1988: 3% of the federal minimum taxable income less the tax; the 1988
      // credits 10 + 55.
      {"1988 minimum tax", 1988, kSingle, {{F::almtax, 1}, {F::alminy, 50000}},
       S(0.03f) * 50000 - 65, Want{}},
      {"2012 no minimum tax", 2012, kSingle, {{F::almtax, 1000}}, 0, Want{}},
      // Other credits against the tax: 2018 dependents 300 each within the
      // tax. Joint 60000 - 24000 - 8300 = 27700, halved 13850 x 5.8% = 803.3,
      // doubled 1606.6; 34000: 1700, halved 850 x 5.8%, doubled 98.6.
      {"2018 dependent credit", 2018, with(kJoint, {{U::dep17, 2}}),
       {{F::agi, 60000}, {F::zbr, 24000}}, 1606.6 - 600, Want{.credit = 600}},
      {"2018 dependent credit within the tax", 2018, with(kJoint, {{U::dep17, 2}}),
       {{F::agi, 34000}, {F::zbr, 24000}}, 0, Want{.credit = 98.6}},
      // Every dependent with a federal child credit or credit for other
      // dependents counts, not only children under 17: one adult dependent
      // 300; two children and one other dependent 900.
      {"2018 dependent credit for an adult dependent", 2018,
       with(kJoint, {{U::depx, 1}}), {{F::agi, 60000}, {F::zbr, 24000}}, 1606.6 - 300,
       Want{.credit = 300}},
      {"2018 dependent credit for children and another dependent", 2018,
       with(kJoint, {{U::depx, 3}, {U::dep17, 2}}), {{F::agi, 60000}, {F::zbr, 24000}},
       1606.6 - 900, Want{.credit = 900}},
      // Elderly 20% (2010), energy 130% within 100 (1985).
      {"2010 elderly credit", 2010, kSingle, {{F::elder, 100}}, 0,
       Want{.credit = S(0.2f) * 100}},
      {"1985 energy credit capped", 1985, with(kSingle, {{U::energy, 100}}), {}, 0,
       Want{.credit = 100}},
      {"1985 energy credit", 1985, with(kSingle, {{U::energy, 50}}), {}, 0,
       Want{.credit = S(1.3f) * 50}},
      // 1987: 9 per person; 1978: property tax up to 64 or rent up to 32.
      {"1987 per person", 1987, with(kJoint, {{U::depx, 2}, {U::nold, 1}}), {}, 0,
       Want{.credit = 45}},
      {"1978 owner", 1978, with(kSingle, {{U::proptax, 100}}), {}, 0, Want{.credit = 64}},
      {"1978 renter", 1978, with(kSingle, {{U::rentpaid, 500}}), {}, 0, Want{.credit = 32}},
      {"1978 small property tax, rent", 1978,
       with(kSingle, {{U::proptax, 20}, {U::rentpaid, 50}}), {}, 0, Want{.credit = 32}},
      {"1978 property tax above rent", 1978,
       with(kSingle, {{U::proptax, 40}, {U::rentpaid, 10}}), {}, 0, Want{.credit = 40}},
      // 1988 credits: 2% of 1000 earned (within 10 to 60), and sxmp halfway
      // between 20000 and 25000: 60. 22500: 955 + 2500 x 8% = 1155.
      {"1988 credits", 1988, kSingle, {{F::agi, 22500}, {F::earny, 1000}},
       1155 - (S(0.02f) * 1000 + 60), Want{.credit = S(0.02f) * 1000 + 60}},
  };
  testing::run_state_cases(metax, cases);
}

// The elderly property tax credit of 1977-1988, set against the tax only.
TEST(Maine, ElderlyPropertyTaxCredit) {
  const Slots aged = with(kSingle, {{U::nold, 1}});
  const std::vector<StateCase> cases = {
      // 1977: 300 less 10% of income above 3000. Tax: 4000 - 1700 = 2300,
      // 20 + 300 x 2% = 26, wiped out by the credit.
      {"1977 aged", 1977,
       with(aged, {{U::hy, 4000}, {U::rentpaid, 800}, {U::proptax, 300}}), {{F::agi, 4000}}, 0,
       Want{.pcred = 300 - S(0.1f) * 1000, .credit = 300 - S(0.1f) * 1000}},
      {"1977 not aged", 1977,
       with(kSingle, {{U::hy, 4000}, {U::rentpaid, 800}, {U::proptax, 300}}), {{F::agi, 4000}},
       26, Want{.pcred = 0}},
      // 1985 two taxpayers below 9200: the property tax within 400.
      {"1985 aged couple", 1985, with(kJoint, {{U::nold, 1}, {U::hy, 9000}, {U::proptax, 600}}),
       {}, 0, Want{.pcred = 400, .credit = 400}},
      {"1985 above the income limit", 1985,
       with(kJoint, {{U::nold, 1}, {U::hy, 9300}, {U::proptax, 600}}), {}, 0, Want{.pcred = 0}},
      // A quarter of the rent counts when larger: 0.25 x 1200 = 300.
      {"1985 renter", 1985, with(aged, {{U::hy, 5000}, {U::rentpaid, 1200}, {U::proptax, 100}}),
       {}, 0, Want{.pcred = 300}},
      // 1988 bands (the personal credits 10 + 55 come first).
      {"1988 second band", 1988, with(aged, {{U::hy, 6900}, {U::proptax, 500}}), {}, 0,
       Want{.pcred = 300, .credit = 365}},
      {"1988 second band, share", 1988, with(aged, {{U::hy, 6900}, {U::proptax, 200}}), {}, 0,
       Want{.pcred = 150}},
      {"1988 couple, third band", 1988,
       with(kJoint, {{U::nold, 2}, {U::hy, 8600}, {U::proptax, 500}}), {}, 0,
       Want{.pcred = 200}},
      {"1988 above the bands", 1988, with(aged, {{U::hy, 7500}, {U::proptax, 500}}), {}, 0,
       Want{.pcred = 0}},
      {"1989 none", 1989, with(aged, {{U::hy, 5000}, {U::proptax, 500}}), {}, 0,
       Want{.pcred = 0}},
  };
  testing::run_state_cases(metax, cases);
}

// The property tax fairness credit, refundable. No Maine income unless given;
// the credit income is social security plus federal total income. From 2016
// adjustments of 100000 put the sales tax fairness credit out of reach.
TEST(Maine, PropertyTaxFairnessCredit) {
  const FedSlots one = {{F::exemps, 1}, {F::adjust, 100000}};
  const auto fed = [](FedSlots f, std::initializer_list<std::pair<F, double>> more) {
    f.insert(f.end(), more);
    return f;
  };
  const std::vector<StateCase> cases = {
      // 2013 on Maine income 20000: 20000 - 6100 - 3900 = 10000, 4800 x 6.5%
      // = 312. Benefit base 21.25% of 12000 above 10% of 20000, times 40%.
      {"2013", 2013, with(kSingle, {{U::rentpaid, 12000}}),
       {{F::exemps, 1}, {F::agi, 20000}, {F::zbr, 6100}, {F::amex, 3900}},
       312 - S(0.4f) * (S(0.2125f) * 12000 - S(0.1f) * 20000), Want{}},
      // At most 300, 400 with an aged taxpayer.
      {"2013 capped", 2013, with(kSingle, {{U::rentpaid, 20000}}),
       {{F::exemps, 1}, {F::agi, 20000}, {F::zbr, 6100}, {F::amex, 3900}}, 12, Want{}},
      {"2013 aged cap", 2013, with(kSingle, {{U::rentpaid, 20000}, {U::nold, 1}}),
       {{F::exemps, 1}, {F::agi, 20000}, {F::zbr, 6100}, {F::amex, 3900}}, -88, Want{}},
      // 2015: half the benefit base above 6% of income.
      {"2015 renter", 2015, with(kSingle, {{U::rentpaid, 10000}}), fed(one, {{F::ti, 20000}}),
       -0.5 * (S(0.1275f) * 10000 - S(0.06f) * 20000), Want{}},
      // Benefit base capped at 2000: 0.5 x (2000 - 600) = 700, within 900 for
      // the aged, 600 for others.
      {"2015 aged owner", 2015, with(kSingle, {{U::proptax, 3000}, {U::nold, 1}}),
       fed(one, {{F::ti, 10000}}), -0.5 * (2000 - S(0.06f) * 10000), Want{}},
      {"2015 owner capped", 2015, with(kSingle, {{U::proptax, 3000}}),
       fed(one, {{F::ti, 10000}}), -600, Want{}},
      // Credit income capped at 33333: a cent remains at high incomes.
      {"2015 income cap", 2015, with(kSingle, {{U::proptax, 3000}}),
       fed(one, {{F::ti, 1000000}}), -0.5 * (2000 - S(0.06f) * 33333), Want{}},
      // Joint with 3 exemptions: base cap 3200.
      {"2016 joint", 2016, with(kJoint, {{U::proptax, 5000}}),
       {{F::exemps, 3}, {F::adjust, 100000}, {F::ti, 40000}},
       -0.5 * (3200 - S(0.06f) * 40000), Want{}},
      // Separate before 2017: caps halved, 1300 and 300.
      {"2016 separate", 2016, {{U::mstat, 6}, {U::txp, 1}, {U::proptax, 3000}},
       fed(one, {{F::ti, 10000}}), -300, Want{}},
      {"2017 separate none", 2017, {{U::mstat, 6}, {U::txp, 1}, {U::proptax, 3000}},
       fed(one, {{F::ti, 10000}}), 0, Want{}},
      // 2019: the whole excess within 750 or 1200 (aged).
      {"2019 owner", 2019, with(kSingle, {{U::proptax, 3000}}), fed(one, {{F::ti, 10000}}),
       -750, Want{}},
      {"2019 aged owner", 2019, with(kSingle, {{U::proptax, 3000}, {U::nold, 1}}),
       fed(one, {{F::ti, 10000}}), -1200, Want{}},
      // Joint with 2 exemptions: income capped at 44167, 6% of it above the
      // 2000 of property tax.
      {"2019 joint income cap", 2019, with(kJoint, {{U::proptax, 2000}}),
       {{F::exemps, 2}, {F::adjust, 100000}, {F::ti, 50000}}, 0, Want{}},
      {"2019 joint", 2019, with(kJoint, {{U::proptax, 2000}}),
       {{F::exemps, 2}, {F::adjust, 100000}, {F::ti, 20000}}, -750, Want{}},
      // No exemption (a dependent filer): nothing.
      {"2019 dependent filer", 2019,
       {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}, {U::proptax, 3000}},
       {{F::ti, 10000}}, 0, Want{}},
  };
  testing::run_state_cases(metax, cases);
}

// The sales tax fairness credit from 2016, refundable.
TEST(Maine, SalesTaxFairnessCredit) {
  const std::vector<StateCase> cases = {
      // 2016 single at 22500: 100 - 2500 / 50. Tax 22500 - 11600 - 4050 =
      // 6850 x 5.8% = 397.3.
      {"2016 single", 2016, kSingle, {{F::agi, 22500}, {F::amex, 4050}, {F::exemps, 1}},
       397.3 - 50, Want{.credit = 50}},
      // At 25000 nothing: 9350 x 5.8%.
      {"2016 single ended", 2016, kSingle, {{F::agi, 25000}, {F::amex, 4050}, {F::exemps, 1}},
       542.3, Want{.credit = 0}},
      // Five exemptions count as four: 235 - 2300 / 50. Tax 45000 - 25100 -
      // 8600 = 11300, halved 5650 x 5.8% = 327.7, doubled.
      {"2021 joint", 2021, kJoint, {{F::agi, 45000}, {F::zbr, 25100}, {F::exemps, 5}},
       655.4 - 189, Want{.credit = 189}},
      // 2020 income with the unemployment compensation left out of federal
      // income: 30000 + 5000 - 3000 = 32000; 180 - 350 / 50. Tax 30000 -
      // 18650 - 4300 = 7050, / 1.5 = 4700 x 5.8% = 272.6, x 1.5.
      {"2020 head of household", 2020, {{U::mstat, 4}, {U::txp, 1}, {U::ui, 5000}},
       {{F::agi, 30000}, {F::zbr, 18650}, {F::exemps, 2}, {F::untax, 3000}}, 408.9 - 173,
       Want{.credit = 173}},
      // A capital loss is added back: 0 - (-3000) = 3000 of income, below
      // every threshold; no Maine tax.
      {"2017 loss", 2017, kSingle, {{F::capgn, -3000}, {F::exemps, 1}}, -125, Want{}},
      {"2017 separate", 2017, {{U::mstat, 6}, {U::txp, 1}}, {{F::exemps, 1}}, 0, Want{}},
      {"2017 dependent filer", 2017, {{U::mstat, 1}, {U::txp, 0}, {U::depfiler, 1}},
       {{F::exemps, 1}}, 0, Want{}},
      {"2017 no exemption", 2017, kSingle, {}, 0, Want{}},
      {"2015 not yet", 2015, kSingle, {{F::exemps, 1}}, 0, Want{}},
  };
  testing::run_state_cases(metax, cases);
}

// Through the whole program: single 2019, wages 50000, standard deduction
// 12200. Maine: 50000 - 12200 - 4200 = 33600 on the tops x 1.035 (21838.5,
// 51750): 21838.5 x 5.8% + 11761.5 x 6.75% = 1266.633 + 793.90125 =
// 2060.53425. The sales tax fairness credit ends far below 50000.
TEST(Maine, WageEarnerThroughTheProgram) {
  const auto e = testing::run_text(
      "vorpelid year state mstat pwages idtl\n"
      "1 2019 20 1 50000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const std::string rec = e.out.substr(e.out.find('\n') + 1);
  const std::vector<std::string> f = testing::csv_fields(rec);
  ASSERT_GE(f.size(), 5u) << rec;
  EXPECT_EQ(f[4], "2060.53") << rec;
}

// The dependent credit from 2018: 300 for each dependent, less 7.50 for each
// 1000 or part of it of federal adjusted gross income above 200000 (400000
// joint); the reader's 0.001 of dividends does not make a part.
TEST(Maine, DependentCreditPhaseOut) {
  struct Case {
    const char* name;
    int mstat;
    double agi;
    double credit;
  };
  const std::vector<Case> cases = {
      {"single at 200000", 1, 200000, 600},
      {"single at 200000.001", 1, 200000.001, 600},
      {"single one cent above", 1, 200000.01, 592.5},
      {"single at 201000", 1, 201000, 592.5},
      {"single at 201000.01", 1, 201000.01, 585},
      // 50 steps: 600 - 375.
      {"single at 250000.001", 1, 250000.001, 225},
      // 80 steps take it all.
      {"single at 280000", 1, 280000, 0},
      {"separate at 250000", 6, 250000, 225},
      {"joint at 400000", 2, 400000, 600},
      {"joint at 450000", 2, 450000, 225},
  };
  for (const Case& c : cases) {
    TaxUnit data;
    data[U::mstat] = c.mstat;
    data[U::txp] = c.mstat == 2 ? 2 : 1;
    data[U::depx] = 2;
    data[U::dep17] = 2;
    FedResult comnew;
    comnew[F::agi] = c.agi;
    const testing::StateCall r = testing::call_state(metax, data, comnew, 2019);
    EXPECT_DOUBLE_EQ(r.calc.credit, c.credit) << c.name;
  }
}

// 2019 single, two children, wages 250000, through the whole program: the
// tax before the dependent credit is 16953.00; the credit 600 less 50 x 7.50
// = 225 leaves 16728.00.
TEST(Maine, DependentCreditThroughTheProgram) {
  testing::check_state_records("year state mstat page depx dep13 dep17 dep18 pwages",
                               {{"2019 single, two children", "2019 20 1 40 2 2 2 2 250000",
                                 "16728.00"}});
}

}  // namespace
}  // namespace vorpel
