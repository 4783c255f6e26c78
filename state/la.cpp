// Louisiana income tax (state code 19): federal adjusted gross income less
// taxable social security and a pension exclusion of the aged (with part of
// the federal tax on them added back), less excess itemized deductions and
// the federal income tax, less the combined personal exemption and standard
// deduction; the bracket tax of the filing status, a reduction per dependent
// and aged or blind person, then credits: a share of federal credits, the
// education and blind credits, child care (refundable at low incomes) and a
// refundable share of the federal earned income credit.
#include <algorithm>
#include <array>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"
#include "tables/deductions.h"

namespace vorpel {

namespace {

// ------------------------------------------------------------ tables

// Combined personal exemption and standard deduction: column 1 for single and
// separate returns, column 2 for joint and head-of-household returns.
constexpr YearTable<1977, 2021, std::array<double, 2>> stxmp("stxmp", {
    {1977, 1979, {3500, 6000}},
    {1980, 1982, {6000, 12000}},
    {1983, 2021, {4500, 9000}},
});

// Dependent exemption amount on which the reductions per person are figured.
constexpr YearTable<1977, 2021> xmpd("xmpd", {
    {1977, 1979, 400},
    {1980, 2021, 1000},
});

// Share of the federal earned income credit.
constexpr YearTable<2008, 2021> eicr("eicr", {
    {2008, 2018, 0.035},
    {2019, 2021, 0.05},
});

// Refundable child care credit at federal AGI of 25000 or less: its share of
// the federal credit, and whether that is the credit before it is reduced by
// the federal income tax (La. R.S. 47:297.4(A)(1), from 2006).
struct CareRefund {
  double share;
  bool before_tax_limit;
};
constexpr YearTable<2003, 2021, CareRefund> care_refund("Louisiana child care refund", {
    {2003, 2005, {0.5, false}},
    {2006, 2006, {0.25, true}},
    {2007, 2021, {0.5, true}},
});

// Bracket schedules (top, rate in percent): to 1982 one schedule for all;
// from 1983 single (codes 1, 3, 6), married (codes 2, 5) and head of
// household (every other code).
constexpr Brackets tab77{{{7500, 2}, {50000, 4}, {kOpenTop, 6}}};
constexpr Brackets tab80{{{10000, 2}, {50000, 4}, {kOpenTop, 6}}};
constexpr Brackets tab83s{{{5000, 2}, {6000, 3.3}, {45000, 4}, {46000, 5.3}, {kOpenTop, 6}}};
constexpr Brackets tab03s{{{8000, 2}, {20000, 4}, {kOpenTop, 6}}};
constexpr Brackets tab09s{{{8000, 2}, {45500, 4}, {kOpenTop, 6}}};
constexpr Brackets tab83m{{{10500, 2}, {11500, 3.3}, {90500, 4}, {91500, 5.3}, {kOpenTop, 6}}};
constexpr Brackets tab03m{{{16000, 2}, {41000, 4}, {kOpenTop, 6}}};
constexpr Brackets tab09m{{{16000, 2}, {91000, 4}, {kOpenTop, 6}}};
constexpr Brackets tab02h{{{2000, 2.75}, {41000, 4}, {kOpenTop, 6}}};
constexpr Brackets tab03h{{{3750, 2}, {17000, 4}, {kOpenTop, 6}}};
constexpr Brackets tab09h{{{3500, 2}, {41000, 4}, {kOpenTop, 6}}};

static_assert(tops_rise(tab77));
static_assert(tops_rise(tab80));
static_assert(tops_rise(tab83s));
static_assert(tops_rise(tab03s));
static_assert(tops_rise(tab09s));
static_assert(tops_rise(tab83m));
static_assert(tops_rise(tab03m));
static_assert(tops_rise(tab09m));
static_assert(tops_rise(tab02h));
static_assert(tops_rise(tab03h));
static_assert(tops_rise(tab09h));

// The schedules of a law year by filing group.
struct Schedules {
  Table single;   // codes 1, 3, 6
  Table married;  // codes 2, 5
  Table head;     // every other code
};
constexpr YearTable<1977, 2021, Schedules> schedules("latax schedules", {
    {1977, 1979, {tab77, tab77, tab77}},
    {1980, 1982, {tab80, tab80, tab80}},
    {1983, 2002, {tab83s, tab83m, tab02h}},
    {2003, 2008, {tab03s, tab03m, tab03h}},
    {2009, 2021, {tab09s, tab09m, tab09h}},
});

// ------------------------------------------------------------ the routine

struct Louisiana {
  int law = 0;
  int mst = 0;    // filing-status code
  int sep = 1;    // 2 for a separate return (codes 3 and 6)
  int nfile = 2;  // federal standard deduction column: 1 single, 2 joint, 3 head of household
  int c = 1;      // exemption column: 2 for codes 2, 4 and 7
  double penexc = 0;  // pension exclusion of the aged
  double ssi = 0;     // taxable social security subtracted
  double subtr = 0;   // penexc + ssi
  double ftadd = 0;   // federal tax on the excluded income, added back
  double e = 0;       // excess itemized deduction
  double fedtax = 0;  // federal income tax deducted
  double n = 0;       // persons counted for the dependent reduction
  double statax = 0;
  double edcr = 0;    // education credit
  double fedcr = 0;   // credit for federal credits
  double bcr = 0;     // credit for the blind
  double chcref = 0;  // refundable child care credit
};

void setup(Louisiana& w, const TaxUnit& data) {
  w.mst = static_cast<int>(data[U::mstat]);
  w.sep = w.mst == 3 || w.mst == 6 ? 2 : 1;
  w.nfile = w.mst == 1 ? 1 : (w.mst == 4 || w.mst == 7) ? 3 : 2;
  w.c = w.mst == 2 || w.mst == 4 || w.mst == 7 ? 2 : 1;
  w.n = data[U::nold] + data[U::depx] + data[U::blnd];
}

// Louisiana income: federal AGI less taxable social security and the
// pensions of the aged up to 6000 each, with the federal tax on that income
// (a share of it, limited by a schedule of the amount excluded) added back.
void income(Run& run, Louisiana& w, const TaxUnit& data, const FedResult& comnew,
            StateBlock& calc) {
  if (w.law >= 1981) {
    w.penexc = twn(run, data[U::pensions] + data[U::othpens], 0, 6000 * data[U::nold]);
  }
  if (w.law >= 1985) w.ssi = comnew[F::ssagi];
  w.subtr = w.ssi + w.penexc;
  double f = comnew[F::tax];
  if (w.law >= 2020) f = comnew[F::tax] + comnew[F::cares];
  const double agi = comnew[F::agi];
  if (agi > 0 && f > 0 && w.subtr > 0) {
    const double a1 = w.subtr <= 50000 ? 0.25 * std::max(w.subtr - 15000, 0.0)
                                       : 8750 + S(0.4f) * (w.subtr - 50000);
    const double a2 = f * std::min(1.0, w.subtr / agi);
    w.ftadd = std::min(a1, a2);
  }
  calc.agi = agi - (w.subtr - w.ftadd);
}

// Itemized deductions above the federal standard deduction, for a federal
// itemizer from 1980; a share of them in 2000-2002 and 2007-2008, none in
// 2003-2006.
void excess_itemized(Louisiana& w, const TaxUnit& data, const FedResult& comnew) {
  if (w.law < 1980 || !(comnew[F::cded] > 0)) return;
  const double fedbas =
      w.law >= 1987 ? fed::zbrack(w.nfile, w.law) / w.sep : comnew[F::zbr];
  const double excess = std::max(comnew[F::deduc] - fedbas, 0.0);
  if (w.law <= 1999 || w.law >= 2009) {
    w.e = excess;
  } else if (w.law <= 2001) {
    w.e = 0.5 * excess;
  } else if (w.law == 2002) {
    w.e = S(0.57f) * excess;
  } else if (w.law == 2007) {
    w.e = S(0.575f) * excess;
  } else if (w.law == 2008) {
    // Above the standard deduction plus a property tax allowance.
    const double proptax = data[U::proptax];
    const double pded = proptax > 0 ? std::min(500 * data[U::txp], proptax) : 0;
    w.e = S(0.65f) * std::max(comnew[F::deduc] - (fedbas + pded), 0.0);
  }
}

// The federal income tax deducted: the regular tax to 1979, later the tax
// before credits less the credits plus the minimum tax.
void federal_tax(Louisiana& w, const FedResult& comnew) {
  if (w.law <= 1979) {
    w.fedtax = std::max(comnew[F::regtax], 0.0);
  } else {
    w.fedtax = std::max(comnew[F::taxbc] - comnew[F::credit], 0.0) + comnew[F::almtax];
  }
}

void taxable_income(const Louisiana& w, StateBlock& calc) {
  calc.taxinc = std::max(calc.agi - w.e - w.fedtax, 0.0);
  calc.taxinc = std::max(calc.taxinc - stxmp(w.law)[w.c - 1], 0.0);
  calc.exemp = stxmp(w.law)[w.c - 1];
}

// The bracket tax of the filing group, less 2 percent of the dependent
// exemption amount per person counted (a head of household: from 2003 2
// percent for each of the first three, nothing for a fourth, 3 percent for a
// fifth and 4 percent for each further one).
void bracket_tax(Run& run, Louisiana& w, const TaxUnit& data, StateBlock& calc) {
  const int law = w.law;
  const Schedules& s = schedules(law);
  const double n = w.n;
  if (law <= 1982) {
    w.statax = look(run, s.single, calc.taxinc, 1, 0, calc.rt, data);
    return;
  }
  if (w.mst == 1 || w.sep == 2) {
    w.statax = look(run, s.single, calc.taxinc, 1, 0, calc.rt, data);
    w.statax = std::max(w.statax - S(0.02f) * xmpd(law) * n, 0.0);
  } else if (w.mst == 2 || w.mst == 5) {
    w.statax = look(run, s.married, calc.taxinc, 1, 0, calc.rt, data);
    w.statax = std::max(w.statax - S(0.02f) * xmpd(law) * n, 0.0);
  } else if (law <= 2002) {
    w.statax = look(run, s.head, calc.taxinc, 1, 0, calc.rt, data);
    w.statax = std::max(
        w.statax - (S(0.04f) * std::max(n - 1, 0.0) + S(0.02f) * std::min(1.0, n)) * xmpd(law),
        0.0);
  } else {
    w.statax = look(run, s.head, calc.taxinc, 1, 0, calc.rt, data);
    w.statax = std::max(w.statax - (S(0.02f) * std::min(3.0, n) +
                                     S(0.03f) * std::min(1.0, std::max(n - 4, 0.0)) +
                                     S(0.04f) * std::max(n - 5, 0.0)) *
                                        xmpd(law),
                        0.0);
  }
}

void credits(Louisiana& w, const TaxUnit& data, const FedResult& comnew, StateBlock& calc) {
  const int law = w.law;
  const double depx = data[U::depx];
  if (depx >= 1) {
    if (in(law, 1979, 1985) || in(law, 1996, 1999)) w.edcr = 25 * depx;
    if (in(law, 2015, 2016)) w.edcr = 18 * depx;
  }
  if (law >= 1980) {
    w.fedcr = S(0.1f) * (comnew[F::chcr] + data[U::forgn] + comnew[F::elder]);
    if (law >= 1986) w.fedcr = std::min(w.fedcr, 25.0);
  }
  w.bcr = 100 * data[U::blnd];
  // Child care: a refundable share of the federal credit at low incomes, a
  // falling share set against the tax above.
  calc.chcr = 0;
  if (law >= 2003) {
    const double chcr = comnew[F::chcr];
    const double b = to_cent(std::max(comnew[F::agi], 0.0));
    if (b <= 25000) {
      const CareRefund& r = care_refund(law);
      w.chcref = r.share * (r.before_tax_limit ? comnew[F::chcrbc] : chcr);
    } else if (b <= 35000) {
      calc.chcr = S(0.3f) * chcr;
    } else if (b <= 60000) {
      calc.chcr = S(0.1f) * chcr;
    } else {
      calc.chcr = std::min(S(0.1f) * chcr, 25.0);
    }
  }
  calc.credit = w.fedcr + w.edcr + w.bcr + calc.chcr;
  w.statax = std::max(0.0, w.statax - calc.credit);
  calc.earncr = law >= 2008 ? comnew[F::earncr] * eicr(law) : 0;
  calc.credit = calc.credit + (calc.earncr + w.chcref);
  w.statax = w.statax - (calc.earncr + w.chcref);
  if (law >= 2003 && w.chcref > 0) calc.chcr = w.chcref;
}

}  // namespace

double latax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Louisiana w;
  w.law = law;
  setup(w, data);
  income(run, w, data, comnew, calc);
  excess_itemized(w, data, comnew);
  federal_tax(w, comnew);
  taxable_income(w, calc);
  bracket_tax(run, w, data, calc);
  credits(w, data, comnew, calc);
  return w.statax;
}

}  // namespace vorpel
