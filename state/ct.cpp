// Connecticut income tax (state code 7). Up to 1990 Connecticut taxes only
// dividends (from 1983 also interest), at one notch rate chosen by the class of
// the unit's AGI, and capital gains at a flat 7% above a small exemption. From
// 1991 it taxes income: AGI less a personal exemption that phases out, at a
// flat rate (to 1995) or by brackets, with a benefit recapture from 2011, less
// a personal credit that is a share of the tax falling with income; then a
// minimum tax (1993 on), a property tax credit (1996 on) and a refundable
// share of the federal earned income credit (2011 on). The transition year
// 1991 adds the dividend and gains taxes to the income tax.
#include "state/ct.h"

#include <algorithm>
#include <array>

#include "core/list_line.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/ct_tables.h"
#include "state/states.h"

namespace vorpel {

double cttab(Run& run, Table tab, double agi, double div, double& rate) {
  double statax = 0;
  double rt = tab.back().value;
  for (const Row& row : tab) {
    rt = row.value;
    if (rt >= S(0.15f)) ListLine(run.err).t("TAX RATE ERROR IN CTTAX").end();
    if (to_cent(agi) <= row.bound) break;
  }
  statax = statax + div * rt;
  rate = rt;
  return statax;
}

namespace {

constexpr bool separate(int mst) { return mst == 3 || mst == 6; }
constexpr bool head(int mst) { return mst == 4 || mst == 7; }

// The working values the stages share.
struct Ct {
  int law;
  int mst;     // filing-status code
  int sep;     // 2 for a married person filing separately, else 1
  double subrac = 0;  // amount subtracted from federal AGI (and AMT income) from 1991
  double gain = 0;    // capital gains base
  double cgtax = 0;   // tax on gains (to 1991)
  double divint = 0;  // dividends plus interest
  double divtax = 0;  // tax on dividends (and interest), to 1991
  double xtax = 0;    // income tax before the personal credit
  double statax = 0;  // the Connecticut tax
};

// Connecticut adjusted gross income: federal AGI less the state refund (and
// moving expenses to 1993) from 1991, less the pension exclusion from 2019 and
// the taxable social security benefits from 1985.
void adjusted_gross_income(Ct& w, const TaxUnit& data, const FedResult& comnew,
                           StateBlock& calc) {
  w.subrac = data[U::stref] + (w.law <= 1993 ? data[U::amov] : 0);
  calc.agi = comnew[F::agi];
  if (w.law >= 1991) calc.agi = calc.agi - w.subrac;

  if (w.law >= 2019) {
    const double pension = data[U::pensions] + data[U::othpens];
    const int npens = w.mst == 2 || w.mst == 5 ? 2 : 1;
    if (pension > 0) {
      const int lawpen = std::min(w.law, 2025);
      const double plim = ct::penlim(lawpen)[npens - 1];
      // The share of the year, only below the limit of federal AGI; none
      // at or above it.
      if (comnew[F::agi] < plim) calc.agi = calc.agi - ct::pded(lawpen) * pension;
    }
  }

  const double ssagi = comnew[F::ssagi];
  if (w.law >= 1985 && ssagi > 0) {
    const int m = w.mst;
    const int nssb = m == 2 || m == 4 || m == 5 || m == 7 ? 2 : 1;
    const double ssbmax = ct::ssblim(w.law)[nssb - 1];
    if (ssbmax > calc.agi) {
      calc.agi = calc.agi - ssagi;
    } else {
      // Base amount of the federal benefit worksheet; a code without a
      // return counts as single.
      const double excl = m == 2 ? 32000 : separate(m) ? 0 : 25000;
      const double gssi = data[U::gssi];
      // The excess of income with half the benefits over the base amount.
      const double excess =
          std::max(0.0, data[U::hy] - 0.5 * gssi - comnew[F::adjust] - excl);
      if (w.law <= 1999) {
        const double half_excess = 0.5 * excess;
        calc.agi = calc.agi - std::max(0.0, ssagi - 0.5 * std::min(half_excess, 0.5 * gssi));
      } else {
        // From 2000 the lesser of 25 percent of the benefits and 25 percent
        // of the excess stays taxed.
        calc.agi = calc.agi - (ssagi - 0.25 * std::min(gssi, excess));
      }
    }
  }

  if (w.law <= 1990) calc.exemp = 100 * (data[U::txp] + data[U::nold] + data[U::blnd]);
}

// The capital gains base and its tax, and the dividend and interest base.
void gains_and_dividends(Ct& w, const TaxUnit& data, const FedResult& comnew,
                         const StateBlock& calc) {
  w.gain = std::max(0.0, comnew[F::capgn]);
  if (w.law == 1987 || w.law == 1988) {
    const double stcg = data[U::stcg];
    const double ltcg = data[U::ltcg];
    if (stcg <= 0 && w.gain > 0) w.gain = w.gain - S(0.6f) * (stcg + ltcg);
    if (stcg > 0 && ltcg > 0) w.gain = w.gain - S(0.6f) * ltcg;
  }
  w.gain = w.gain + data[U::cgdist];

  if (w.law <= 1990) {
    w.cgtax = std::max(0.0, S(0.07f) * (w.gain - calc.exemp));
    // 1989 and 1990: at most 5 percent of federal AGI.
    if (w.law >= 1989) w.cgtax = std::max(0.0, std::min(w.cgtax, 0.05 * comnew[F::agi]));
  } else if (w.law == 1991) {
    const double exemption = 100 * (data[U::txp] + data[U::nold] + data[U::blnd]);
    w.cgtax = std::max(0.0, std::min(S(0.034f) * calc.agi, S(0.0475f) * (w.gain - exemption)));
  }
  w.divint = data[U::dividends] + data[U::intrec];
}

// 1977 to 1990: the notch-rate tax on dividends (to 1982 alone, then with
// interest) plus the gains tax; no credits.
void tax_to_1990(Run& run, Ct& w, const TaxUnit& data, StateBlock& calc) {
  const double base = w.law <= 1982 ? data[U::dividends] : w.divint;
  w.divtax = cttab(run, ct::notch(w.law), calc.agi, base, calc.rt);
  calc.taxinc = w.divint + w.gain;
  w.statax = w.divtax + w.cgtax;
  w.statax = std::max(0.0, w.statax);
  calc.pcred = 0;
  calc.earncr = 0;
  calc.credit = 0;
}

// 1991: the dividend and interest tax at the notch rate; the rate reported is
// that of the income tax.
void dividend_tax_1991(Run& run, Ct& w, StateBlock& calc) {
  w.divtax = cttab(run, ct::tab91, calc.agi, w.divint, calc.rt);
  calc.rt = S(0.015f);
}

// The personal exemption: E less one dollar per dollar of AGI above 2E.
void exemption(Run& run, const Ct& w, StateBlock& calc) {
  double e = ct::kJointExemption;
  if (w.mst == 1) {
    e = w.law <= 2007 ? ct::single_exemption(w.law) : ct::xmps(w.law);
  } else if (separate(w.mst)) {
    e = ct::kSeparateExemption;
  } else if (head(w.mst)) {
    e = ct::kHeadExemption;
  }
  calc.exemp = twn(run, e - (calc.agi - 2 * e), 0, e);
  calc.taxinc = std::max(0.0, calc.agi - calc.exemp);
}

// The tax before the personal credit: a flat rate to 1995, then the brackets
// of the status group, and from 2011 the phase-out of the lowest rate and the
// benefit recapture.
void tax_before_credit(Run& run, Ct& w, const TaxUnit& data, StateBlock& calc) {
  const int m = w.mst;
  if (w.law <= 1995) {
    calc.rt = w.law == 1991 ? S(0.015f) : S(0.045f);
    w.xtax = calc.rt * calc.taxinc;
    return;
  }
  const ct::Schedules& b = ct::brackets(w.law);
  const Table table = m == 1 || separate(m) ? b.s : head(m) ? b.h : b.m;
  w.xtax = look(run, table, calc.taxinc, 1, 0, calc.rt, data);
  if (w.law < 2011) return;

  const ct::Recapture& r = ct::recapture(w.law);
  const double agi = calc.agi;
  double stax = 0;
  double rtax = 0;
  if (m == 1) {
    stax = std::min(200.0, std::max(0.0, agi - 56500) * 30 / 5000);
    rtax = std::min(r.rmaxs, std::max(0.0, agi - r.ragis) * r.rates);
  } else if (separate(m)) {
    stax = std::min(200.0, std::max(0.0, agi - 50250) * 30 / 2500);
    rtax = std::min(r.rmaxs, std::max(0.0, agi - r.ragis) * r.rates);
  } else if (head(m)) {
    stax = std::min(320.0, std::max(0.0, agi - 78500) * 48 / 4000);
    rtax = std::min(r.rmaxh, std::max(0.0, agi - r.ragih) * r.rateh);
  } else {
    stax = std::min(400.0, std::max(0.0, agi - 100500) * 60 / 5000);
    rtax = std::min(2 * r.rmaxs, std::max(0.0, agi - 2 * r.ragis) * r.rates);
  }
  w.xtax = w.xtax + stax + rtax;
}

// The personal credit: a share of the tax, interpolated by AGI.
void personal_credit(Run& run, Ct& w, const TaxUnit& data, const StateBlock& calc) {
  const int m = w.mst;
  double credp = 0;
  if (w.law <= 1994) {
    const Table table = m == 1 || separate(m) ? Table(ct::bsin) : head(m) ? Table(ct::bhead)
                                                                          : Table(ct::bjoin);
    credp = tablki(run, table, calc.agi, data);
  } else {
    std::array<Row, ct::kB95Rows> b95{};
    for (std::size_t i = 0; i < ct::kB95Rows; ++i) {
      const ct::B95Row& row = ct::b95[i];
      double agi = 0;
      if (m == 1) {
        agi = row.agi[ct::b95_single(w.law)];
      } else if (separate(m)) {
        agi = row.agi[ct::b95s];
      } else if (head(m)) {
        agi = row.agi[ct::b95h];
      } else {
        agi = row.agi[ct::b95j];
      }
      b95[i] = {agi, row.credit};
    }
    credp = tablki(run, b95, calc.agi, data);
  }
  const double ytax = w.xtax * credp;
  const double inctax = w.xtax - ytax;
  w.statax = inctax;
}

// The minimum tax of a unit that pays federal alternative minimum tax: the
// excess of the tentative minimum tax over the tax, added to it.
void minimum_tax(Ct& w, const TaxUnit& data, const FedResult& comnew) {
  if (comnew[F::almtax] <= 0) return;
  const int m = w.mst;
  const double sep = w.sep;
  double xprefs = comnew[F::alminy] - w.subrac;
  if (separate(m) && xprefs > 165000) {
    xprefs = xprefs > 255000 ? xprefs + 22500 : xprefs + 0.25 * (xprefs - 165000);
  }
  double xemp = sorm(m, 33750, 45000 / sep);
  const double xln9 = 0.25 * std::max(0.0, xprefs - sorm(m, 112500, 150000 / sep));
  xemp = std::max(0.0, xemp - xln9);
  const double xln11 = std::max(0.0, xprefs - xemp);
  if (xln11 == 0) return;

  double xln12 = 0;
  if (xln11 <= 175000 / sep) {
    xln12 = S(0.26f) * xln11;
  } else {
    xln12 = 45500 / sep + S(0.28f) * (xln11 - 175000 / sep);
    if (w.law >= 1994) xln12 = xln12 - 3500 / sep;
  }

  double tentative = 0;
  if (w.law == 1993) {
    tentative = S(0.23f) * xln12;
  } else if (w.law <= 2012) {
    tentative = std::min(S(0.19f) * xln12, S(0.05f) * xprefs);
  } else {
    const double tamt = comnew[F::tamt1] + comnew[F::tamt2];
    const double amt1 = S(0.19f) * (tamt - data[U::amtftc]);
    const double amt2 = S(0.055f) * comnew[F::alminy];
    const double amtfin = std::min(amt1, amt2);
    tentative = amtfin;
  }
  const double amt = std::max(0.0, tentative - w.statax);
  w.statax = std::max(0.0, w.statax + amt);
}

// The property tax credit: property tax up to a cap, phased out with AGI; from
// 2017 only for a unit with a dependent or an aged person.
void property_credit(Run& run, Ct& w, const TaxUnit& data, StateBlock& calc) {
  calc.pcred = 0;
  if (w.law >= 1996) calc.pcred = std::min(ct::prop(w.law), data[U::proptax]);
  if (w.law >= 1997) {
    const int m = w.mst;
    const double phse = m == 1 ? ct::phses(w.law)
                        : head(m) ? ct::phseh(w.law)
                                  : ct::phsej(w.law) / w.sep;
    std::array<Row, 8> prop2{};
    for (std::size_t i = 0; i < 7; ++i) {
      prop2[i] = {phse + 10000 * static_cast<double>(i), ct::prop2_lost[i]};
    }
    prop2[7] = {kOpenTop, ct::prop2_lost[7]};
    const double agix = std::max(0.0, calc.agi);
    const double pct = tablki(run, prop2, agix, data);
    calc.pcred = calc.pcred - calc.pcred * pct;
  }
  if (w.law >= 2017 && data[U::depx] < 1 && data[U::nold] < 1) calc.pcred = 0;
  w.statax = std::max(0.0, w.statax - calc.pcred);
}

// The refundable earned income credit: a share of the federal credit.
void earned_income_credit(Ct& w, const FedResult& comnew, StateBlock& calc) {
  calc.earncr = 0;
  if (w.law >= 2011) calc.earncr = ct::reic(w.law) * comnew[F::earncr];
  w.statax = w.statax - calc.earncr;
}

}  // namespace

double cttax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Ct w{.law = law, .mst = static_cast<int>(data[U::mstat]), .sep = 1};
  w.sep = separate(w.mst) ? 2 : 1;

  adjusted_gross_income(w, data, comnew, calc);
  gains_and_dividends(w, data, comnew, calc);
  if (law <= 1990) {
    tax_to_1990(run, w, data, calc);
    return w.statax;
  }
  if (law == 1991) dividend_tax_1991(run, w, calc);

  exemption(run, w, calc);
  tax_before_credit(run, w, data, calc);
  personal_credit(run, w, data, calc);
  if (law == 1991) w.statax = w.statax + w.cgtax + w.divtax;
  if (law >= 1993) minimum_tax(w, data, comnew);
  property_credit(run, w, data, calc);
  earned_income_credit(w, comnew, calc);
  calc.credit = calc.pcred + calc.earncr;
  return w.statax;
}

}  // namespace vorpel
