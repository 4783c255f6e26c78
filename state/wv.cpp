// West Virginia income tax (state code 49): federal adjusted gross income
// less the state refund, the deduction of up to 8000 of income per person
// aged 65 or over and (2020-2021) part of the taxable social security
// benefits; a standard or itemized deduction through 1986; exemptions per
// federal exemption. Graduated schedules: 24 brackets with income splitting
// for couples through 1983 (heads of household on their own schedule from
// 1983), 17 and 18 brackets in 1984-1986, a surtax in 1983-1985 and from 1987
// one five-bracket schedule. From 2007 the family tax credit forgives the tax
// of low-income families; from 2008 the homestead excess property tax credit
// is refundable.
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"

namespace vorpel {

namespace {

using std::max;
using std::min;

// ------------------------------------------------------------------ tables

// Share of the taxable social security benefits subtracted.
constexpr YearTable<2020, 2021> ssperc("wvtax ssperc", {
    {2020, 2020, 0.35},
    {2021, 2021, 0.65},
});

// Exemption per federal exemption.
constexpr YearTable<1977, 2021> xmp("wvtax xmp", {
    {1977, 1982, 600},
    {1983, 1983, 700},
    {1984, 1986, 800},
    {1987, 2021, 2000},
});

// Schedules (top, rate in percent).
constexpr Brackets tab77{{
    {2000, 2.1},   {4000, 2.3},   {6000, 2.8},   {8000, 3.2},   {10000, 3.5},   {12000, 4},
    {14000, 4.6},  {16000, 4.9},  {18000, 5.3},  {20000, 5.4},  {22000, 6},     {26000, 6.1},
    {32000, 6.5},  {38000, 6.8},  {44000, 7.2},  {50000, 7.5},  {60000, 7.9},   {70000, 8.2},
    {80000, 8.6},  {90000, 8.8},  {100000, 9.1}, {150000, 9.3}, {200000, 9.5},  {kOpenTop, 9.6}}};
constexpr Brackets tab83{{
    {2000, 2.1},    {4000, 2.3},     {6000, 2.8},     {8000, 3.2},     {10000, 3.5},
    {12000, 4},     {14000, 5.12},   {16000, 5.65},   {18000, 6.42},   {20000, 6.9},
    {22000, 7.65},  {26000, 8.42},   {32000, 9.5},    {38000, 10.4},   {44000, 11.25},
    {50000, 11.55}, {60000, 11.65},  {70000, 11.8},   {80000, 11.9},   {90000, 11.95},
    {100000, 12.02}, {150000, 12.025}, {200000, 12.125}, {kOpenTop, 12.15}}};
constexpr Brackets tab83h{{
    {2000, 2.1},    {4000, 2.3},     {6000, 2.8},     {8000, 3.2},     {10000, 3.5},
    {12000, 3.85},  {14000, 4.67},   {16000, 5.2},    {18000, 5.9},    {20000, 6.3},
    {22000, 7.05},  {26000, 7.67},   {32000, 8.75},   {38000, 9.5},    {44000, 10.35},
    {50000, 10.57}, {60000, 10.67},  {70000, 10.82},  {80000, 11.9},   {90000, 11.95},
    {100000, 12.02}, {150000, 12.025}, {200000, 12.125}, {kOpenTop, 12.15}}};
constexpr Brackets tab84{{
    {2000, 2.1},  {4000, 2.3},  {6000, 2.8},  {8000, 3.2},   {10000, 3.5},  {12000, 4},
    {14000, 5.3}, {16000, 5.9}, {18000, 6.8}, {20000, 7.4},  {22000, 8.2},  {26000, 9.2},
    {32000, 10.5}, {38000, 11.6}, {44000, 12.6}, {60000, 12.9}, {kOpenTop, 13}}};
constexpr Brackets tab84h{{
    {2000, 2.1},   {4000, 2.3},   {6000, 2.8},   {8000, 3.2},   {10000, 3.5},  {12000, 3.8},
    {14000, 4.7},  {16000, 5.3},  {18000, 6.1},  {20000, 6.6},  {22000, 7.4},  {26000, 8.2},
    {32000, 9.5},  {38000, 10.4}, {44000, 11.4}, {60000, 11.6}, {70000, 11.7}, {kOpenTop, 13}}};
constexpr Brackets tab87{{{10000, 3}, {25000, 4}, {40000, 4.5}, {60000, 6}, {kOpenTop, 6.5}}};

static_assert(std::size(tab77) == 24 && std::size(tab83) == 24 && std::size(tab83h) == 24);
static_assert(std::size(tab84) == 17 && std::size(tab84h) == 18 && std::size(tab87) == 5);
static_assert(tops_rise(tab77) && tops_rise(tab83) && tops_rise(tab83h));
static_assert(tops_rise(tab84) && tops_rise(tab84h) && tops_rise(tab87));

// Factor of the 1983-1985 surtax.
constexpr YearTable<1983, 1985> surtax("wvtax surtax", {
    {1983, 1983, 1.09},
    {1984, 1984, 1.12},
    {1985, 1985, 1.06},
});

// Family tax credit: the income limit by number of federal exemptions (fcp8
// for 8 or more): the federal poverty guideline of that family size.
constexpr YearTable<2007, 2021> fcp1("wvtax fcp1", {
    {2007, 2007, 10210}, {2008, 2008, 10400}, {2009, 2010, 10830}, {2011, 2011, 10890},
    {2012, 2012, 11170}, {2013, 2013, 11490}, {2014, 2014, 11670}, {2015, 2015, 11770},
    {2016, 2016, 11880}, {2017, 2017, 12060}, {2018, 2018, 12140}, {2019, 2019, 12490},
    {2020, 2020, 12760}, {2021, 2021, 12880},
});
constexpr YearTable<2007, 2021> fcp2("wvtax fcp2", {
    {2007, 2007, 13690}, {2008, 2008, 14000}, {2009, 2010, 14570}, {2011, 2011, 14710},
    {2012, 2012, 15130}, {2013, 2013, 15510}, {2014, 2014, 15730}, {2015, 2015, 15930},
    {2016, 2016, 16020}, {2017, 2017, 16240}, {2018, 2018, 16460}, {2019, 2019, 16910},
    {2020, 2020, 17240}, {2021, 2021, 17420},
});
constexpr YearTable<2007, 2021> fcp3("wvtax fcp3", {
    {2007, 2007, 17170}, {2008, 2008, 17600}, {2009, 2010, 18310}, {2011, 2011, 18530},
    {2012, 2012, 19090}, {2013, 2013, 19530}, {2014, 2014, 19790}, {2015, 2015, 20090},
    {2016, 2016, 20160}, {2017, 2017, 20420}, {2018, 2018, 20780}, {2019, 2019, 21330},
    {2020, 2020, 21720}, {2021, 2021, 21960},
});
constexpr YearTable<2007, 2021> fcp4("wvtax fcp4", {
    {2007, 2007, 20650}, {2008, 2008, 21200}, {2009, 2010, 22050}, {2011, 2011, 22350},
    {2012, 2012, 23050}, {2013, 2013, 23550}, {2014, 2014, 23850}, {2015, 2015, 24250},
    {2016, 2016, 24300}, {2017, 2017, 24600}, {2018, 2018, 25100}, {2019, 2019, 25750},
    {2020, 2020, 26200}, {2021, 2021, 26500},
});
constexpr YearTable<2007, 2021> fcp5("wvtax fcp5", {
    {2007, 2007, 24130}, {2008, 2008, 24800}, {2009, 2010, 25790}, {2011, 2011, 26170},
    {2012, 2012, 27010}, {2013, 2013, 27570}, {2014, 2014, 27910}, {2015, 2015, 28410},
    {2016, 2016, 28440}, {2017, 2017, 28780}, {2018, 2018, 29420}, {2019, 2019, 30170},
    {2020, 2020, 30680}, {2021, 2021, 31040},
});
constexpr YearTable<2007, 2021> fcp6("wvtax fcp6", {
    {2007, 2007, 27610}, {2008, 2008, 28400}, {2009, 2010, 29530}, {2011, 2011, 29990},
    {2012, 2012, 30970}, {2013, 2013, 31590}, {2014, 2014, 31970}, {2015, 2015, 32570},
    {2016, 2016, 32580}, {2017, 2017, 32960}, {2018, 2018, 33740}, {2019, 2019, 34590},
    {2020, 2020, 35160}, {2021, 2021, 35580},
});
constexpr YearTable<2007, 2021> fcp7("wvtax fcp7", {
    {2007, 2007, 31090}, {2008, 2008, 32000}, {2009, 2010, 33270}, {2011, 2011, 33810},
    {2012, 2012, 34930}, {2013, 2013, 35610}, {2014, 2014, 36030}, {2015, 2016, 36730},
    {2017, 2017, 37140}, {2018, 2018, 38060}, {2019, 2019, 39010}, {2020, 2020, 39640},
    {2021, 2021, 40120},
});
constexpr YearTable<2007, 2021> fcp8("wvtax fcp8", {
    {2007, 2007, 34570}, {2008, 2008, 35600}, {2009, 2010, 37010}, {2011, 2011, 37630},
    {2012, 2012, 38890}, {2013, 2013, 39630}, {2014, 2014, 40090}, {2015, 2016, 40890},
    {2017, 2017, 41320}, {2018, 2018, 42380}, {2019, 2019, 43430}, {2020, 2020, 44120},
    {2021, 2021, 44660},
});
constexpr std::array<const YearTable<2007, 2021>*, 8> fcp = {&fcp1, &fcp2, &fcp3, &fcp4,
                                                            &fcp5, &fcp6, &fcp7, &fcp8};

// Homestead excess property tax credit: income limit of the unit and per
// dependent (a couple counts one more).
constexpr YearTable<2008, 2021> pbase("wvtax pbase", {
    {2008, 2008, 15600}, {2009, 2010, 16245}, {2011, 2011, 16335}, {2012, 2012, 33510},
    {2013, 2013, 34470}, {2014, 2014, 35010}, {2015, 2015, 35310}, {2016, 2016, 35640},
    {2017, 2017, 36180}, {2018, 2018, 36420}, {2019, 2019, 37470}, {2020, 2020, 38280},
    {2021, 2021, 38649},
});
constexpr YearTable<2008, 2021> pdep("wvtax pdep", {
    {2008, 2008, 5400},  {2009, 2010, 5610},  {2011, 2011, 5730},  {2012, 2012, 11880},
    {2013, 2013, 12060}, {2014, 2014, 12180}, {2015, 2015, 12480}, {2016, 2016, 12420},
    {2017, 2017, 12540}, {2018, 2018, 12960}, {2019, 2019, 13260}, {2020, 2020, 13440},
    {2021, 2021, 13620},
});

// ------------------------------------------------------------------ stages

struct WestVirginia {
  int law = 0;
  int mst = 0;        // filing-status code
  double sep = 1;     // 2 for a separate return
  double oldded = 0;  // deduction of the aged
  double ssded = 0;   // deduction of social security benefits (2020-2021)
  double statax = 0;
  double famcrd = 0;  // family tax credit
};

void adjusted_gross_income(const TaxUnit& data, const FedResult& comnew, WestVirginia& w,
                           StateBlock& calc) {
  calc.agi = comnew[F::agi];
  if (in(w.law, 1982, 1986)) calc.agi = calc.agi + comnew[F::twoded];
  if (w.law >= 1984) calc.agi = calc.agi - data[U::stref];
  if (in(w.law, 1984, 1986)) calc.agi = calc.agi - comnew[F::ssagi];
  // 2020 on: a share of the taxable social security benefits, when federal
  // AGI is at most 50000 per taxpayer of the return (a dependent filer's
  // limit is a single filer's).
  if (w.law >= 2020 && to_cent(comnew[F::agi]) <= 50000 * filing_taxpayers(data)) {
    w.ssded = comnew[F::ssagi] * ssperc(w.law);
    calc.agi = calc.agi - w.ssded;
  }
}

// Up to 8000 of income per person aged 65 or over; on a joint return each
// spouse's income is his or her wages and a share of the rest. A person
// whose income is below 0 (losses) has nothing to deduct: the deduction
// never adds to income.
double up_to_8000(double income) { return max(min(income, 8000.0), 0.0); }

void aged_deduction(const TaxUnit& data, const FedResult& comnew, WestVirginia& w,
                    StateBlock& calc) {
  const double total = comnew[F::ti] + comnew[F::ssagi];
  const int nold = static_cast<int>(data[U::nold]);
  w.oldded = 0;
  if (nold == 1) {
    if (w.mst == 2) {
      w.oldded = up_to_8000(data[U::swages] +
                            S(0.5f) * (total - data[U::pwages] - comnew[F::ssagi]) +
                            comnew[F::ssagi] + data[U::pensions]);
    } else {
      w.oldded = up_to_8000(comnew[F::ti]);
    }
  } else if (nold == 2) {
    const double rest = 0.5 * (total - data[U::wages]);
    const double first = rest + data[U::pwages];
    const double second = rest + data[U::swages];
    w.oldded = up_to_8000(first) + up_to_8000(second);
  }
  // 2020-2021: reduced by the deduction of social security benefits (W. Va.
  // Code 11-21-12(c)(8) and (9)), so that the unit has the larger of the
  // two, not both. The input does not say whose the benefits are: the
  // return's deduction of benefits reduces the return's of the aged.
  w.oldded = max(w.oldded - w.ssded, 0.0);
  calc.agi = max(calc.agi - w.oldded, 0.0);
}

double exemptions(const TaxUnit& data, const FedResult& comnew, const WestVirginia& w) {
  double exemp = xmp(w.law) * comnew[F::exemps];
  if (w.law >= 1987) {
    if (w.mst == 5) exemp = exemp + xmp(w.law);
    if (data[U::depfiler] > 0) exemp = 500;
  }
  return exemp;
}

// The schedule tax: through 1986 a couple's income split in two; from 1987
// a separate filer pays half the tax on twice the income.
void schedule_tax(Run& run, const TaxUnit& data, WestVirginia& w, StateBlock& calc) {
  const bool hoh = w.mst == 4 || w.mst == 7;
  if (w.law <= 1986) {
    Table table = tab77;
    if (w.law == 1983) table = hoh ? Table(tab83h) : Table(tab83);
    if (w.law >= 1984) table = hoh ? Table(tab84h) : Table(tab84);
    const bool split = w.mst == 2 || w.mst == 5;
    const double taxy = split ? calc.taxinc / 2 : calc.taxinc;
    const double tax = look(run, table, taxy, 1, 0, calc.rt, data);
    w.statax = split ? 2 * tax : tax;
  } else {
    const double taxy = w.sep * calc.taxinc;
    w.statax = look(run, tab87, taxy, 1, 0, calc.rt, data) / w.sep;
  }
  if (in(w.law, 1983, 1985) && to_cent(calc.taxinc) > 10000 * data[U::txp]) {
    w.statax = w.statax * surtax(w.law);
  }
}

// From 2007: the tax of a family at or below the income limit of its size is
// forgiven (half of it in 2007); above the limit the share forgiven falls
// by 10 points (5 in 2007) per 300 of income (150 for a separate filer).
void family_tax_credit(const TaxUnit& data, const FedResult& comnew, WestVirginia& w,
                       const StateBlock& calc) {
  w.famcrd = 0;
  const int n = static_cast<int>(comnew[F::exemps]);
  if (w.law < 2007 || w.statax <= 0 || n <= 0 || data[U::depfiler] > 0) return;
  const double fcpn = (*fcp[static_cast<std::size_t>(min(n, 8) - 1)])(w.law);
  const double limit = fcpn / w.sep;
  if (calc.agi <= limit) {
    w.famcrd = w.law == 2007 ? S(0.5f) * w.statax : w.statax;
  } else if (w.law == 2007) {
    w.famcrd = w.statax * S(0.01f) * max(50 - 5 * (calc.agi - limit) / (300 / w.sep), 0.0);
  } else {
    w.famcrd = w.statax * S(0.01f) * max(100 - 10 * (calc.agi - limit) / (300 / w.sep), 0.0);
  }
  w.statax = max(w.statax - w.famcrd, 0.0);
}

// From 2008: property tax above 4 percent of income, at most 1000, for a
// unit below the income limit of its size; refundable.
double homestead_credit(const TaxUnit& data, const FedResult& comnew, const WestVirginia& w) {
  if (w.law < 2008) return 0;
  const double income = credit_income(data[U::gssi] + comnew[F::agi] - comnew[F::ssagi]);
  double limit = pbase(w.law) + pdep(w.law) * data[U::depx];
  if (w.mst == 2) limit = limit + pdep(w.law);
  if (comnew[F::agi] >= limit) return 0;
  return min(1000.0, max(data[U::proptax] - S(0.04f) * income, 0.0));
}

}  // namespace

double wvtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  WestVirginia w;
  w.law = law;
  w.mst = static_cast<int>(data[U::mstat]);
  w.sep = w.mst == 3 || w.mst == 6 ? 2 : 1;
  calc.rt = 0;
  adjusted_gross_income(data, comnew, w, calc);
  aged_deduction(data, comnew, w, calc);
  if (law <= 1986) {
    calc.stded = min(S(0.1f) * max(calc.agi, 0.0), 1000.0);
    calc.xitded = comnew[F::cded] * (comnew[F::deduc] - data[U::othded]);
  } else {
    calc.stded = 0;
    calc.xitded = 0;
  }
  const double deduction = max(calc.stded, calc.xitded);
  calc.exemp = exemptions(data, comnew, w);
  calc.taxinc = max(calc.agi - deduction - calc.exemp, 0.0);
  // Earned income of a low-income unit is exempt.
  if (law >= 1997 && to_cent(comnew[F::agi]) <= 10000 / w.sep) {
    calc.taxinc = max(calc.taxinc - min(10000 / w.sep, comnew[F::earny]), 0.0);
  }
  schedule_tax(run, data, w, calc);
  family_tax_credit(data, comnew, w, calc);
  calc.pcred = homestead_credit(data, comnew, w);
  w.statax = w.statax - calc.pcred;
  calc.credit = w.famcrd + calc.pcred;
  return w.statax;
}

}  // namespace vorpel
