// Massachusetts income tax (state code 22). Income is taxed in parts: Part B
// (wages, business income, pensions and other ordinary income; from 1999 also
// interest above a small exclusion and dividends) at the Part B rate of the
// year, Part A (interest, dividends and gains to 1996; interest and dividends
// in 1997-1998; short-term gains from 1999) at 10 percent, from 1990 12
// percent, and from 1997 Part C (long-term gains) at a rate of its own.
// Exemptions and the Part B deductions come off Part B income first; what is
// left of the exemptions reduces the other parts. A surtax of 7.5 percent
// applies up to 1985, of 3.75 percent in 1986. Then the credits: no-tax
// status and the limited income credit, a personal credit to 1983, the energy
// credit, the refundable earned income credit, the 2021 dependent and child
// care credits and the refundable senior circuit breaker.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/arith.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/ma_tables.h"
#include "state/states.h"
#include "state/statax.h"

namespace vorpel {

namespace {

// Working values of one call.
struct Ma {
  int mst = 0;     // filing-status code
  double sep = 1;  // 2 for a separate filer (codes 3 and 6)
  double carry = 0;  // 1: the medical deduction counts as an exemption and
                     // exemptions left over reduce Part A income
  double ageex = 0, depex = 0, blind = 0;  // aged, dependent, blind exemptions

  double d17 = 0;    // business income
  double b1inc = 0;  // earned Part B income
  double b2inc = 0;  // other Part B income
  double binc = 0;   // Part B income

  double fica = 0;    // social security deduction
  double ch = 0;      // dependent or child care deduction
  double ch1 = 0;     // child care deduction
  double chcred = 0;  // 2021 child care credit
  int ndep13 = 0;     // children under 13 counted, at most 2
  int ndep = 0;       // dependents counted, at most 2
  double rnt = 0;     // rent deduction
  double bded = 0;    // Part B deductions

  double tbinc1 = 0;  // Part B income after deductions
  double tbinc2 = 0;  // ... and after exemptions
  double ainc = 0;    // Part A income
  double binc1 = 0;   // dividends in Massachusetts income (1999 on)
  double tbinc3 = 0;  // dividends taxed at the Part B rate (1999 on)
  double cinc = 0;    // Part C income
  double taxbin = 0;  // income taxed at the Part B rate
  double dxl15 = 0;   // net long-term amount (1999 on)
  double xl35 = 0;    // dividends and short-term gain after losses (1999 on)

  double statxa = 0, statxb = 0, statxc = 0;  // taxes of Parts A, B and C
  double pretax = 0;                          // tax before credits

  double ntscr = 0;  // no-tax credit
  double txcr = 0;   // limited income credit
  double scred = 0;  // personal credit (to 1983)
  double statax = 0;
};

// ------------------------------------------------ income and tax of the parts

void entry(Ma& w, const TaxUnit& data, int law) {
  w.mst = static_cast<int>(data[U::mstat]);
  const bool separate = w.mst == 3 || w.mst == 6;
  w.sep = separate ? 2 : 1;
  if (law <= 1984) {
    w.carry = w.mst == 2 ? 1 : 0;
  } else {
    w.carry = separate ? 0 : 1;
  }
}

void exemptions(Ma& w, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  double personal = ma::xmps(law);
  if (w.mst == 2 && law <= 1986) {
    // The spouse's addition and the lower earner's wages, up to the limit.
    const double lower = std::min(data[U::pwages], data[U::swages]);
    personal = std::min(ma::xmps(law) + ma::sec(law) + lower, ma::xmplim(law));
  } else if (w.mst == 2) {
    personal = std::min(ma::xmps(law) * data[U::txp], ma::xmplim(law));
  } else if ((w.mst == 4 || w.mst == 7) && law >= 1994) {
    personal = ma::txph(law);
  }
  w.ageex = ma::xmpo(law) * data[U::nold];
  w.depex = ma::xmpd(law) * data[U::depx];
  w.blind = 2200 * data[U::blnd];
  const double medical = comnew[F::edical] * w.carry;
  calc.exemp = w.ageex + w.depex + personal + medical + w.blind;
}

// Unemployment compensation of 2020-2021 left out for a household whose
// income is at most 200 percent of the poverty line for its size: up to the
// limit for each spouse (10200). The deduction was for the returns of those
// two years only: a later year takes all of it.
double unemployment_exclusion(const Ma& w, const TaxUnit& data, const FedResult& comnew,
                              int law) {
  const double n = 1 + (w.mst == 2 ? 1 : 0) + std::trunc(data[U::depx]);
  const ma::PovertyLimit& pov = ma::povlim(law);
  const double u = n <= 4 ? pov.size[static_cast<std::size_t>(n) - 1]
                          : pov.size[3] + (n - 4) * pov.more;
  const double h = data[U::gssi] + comnew[F::agi] - comnew[F::ssagi] + data[U::ui] -
                   comnew[F::untax];
  if (to_cent(h) > u) return 0;
  return std::min(data[U::sui], ma::uithrs(law)) +
         std::min(data[U::ui] - data[U::sui], ma::uithrs(law));
}

void part_b_income(const Run& run, Ma& w, const TaxUnit& data, const FedResult& comnew,
                   int law) {
  w.d17 = data[U::pbusinc] + data[U::schedc] + data[U::sbusinc] + data[U::pprofinc] +
          data[U::sprofinc];
  w.b1inc = data[U::wages] + w.d17 + data[U::farminc];
  w.b2inc = data[U::othinc] + data[U::othpens] + data[U::alimrec] + data[U::pensions] +
            data[U::othgain];
  const double schede = comnew[F::schede];
  const double untax = comnew[F::untax];
  if (law <= 1989) {
    if (law <= 1981) {
      w.b1inc = w.b1inc + schede;
    } else if (law <= 1985 || law >= 1988) {
      w.b1inc = w.b1inc + schede;
      w.b2inc = w.b2inc + untax;
    } else {
      w.b1inc = w.b1inc + schede - data[U::othpens];
      w.b2inc = w.b2inc + untax;
    }
    w.binc = w.b1inc + w.b2inc;
    return;
  }
  w.binc = w.b1inc + w.b2inc + schede + untax;
  // 2009: all unemployment compensation.
  if (law == 2009) w.binc = w.binc - untax + data[U::ui];
  if (in(law, 2020, 2021) && !later_than_coded_law(run) && data[U::ui] > 0) {
    const double exclusion = unemployment_exclusion(w, data, comnew, law);
    w.binc = w.binc + data[U::ui] - untax - exclusion;
  }
  // Interest above 100 per taxpayer of the return (a dependent filer has
  // his own 100).
  if (law >= 1999) {
    w.binc = w.binc + std::max(data[U::intrec] - 100 * filing_taxpayers(data), 0.0);
  }
}

void social_security_deduction(Ma& w, const TaxUnit& data, const FedResult& comnew, int law) {
  const double lim = ma::sslim(law);
  w.fica = std::min(socsec(data, comnew, law), lim);
  if (data[U::mstat] == 2) {
    w.fica = std::min(0.5 * comnew[F::sstax1], lim) + std::min(0.5 * comnew[F::sstax2], lim);
  }
}

// Each spouse's earnings on a joint return, for the child care limit. With
// business income the deduction of half the self-employment tax (from 1990)
// is shared by each spouse's business income, the rest going with farm and
// other business income split evenly.
void spouse_earnings(const Ma& w, const TaxUnit& data, const FedResult& comnew, int law,
                     double& earnh, double& earnw) {
  const double pwages = data[U::pwages];
  const double swages = data[U::swages];
  if (w.d17 > 0) {
    const double setax = law >= 1990 ? comnew[F::setax] : 0;
    const double sh = (data[U::pprofinc] + data[U::pbusinc]) * setax / w.d17;
    const double sw = (data[U::sprofinc] + data[U::sbusinc]) * setax / w.d17;
    const double r = setax - sh - sw;
    const double e = std::max(data[U::farminc] + data[U::schedc] - 0.5 * r, 0.0);
    earnh = std::max(data[U::pbusinc] + pwages + data[U::pprofinc] - 0.5 * sh, 0.0) + e / 2;
    earnw = std::max(data[U::sbusinc] + swages + data[U::sprofinc] - 0.5 * sw, 0.0) + e / 2;
  } else {
    const double e = std::max(comnew[F::earny] - pwages - swages, 0.0);
    earnh = e / 2 + pwages;
    earnw = e / 2 + swages;
  }
}

void dependent_and_child_care(Ma& w, const TaxUnit& data, const FedResult& comnew, int law) {
  w.ndep13 = static_cast<int>(std::min(data[U::dep13], 2.0));
  const double d209 = std::max(data[U::depx] - data[U::dep18], data[U::adultdep]);
  w.ndep = static_cast<int>(std::min(w.ndep13 + d209, 2.0));
  if (w.ndep <= 0) return;

  // Dependent deduction.
  if (law <= 1996) {
    w.ch = 600;
  } else if (law <= 2000) {
    w.ch = 1200;
  } else if (law == 2001) {
    w.ch = 2400 * w.ndep13;
  } else if (law <= 2020) {
    w.ch = 3600 * w.ndep13;
  } else {
    w.ch = 0;
  }
  if (law == 1982) w.ch = std::min(w.ch, 2000 * data[U::dep13]);
  if (w.sep == 2) w.ch = 0;

  // Child care deduction; in 2021 a credit.
  const double childcare = data[U::childcare];
  if (law <= 2009) {
    w.ch1 = std::min(childcare, 2400.0 * w.ndep13);
  } else if (law <= 2020) {
    w.ch1 = std::min(childcare, 4800.0 * w.ndep13);
  } else {
    w.chcred = std::min(childcare, 240.0 * w.ndep13);
  }

  // At most the earnings; of a joint return, the lower earner's.
  if (w.mst != 2) {
    const double earny = comnew[F::earny];
    w.ch1 = std::max(std::min(w.ch1, earny), 0.0);
    w.chcred = std::max(std::min(w.chcred, earny), 0.0);
  } else {
    double earnh = 0;
    double earnw = 0;
    spouse_earnings(w, data, comnew, law, earnh, earnw);
    w.ch1 = std::max(std::min({w.ch1, earnh, earnw}), 0.0);
    w.chcred = std::max(std::min({w.chcred, earnh, earnw}), 0.0);
  }
  // None for a married person filing separately: the expenses are those of
  // the federal credit, which asks a couple to file jointly.
  if (w.sep == 2) {
    w.ch1 = 0;
    w.chcred = 0;
  }
  w.ch = std::max(w.ch1, w.ch);
}

void rent_deduction(Ma& w, const TaxUnit& data, int law) {
  const double half = 0.5 * data[U::rentpaid];
  if (law <= 1980) {
    w.rnt = 0;
  } else if (law == 1981) {
    w.rnt = half;
  } else if (law <= 2000) {
    const double cap = law >= 1997 && w.sep == 2 ? 1250 : 2500;
    w.rnt = std::min(half, cap);
  } else {
    w.rnt = std::min(half, 3000 / w.sep);
  }
}

void part_b_deductions(Ma& w, const TaxUnit& data, int law, const StateBlock& calc) {
  const double bus = law >= 1982 ? data[U::bus] : 0;
  w.bded = w.fica + w.ch + w.rnt + bus + data[U::amov] + data[U::othadj] + data[U::alimpaid];
  w.tbinc1 = std::max(w.binc - w.bded, 0.0);
  w.tbinc2 = std::max(w.tbinc1 - calc.exemp, 0.0);
}

// Interest, dividends and gains (to 1996, with the excluded share of the
// gain and at most 1000 of a net loss against the interest and dividends);
// interest and dividends in 1997-1998.
void part_a_income(Ma& w, const TaxUnit& data, int law) {
  if (law >= 1999) return;
  if (law >= 1997) {
    w.ainc = data[U::intrec] + data[U::dividends];
    return;
  }
  const double c = data[U::cgitem1] + data[U::cgitem2];
  const double stcg = data[U::stcg];
  const double ltcg = data[U::ltcg];
  const double gnx = ma::gnx(law);
  double g;
  if (law <= 1982) {
    g = ltcg - std::max(0.0, gnx * ltcg) + stcg + c;
  } else {
    g = (stcg + ltcg) - std::max(0.0, gnx * (stcg + ltcg)) + c;
  }
  double offset = 0;
  if (g >= c) {
    g = g - c;
  } else {
    offset = std::min(1000.0, c - g);
    g = 0;
  }
  w.ainc = std::max(data[U::dividends] + data[U::intrec] - offset, 0.0) + g;
}

// Deductions and exemptions left over after Part B income, to 1998.
void exemptions_left_over(Ma& w, int law, const StateBlock& calc) {
  const double exemp = calc.exemp;
  if (law <= 1988) {
    w.binc = std::max(w.binc - w.bded, 0.0);
    const double u = std::max(exemp - w.binc, 0.0);
    w.binc = std::max(w.binc - exemp, 0.0);
    w.ainc = std::max(w.ainc - w.carry * u, 0.0);
  } else if (law == 1989) {
    // Earned and other Part B income: a loss of one reduces the other, the
    // deductions and exemptions come off earned income first.
    const double l1 = std::min(w.b1inc, 0.0);
    const double l2 = std::min(w.b2inc, 0.0);
    w.b1inc = std::max(w.b1inc + l2, 0.0);
    const double ud = std::max(std::min(w.bded, w.bded - w.b1inc), 0.0);
    w.b1inc = std::max(w.b1inc - w.bded, 0.0);
    const double ue = std::max(exemp - w.b1inc, 0.0);
    w.b1inc = std::max(w.b1inc - exemp, 0.0);
    w.b2inc = std::max(w.b2inc + l1, 0.0);
    w.b2inc = std::max(w.b2inc - ud, 0.0);
    const double ue2 = std::max(ue - w.b2inc, 0.0);
    w.b2inc = std::max(w.b2inc - ue, 0.0);
    w.ainc = std::max(w.ainc - w.carry * ue2, 0.0);
  } else if (law <= 1998) {
    if (exemp > w.binc - w.bded && w.sep == 1) {
      w.ainc = std::max(w.ainc - (exemp - (w.binc - w.bded)), 0.0);
    }
  }
}

// 1999 on: dividends taxed at the Part B rate, short-term gain in Part A,
// after the losses allowed against them and the exemptions left over.
void dividends_and_gains(Ma& w, const TaxUnit& data, const FedResult& comnew, int law,
                         const StateBlock& calc) {
  if (law < 1999) return;
  const double stcg = data[U::stcg];
  const double ltcg = data[U::ltcg];
  const double capgn = comnew[F::capgn];
  const double divrec = std::max(data[U::divo] + data[U::qualdiv], data[U::dividends]);

  if (capgn >= 0) {
    w.binc1 = divrec;
  } else {
    // A net loss first takes the dividends not offset by a short-term loss,
    // at most 2000.
    const double offset =
        std::max(std::min(divrec, 2000.0) - std::fabs(std::min(stcg, 0.0)), 0.0);
    w.binc1 = divrec - std::min(offset, std::fabs(capgn));
  }
  const double excxmp = calc.exemp > w.binc - w.bded && w.sep == 1
                            ? calc.exemp - std::max(w.binc - w.bded, 0.0)
                            : 0;

  // Short-term loss against dividends (at most 2000), the rest against
  // long-term gain.
  const double xl20 = stcg < 0 ? std::min({2000.0, divrec, std::fabs(stcg)}) : 0;
  const double r = stcg + xl20;
  const double xl22 = stcg < 0 && r < 0 && ltcg > 0 ? std::min(std::fabs(r), ltcg) : 0;
  // Short-term gain net of a long-term loss.
  const double xl26 =
      std::max(stcg, 0.0) - (stcg > 0 && ltcg < 0 ? std::min(stcg, std::fabs(ltcg)) : 0);
  w.dxl15 = ltcg >= 0 ? ltcg - xl22 : ltcg + xl22;
  // Long-term loss against dividends.
  const double xl32 =
      divrec - xl20 > 0 && w.dxl15 < 0
          ? std::min(std::max(std::min(2000.0, divrec) - xl20, 0.0),
                     std::fabs(std::min(0.0, ltcg - xl22)))
          : 0;
  w.xl35 = divrec - xl20 - xl32 + xl26;
  const double xl37 = std::max(w.xl35 - excxmp, 0.0);
  w.tbinc3 = xl37 >= data[U::dividends] ? divrec : xl37;
  w.ainc = xl37 - w.tbinc3;
}

// Long-term gains: the 1997-1998 federal amount; from 1999 the net long-term
// gain less the exemptions left after Part B and the dividend and short-term
// part.
void part_c_income(Ma& w, const TaxUnit& data, const FedResult& comnew, int law,
                   const StateBlock& calc) {
  if (law <= 1996) {
    w.cinc = 0;
    return;
  }
  if (law <= 1998) {
    w.cinc = comnew[F::ltg];
    return;
  }
  const double dxl16 =
      w.dxl15 < 0 ? std::min(std::max(std::min(data[U::dividends], 2000.0) -
                                          std::fabs(std::min(data[U::stcg], 0.0)),
                                      0.0),
                             std::fabs(std::min(data[U::ltcg], 0.0)))
                  : 0;
  const double dxl19 = std::max(0.0, dxl16 + w.dxl15);
  const double e1 = calc.exemp - w.tbinc1;
  double dxl20 = 0;
  if (e1 > 0) {
    const double e2 = e1 - std::min(std::max(w.xl35, 0.0), e1);
    if (e2 > 0) dxl20 = std::min(e2, dxl19);
  }
  w.cinc = std::max(dxl19 - dxl20, 0.0);
}

void taxes_of_parts(Ma& w, const TaxUnit& data, int law, StateBlock& calc) {
  w.taxbin = w.tbinc2 + w.tbinc3;
  if (law == 2001) w.taxbin = std::max(w.taxbin - data[U::cash] - data[U::noncash], 0.0);
  if (law == 1989) {
    w.statxb = std::max(w.b1inc, 0.0) * 0.05375 + S(0.05f) * w.b2inc;
  } else {
    w.statxb = ma::tab89(law) * w.taxbin;
  }
  calc.rt = ma::tab89(law);
  w.statxa = (law <= 1989 ? S(0.1f) : S(0.12f)) * w.ainc;
  w.statxc = law >= 1997 ? std::max(w.cinc, 0.0) * ma::partc(law) : 0;
}

// 1984: the surtax falls on a part only when that part's income exceeds
// 60000 (Part B income as left by the exemptions).
void tax_before_credits(Ma& w, int law) {
  if (law == 1984) {
    const double f = ma::surtax(1984);
    const double statxb = to_cent(w.binc) > 60000 ? w.statxb * f : w.statxb;
    const double statxa = to_cent(w.ainc) > 60000 ? w.statxa * f : w.statxa;
    w.pretax = statxa + statxb;
    return;
  }
  w.pretax = ma::surtax(law) * (w.statxa + w.statxb + w.statxc);
}

// ------------------------------------------------------------ credits

// Status group of the no-tax tests: 1 and 2, or 0 without the status.
int status_group(const Ma& w, int law) {
  if (law >= 1984 && law <= 1994) {
    if (w.mst == 1 || w.mst == 4 || w.mst == 7) return 1;
    if (w.mst == 2) return 2;
  } else if (law >= 1995) {
    if (w.mst == 1) return 1;
    if (w.mst == 2 || w.mst == 4 || w.mst == 7) return 2;
  }
  return 0;
}

// Massachusetts adjusted gross income: interest up to 100 per taxpayer of
// the return, a dependent filer being one (the rest is in Part B income from
// 1999), Part B income, dividends (1999 on) and the gains.
void adjusted_gross_income(const Ma& w, const TaxUnit& data, StateBlock& calc) {
  calc.agi = std::max(std::min(data[U::intrec], 100 * filing_taxpayers(data)) + w.binc + w.binc1 +
                          data[U::stcg] + data[U::ltcg],
                      0.0);
}

// No-tax status takes the whole tax; above the threshold, up to a limit, the
// limited income credit leaves at most 10 percent of the income above it.
// To 1983 a personal credit instead.
void no_tax_and_limited_income(Ma& w, const TaxUnit& data, int law, const StateBlock& calc) {
  const double agi = calc.agi;
  const double limit_agi = to_cent(agi);  // the limits' side of an income
  const int g = status_group(w, law);
  if (g == 1 || (g == 2 && law <= 1994)) {
    const double nts = g == 1 ? ma::nts1(law) : ma::nts2(law);
    const double limit = g == 1 ? 14000 : 21000;
    if (limit_agi <= nts) {
      w.ntscr = w.pretax;
    } else if (limit_agi <= limit) {
      w.txcr = std::max(w.pretax - S(0.1f) * (agi - nts), 0.0);
    }
  } else if (g == 2) {
    const double numdep = std::trunc(data[U::depx]);
    double ntsr = ma::nts2(law);
    double licrr = ma::licrh(law);
    if (w.mst == 2) {
      ntsr = ma::add(law) + ma::nts2(law);
      licrr = ma::licrm(law);
    }
    if (limit_agi <= 1000 * numdep + ntsr) {
      w.ntscr = w.pretax;
    } else if (limit_agi <= 1750 * numdep + licrr) {
      w.txcr = std::max(w.pretax - S(0.1f) * (agi - ntsr - 1000 * numdep), 0.0);
    }
  }
  if (law <= 1983) w.scred = 4 * data[U::depx] + 8 * data[U::txp];
}

void earned_income_credit(Ma& w, const FedResult& comnew, int law, StateBlock& calc) {
  calc.earncr = 0;
  if (law < 1997) return;
  calc.earncr = comnew[F::earncr] * ma::eicr(law);
  w.statax = w.statax - calc.earncr;
  calc.credit = calc.credit + calc.earncr;
}

// 2021: the dependent credit or the child care credit, whichever is larger.
void dependent_credits(Ma& w, int law, StateBlock& calc) {
  if (law != 2021) return;
  const double depcrd = 180.0 * w.ndep;
  const double larger = std::max(depcrd, w.chcred);
  w.statax = w.statax - larger;
  calc.credit = calc.credit + larger;
  if (w.chcred > depcrd) calc.chcr = w.chcred;
}

// Senior circuit breaker (from 2001): property tax, or a quarter of the rent,
// above 10 percent of household income, up to the year's largest credit.
void circuit_breaker(Ma& w, const TaxUnit& data, int law, StateBlock& calc) {
  if (law < 2001 || w.sep != 1 || !(data[U::nold] > 0)) return;
  double hymax = 0;
  if (w.mst == 1) {
    hymax = ma::hymaxs(law);
  } else if (w.mst == 2 || w.mst == 5) {
    hymax = ma::hymaxm(law);
  } else if (w.mst == 4 || w.mst == 7) {
    hymax = ma::hymaxh(law);
  }
  const double ptax = std::max(0.25 * data[U::rentpaid], data[U::proptax]);
  const double hycb = std::max(
      calc.agi + data[U::gssi] + data[U::transfers] - w.blind - w.ageex - w.depex, 0.0);
  double cbcred = to_cent(hycb) <= hymax ? std::max(ptax - S(0.1f) * hycb, 0.0) : 0;
  cbcred = std::min(ma::cbmax(law), cbcred);
  w.statax = w.statax - cbcred;
  calc.credit = calc.credit + cbcred;
}

}  // namespace

double matax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Ma w;
  entry(w, data, law);
  exemptions(w, data, comnew, law, calc);
  part_b_income(run, w, data, comnew, law);
  social_security_deduction(w, data, comnew, law);
  dependent_and_child_care(w, data, comnew, law);
  rent_deduction(w, data, law);
  part_b_deductions(w, data, law, calc);
  part_a_income(w, data, law);
  exemptions_left_over(w, law, calc);
  dividends_and_gains(w, data, comnew, law, calc);
  part_c_income(w, data, comnew, law, calc);
  taxes_of_parts(w, data, law, calc);
  tax_before_credits(w, law);

  adjusted_gross_income(w, data, calc);
  no_tax_and_limited_income(w, data, law, calc);
  calc.credit = std::min(data[U::energy], 1000.0) + w.ntscr + w.txcr + w.scred;
  w.statax = std::max(w.pretax - calc.credit, 0.0);
  earned_income_credit(w, comnew, law, calc);
  dependent_credits(w, law, calc);
  circuit_breaker(w, data, law, calc);

  calc.taxinc = w.taxbin + w.ainc + w.cinc;
  return w.statax;
}

}  // namespace vorpel
