// Indiana income tax (state code 15): a flat rate on federal adjusted gross
// income less Indiana's adjustments, the renter's and homeowner's deductions
// and the exemptions; refundable credits for property tax of the aged, for the
// elderly and for earned income.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"
#include "tables/lookup.h"

namespace vorpel {

namespace {

// Tax rate.
constexpr YearTable<1977, 2021> kRate("rate", {
    {1977, 1979, 0.02},  {1980, 1982, 0.019}, {1983, 1986, 0.03},   {1987, 1987, 0.032},
    {1988, 2014, 0.034}, {2015, 2016, 0.033}, {2017, 2021, 0.0323},
});

// Largest renter's deduction (none before 1979).
constexpr YearTable<1979, 2021> kRentMax("renter's deduction", {
    {1979, 1998, 1500}, {1999, 2002, 2000}, {2003, 2007, 2500}, {2008, 2021, 3000},
});

// Property tax credit of the aged, to 1980: share of the property tax by
// household income.
constexpr Row kPtab[] = {
    {500, 0.75}, {1000, 0.7}, {1500, 0.5}, {2000, 0.4},
    {2500, 0.3}, {3000, 0.25}, {4000, 0.2}, {5000, 0.1},
};

// Credit for the elderly by federal adjusted gross income, 1981 to 1984 and
// from 1985.
constexpr Row kEld1[] = {{1000, 65}, {3000, 35}, {10000, 25}, {kOpenTop, 0}};
constexpr Row kEld2[] = {{1000, 100}, {3000, 50}, {10000, 40}, {kOpenTop, 0}};
static_assert(thresholds_rise(kPtab) && thresholds_rise(kEld1) && thresholds_rise(kEld2));

// Indiana's earned income credit schedule from 2011, by number of children
// (0, 1, 2): the largest credit and the income where its phase-out begins.
struct EicLimits {
  std::array<double, 3> crmax, ymax;
};
constexpr YearTable<2011, 2021, EicLimits> kEic("crmax/ymax", {
    {2011, 2011, {{42, 279, 460}, {7600, 16750, 16750}}},
    {2012, 2012, {{43, 285, 471}, {7800, 17150, 17150}}},
    {2013, 2013, {{44, 293, 483}, {8000, 17550, 17600}}},
    {2014, 2014, {{45, 297, 491}, {8200, 17900, 17950}}},
    {2015, 2015, {{45, 302, 499}, {8400, 18200, 18200}}},
    {2016, 2016, {{46, 304, 501}, {8400, 18200, 18200}}},
    {2017, 2017, {{46, 306, 505}, {8400, 18350, 18400}}},
    {2018, 2018, {{47, 311, 514}, {8500, 18750, 18700}}},
    {2019, 2019, {{48, 317, 525}, {8650, 19100, 19050}}},
    {2020, 2020, {{48, 323, 533}, {8900, 19350, 19350}}},
    {2021, 2021, {{49, 326, 538}, {8950, 19550, 19550}}},
});

// Its phase-in and phase-out rates.
struct EicRates {
  std::array<double, 3> rtbase, rtless;
};
constexpr YearTable<2011, 2021, EicRates> kEicRates("rtbase/rtless", {
    {2011, 2021, {{0.006666, 0.0304285, 0.0358571}, {0.00688, 0.0144, 0.019}}},
});

// The working values the stages share.
struct Indiana {
  int law = 0;
  int mst = 0;  // filing-status code
  int sep = 1;  // 2 for a separate return
  double deduc = 0;
  double ecred = 0;  // credit for the elderly
  double statax = 0;
};

// Indiana adjusted gross income: federal AGI less the state income tax
// refund and the taxable social security benefits, and from 1987 less the
// unemployment compensation deduction.
void adjusted_gross_income(const TaxUnit& data, const FedResult& comnew, Indiana& w,
                           StateBlock& calc) {
  const double agi = comnew[F::agi];
  const double ui = data[U::ui];
  calc.agi = std::max(agi - data[U::stref], 0.0) - comnew[F::ssagi];
  if (w.law == 2020) {
    calc.agi = calc.agi + ui - comnew[F::untax];
    if (comnew[F::cded] < 1) calc.agi = calc.agi + std::min(300.0, data[U::cash]);
  }
  if (w.law == 1981) {
    calc.agi = calc.agi + divexc(data, comnew, w.law) -
               std::min(data[U::dividends], 100 * data[U::txp]);
  }
  // 2009: the unemployment compensation excluded federally is added back.
  if (w.law == 2009) calc.agi = calc.agi + ui - comnew[F::untax];
  // The deduction of unemployment compensation (IC 6-3-2-10) begins in
  // 1987: before, Indiana AGI keeps the part federal AGI taxed.
  if (ui > 0 && w.law >= 1987) {
    const double untax = w.mst == 2 ? 18000 : 12000;
    double unded;
    if (w.law <= 2008) {
      const double xlin6 = std::min(comnew[F::untax], 0.5 * std::max(agi - untax, 0.0));
      unded = comnew[F::untax] - xlin6;
    } else {
      const double xlin7 = 0.5 * std::max(ui + agi - comnew[F::untax] - untax, 0.0);
      unded = std::max(ui - xlin7, 0.0);
    }
    calc.agi = calc.agi - unded;
  }
}

// Renter's and homeowner's deductions, halved on a separate return, and the
// 1997-1998 deduction of low-income earners with dependents.
void deductions(const TaxUnit& data, Indiana& w, const StateBlock& calc) {
  double dedr = 0;
  if (w.law >= 1979) dedr = std::min(data[U::rentpaid], kRentMax(w.law));
  double dedown = 0;
  if (w.law >= 1999) dedown = std::min(data[U::proptax], 2500.0);
  dedr = dedr / w.sep;
  dedown = dedown / w.sep;

  double dedei = 0;
  if ((w.law == 1997 || w.law == 1998) && data[U::depx] > 0 && calc.agi < 12000 &&
      data[U::schedc] + data[U::wages] > S(0.8f) * std::max(calc.agi, 0.0)) {
    dedei = 12000 - std::max(calc.agi, 0.0);
  }
  w.deduc = dedr + dedei + dedown;
}

// Exemptions.
void exemptions(Run& run, const TaxUnit& data, const FedResult& comnew, Indiana& w,
                StateBlock& calc) {
  const double exemps = comnew[F::exemps];
  const double nold = data[U::nold];
  if (w.law <= 1979) {
    calc.exemp = 500 * (data[U::blnd] + data[U::depx]) + 1000 * (nold + data[U::txp]);
  } else if (w.law <= 1984) {
    // An additional exemption for income up to 500, per spouse on a joint
    // return (a third and two thirds of the income).
    double xtra;
    if (w.mst == 2) {
      xtra = twn(run, calc.agi / 3 - 500, 0, 500) + twn(run, 2 * calc.agi / 3 - 500, 0, 500);
    } else {
      xtra = twn(run, calc.agi - 500, 0, 500);
    }
    calc.exemp = 500 * (nold + exemps) + xtra;
  } else if (w.law <= 1986) {
    calc.exemp = 1000 * exemps;
  } else {
    calc.exemp = 1000 * (exemps + data[U::depfiler] + nold + data[U::blnd]);
    if (w.law >= 1999 && comnew[F::agi] < 40000) calc.exemp = calc.exemp + 500 * nold;
  }
  if (w.law == 1997 || w.law == 1998) calc.exemp = calc.exemp + 500 * data[U::depx];
  if (w.law >= 1999) calc.exemp = calc.exemp + 1500 * data[U::depx];
}

// Property tax credit of the aged (to 1980) and credit for the elderly.
void aged_credits(Run& run, const TaxUnit& data, const FedResult& comnew, Indiana& w,
                  StateBlock& calc) {
  const double nold = data[U::nold];
  const double agi = comnew[F::agi];
  calc.pcred = 0;
  if (w.law <= 1980 && nold > 0) {
    const double ptax = S(0.2f) * data[U::rentpaid] + data[U::proptax];
    calc.pcred = twn(run, tablki(run, kPtab, data[U::hy], data) * ptax, 0, 500);
  }

  w.ecred = 0;
  if (!(nold > 0 && agi < 10000)) return;
  if (w.law <= 1980) {
    w.ecred = xif(data[U::hy] < 15000, 25);
    const double share = w.law <= 1979 ? S(0.13333334f) : S(0.12666667f);
    w.ecred = w.ecred + share * comnew[F::elder];
  } else if (w.law <= 1984) {
    w.ecred = tablki(run, kEld1, agi, data) + xif(w.mst == 2 && nold > 1, 25);
  } else {
    w.ecred = tablki(run, kEld2, agi, data) + xif(w.mst == 2 && nold > 1, 40);
  }
}

// Earned income credit: 1999 to 2002 Indiana's own for families with
// dependents; from 2003 a share of the federal credit, from 2011 limited by
// Indiana's schedule for at most two children.
void earned_income_credit(const TaxUnit& data, const FedResult& comnew, Indiana& w,
                          StateBlock& calc) {
  calc.earncr = 0;
  const double fedcr = comnew[F::earncr];
  if (in(w.law, 1999, 2002)) {
    const double ti = comnew[F::ti];
    if (data[U::depx] > 0 && ti < 12000 && (comnew[F::earny] >= S(0.8f) * ti || ti < 1)) {
      calc.earncr = S(0.034f) * (12000 - std::max(ti, 0.0));
    }
  } else if (in(w.law, 2003, 2008)) {
    if (fedcr >= 9) calc.earncr = S(0.06f) * fedcr;
  } else if (w.law >= 2009) {
    if (fedcr >= 6) calc.earncr = S(0.09f) * fedcr;
  }
  if (w.law < 2011) return;

  const int ieic = static_cast<int>(std::min(2.0, data[U::depx]));
  check_index("crmax/ymax", "children", ieic, 0, 2, std::source_location::current());
  const std::size_t k = static_cast<std::size_t>(ieic);
  const double crm = kEic(w.law).crmax[k];
  const double ym = kEic(w.law).ymax[k];
  const double rtbs = kEicRates(w.law).rtbase[k];
  const double rtlw = kEicRates(w.law).rtless[k];
  const double earny = comnew[F::earny];
  const double modagi = std::max(comnew[F::agi] + std::fabs(std::min(0.0, comnew[F::capgn])), 0.0);
  double eic11 = std::min(rtbs * earny, crm);
  if (modagi > ym || earny > ym) {
    const double eicpo = rtlw * std::max(std::max(earny, modagi) - ym, 0.0);
    eic11 = std::min(eic11, std::max(crm - eicpo, 0.0));
  }
  // The schedule limits the credit; it never makes it negative (a loss of
  // earnings gives no credit rather than a charge).
  calc.earncr = std::max(std::min(calc.earncr, eic11), 0.0);
}

}  // namespace

double intax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  Indiana w;
  w.law = law;
  calc.rt = kRate(law);
  w.mst = static_cast<int>(data[U::mstat]);
  w.sep = w.mst == 3 || w.mst == 6 ? 2 : 1;

  adjusted_gross_income(data, comnew, w, calc);
  deductions(data, w, calc);
  exemptions(run, data, comnew, w, calc);

  calc.taxinc = std::max(calc.agi - w.deduc - calc.exemp, 0.0);
  w.statax = calc.taxinc * kRate(law);
  if (law == 1979) w.statax = S(0.85f) * w.statax;

  // The credits are refundable.
  aged_credits(run, data, comnew, w, calc);
  earned_income_credit(data, comnew, w, calc);
  calc.credit = calc.pcred + w.ecred + calc.earncr;
  w.statax = w.statax - calc.credit;

  // 2012: a refund of 111 per taxpayer to those who owe tax.
  if (law == 2012 && w.statax > 0) {
    calc.credit = calc.credit + 111 * data[U::txp];
    w.statax = w.statax - 111 * data[U::txp];
  }
  // Energy credit, 1980 to 1994, up to the tax.
  if (in(law, 1980, 1994)) w.statax = w.statax - std::min(data[U::energy], std::max(0.0, w.statax));
  return w.statax;
}

}  // namespace vorpel
