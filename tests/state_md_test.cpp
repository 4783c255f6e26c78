#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/run.h"
#include "driver_testutil.h"
#include "state/states.h"
#include "state_case.h"
#include "state_records.h"

namespace vorpel {
namespace {

using testing::StateCase;
using DataSlots = std::vector<std::pair<U, double>>;
using FedSlots = std::vector<std::pair<F, double>>;

// S(x) below is the single-precision constant x widened, as the law uses it.

// mdtax on a record of the given slots; the block as the dispatcher presets it.
StateBlock maryland(int law, const DataSlots& slots, const FedSlots& fed, std::string& messages) {
  vorpel::Run run;
  TaxUnit data;
  FedResult comnew;
  for (const auto& [slot, v] : slots) data[slot] = v;
  for (const auto& [slot, v] : fed) comnew[slot] = v;
  StateBlock calc;
  calc.hy = data[U::hy];
  calc.rent = data[U::rentpaid];
  mdtax(run, data, comnew, law, calc);
  messages = run.out.text() + run.err.text();
  return calc;
}

// A member of the block under test, with its expected value.
struct MemberCase {
  const char* name;
  int law;
  DataSlots data;
  FedSlots fed;
  double StateBlock::*member;
  double want;
};

void run_member_cases(const std::vector<MemberCase>& cases) {
  for (const MemberCase& c : cases) {
    std::string messages;
    const StateBlock calc = maryland(c.law, c.data, c.fed, messages);
    EXPECT_NEAR(calc.*c.member, c.want, 1e-9) << c.name;
    EXPECT_EQ(messages, "") << c.name;
  }
}

constexpr auto agi = &StateBlock::agi;
constexpr auto stded = &StateBlock::stded;
constexpr auto xitded = &StateBlock::xitded;
constexpr auto exemp = &StateBlock::exemp;
constexpr auto chcr = &StateBlock::chcr;

TEST(MarylandIncome, SubtractionsAndTheTwoIncomeSubtraction) {
  run_member_cases({
      // A joint return without positive federal income: no two-income
      // subtraction and no floor at 0.
      {"2010 joint, negative income", 2010, {{U::mstat, 2}, {U::txp, 2}}, {{F::agi, -5000}},
       agi, -5000},
      // ... and then the standard deduction's floor 1500 x 2.
      {"2010 joint, negative income, floor", 2010, {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, -5000}}, stded, 3000},
      // Income 1000, no wages: each spouse 500; min(1200, 500, 500) off.
      {"2010 joint, income without wages", 2010, {{U::mstat, 2}, {U::txp, 2}}, {{F::agi, 1000}},
       agi, 500},
      // 1991: no two-income subtraction yet, but the floor at 0: 1000 - 3000.
      {"1991 joint floor at 0", 1991, {{U::mstat, 2}, {U::txp, 2}, {U::stref, 3000}},
       {{F::agi, 1000}}, agi, 0},
      // Three dependents, two of them under 13, child care 10000, wages
      // 50000 and 10000: 2 x 3000 off (within the lower earnings); the
      // two-income subtraction, min(1200, 10000 - 6000 / 2): 60000 - 6000 -
      // 1200.
      {"2010 child care of two dependents", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::dep13, 2}, {U::childcare, 10000},
        {U::pwages, 50000}, {U::swages, 10000}, {U::wages, 60000}},
       {{F::agi, 60000}, {F::earny, 60000}}, agi, 52800},
      // Only the children under 13 count: one of three, 3000 off: 60000 -
      // 3000 - 1200.
      {"2010 child care of one child under 13", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::dep13, 1}, {U::childcare, 10000},
        {U::pwages, 50000}, {U::swages, 10000}, {U::wages, 60000}},
       {{F::agi, 60000}, {F::earny, 60000}}, agi, 55800},
      // One earner: the federal computation counts no expenses (the lower
      // earnings are 0), nothing off, and no two-income subtraction.
      {"2010 child care of a one-earner couple", 2010,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 3}, {U::dep13, 2}, {U::childcare, 10000},
        {U::pwages, 60000}, {U::wages, 60000}},
       {{F::agi, 60000}, {F::earny, 60000}}, agi, 60000},
      // 2020-2021: the unemployment compensation in federal AGI (untax)
      // comes off below 75000 (single) or 100000 (head of household,
      // joint); at the limit itself nothing; not in 2019.
      {"2020 single unemployment", 2020, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 24800}, {F::untax, 4800}}, agi, 20000},
      {"2020 single at 75000", 2020, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 75000}, {F::untax, 4800}}, agi, 75000},
      {"2021 head of household below 100000", 2021, {{U::mstat, 4}, {U::txp, 1}},
       {{F::agi, 99999.99}, {F::untax, 20000}}, agi, 79999.99},
      {"2021 head of household at 100000", 2021, {{U::mstat, 4}, {U::txp, 1}},
       {{F::agi, 100000}, {F::untax, 20000}}, agi, 100000},
      {"2019 no subtraction", 2019, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 24800}, {F::untax, 4800}}, agi, 24800},
      // The subtraction is shared by the spouses in the two-income
      // subtraction: joint 2020, wages 40000 of one spouse, 3800 of
      // unemployment compensation in AGI 43800; spouses 40000 + 0.5 x 3800
      // = 41900 and 1900, less half the subtraction each: 40000 and 0;
      // nothing off: 43800 - 3800.
      {"2020 joint unemployment and the two-income subtraction", 2020,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 40000}, {U::wages, 40000}},
       {{F::agi, 43800}, {F::untax, 3800}}, agi, 40000},
      // Pension 10000 within 2 x 29400: 70000 - 10000; spouses 0.5 x 10000 +
      // 59000 = 64000 and 5000 + 1000 = 6000, less half of the pension
      // exclusion each: 59000 and 1000; min(1200, 59000, 1000) off.
      {"2016 both aged: pension exclusion shared", 2016,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 2}, {U::pensions, 10000}, {U::pwages, 59000},
        {U::swages, 1000}, {U::wages, 60000}},
       {{F::agi, 70000}}, agi, 59000},
      // One aged: the exclusion charged to the second spouse: 6000 - 10000
      // gives 0; nothing off.
      {"2016 one aged: pension exclusion on the second spouse", 2016,
       {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}, {U::pensions, 10000}, {U::pwages, 59000},
        {U::swages, 1000}, {U::wages, 60000}},
       {{F::agi, 70000}}, agi, 60000},
      // Benefits 20000 reduce the ceiling 29400 to 9400.
      {"2016 pension ceiling less benefits", 2016,
       {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}, {U::pensions, 10000}, {U::gssi, 20000}},
       {{F::agi, 30000}}, agi, 20600},
      // 1992 above 150000 the cap is 1000.
      {"1992 cap above 150000", 1992,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 100000}, {U::swages, 60000}, {U::wages, 160000}},
       {{F::agi, 160000}}, agi, 159000},
      {"1992 cap at 150000", 1992,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 90000}, {U::swages, 60000}, {U::wages, 150000}},
       {{F::agi, 150000}}, agi, 148800},
      {"1998 cap 1154", 1998,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 30000}, {U::swages, 20000}, {U::wages, 50000}},
       {{F::agi, 50000}}, agi, 48846},
      // 1988: 0.4s x 10000 = 4000.000059604645 of the long-term gain off.
      {"1988 capital gain", 1988, {{U::mstat, 1}, {U::txp, 1}, {U::ltcg, 10000}},
       {{F::agi, 50000}, {F::fullcg, 10000}}, agi, 45999.999940395355},
      // A short-term gain is no net capital gain: nothing off.
      {"1988 short-term gain", 1988, {{U::mstat, 1}, {U::txp, 1}, {U::stcg, 10000}},
       {{F::agi, 50000}, {F::fullcg, 10000}}, agi, 50000},
      // Long-term 10000 beside a short-term loss of 4000: 0.4s x 6000 =
      // 2400.0000357627869 off.
      {"1988 gain after a short-term loss", 1988,
       {{U::mstat, 1}, {U::txp, 1}, {U::stcg, -4000}, {U::ltcg, 10000}},
       {{F::agi, 46000}, {F::fullcg, 6000}}, agi, 43599.999964237213},
      // 1991 joint: min(0.3s x 40000, 15000) = 12000.000476837158 less 0.5 x
      // max(0, 120000 - 40000 - 100000) = 0. Two-income: none before 1992.
      {"1991 joint capital gain", 1991,
       {{U::mstat, 2}, {U::txp, 2}, {U::pwages, 80000}, {U::wages, 80000}, {U::ltcg, 40000}},
       {{F::agi, 120000}, {F::fullcg, 40000}}, agi, 107999.99952316284},
      // 1991 single: min(12000.000476837158, 7500) less 0.5 x (120000 -
      // 40000 - 50000) = 15000: nothing off.
      {"1991 single capital gain phased out", 1991,
       {{U::mstat, 1}, {U::txp, 1}, {U::ltcg, 40000}},
       {{F::agi, 120000}, {F::fullcg, 40000}}, agi, 120000},
  });
}

TEST(MarylandDeductions, StandardItemizedAndExemptions) {
  run_member_cases({
      // min(500, 0.1s x 10000 = 1000.0000149011612).
      {"1978 standard", 1978, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 10000}}, stded, 500},
      // Head of household counts two: min(3000, 0.13s x 10000).
      {"1980 head of household", 1980, {{U::mstat, 4}, {U::txp, 1}}, {{F::agi, 10000}}, stded,
       1299.9999523162842},
      // 0.15s x 10000 = 1500.0000596046448 below the floor 2000; plus 800 aged.
      {"1988 joint aged", 1988, {{U::mstat, 2}, {U::txp, 2}, {U::nold, 1}}, {{F::agi, 10000}},
       stded, 2800},
      // 0.15s x 20000 = 3000.0001192092896 above the ceiling 2250.
      {"2018 ceiling", 2018, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 20000}}, stded, 2250},
      // Head of household: the floor of the joint limits, 3050.
      {"2019 head of household floor", 2019, {{U::mstat, 4}, {U::txp, 1}}, {{F::agi, 10000}},
       stded, 3050},
      {"2021 single inside the limits", 2021, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 14000}},
       stded, 2100.0000834465027},
      // Up to 1986 at least the federal zero-bracket amount.
      {"1985 zero-bracket amount", 1985, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 1000}},
       {{F::agi, 50000}, {F::zbr, 2300}, {F::deducp, 3000}}, xitded, 2300},
      {"1985 itemized", 1985, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 1000}},
       {{F::agi, 50000}, {F::zbr, 2300}, {F::deducp, 5000}}, xitded, 4000},
      // 2005: threshold 100000 x 1.4595 = 145950. Below it 30000 - 6000.
      {"2005 below the threshold", 2005, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 6000}},
       {{F::agi, 100000}, {F::cded, 1}, {F::deducp, 30000}, {F::deduc, 28000}}, xitded, 24000},
      // Above it: 28000 - 28000 x 6000 / 30000.
      {"2005 above the threshold", 2005, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 6000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deducp, 30000}, {F::deduc, 28000}}, xitded, 22400},
      {"2005 federal standard deduction", 2005, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 6000}},
       {{F::agi, 200000}, {F::deducp, 30000}, {F::deduc, 28000}}, xitded, 0},
      // 1993: 100000 x 1.084 = 108400.00000000001 (not 108450): 108420 is above.
      {"1993 threshold index", 1993, {{U::mstat, 1}, {U::txp, 1}, {U::sttax, 6000}},
       {{F::agi, 108420}, {F::cded, 1}, {F::deducp, 30000}, {F::deduc, 28000}}, xitded, 22400},
      // 2015 separate: 250000 x 1.033 x 0.6s = 154950.00615715978.
      {"2015 separate threshold", 2015, {{U::mstat, 6}, {U::txp, 1}, {U::sttax, 6000}},
       {{F::agi, 160000}, {F::cded, 1}, {F::deducp, 30000}, {F::deduc, 28000}}, xitded, 22400},
      // From 2018 only the state tax inside the federal cap comes off: 2019
      // joint, state tax 9000, property tax 7000, mortgage 15000; federal
      // 15000 + 10000, of which state tax 10000 - 7000 = 3000: 22000 (the
      // whole 9000 took 6000 of property tax with it).
      {"2019 state tax inside the federal cap", 2019,
       {{U::mstat, 2}, {U::txp, 2}, {U::sttax, 9000}, {U::proptax, 7000}, {U::mortgage, 15000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deducp, 25000}, {F::deduc, 25000}}, xitded, 22000},
      // Property tax 12000 fills the cap: no state tax inside it, 25000.
      {"2019 property tax fills the federal cap", 2019,
       {{U::mstat, 2}, {U::txp, 2}, {U::sttax, 9000}, {U::proptax, 12000},
        {U::mortgage, 15000}},
       {{F::agi, 200000}, {F::cded, 1}, {F::deducp, 25000}, {F::deduc, 25000}}, xitded, 25000},
      // Exemptions up to 1989 on the federal count: 1100 x 3.
      {"1989 federal count", 1989, {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}},
       {{F::agi, 50000}, {F::exemps, 3}}, exemp, 3300},
      // 1995: 1200 x (1 + 2) + 1000 for the aged spouse.
      {"1995 persons and aged", 1995, {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}, {U::nold, 1}},
       {{F::agi, 50000}}, exemp, 4600},
      // 2010 single above 100000 to 125000: 2400 per person.
      {"2010 single 110000", 2010, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 110000}}, exemp,
       2400},
      // 2010 joint above 250000: 600 x 3.
      {"2010 joint 260000", 2010, {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}},
       {{F::agi, 260000}}, exemp, 1800},
      // 2012 joint above 175000 to 200000: 800 x 2.
      {"2012 joint 190000", 2012, {{U::mstat, 2}, {U::txp, 2}}, {{F::agi, 190000}}, exemp, 1600},
      // 2012 single above 100000 to 125000: 1600, the aged 1000 kept.
      {"2012 single aged 105000", 2012, {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}},
       {{F::agi, 105000}}, exemp, 2600},
      // 2013 single above 150000: no personal exemption; the additional
      // 1000 of the aged stays.
      {"2013 single aged 160000", 2013, {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}},
       {{F::agi, 160000}}, exemp, 1000},
      // 2015 joint above 250000, both aged, one blind, a dependent: 0 x 3 +
      // 1000 x 3.
      {"2015 joint aged and blind 300000", 2015,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}, {U::nold, 2}, {U::blnd, 1}},
       {{F::agi, 300000}}, exemp, 3000},
      // 2011 at the same income: 600 x 3 + 3000.
      {"2011 joint aged and blind 300000", 2011,
       {{U::mstat, 2}, {U::txp, 2}, {U::depx, 1}, {U::nold, 2}, {U::blnd, 1}},
       {{F::agi, 300000}}, exemp, 4800},
      // Head of household on the joint bands: 1600 x 2.
      {"2013 head of household 160000", 2013, {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}},
       {{F::agi, 160000}}, exemp, 3200},
      {"2008 dependent filer", 2008, {{U::mstat, 1}, {U::txp, 1}, {U::depfiler, 1}},
       {{F::agi, 5000}}, exemp, 0},
  });
}

TEST(MarylandCredits, ChildCareRate) {
  run_member_cases({
      // 2000: 0.001s x (250 - (35000 - 30000) / 40) = 0.1250000059371814 of
      // min(480, 5000).
      {"2000 single", 2000, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 35000}, {F::chcr, 480}, {F::taxbc, 5000}}, chcr, 60.00000284984708},
      // Separate: (17500 - 15000) / 20 = 125, the same rate.
      {"2000 separate halves the thresholds", 2000, {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 17500}, {F::chcr, 480}, {F::taxbc, 5000}}, chcr, 60.00000284984708},
      // 2010 separate: (22000 - 20500) / (1000 / 650) = 975; 0.0001s x 2275 =
      // 0.2274999942528666 of min(1000, 5000).
      {"2010 separate", 2010, {{U::mstat, 6}, {U::txp, 1}},
       {{F::agi, 22000}, {F::chcr, 1000}, {F::taxbc, 5000}}, chcr, 227.4999942528666},
      // 2019 joint: 0.01s x (32 - (80000 - 50000) / 3000) = 0.2199999950826168.
      {"2019 joint", 2019, {{U::mstat, 2}, {U::txp, 2}},
       {{F::agi, 80000}, {F::chcr, 1000}, {F::taxbc, 5000}}, chcr, 219.9999950826168},
      // Limited by the federal tax less the foreign tax credit: 0.25... x 0.
      {"2000 no federal tax", 2000, {{U::mstat, 1}, {U::txp, 1}, {U::forgn, 100}},
       {{F::agi, 35000}, {F::chcr, 480}, {F::taxbc, 100}}, chcr, 0},
      {"1999 none", 1999, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 20000}, {F::chcr, 480}, {F::taxbc, 5000}}, chcr, 0},
  });
}

TEST(MarylandTax, SchedulesAndCredits) {
  const std::vector<StateCase> cases = {
      // Taxable income 0 (1000 - 1500 - 3200): no tax, the first bracket's
      // rate. The poverty-level credit 0.05s x 1000 = 50.00000074505806
      // counts in the credits though it finds no tax.
      {"2015 nothing taxable", 2015, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 1000}, {F::earny, 1000}, {F::exemps, 1}},
       0,
       {.taxinc = 0, .credit = 50.00000074505806, .rt = 0.02}},
      // 2013 head of household 160000: standard deduction at most 2 x 2000,
      // exemptions 2 x 1600: 152800 on the joint schedule: 90 + 147000 x
      // 4.75% + 2800 x 5% = 90 + 6982.5 + 140.
      {"2013 head of household", 2013, {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}},
       {{F::agi, 160000}},
       7212.5,
       {.exemp = 3200, .stded = 4000, .taxinc = 152800, .credit = 0, .rt = 0.05}},
      // 2013 single aged 160000: no personal exemption, the aged 1000
      // stays; 157000 on the single schedule: 90 + 97000 x 4.75% + 25000 x
      // 5% + 25000 x 5.25% + 7000 x 5.5% = 90 + 4607.5 + 1250 + 1312.5 +
      // 385.
      {"2013 single aged", 2013, {{U::mstat, 1}, {U::txp, 1}, {U::nold, 1}},
       {{F::agi, 160000}},
       7645,
       {.exemp = 1000, .stded = 2000, .taxinc = 157000, .rt = 0.055}},
      // 2010 dependent filer (no taxpayer counted) with the code of a joint
      // return: no exemptions, the single standard deduction (15% of 200000
      // within 1500 to 2000) and the single schedule: 198000: 90 + 147000 x
      // 4.75% + 48000 x 5% (the joint schedule would tax it all at 4.75%).
      {"2010 dependent filer, single schedule", 2010,
       {{U::mstat, 2}, {U::txp, 0}, {U::depfiler, 1}, {U::pwages, 200000}, {U::wages, 200000}},
       {{F::agi, 200000}},
       9472.5,
       {.exemp = 0, .stded = 2000, .taxinc = 198000, .rt = 0.05}},
      // 2011: taxable 1202600 - 2000 - 600 = 1200000: 90 + 6982.5 + 150000 x
      // 5% + 200000 x 5.25% + 700000 x 5.5% = 90 + 6982.5 + 7500 + 10500 +
      // 38500; no 6.25% bracket.
      {"2011 top rate 5.5", 2011, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 1202600}},
       63572.5,
       {.exemp = 600, .taxinc = 1200000, .rt = 0.055}},
      // 2010: 500000 x 5.5% + 200000 x 6.25% above 500000 instead.
      {"2010 top rate 6.25", 2010, {{U::mstat, 1}, {U::txp, 1}}, {{F::agi, 1202600}},
       65072.5,
       {.taxinc = 1200000, .rt = 0.0625}},
      // 1999: 13850 - 2000 - 1850 = 10000; top rate 4.85s: 90 + 7000 x
      // 0.04849999904632568.
      {"1999 top rate in single precision", 1999, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 13850}, {F::exemps, 1}},
       429.4999933242798,
       {.taxinc = 10000, .rt = 0.04849999904632568}},
      // 2020 childless, income 8000: 8000 - 1550 - 3200 = 3250, tax 90 + 250
      // x 4.75% = 101.875. Half the federal credit 400 limited to it; the
      // refund min(530, 400) - 101.875 = 298.125. Poverty-level credit 0.05s
      // x 8000 = 400.0000059604645 (income within 12760) finds no tax.
      {"2020 childless refundable credit", 2020, {{U::mstat, 1}, {U::txp, 1}},
       {{F::agi, 8000}, {F::earny, 8000}, {F::earncr, 400}, {F::exemps, 1}},
       -298.125,
       {.taxinc = 3250, .earncr = 400, .credit = 800.0000059604645, .rt = 0.0475}},
      // 2020 head of household with a child: nothing taxable (8000 - 3100 -
      // 6400); the refund 0.45 x 400 - 0 = 180. Poverty level 12760 + 4480.
      {"2020 refundable credit with a child", 2020,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::dep18, 1}},
       {{F::agi, 8000}, {F::earny, 8000}, {F::earncr, 400}, {F::exemps, 2}},
       -180,
       {.taxinc = 0, .earncr = 180, .credit = 580.0000059604645}},
      // The same with an adult dependent, no qualifying child: the
      // childless refund min(530, 400) - 0 = 400.
      {"2020 adult dependent: the childless refund", 2020,
       {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}, {U::adultdep, 1}},
       {{F::agi, 8000}, {F::earny, 8000}, {F::earncr, 400}, {F::exemps, 2}},
       -400,
       {.taxinc = 0, .earncr = 400, .credit = 800.0000059604645}},
      // 2019 head of household, income 20000: 20000 - 3050 - 6400 = 10550,
      // tax 90 + 7550 x 4.75% = 448.625. Half the federal credit 60: 30;
      // refund 0.28 x 60 below the tax: none. Child care rate 0.01s x 32 of
      // 2000: 639.9999856948853 takes 418.625 to 0; its part above the tax
      // before credits, 639.9999856948853 - 448.625, is refunded.
      {"2019 refundable child care credit", 2019, {{U::mstat, 4}, {U::txp, 1}, {U::depx, 1}},
       {{F::agi, 20000}, {F::earny, 20000}, {F::earncr, 60}, {F::chcr, 2000}, {F::taxbc, 2000},
        {F::exemps, 2}},
       -191.37498569488525,
       {.taxinc = 10550, .chcr = 639.9999856948853, .earncr = 30,
        .credit = 861.3749713897705}},
  };
  testing::run_state_cases(mdtax, cases);
}

// ------------------------------------------------------------ whole program

// 2019 single, wages 40000, through the whole program: federal AGI 40000.001
// (the mapping adds 0.001 of dividends). Maryland: standard deduction
// 0.15s x 40000.001 above the ceiling 2250; exemption 3200; taxable
// 34550.001: 90 + 31550.001 x 4.75% = 1588.6250475; no credits.
TEST(MarylandDriver, SingleWageEarner2019) {
  const auto e = testing::run_text("vorpelid year state mstat pwages page idtl\n"
                                   "1 2019 21 1 40000 40 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
  ASSERT_GE(f.size(), 41u) << e.out;
  EXPECT_EQ(f[4], "1588.63");    // state tax
  EXPECT_EQ(f[31], "40000.00");  // state AGI
  EXPECT_EQ(f[32], "3200.00");   // exemptions
  EXPECT_EQ(f[33], "2250.00");   // standard deduction
  EXPECT_EQ(f[35], "34550.00");  // taxable income
  EXPECT_EQ(f[39], ".00");       // credits
  EXPECT_EQ(f[40], "4.75");      // bracket rate
}

// The refundable earned income credit goes by qualifying children (under
// 18), not dependents; single filers aged 30.
TEST(MarylandDriver, RefundableCreditByQualifyingChildren) {
  struct Case {
    const char* name;
    const char* record;  // year depx dep18 pwages
    const char* tax;
  };
  const std::vector<Case> cases = {
      // 2005, wages 6000, one adult dependent: exemptions 2 x 2400 = 4800
      // and the standard deduction 1500 leave no tax; the federal credit
      // without children 399 gives no refund before 2018: 0.
      {"2005 adult dependent", "2005 1 0 6000", ".00"},
      // With a child: the federal credit 34% x 6000 = 2040; the refund 20%
      // of it, 408.
      {"2005 child", "2005 1 1 6000", "-408.00"},
      // 2015 without dependents: 6000 - 1500 - 3200 = 1300, tax 2% x 1000 +
      // 3% x 300 = 29, taken by half the federal credit 7.65% x 6000 = 459;
      // no refund before 2018: 0.
      {"2015 childless", "2015 0 0 6000", ".00"},
      // 2018: the same, and the refund 28% x 459 - 29 = 99.52.
      {"2018 childless", "2018 0 0 6000", "-99.52"},
      // 2020, wages 8000, one adult dependent: 8000 - 3100 - 2 x 3200 leaves
      // no tax; without a qualifying child the federal credit 538 up to 530
      // (not 45% of it).
      {"2020 adult dependent", "2020 1 0 8000", "-530.00"},
  };
  for (const Case& c : cases) {
    const auto e = testing::run_text(
        std::string("vorpelid year depx dep18 pwages state mstat page idtl\n1 ") + c.record +
        " 21 1 30 2\n");
    ASSERT_EQ(e.stop, 0) << e.out << e.err;
    const auto f = testing::csv_fields(e.out.substr(e.out.find('\n') + 1));
    ASSERT_GE(f.size(), 5u) << e.out;
    EXPECT_EQ(f[4], c.tax) << c.name;
  }
}

// 1977: half of the federal items of tax preference above 10000 per taxpayer
// are added to income. Joint, wages 150000: wages are no preference and the
// itemized deductions (the Maryland tax) stay below 60 percent of AGI, so
// Maryland AGI is the federal 150000. Joint, long-term gain 100000: the
// capital gain deduction 50000 is a preference, federal AGI 50000, Maryland
// AGI 50000 + 0.5 x (50000 - 20000) = 65000.
TEST(MarylandDriver, TaxPreferences1977) {
  const auto e = testing::run_text("vorpelid year state mstat page sage pwages ltcg idtl\n"
                                   "1 1977 21 2 40 40 150000 0 2\n"
                                   "2 1977 21 2 40 40 0 100000 2\n");
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto r = testing::records(e.out);
  ASSERT_EQ(r.size(), 2u) << e.out;
  ASSERT_GE(r[0].size(), 41u) << e.out;
  ASSERT_GE(r[1].size(), 41u) << e.out;
  EXPECT_EQ(r[0][9], "150000.00");   // federal AGI
  EXPECT_EQ(r[0][31], "150000.00");  // Maryland AGI
  EXPECT_EQ(r[1][9], "50000.00");
  EXPECT_EQ(r[1][31], "65000.00");
}

// Through the whole program (federal AGI with the 0.001 of dividends the
// mapping adds): the tax of the schedule is 90 on the first 3000 and 4.75%
// up to 100000; the refundable earned income credit 45% of the federal in
// 2020-2021 above the tax.
TEST(MarylandDriver, UnemploymentChildCareAndEarnedIncomeCredit) {
  testing::check_state_records(
      "year state mstat page sage depx dep13 dep17 dep18 pwages swages childcare pui sui ui",
      {
          // 2020 single, wages 20000, unemployment 15000: federal AGI
          // 20000.001 + 15000 - 10200 = 24800.001, under 75000: the 4800
          // taxed federally come off. Standard deduction 0.15 x 20000.001
          // up to 2300; exemption 3200: 14500.001, 90 + 4.75% x 11500.001 =
          // 636.25.
          {"2020 single, unemployment", "2020 21 1 40 0 0 0 0 0 20000 0 0 15000 0 15000",
           "636.25"},
          // 2020 couple, wages 40000 (one spouse), unemployment 6000 and
          // 14000: federal AGI 40000.001 + (0 + 3800) = 43800.001, under
          // 100000: 3800 off. The two-income subtraction shares it: spouses
          // 40000.0005 + 1900 and 1900.0005, less 1900 each: min(1200,
          // 40000.0005, 0.0005) = 0.0005 off. Standard deduction 4650,
          // exemptions 6400: 28950.0005, 90 + 4.75% x 25950.0005 = 1322.63.
          {"2020 couple, unemployment", "2020 21 2 40 40 0 0 0 0 40000 0 0 6000 14000 20000",
           "1322.63"},
          // 2019 head of household, two children of 14, wages 40000, care
          // 3000: no care subtraction without a child under 13.
          // 40000.001 - 4550 - 3 x 3200 = 25850.001: 90 + 4.75% x
          // 22850.001 = 1175.38; less half the federal earned income credit
          // 5828 - 21.06% x 20970.001 = 1411.72: 705.86.
          {"2019 care of children of 14", "2019 21 1 40 0 2 0 2 2 40000 0 3000 0 0 0", "469.52"},
          // 2021 head of household, one child under 13, wages 20000, care
          // 4000: 20000.001 - 3000 of care = 17000.001; standard deduction
          // 3100, exemptions 6400: 7500.001, 90 + 4.75% x 4500.001 = 303.75,
          // taken by half the federal earned income credit 3618 - 15.98% x
          // 480.001 = 3541.30; refundable 45% x 3541.30 - 303.75 = 1289.83.
          // Child care 32% of the federal credit of 2021, 50% x 4000 = 2000
          // (not of the federal tax 120): 640, of which 640 - 303.75 =
          // 336.25 above the tax before credits is refunded.
          {"2021 head of household, child care", "2021 21 1 40 0 1 1 1 1 20000 0 4000 0 0 0",
           "-1626.08"},
          // 2021 couple, wages 30000 and 20000, two children under 13, care
          // 10000: 50000.001 - 6000 of care; two-income subtraction 1200
          // (27000.0005 and 17000.0005); standard deduction 4700,
          // exemptions 4 x 3200: 25300.001, 90 + 4.75% x 22300.001 =
          // 1149.25; half the federal credit 813.98 leaves 742.26; child
          // care 32% x 50% x 10000 = 1600 takes it, and 1600 - 1149.25 is
          // refunded.
          {"2021 couple, child care", "2021 21 2 40 40 2 2 2 2 30000 20000 10000 0 0 0",
           "-450.75"},
          // 2021 single, one child, wages 12000: 12000.001 - 3100 - 6400 =
          // 2500.001, 20 + 30 + 4% x 500.001 = 70, taken by half the federal
          // credit 3618; refundable 45% x 3618 - 70 = 1558.10.
          {"2021 earned income credit, one child", "2021 21 1 40 0 1 1 1 1 12000 0 0 0 0 0",
           "-1558.10"},
          // 2021 couple, two children, wages 25000: 25000.001 - 3750 - 12800
          // = 8450.001, 90 + 4.75% x 5450.001 = 348.8750475, taken by half
          // the federal credit 5980; refundable 45% x 5980 - 348.8750475 =
          // 2342.1249525.
          {"2021 earned income credit, two children", "2021 21 2 40 40 2 2 2 2 25000 0 0 0 0 0",
           "-2342.12"},
      });
}

}  // namespace
}  // namespace vorpel
