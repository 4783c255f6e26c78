// Arizona income tax (state code 3).
//
// Arizona starts from federal adjusted gross income (less the federal income
// tax up to 1989), allows personal exemptions by era, a standard deduction or
// its own itemized deductions (limited at high income from 1991 to 2017),
// taxes the rest by the bracket table of the era, and grants nonrefundable
// family and dependent credits and refundable property tax, renter and
// excise credits.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/itemized_limit_index.h"
#include "state/states.h"
#include "tables/deductions.h"

namespace vorpel {

namespace {

using itmlim::aif13;
using itmlim::aif92;
using std::max;
using std::min;

// ------------------------------------------------------------------ tables

// Inflation factor of the exemptions, the standard deduction limit and the
// property tax credit up to 1989.
constexpr YearTable<1977, 2021> aif("aif", {
    {1977, 1977, 1.0},   {1978, 1978, 1.101}, {1979, 1979, 1.226}, {1980, 1980, 1.422},
    {1981, 1981, 1.589}, {1982, 1982, 1.729}, {1983, 1983, 1.759}, {1984, 1984, 1.834},
    {1985, 1985, 1.941}, {1986, 1986, 1.996}, {1987, 1987, 2.045}, {1988, 1988, 2.125},
    {1989, 1989, 2.229}, {1990, 2021, 1.0},
});

// Scale of the brackets up to 1993.
constexpr YearTable<1977, 1994> brkif("brkif", {
    {1977, 1982, 1.0},   {1983, 1983, 1.1017}, {1984, 1984, 1.061}, {1985, 1985, 1.123},
    {1986, 1986, 1.155}, {1987, 1987, 1.183},  {1988, 1988, 1.229}, {1989, 1989, 1.29},
    {1990, 1994, 1.0},
});

// Scale of the brackets 2015 to 2018 and from 2019.
constexpr YearTable<2015, 2018> aif15("aif15", {
    {2015, 2015, 1.0163}, {2016, 2016, 1.01785}, {2017, 2017, 1.0346}, {2018, 2018, 1.0602},
});
constexpr YearTable<2019, 2021> aif19("aif19", {
    {2019, 2019, 1.0}, {2020, 2020, 1.029132}, {2021, 2021, 1.04935849},
});

// Standard deduction per taxpayer, 1990 to 2018 (from 2019 the federal
// amounts).
constexpr YearTable<1990, 2018> std_("std", {
    {1990, 1994, 3500}, {1995, 2000, 3600}, {2001, 2004, 4050}, {2005, 2005, 4125},
    {2006, 2006, 4247}, {2007, 2007, 4373}, {2008, 2008, 4521}, {2009, 2010, 4677},
    {2011, 2011, 4703}, {2012, 2012, 4833}, {2013, 2013, 4945}, {2014, 2014, 5009},
    {2015, 2015, 5091}, {2016, 2016, 5099}, {2017, 2017, 5183}, {2018, 2018, 5312},
});

// Personal exemption per taxpayer; the larger one of a married couple (and
// a married person filing separately) with children.
constexpr YearTable<1997, 2021> xmps("xmps", {
    {1997, 2016, 2100}, {2017, 2017, 2150}, {2018, 2018, 2200}, {2019, 2021, 0},
});
constexpr YearTable<1997, 2021> xmph("xmph", {
    {1997, 2016, 3150}, {2017, 2017, 3225}, {2018, 2018, 3300}, {2019, 2021, 0},
});

// Family credit per person.
constexpr YearTable<1995, 2021> ex("ex", {
    {1995, 1997, 30}, {1998, 2021, 40},
});

// Renter credit: share of the rent paid and its maximum.
constexpr YearTable<1977, 1994> rfrac("rfrac", {
    {1977, 1983, 0.1}, {1984, 1994, 0.05},
});
constexpr YearTable<1977, 1994> rtab("rtab", {
    {1977, 1977, 50},  {1978, 1978, 83},  {1979, 1979, 92}, {1980, 1980, 107},
    {1981, 1981, 120}, {1982, 1982, 130}, {1983, 1983, 132}, {1984, 1987, 100},
    {1988, 1988, 85},  {1989, 1994, 70},
});

// Income limit of the family credit from 1998: joint returns by dependents
// (1 or fewer, 2, 3, 4 or more), heads of household (1 or fewer, 2, 3, 4,
// 5 or more).
constexpr std::array<double, 4> fag98m = {20000, 23600, 27300, 31000};
constexpr std::array<double, 5> fag98h = {20000, 20135, 23800, 25200, 26575};

// Bracket tables. "h": joint returns and heads of household; "s": single and
// separate returns.
constexpr Brackets tab{{{1000, 2}, {2000, 3}, {3000, 4}, {4000, 5},
                        {5000, 6}, {6000, 7}, {kOpenTop, 8}}};
constexpr Brackets t9093h{{{20000, 3.8}, {50000, 4.4}, {100000, 5.25},
                           {300000, 6.5}, {kOpenTop, 7}}};
constexpr Brackets t9093s{{{10000, 3.8}, {25000, 4.4}, {50000, 5.25},
                           {150000, 6.5}, {kOpenTop, 7}}};
constexpr Brackets tab94h{{{20000, 3.25}, {50000, 4}, {100000, 5.05},
                           {300000, 6.4}, {kOpenTop, 6.9}}};
constexpr Brackets tab94s{{{10000, 3.25}, {25000, 4}, {50000, 5.05},
                           {150000, 6.4}, {kOpenTop, 6.9}}};
constexpr Brackets tab95h{{{20000, 3}, {50000, 3.5}, {100000, 4.2},
                           {300000, 5.2}, {kOpenTop, 5.6}}};
constexpr Brackets tab95s{{{10000, 3}, {25000, 3.5}, {50000, 4.2},
                           {150000, 5.2}, {kOpenTop, 5.6}}};
constexpr Brackets tab97h{{{20000, 2.9}, {50000, 3.3}, {100000, 3.9},
                           {300000, 4.8}, {kOpenTop, 5.17}}};
constexpr Brackets tab97s{{{10000, 2.9}, {25000, 3.3}, {50000, 3.9},
                           {150000, 4.8}, {kOpenTop, 5.17}}};
constexpr Brackets tab98h{{{20000, 2.88}, {50000, 3.24}, {100000, 3.82},
                           {300000, 4.74}, {kOpenTop, 5.1}}};
constexpr Brackets tab98s{{{10000, 2.88}, {25000, 3.24}, {50000, 3.82},
                           {150000, 4.74}, {kOpenTop, 5.1}}};
constexpr Brackets tab99h{{{20000, 2.87}, {50000, 3.2}, {100000, 3.74},
                           {300000, 4.72}, {kOpenTop, 5.04}}};
constexpr Brackets tab99s{{{10000, 2.87}, {25000, 3.2}, {50000, 3.74},
                           {150000, 4.72}, {kOpenTop, 5.04}}};
constexpr Brackets tab06h{{{20000, 2.73}, {50000, 3.04}, {100000, 3.55},
                           {300000, 4.48}, {kOpenTop, 4.79}}};
constexpr Brackets tab06s{{{10000, 2.73}, {25000, 3.04}, {50000, 3.55},
                           {150000, 4.48}, {kOpenTop, 4.79}}};
constexpr Brackets tab07h{{{20000, 2.59}, {50000, 2.88}, {100000, 3.36},
                           {300000, 4.24}, {kOpenTop, 4.54}}};
constexpr Brackets tab07s{{{10000, 2.59}, {25000, 2.88}, {50000, 3.36},
                           {150000, 4.24}, {kOpenTop, 4.54}}};
constexpr Brackets tab19{{{26500, 2.59}, {53000, 3.34}, {159000, 4.17}, {kOpenTop, 4.5}}};

// The bracket tables of the law years to 2018 ("h", "s").
struct Schedules {
  Table h;
  Table s;
};
constexpr YearTable<1977, 2018, Schedules> brackets("Arizona brackets", {
    {1977, 1989, {tab, tab}},
    {1990, 1993, {t9093h, t9093s}},
    {1994, 1994, {tab94h, tab94s}},
    {1995, 1996, {tab95h, tab95s}},
    {1997, 1997, {tab97h, tab97s}},
    {1998, 1998, {tab98h, tab98s}},
    {1999, 2005, {tab99h, tab99s}},
    {2006, 2006, {tab06h, tab06s}},
    {2007, 2018, {tab07h, tab07s}},
});
static_assert(tops_rise(tab) && tops_rise(t9093h) && tops_rise(t9093s) && tops_rise(tab94h) &&
              tops_rise(tab94s) && tops_rise(tab95h) && tops_rise(tab95s) && tops_rise(tab97h));
static_assert(tops_rise(tab97s) && tops_rise(tab98h) && tops_rise(tab98s) && tops_rise(tab99h) &&
              tops_rise(tab99s) && tops_rise(tab06h) && tops_rise(tab06s) && tops_rise(tab07h));
static_assert(tops_rise(tab07s) && tops_rise(tab19));

// Property tax credit of the aged (A.R.S. 43-1072(B)) by class of household
// income: the top of the class of a claimant living alone and of one living
// with others, and the credit up to 1989 (scaled by aif) and from 1990. A
// class holds the incomes above the top of the class before it, up to its own
// top included; above the last class there is no credit.
struct PropertyTaxClass {
  double alone;
  double others;
  double credit77;
  double credit90;
};
constexpr PropertyTaxClass ptc[] = {
    {1750, 2500, 225, 502}, {1850, 2650, 215, 479}, {1950, 2800, 206, 457},
    {2050, 2950, 195, 435}, {2150, 3100, 185, 412}, {2250, 3250, 175, 390},
    {2350, 3400, 165, 368}, {2450, 3550, 155, 345}, {2550, 3700, 145, 323},
    {2650, 3850, 135, 301}, {2750, 4000, 125, 279}, {2850, 4150, 115, 256},
    {2950, 4300, 105, 234}, {3050, 4450, 95, 212},  {3150, 4600, 86, 189},
    {3250, 4750, 75, 167},  {3350, 4900, 65, 145},  {3450, 5050, 55, 123},
    {3550, 5200, 45, 100},  {3650, 5350, 35, 78},   {3750, 5500, 25, 56},
};
constexpr bool classes_rise() {
  for (std::size_t i = 1; i < std::size(ptc); ++i) {
    if (!(ptc[i - 1].alone < ptc[i].alone && ptc[i - 1].others < ptc[i].others)) return false;
  }
  return true;
}
static_assert(std::size(ptc) == 21 && classes_rise());

// ------------------------------------------------------------- the routine

// The working values the stages share.
struct Arizona {
  Run& run;
  const TaxUnit& data;
  const FedResult& comnew;
  const int law;
  StateBlock& calc;

  int mst = 0;         // filing-status code
  double sep = 1;      // 2 for a separate return, else 1
  double txp = 0;      // taxpayers, a head of household counted twice
  int nchild = 0;      // dependents with an exemption (none after 2018)
  double fedtax = 0;   // federal income tax before credits
  double phas92 = 0;   // threshold of the limitation of itemized deductions
  double reduce = 0;   // itemized deductions lost to the limitation
  double ag = 0;       // federal adjusted gross income, at least 0
  double health = 0;   // medical expenses
  double aiflk = 1;    // scale of the brackets from 1994
  double deduc = 0;    // deduction taken
  double statax = 0;   // the tax
  double rcred = 0;    // renter credit
  double famcr = 0;    // family credit
  double ctc = 0;      // dependent credit
  double excise = 0;   // excise credit

  bool head() const { return mst == 4 || mst == 7; }
  bool joint_schedule() const { return mst == 2 || head(); }
};

// Filing status and the threshold of the itemized limitation.
void start(Arizona& a) {
  a.mst = static_cast<int>(a.data[U::mstat]);
  a.sep = a.mst == 3 || a.mst == 6 ? 2 : 1;
  a.calc.rt = 0;
  a.calc.credit = 0;
  a.phas92 = 100000 / a.sep;
  if (in(a.law, 1992, 2012)) a.phas92 = aif92(a.law) * 100000 / a.sep;
  if (in(a.law, 2013, 2017)) {
    a.phas92 = filing(a.mst, 250000, 300000, 275000, 150000) * aif13(a.law);
  }
  a.reduce = 0;
}

// Arizona adjusted gross income; up to 1989 the federal tax is deductible.
void income(Arizona& a) {
  const TaxUnit& d = a.data;
  const FedResult& c = a.comnew;
  a.calc.agi = c[F::agi] - d[U::stref];
  if (a.law <= 1980) a.calc.agi = a.calc.agi + divexc(d, c, a.law);
  if (in(a.law, 1982, 1986)) a.calc.agi = a.calc.agi + c[F::twoded];
  if (a.law >= 1984) a.calc.agi = a.calc.agi - c[F::ssagi];
  a.fedtax = max(c[F::earncr] + c[F::tax] + c[F::credit], 0.0);
  if (a.law <= 1989) a.calc.agi = a.calc.agi - a.fedtax;
}

// Personal exemptions by era.
void exemptions(Arizona& a) {
  const TaxUnit& d = a.data;
  const int law = a.law;
  // A dependent filer is a taxpayer of his own (A.R.S. 43-1041, 43-1043).
  a.txp = filing_taxpayers(d);
  if (a.head()) a.txp = a.txp + 1;
  a.nchild = law > 2018 ? 0 : static_cast<int>(d[U::depx]);
  const double blnd = d[U::blnd];
  const double nold = d[U::nold];
  double& exemp = a.calc.exemp;
  if (law <= 1989) {
    exemp = aif(law) * (blnd * 500 + (nold + a.txp) * 1000 + a.nchild * 600);
    if (law <= 1978) exemp = exemp - xif(a.head(), min(d[U::depx], 1.0) * 600 * aif(law));
  } else if (law <= 1991) {
    exemp = (blnd + nold) * 1500 + (a.nchild + a.txp) * 2000;
  } else if (law == 1992) {
    exemp = blnd * 1500 + (a.nchild + a.txp) * 2100 + nold * 1750;
  } else if (law <= 1996) {
    exemp = blnd * 1500 + (nold + a.txp) * 2100 + a.nchild * 2300;
  } else if (law <= 2019) {
    const bool married_with_children = (a.mst == 2 || a.sep == 2) && a.nchild > 0;
    exemp = (married_with_children ? xmph(law) : xmps(law)) * a.txp;
    exemp = exemp + a.nchild * 2300 + nold * 2100 + blnd * 1500;
  } else {
    exemp = a.nchild * 2300 + nold * 2100 + blnd * 1500;
  }
}

// The factor of the standard deduction up to 1985: aif rounded to one
// decimal (to 1983) or two (1984, 1985), the division done in single
// precision as the law computes it, then widened.
double rounded_factor(double factor, int scale) {
  const float whole = static_cast<float>(std::lround(factor * scale));
  return S(whole / static_cast<float>(scale));
}

// Standard deduction: a share of income up to 1989, then per taxpayer, and
// from 2019 the federal amount of the filing status (a separate return the
// single amount).
void standard_deduction(Arizona& a) {
  const int law = a.law;
  double& stded = a.calc.stded;
  if (law <= 1989) {
    double fctr = aif(law);
    if (law <= 1983) fctr = rounded_factor(aif(law), 10);
    else if (law <= 1985) fctr = rounded_factor(aif(law), 100);
    stded = twn(a.run, fctr * 0.1 * a.calc.agi, 0, a.txp * 500 * aif(law));
  } else if (law <= 2018) {
    stded = std_(law) * a.txp;
  } else {
    int status = 1;
    if (a.head()) status = 3;
    if (a.mst == 2) status = 2;
    stded = fed::zbrack(status, law);
  }
}

// Itemized deductions up to 1990: the federal ones without the state income
// tax and the federal medical deduction, with the state's own items. The
// other taxes (otheritem) are among the federal ones already.
void itemized_to_1990(Arizona& a) {
  const TaxUnit& d = a.data;
  const FedResult& c = a.comnew;
  double& xitded = a.calc.xitded;
  xitded = min(d[U::miscded], S(0.02f) * a.ag) +
           ((c[F::deducp] + a.health - d[U::sttax]) - c[F::edical]) + d[U::othded];
  if (a.law >= 1980) xitded = xitded + min(d[U::polded], 100 * d[U::txp]);
  if (d[U::hy] < 6000 / a.sep) xitded = xitded + min(d[U::childcare], 1200.0);
  if (a.law <= 1979) xitded = xitded - d[U::noncash2];
  const double char_ = d[U::cash] + d[U::noncash] + d[U::noncash2];
  if (a.law <= 1981) xitded = xitded - max(char_ - S(0.2f) * a.ag, 0.0);
}

// Itemized deductions from 1991: the federal ones before their limitation,
// limited by Arizona's own rule to 2017, with medical expenses above a floor.
void itemized_from_1991(Arizona& a) {
  const FedResult& c = a.comnew;
  const int law = a.law;
  double& xitded = a.calc.xitded;
  xitded = c[F::deducp];
  if (in(law, 1991, 2017) && a.calc.agi > a.phas92) {
    a.reduce = min(S(0.8f) * xitded, S(0.03f) * (a.calc.agi - a.phas92));
    if (in(law, 2006, 2007)) a.reduce = 2 * a.reduce / 3;
    if (in(law, 2008, 2009)) a.reduce = a.reduce / 3;
    if (in(law, 2010, 2012)) a.reduce = 0;
    xitded = xitded - a.reduce;
  }
  const double agi = c[F::agi];
  const double edical = c[F::edical];
  if (law == 1992) xitded = xitded + max(a.health - S(0.06f) * agi - edical, 0.0);
  if (law == 1993) xitded = xitded + max(a.health - S(0.04f) * agi - edical, 0.0);
  if (law == 1994) xitded = xitded + max(a.health - S(0.02f) * agi - edical, 0.0);
  if (law >= 1995) xitded = xitded + max(a.health - edical, 0.0);
}

// The deduction taken (from 2019 with a share of the charitable gifts beside
// the standard deduction) and taxable income.
void taxable_income(Arizona& a) {
  const FedResult& c = a.comnew;
  const int law = a.law;
  a.aiflk = 1;
  if (in(law, 2015, 2018)) a.aiflk = aif15(law);
  if (in(law, 2019, 2021)) a.aiflk = aif19(law);
  if (law <= 2018) {
    a.deduc = max(a.calc.stded, a.calc.xitded);
  } else if (law == 2020) {
    const double fedchr = min(a.data[U::cash], 300 / a.sep);
    const double char_ = max(0.25 * (c[F::char_] - fedchr), 0.0) * (1 - c[F::cded]);
    a.deduc = max(a.calc.stded + char_, a.calc.xitded);
  } else {
    a.deduc = max(0.25 * c[F::char_] + a.calc.stded, a.calc.xitded);
  }
  a.calc.taxinc = max(a.calc.agi - a.deduc - a.calc.exemp, 0.0);
}

// Tax by the bracket table of the law year; from 2019 the income of a joint
// return or head of household is split in two.
void bracket_tax(Arizona& a) {
  const int law = a.law;
  if (law <= 2018) {
    const Schedules& b = brackets(law);
    const Table table = a.joint_schedule() ? b.h : b.s;
    const double scale = law <= 1993 ? brkif(law) : a.aiflk;
    a.statax = look(a.run, table, a.calc.taxinc, scale, 0, a.calc.rt, a.data);
    return;
  }
  double taxy = a.calc.taxinc;
  if (a.joint_schedule()) taxy = taxy / 2;
  const double stat = look(a.run, tab19, taxy, a.aiflk, 0, a.calc.rt, a.data);
  a.statax = stat;
  if (a.joint_schedule()) a.statax = stat * 2;
}

// Property tax credit of the aged (A.R.S. 43-1072; Form 140PTC): for a unit
// with a taxpayer 65 or over, the lesser of the property tax and rent paid
// (the law counts the part of the rent that constitutes property taxes) and
// the schedule's credit at its household income, which leaves out social
// security, unemployment compensation and public assistance (transfers). A
// single return without dependents is a claimant living alone, any other a
// claimant living with others. The renter credit up to 1991; the larger of
// the two is granted.
void property_and_renter_credit(Arizona& a) {
  const TaxUnit& d = a.data;
  const int law = a.law;
  a.calc.pcred = 0;
  a.rcred = 0;
  const bool alone = a.mst == 1 && d[U::depx] == 0;
  const double paid = d[U::proptax] + d[U::rentpaid];
  if (d[U::nold] > 0 && paid > 0) {
    const double hy = to_cent(credit_income(d[U::hy] - d[U::gssi] - d[U::ui] - d[U::transfers]));
    for (const PropertyTaxClass& c : ptc) {
      if (hy <= (alone ? c.alone : c.others)) {
        a.calc.pcred = min(paid, law <= 1989 ? aif(law) * c.credit77 : c.credit90);
        break;
      }
    }
  }
  if (law <= 1989) {
    a.rcred = twn(a.run, d[U::rentpaid] * rfrac(law), 0, rtab(law));
  } else if (law <= 1991 && to_cent(a.calc.agi) <= 25000) {
    a.rcred = min(twn(a.run, d[U::rentpaid] * rfrac(law), 0, rtab(law)), 55.0);
  }
  a.calc.credit = max(a.calc.pcred, a.rcred);
}

// Family credit (from 1995) for income up to a limit by filing status and,
// from 1998, by dependents.
void family_credit(Arizona& a) {
  const TaxUnit& d = a.data;
  const int law = a.law;
  a.famcr = 0;
  if (law < 1995) return;
  double fagi = 20000;
  double famlim = law >= 1998 ? 240 : 120;
  if (a.mst == 1 || a.mst == 3 || a.mst == 6) {
    fagi = 10000;
    famlim = law >= 1998 ? 120 : 60;
  } else if (law >= 1998) {
    // Dependents counted from 1 (1 or fewer) to the last column (that many
    // or more).
    const int deps = static_cast<int>(d[U::depx]);
    if (a.mst == 2) fagi = fag98m[std::clamp(deps, 1, 4) - 1];
    if (a.head()) fagi = fag98h[std::clamp(deps, 1, 5) - 1];
  }
  if (to_cent(a.calc.agi) <= fagi) a.famcr = min(ex(law) * (d[U::txp] + d[U::depx]), famlim);
}

// Dependent credit (from 2019; A.R.S. 43-1073.01): 100 for each dependent
// under 17 and 25 for each other, reduced by 5 percent for each 1000, or part
// of 1000, of federal adjusted gross income above 400000 on a joint return,
// 200000 on any other.
void dependent_credit(Arizona& a) {
  const TaxUnit& d = a.data;
  a.ctc = 0;
  if (a.law < 2019) return;
  a.ctc = (d[U::depx] - d[U::dep17]) * 25 + d[U::dep17] * 100;
  const double cphase = a.mst == 2 ? 400000 : 200000;
  const double steps = std::ceil(max(to_cent(a.comnew[F::agi]) - cphase, 0.0) / 1000);
  a.ctc = max(a.ctc * (1 - 0.05 * steps), 0.0);
}

// Excise credit (refundable, from 2001; A.R.S. 43-1072.01): 25 for each
// person with an exemption (the taxpayers and the dependents), at most 100,
// at a federal adjusted gross income of 12500 or less, 25000 on a joint
// return or of a head of household.
void excise_credit(Arizona& a) {
  const TaxUnit& d = a.data;
  a.excise = 0;
  if (a.law < 2001 || d[U::depfiler] >= 1) return;
  int numb = static_cast<int>(d[U::txp]);
  if (a.head()) numb = 2;
  if (to_cent(a.comnew[F::agi]) <= numb * 12500) {
    a.excise = min((d[U::depx] + d[U::txp]) * 25, 100.0);
  }
}

}  // namespace

double aztax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  Arizona a{run, data, comnew, law, calc};
  start(a);
  income(a);
  exemptions(a);
  standard_deduction(a);
  a.ag = max(comnew[F::agi], 0.0);
  a.health = data[U::medins] + data[U::meddrug] + data[U::medexp];
  if (law <= 1990) {
    itemized_to_1990(a);
  } else {
    itemized_from_1991(a);
  }
  taxable_income(a);
  bracket_tax(a);

  const double solcrd = min(data[U::energy], 1000.0);
  a.statax = max(a.statax - solcrd, 0.0);

  property_and_renter_credit(a);
  family_credit(a);
  dependent_credit(a);
  a.statax = max(a.statax - a.famcr - a.ctc, 0.0);
  excise_credit(a);

  calc.credit = calc.credit + a.excise;
  a.statax = a.statax - calc.credit;
  calc.credit = calc.credit + a.famcr + a.ctc;
  return a.statax;
}

}  // namespace vorpel
