// Oklahoma income tax (state code 37).
//
// Oklahoma starts from federal adjusted gross income with the dividend
// exclusion added back, less political contributions, social security and a
// pension exclusion. Until 2005 the federal income tax is deductible: the
// unit's tax is the lower of the tax on income without the deduction and the
// tax on income with it on steeper schedules. From 2006 one schedule applies.
// Credits for child care, energy, property tax (aged and blind), the earned
// income credit and sales tax relief follow; the property tax and sales tax
// credits (to 2015 also the earned income credit) are refundable.
#include <algorithm>
#include <array>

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

// A bracket table: the given rows, then the open top at the rate top.
template <std::size_t N>
constexpr std::array<Row, N + 1> with_top(const Row (&rows)[N], double top) {
  std::array<Row, N + 1> t{};
  for (std::size_t i = 0; i < N; ++i) t[i] = rows[i];
  t[N] = {kOpenTop, top};
  return t;
}

// The first K rows of a table, then the open top at the rate top.
template <std::size_t K, std::size_t N>
constexpr std::array<Row, K + 1> first_rows_with_top(const std::array<Row, N>& rows, double top) {
  static_assert(K <= N);
  std::array<Row, K + 1> t{};
  for (std::size_t i = 0; i < K; ++i) t[i] = rows[i];
  t[K] = {kOpenTop, top};
  return t;
}

// Schedules without the federal tax deduction (to 1989, and in 1977 and 1978
// the only schedules).
constexpr Brackets tabs77{{{1000, 0.5}, {2500, 1}, {3750, 2}, {5000, 3},
                           {6250, 4},   {7500, 5}, {kOpenTop, 6}}};
constexpr Brackets tabm77{{{2000, 0.5}, {5000, 1},  {7500, 2}, {10000, 3},
                           {12500, 4},  {15000, 5}, {kOpenTop, 6}}};
constexpr Brackets tabh77{{{1500, 0.5}, {3750, 1},  {5625, 2}, {7500, 3},
                           {9375, 4},   {11250, 5}, {kOpenTop, 6}}};

// From 1990: the same brackets with the top rate of the year, which 68 O.S.
// 2355 sets by the Equalization Board's finding of each December: 7 percent
// to 1998, 6.75 in 1999 to 2001, 7 in 2002 and 2003, 6.65 in 2004 and 2005.
constexpr Row single90[] = {{1000, 0.5}, {2500, 1}, {3750, 2}, {4900, 3},
                            {6200, 4},   {7700, 5}, {10000, 6}};
constexpr Row married90[] = {{2000, 0.5}, {5000, 1},  {7500, 2},  {9800, 3},
                             {12200, 4},  {15000, 5}, {21000, 6}};
constexpr Brackets tss90{with_top(single90, 7)};
constexpr Brackets tss99{with_top(single90, 6.75)};
constexpr Brackets tss02{with_top(single90, 7)};
constexpr Brackets tss04{with_top(single90, 6.65)};
constexpr Brackets tss06{with_top(single90, 6.25)};
constexpr Brackets tmm90{with_top(married90, 7)};
constexpr Brackets tmm99{with_top(married90, 6.75)};
constexpr Brackets tmm02{with_top(married90, 7)};
constexpr Brackets tmm04{with_top(married90, 6.65)};
constexpr Brackets tmm06{with_top(married90, 6.25)};

// Schedules with the federal tax deduction.
constexpr Brackets tabs79{{{1000, 0.5}, {2500, 1},   {3750, 2},   {5000, 3},   {6250, 4},
                           {7500, 5},   {9250, 6},   {11250, 7},  {13250, 8},  {15250, 9},
                           {17500, 10}, {21000, 11}, {27000, 12}, {33000, 13}, {39000, 14},
                           {43000, 15}, {49000, 16}, {kOpenTop, 17}}};
constexpr Brackets tabm79{{{2000, 0.5}, {5000, 1},   {7500, 2},   {9000, 3},   {10500, 4},
                           {12000, 5},  {13500, 6},  {15000, 7},  {17000, 8},  {23000, 9},
                           {29000, 10}, {38000, 11}, {48000, 12}, {58000, 13}, {69000, 14},
                           {81000, 15}, {94000, 16}, {kOpenTop, 17}}};
constexpr Brackets tabs88{first_rows_with_top<10>(tabs79.rows(), 10)};
constexpr Brackets tabm88{first_rows_with_top<10>(tabm79.rows(), 10)};
constexpr Brackets tabs90{{{1000, 0.5}, {2500, 1}, {3750, 2},  {4900, 3},  {6100, 4},  {7500, 5},
                           {9000, 6},   {10500, 7}, {12500, 8}, {16000, 9}, {kOpenTop, 10}}};
constexpr Brackets tabm90{{{2000, 0.5}, {5000, 1},  {7500, 2},  {8900, 3},  {10400, 4},
                           {12000, 5},  {13250, 6}, {15000, 7}, {18000, 8}, {24000, 9},
                           {kOpenTop, 10}}};

// From 2007: the same brackets with the top rate of the year (68 O.S.
// 2355 as amended in 2006: 5.65 percent in 2007, 5.5 from 2008); from 2016
// the top bracket is gone.
constexpr Row single07[] = {{1000, 0.5}, {2500, 1}, {3750, 2}, {4900, 3}, {7200, 4}, {8700, 5}};
constexpr Row married07[] = {{2000, 0.5}, {5000, 1},  {7500, 2},
                             {9800, 3},   {12200, 4}, {15000, 5}};
constexpr Brackets tss07{with_top(single07, 5.65)};
constexpr Brackets tss08{with_top(single07, 5.5)};
constexpr Brackets tss12{with_top(single07, 5.25)};
constexpr Brackets tmm07{with_top(married07, 5.65)};
constexpr Brackets tmm08{with_top(married07, 5.5)};
constexpr Brackets tmm12{with_top(married07, 5.25)};
constexpr Brackets tss16{{{1000, 0.5}, {2500, 1}, {3750, 2}, {4900, 3}, {7200, 4}, {kOpenTop, 5}}};
constexpr Brackets tmm16{{{2000, 0.5}, {5000, 1},  {7500, 2},
                          {9800, 3},   {12200, 4}, {kOpenTop, 5}}};

static_assert(tops_rise(tabs77) && tops_rise(tabm77) && tops_rise(tabh77));
static_assert(tops_rise(tss90) && tops_rise(tss99) && tops_rise(tss02) && tops_rise(tss04) &&
              tops_rise(tss06));
static_assert(tops_rise(tmm90) && tops_rise(tmm99) && tops_rise(tmm02) && tops_rise(tmm04) &&
              tops_rise(tmm06));
static_assert(tops_rise(tabs79) && tops_rise(tabm79) && tops_rise(tabs88) && tops_rise(tabm88));
static_assert(tops_rise(tabs90) && tops_rise(tabm90));
static_assert(tops_rise(tss07) && tops_rise(tss08) && tops_rise(tss12));
static_assert(tops_rise(tmm07) && tops_rise(tmm08) && tops_rise(tmm12));
static_assert(tops_rise(tss16) && tops_rise(tmm16));

// A pair of schedules: single (codes 1, 3, 6) and married (every other code).
struct Schedules {
  Table single;
  Table married;
};

// 1979 to 2005: the schedules of the computation without the federal tax
// deduction (first) and with it (second).
struct TwoComputations {
  Schedules first;
  Schedules second;
};
constexpr YearTable<1979, 2005, TwoComputations> two_computations("two computations", {
    {1979, 1987, {{tabs77, tabm77}, {tabs79, tabm79}}},
    {1988, 1989, {{tabs77, tabm77}, {tabs88, tabm88}}},
    {1990, 1998, {{tss90, tmm90}, {tabs90, tabm90}}},
    {1999, 2001, {{tss99, tmm99}, {tabs90, tabm90}}},
    {2002, 2003, {{tss02, tmm02}, {tabs90, tabm90}}},
    {2004, 2005, {{tss04, tmm04}, {tabs90, tabm90}}},
});

// 2006 to 2021: one computation.
constexpr YearTable<2006, 2021, Schedules> one_computation("one computation", {
    {2006, 2006, {tss06, tmm06}},
    {2007, 2007, {tss07, tmm07}},
    {2008, 2011, {tss08, tmm08}},
    {2012, 2015, {tss12, tmm12}},
    {2016, 2021, {tss16, tmm16}},
});

// Standard deduction: head of household, and per taxpayer otherwise.
struct Ded {
  double head;
  double per_taxpayer;
};
constexpr YearTable<2007, 2021, Ded> ded("ded", {
    {2007, 2007, {4125, 2750}}, {2008, 2008, {4875, 3250}}, {2009, 2009, {6325, 4250}},
    {2010, 2010, {8400, 5700}}, {2011, 2011, {8500, 5800}}, {2012, 2012, {8700, 5950}},
    {2013, 2013, {8950, 6100}}, {2014, 2014, {9100, 6200}}, {2015, 2015, {9250, 6300}},
    {2016, 2016, {9300, 6300}}, {2017, 2021, {9350, 6350}},
});

// Household income limit of the property tax credit.
constexpr YearTable<1977, 2021> ymax("ymax", {
    {1977, 1979, 6600}, {1980, 1983, 7200}, {1984, 1988, 8500}, {1989, 1996, 10000},
    {1997, 2021, 12000},
});

// Income limit of the sales tax relief credit (68 O.S. 5011): a household
// without a dependent or a claimant 65 or over (or blind), and one with them.
struct Sale {
  double one;
  double others;
};
constexpr YearTable<1999, 2021, Sale> sale("sale", {
    {1999, 1999, {15000, 30000}}, {2000, 2001, {20000, 50000}}, {2002, 2002, {15000, 30000}},
    {2003, 2003, {12000, 12000}}, {2004, 2004, {15000, 30000}}, {2005, 2021, {20000, 50000}},
});

// Pension exclusion per aged taxpayer up to 2006.
constexpr YearTable<1977, 2006> penold("penold", {
    {1977, 1998, 2200}, {1999, 1999, 3300}, {2000, 2000, 4400}, {2001, 2004, 5500},
    {2005, 2005, 7500}, {2006, 2006, 10000},
});

// ------------------------------------------------------------- the routine

// The working values the stages share.
struct Oklahoma {
  Run& run;
  const TaxUnit& data;
  const FedResult& comnew;
  const int law;
  StateBlock& calc;

  int mst = 0;         // filing-status code
  int sep = 1;         // 2 for a separate return, else 1
  int ntaxp = 0;       // taxpayers on the return (a dependent filer is one)
  double fedtax = 0;   // federal income tax deducted (to 2005)
  double perc2 = 1;    // Oklahoma share of federal AGI
  double deduc = 0;    // deduction taken
  double statax = 0;   // the tax
  double ecred = 0;    // energy credit
  double scred = 0;    // sales tax relief credit

  bool single() const { return mst == 1 || mst == 3 || mst == 6; }
  bool head() const { return mst == 4 || mst == 7; }
  Table schedule(const Schedules& s) const { return single() ? s.single : s.married; }
};

// Oklahoma adjusted gross income.
void adjusted_gross_income(Oklahoma& o) {
  const TaxUnit& d = o.data;
  const FedResult& c = o.comnew;
  const int law = o.law;
  double& agi = o.calc.agi;
  agi = c[F::agi] + divexc(d, c, law);
  if (law >= 2017) agi = agi - d[U::stref];
  if (law >= 1978) agi = agi - min(100 * d[U::txp], d[U::polded]);
  if (in(law, 1981, 1986)) agi = agi - c[F::chcred];
  if (law >= 1985) agi = agi - c[F::ssagi];
}

// Exclusion of pensions: for the aged below an income limit to 2009, for
// every taxpayer from 2010. The exclusion is of a person's own pension: a
// dependent filer has the exclusion and the income limits of a single filer.
void pension_exclusion(Oklahoma& o) {
  const TaxUnit& d = o.data;
  const int law = o.law;
  double& agi = o.calc.agi;
  const double pens = d[U::othpens] + d[U::pensions];
  if (pens <= 0) return;
  const double nold = d[U::nold];
  double penmax = 0;
  const double y = to_cent(agi);  // the limits' side of the income
  if (law <= 2006) {
    if (y <= 25000 * nold) penmax = nold * penold(law);
  } else if (law == 2007) {
    if ((o.ntaxp == 1 && y <= 50000) || (o.ntaxp == 2 && y <= 100000)) penmax = 10000 * nold;
  } else if (law == 2008) {
    if ((o.ntaxp == 1 && y <= 62500) || (o.ntaxp == 2 && y <= 125000)) penmax = 10000 * nold;
  } else if (law == 2009) {
    if (y <= 100000 * o.ntaxp) penmax = 10000 * nold;
  } else {
    penmax = 10000 * o.ntaxp;
  }
  const double pended = min(penmax, pens);
  agi = max(0.0, agi - pended);
}

// Exemptions; from 1987 the aged one only below an income limit.
void exemptions(Oklahoma& o) {
  const TaxUnit& d = o.data;
  const int law = o.law;
  double& exemp = o.calc.exemp;
  const double persons = d[U::depx] + d[U::txp] + d[U::nold] + d[U::blnd];
  if (law <= 1981) {
    exemp = 750 * persons;
  } else if (law <= 1986) {
    exemp = 1000 * persons;
  } else {
    exemp = 1000 * (d[U::depx] + d[U::txp] + d[U::blnd]);
    double limit = 15000;
    if (o.mst == 2 || o.mst == 3 || o.mst == 5 || o.mst == 6) limit = 25000.0 / o.sep;
    if (o.head()) limit = 19000;
    if (to_cent(o.comnew[F::agi]) <= limit) exemp = exemp + 1000 * d[U::nold];
  }
  if (dependent_without_own_exemption(d, law)) exemp = 0;
}

// Federal income tax deducted: to 1978 the first 500 and 5 percent of the
// rest, at most 1700; then the whole tax, to 2005.
void federal_tax(Oklahoma& o) {
  const FedResult& c = o.comnew;
  if (o.law <= 1978) {
    const double five = max(c[F::tax] - 500, 0.0);
    o.fedtax = five > 0 ? 500 + S(0.05f) * five : max(c[F::taxbc], 0.0);
    o.fedtax = min(o.fedtax, 1700.0);
  } else if (o.law <= 2005) {
    o.fedtax = max(c[F::tax], 0.0);
  } else {
    o.fedtax = 0;
  }
}

void standard_deduction(Oklahoma& o) {
  const int law = o.law;
  double& stded = o.calc.stded;
  if (law <= 2005) {
    stded = twn(o.run, S(0.15f) * o.calc.agi, 1000.0 / o.sep, 2000.0 / o.sep);
  } else if (law == 2006) {
    stded = o.mst == 1 || o.mst == 3 || o.mst == 6 ? 2000 : 3000;
  } else {
    // A dependent filer has the full single amount.
    stded = o.head() ? ded(law).head : filing_taxpayers(o.data) * ded(law).per_taxpayer;
  }
}

// 1977 to 2005: taxable income without and with the federal tax deducted;
// the lower tax is taken (from 1979, on two sets of schedules).
void two_computation_tax(Oklahoma& o) {
  const FedResult& c = o.comnew;
  StateBlock& calc = o.calc;
  calc.xitded = c[F::cded] * (c[F::deducp] - c[F::dedphs]);
  o.deduc = max(calc.stded, calc.xitded);
  const double taxya = max(calc.agi - calc.exemp - o.deduc, 0.0);
  if (c[F::agi] > 0) o.perc2 = min(1.0, max(calc.agi / c[F::agi], 0.0));
  const double taxyb = max(taxya - o.perc2 * o.fedtax, 0.0);
  if (o.law <= 1978) {
    calc.taxinc = taxyb;
    Table table = tabs77;
    if (o.mst == 2 || o.mst == 5) table = tabm77;
    if (o.head()) table = tabh77;
    o.statax = look(o.run, table, calc.taxinc, 1, 0, calc.rt, o.data);
    return;
  }
  const TwoComputations& t = two_computations(o.law);
  const double stax1 = look(o.run, o.schedule(t.first), taxya, 1, 0, calc.rt, o.data);
  double rt2 = 0;
  const double stax2 = look(o.run, o.schedule(t.second), taxyb, 1, 0, rt2, o.data);
  if (stax1 > stax2) {
    o.statax = stax2;
    calc.taxinc = taxyb;
    calc.rt = rt2;
  } else {
    o.statax = stax1;
    calc.taxinc = taxya;
  }
}

// Itemized deductions from 2016: the federal ones, less the state income tax
// they hold; from 2018 those other than medical and charity at most 17000.
double itemized_from_2016(const Oklahoma& o) {
  const TaxUnit& d = o.data;
  const FedResult& c = o.comnew;
  if (o.law <= 2017) {
    double x = c[F::deduc];
    if (d[U::sttax] > 0) {
      x = max(x - (d[U::sttax] - c[F::dedphs] * d[U::sttax] / c[F::deducp]), 0.0);
    }
    return x;
  }
  const double x = c[F::deducp] - sttax_within_cap(o.run, d, o.sep);
  if (x - c[F::edical] - c[F::char_] > 17000) return 17000 + c[F::edical] + c[F::char_];
  return x;
}

// 2006 to 2021: one computation without the federal tax deduction.
void one_computation_tax(Oklahoma& o) {
  const FedResult& c = o.comnew;
  StateBlock& calc = o.calc;
  calc.xitded = c[F::deduc];
  if (o.law <= 2015) {
    o.deduc = max(calc.xitded, calc.stded);
  } else if (c[F::cded] > 0 && c[F::deducp] > 0) {
    // A federal itemizer takes its Oklahoma itemized deductions, even when
    // smaller than the standard deduction.
    calc.xitded = itemized_from_2016(o);
    o.deduc = calc.xitded;
  } else {
    o.deduc = calc.stded;
  }
  calc.taxinc = c[F::agi] > 0 ? max(calc.agi - o.deduc - calc.exemp, 0.0) : 0;
  o.statax = look(o.run, o.schedule(one_computation(o.law)), calc.taxinc, 1, 0, calc.rt, o.data);
}

// Child care credit: a share of the federal credit (from 2008, or 5 percent
// of the federal child tax credit allowed when larger: in 2021 the whole
// credit, refundable under that year's federal law), in proportion to
// Oklahoma income.
void child_care_credit(Oklahoma& o) {
  const TaxUnit& d = o.data;
  const FedResult& c = o.comnew;
  StateBlock& calc = o.calc;
  const double taxleft = max(c[F::taxbc] - d[U::forgn], 0.0);
  if (o.law <= 2007) {
    calc.chcr = S(0.2f) * o.perc2 * min(c[F::chcr], taxleft);
    return;
  }
  calc.chcr = 0;
  if (c[F::agi] > 0 && c[F::agi] <= 100000 && calc.agi >= 0) {
    const double perc = min(1.0, calc.agi / c[F::agi]);
    const double chcare = min(c[F::chcr], taxleft);
    const double after = max(c[F::taxbc] - d[U::forgn] - c[F::chcr], 0.0) + c[F::chcr1];
    const double chtax = o.law == 2021 ? c[F::chcr1] + c[F::chcred]
                                       : min(c[F::chcr1] + c[F::chcred], after);
    calc.chcr = max(S(0.05f) * chtax, S(0.2f) * chcare) * perc;
  }
}

void energy_credit(Oklahoma& o) {
  const double energy = o.data[U::energy];
  if (o.law <= 1994) {
    o.ecred = min(3500.0, S(0.35f) * energy);
  } else {
    o.ecred = min(7500.0, S(0.3f) * min(25000.0, energy));
  }
}

// Property tax credit of aged or blind households below an income limit.
// None for a person another claims as a dependent: the credit is a head of
// a household's, one who furnishes his own support (68 O.S. 2904(4)). Gross
// household income (68 O.S. 2904(3)) is income of every type, the federal
// earned income credit and other income among it; an amount below 0 counts
// as none.
void property_tax_credit(Oklahoma& o) {
  const TaxUnit& d = o.data;
  const double hhy =
      credit_income(o.calc.hy + o.comnew[F::earncr] + max(other_income(d), 0.0));
  o.calc.pcred = 0;
  if (d[U::depfiler] > 0) return;
  if (hhy < ymax(o.law) && (d[U::nold] > 0 || d[U::blnd] > 0)) {
    o.calc.pcred = min(max(d[U::proptax] - S(0.01f) * hhy, 0.0), 200.0);
  }
}

// Earned income credit: 5 percent of the federal one, in proportion to
// Oklahoma income.
void earned_income_credit(Oklahoma& o) {
  const FedResult& c = o.comnew;
  o.calc.earncr = 0;
  if (o.law >= 2002 && c[F::agi] > 0) {
    o.calc.earncr = S(0.05f) * c[F::earncr] * o.calc.agi / c[F::agi];
  }
}

// Sales tax relief credit: 40 per person below an income limit.
void sales_tax_relief(Oklahoma& o) {
  const TaxUnit& d = o.data;
  const int law = o.law;
  o.scred = 0;
  if (in(law, 1990, 1998) || law == 2003) {
    if (o.calc.hy < 12000) o.scred = 40 * (d[U::depx] + d[U::txp]);
  } else if (law >= 1999) {
    const double hhy = o.comnew[F::earncr] + d[U::hy];
    const int num = d[U::depx] > 0 || d[U::nold] > 0 || d[U::blnd] > 0 ? 2 : 1;
    const double limit = num == 1 ? sale(law).one : sale(law).others;
    if (to_cent(hhy) <= limit) o.scred = num == 1 ? 40 * d[U::txp] : 40 * (d[U::depx] + d[U::txp]);
  }
  if (d[U::depfiler] > 0) o.scred = 0;
}

}  // namespace

double oktax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Oklahoma o{run, data, comnew, law, calc};
  o.mst = static_cast<int>(data[U::mstat]);
  o.sep = o.mst == 3 || o.mst == 6 ? 2 : 1;
  o.ntaxp = static_cast<int>(filing_taxpayers(data));

  adjusted_gross_income(o);
  pension_exclusion(o);
  if (law == 2009) calc.agi = calc.agi - comnew[F::untax] + data[U::ui];
  exemptions(o);
  federal_tax(o);
  standard_deduction(o);
  if (law <= 2005) {
    two_computation_tax(o);
  } else {
    one_computation_tax(o);
  }

  child_care_credit(o);
  energy_credit(o);
  property_tax_credit(o);
  earned_income_credit(o);
  sales_tax_relief(o);

  calc.credit = calc.chcr + o.ecred + calc.pcred + o.scred + calc.earncr;
  if (law <= 2015) {
    o.statax = max(o.statax - calc.chcr - o.ecred, 0.0) - calc.pcred - o.scred - calc.earncr;
  } else {
    o.statax = max(o.statax - calc.chcr - o.ecred - calc.earncr, 0.0) - calc.pcred - o.scred;
  }
  return o.statax;
}

}  // namespace vorpel
