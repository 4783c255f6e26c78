// Maryland income tax (state code 21), without the county income tax:
// federal adjusted gross income less Maryland's subtractions (child care
// expenses, the pension exclusion, taxable social security, the
// unemployment compensation of 2020-2021, the two-income subtraction); a
// percentage standard deduction within a floor and a ceiling or the federal
// itemized deductions less state income tax; exemptions per
// person that shrink at high income from 2008; the graduated schedule of the
// era; earned income credits (one of them refundable), the child care
// credit (partly refundable from 2019) and the poverty-level credit.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/care.h"
#include "federal/eitc.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/itemized_limit_index.h"
#include "state/states.h"
#include "state/statax.h"

namespace vorpel {

namespace {

// ------------------------------------------------------------ tables

// Exemption per person.
constexpr YearTable<1977, 2021> xmp("xmp", {
    {1977, 1986, 800},
    {1987, 1988, 1000},
    {1989, 1989, 1100},
    {1990, 1997, 1200},
    {1998, 1998, 1750},
    {1999, 2000, 1850},
    {2001, 2001, 2100},
    {2002, 2007, 2400},
    {2008, 2021, 3200},
});

// Pension exclusion ceiling per aged person.
constexpr YearTable<1977, 2021> pex("pex", {
    {1977, 1977, 3200},  {1978, 1978, 5200},  {1979, 1979, 5700},  {1980, 1980, 6400},
    {1981, 1981, 7400},  {1982, 1982, 8700},  {1983, 1985, 8500},  {1986, 1986, 8600},
    {1987, 1987, 9100},  {1988, 1988, 9500},  {1989, 1989, 10100}, {1990, 1990, 10800},
    {1991, 1991, 11800}, {1992, 1992, 12300}, {1993, 1993, 13100}, {1994, 1994, 13600},
    {1995, 1995, 13800}, {1996, 1996, 14400}, {1997, 1997, 15000}, {1998, 1998, 15900},
    {1999, 1999, 16100}, {2000, 2000, 16500}, {2001, 2001, 17300}, {2002, 2002, 18500},
    {2003, 2003, 19900}, {2004, 2004, 20700}, {2005, 2005, 21500}, {2006, 2006, 22600},
    {2007, 2007, 23600}, {2008, 2008, 24000}, {2009, 2009, 24500}, {2010, 2010, 26100},
    {2011, 2011, 26300}, {2012, 2012, 27100}, {2013, 2013, 27800}, {2014, 2014, 29000},
    {2015, 2015, 29200}, {2016, 2016, 29400}, {2017, 2017, 29900}, {2018, 2018, 30600},
    {2019, 2019, 31100}, {2020, 2020, 33100}, {2021, 2021, 34300},
});

// Index of the threshold (100000 in 1991) above which the itemized
// deductions follow the federal limited amount.
constexpr YearTable<1992, 2012> aif92("aif92", {
    {1992, 1992, 1.0525}, {1993, 1993, 1.084},  {1994, 1994, 1.118},  {1995, 1995, 1.147},
    {1996, 1996, 1.1795}, {1997, 1997, 1.212},  {1998, 1998, 1.245},  {1999, 1999, 1.266},
    {2000, 2000, 1.2895}, {2001, 2001, 1.3295}, {2002, 2002, 1.373},  {2003, 2003, 1.395},
    {2004, 2004, 1.427},  {2005, 2005, 1.4595}, {2006, 2006, 1.505},  {2007, 2007, 1.564},
    {2008, 2008, 1.5995}, {2009, 2009, 1.668},  {2010, 2011, 1.6955}, {2012, 2012, 1.7365},
});

// Index of the thresholds of 2013 (250000 for a single return).
constexpr const auto& aif13 = itmlim::aif13;

// Standard deduction floor and ceiling of 2019 on, for a single return
// (stds) and for a joint or head-of-household return (stdm).
struct Limits {
  double floor;
  double ceiling;
};
struct StandardLimits {
  Limits stds;
  Limits stdm;
};
constexpr YearTable<2019, 2021, StandardLimits> stdlim("stds/stdm", {
    {2019, 2019, {{1500, 2250}, {3050, 4550}}},
    {2020, 2020, {{1550, 2300}, {3100, 4650}}},
    {2021, 2021, {{1550, 2350}, {3100, 4700}}},
});

// Refundable earned income credit: share of the federal credit.
constexpr YearTable<1998, 2021> eicr("eicr", {
    {1998, 1999, 0.10}, {2000, 2000, 0.15},  {2001, 2002, 0.16}, {2003, 2003, 0.18},
    {2004, 2007, 0.20}, {2008, 2014, 0.25},  {2015, 2015, 0.255}, {2016, 2016, 0.26},
    {2017, 2017, 0.27}, {2018, 2019, 0.28},  {2020, 2021, 0.45},
});

// Poverty level: the first person and each further person.
struct Poverty {
  double pov1;
  double pov2;
};
constexpr YearTable<1997, 2021, Poverty> poverty("pov1/pov2", {
    {1997, 1997, {7890, 2720}},  {1998, 1998, {8050, 2800}},  {1999, 1999, {8240, 2820}},
    {2000, 2000, {8350, 2900}},  {2001, 2001, {8590, 3020}},  {2002, 2002, {8860, 3080}},
    {2003, 2003, {8980, 3140}},  {2004, 2004, {9310, 3180}},  {2005, 2005, {9570, 3260}},
    {2006, 2006, {9800, 3400}},  {2007, 2007, {10210, 3480}}, {2008, 2008, {10400, 3600}},
    {2009, 2010, {10830, 3740}}, {2011, 2011, {10890, 3820}}, {2012, 2012, {11170, 3960}},
    {2013, 2013, {11490, 4020}}, {2014, 2014, {11670, 4060}}, {2015, 2015, {11770, 4160}},
    {2016, 2016, {11880, 4220}}, {2017, 2017, {12060, 4180}}, {2018, 2018, {12140, 4320}},
    {2019, 2019, {12490, 4420}}, {2020, 2020, {12760, 4480}}, {2021, 2021, {12880, 4540}},
});

// Exemption per person from 2008 by federal adjusted gross income: the
// income above which a band begins for single and separate returns and for
// the others, and the amount per person in 2008-2011 and in 2012-2021. The
// bands reach the personal and dependent exemptions only, not the
// additional ones of the aged and blind.
struct ExemptionBand {
  double above_single;
  double above_other;
  double per08;
  double per12;
};
constexpr ExemptionBand exemption_bands[] = {
    {100000, 150000, 2400, 1600},
    {125000, 175000, 1800, 800},
    {150000, 200000, 1200, 0},
    {200000, 250000, 600, 0},
};

// Bracket tables (top, rate in percent). The schedule of 1977-1991 is also
// that of 1995-2007, whose top rate changes by year.
constexpr Brackets<4> tab{{{1000, 2}, {2000, 3}, {3000, 4}, {kOpenTop, 5}}};
// 1992-1994: single and separate returns, all others.
constexpr Brackets tb92s{{{1000, 2}, {2000, 3}, {3000, 4}, {100000, 5}, {kOpenTop, 6}}};
constexpr Brackets tb92m{{{1000, 2}, {2000, 3}, {3000, 4}, {150000, 5}, {kOpenTop, 6}}};
// 2008-2011: single and separate returns and dependent filers, all others.
constexpr Brackets<8> tbase8s{{{1000, 2},
                                         {2000, 3},
                                         {3000, 4},
                                         {150000, 4.75},
                                         {300000, 5},
                                         {500000, 5.25},
                                         {1000000, 5.5},
                                         {kOpenTop, 6.25}}};
constexpr Brackets<8> tbase8m{{{1000, 2},
                                         {2000, 3},
                                         {3000, 4},
                                         {200000, 4.75},
                                         {350000, 5},
                                         {500000, 5.25},
                                         {1000000, 5.5},
                                         {kOpenTop, 6.25}}};
// 2012-2021: single and separate returns and dependent filers, all others.
constexpr Brackets tbas12s{{{1000, 2},      {2000, 3},    {3000, 4},      {100000, 4.75},
                            {125000, 5},    {150000, 5.25}, {250000, 5.5}, {kOpenTop, 5.75}}};
constexpr Brackets tbas12m{{{1000, 2},      {2000, 3},    {3000, 4},      {150000, 4.75},
                            {175000, 5},    {225000, 5.25}, {300000, 5.5}, {kOpenTop, 5.75}}};

// Top rate of the schedule of 1995-2007.
constexpr YearTable<1995, 2007> top95("top rate 1995-2007", {
    {1995, 1997, 5},
    {1998, 1998, 4.875},
    {1999, 2000, S(4.85f)},
    {2001, 2001, S(4.8f)},
    {2002, 2007, 4.75},
});

static_assert(tops_rise(tab) && tops_rise(tb92s) && tops_rise(tb92m) && tops_rise(tbase8s) &&
              tops_rise(tbase8m) && tops_rise(tbas12s) && tops_rise(tbas12m));

// ------------------------------------------------------------ stages

// The working values the stages share.
struct Maryland {
  int law = 0;
  int mst = 0;          // filing-status code
  int sep = 1;          // 2 for a separate return
  double phas92 = 0;    // income above which the itemized deductions follow the federal limit
  double chexp = 0;     // child care subtraction
  double uisub = 0;     // unemployment compensation subtracted
  double penexc = 0;    // pension exclusion
  double deduc = 0;     // deduction taken
  double base = 0;      // tax before credits
  double statax = 0;    // tax after the credits applied so far
  double refcr = 0;     // refundable earned income credit
  double fagim = 0;     // federal income limit of the refundable child care credit
};

void setup(const TaxUnit& data, Maryland& m) {
  m.mst = static_cast<int>(data[U::mstat]);
  m.sep = m.mst == 3 || m.mst == 6 ? 2 : 1;
  m.phas92 = 100000.0 / m.sep;
  if (in(m.law, 1992, 2012)) m.phas92 = 100000 * aif92(m.law) / m.sep;
  if (in(m.law, 2013, 2017)) {
    m.phas92 = 250000 * aif13(m.law) * filing(m.mst, 1.0f, 1.2f, 1.1f, 0.6f);
  }
}

// The two-income subtraction of a married couple filing jointly with a
// positive federal income: the smaller of the cap and each spouse's income
// less half of the shared subtractions (the pension exclusion of a couple
// with one aged spouse charged wholly to the second spouse).
void two_income_subtraction(const TaxUnit& data, const FedResult& comnew, const Maryland& m,
                            StateBlock& calc) {
  const double agi = comnew[F::agi];
  const double agih = 0.5 * (agi - data[U::wages]) + data[U::pwages];
  const double agiw = 0.5 * (agi - data[U::wages]) + data[U::swages];
  const double subtr = data[U::stref] + m.penexc + m.chexp + comnew[F::ssagi] + m.uisub;
  double twoh = std::max(agih - 0.5 * subtr, 0.0);
  double twow = std::max(agiw - 0.5 * subtr, 0.0);
  if (data[U::nold] == 1 && m.penexc > 0) {
    const double shared = data[U::stref] + m.chexp + comnew[F::ssagi] + m.uisub;
    twoh = std::max(agih - 0.5 * shared, 0.0);
    twow = std::max(agiw - 0.5 * shared - m.penexc, 0.0);
  }
  double twoear = 0;
  if (m.law >= 1992 && agih * agiw > 0) {
    double cap = 1200;
    if (m.law <= 1994 && to_cent(agi) > 150000) cap = 1000;
    if (m.law == 1998) cap = 1154;
    twoear = std::min({cap, twoh, twow});
  }
  calc.agi = std::max(calc.agi - twoear, 0.0);
}

// 2020-2021: the unemployment compensation in federal adjusted gross income
// is subtracted when that income is less than 75000 (single and separate
// returns, dependent filers) or 100000 (joint, head of household, surviving
// spouse): the RELIEF Act of 2021, for those two years only (a later year
// taxes it).
double unemployment_subtraction(const Run& run, const FedResult& comnew, Maryland& m) {
  m.uisub = 0;
  if (!in(m.law, 2020, 2021) || later_than_coded_law(run)) return 0;
  const bool joint_limit = m.mst == 2 || m.mst == 5 || m.mst == 4 || m.mst == 7;
  if (to_cent(comnew[F::agi]) < (joint_limit ? 100000 : 75000)) m.uisub = comnew[F::untax];
  return m.uisub;
}

// Maryland adjusted gross income, in the order of the law.
void adjusted_gross_income(Run& run, const TaxUnit& data, const FedResult& comnew, Maryland& m,
                           StateBlock& calc) {
  const int law = m.law;
  const double txp = data[U::txp];
  calc.agi = comnew[F::agi] - data[U::stref];

  // Care expenses of at most two children under 13, as the federal credit
  // counts them (Tax-General 10-208; line 6 of Form 2441): up to the dollar
  // limit and the earned income of each spouse, none for a married person
  // filing separately.
  const double chnum = std::min(data[U::dep13], 2.0);
  if (law == 1977) {
    m.chexp = 0;
  } else {
    m.chexp = care_expenses_up_to(data, comnew, m.mst == 2, law,
                                  (law <= 2002 ? 2400 : 3000) * chnum);
  }
  calc.agi = calc.agi - m.chexp;

  const double penmax = std::max(data[U::nold] * pex(law) - data[U::gssi], 0.0);
  m.penexc = twn(run, data[U::pensions] + data[U::othpens], 0, penmax);
  calc.agi = calc.agi - m.penexc;

  if (law >= 1985) calc.agi = calc.agi - comnew[F::ssagi];
  calc.agi = calc.agi - unemployment_subtraction(run, comnew, m);
  if (law <= 1986) {
    calc.agi = calc.agi + 0.5 * std::max(comnew[F::pref] - 10000 * txp, 0.0);
    calc.agi = calc.agi + divexc(data, comnew, law);
  }
  if (law == 1980) calc.agi = calc.agi - twn(run, data[U::intrec], 0, 200 * txp);
  if (in(law, 1980, 1986)) calc.agi = calc.agi - std::min(comnew[F::polcon], 50 * txp);
  if (in(law, 1982, 1986)) calc.agi = calc.agi + comnew[F::twoded];
  if (m.mst == 2 && comnew[F::agi] > 0) two_income_subtraction(data, comnew, m, calc);
  if (law >= 1984) calc.agi = calc.agi - xjobs(data, law);

  // Capital gains (Tax-General 10-207, 1987 to 1991): a share of the net
  // capital gain, the net long-term gain less a net short-term loss.
  const double fullcg = comnew[F::fullcg];
  const double ncg = net_capital_gain(data);
  if (in(law, 1987, 1990) && ncg > 0) calc.agi = calc.agi - S(0.4f) * ncg;
  if (law == 1991 && ncg > 0) {
    const bool joint = m.mst == 2;
    const double a = std::min(S(0.3f) * ncg, joint ? 15000.0 : 7500.0);
    const double b = 0.5 * std::max(0.0, comnew[F::agi] - fullcg - (joint ? 100000 : 50000));
    calc.agi = calc.agi - std::max(0.0, a - b);
  }
}

void standard_deduction(Run& run, const TaxUnit& data, const Maryland& m, StateBlock& calc) {
  const int law = m.law;
  // 1990-2018 a dependent filer has the limits of a single filer (Tax-General
  // 10-217 has no rule of its own for him).
  double txpded = in(law, 1990, 2018) ? filing_taxpayers(data) : data[U::txp];
  if (m.mst == 4 || m.mst == 7) txpded = txpded + 1;
  const double agi = calc.agi;
  if (law <= 1978) {
    calc.stded = std::min(500 * txpded, S(0.1f) * std::max(agi, 0.0));
  } else if (law <= 1986) {
    calc.stded = std::min(1500 * txpded, S(0.13f) * std::max(agi, 0.0));
  } else if (law <= 1989) {
    calc.stded = twn(run, S(0.15f) * agi, 1000 * txpded, 2000 * txpded) +
                 800 * (data[U::nold] + data[U::blnd]);
  } else if (law <= 2017) {
    calc.stded = twn(run, S(0.15f) * agi, 1500 * txpded, 2000 * txpded);
  } else if (law == 2018) {
    calc.stded = twn(run, S(0.15f) * agi, 1500 * txpded, 2250 * txpded);
  } else {
    const bool married = m.mst == 2 || m.mst == 5 || m.mst == 4 || m.mst == 7;
    const Limits& l = married ? stdlim(law).stdm : stdlim(law).stds;
    calc.stded = twn(run, S(0.15f) * agi, l.floor, l.ceiling);
  }
}

// The federal itemized deductions less the state income tax: from 2018 the
// part of it the capped federal deduction of taxes holds.
void itemized_deductions(const Run& run, const TaxUnit& data, const FedResult& comnew,
                         Maryland& m, StateBlock& calc) {
  const double deducp = comnew[F::deducp];
  const double sttax = m.law >= 2018 ? sttax_within_cap(run, data, m.sep) : data[U::sttax];
  if (m.law <= 1986) {
    calc.xitded = std::max(comnew[F::zbr], deducp - sttax);
  } else {
    calc.xitded = 0;
    if (comnew[F::cded] > 0 && deducp > 0) {
      calc.xitded = std::max(deducp - sttax, 0.0);
      // Above the threshold the federal amount after its limitation, less
      // the same share of the state income tax.
      if (in(m.law, 1991, 2017) && calc.agi > m.phas92) {
        calc.xitded = itemized_less_sttax_share(comnew, sttax);
      }
    }
  }
  m.deduc = std::max(calc.stded, calc.xitded);
}

// The exemption per person from 2008: the full amount or a reduced one (none
// at all from 2012 at the highest incomes), by federal adjusted gross income.
double exemption_per_person(const FedResult& comnew, const Maryland& m) {
  const bool single = m.mst == 1 || m.mst == 3 || m.mst == 6;
  double per = xmp(m.law);
  // An income of a band's top is within the band.
  const double agi = to_cent(comnew[F::agi]);
  for (const ExemptionBand& b : exemption_bands) {
    if (agi > (single ? b.above_single : b.above_other)) {
      per = m.law <= 2011 ? b.per08 : b.per12;
    }
  }
  return per;
}

void exemptions(const TaxUnit& data, const FedResult& comnew, const Maryland& m,
                StateBlock& calc) {
  const int law = m.law;
  if (law <= 1989) {
    calc.exemp = xmp(law) * comnew[F::exemps];
    return;
  }
  const double blage = 1000 * (data[U::blnd] + data[U::nold]);
  const double persons = data[U::depx] + data[U::txp];
  if (law <= 2007) {
    calc.exemp = xmp(law) * persons + blage;
  } else if (data[U::depfiler] >= 1) {
    calc.exemp = 0;
  } else {
    calc.exemp = exemption_per_person(comnew, m) * persons + blage;
  }
}

// Tax before credits by the schedule of the era and the filing status.
void base_tax(Run& run, const TaxUnit& data, Maryland& m, StateBlock& calc) {
  const int law = m.law;
  // Single and separate returns; from 2008 dependent filers too.
  bool single = m.mst == 1 || m.mst == 3 || m.mst == 6;
  if (law >= 2008 && data[U::depfiler] > 0) single = true;
  const double y = calc.taxinc;
  if (law <= 1991) {
    m.base = look(run, tab, y, 1, 0, calc.rt, data);
  } else if (law <= 1994) {
    m.base = look(run, single ? Table(tb92s) : Table(tb92m), y, 1, 0, calc.rt, data);
  } else if (law <= 2007) {
    std::array<Row, 4> tab9507 = tab;
    tab9507.back().value = top95(law);
    m.base = look(run, tab9507, y, 1, 0, calc.rt, data);
  } else if (law <= 2011) {
    std::array<Row, 8> tab08 = single ? tbase8s : tbase8m;
    // 2011: no bracket above 1000000; 5.5 percent above 500000.
    if (law == 2011) tab08.back().value = 5.5;
    m.base = look(run, tab08, y, 1, 0, calc.rt, data);
  } else {
    m.base = look(run, single ? Table(tbas12s) : Table(tbas12m), y, 1, 0, calc.rt, data);
  }
}

// Refundable earned income credit: the year's share of the federal credit
// above the tax, before 2018 and in 2020-2021 only with a qualifying child;
// in 2020-2021 a return without a qualifying child and without tax receives
// the federal credit up to 530 above the tax.
void refundable_earned_income_credit(const TaxUnit& data, const FedResult& comnew, Maryland& m) {
  const int law = m.law;
  const bool child = eic_children(data, law) > 0;
  const double earncr = comnew[F::earncr];
  m.refcr = 0;
  if ((in(law, 1998, 2017) && child) || in(law, 2018, 2019) || (in(law, 2020, 2021) && child)) {
    m.refcr = std::max(earncr * eicr(law) - m.base, 0.0);
  }
  if (in(law, 2020, 2021) && m.statax < 1 && !child) {
    const double cap = std::min(530.0, earncr);
    if (cap > m.base) m.refcr = cap - m.base;
  }
}

// The rate of the child care credit on the federal credit: from 2000 a rate
// that falls to 0 over an income range above a threshold.
double child_care_rate(const FedResult& comnew, Maryland& m) {
  const int law = m.law;
  const double agi = comnew[F::agi];
  const double sep = m.sep;
  if (law == 2000) {
    return S(0.001f) * std::max(250 - std::max(0.0, (agi - 30000 / sep) / (40 / sep)), 0.0);
  }
  if (in(law, 2001, 2018)) {
    return S(0.0001f) *
           std::max(3250 - std::max(0.0, (agi - 41000 / sep) / (1000 / (325 * sep))), 0.0);
  }
  if (law >= 2019) {
    if (m.mst == 2) {
      m.fagim = 75000;
      return S(0.01f) * std::max(32 - std::max(0.0, (agi - 50000) / 3000), 0.0);
    }
    m.fagim = 50000;
    return S(0.01f) * std::max(32 - std::max(0.0, (agi - 30000) / 2000), 0.0);
  }
  return 0;
}

// Poverty-level credit from 1997: 5 percent of earned income when income
// does not exceed the poverty level of the family.
double poverty_level_credit(const TaxUnit& data, const FedResult& comnew, int law) {
  if (law < 1997 || data[U::depfiler] >= 1) return 0;
  const Poverty& p = poverty(law);
  const double level = p.pov1 + (comnew[F::exemps] - 1) * p.pov2;
  if (to_cent(std::max(comnew[F::earny], comnew[F::agi])) <= level) {
    return S(0.05f) * comnew[F::earny];
  }
  return 0;
}

}  // namespace

double mdtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Maryland m;
  m.law = law;
  setup(data, m);
  adjusted_gross_income(run, data, comnew, m, calc);
  standard_deduction(run, data, m, calc);
  itemized_deductions(run, data, comnew, m, calc);
  exemptions(data, comnew, m, calc);
  calc.taxinc = std::max(calc.agi - m.deduc - calc.exemp, 0.0);
  base_tax(run, data, m, calc);

  // Nonrefundable earned income credit: half the federal credit.
  calc.earncr = law >= 1987 ? std::min(0.5 * comnew[F::earncr], m.base) : 0;
  m.statax = std::max(m.base - calc.earncr, 0.0);
  refundable_earned_income_credit(data, comnew, m);

  // Child care credit: a share of the federal credit up to the federal tax;
  // of a 2021 return, of the refundable federal credit of 2021 in full
  // (Tax-General 10-716: the credit allowed under section 21).
  const double rate = child_care_rate(comnew, m);
  const double federal_care =
      law == 2021 && care_credit_of_2021_law(data)
          ? care_credit_2021(data, comnew)
          : std::min(comnew[F::chcr], std::max(comnew[F::taxbc] - data[U::forgn], 0.0));
  calc.chcr = rate * federal_care;
  m.statax = std::max(m.statax - calc.chcr, 0.0);

  const double poverty_credit = poverty_level_credit(data, comnew, law);
  m.statax = std::max(m.statax - poverty_credit, 0.0);

  m.statax = m.statax - m.refcr;

  // The child care credit above the tax before credits is refunded.
  double chref = 0;
  if (law >= 2019 && to_cent(comnew[F::agi]) <= m.fagim) {
    chref = std::max(calc.chcr - m.base, 0.0);
    m.statax = m.statax - chref;
  }

  calc.credit = calc.earncr + poverty_credit + m.refcr + calc.chcr + chref;
  calc.earncr = calc.earncr + m.refcr;
  return m.statax;
}

}  // namespace vorpel
