// California income tax (state code 5).
//
// Three stages, run in this order at every call: income, deductions and
// taxable income; the tax of the rate tables less the exemption and other
// nonrefundable credits, plus the minimum taxes; the renter's, child care,
// earned income and young child credits and the surcharge above one million.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <source_location>

#include "core/arith.h"
#include "federal/care.h"
#include "federal/eitc.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/ca_tables.h"
#include "state/states.h"
#include "tables/lookup.h"

namespace vorpel {

namespace {

using namespace ca;

// Rows of the longest rate table; the working tables are rebuilt on the stack.
constexpr std::size_t kMaxRows = 12;
static_assert(std::size(tab77s) <= kMaxRows && std::size(tab77h) <= kMaxRows);
static_assert(std::size(tab82s) <= kMaxRows && std::size(tab82h) <= kMaxRows);
static_assert(std::size(tab91s) <= kMaxRows && std::size(ts12) <= kMaxRows);
static_assert(std::size(th12) <= kMaxRows && std::size(lowtab) <= kMaxRows);

// The working values the three stages share.
struct Ca {
  // Filing status.
  int mst = 0;       // filing-status code
  double dep = 0;    // dependents; to 1986 less the first for codes 4, 5 and 7
  int nfile = 1;     // 1 single, 2 joint or separate, 3 head of household
  double txp = 0;    // standard-deduction units: taxpayers, 2 for codes 4, 5 and 7
  int ided = 0;      // -1 on the itemizing pass, -2 on the standard-deduction pass
  int sep = 1;       // 2 for separate returns
  double ajnt = 1;   // 2 for joint returns: the multiplier of the bracket tops
  bool hoh = false;  // head of household
  double fagi = 0;   // federal adjusted gross income

  // Deductions.
  double deduc = 0;   // deduction subtracted from adjusted gross income
  double phaded = 0;  // threshold of the itemized-deduction reduction (from 1987)
  double reduce = 0;  // itemized-deduction reduction

  // Tax and credits.
  double statax = 0;  // the tax as it runs through the stages
  double taxbc = 0;   // the tax of the rate tables, before credits
  double excrd = 0;   // exemption credits
  double lowcr = 0;   // low-income credit
  double noncr = 0;   // nonrefundable credits
  double iratax = 0;  // tax on retirement distributions
  double amt = 0;     // preference tax or alternative minimum tax
  double rcred = 0;   // renter's credit
  double earned = 0;  // earnings of the earned income credit
  double young = 0;   // young child credit
};

bool joint(int mst) { return mst == 2 || mst == 5; }
bool head(int mst) { return mst == 4 || mst == 7; }
bool separate(int mst) { return mst == 3 || mst == 6; }

// =================================== income, deductions and taxable income

void filing_status(const TaxUnit& data, const FedResult& comnew, Ca& w) {
  w.mst = static_cast<int>(data[U::mstat]);
  w.dep = data[U::depx];
  w.nfile = static_cast<int>(filing(w.mst, 1, 2, 3, 2));
  w.txp = head(w.mst) || w.mst == 5 ? 2 : data[U::txp];
  w.ided = static_cast<int>(data[U::ided]);
  w.sep = separate(w.mst) ? 2 : 1;
  w.ajnt = joint(w.mst) ? 2 : 1;
  w.hoh = head(w.mst);
  w.fagi = comnew[F::agi];
}

// One unit per taxpayer, two for head of household; a dependent filer from
// 1987, when California adopted the federal limit of a dependent's standard
// deduction (IRC 63(c)(5)), gets its earned income, at least the floor, at
// most one unit.
void standard_deduction(const TaxUnit& data, const FedResult& comnew, int law, const Ca& w,
                        StateBlock& calc) {
  if (law <= 1978) {
    calc.stded = 1000 * w.txp;
  } else {
    calc.stded = 1000 * aif(law) * w.txp;
  }
  if (law >= 1987 && data[U::depfiler] > 0) {
    calc.stded = std::min(1000 * aif(law), std::max(comnew[F::earny], depfloor(law)));
  }
}

// 1977-1986: California builds its own income from the items. Business and
// professional income, profit or loss, is in gross income (Rev. & Tax. Code
// 17071: gross income derived from business); S corporation profits are not,
// as California recognised S corporations only from 1987.
void income_1977_1986(const TaxUnit& data, const FedResult& comnew, int law, Ca& w,
                      StateBlock& calc) {
  const double business =
      data[U::schedc] + data[U::pbusinc] + data[U::pprofinc] + data[U::sbusinc] + data[U::sprofinc];
  double totinc = data[U::intrec] + data[U::wages] + data[U::dividends] + data[U::rent] +
                  data[U::royal] + data[U::part] + data[U::trust] - data[U::othsche] +
                  data[U::farminc] + data[U::pensions] + data[U::alimrec] + data[U::othinc] +
                  data[U::othgain] + xif(law <= 1982, data[U::subd]) + data[U::otherprop] -
                  data[U::busless] + business;

  // Retirement-plan deductions, limited by earned income (no limit below 0:
  // a loss takes no deduction away).
  const double kghmax = 2500;
  const double einc = std::max(data[U::part] + business + data[U::otherprop] - data[U::busless] +
                                   data[U::othinc] + data[U::farminc] + data[U::wages],
                               0.0);
  const double kghlim = std::min(S(0.1f) * einc, kghmax);
  double iralim = 0;
  if (law <= 1978) {
    iralim = std::min(S(0.1f) * einc, 2500.0);
  } else if (law <= 1981) {
    iralim = std::min(S(0.15f) * einc, 2500.0);
  } else {
    const double iramax = (1500 + xif(w.nfile == 2, 250)) / w.sep;
    iralim = std::min(S(0.15f) * einc, iramax);
  }
  const double ira = std::min(data[U::iracont], iralim);
  const double keogh = std::min(data[U::kghcont], kghlim);

  // Unemployment compensation is not in the income built from the items
  // (R&T Code 17083: section 85 does not apply), so the part the federal
  // return taxed from 1979 is not subtracted again.
  double adj = 0;
  if (law >= 1979) adj = data[U::stref];
  adj = adj + data[U::amov] + data[U::disinc] + data[U::bus] + data[U::othadj] +
        data[U::alimpaid] + ira + keogh;

  // Federal itemized deductions less the state income tax's share.
  calc.xitded = 0;
  if (comnew[F::deduc] > 0 && comnew[F::deducp] > 0) {
    calc.xitded = comnew[F::deduc] - comnew[F::deduc] * data[U::sttax] / comnew[F::deducp];
  }

  // Non-itemizers deduct a quarter of their charitable gifts in 1982-1984.
  w.deduc = std::max(calc.xitded, calc.stded);
  if (calc.stded > calc.xitded) {
    const double gifts = data[U::cash] + data[U::noncash] + data[U::noncash2];
    double charni = 0;
    if (law == 1982 || law == 1983) charni = 0.25 * std::min(gifts, 100.0 / w.sep);
    if (law == 1984) charni = 0.25 * std::min(gifts, 300.0 / w.sep);
    w.deduc = calc.stded + charni;
  }
  // From 1982 the standard deduction is the zero-rate bracket.
  if (law >= 1982) w.deduc = w.deduc - calc.stded;

  // 65% of long-term gains; a loss is limited to 1000 and to the income left.
  double cg = S(0.65f) * (data[U::ltcg] + xif(law >= 1983, data[U::subd])) + data[U::stcg] -
              data[U::cgitem1] - data[U::cgitem2];
  if (cg < 0) {
    const double taxy = totinc - adj - w.deduc - 1510 * w.txp;
    const double loss = std::max(std::min({-cg, taxy, 1000.0 / w.sep}), 0.0);
    cg = -loss;
  }

  // 1985-1986: exclusion of the aged, phased out above 25000 per return.
  if (law == 1985 || law == 1986) {
    const double nold = data[U::nold];
    const double oldex = std::max(
        0.0, 1000 * nold - 0.5 * std::max(0.0, totinc - adj - 25000 * nold / w.sep));
    adj = adj + oldex;
  }

  totinc = totinc + cg;
  calc.agi = std::max(0.0, totinc - adj);
  calc.taxinc = std::max(0.0, calc.agi - w.deduc);
}

// From 1987: federal adjusted gross income less the state's subtractions;
// federal itemized deductions, reduced above a threshold of federal income.
void income_from_1987(const Run& run, const TaxUnit& data, const FedResult& comnew, int law,
                      Ca& w, StateBlock& calc) {
  w.reduce = 0;
  const double addit = 0;
  double subtra = comnew[F::untax] + data[U::stref] + comnew[F::ssagi];
  // 2011-2012: the federal deduction of self-employment tax above its half
  // is added back (7.51% of the tax, to the tax on the wage base).
  if (law == 2011 || law == 2012) {
    if (comnew[F::setax] <= 14204) {
      subtra = subtra - 0.07510000467300415 * comnew[F::setax];
    } else {
      subtra = subtra - 1067;
    }
  }
  calc.agi = w.fagi + addit - subtra;

  // Itemized deductions before the federal limitation, less the state income
  // tax, plus employee business expenses. From 2018 California does not cap
  // the deduction of taxes: the taxes the federal cap left out come back,
  // so that the whole property and other taxes count and the state income
  // tax stays out.
  const double uncapped = law >= 2018 ? salt_above_cap(run, data, w.sep) : 0;
  calc.xitded =
      std::max(comnew[F::deducp] - data[U::sttax] + data[U::bus] + uncapped, 0.0);

  // Threshold of the reduction: 100000 single and separate, 150000 head of
  // household, 200000 joint; indexed from 1992.
  const double base = law >= 1992 ? 100000 * aifded(law) : 100000;
  if (joint(w.mst)) {
    w.phaded = law >= 1992 ? base + base : 200000;
  } else if (head(w.mst)) {
    w.phaded = law >= 1992 ? 1.5 * base : 150000;
  } else {
    w.phaded = base;
  }
  if (law >= 1991 && w.fagi > w.phaded) {
    w.reduce = std::min(S(0.8f) * calc.xitded, S(0.06f) * (w.fagi - w.phaded));
    calc.xitded = calc.xitded - w.reduce;
  }

  if (law == 1999 && w.ided == -2) calc.xitded = 0;

  w.deduc = std::max(calc.xitded, calc.stded);
  calc.taxinc = std::max(calc.agi - w.deduc, 0.0);
}

// ============================ tax, exemption credits and minimum taxes

// The rate table of the law year and status: the base table with its tops
// indexed (and doubled for joint returns; the factor is 1 for head of
// household), the open top kept.
Table working_table(std::array<Row, kMaxRows>& buf, Table base, double factor, double ajnt,
                    bool round_tens) {
  const std::size_t n = base.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    double top = factor * base[i].bound;
    if (round_tens) top = std::round(top / 10) * 10;
    buf[i] = {top * ajnt, base[i].value};
  }
  buf[n - 1] = base[n - 1];
  return Table(buf.data(), n);
}

void rate_table_tax(Run& run, const TaxUnit& data, int law, Ca& w, StateBlock& calc) {
  const RateEra& era = rate_era(law);
  const double factor = law >= 2012 ? aif12(law) : aiftab(law);
  std::array<Row, kMaxRows> buf{};
  const Table table =
      working_table(buf, w.hoh ? era.hoh : era.single, factor, w.ajnt, era.round_tens);
  w.statax = look(run, table, calc.taxinc, 1, 0, calc.rt, data);
  w.taxbc = w.statax;
}

void exemption_credits(const TaxUnit& data, int law, Ca& w, const StateBlock& calc) {
  const double blnd = data[U::blnd];
  const double nold = data[U::nold];
  // From 1987 the credits of the taxpayers (with the senior and blind
  // credits) and those of the dependents; to 1997 the same amount each.
  const auto personal = [&] { return (nold + data[U::txp] + blnd) * 50 * xmpaif(law); };
  const auto dependents = [&] {
    return law <= 1997 ? w.dep * 50 * xmpaif(law) : xmpdep(law) * w.dep;
  };
  if (law <= 1986) {
    // For filing-status codes 4, 5 and 7 the first dependent earns no
    // credit; a head of household has two personal credits.
    if (w.mst == 4 || w.mst == 5 || w.mst == 7) w.dep = std::max(w.dep - 1, 0.0);
    if (law == 1978) {
      w.excrd = 8 * (w.dep + blnd) + 100 * w.txp;
    } else {
      w.excrd = std::round(25 * aif(law)) * w.txp + std::round(8 * aif(law)) * (w.dep + blnd);
    }
  } else if (law <= 1997) {
    w.excrd = (nold + data[U::txp] + blnd + w.dep) * 50 * xmpaif(law);
  } else {
    w.excrd = dependents() + personal();
  }

  // Phase-out above the threshold of federal income: 6 per credit for each
  // 2500 (1250 separate), or part of it, of the excess. Each group of
  // credits, the personal, senior and blind credits (two personal credits for
  // a head of household) and the dependent credits, loses its own share and
  // stops at 0 by itself, so that one more credit never raises the tax.
  if (law >= 1991 && w.fagi > w.phaded) {
    const double e = w.fagi - w.phaded;
    const double own = w.txp + nold + blnd;
    if (law <= 1997) {
      if (e > 25000 * aif2(law) / w.sep) {
        w.excrd = 0;
      } else {
        w.excrd = std::max(personal() - 6 * own * e * w.sep / 2500, 0.0) +
                  std::max(dependents() - 6 * w.dep * e * w.sep / 2500, 0.0);
      }
    } else {
      const double num = std::ceil(to_cent(e) / (2500.0 / w.sep));
      w.excrd = std::max(personal() - num * own * 6, 0.0) +
                std::max(dependents() - num * w.dep * 6, 0.0);
    }
  }

  // 1994-1998: the credits are limited to the tax on income above an exempt
  // amount; never below 0.
  if (law >= 1994 && law <= 1998 && w.fagi <= w.phaded) {
    const double exc =
        w.mst == 1 || head(w.mst) ? 30000 * aif1(law) : w.sep * aif1(law) * 20000;
    const double excess = head(w.mst) ? 150000 * aif2(law) : w.sep * aif2(law) * 100000;
    if (calc.agi > w.phaded && calc.agi < excess) {
      if (calc.stded > calc.xitded && w.ided != -1) {
        w.excrd = std::min(w.statax - std::min(0.0, calc.agi - exc) * ak(law), w.excrd);
      } else {
        w.excrd = std::min(w.statax - (std::min(S(0.025f) * w.fagi, data[U::medexp]) +
                                       data[U::otheritem] + data[U::mortgage] +
                                       data[U::othmisc] + calc.taxinc - exc) *
                                          ak(law),
                           w.excrd);
      }
      w.excrd = std::max(w.excrd, 0.0);
    }
  }

  if (dependent_without_own_exemption(data, law)) w.excrd = 0;
}

void low_income_credit(Run& run, const TaxUnit& data, int law, Ca& w, const StateBlock& calc) {
  w.lowcr = 0;
  if (law <= 1983) {
    // The maximum, reduced by half the income above 5000.
    if (to_cent(data[U::hy]) <= 10000 * w.txp && data[U::taxpref] < 1) {
      const double most = law >= 1979 ? 40 * aif(law) : 0;
      w.lowcr = std::round(std::max(most - 0.5 * std::max(calc.agi - 5000, 0.0), 0.0));
    }
  } else if (law >= 1985 && law <= 1991) {
    // A falling fraction of the tax, interpolated between the tops.
    const double div = w.mst == 1 || separate(w.mst) ? 2 : 1;
    std::array<Row, kMaxRows> ltab2{};
    const std::size_t n = std::size(lowtab);
    for (std::size_t i = 0; i + 1 < n; ++i) {
      ltab2[i] = {aiflow(law) * lowtab[i].bound / div, lowtab[i].value};
    }
    ltab2[n - 1] = lowtab[n - 1];
    w.lowcr = tablki(run, Table(ltab2.data(), n), calc.agi, data) * w.statax;
  }
  if (data[U::depfiler] > 0) w.lowcr = 0;
}

// The child and dependent care credit: a share of the expenses (for at most
// two children under 13) before 1985, then a share of the federal credit,
// falling with federal income; from 2000 of the federal credit before its
// limit of the tax, of a 2021 return of the credit as 2020 law computes it
// (FTB 3506 of 2021 kept the expenses of 3000 a child and the rates of 2020).
double child_care_credit(const TaxUnit& data, const FedResult& comnew, int law, const Ca& w,
                         const StateBlock& calc) {
  const double chcr = comnew[F::chcr];
  const double chcrbc = law == 2021 && care_credit_of_2021_law(data)
                            ? care_credit_by_2020_law_before_limit(data, comnew)
                            : comnew[F::chcrbc];
  const double fagi = to_cent(w.fagi);  // its classes end at "or less"
  if (law <= 1984) {
    const double chmax = std::min(2000 * data[U::dep13], 4000.0);
    const double chwage = std::max(data[U::schedc] + data[U::wages], 0.0);
    return std::min({chmax, chwage, data[U::childcare]}) * S(0.03f);
  }
  if (law <= 1986) return calc.agi >= 20000 ? S(0.05f) * chcr : S(0.1f) * chcr;
  if (law <= 1990) return S(0.3f) * chcr;
  if (law <= 1992) {
    if (fagi <= 40000) return S(0.3f) * chcr;
    if (fagi <= 70000) return chcr / 4;
    if (fagi <= 100000) return chcr / 5;
    return S(0.15f) * chcr;
  }
  if (law <= 1999) return 0;
  if (law <= 2002) {
    if (fagi <= 40000) return S(0.63f) * chcrbc;
    if (fagi <= 70000) return S(0.53f) * chcrbc;
    if (fagi <= 100000) return S(0.42f) * chcrbc;
    return 0;
  }
  if (fagi <= 40000) return 0.5 * chcrbc;
  if (fagi <= 70000) return S(0.43f) * chcrbc;
  if (fagi <= 100000) return S(0.34f) * chcrbc;
  return 0;
}

// Credit for the elderly, political contributions and energy credits; all
// nonrefundable credits set against the tax.
void nonrefundable_credits(const TaxUnit& data, const FedResult& comnew, int law, Ca& w) {
  const double elder = std::min(data[U::eldbase], comnew[F::elder]);
  double eld = 0;
  if (law >= 1978 && law <= 1983) eld = elder;
  if (law >= 1984 && law <= 1991) eld = 0.5 * elder;
  const double polcr = law >= 1987 ? std::min(0.25 * data[U::polded], 25 * w.txp) : 0;
  const double encred = data[U::energy];
  w.noncr = w.excrd + w.lowcr + eld + polcr + encred;
  w.statax = std::max(w.statax - w.noncr, 0.0);
  w.iratax = data[U::irapen] / 4;
}

// 1979-1986: tax on preference income above the regular tax.
void preference_tax(Run& run, const TaxUnit& data, Ca& w) {
  const double prefs =
      std::max(std::min(data[U::schedc], 0.0) + data[U::taxpref] + data[U::busless] +
                   data[U::prfded],
               0.0);
  const double pref2 = prefs / w.ajnt;
  double art = 0;
  if (w.hoh) {
    w.amt = look(run, amtaxh, prefs, 1, 0, art, data);
  } else {
    w.amt = look(run, amtaxs, pref2, 1, 0, art, data);
  }
  w.amt = w.amt * w.ajnt;
  w.amt = std::max(w.amt - w.statax, 0.0);
}

// From 1987: alternative minimum tax, the tentative minimum tax above the
// regular tax before credits (the credits still come off the regular tax).
void alternative_minimum_tax(const TaxUnit& data, const FedResult& comnew, int law, Ca& w,
                             const StateBlock& calc) {
  double addprf = 0;
  if (calc.xitded > calc.stded) {
    const double agix = std::max(calc.agi, 0.0);
    addprf = std::min(S(0.025f) * agix, comnew[F::edical]) + data[U::proptax] +
             data[U::salestax] + data[U::otheritem];
  } else {
    addprf = calc.stded;
  }
  const double totprf = data[U::taxpref] + addprf - data[U::prfded];
  // From taxable income before its floor at 0: deductions beyond income
  // reduce the minimum tax base as well.
  const double alminy =
      (calc.agi - w.deduc) + totprf -
      (std::max(comnew[F::schede], 0.0) + std::max(data[U::farminc], 0.0) +
       std::max(data[U::schedc], 0.0) + w.reduce);

  double excl = 0;
  double phase = 0;
  if (law <= 1997) {
    excl = comnew[F::excl];
    phase = filing(w.mst, phase87[0], phase87[1], phase87[2], phase87[3]);
  } else {
    const AmtRow& r = amt_exempt(law);
    excl = filing(w.mst, r.excl[0], r.excl[1], r.excl[2], r.excl[3]);
    phase = filing(w.mst, r.phase[0], r.phase[1], r.phase[2], r.phase[3]);
  }
  const double phaout = std::max(alminy - phase, 0.0) * 0.25;
  const double exclnt = std::max(excl - phaout, 0.0);
  const double alminc = std::max(alminy - exclnt, 0.0);
  w.amt = amtrt(law) * alminc;
  w.amt = std::max(w.amt - w.taxbc, 0.0);
}

// ======================= renter's, child care and earned income credits

double renter_credit(const TaxUnit& data, int law, const Ca& w, const StateBlock& calc) {
  const double r = renter(data);
  if (law <= 1978) return r * rtabs(law);
  if (law <= 1990) return w.mst == 1 ? r * rtabs(law) : r * rtabm(law) / w.sep;
  const double agi = to_cent(calc.agi);
  if (law <= 1992) {
    // Full credit to the income limit, half credit in a band above it.
    if (w.mst == 1 || w.sep == 2) {
      if (agi <= 20000 * aifren(law)) return r * rtabs(law);
      if (agi <= 20500 * aifren(law)) return r * rtabs(law) * 0.5;
      return 0;
    }
    if (agi <= 40000 * aifren(law)) return r * rtabm(law);
    if (agi <= 41000 * aifren(law)) return r * rtabm(law) * 0.5;
    return 0;
  }
  if (law <= 1997) return 0;
  const double jrent = data[U::mstat] == 1 || w.sep == 2 ? 1 : 2;
  if (agi <= 25000 * jrent * aifrent(law)) return r * 60 * jrent;
  return 0;
}

// From 2015: a credit rising to its maximum at half the end of its range and
// falling to 0 at the end; from 2017 with a tail that falls to 0 at amax17.
// The credit is the schedule's amount on earned income or, once adjusted gross
// income reaches the phase-out range, the smaller of that and the amount on
// adjusted gross income.
void earned_income_credit(const TaxUnit& data, const FedResult& comnew, int law, Ca& w,
                          StateBlock& calc) {
  w.earned = law <= 2016 ? data[U::wages] : comnew[F::earny];
  int ieic = static_cast<int>(std::max(
      0.0, std::min(3.0, std::min(data[U::depx] - data[U::adultdep],
                                  data[U::depx] - data[U::othdep1] - data[U::othdep2]))));
  if (data[U::dep18] > 0) ieic = static_cast<int>(std::min(3.0, data[U::dep18]));
  check_index("California earned income credit", "children", ieic, 0, 3,
              std::source_location::current());
  const double disqy = disqualified_income(data, comnew);

  const double am = amax(law)[ieic];
  const double cr = crmax(law)[ieic];
  const double posagi = std::max(w.fagi, 0.0);
  const auto schedule = [&](double income) {
    if (law >= 2017 && income > ym(law)[ieic]) {
      const double ym1 = ym(law)[ieic];
      const double top = amax17(law)[ieic];
      const double tgbeta = em(law)[ieic] / (top - ym1);
      return std::max(top - income, 0.0) * tgbeta;
    }
    const double base = income < 0.5 * am ? income : std::max(am - income, 0.0);
    return base * cr / (0.5 * am);
  };
  if (w.earned > 0) calc.earncr = schedule(w.earned);
  if (posagi >= 0.5 * am) calc.earncr = std::min(calc.earncr, schedule(posagi));
  if (disqy >= dylim(law) || w.sep == 2 || data[U::depfiler] > 0) calc.earncr = 0;
  // Without a qualifying child the taxpayer, or a spouse, is 25 to 64 to 2017
  // (the federal ages, R&TC 17052): none when every taxpayer is 65 or over;
  // from 2018 18 or over.
  if (ieic == 0 && (law <= 2017 ? childless_ages_out_of_range(data, 25, 64) ||
                                      data[U::nold] >= data[U::txp]
                                : childless_ages_out_of_range(data, 18, 1e9))) {
    calc.earncr = 0;
  }
}

// From 2019, with the earned income credit and a child under 6: 1000 per
// return, however many children are under 6, up to earnings of 25000; above,
// 1000 less 20% of the excess.
void young_child_credit(const TaxUnit& data, Ca& w, const StateBlock& calc) {
  if (calc.earncr > 0 && data[U::dep18] > 0 && data[U::dep6] > 0) {
    if (w.earned <= 25000) {
      w.young = 1000;
    } else {
      w.young = std::max(1000 - S(0.2f) * (w.earned - 25000), 0.0);
    }
  }
}

}  // namespace

double catax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Ca w;
  filing_status(data, comnew, w);

  // Income, deductions and taxable income.
  standard_deduction(data, comnew, law, w, calc);
  if (law <= 1986) {
    income_1977_1986(data, comnew, law, w, calc);
  } else {
    income_from_1987(run, data, comnew, law, w, calc);
  }

  // Tax of the rate tables, credits, minimum taxes.
  rate_table_tax(run, data, law, w, calc);
  exemption_credits(data, law, w, calc);
  low_income_credit(run, data, law, w, calc);
  calc.chcr = child_care_credit(data, comnew, law, w, calc);
  nonrefundable_credits(data, comnew, law, w);
  w.amt = 0;
  if (law >= 1979 && law <= 1986) preference_tax(run, data, w);
  if (law >= 1987) alternative_minimum_tax(data, comnew, law, w, calc);
  w.statax = w.statax + w.iratax + w.amt;

  // Renter's and child care credits; the surcharge above one million. The
  // renter's credit is paid beyond the tax up to 1992 and only reduces the
  // tax from 1998 (none 1993 to 1997).
  w.rcred = renter_credit(data, law, w, calc);
  if (law <= 1992) {
    w.statax = w.statax - w.rcred;
  } else {
    w.statax = std::max(w.statax - w.rcred, 0.0);
  }
  if (law <= 2010) {
    w.statax = w.statax - calc.chcr;  // refundable
  } else {
    w.statax = std::max(w.statax - calc.chcr, 0.0);
  }
  calc.credit = w.noncr + w.rcred + calc.chcr;
  if (law >= 2005) w.statax = w.statax + std::max(calc.taxinc - 1000000, 0.0) * S(0.01f);

  // Earned income and young child credits, refundable.
  calc.earncr = 0;
  w.young = 0;
  if (law >= 2015) {
    earned_income_credit(data, comnew, law, w, calc);
    if (law >= 2019) young_child_credit(data, w, calc);
  }
  w.statax = w.statax - calc.earncr - w.young;
  calc.credit = calc.earncr + calc.credit + w.young;
  return w.statax;
}

}  // namespace vorpel
