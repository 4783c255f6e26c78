// New York income tax (state code 33), without the New York City and
// Yonkers taxes: New York adjusted gross income; the larger of the standard
// and the itemized deductions (itemized deductions cut back at high
// incomes); exemptions; the family adjustment of 1985 and 1986 and the real
// property deduction of the aged in 1979; the tax of the year's schedule, the
// supplemental tax that takes back the benefit of the lower brackets from
// high incomes (from 1989), the maximum tax on personal service income (1978
// to 1986), the tax on unearned income (1987 and 1988) and the no-tax floors;
// then the household, energy, child care, real property tax, earned income,
// college tuition and Empire State child credits, the family tax relief, and
// last the minimum income tax.
#include <algorithm>
#include <cmath>
#include <source_location>

#include "core/arith.h"
#include "core/list_line.h"
#include "federal/care.h"
#include "federal/eitc.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/ny_tables.h"
#include "state/states.h"
#include "state/statax.h"
#include "tables/lookup.h"

namespace vorpel {

namespace {

// ------------------------------------------------------------ data checks

static_assert(tops_rise(ny::tab77) && tops_rise(ny::tab78) && tops_rise(ny::tab79) &&
              tops_rise(ny::tab85) && tops_rise(ny::tab86));
static_assert(tops_rise(ny::tab87s) && tops_rise(ny::tab87h) && tops_rise(ny::tab87m));
static_assert(tops_rise(ny::tab88s) && tops_rise(ny::tab88h) && tops_rise(ny::tab88m));
static_assert(tops_rise(ny::tab89s) && tops_rise(ny::tab89h) && tops_rise(ny::tab89m));
static_assert(tops_rise(ny::tab95s) && tops_rise(ny::tab95h) && tops_rise(ny::tab95m));
static_assert(tops_rise(ny::tab96s) && tops_rise(ny::tab96h) && tops_rise(ny::tab96m));
static_assert(tops_rise(ny::tab97s) && tops_rise(ny::tab97h) && tops_rise(ny::tab97m));
static_assert(tops_rise(ny::tab03s) && tops_rise(ny::tab03h) && tops_rise(ny::tab03m));
static_assert(tops_rise(ny::tb04s) && tops_rise(ny::tb04h) && tops_rise(ny::tb04m));
static_assert(tops_rise(ny::tab05s) && tops_rise(ny::tab05h) && tops_rise(ny::tab05m));
static_assert(tops_rise(ny::tab09s) && tops_rise(ny::tab09h) && tops_rise(ny::tab09m));
static_assert(tops_rise(ny::tab12s) && tops_rise(ny::tab12h) && tops_rise(ny::tab12m));
static_assert(tops_rise(ny::tab18s) && tops_rise(ny::tab18h) && tops_rise(ny::tab18m));
static_assert(tops_rise(ny::tab19s) && tops_rise(ny::tab19h) && tops_rise(ny::tab19m));
static_assert(tops_rise(ny::tab20s) && tops_rise(ny::tab20h) && tops_rise(ny::tab20m));
static_assert(tops_rise(ny::tab21s) && tops_rise(ny::tab21h) && tops_rise(ny::tab21m));
static_assert(tops_rise(ny::famtab) && tops_rise(ny::max78) && tops_rise(ny::max80) &&
              tops_rise(ny::max81) && tops_rise(ny::max85) && tops_rise(ny::max86));
static_assert(thresholds_rise(ny::lowfam85) && thresholds_rise(ny::lowfam86) &&
              thresholds_rise(ny::hifam1) && thresholds_rise(ny::hifam2));
static_assert(thresholds_rise(ny::htab1) && thresholds_rise(ny::htabs) &&
              thresholds_rise(ny::htabm) && thresholds_rise(ny::htabd) &&
              thresholds_rise(ny::chld96));
static_assert(thresholds_rise(ny::pmxt78) && thresholds_rise(ny::ptab78) &&
              thresholds_rise(ny::emax78) && thresholds_rise(ny::etab78) &&
              thresholds_rise(ny::ptab81) && thresholds_rise(ny::emax81) &&
              thresholds_rise(ny::etab81) && thresholds_rise(ny::ptab82) &&
              thresholds_rise(ny::ptab85) && thresholds_rise(ny::old) &&
              thresholds_rise(ny::young));

// ------------------------------------------------------------ the routine

// Working values the stages share.
struct Ny {
  int mst = 0;        // filing-status code
  double sep = 1;     // 2 for a separate filer (codes 3 and 6)
  int mri = 1;        // schedule: 1 single and separate, 2 head of household, 3 joint
  double agieic = 0;  // income of the earned income credit's phase-out
  double taxy = 0;    // taxable income before the family adjustment
  double famded = 0;  // family adjustment (1985 and 1986)
  double reald = 0;   // real property deduction of the aged (1979)
  double statax = 0;  // the tax so far
  double taxbc = 0;   // tax before credits
  double hcred = 0;   // household credit
  double encred = 0;  // energy credit
  double edcred = 0;  // college tuition credit
  double eschcr = 0;  // Empire State child credit
  double famref = 0;  // family tax relief
};

bool is_joint(int mst) { return mst == 2 || mst == 5; }
bool is_hoh(int mst) { return mst == 4 || mst == 7; }

// A separate filer takes the single schedules; a code outside those named
// takes the head-of-household schedules, as in the supplemental tax.
void filing_status(Ny& w, const TaxUnit& data) {
  w.mst = static_cast<int>(data[U::mstat]);
  w.sep = w.mst == 3 || w.mst == 6 ? 2 : 1;
  if (is_joint(w.mst)) {
    w.mri = 3;
  } else if (w.mst == 1 || w.mst == 3 || w.mst == 6) {
    w.mri = 1;
  } else {
    w.mri = 2;
  }
}

// ============================================================ income and deductions

void adjusted_gross_income(Ny& w, const TaxUnit& data, const FedResult& comnew, int law,
                           StateBlock& calc) {
  calc.agi = comnew[F::agi];
  // 2020: all unemployment compensation is taxed.
  if (law == 2020) calc.agi = calc.agi + data[U::ui] - comnew[F::untax];
  // 2020 and 2021: a non-itemizer's federal deduction of cash gifts is added
  // back.
  if (comnew[F::cded] == 0 && data[U::cash] > 0) {
    if (law == 2020) calc.agi = calc.agi + std::min(300 / w.sep, data[U::cash]);
    if (law == 2021) calc.agi = calc.agi + std::min(300 * data[U::txp], data[U::cash]);
  }
  w.agieic = calc.agi;
  // The state income tax refund, and from 1981 (Tax Law 612(c)(3-a)) pensions
  // up to 20000 per taxpayer of 59 1/2 or over (with whole ages, 60).
  const double pension_exclusion =
      law >= 1981
          ? std::min(data[U::othpens] + data[U::pensions], 20000 * taxpayers_aged(data, 60))
          : 0;
  calc.agi = calc.agi - (data[U::stref] + pension_exclusion);
  // Part of the capital gain excluded federally is taxed: a share of the net
  // capital gain (the net long-term gain less a net short-term loss) that
  // the federal deduction took.
  if (law == 1977) {
    calc.agi = calc.agi + S(0.2f) * net_capital_gain(data);
  } else if (in(law, 1978, 1982)) {
    calc.agi = calc.agi + S(0.1f) * net_capital_gain(data);
  }
  if (law >= 1984) calc.agi = calc.agi - comnew[F::ssagi];
}

// To 1984 a share of income between a minimum and a maximum (heads of
// household take the married minimum, a separate filer half the married
// amount); from 1985 fixed amounts. Heads of household have an amount of
// their own from 1987; in 1985 and 1986 they take the married amount, as they
// took the married minimum before. A separate filer has half the married
// amount 1987 to 2005 (Tax Law 614; the IT-201 tables: 2650 for 1987, 4250
// for 1988, 4750 for 1989-1994, 5400 for 1995, 6175 for 1996, 6500 for
// 1997-2000, 6700 for 2001, 7100 for 2002, 7300 for 2003-2005), the single
// amount otherwise (the law's amounts for him of 1985 and 1986 were not read;
// from 2006 the single amount is his, through 2013 half the married one).
void standard_deduction(Run& run, const Ny& w, const TaxUnit& data, int law, StateBlock& calc) {
  if (law <= 1984) {
    const double share = ny::stdr(law) * calc.agi;
    if (w.mst == 1) {
      calc.stded = twn(run, share, ny::stds(law), ny::stdmax(law));
    } else {
      calc.stded = twn(run, share, ny::stdm(law), ny::stdmax(law)) / w.sep;
    }
  } else if (w.sep == 2 && in(law, 1987, 2005)) {
    calc.stded = ny::stdm(law) / w.sep;
  } else if (w.mst == 1 || w.sep == 2) {
    calc.stded = ny::stds(law);
  } else if (is_hoh(w.mst) && law >= 1987) {
    calc.stded = ny::stdh(law);
  } else {
    calc.stded = ny::stdm(law);
  }
  if (law >= 1987 && data[U::depfiler] > 0) calc.stded = ny::stdd(law);
}

// Through 2017: the federal itemized deductions less the state income tax
// (from 1991 less its share of them).
void itemized_to_2017(const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  const double deducp = comnew[F::deducp];
  if (!(comnew[F::cded] > 0 && deducp > 0)) return;
  if (law <= 1990) {
    calc.xitded = std::max(comnew[F::deduc] - data[U::sttax], 0.0);
  } else {
    calc.xitded = std::max(comnew[F::deduc] * (deducp - data[U::sttax]) / deducp, 0.0);
  }
}

// From 2018, whether or not the federal return itemizes: the federal
// deductions before their limitation with New York's own medical deduction
// (above 10 percent of income), miscellaneous deductions above 2 percent,
// property and other taxes without the federal cap and without state income
// tax; reduced by 3 percent of federal income above a threshold, by at most
// 80 percent.
void itemized_from_2018(const Run& run, const Ny& w, const TaxUnit& data,
                        const FedResult& comnew, int law, StateBlock& calc) {
  const double agix = std::max(calc.agi, 0.0);
  const double medical =
      std::max(data[U::meddrug] + data[U::medins] + data[U::medexp] - S(0.1f) * agix, 0.0);
  const double misc = std::max(data[U::miscded] - S(0.02f) * agix, 0.0);
  const double capped =
      std::min(salt_cap(run, w.sep), data[U::sttax] + data[U::proptax] + data[U::otheritem]);
  calc.xitded = comnew[F::deducp] - comnew[F::edical] + medical +
                (data[U::otheritem] + data[U::proptax]) + misc - capped;
  double phase;
  if (w.mst == 1) {
    phase = ny::phites(law);
  } else if (is_hoh(w.mst)) {
    phase = ny::phiteh(law);
  } else {
    phase = ny::phitem(law) / w.sep;
  }
  if (comnew[F::agi] > phase) {
    calc.xitded =
        calc.xitded - std::min(S(0.8f) * calc.xitded, S(0.03f) * (comnew[F::agi] - phase));
  }
}

// 1988 to 1990: a first cut of up to 10 percent (1988) or 25 percent for each
// 50000 of income above the threshold of the filing status, rising to twice
// that from 475000 to 525000.
void first_limitation(Run& run, const Ny& w, int law, StateBlock& calc) {
  const double agi = calc.agi;
  double xover = 0;
  if (100000 < agi && agi <= 475000) {
    check_index("xded", "filing status", w.mst, 1, 7, std::source_location::current());
    const double xded = ny::xded[static_cast<std::size_t>(w.mst - 1)];
    xover = twn(run, agi - xded, 0, 50000) / 50000;
  } else if (475000 < agi && agi <= 525000) {
    xover = 1 + (agi - 475000) / 50000;
  } else if (agi > 525000) {
    xover = 2;
  }
  const double reduce = law == 1988 ? S(0.1f) * xover : 0.25 * xover;
  calc.xitded = std::max(calc.xitded - calc.xitded * reduce, 0.0);
}

// From 1988: a quarter of the deductions phased out over the 50000 above the
// threshold of the filing status, rising to a half from 475000 to 525000.
void second_limitation(const Ny& w, StateBlock& calc) {
  const double agi = calc.agi;
  const double phasit = filing(w.mst, 100000.0f, 200000.0f, 150000.0f, 100000.0f);
  if (100000 < agi && agi <= 475000) {
    const double procen = std::max(std::min(50000.0, agi - phasit) / 50000, 0.0);
    calc.xitded = std::max(calc.xitded - 0.25 * calc.xitded * procen, 0.0);
  } else if (475000 < agi && agi <= 525000) {
    const double procen = 1 + (agi - 475000) / 50000;
    calc.xitded = std::max(calc.xitded - 0.25 * calc.xitded * procen, 0.0);
  } else if (agi > 525000) {
    calc.xitded = std::max(calc.xitded - 0.5 * calc.xitded, 0.0);
  }
}

void itemized_deductions(Run& run, const Ny& w, const TaxUnit& data, const FedResult& comnew,
                         int law, StateBlock& calc) {
  calc.xitded = 0;
  if (law <= 2017) {
    itemized_to_2017(data, comnew, law, calc);
  } else {
    itemized_from_2018(run, w, data, comnew, law, calc);
  }
  if (in(law, 1988, 1990)) first_limitation(run, w, law, calc);
  // From 2009 above 1000000 of income only half the charitable contributions
  // are deductible, all other itemized deductions none; from 2010 above
  // 10000000 a quarter of them.
  const double agi = to_cent(calc.agi);
  if (law >= 2009 && agi > 1000000) {
    calc.xitded = (law >= 2010 && agi > 10000000 ? 0.25 : 0.5) * comnew[F::char_];
    return;
  }
  // The cut begins in 1988: through 1987 the full deduction is allowed.
  if (law >= 1988) second_limitation(w, calc);
}

// The larger of the two deductions, whatever the federal choice. Exemptions:
// through 1987 for every person, from 1988 for dependents only.
void taxable_income(Ny& w, const TaxUnit& data, const FedResult& comnew, int law,
                    StateBlock& calc) {
  const double deduction = std::max(calc.xitded, calc.stded);
  if (law <= 1987) {
    calc.exemp = ny::xmp(law) * comnew[F::exemps];
  } else {
    calc.exemp = ny::xmp(law) * data[U::depx];
  }
  calc.taxinc = std::max(calc.agi - deduction - calc.exemp, 0.0);
  w.taxy = calc.taxinc;
}

// 1985 and 1986, married couples: a family adjustment by taxable income (of
// the couple: twice a separate filer's) and New York adjusted gross income.
void family_adjustment(Run& run, Ny& w, const TaxUnit& data, int law, StateBlock& calc) {
  w.famded = 0;
  if (!in(law, 1985, 1986) || !(w.mst == 2 || w.mst == 3 || w.mst == 6)) return;
  if (w.mst == 3 || w.mst == 6) w.taxy = 2 * calc.taxinc;
  const double taxy = to_cent(w.taxy);  // the limits' side of an income
  if (law == 1985) {
    if (taxy <= 6000) {
      w.famded = std::max(0.5 * w.taxy - tablki(run, ny::lowfam85, calc.agi, data), 0.0);
    } else if (taxy <= 36000) {
      w.famded = tablki(run, ny::hifam1, calc.agi, data);
    }
  } else {
    if (taxy <= 8000) {
      w.famded = std::max(0.5 * w.taxy - tablki(run, ny::lowfam86, calc.agi, data), 0.0);
    } else if (taxy <= 38000) {
      w.famded = tablki(run, ny::hifam2, calc.agi, data);
    }
  }
  if (w.famded > 4000) ListLine(run.err).t("ERROR IN NYTAX, FAM. ADJ. > 4,000").end();
  calc.taxinc = std::max(calc.taxinc - w.famded, 0.0);
}

// 1979, units with a taxpayer aged 65 or over: a deduction by household
// income (the credit's, other income among it) when the rent equivalent (a
// quarter of rent up to 3600) or the property tax (up to 2000) exceeds a
// share of it.
void real_property_deduction(Ny& w, const TaxUnit& data, int law, StateBlock& calc) {
  w.reald = 0;
  if (law != 1979 || !(data[U::nold] > 0)) return;
  const double rent = data[U::rentpaid] <= 3600 ? 0.25 * data[U::rentpaid] : 0;
  const double ptax = data[U::proptax] <= 2000 ? data[U::proptax] : 0;
  const double burden = std::max(rent, ptax);
  const double hy = household_income_with_other(data);
  if (5400 <= hy && hy < 7200) {
    if (burden > S(0.06f) * hy) w.reald = 450;
  } else if (7200 <= hy && hy < 10000) {
    if (burden > S(0.06f) * hy) w.reald = 300;
  } else if (10000 <= hy && hy < 12000) {
    if (burden > S(0.07f) * hy) w.reald = 250;
  }
  calc.taxinc = std::max(calc.taxinc - w.reald, 0.0);
}

// ============================================================ tax

void schedule_tax(Run& run, Ny& w, const TaxUnit& data, int law, StateBlock& calc) {
  const ny::Schedules& s = ny::schedules(law);
  const Table table = w.mri == 1 ? s.s : w.mri == 2 ? s.h : s.m;
  const double aif = in(law, 2012, 2017) ? ny::aif12(law) : 1;
  w.statax = look(run, table, calc.taxinc, aif, 0, calc.rt, data);
}

// 1989 to 2002 and 2006 to 2008: from 100000 to 150000 of income the tax
// moves to the top rate reached on all taxable income.
void recapture_to_2008(Ny& w, const StateBlock& calc) {
  const double agi = calc.agi;
  const double t = calc.taxinc;
  if (100000 < agi && agi <= 150000) {
    w.statax = w.statax + (agi - 100000) / 50000 * (calc.rt * t - w.statax);
  } else if (agi > 150000) {
    w.statax = calc.rt * t;
  }
}

// 2003 to 2005: the 6.85 percent rate on all taxable income up to the
// group's threshold, then the benefit of the 6.85 percent bracket (the
// group's add-on) and the 7.5 percent rate phased in; 7.7 percent on all
// above 500000.
void recapture_2003(Ny& w, const StateBlock& calc) {
  constexpr double tgs[] = {100000, 125000, 150000};
  constexpr double adds[] = {397, 563, 794};
  const double tg = tgs[w.mri - 1];
  const double add = adds[w.mri - 1];
  const double agi = calc.agi;
  const double t = calc.taxinc;
  if (100000 < agi && agi <= 150000) {
    if (t <= tg) {
      w.statax = w.statax + (agi - 100000) / 50000 * (S(0.0685f) * t - w.statax);
    } else {
      w.statax = w.statax + add * (agi - 100000) / 50000;
    }
  } else if (150000 < agi && agi <= 500000) {
    if (t <= tg) {
      w.statax = S(0.0685f) * t;
    } else {
      w.statax = w.statax + add +
                 std::min(50000.0, agi - 150000) / 50000 * (S(0.075f) * t - w.statax - add);
    }
  } else if (agi > 500000) {
    w.statax = S(0.077f) * t;
  }
}

// 2009 to 2011: the same in three steps, 6.85, 7.85 and 8.97 percent.
void recapture_2009(Ny& w, const StateBlock& calc) {
  constexpr double tgs[] = {200000, 250000, 300000};
  constexpr double adds[] = {397, 563, 794};
  constexpr double addbs[] = {2397, 3063, 3794};
  const double tg = tgs[w.mri - 1];
  const double add = adds[w.mri - 1];
  const double agi = calc.agi;
  const double t = calc.taxinc;
  if (100000 < agi && agi <= 150000) {
    w.statax = w.statax + std::min(50000.0, agi - 100000) / 50000 * (S(0.0685f) * t - w.statax);
  } else if (150000 < agi && agi <= 500000) {
    if (t <= tg) {
      w.statax = S(0.0685f) * t;
    } else {
      w.statax = w.statax + add +
                 std::min(50000.0, agi - tg) / 50000 * (S(0.0785f) * t - w.statax - add);
    }
  } else if (500000 < agi && agi <= 550000) {
    const double c = t <= tg ? add : addbs[w.mri - 1];
    w.statax =
        w.statax + c + std::min(50000.0, agi - 500000) / 50000 * (S(0.0897f) * t - w.statax - c);
  } else if (agi > 550000) {
    w.statax = S(0.0897f) * t;
  }
}

// 2012 to 2021, by tiers: a tier that applies phases the tax, over the 50000
// of income above its threshold g (scaled), from the schedule tax plus the
// add-on d (what the tier before recaptured) to its rate r on all taxable
// income.
struct Tier {
  double g;
  double r;
  double d;
};

void apply_tier(Ny& w, const StateBlock& calc, double s, const Tier& tier) {
  const double agi = calc.agi;
  const double t = calc.taxinc;
  if (agi >= tier.g * s + 50000) {
    w.statax = tier.r * t;
  } else {
    w.statax = w.statax + tier.d + (agi - tier.g * s) / 50000 * (tier.r * t - w.statax - tier.d);
  }
}

void recapture_tiers(Ny& w, int law, const StateBlock& calc) {
  const double s = ny::aif12(law);
  const auto& r = ny::rtmax(law);
  const auto& add = ny::add12(law);
  // add12(k) of the law is add[k - 1].
  const auto d = [&](int k) { return add[static_cast<std::size_t>(k - 1)]; };
  const double agi = calc.agi;
  const double t = calc.taxinc;
  // 2021, above 5000000 and 25000000 of income (every filing status): the
  // tier starts where the tier below ends, its rate on all taxable income.
  const auto& high = ny::toptiers(law);
  if (agi > high[1].bound) {
    apply_tier(w, calc, 1, {high[1].bound, high[1].value, high[0].value * t - w.statax});
    return;
  }
  if (agi > high[0].bound) {
    apply_tier(w, calc, 1, {high[0].bound, high[0].value, r[3] * t - w.statax});
    return;
  }
  if (is_joint(w.mst)) {
    if (100000 * s < agi && agi <= 2000000 * s && t <= 150000 * s) {
      apply_tier(w, calc, s, {100000, r[0], 0});
    } else if (150000 * s < agi && agi <= 2000000 * s && 150000 * s < t && t <= 300000 * s) {
      apply_tier(w, calc, s, {150000, r[1], d(1)});
    } else if (300000 * s < agi && agi <= 2000000 * s && t > 300000 * s) {
      apply_tier(w, calc, s, {300000, r[2], d(2)});
    } else if (agi > 2000000 * s) {
      const double top = t <= 150000 * s ? d(1) : t <= 300000 * s ? d(2) : d(3);
      apply_tier(w, calc, s, {2000000, r[3], top});
    }
  } else if (w.mst == 1 || w.mst == 3 || w.mst == 6) {
    if (100000 * s < agi && agi <= 1000000 * s && t <= 200000 * s) {
      apply_tier(w, calc, s, {100000, r[1], 0});
    } else if (200000 * s < agi && agi <= 1000000 * s && t > 200000 * s) {
      apply_tier(w, calc, s, {200000, r[2], d(4)});
    } else if (agi > 1000000 * s) {
      apply_tier(w, calc, s, {1000000, r[3], t <= 200000 * s ? d(4) : d(5)});
    }
  } else {
    if (100000 * s < agi && agi <= 1500000 * s && t <= 250000 * s) {
      apply_tier(w, calc, s, {100000, r[1], 0});
    } else if (250000 * s < agi && agi <= 1500000 * s && t > 250000 * s) {
      apply_tier(w, calc, s, {250000, r[2], d(6)});
    } else if (agi > 1500000 * s) {
      apply_tier(w, calc, s, {1500000, r[3], t <= 250000 * s ? d(6) : d(7)});
    }
  }
}

// The supplemental tax: from 1989 high incomes lose the benefit of the lower
// brackets.
void supplemental_tax(Ny& w, int law, const StateBlock& calc) {
  if (in(law, 1989, 2002) || in(law, 2006, 2008)) {
    recapture_to_2008(w, calc);
  } else if (in(law, 2003, 2005)) {
    recapture_2003(w, calc);
  } else if (in(law, 2009, 2011)) {
    recapture_2009(w, calc);
  } else if (law >= 2012) {
    recapture_tiers(w, law, calc);
  }
}

// 1985 and 1986: the family adjustment is taxed by its own brackets.
void family_adjustment_tax(Run& run, Ny& w, const TaxUnit& data) {
  if (!(w.famded > 0)) return;
  double rt = 0;
  w.statax = w.statax + look(run, ny::famtab, w.famded, 1, 0, rt, data);
}

// 1978 to 1986, maximum tax on personal service income: the saving on the
// share of taxable income that is personal service income, less the tax
// preferences. The share is at most the whole of taxable income: a larger
// one (personal service income above adjusted gross income, as with losses)
// would save more than the tax on it.
void maximum_tax(Run& run, Ny& w, const TaxUnit& data, const FedResult& comnew, int law,
                 const StateBlock& calc) {
  if (!in(law, 1978, 1986)) return;
  double psinc = std::max(
      0.0, std::max(S(0.3f) * (data[U::otherprop] + data[U::part] - data[U::busless]) +
                        data[U::othpens] + data[U::schedc] + data[U::wages] + data[U::pensions],
                    data[U::servinc]));
  psinc = std::max(psinc - data[U::amov] - comnew[F::ira] - comnew[F::keogh], 0.0);
  const double share = calc.agi == 0 ? 0 : std::min(psinc / calc.agi, 1.0);
  double pstinc = share * w.taxy;
  pstinc = std::max(pstinc - std::max(comnew[F::pref], data[U::taxpref]), 0.0);
  double rt = 0;
  const double save = look(run, ny::maxtab(law), pstinc, 1, 0, rt, data);
  w.statax = w.statax - save;
}

// 1987 and 1988: a tax on unearned income (interest, dividends, capital gain
// and unemployment compensation), phased in from 100000 of income (50000 for
// a separate filer). Net unearned income below 0 bears no tax; it is no
// credit.
void unearned_income_tax(Ny& w, const TaxUnit& data, const FedResult& comnew, int law,
                         const StateBlock& calc) {
  if (!in(law, 1987, 1988)) return;
  const double unearn = std::max(
      data[U::intrec] + data[U::dividends] + comnew[F::fullcg] + data[U::ui], 0.0);
  const double pcent = law == 1987 ? S(0.03f) : S(0.02f);
  double unytax;
  if ((calc.agi < 200000 && w.sep == 1) || (calc.agi < 150000 && w.sep == 2)) {
    unytax = std::max(calc.agi - 100000 / w.sep, 0.0) / 100000 * pcent * unearn;
  } else {
    unytax = pcent * unearn;
  }
  w.statax = w.statax + unytax;
}

// No tax at or below the floors of income.
bool below_floor(const Ny& w, const TaxUnit& data, int law, const StateBlock& calc) {
  const double agi = to_cent(calc.agi);
  const bool dependent = static_cast<int>(data[U::depfiler]) == 1;
  if (calc.exemp >= agi) return true;
  if (law <= 1985) return agi <= 2500 * data[U::txp] * w.sep;
  if (law == 1986) return w.mst == 1 ? agi <= 4000 : agi <= 8000;
  if (law == 1987) {
    switch (w.mst) {
      case 1:
        return dependent ? agi <= 2800 : agi <= 3600;
      case 3:
      case 6:
        return agi <= 2650;
      case 2:
      case 4:
      case 5:
        return agi <= 4000;
      default:
        return false;
    }
  }
  if (!dependent) return agi <= 4000;
  return agi <= (law <= 1995 ? 2800 : law == 1996 ? 2900 : 3000);
}

// ============================================================ credits

// Household credit by federal adjusted gross income (not for a dependent
// filer from 1987, who has no exemption of his own; from 1982 to 1985 the
// table's amount plus 5, at every income); it only brings the tax down to 0.
void household_credit(Run& run, Ny& w, const TaxUnit& data, const FedResult& comnew, int law) {
  w.hcred = 0;
  const double agi = comnew[F::agi];
  const bool dependent = dependent_without_own_exemption(data, law);
  if (law == 1977 || dependent) {
    // none
  } else if (law <= 1985) {
    w.hcred = (tablki(run, ny::htab1, agi, data) + xif(law >= 1982, 5)) / w.sep;
  } else if (w.mst == 1) {
    w.hcred = tablki(run, ny::htabs, agi, data);
  } else {
    w.hcred = (tablki(run, ny::htabm, agi, data) +
               tablki(run, ny::htabd, agi, data) * (comnew[F::exemps] - 1)) /
              w.sep;
  }
  w.statax = std::max(w.statax - w.hcred, 0.0);
}

void energy_credit(Ny& w, const TaxUnit& data, int law) {
  w.encred = in(law, 1984, 1985) ? std::min(data[U::energy], 2750.0) : 0;
  w.statax = std::max(w.statax - w.encred, 0.0);
}

// Share of the federal child care credit (before its tax limit), 1997 on, by
// New York adjusted gross income a.
double child_care_share(int law, double a) {
  const double ac = to_cent(a);  // the limits' side of the income
  if (law == 1997) {
    if (ac <= 10000) return S(0.6f);
    if (a < 14000) return S(0.595f) - S(0.0001f) * (a - 10100);
    return S(0.2f);
  }
  if (law == 1998) {
    if (ac <= 17000) return 1;
    if (a < 30000) return S(0.997f) - S(0.0000615f) * (a - 17100);
    return S(0.2f);
  }
  if (law == 1999) {
    if (ac <= 35000) return 1;
    if (a < 50000) return S(0.997f) - S(0.00005f) * (a - 35100);
    return S(0.2f);
  }
  if (ac <= 25000) return S(1.1f);
  if (a < 40000) return S(1.1f) - S(0.0000066f) * (a - 25000);
  if (a < 50000) return 1;
  if (a < 65000) return 1 - S(0.000053f) * (a - 50000);
  return S(0.2f);
}

// Tax Law 606(c)(1-a), from 2018: at New York adjusted gross income of
// 50000 and more but less than 150000 the applicable percentage is
// multiplied by the factor of its class (each class below its top).
constexpr Row kCareFactor2018[] = {{50000, 1},     {55000, 1.1682}, {60000, 1.2733},
                                   {65000, 2.322}, {150000, 3.0},   {kOpenTop, 1}};
static_assert(thresholds_rise(kCareFactor2018));

// Tax Law 606(c)(1-b), from 2018: the expense limit of three, four and five
// or more qualifying persons (those of one and two are the federal ones).
constexpr double kCareLimit2018[] = {7500, 8500, 9000};

// The federal credit the share is taken of: the credit before its tax limit;
// from 2018, with three or more children under 13, recomputed at the
// federal rate on the expenses up to New York's limit for them (in 2021,
// whose federal limit for two is higher, the federal credit stands).
double federal_care_credit(const Ny& w, const TaxUnit& data, const FedResult& comnew, int law) {
  const double fed = comnew[F::chcrbc];
  const double persons = std::trunc(std::min(data[U::dep13], 5.0));
  if (law < 2018 || persons < 3) return fed;
  const double limit = kCareLimit2018[static_cast<int>(persons) - 3];
  return std::max(fed, comnew[F::chr] * care_expenses_up_to(data, comnew, w.mst == 2, law, limit));
}

// Child care credit: a share of the federal credit; refundable in 1977 and
// from 1996.
void child_care_credit(Run& run, Ny& w, const TaxUnit& data, const FedResult& comnew, int law,
                       StateBlock& calc) {
  const double fed = federal_care_credit(w, data, comnew, law);
  if (law == 1977) {
    calc.chcr = S(0.2f) * fed;
  } else if (law <= 1995) {
    calc.chcr = std::min(w.statax, S(0.2f) * fed);
  } else if (law == 1996) {
    calc.chcr = tablki(run, ny::chld96, calc.agi, data) * fed;
  } else if (law <= 2017) {
    calc.chcr = fed * child_care_share(law, calc.agi);
  } else {
    const double factor = tablk(run, kCareFactor2018, calc.agi, data);
    calc.chcr = fed * (child_care_share(law, calc.agi) * factor);
  }
  if (law == 1977 || law >= 1996) {
    w.statax = w.statax - calc.chcr;
  } else {
    w.statax = std::max(w.statax - calc.chcr, 0.0);
  }
}

// Real property tax credit (refundable) by household income: the housing
// burden (property tax, and a quarter of rent as its equivalent; to 1980 half
// the property tax) above a share of household income, within a limit; from
// 1985 half the excess (a quarter for an owner who elects an additional
// amount, which the input cannot say), with the share and the limit stepped
// by income class. A renter whose rent averages more than 450 a month has
// none, nor has anyone claimed as a dependent (Form IT-214). The income
// limits hold the amount itself. Household gross income (Tax Law
// 606(e)(1)(C)) is federal adjusted gross income, other income among it,
// with the income it leaves out.
void real_property_tax_credit(Run& run, const Ny& w, const TaxUnit& data, int law,
                              StateBlock& calc) {
  calc.pcred = 0;
  if (data[U::depfiler] > 0) return;
  const double ptax = data[U::proptax];
  const double rent = data[U::rentpaid];
  const double burden = law <= 1980 ? 0.5 * ptax + 0.25 * rent : ptax + 0.25 * rent;
  const bool aged = data[U::nold] >= 1;
  const double h = credit_income(household_income_with_other(data));
  const double hc = to_cent(h);  // household income as its limits see it
  if (in(law, 1978, 1980) && hc <= 12000) {
    if (law == 1979 && w.reald > 0) {
      calc.pcred = 0;
    } else if (!aged) {
      calc.pcred = twn(run, burden - tablki(run, ny::ptab78, h, data) * h, 0,
                       tablki(run, ny::pmxt78, h, data));
    } else {
      calc.pcred = twn(run, burden - tablki(run, ny::etab78, h, data) * h, 0,
                       tablki(run, ny::emax78, h, data));
    }
  } else if (law == 1981 && hc <= 13500) {
    if (!aged) {
      calc.pcred = twn(run, burden - tablki(run, ny::ptab81, h, data) * h, 0, 45);
    } else {
      calc.pcred = twn(run, burden - tablki(run, ny::etab81, h, data) * h, 0,
                       tablki(run, ny::emax81, h, data));
    }
  } else if (in(law, 1982, 1984) && hc <= 16000) {
    const double pmax = !aged ? 45 : hc <= 7200 ? 250 : 100;
    calc.pcred = twn(run, burden - tablki(run, ny::ptab82, h, data) * h, 0, pmax);
  } else if (law >= 1985 && hc <= 18000) {
    const double pmax = class_up_to(aged ? Table(ny::old) : Table(ny::young), hc);
    const double excess = std::max(burden - class_up_to(ny::ptab85, hc) * h, 0.0);
    calc.pcred = std::min(0.5 * excess, pmax);
  }
  if (rent > 12 * ny::kMaxMonthlyRent) calc.pcred = 0;
}

// 2020 and 2021: the federal earned income credit recomputed on New York's
// income; in 2021 a single filer without a child under 17 takes the credit of
// the 2020 law on 99 percent of that income, raised by 1 percent. The run's
// federal result record keeps what the federal pass left in it. A later year
// shares the federal credit of its own year.
double federal_credit_recomputed(Run& run, Ny& w, const TaxUnit& data, const FedResult& comnew,
                                 int law) {
  const KeepFederal keep(run);
  double eitc = 0;
  double rtbs = 0;
  double earny = comnew[F::earny];
  eitcr(run, data, law, w.agieic, earny, eitc, rtbs);
  if (law == 2021 && w.mst == 1 && data[U::dep17] < 1) {
    w.agieic = 0.99 * w.agieic;
    eitcr(run, data, 2020, w.agieic, earny, eitc, rtbs);
    eitc = S(1.01f) * eitc;
  }
  return eitc;
}

// Earned income credit (refundable): a share of the federal credit, from
// 1996 less the household credit the tax could absorb.
void earned_income_credit(Run& run, Ny& w, const TaxUnit& data, const FedResult& comnew,
                          int law, StateBlock& calc) {
  calc.earncr = 0;
  if (law < 1994) return;
  if (law <= 1995) {
    calc.earncr = comnew[F::earncr] * ny::earate(law);
    return;
  }
  const double fedeic =
      law >= 2020 && !later_than_coded_law(run)
          ? federal_credit_recomputed(run, w, data, comnew, law)
          : comnew[F::earncr];
  calc.earncr = std::max(fedeic * ny::earate(law) - std::min(w.hcred, w.taxbc), 0.0);
}

// College tuition credit (refundable), 2001 on: tuition below 5000 gives
// itself up to the year's limit; from 5000, 4 percent of tuition, up to twice
// that limit (4 percent of 10000); both phased in 2001 to 2003 by perc.
void college_tuition_credit(Ny& w, const TaxUnit& data, int law) {
  w.edcred = 0;
  if (law < 2001) return;
  const double tuition = data[U::lifeexp] + data[U::hopecred];
  if (tuition < 5000) {
    w.edcred = std::min(ny::ed(law), ny::perc(law) * tuition);
  } else {
    w.edcred = std::min(2 * ny::ed(law), S(0.04f) * tuition * ny::perc(law));
  }
}

// Empire State child credit (refundable), 2006 on. To 2017 a third of the
// federal child tax credit, at least 100 per child under 17, below an income
// limit. From 2018 a third of the federal child tax credit for the children
// under 17 as it stood before 2018 (1000 per child, phased out above the
// income limit, the part the federal tax absorbs plus the refundable part),
// at least 100 per child below the income limit.
void empire_state_child_credit(Ny& w, const TaxUnit& data, const FedResult& comnew, int law) {
  w.eschcr = 0;
  if (law < 2006) return;
  const double cphase = w.mst == 1 || is_hoh(w.mst) ? 75000 : 110000 / w.sep;
  const bool within = to_cent(comnew[F::agi]) <= cphase;
  if (law <= 2017) {
    if (within) {
      w.eschcr = std::max(S(0.33f) * (comnew[F::chcred] + comnew[F::chcr1]), 100 * data[U::dep17]);
    }
    return;
  }
  const double children = data[U::dep17];
  if (!(children > 0)) return;
  double precrd = 1000 * children;
  double income = comnew[F::agi];
  if (law == 2020) income = income + data[U::ui] - comnew[F::untax];
  if (income > cphase) precrd = std::max(precrd - S(0.05f) * (income - cphase), 0.0);
  double base = 0;
  if (precrd > 0) {
    const double ctcred = std::min(
        precrd, std::max(comnew[F::taxbca] - comnew[F::chcr] - comnew[F::elder], 0.0));
    const double limit = 0.15 * std::max(comnew[F::earny] - 3000, 0.0);
    double refundable = std::min(precrd - ctcred, limit);
    if (children > 2 && precrd - ctcred > limit) {
      const double payroll =
          S(0.0765f) * std::min(ny::ss(law), std::max(comnew[F::earny], 0.0));
      refundable = std::min(precrd - ctcred,
                            std::max(std::max(payroll - comnew[F::earncr], 0.0), limit));
    }
    base = ctcred + refundable;
  }
  w.eschcr = within ? std::max(0.33 * base, 100 * children) : 0.33 * base;
}

// 2015 and 2016: 350 for a family with a child under 17 and income from
// 40000 to 300000 that still owes tax.
void family_tax_relief(Ny& w, const TaxUnit& data, int law, const StateBlock& calc) {
  w.famref = 0;
  if (in(law, 2015, 2016) && w.statax >= 0 && 40000 <= calc.agi && to_cent(calc.agi) <= 300000 &&
      data[U::dep17] > 0) {
    w.famref = 350;
  }
  w.statax = w.statax - w.famref;
}

// Minimum income tax: 6 percent of the tax preferences above the specific
// deduction (5000, half for a separate filer) and the tax after credits. A
// refund (a tax below 0) does not add to the base.
void minimum_income_tax(Ny& w, const TaxUnit& data) {
  const double prefs = data[U::prefadj1] + data[U::taxpref] + data[U::prefadj4] +
                       data[U::prefadj5] + data[U::prfded];
  const double base = std::max(prefs - 5000 / w.sep - std::max(w.statax, 0.0), 0.0);
  w.statax = w.statax + S(0.06f) * base;
}

}  // namespace

double nytax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Ny w;
  filing_status(w, data);
  adjusted_gross_income(w, data, comnew, law, calc);
  standard_deduction(run, w, data, law, calc);
  itemized_deductions(run, w, data, comnew, law, calc);
  taxable_income(w, data, comnew, law, calc);
  family_adjustment(run, w, data, law, calc);
  real_property_deduction(w, data, law, calc);

  schedule_tax(run, w, data, law, calc);
  supplemental_tax(w, law, calc);
  family_adjustment_tax(run, w, data);
  maximum_tax(run, w, data, comnew, law, calc);
  unearned_income_tax(w, data, comnew, law, calc);
  if (below_floor(w, data, law, calc)) w.statax = 0;
  w.taxbc = w.statax;

  household_credit(run, w, data, comnew, law);
  energy_credit(w, data, law);
  child_care_credit(run, w, data, comnew, law, calc);
  real_property_tax_credit(run, w, data, law, calc);
  earned_income_credit(run, w, data, comnew, law, calc);
  college_tuition_credit(w, data, law);
  empire_state_child_credit(w, data, comnew, law);
  // The refundable credits.
  w.statax = w.statax - calc.earncr - w.edcred - w.eschcr - calc.pcred;
  family_tax_relief(w, data, law, calc);
  calc.credit = w.encred + w.hcred + calc.pcred + calc.earncr + calc.chcr + w.edcred + w.eschcr +
                w.famref;
  minimum_income_tax(w, data);
  return w.statax;
}

}  // namespace vorpel
