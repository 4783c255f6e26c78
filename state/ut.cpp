// Utah income tax (state code 45). Through 2007: federal adjusted gross
// income less a retirement income deduction, a share of the federal income
// tax, exemptions and the standard or itemized deduction (the state income
// tax restored where the federal limitation cut it), taxed by graduated
// schedules, with an energy credit and (1988) a low-tax credit; in 2007 a flat
// 5.35 percent of income when it is lower. From 2008 a flat rate on income
// less a taxpayer credit of 6 percent of exemptions and deductions, phased
// out above an indexed base, and a retirement credit.
#include <algorithm>
#include <cmath>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/itemized_limit_index.h"
#include "state/states.h"

namespace vorpel {

namespace {

using std::max;
using std::min;

// ------------------------------------------------------------------ tables

// Index of the threshold of the itemized limitation (read 1992 to 2007).
constexpr const auto& aif92 = itmlim::aif92;

// Share of the federal income tax deducted.
constexpr YearTable<1977, 2007> percen("uttax percen", {
    {1977, 1986, 1},
    {1987, 1987, 0},
    {1988, 1988, 0.33},
    {1989, 2007, 0.5},
});

// Retirement income deduction: column 1 per taxpayer under 65, column 2 per
// taxpayer aged 65 or over.
struct Pension {
  double p1;
  double p2;
};
constexpr YearTable<1977, 2007, Pension> pnsion("uttax pnsion", {
    {1977, 1986, {4800, 6000}},
    {1987, 1987, {2500, 3600}},
    {1988, 1988, {4800, 6000}},
    {1989, 2007, {4800, 7500}},
});

// Schedules (top, rate in percent): "m" married couples and heads of
// household, the others for every other filer.
constexpr Brackets tabm{{{1500, 2.75}, {3000, 3.75}, {4500, 4.75},
                         {6000, 5.75}, {7500, 6.75}, {kOpenTop, 7.75}}};
constexpr Brackets tabm88{{{1500, 2.55}, {3000, 3.5},  {4500, 4.4},
                           {6000, 5.35}, {7500, 6.25}, {kOpenTop, 7.2}}};
constexpr Brackets tabm96{{{1500, 2.55}, {3000, 3.5}, {4500, 4.4},
                           {6000, 5.35}, {7500, 6},   {kOpenTop, 7}}};
constexpr Brackets tabm97{{{1500, 2.3}, {3000, 3.3}, {4500, 4.2},
                           {6000, 5.2}, {7500, 6},   {kOpenTop, 7}}};
constexpr Brackets tabm01{{{1726, 2.3}, {3450, 3.3}, {5176, 4.2},
                           {6900, 5.2}, {8626, 6},   {kOpenTop, 7}}};
constexpr Brackets tabm06{{{2000, 2.3}, {4000, 3.3},  {6000, 4.2},
                           {8000, 5.2}, {11000, 6},   {kOpenTop, 6.98}}};
constexpr Brackets tabs{{{750, 2.25},  {1500, 3.25}, {2250, 4.25},    {3000, 5.25},
                         {3750, 6.25}, {4500, 7.25}, {kOpenTop, 7.75}}};
constexpr Brackets tab82{{{750, 2.75},  {1500, 3.75}, {2250, 4.75},
                          {3000, 5.75}, {3750, 6.75}, {kOpenTop, 7.75}}};
constexpr Brackets tab88{{{750, 2.55},  {1500, 3.5},  {2250, 4.4},
                          {3000, 5.35}, {3750, 6.25}, {kOpenTop, 7.2}}};
constexpr Brackets tab96{{{750, 2.55},  {1500, 3.5}, {2250, 4.4},
                          {3000, 5.35}, {3750, 6},   {kOpenTop, 7}}};
constexpr Brackets tab97{{{750, 2.3},  {1500, 3.3}, {2250, 4.2},
                          {3000, 5.2}, {3750, 6},   {kOpenTop, 7}}};
constexpr Brackets tab01{{{863, 2.3},  {1726, 3.3}, {2588, 4.2},
                          {3450, 5.2}, {4313, 6},   {kOpenTop, 7}}};
constexpr Brackets tab06{{{1000, 2.3}, {2000, 3.3}, {3000, 4.2},
                          {4000, 5.2}, {5500, 6},   {kOpenTop, 6.98}}};

// The schedules of each law year through 2007.
struct Schedules {
  Table married;  // codes 2, 4, 5 and 7
  Table other;    // codes 1, 3 and 6
};
constexpr YearTable<1977, 2007, Schedules> schedules("uttax schedules", {
    {1977, 1981, {tabm, tabs}},
    {1982, 1987, {tabm, tab82}},
    {1988, 1995, {tabm88, tab88}},
    {1996, 1996, {tabm96, tab96}},
    {1997, 2000, {tabm97, tab97}},
    {2001, 2005, {tabm01, tab01}},
    {2006, 2007, {tabm06, tab06}},
});

// The flat rate from 2008, a fraction.
constexpr YearTable<2008, 2021> rate("uttax rate", {
    {2008, 2017, 0.05},
    {2018, 2021, 0.0495},
});

// Exemption per dependent from 2018.
constexpr YearTable<2018, 2021> xmp("uttax xmp", {
    {2018, 2018, 565},
    {2019, 2019, 579},
    {2020, 2020, 590},
    {2021, 2021, 1750},
});

// Index of the base of the taxpayer credit phase-out.
constexpr YearTable<2008, 2021> aif08("uttax aif08", {
    {2008, 2008, 1},         {2009, 2009, 1.0426},   {2010, 2010, 1.0446}, {2011, 2011, 1.06},
    {2012, 2012, 1.0857},    {2013, 2013, 1.114},    {2014, 2014, 1.1325}, {2015, 2015, 1.1504},
    {2016, 2016, 1.1556111}, {2017, 2017, 1.164833}, {2018, 2018, 1.188},  {2019, 2019, 1.21675},
    {2020, 2020, 1.2399},    {2021, 2021, 1.258},
});

static_assert(tops_rise(tabm) && tops_rise(tabm88) && tops_rise(tabm96) && tops_rise(tabm97));
static_assert(tops_rise(tabm01) && tops_rise(tabm06));
static_assert(tops_rise(tabs) && tops_rise(tab82) && tops_rise(tab88) && tops_rise(tab96));
static_assert(tops_rise(tab97) && tops_rise(tab01) && tops_rise(tab06));

// ------------------------------------------------------------------ stages

struct Utah {
  int law = 0;
  int mst = 0;        // filing-status code
  double sep = 1;     // 2 for a separate return
  double phas92 = 0;  // income above which itemized deductions are limited
  double fedtax = 0;  // federal income tax deducted
  double retded = 0;  // retirement income deduction
  double tx = 0;      // state income tax the federal itemized limitation took away
  double deduc = 0;   // deduction taken (from 2008 the one counted for the credit)
  double statax = 0;
};

// 750 per federal exemption to 1986, none in 1987, three quarters of the
// federal exemption amount 1988 to 2017, from 2018 an amount per dependent.
double exemptions(const TaxUnit& data, const FedResult& comnew, int law) {
  if (law <= 1986) return 750 * comnew[F::exemps];
  if (law == 1987) return 0;
  if (law <= 2017) return 0.75 * comnew[F::amex];
  return xmp(law) * data[U::depx];
}

// Federal itemized deductions less the state income tax they hold (all of it
// but the part tx that the federal limitation already took away), or the
// standard deduction: to 1986 15 percent of income within limits, then the
// federal one of a unit that does not itemize federally.
void deductions(const TaxUnit& data, const FedResult& comnew, Utah& u, StateBlock& calc) {
  calc.xitded = max(comnew[F::cded] * comnew[F::deduc] - (data[U::sttax] - u.tx), 0.0);
  if (u.law <= 1986) {
    calc.stded = min(max(S(0.15f) * calc.agi, 1300 / u.sep), 2000 / u.sep);
  } else {
    calc.stded = comnew[F::cded] > 0 ? 0 : comnew[F::zbr];
  }
  u.deduc = max(calc.stded, calc.xitded);
}

double federal_tax(const TaxUnit& data, const FedResult& comnew, int law) {
  return max(data[U::irapen] + comnew[F::almtax] + data[U::xtratax] + comnew[F::taxbc] -
                 comnew[F::credit],
             0.0) *
         percen(law);
}

// Retirement income: pensions and taxable benefits, and from 65 dividends,
// interest and rents too. To 1987 deducted up to a limit per taxpayer; from
// 1988 each taxpayer has his own amount (a fixed one from 65, under 65 his
// pensions up to a limit), the sum reduced by half the federal income above a
// start.
double retirement_deduction(const TaxUnit& data, const FedResult& comnew, const Utah& u) {
  const double retinc = min(1.0, data[U::nold]) *
                            (data[U::dividends] + data[U::intrec] + data[U::rent]) +
                        data[U::othpens] + data[U::pensions] + comnew[F::ssagi];
  const double pensions = data[U::othpens] + data[U::pensions] + comnew[F::ssagi];
  const int nold = static_cast<int>(data[U::nold]);
  const double txp = data[U::txp];
  const double p1 = pnsion(u.law).p1;
  const double p2 = pnsion(u.law).p2;
  if (u.law <= 1987) {
    if (nold == 0) return min(max(retinc, 0.0), p1 * txp);
    if (nold == 1) return min(max(retinc, 0.0), p2 + p1 * (txp - 1));
    return min(max(retinc, 0.0), p2 * txp);
  }
  const double start = u.mst == 1 || u.mst == 5 ? 25000 : 32000 / u.sep;
  const double excess = max(comnew[F::agi] - start, 0.0);
  if (nold == 0 && retinc > 0) return max(txp * min(retinc, p1) - 0.5 * excess, 0.0);
  // One of a couple aged: his fixed amount, and the spouse under 65 his
  // pensions up to p1.
  if (nold == 1) {
    const double spouse = txp >= 2 ? min(max(pensions, 0.0), p1) : 0;
    return max(p2 + spouse - 0.5 * excess, 0.0);
  }
  if (nold == 2) return max(2 * p2 - 0.5 * excess, 0.0);
  return 0;
}

// 1993 to 2007: the part of the state income tax that the federal limitation
// of itemized deductions took away, in the share of the limitation the
// federal deductions bore (two thirds in 2006 and 2007). The federal itemized
// deductions no longer hold it, so it is not taken out of them again.
double restored_state_tax(const TaxUnit& data, const FedResult& comnew, const Utah& u) {
  const double share =
      sttax_share_left_by_limitation(data, comnew, u.phas92, itmlim::fedshare(u.law));
  if (share == 1) return 0;
  return data[U::sttax] - data[U::sttax] * share;
}

// Through 2007: taxable income and the schedule tax, the 2007 flat
// alternative and the credits.
double graduated_tax(Run& run, const TaxUnit& data, const FedResult& comnew, Utah& u,
                     StateBlock& calc) {
  u.tx = 0;
  if (in(u.law, 1993, 2007) && comnew[F::cded] > 0) u.tx = restored_state_tax(data, comnew, u);
  deductions(data, comnew, u, calc);
  u.fedtax = federal_tax(data, comnew, u.law);
  u.retded = retirement_deduction(data, comnew, u);
  calc.taxinc = max(calc.agi - u.retded - data[U::stref] - u.fedtax - calc.exemp - u.deduc, 0.0);

  const Schedules& s = schedules(u.law);
  const bool married = u.mst == 2 || u.mst == 4 || u.mst == 5 || u.mst == 7;
  u.statax = look(run, married ? s.married : s.other, calc.taxinc, 1, 0, calc.rt, data);

  if (u.law == 2007) u.statax = min(max(calc.agi - data[U::stref], 0.0) * S(0.0535f), u.statax);
  double encr = 0;
  if (in(u.law, 1980, 1985)) encr = min(max(S(0.6f) * data[U::energy], 0.0), 1000.0);
  if (in(u.law, 1986, 2007)) encr = min(max(S(1.4f) * data[U::energy], 0.0), 1500.0);
  u.statax = max(u.statax - encr, 0.0);
  double xcred = 0;
  if (u.law == 1988 && u.statax <= 80) {
    xcred = min(max(0.125 * u.statax, 0.0), 10.0);
    u.statax = max(u.statax - xcred, 0.0);
  }
  calc.credit = encr + xcred;
  return u.statax;
}

// From 2008: the retirement credit, 450 for each taxpayer 65 or over; to
// 2017 also, for each taxpayer under 65 born before 1953 (the tax year less
// his age), 6 percent of eligible retirement income (pensions and
// annuities) up to 288. The input does not say whose the pensions are: a
// couple's count for both such spouses together, up to 288 each. The sum
// falls by 2.5 percent of income above a start.
double retirement_credit(const TaxUnit& data, const Utah& u, const StateBlock& calc) {
  // Taxpayers under 65 born before 1953: the older taxpayer (also a
  // dependent filer, as in the count of the aged) and the younger of a couple.
  double younger = 0;
  if (u.law <= 2017) {
    const auto qualifies = [&](double age) { return age < 65 && u.law - age < 1953; };
    if (qualifies(std::trunc(data[U::agemax]))) younger = younger + 1;
    if (data[U::txp] >= 2 && qualifies(std::trunc(data[U::agemin]))) younger = younger + 1;
  }
  const double pensions = max(data[U::othpens] + data[U::pensions], 0.0);
  const double credit = 450 * data[U::nold] + min(S(0.06f) * pensions, 288 * younger);
  const double start = u.mst == 1 ? 25000 : 32000 / u.sep;
  return max(credit - S(0.025f) * max(calc.agi - start, 0.0), 0.0);
}

// From 2008: the flat tax less the taxpayer credit and the retirement credit.
double flat_tax(const Run& run, const TaxUnit& data, const FedResult& comnew, Utah& u,
                StateBlock& calc) {
  calc.taxinc = max(calc.agi - data[U::stref], 0.0);
  calc.rt = rate(u.law);
  u.statax = calc.taxinc * calc.rt;

  // The deduction counted for the credit: the federal standard deduction, or
  // the federal itemized deductions without the state income tax (from 2018
  // the part of it inside the federal cap on taxes, none when property and
  // other taxes fill the cap).
  if (comnew[F::cded] > 0) {
    if (u.law <= 2017) {
      u.deduc = max(comnew[F::deduc] - data[U::sttax], 0.0);
    } else {
      u.deduc = comnew[F::deducp] - sttax_within_cap(run, data, u.sep);
    }
  } else {
    u.deduc = comnew[F::zbr];
  }
  // The base of the phase-out: 12000 (indexed) per taxpayer, a dependent
  // filer's own return counting as one; 18000 for a head of household.
  const double ded = u.mst == 4 || u.mst == 7 ? 18000 * aif08(u.law)
                                              : 12000 * aif08(u.law) * filing_taxpayers(data);
  const double credtx =
      max(S(0.06f) * (calc.exemp + u.deduc) - S(0.013f) * max(calc.taxinc - ded, 0.0), 0.0);

  const double retcrd = retirement_credit(data, u, calc);
  calc.credit = credtx + retcrd;
  u.statax = max(u.statax - calc.credit, 0.0);
  return u.statax;
}

}  // namespace

double uttax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Utah u;
  u.law = law;
  u.mst = static_cast<int>(data[U::mstat]);
  u.sep = u.mst == 3 || u.mst == 6 ? 2 : 1;
  u.phas92 = in(law, 1992, 2007) ? 100000 * aif92(law) / u.sep : 100000 / u.sep;
  calc.agi = comnew[F::agi];
  calc.exemp = exemptions(data, comnew, law);
  if (law <= 2007) return graduated_tax(run, data, comnew, u, calc);
  return flat_tax(run, data, comnew, u, calc);
}

}  // namespace vorpel
