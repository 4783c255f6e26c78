// Maine income tax (state code 20): federal adjusted gross income with
// Maine's subtractions; Maine's or the federal standard deduction, or the
// federal itemized deductions without the state income tax, phased out from
// 2016; exemptions; the tax of the year's schedule on taxable income divided
// by 1, 1.5 (head of household) or 2 (joint), multiplied back; a minimum tax
// and a tax on IRA distributions; credits (earned income, child care with a
// refundable part, elderly, energy, dependents, the elderly property tax
// credit of 1977-1988, the property tax fairness credit from 2013 and the
// sales tax fairness credit from 2016).
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <source_location>
#include <string>

#include "core/arith.h"
#include "core/stop.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"
#include "tables/deductions.h"
#include "tables/lookup.h"

namespace vorpel {

namespace {

// ------------------------------------------------------------ tables

// Exemption per person.
constexpr YearTable<1977, 2021> xmp("xmp", {
    {1977, 1977, 1000},
    {1978, 1978, 1200},
    {1979, 1987, 1000},
    {1988, 1988, 0},
    {1989, 1992, 2000},
    {1993, 1996, 2100},
    {1997, 1997, 2150},
    {1998, 1998, 2400},
    {1999, 1999, 2750},
    {2000, 2012, 2850},
    {2013, 2017, 0},
    {2018, 2018, 4150},
    {2019, 2019, 4200},
    {2020, 2021, 4300},
});

// Pension deduction per taxpayer.
constexpr YearTable<2000, 2021> pended("pended", {
    {2000, 2013, 6000},
    {2014, 2021, 10000},
});

// Maine's own standard deduction of married returns and its addition per
// aged or blind person. The law gives no amount for 2012, a year that takes
// the federal standard deduction.
using Gapped = YearTable<2003, 2017, std::optional<double>>;
constexpr Gapped stdm("stdm", {
    {2003, 2003, 7950},
    {2004, 2004, 8150},
    {2005, 2005, 8300},
    {2006, 2006, 8600},
    {2007, 2007, 8900},
    {2008, 2008, 9100},
    {2009, 2009, 9500},
    {2010, 2010, 9550},
    {2011, 2011, 9650},
    {2012, 2012, std::nullopt},
    {2013, 2013, 10150},
    {2014, 2014, 12400},
    {2015, 2015, 12600},
    {2016, 2017, 23200},
});
constexpr Gapped old("old", {
    {2003, 2006, 1000},
    {2007, 2008, 1050},
    {2009, 2010, 1100},
    {2011, 2011, 1150},
    {2012, 2012, std::nullopt},
    {2013, 2014, 1200},
    {2015, 2017, 1250},
});

// The amount of a gapped table; a year without one is a reported failure.
double given(const Gapped& t, int year,
             std::source_location where = std::source_location::current()) {
  const std::optional<double>& v = t(year, where);
  if (!v) {
    throw Fault(std::string("year table ") + t.name() + ": no amount for year " +
                    std::to_string(year),
                where);
  }
  return *v;
}

// Addition per aged or blind person of single and head-of-household returns.
constexpr YearTable<2016, 2017> olds("olds", {
    {2016, 2017, 1550},
});

// Ceiling of itemized deductions.
constexpr YearTable<2013, 2021> xitd("xitd", {
    {2013, 2013, 27500},
    {2014, 2014, 27950},
    {2015, 2015, 28350},
    {2016, 2016, 28450},
    {2017, 2017, 28600},
    {2018, 2018, 29050},
    {2019, 2019, 29550},
    {2020, 2020, 30050},
    {2021, 2021, 30400},
});

// Index of the phase-out thresholds.
constexpr YearTable<2018, 2021> xmp18("xmp18", {
    {2018, 2018, 1},
    {2019, 2019, 1.018},
    {2020, 2020, 1.03625},
    {2021, 2021, 1.048125},
});

// Bracket scales.
constexpr YearTable<1993, 2012> aif93("aif93", {
    {1993, 2001, 1.0375},
    {2002, 2002, 1.05},
    {2003, 2003, 1.0625},
    {2004, 2004, 1.0875},
    {2005, 2005, 1.125},
    {2006, 2006, 1.1375},
    {2007, 2007, 1.1875},
    {2008, 2008, 1.2125},
    {2009, 2009, 1.2625},
    {2010, 2010, 1.2375},
    {2011, 2011, 1.25},
    {2012, 2012, 1.275},
});
constexpr YearTable<2017, 2021> aif17("aif17", {
    {2017, 2017, 1},
    {2018, 2018, 1.015},
    {2019, 2019, 1.035},
    {2020, 2020, 1.052},
    {2021, 2021, 1.063},
});

// Share of the federal earned income credit.
constexpr YearTable<2000, 2021> eicr("eicr", {
    {2000, 2002, 0.05},
    {2003, 2005, 0.0492},
    {2006, 2008, 0.05},
    {2009, 2010, 0.04},
    {2011, 2019, 0.05},
    {2020, 2020, 0.12},
    {2021, 2021, 0.20},
});

// Child care credit share of the federal credit.
constexpr YearTable<1977, 2021> child("child", {
    {1977, 1985, 0.15},
    {1986, 1986, 0.16},
    {1987, 1987, 0.20},
    {1988, 2002, 0.25},
    {2003, 2005, 0.215},
    {2006, 2021, 0.25},
});

// Household income limit of the elderly property tax credit, by number of
// taxpayers 1 and 2.
constexpr YearTable<1977, 1994, std::array<double, 2>> hylim("hylim", {
    {1977, 1977, {4500, 5000}},
    {1978, 1980, {5000, 6000}},
    {1981, 1981, {5600, 6700}},
    {1982, 1984, {6200, 7400}},
    {1985, 1987, {7400, 9200}},
    {1988, 1994, {0, 0}},
});

// 1988 elderly property tax credit by household income: the top of each band
// for one and for two taxpayers, the cap and the share of the property tax.
struct Band88 {
  double top1, top2, cap, share;
};
constexpr Band88 pcr88[] = {
    {6800, 8100, 400, 1},
    {7000, 8500, 300, 0.75},
    {7200, 8800, 200, 0.5},
    {7400, 9200, 100, 0.25},
};

// Sales tax fairness credit: income threshold by status class 1 single,
// 2 head of household, 3 joint; maximum credit by exemptions 1, 2, 3, 4 or
// more.
constexpr YearTable<2016, 2021, std::array<double, 3>> sft("sft", {
    {2016, 2016, {20000, 30000, 40000}},
    {2017, 2017, {20050, 30100, 40100}},
    {2018, 2018, {20350, 30550, 40750}},
    {2019, 2019, {20750, 31100, 41500}},
    {2020, 2020, {21100, 31650, 42200}},
    {2021, 2021, {21350, 32000, 42700}},
});
constexpr YearTable<2016, 2021, std::array<double, 4>> sfcr("sfcr", {
    {2016, 2016, {100, 140, 160, 180}},
    {2017, 2019, {125, 175, 200, 225}},
    {2020, 2020, {125, 180, 205, 230}},
    {2021, 2021, {130, 180, 205, 235}},
});

// Ceiling of the 1988 credit on earned income by filing code 1 to 7.
constexpr std::array<double, 7> std88{60, 100, 50, 88, 100, 50, 88};

// 1988 personal credit by Maine income: single (codes 1, 3, 6), head of
// household (codes 4, 7) and other returns.
constexpr Row sxmp[] = {{20000, 55}, {25000, 65}, {kOpenTop, 30}};
constexpr Row hxmp[] = {{30000, 55}, {37500, 65}, {kOpenTop, 30}};
constexpr Row mxmp[] = {{40000, 55}, {50000, 65}, {kOpenTop, 30}};
static_assert(thresholds_rise(sxmp));
static_assert(thresholds_rise(hxmp));
static_assert(thresholds_rise(mxmp));

// Bracket schedules (top, rate in percent). 1977-1987 take the tops of tab77
// with the rates of their year.
constexpr Brackets tab77{{{2000, 1},  {4000, 2},  {6000, 4},  {8000, 6},
                          {10000, 7}, {15000, 8}, {25000, 9}, {kOpenTop, 10}}};
constexpr YearTable<1977, 1987, std::array<double, 8>> rates77("rates 1977-1987", {
    {1977, 1977, {1, 2, 4, 6, 7, 8, 9, 10}},
    {1978, 1978, {1, 2, 3.5, 6, 7, 8, S(9.1f), 10}},
    {1979, 1982, {1, 2, 3, 6, 7, 8, S(9.2f), 10}},
    {1983, 1983, {1, 2, 3, S(5.85f), S(6.85f), S(7.96f), S(9.16f), 10}},
    {1984, 1984, {1, S(1.975f), S(2.95f), 5.75, S(6.85f), S(7.92f), S(9.14f), 10}},
    {1985, 1985, {1, 2, S(2.9f), S(5.6f), 6.75, S(7.88f), S(9.1f), 10}},
    {1986, 1986, {1, 2, S(2.85f), S(5.45f), S(6.7f), S(7.84f), S(9.08f), 10}},
    {1987, 1987, {1, 2, S(2.8f), S(5.3f), S(6.65f), S(7.82f), S(9.05f), 10}},
});
constexpr Brackets tab88{{{6000, 2}, {10000, 4}, {16250, 6}, {kOpenTop, 8}}};
constexpr Brackets tab89{{{4000, 2}, {8000, 4.5}, {16000, 7}, {kOpenTop, 8.5}}};
constexpr Brackets tab91{{{4150, 2.1}, {8250, 4.725}, {16500, 7.35}, {37500, 8.925},
                          {kOpenTop, 9.89}}};
constexpr Brackets tab93{{{4000, 2}, {8000, 4.5}, {16000, 7}, {kOpenTop, 8.5}}};
constexpr Brackets tab13{{{5200, 0}, {20900, 6.5}, {kOpenTop, 7.95}}};
constexpr Brackets tab16{{{21050, 5.8}, {37500, 6.75}, {kOpenTop, 7.15}}};
constexpr Brackets tab17{{{21100, 5.8}, {50000, 6.75}, {kOpenTop, 7.15}}};
static_assert(tops_rise(tab77));
static_assert(tops_rise(tab88));
static_assert(tops_rise(tab89));
static_assert(tops_rise(tab91));
static_assert(tops_rise(tab93));
static_assert(tops_rise(tab13));
static_assert(tops_rise(tab16));
static_assert(tops_rise(tab17));

// ------------------------------------------------------------ the routine

struct Maine {
  int law = 0;
  int mst = 0;     // filing-status code
  int sep = 1;     // 2 for a separate return (codes 3 and 6)
  int txp = 1;     // taxpayers, counted 1 to 2
  double texp = 1;   // income divisor: 1.5 head of household, 2 joint
  double deduc = 0;  // the deduction taken
  double tax = 0;
  double chcrr = 0;  // refundable part of the child care credit
  int nexem = 0;     // exemptions of the federal return
  double ptfc = 0;   // property tax fairness credit
  double stfc = 0;   // sales tax fairness credit
};

bool single_group(int mst) { return mst == 1 || mst == 4 || mst == 7; }
bool joint(int mst) { return mst == 2 || mst == 5; }
bool separate(int mst) { return mst == 3 || mst == 6; }
bool head(int mst) { return mst == 4 || mst == 7; }

void setup(Run& run, Maine& w, const TaxUnit& data) {
  w.mst = static_cast<int>(data[U::mstat]);
  w.sep = separate(w.mst) ? 2 : 1;
  w.txp = static_cast<int>(twn(run, data[U::txp], 1, 2));
  w.texp = head(w.mst) ? 1.5 : joint(w.mst) ? 2 : 1;
}

// Maine adjusted gross income: federal AGI less the state income tax refund,
// the wages of the jobs credit, taxable social security and a pension
// deduction; 1981 also its own dividend and interest exclusion.
void adjusted_gross_income(Maine& w, const TaxUnit& data, const FedResult& comnew,
                           StateBlock& calc) {
  const int law = w.law;
  calc.agi = comnew[F::agi];
  if (law >= 1979) calc.agi = calc.agi - data[U::stref];
  if (law >= 1981) calc.agi = calc.agi - xjobs(data, law);
  if (law == 1981) {
    calc.agi = calc.agi + divexc(data, comnew, law) -
               std::min(data[U::dividends], 100 * data[U::txp]);
  }
  if (law >= 1984) calc.agi = calc.agi - comnew[F::ssagi];
  if (law >= 2000) {
    calc.agi = calc.agi - std::min(data[U::othpens] + data[U::pensions],
                                   std::max(w.txp * pended(law) - data[U::gssi], 0.0));
  }
}

void standard_deduction(Run& run, Maine& w, const TaxUnit& data, const FedResult& comnew,
                        StateBlock& calc) {
  const int law = w.law;
  const int mst = w.mst;
  const double sep = w.sep;
  calc.stded = 0;
  if (law <= 1982) {
    calc.stded = single_group(mst) ? twn(run, S(0.16f) * calc.agi, 1700, 2400)
                                   : twn(run, S(0.16f) * calc.agi, 2100 / sep, 2800 / sep);
  } else if (law <= 1987) {
    if (single_group(mst)) calc.stded = twn(run, S(0.16f) * calc.agi, 1700, 2500);
    if (joint(mst)) calc.stded = twn(run, S(0.16f) * calc.agi, 2100, 2900);
    if (separate(mst)) calc.stded = twn(run, S(0.16f) * calc.agi, 1100, 1400);
  } else if (law >= 1989) {
    // The federal standard deduction of the unit, also when the federal
    // return itemizes: an itemizer may take Maine's standard deduction.
    calc.stded = comnew[F::zbrst];
    const double aged_blind = data[U::blnd] + data[U::nold];
    if ((in(law, 2003, 2011) || in(law, 2013, 2017)) && (joint(mst) || separate(mst))) {
      calc.stded = given(old, law) * aged_blind + given(stdm, law) / sep;
    }
    if (in(law, 2016, 2017)) {
      // Section 63 with Maine's basic amounts: a dependent filer's at most
      // the federal limit of a dependent.
      const double single = dependent_limited_basic(data, comnew, law, 11600);
      if (head(mst)) calc.stded = olds(law) * aged_blind + 17400;
      if (mst == 1) calc.stded = olds(law) * aged_blind + single;
    }
  }
}

// Federal itemized deductions without the state income tax (from 2013 the
// share of it left after the federal limitation; from 2018 of the part of it
// the capped federal deduction of taxes holds), within a ceiling; the
// deduction is the larger of these and the standard deduction.
void itemized_deductions(const Run& run, Maine& w, const TaxUnit& data,
                         const FedResult& comnew, StateBlock& calc) {
  w.deduc = calc.stded;
  if (!(comnew[F::cded] > 0 && comnew[F::deducp] > 0)) return;
  const double sttax = data[U::sttax];
  if (w.law <= 2012) {
    calc.xitded = std::max(comnew[F::deduc] - sttax, 0.0);
    // 1988: only the part above the unit's federal standard deduction
    // without the additions for age and blindness: the basic amount, on
    // which the standard credit (2 percent, at most 60 / 100 / 50 / 88) is
    // built for every filer, aged or not.
    if (w.law == 1988) {
      const int nfile = static_cast<int>(filing(w.mst, 1, 2, 3, 2));
      const double basic = std::min(comnew[F::zbrst], fed::zbrack(nfile, 1988) / w.sep);
      calc.xitded = std::max(calc.xitded - basic, 0.0);
    }
  } else {
    const double held = w.law >= 2018 ? sttax_within_cap(run, data, w.sep) : sttax;
    const double share = held - (comnew[F::deducp] - comnew[F::deduc]) * held / comnew[F::deducp];
    calc.xitded = std::min(xitd(w.law), std::max(comnew[F::deduc] - share, 0.0));
  }
  w.deduc = std::max(calc.xitded, calc.stded);
}

void deduction_phaseout(Maine& w, const TaxUnit& data, const StateBlock& calc) {
  const int law = w.law;
  if (in(law, 2016, 2017)) {
    double phased;
    double thrsh;
    if (head(w.mst)) {
      phased = 105000;
      thrsh = 112500;
    } else {
      phased = std::max(data[U::txp], 1.0) * 70000;
      thrsh = std::max(data[U::txp], 1.0) * 75000;
    }
    if (calc.agi > phased) {
      w.deduc = std::max(w.deduc - (calc.agi - phased) * w.deduc / thrsh, 0.0);
    }
  } else if (law >= 2018) {
    const double phased = filing(w.mst, 80000, 160000, 120000, 80000) * xmp18(law);
    if (calc.agi >= phased) {
      const double xl4 = filing(w.mst, 75000, 150000, 112500, 75000);
      w.deduc = w.deduc * (1 - std::min(1.0, (calc.agi - phased) / xl4));
    }
  }
}

void exemptions(const Maine& w, const TaxUnit& data, const FedResult& comnew, StateBlock& calc) {
  const int law = w.law;
  if (law <= 2012) {
    calc.exemp = xmp(law) * comnew[F::exemps];
  } else if (law <= 2017) {
    calc.exemp = comnew[F::amex];
  } else {
    calc.exemp = w.txp * xmp(law);
    const double phasex = filing(w.mst, 266700, 320000, 293350, 160000) * xmp18(law);
    if (calc.agi > phasex) {
      calc.exemp = calc.exemp * (1 - std::min(1.0, (calc.agi - phasex) / (125000.0 / w.sep)));
    }
    if (dependent_without_own_exemption(data, law)) calc.exemp = 0;
  }
}

// The schedule's tax of taxable income divided by texp, times texp.
void bracket_tax(Run& run, Maine& w, const TaxUnit& data, StateBlock& calc) {
  const int law = w.law;
  std::array<Row, 8> tab{};  // the working table of 1977-1987
  Table schedule;
  double aif = 1;
  if (law <= 1987) {
    const std::array<double, 8>& rates = rates77(law);
    for (std::size_t i = 0; i < tab.size(); ++i) tab[i] = {tab77[i].bound, rates[i]};
    schedule = tab;
  } else if (law == 1988) {
    schedule = tab88;
  } else if (law <= 1990) {
    schedule = tab89;
  } else if (law <= 1992) {
    schedule = tab91;
  } else if (law <= 2012) {
    schedule = tab93;
    aif = aif93(law);
  } else if (law <= 2015) {
    schedule = tab13;
  } else if (law == 2016) {
    schedule = tab16;
  } else {
    schedule = tab17;
    aif = aif17(law);
  }
  const double tinc = calc.taxinc / w.texp;
  w.tax = w.texp * look(run, schedule, tinc, aif, 0, calc.rt, data);
  if (in(law, 1997, 2002) && to_cent(calc.taxinc) <= 2000) w.tax = 0;
}

// Minimum tax of 2004 to 2011 (36 M.R.S. 5203-C): the exemption of joint,
// of single and head-of-household and of separate returns.
struct MinimumTaxExemption {
  double joint, single, separate;
};
constexpr YearTable<2004, 2011, MinimumTaxExemption> mtexm("Maine minimum tax exemption", {
    {2004, 2004, {49000, 35750, 24500}},
    {2005, 2011, {45000, 33750, 22500}},
});

// The Maine minimum tax of 2004 to 2011 before the regular tax comes off:
// federal alternative minimum taxable income less the exemption, which falls
// by 25 percent of that income above 150000 (joint), 112500 (single and head
// of household) or 75000 (separate); 7 percent up to 175000 (87500 separate)
// and 7.6 percent above.
double tentative_minimum_tax_2004(const Maine& w, const FedResult& comnew) {
  const MinimumTaxExemption& e = mtexm(w.law);
  const double amti = comnew[F::alminy];
  double exemption = e.single;
  double start = 112500;
  if (joint(w.mst)) {
    exemption = e.joint;
    start = 150000;
  } else if (separate(w.mst)) {
    exemption = e.separate;
    start = 75000;
  }
  exemption = std::max(exemption - 0.25 * std::max(amti - start, 0.0), 0.0);
  const double income = std::max(amti - exemption, 0.0);
  const double top = 175000.0 / w.sep;
  return 0.07 * std::min(income, top) + 0.076 * std::max(income - top, 0.0);
}

// The minimum tax and 15 percent of the federal tax on IRA distributions. The
// minimum tax is what its tentative tax passes the Maine tax by: to 1985 15
// percent of the federal minimum tax; 1986 to 1990 3 percent of federal
// alternative minimum taxable income; 1991 to 2003 (section 5203-A) 27
// percent of the federal tentative minimum tax, the federal minimum tax and
// regular tax together (after the foreign tax credit), where the federal
// minimum tax is owed; 2004 to 2011 Maine's own (section 5203-C).
void minimum_tax(Maine& w, const TaxUnit& data, const FedResult& comnew) {
  const int law = w.law;
  double mintax = 0;
  const double almtax = comnew[F::almtax];
  if (law <= 1985) {
    if (almtax > 0) mintax = S(0.15f) * std::max(almtax - comnew[F::regtax], 0.0);
  } else if (law <= 1990) {
    if (almtax > 0) mintax = std::max(S(0.03f) * comnew[F::alminy] - w.tax, 0.0);
  } else if (law <= 2003) {
    if (almtax > 0) {
      const double tentative = almtax + std::max(comnew[F::taxbc] - data[U::forgn], 0.0);
      mintax = std::max(S(0.27f) * tentative - w.tax, 0.0);
    }
  } else if (law <= 2011) {
    mintax = std::max(tentative_minimum_tax_2004(w, comnew) - w.tax, 0.0);
  }
  const double iratax = law >= 1986 ? S(0.15f) * data[U::irapen] : 0;
  w.tax = w.tax + mintax + iratax;
}

void earned_income_credit(const Maine& w, const TaxUnit& data, const FedResult& comnew,
                          StateBlock& calc) {
  const int law = w.law;
  calc.earncr = 0;
  if (law == 2020) {
    // Without a dependent under 18, a quarter of the federal credit.
    calc.earncr = data[U::dep18] < 1 ? 0.25 * comnew[F::eicme] : comnew[F::eicme] * eicr(2020);
  } else if (law >= 2000) {
    calc.earncr = comnew[F::earncr] * eicr(law);
  }
}

// Dependent credit from 2018: 300 for each dependent with a federal child
// credit (dep17) or credit for other dependents (the rest of depx), less
// 7.50 for each 1000, or part of it, of federal adjusted gross income above
// 400000 on a joint return, 200000 on any other.
double dependent_credit(const Maine& w, const TaxUnit& data, const FedResult& comnew) {
  const double credit = 300 * std::max(data[U::depx], data[U::dep17]);
  const double start = joint(w.mst) ? 400000 : 200000;
  const double steps = std::ceil(std::max(to_cent(comnew[F::agi]) - start, 0.0) / 1000);
  return std::max(credit - 7.5 * steps, 0.0);
}

void other_credits(Maine& w, const TaxUnit& data, const FedResult& comnew, StateBlock& calc) {
  const int law = w.law;
  const double depcrd = law >= 2018 ? std::min(dependent_credit(w, data, comnew), w.tax) : 0;
  const double eldcr = in(law, 1978, 2016) ? S(0.2f) * comnew[F::elder] : 0;
  const double encred = in(law, 1979, 1988) ? std::min(S(1.3f) * data[U::energy], 100.0) : 0;
  calc.chcr =
      child(law) * std::min(comnew[F::chcr], std::max(comnew[F::taxbc] - data[U::forgn], 0.0));
  w.chcrr = std::min(500.0, calc.chcr);
  const double chcrn = calc.chcr - w.chcrr;
  calc.credit = eldcr + encred + chcrn + depcrd;
  if (in(law, 2000, 2015)) calc.credit = calc.credit + calc.earncr;
}

// The elderly property tax credit of 1977-1988: property tax, or a quarter
// of the rent, up to 400 below an income limit; only for units with an aged
// or blind taxpayer. Household income is federal adjusted gross income with
// the income it leaves out, other income among it.
void elderly_property_credit(Run& run, const Maine& w, const TaxUnit& data, StateBlock& calc) {
  const int law = w.law;
  const double hy = household_income_with_other(data);
  const double limit_hy = to_cent(hy);  // the limits' side of an income
  const double nold = data[U::nold];
  const double ptax = std::max(0.25 * data[U::rentpaid], data[U::proptax]);
  calc.pcred = 0;
  if (law == 1977) {
    if (limit_hy <= hylim(1977)[w.txp - 1]) {
      calc.pcred = twn(run, ptax - S(0.1f) * std::max(hy - 3000, 0.0), 0, 400) *
                   std::min(std::max(nold, 0.0), 1.0);
    }
  } else if (law <= 1987) {
    if (limit_hy <= hylim(law)[w.txp - 1]) calc.pcred = twn(run, ptax, 0, 400);
  } else if (law == 1988 && data[U::blnd] + nold > 0) {
    for (const Band88& b : pcr88) {
      if (limit_hy <= (w.txp == 1 ? b.top1 : b.top2)) {
        calc.pcred = std::min(b.cap, b.share * ptax);
        break;
      }
    }
  }
  calc.pcred = calc.pcred * std::min(std::max(nold + data[U::blnd], 0.0), 1.0);
}

// The property tax fairness credit: the property tax and a share of the rent
// above a share of income, within caps. From 2014 the income (36 M.R.S.
// 5219-KK(1)(D)) is federal total income with all social security benefits,
// and other income as adjusted gross income counts it.
void property_tax_fairness_credit(Maine& w, const TaxUnit& data, const FedResult& comnew,
                                  const StateBlock& calc) {
  const int law = w.law;
  const double sep = w.sep;
  const bool aged = data[U::nold] > 0;
  const double income = std::max(data[U::gssi] + comnew[F::ti] + other_income(data), 0.0);
  w.nexem = static_cast<int>(comnew[F::exemps]);
  w.ptfc = 0;
  if (w.nexem <= 0 || law < 2013) return;
  const double rent = data[U::rentpaid];
  const double proptax = data[U::proptax];
  if (law == 2013) {
    const double ibase = std::max(calc.agi, 0.0);
    const double bbase = S(0.2125f) * rent + proptax;
    if (to_cent(ibase) <= 40000 && bbase > S(0.1f) * ibase) {
      const double cap = aged ? 400 / sep : 300 / sep;
      w.ptfc = std::min(cap, S(0.4f) * (bbase - S(0.1f) * ibase));
    }
  } else {
    const double bbase = S(0.1275f) * rent + proptax;
    const bool early = law <= 2017;
    const double div = early ? sep : 1;
    double bcap;
    double icap;
    if (w.mst == 1) {
      bcap = early ? 2000 : 2050;
      icap = early ? 33333 : 34167;
    } else if (w.nexem <= 2) {
      bcap = (early ? 2600 : 2650) / div;
      icap = (early ? 43333 : 44167) / div;
    } else {
      bcap = (early ? 3200 : 3250) / div;
      icap = (early ? 53333 : 54167) / div;
    }
    const double excess = std::max(std::min(bbase, bcap) - S(0.06f) * std::min(income, icap), 0.0);
    if (early) {
      w.ptfc = std::min((aged ? 900 : 600) / sep, 0.5 * excess);
    } else {
      w.ptfc = std::min(aged ? 1200.0 : 750.0, excess);
    }
  }
  if (law >= 2017 && w.sep == 2) w.ptfc = 0;
}

// The sales tax fairness credit: a maximum by exemptions, less 1 dollar per
// 50 of income above the threshold of the status class.
void sales_tax_fairness_credit(Maine& w, const TaxUnit& data, const FedResult& comnew) {
  const int law = w.law;
  w.stfc = 0;
  double tis = comnew[F::adjust] + comnew[F::agi] + data[U::gssi] - comnew[F::ssagi] -
               std::min(0.0, comnew[F::capgn]);
  if (law == 2020) tis = tis + data[U::ui] - comnew[F::untax];
  int nmst = w.mst == 1 ? 1 : head(w.mst) ? 2 : joint(w.mst) ? 3 : 0;
  if (data[U::depfiler] > 0) nmst = 0;
  if (law >= 2016 && w.nexem > 0 && nmst > 0) {
    w.stfc = std::max(sfcr(law)[std::min(w.nexem, 4) - 1] -
                          std::max(0.0, (tis - sft(law)[nmst - 1]) / 50),
                      0.0);
  }
}

// Credits of single years: 1978 renters and owners, 1987 per person, 1988
// on earned income and per return.
void further_credits(Run& run, const Maine& w, const TaxUnit& data, const FedResult& comnew,
                     StateBlock& calc) {
  const int law = w.law;
  if (law == 1987) {
    calc.credit =
        calc.credit + 9 * (data[U::depx] + data[U::txp] + data[U::nold] + data[U::blnd]);
  }
  if (law == 1978) {
    calc.credit = calc.credit + std::max(std::min(64.0, data[U::proptax]),
                                         twn(run, data[U::rentpaid], 0, 32));
  }
  if (law == 1988) {
    const int mst = w.mst;
    check_index("std", "filing code", mst, 1, 7, std::source_location::current());
    const Table personal = mst == 1 || separate(mst) ? Table(sxmp)
                           : head(mst)               ? Table(hxmp)
                                                     : Table(mxmp);
    calc.credit = calc.credit + twn(run, S(0.02f) * comnew[F::earny], 10, std88[mst - 1]) +
                  tablki(run, personal, calc.agi, data);
  }
}

}  // namespace

double metax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Maine w;
  w.law = law;
  setup(run, w, data);
  adjusted_gross_income(w, data, comnew, calc);
  standard_deduction(run, w, data, comnew, calc);
  itemized_deductions(run, w, data, comnew, calc);
  deduction_phaseout(w, data, calc);
  exemptions(w, data, comnew, calc);
  calc.taxinc = std::max(calc.agi - w.deduc - calc.exemp, 0.0);
  bracket_tax(run, w, data, calc);
  minimum_tax(w, data, comnew);
  earned_income_credit(w, data, comnew, calc);
  other_credits(w, data, comnew, calc);
  elderly_property_credit(run, w, data, calc);
  property_tax_fairness_credit(w, data, comnew, calc);
  sales_tax_fairness_credit(w, data, comnew);
  further_credits(run, w, data, comnew, calc);

  // Nonrefundable credits, then the property tax credit, to 0; the refundable
  // ones below.
  double tax = std::max(w.tax - calc.credit, 0.0);
  tax = std::max(tax - calc.pcred, 0.0);
  tax = tax - w.chcrr - w.ptfc - w.stfc;
  calc.credit = calc.credit + w.chcrr + w.ptfc + w.stfc + calc.pcred;
  if (law >= 2016) {
    tax = tax - calc.earncr;
    calc.credit = calc.credit + calc.earncr;
  }
  return tax;
}

}  // namespace vorpel
