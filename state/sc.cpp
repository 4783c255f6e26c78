// South Carolina income tax (state code 41).
//
// Through 1984 South Carolina builds its own income from federal adjusted
// gross income (dividends and unemployment compensation in full, its own
// capital gain amount, an exclusion of interest and dividends), allows its
// own itemized deductions, among them the federal income tax under the law
// of 1980 up to 500 per taxpayer, or a percentage standard deduction, and
// exemptions, and taxes the rest by one indexed schedule. From 1985 it starts
// from federal taxable income (after the federal limitation of itemized
// deductions and the phase-out of exemptions), adds back the state income tax
// deducted federally, and deducts a share of long-term gains, retirement
// income and, from 2018, exemptions for children. Credits: a food credit in 1984 (refundable), and
// from 1985 child care, elderly, energy, two-earner and, from 2018, earned
// income credits, which never take the tax below 0.
#include <algorithm>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/care.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/itemized_limit_index.h"
#include "state/states.h"

namespace vorpel {

namespace {

using itmlim::aif13;
using std::max;
using std::min;

// ------------------------------------------------------------------ tables

// Bracket tables.
constexpr Brackets tab{{{2000, 2},  {4000, 3},  {6000, 4},
                        {8000, 5},  {10000, 6}, {kOpenTop, 7}}};
constexpr Brackets tab85s{{{1600, 2},  {2600, 2.5}, {3600, 3},   {4600, 3.6},
                           {5600, 4},  {6600, 4.6}, {7600, 5},   {8600, 5.5},
                           {9600, 6},  {10600, 6.4}, {kOpenTop, 7}}};
constexpr Brackets tab85j{{{2000, 2},  {4000, 3},    {6000, 4},    {8000, 5},
                           {10000, 6}, {12000, 6.6}, {kOpenTop, 7}}};
constexpr Brackets tab87{{{4000, 3}, {6000, 4}, {8000, 5}, {10000, 6}, {kOpenTop, 7}}};
constexpr Brackets tab90{{{2030, 2.75}, {4060, 3},   {6090, 4},
                          {8120, 5},    {10150, 6},  {kOpenTop, 7}}};
constexpr Brackets tab95{{{2000, 2.5}, {4000, 3},  {6000, 4},
                          {8000, 5},   {10000, 6}, {kOpenTop, 7}}};
constexpr Brackets tab01{{{2000, 2.5}, {3000, 2.8}, {4000, 3},    {5000, 3.2},  {6000, 4},
                          {7000, 4.1}, {9000, 4.8}, {11000, 5.7}, {13000, 6.55}, {kOpenTop, 7}}};
// From 2002; the lowest bracket's 2.5 percent is 0 from 2007 (S.C. Code
// 12-6-515).
constexpr Brackets tab02{{{2400, 2.5}, {4800, 3},  {7200, 4},
                          {9600, 5},   {12000, 6}, {kOpenTop, 7}}};
constexpr Brackets tab07{{{2400, 0},   {4800, 3},  {7200, 4},
                          {9600, 5},   {12000, 6}, {kOpenTop, 7}}};

static_assert(tops_rise(tab) && tops_rise(tab85s) && tops_rise(tab85j) && tops_rise(tab87));
static_assert(tops_rise(tab90) && tops_rise(tab95) && tops_rise(tab01) && tops_rise(tab02) &&
              tops_rise(tab07));

// Scale of the brackets, the standard deduction and the exemptions to 2000,
// and of the brackets from 2002.
constexpr YearTable<1977, 2000> aif("aif", {
    {1977, 1983, 1}, {1984, 1984, 1.009}, {1985, 1990, 1}, {1991, 1995, 1.111},
    {1996, 1996, 1.125}, {1997, 1997, 1.14}, {1998, 2000, 1.155},
});
constexpr YearTable<2002, 2021> aif02("aif02", {
    {2002, 2002, 0.9625}, {2003, 2004, 1},       {2005, 2005, 1.025}, {2006, 2006, 1.054},
    {2007, 2007, 1.0708}, {2008, 2008, 1.0958},  {2009, 2009, 1.1125}, {2010, 2010, 1.1417},
    {2011, 2011, 1.15},   {2012, 2012, 1.167},   {2013, 2013, 1.1875}, {2014, 2015, 1.2},
    {2016, 2016, 1.21666}, {2017, 2017, 1.22083}, {2018, 2018, 1.2375}, {2019, 2021, 1.279167},
});

// Index of the income above which the add-back of state income tax is
// reduced with the federal limitation of itemized deductions (1992 to 2012).
constexpr const auto& aif92 = itmlim::aif92;

// Retirement deduction per taxpayer, and per aged taxpayer.
constexpr YearTable<1977, 2021> pnsion("pnsion", {
    {1977, 1982, 0}, {1983, 1984, 1200}, {1985, 1985, 2100}, {1986, 2021, 3000},
});
constexpr YearTable<1993, 2021> pns65("pns65", {
    {1993, 2021, 10000},
});

// Addition to itemized deductions per taxpayer.
constexpr YearTable<1977, 1981> gas("gas", {
    {1977, 1979, 78}, {1980, 1980, 91}, {1981, 1981, 101},
});

// Share of income up to which charitable gifts count.
constexpr YearTable<1977, 1984> char_("char", {
    {1977, 1982, 0.3}, {1983, 1983, 0.2}, {1984, 1984, 0.1},
});

// Amounts taken off taxable income before the schedule: single returns, and
// other returns (halved for a separate return).
constexpr YearTable<1985, 1986> exs("exs", {
    {1985, 1985, 2400}, {1986, 1986, 2550},
});
constexpr YearTable<1985, 1986> exj("exj", {
    {1985, 1985, 3550}, {1986, 1986, 3700},
});

// Exemption per dependent (twice for a child under 6).
constexpr YearTable<2018, 2021> xmp("xmp", {
    {2018, 2018, 4110}, {2019, 2019, 4190}, {2020, 2020, 4260}, {2021, 2021, 4300},
});

// Ceiling of the lower earner's earnings in the two-earner credit.
constexpr YearTable<1987, 2021> earmax("earmax", {
    {1987, 2017, 30000}, {2018, 2018, 33333}, {2019, 2019, 36667}, {2020, 2020, 40000},
    {2021, 2021, 43333},
});

// Share of the federal earned income credit.
constexpr YearTable<2018, 2021> eicr("eicr", {
    {2018, 2018, 0.2083}, {2019, 2019, 0.4167}, {2020, 2020, 0.625}, {2021, 2021, 0.833},
});

// The bracket table of a law year from 1987, and its scale.
struct Schedule {
  Table table;
  bool scaled;  // by aif (to 2000) or aif02 (from 2002)
};
constexpr YearTable<1987, 2021, Schedule> schedules("schedules", {
    {1987, 1989, {tab87, true}},
    {1990, 1990, {tab90, false}},
    {1991, 2000, {tab95, true}},
    {2001, 2001, {tab01, false}},
    {2002, 2006, {tab02, true}},
    {2007, 2021, {tab07, true}},
});

// ------------------------------------------------------------- the routine

// The working values the stages share.
struct SouthCarolina {
  Run& run;
  const TaxUnit& data;
  const FedResult& comnew;
  const int law;
  StateBlock& calc;

  int mst = 0;          // filing-status code
  int sep = 1;          // 2 for a separate return, else 1
  double phas92 = 0;    // income above which the add-back is reduced
  double ag = 0;        // income, at least 0 (through 1984)
  double statax = 0;    // the tax

  bool head() const { return mst == 4 || mst == 7; }
};

// Capital gain amount of the early years: short-term gains and half of the
// long-term ones.
double sccg(const TaxUnit& data) { return data[U::stcg] + 0.5 * data[U::ltcg]; }

void start(SouthCarolina& s) {
  s.mst = static_cast<int>(s.data[U::mstat]);
  s.sep = s.mst == 3 || s.mst == 6 ? 2 : 1;
  s.calc.rt = 0;
  s.phas92 = 100000.0 / s.sep;
  if (in(s.law, 1992, 2012)) s.phas92 = 100000 * aif92(s.law) / s.sep;
  if (in(s.law, 2013, 2017)) {
    s.phas92 = 250000 * aif13(s.law) * filing(s.mst, 1.0f, 1.2f, 1.1f, 0.6f);
  }
}

// South Carolina income.
void income(SouthCarolina& s) {
  const TaxUnit& d = s.data;
  const FedResult& c = s.comnew;
  const int law = s.law;
  double& agi = s.calc.agi;
  if (law <= 1984) {
    agi = c[F::agi] + divexc(d, c, law) + max(d[U::ui] - c[F::untax], 0.0);
    agi = agi - max(c[F::capgn], 0.0) + max(sccg(d), 0.0);
    if (law >= 1980) agi = agi - twn(s.run, S(1.4f) * d[U::energy], 0, 1000);
    if (law == 1982) agi = agi + irales(d, c, 1980) + keoles(d, c, 1980);
    if (law >= 1982) agi = agi - twn(s.run, d[U::dividends] + d[U::intrec], 0, 200 * d[U::txp]);
  } else {
    agi = c[F::taxinc] - xjobs(d, law);
  }
  agi = agi - d[U::stref];
  // 2009: the unemployment compensation federal law excluded is taxed (2020
  // follows the federal exclusion).
  if (law == 2009) agi = agi - c[F::untax] + d[U::ui];
  if (c[F::cded] == 0 && d[U::cash] > 0) {
    if (law == 2020) agi = agi + min(300.0 / s.sep, d[U::cash]);
    if (law == 2021) agi = agi + min(300 * d[U::txp], d[U::cash]);
  }
  if (law >= 1979) agi = agi - disab(d, c, law);
}

// Retirement deduction on pensions; from 1999 15000 per aged taxpayer.
void retirement_deduction(SouthCarolina& s) {
  const TaxUnit& d = s.data;
  const int law = s.law;
  const double pens = d[U::pensions] + d[U::othpens];
  const double txp = d[U::txp];
  const double nold = d[U::nold];
  double retded = 0;
  if (in(law, 1983, 1992)) {
    retded = twn(s.run, pens, 0, pnsion(law) * txp);
  } else if (law >= 1993) {
    double ceiling = pnsion(law) * txp;
    if (nold >= 1) {
      ceiling = pns65(law) * txp;
      if (s.mst == 2 && nold > 0 && nold < 2) ceiling = pns65(law) + pnsion(law);
    }
    retded = twn(s.run, pens, 0, ceiling);
  }
  if (law >= 1999 && nold > 0) {
    const double retmax = 15000 * nold;
    const double retd2 = retmax - retded;
    retded = retded + retd2;
  }
  s.calc.agi = s.calc.agi - retded;
  if (law >= 1984) s.calc.agi = s.calc.agi - s.comnew[F::ssagi];
}

// Through 1983, an aged unit with little income owes nothing.
bool aged_exempt(const SouthCarolina& s) {
  const TaxUnit& d = s.data;
  if (s.law > 1983 || d[U::nold] <= 0) return false;
  return s.calc.agi <= (d[U::depx] > 0 ? 4000 : 2800);
}

// ---------------------------------------------------------- through 1984

// Itemized deductions: the federal ones without medical expenses and the
// state income tax, with the federal income tax under the law of 1980 (up to
// 500 per taxpayer), medical expenses and child care, and charitable gifts
// limited to a share of income.
void itemized_to_1984(SouthCarolina& s) {
  const TaxUnit& d = s.data;
  const FedResult& c = s.comnew;
  const int law = s.law;
  StateBlock& calc = s.calc;
  double& xitded = calc.xitded;
  xitded = max(c[F::deducp] - c[F::dedphs] - c[F::edical] - d[U::sttax], 0.0);

  // The unit's federal income tax under the law of 1980, computed into a
  // record of its own: the run's federal results stay those of its pass. A
  // dependent filer, the one taxpayer of his state return, has in it the
  // one exemption of his own that federal law then gave him, as on his
  // federal record (no taxpayer counted besides him).
  FedResult f1980;
  TaxUnit unit = d;
  if (d[U::depfiler] > 0) unit[U::txp] = 0;
  federal_recalc(s.run, unit, 1980, f1980);
  const double fedtax = f1980[F::tax];
  const double fed = twn(s.run, fedtax, 0, 500 * d[U::txp]);
  xitded = max(fed + xitded - d[U::noncash2], 0.0);

  if (law <= 1981) xitded = xitded + d[U::txp] * gas(law);
  const double ed = d[U::meddrug] + d[U::medins] + d[U::medexp];
  if (law <= 1982) xitded = xitded + max(ed - S(0.05f) * s.ag, 0.0);
  if (in(law, 1983, 1984)) xitded = xitded + max(ed - S(0.03f) * s.ag, 0.0);
  const double contr = d[U::noncash] + d[U::cash];
  const double clim = char_(law) * s.ag;
  if (contr > clim) xitded = max(xitded - (contr - clim), 0.0);
  // Child care deduction, reduced by half the income above 18000.
  double care = min(d[U::childcare], 1200 + 1200 * min(d[U::depx], 3.0));
  care = max(care - max(0.5 * (calc.agi - 18000), 0.0), 0.0);
  xitded = xitded + care;
}

void tax_to_1984(SouthCarolina& s) {
  const TaxUnit& d = s.data;
  const int law = s.law;
  StateBlock& calc = s.calc;
  s.ag = max(calc.agi, 0.0);
  calc.stded = min(S(0.1f) * s.ag * aif(law), 500 * aif(law) * d[U::txp]);
  itemized_to_1984(s);
  const double deduc = max(calc.xitded, calc.stded);
  calc.exemp = 800 * aif(law) * s.comnew[F::exemps];
  if (s.head()) calc.exemp = calc.exemp + 800 * aif(law);
  calc.taxinc = max(calc.agi - deduc - calc.exemp, 0.0);
  s.statax = look(s.run, tab, calc.taxinc, aif(law), 0, calc.rt, d);
  // Food credit of 1984, refundable.
  const double foodcr = law == 1984 ? 12.5 * (d[U::txp] + d[U::depx]) : 0;
  s.statax = s.statax - foodcr;
  calc.credit = foodcr;
}

// -------------------------------------------------------------- from 1985

// State income tax deducted federally, added back: the part left after the
// federal limitation of itemized deductions, and no more than the itemized
// deductions above the standard deduction (from 2018 also within the cap of
// state and local taxes left after property and other taxes).
double state_tax_added_back(const SouthCarolina& s) {
  const TaxUnit& d = s.data;
  const FedResult& c = s.comnew;
  const int law = s.law;
  if (c[F::cded] <= 0) return 0;
  double tx = d[U::sttax];
  if (law <= 1990) return tx;
  // Itemized deductions above the standard deduction as the federal
  // calculation found it before the choice of deduction.
  const double excess = max(c[F::deduc] - c[F::zbrst], 0.0);
  if (law <= 2017) {
    if (c[F::agi] > s.phas92 && c[F::deducp] > 0) {
      tx = d[U::sttax] - d[U::sttax] * c[F::dedphs] / c[F::deducp];
    }
    return min(tx, excess);
  }
  const double exc1 = excess;
  const double exc2 = max(salt_cap(s.run, s.sep) - d[U::proptax] - d[U::otheritem], 0.0);
  const double exc3 = min(exc1, exc2);
  return min(d[U::sttax], exc3);
}

// Deduction of long-term capital gains, from 1990 (S.C. Code 12-6-1150): a
// share of the net capital gain, the net long-term gain less a net
// short-term loss; none of a net loss.
double capital_gain_deduction(const SouthCarolina& s) {
  const TaxUnit& d = s.data;
  const int law = s.law;
  const double ncg = net_capital_gain(d);
  const double gain = max(ncg - d[U::prefadj4], 0.0);
  if (law == 1990) return S(0.14f) * gain;
  if (in(law, 1991, 1994)) {
    double dedgan = S(0.29f) * gain;
    if (law >= 1993) dedgan = max(dedgan - S(0.29f) * d[U::prefadj1], 0.0);
    return dedgan;
  }
  if (law >= 1995) return S(0.44f) * max(ncg - d[U::prefadj4] - d[U::prefadj1], 0.0);
  return 0;
}

// 2003: the part of the federal standard deduction of a couple above 7950
// that South Carolina did not follow.
double standard_deduction_added_back(const SouthCarolina& s) {
  const FedResult& c = s.comnew;
  if (s.law != 2003 || c[F::cded] >= 1 || !(s.mst == 2 || s.sep == 2)) return 0;
  const double add = min(c[F::zbr], max(0.0, c[F::agi] - c[F::amex])) - 7950;
  return max(add, 0.0) / s.sep;
}

void tax_from_1985(SouthCarolina& s) {
  const TaxUnit& d = s.data;
  const int law = s.law;
  StateBlock& calc = s.calc;
  const double tx = state_tax_added_back(s);
  const double dedgan = capital_gain_deduction(s);
  const double add = standard_deduction_added_back(s);
  calc.exemp = 0;
  if (law >= 2018) calc.exemp = (d[U::dep6] + d[U::depx]) * xmp(law);
  calc.taxinc = max(calc.agi + tx - dedgan + add - calc.exemp, 0.0);

  if (law <= 1986) {
    // The first part of taxable income is untaxed.
    if (s.mst == 1) {
      calc.taxinc = max(calc.taxinc - exs(law), 0.0);
      s.statax = look(s.run, tab85s, calc.taxinc, 1, 0, calc.rt, d);
    } else {
      calc.taxinc = max(calc.taxinc - exj(law) / s.sep, 0.0);
      s.statax = look(s.run, tab85j, calc.taxinc, 1, 0, calc.rt, d);
    }
    return;
  }
  const Schedule& sch = schedules(law);
  double scale = 1;
  if (sch.scaled) scale = law <= 2000 ? aif(law) : aif02(law);
  s.statax = look(s.run, sch.table, calc.taxinc, scale, 0, calc.rt, d);
}

void credits_from_1985(SouthCarolina& s) {
  const TaxUnit& d = s.data;
  const FedResult& c = s.comnew;
  const int law = s.law;
  StateBlock& calc = s.calc;

  // Child care: 7 percent of the expenses of the federal computation, up to
  // a limit per child under 13, for two children at most, and no more than
  // the earnings (of a couple, the lower earner's: section 21(d)); none for
  // a separate return.
  const int nccp = static_cast<int>(min(d[U::dep13], 2.0));
  const double per_child = law <= 1986 ? 2000 : law <= 2001 ? 2400 : 3000;
  const double care = care_expenses_up_to(d, c, s.mst == 2, law, nccp * per_child);
  if (law <= 2001) {
    calc.chcr = S(0.07f) * care;
  } else if (law == 2002) {
    calc.chcr = min(nccp * 168.0, S(0.07f) * care);
  } else {
    calc.chcr = min(nccp * 210.0, S(0.07f) * care);
  }

  const double eldcr = law <= 1994 ? min(S(0.2f) * d[U::eldbase], 300.0) : 0;
  const double ecred = law <= 1986 ? S(1.4f) * d[U::energy] : 0;

  // Two-earner credit: 0.7 percent of the lower earnings of a couple, the
  // earnings up to a ceiling. Each spouse earns his wages and his own
  // business income; farm income and the deduction of half the
  // self-employment tax (from 1990) are split evenly.
  double twocrd = 0;
  if (law >= 1987 && s.mst == 2) {
    const double sededuct = law >= 1990 ? 0.5 * c[F::setax] : 0;
    const double busnes = max(d[U::schedc], 0.0) - sededuct + max(d[U::farminc], 0.0);
    const double husb = 0.5 * busnes + d[U::pwages] + d[U::pbusinc] + d[U::pprofinc];
    const double wife = 0.5 * busnes + d[U::swages] + d[U::sbusinc] + d[U::sprofinc];
    const double earnls = min(husb, wife);
    twocrd = S(0.007f) * twn(s.run, earnls, 0, earmax(law));
  }

  calc.earncr = law >= 2018 ? c[F::earncr] * eicr(law) : 0;

  calc.credit = calc.chcr + ecred + twocrd + eldcr + calc.earncr;
  s.statax = max(s.statax - calc.credit, 0.0);
}

}  // namespace

double sctax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  SouthCarolina s{run, data, comnew, law, calc};
  start(s);
  income(s);
  retirement_deduction(s);
  if (aged_exempt(s)) return 0;
  if (law <= 1984) {
    tax_to_1984(s);
    return s.statax;
  }
  tax_from_1985(s);
  credits_from_1985(s);
  return s.statax;
}

}  // namespace vorpel
