/*
 * Turns federal results into the pieces that state calculations need. These cover payroll tax, the
 * excess of IRA and Keogh deductions over their limits, dividend and disability exclusions, the
 * state income tax share of itemized deductions and the cap on deducted state and local taxes.
 * Most functions read the unit record data and the federal slots of comnew and return an amount or
 * share without writing either. The rate tables are keyed by law year. disap and trent give a
 * falling share and a stepped amount.
 */
#include "state/adjust.h"

#include <algorithm>
#include <cmath>

#include "core/arith.h"
#include "core/numfmt.h"
#include "core/year_table.h"
#include "federal/law87_tables.h"
#include "tables/ssmax.h"

namespace vorpel {

namespace {

// Employee payroll tax rate, OASDI plus HI.
constexpr YearTable<1977, 2025> kRate("socsec rate", {
    {1977, 1977, 0.0585}, {1978, 1978, 0.0605}, {1979, 1980, 0.0613}, {1981, 1981, 0.0665},
    {1982, 1983, 0.067},  {1984, 1984, 0.07},   {1985, 1985, 0.0705}, {1986, 1987, 0.0715},
    {1988, 1989, 0.0751}, {1990, 2010, 0.0765}, {2011, 2012, 0.0565}, {2013, 2025, 0.0765},
});

// Federal jobs credit rates.
constexpr YearTable<1977, 1994> kRate1("xjobs rate1", {
    {1977, 1986, 0.5}, {1987, 1989, 0.4}, {1990, 1994, 0},
});
// From 1987 the rate is 0, but xjobs divides by kRate2 only through 1986, so the zero is never a
// divisor.
constexpr YearTable<1977, 1994> kRate2("xjobs rate2", {
    {1977, 1986, 0.25}, {1987, 1994, 0},
});

// HI rate on wages above the ceiling.
constexpr double kHi = S(0.0145f);

}  // namespace

// The OASDI-plus-HI rate applies up to the ceiling; wages above it pay only the 1.45 percent HI
// rate.
double payroll_tax_on_wages(const TaxUnit& data, int law) {
  const double rate = kRate(law);
  const double ceil = ssmax(law);  // the earnings ceiling of the OASDI part
  double fica;
  // Under mstat 2 each spouse's wages meet the ceiling separately, so two earners each just under
  // it pay the full rate on both.
  if (static_cast<int>(data[U::mstat]) == 2) {
    fica = rate * (std::min(data[U::pwages], ceil) + std::min(data[U::swages], ceil));
    if (data[U::pwages] > ceil) fica = fica + kHi * (data[U::pwages] - ceil);
    if (data[U::swages] > ceil) fica = fica + kHi * (data[U::swages] - ceil);
  } else {
    fica = rate * std::min(data[U::wages], ceil);
    if (data[U::wages] > ceil) fica = fica + kHi * (data[U::wages] - ceil);
  }
  return fica;
}

// From law year 2013 comnew's addmtx is added to self-employment tax, wage tax and othfica.
double socsec(const TaxUnit& data, const FedResult& comnew, int law) {
  double result = comnew[F::setax] + payroll_tax_on_wages(data, law) + data[U::othfica];
  if (law > 2012) result = result + comnew[F::addmtx];
  return result;
}

// Through 1986, jobs 3000 gives amt1 2000 / 0.5 + amt2 1000 / 0.25 = 8000, capped at 12000. In
// 1987 to 1989, 3000 / 0.4 = 7500 is capped at 6000. After 1989 the result is 0.
double xjobs(const TaxUnit& data, int law) {
  const double jobs = data[U::jobs];
  if (law <= 1986) {
    const double amt1 = 2 * jobs / 3;
    const double amt2 = amt1 / 2;
    return std::min(12000.0, amt1 / kRate1(law) + amt2 / kRate2(law));
  }
  if (law <= 1989) return std::min(6000.0, jobs / kRate1(law));
  return 0;
}

// Returns the IRA deduction beyond the smallest of the limit c, earnings f and iracont. In 1985
// mst 3 has c = 4000 / 2 = 2000; ira 2500 then leaves 500.
double irales(const TaxUnit& data, const FedResult& comnew, int lawyr) {
  const int mst = static_cast<int>(data[U::mstat]);
  const double b = mst == 3 || mst == 6 ? 2 : 1;
  double c = lawyr <= 1980 ? 3000 / b : 4000 / b;
  if (mst == 1 || mst == 4 || mst == 7) c = c / 2;
  // Self-employment income less losses and the Keogh deduction adds only when positive, so a
  // business loss never cuts wages.
  const double f =
      data[U::wages] + std::max(data[U::part] + data[U::schedc] + data[U::otherprop] -
                                    data[U::busless] - comnew[F::keogh],
                                0.0);
  return std::max(comnew[F::ira] - std::min({c, f, data[U::iracont]}), 0.0);
}

// With business income 100000 in 1985, base is 15000 against limit 30000; keogh 18000 then leaves
// 18000 - min(30000, 15000, kghcont) when kghcont is at least 15000.
double keoles(const TaxUnit& data, const FedResult& comnew, int lawyr) {
  double limit = 7500;
  if (lawyr == 1982 || lawyr == 1983) limit = 15000;
  if (lawyr >= 1984) limit = 30000;
  const double base = std::max(
      S(0.15f) * (data[U::part] + data[U::schedc] + data[U::otherprop] - data[U::busless]), 0.0);
  return std::max(comnew[F::keogh] - std::min({limit, base, data[U::kghcont]}), 0.0);
}

double divexc(const TaxUnit& data, const FedResult& comnew, int law) {
  // Only in 1981 does interest received join dividends in the excess over divall.
  if (law == 1981) return data[U::intrec] + data[U::dividends] - comnew[F::divall];
  return data[U::dividends] - comnew[F::divall];
}

double disab(const TaxUnit& data, const FedResult& comnew, int law) {
  // In 1981 to 1985 all disability income counts; other years subtract dislim, floored at 0.
  if (law >= 1981 && law <= 1985) return data[U::disinc];
  return std::max(data[U::disinc] - comnew[F::dislim], 0.0);
}

double sttax_above_standard(const TaxUnit& data, const FedResult& comnew) {
  // deduc 12000, zbrst 10000, sttax 3000 gives 2000; itemizing below the standard amount gives 0.
  return std::min(std::max(comnew[F::deduc] - comnew[F::zbrst], 0.0), data[U::sttax]);
}

double itemized_less_sttax_share(const FedResult& comnew, double sttax) {
  const double deduc = comnew[F::deduc];
  // Removes sttax's proportional share of deducp: deduc 10000, deducp 20000, sttax 4000 gives
  // 10000 - 2000 = 8000.
  return std::max(deduc - deduc * sttax / comnew[F::deducp], 0.0);
}

double sttax_share_left_by_limitation(const TaxUnit& data, const FedResult& comnew,
                                      double threshold, double borne) {
  const double ag = std::max(comnew[F::agi], 0.0);
  const double medical = std::max(data[U::medexp] - S(0.075f) * ag, 0.0);
  const double taxes = data[U::proptax] + data[U::sttax] + data[U::othtax];
  const double invint = data[U::invint];
  const double interest = data[U::invint] + data[U::mortgage] + data[U::othint];
  const double gifts = data[U::cash] + data[U::noncash] + data[U::noncash2];
  const double casualty = std::max(data[U::casu] - S(0.1f) * ag, 0.0);
  const double moving = data[U::amov];
  const double misc = std::max(0.0, data[U::miscded] + data[U::bus] - S(0.02f) * ag);
  const double other = data[U::othmisc];
  const double total = medical + taxes + interest + gifts + casualty + moving + misc + other;
  const double limited = total - medical - invint - casualty;
  // Returns 1, no reduction, when no limited items exist or agi does not exceed the threshold.
  if (!(limited > 0 && ag - threshold > 0)) return 1;
  // limited 20000, ag 150000, threshold 100000, borne 1: cut = min(16000, 1500) = 1500, share
  // (20000 - 1500) / 20000 = 0.925.
  const double cut = std::min(S(0.8f) * limited, S(0.03f) * (ag - threshold)) * borne;
  return (limited - cut) / limited;
}

double net_capital_gain(const TaxUnit& data) {
  const double ltcg = data[U::ltcg];
  // A short-term loss reduces ltcg but a short-term gain does not raise it: ltcg 5000 with stcg
  // -2000 gives 3000, with stcg 2000 gives 5000.
  return std::max(std::min(ltcg, ltcg + data[U::stcg]), 0.0);
}

double deduction_as_federal(const FedResult& comnew, const StateBlock& calc) {
  // A positive cded ties the state to xitded even when stded is larger.
  if (comnew[F::cded] > 0) return calc.xitded;
  return std::max(calc.xitded, calc.stded);
}

double filing_taxpayers(const TaxUnit& data) {
  return data[U::txp] > 0 ? data[U::txp] : data[U::depfiler];
}

bool dependent_without_own_exemption(const TaxUnit& data, int law) {
  return data[U::depfiler] > 0 && law >= 1987;
}

double federal_dependent_limit(const FedResult& comnew, int law) {
  return l87tab::dependent_limit(law, comnew[F::earny]);
}

double dependent_limited_basic(const TaxUnit& data, const FedResult& comnew, int law,
                               double basic) {
  if (!dependent_without_own_exemption(data, law)) return basic;
  return std::min(basic, federal_dependent_limit(comnew, law));
}

double federal_aged_blind_addition(int nfile, int law) { return l87tab::bbrack(nfile, law); }

double federal_tax_before_refundable_credits(const FedResult& comnew, int law) {
  // Through 1986 earncr is added back to tax; from 1987 taxaft is used; either is floored at 0.
  if (law <= 1986) return std::max(comnew[F::tax] + comnew[F::earncr], 0.0);
  return std::max(comnew[F::taxaft], 0.0);
}

// Ages are truncated to whole years, so the count runs from 0 to 2.
double taxpayers_aged(const TaxUnit& data, double age) {
  return (std::trunc(data[U::agemax]) >= age ? 1.0 : 0.0) +
         (std::trunc(data[U::agemin]) >= age ? 1.0 : 0.0);
}

double salt_cap(const Run& run, double sep) {
  const double saltcap = run.psubr.extnd[ext::saltcap];
  // saltcap -1 makes the cap 0; 0 selects 10000; either is divided by sep, so sep 2 halves 10000
  // to 5000.
  if (saltcap == -1) return 0;
  return (saltcap > 0 ? saltcap : 10000.0) / sep;
}

double salt_deducted(const Run& run, const TaxUnit& data, double sep) {
  return std::min(salt_cap(run, sep), data[U::sttax] + data[U::proptax] + data[U::otheritem]);
}

double salt_above_cap(const Run& run, const TaxUnit& data, double sep) {
  const double taxes = data[U::sttax] + data[U::proptax] + data[U::otheritem];
  return taxes - salt_deducted(run, data, sep);
}

double sttax_within_cap(const Run& run, const TaxUnit& data, double sep) {
  // Cap 10000, proptax 7000, otheritem 0, sttax 6000: 3000 lies above the cap, and sttax keeps
  // min(6000, 10000 - 7000) = 3000.
  if (salt_above_cap(run, data, sep) == 0) return data[U::sttax];
  const double other = data[U::otheritem] + data[U::proptax];
  return std::max(std::min(data[U::sttax], salt_deducted(run, data, sep) - other), 0.0);
}

double disap(Run& run, double y, double alow, double ahigh) {
  if (ahigh <= alow) {
    Out& o = run.out;
    o.write(" error in disap    in disap");
    o.write(g12_5(alow).view());
    o.write("\n error in disap");
    o.write(g12_5(ahigh).view());
    o.put('\n');
  }
  // No range to fall over: the share drops at alow.
  if (ahigh == alow) return y <= alow ? 1 : 0;
  // alow 100, ahigh 200: y 150 gives 0.5, y 100 or less gives 1, y 200 or more gives 0.
  return 1 - std::min(std::max((y - alow) / (ahigh - alow), 0.0), 1.0);
}

double trent(double foreac, double diff, double starty, double stamnt, int sign, double tabby,
             double tmax) {
  const double over = std::max(tabby - starty, 0.0);
  // tabby at or below starty gives 0, not stamnt.
  if (over == 0) return 0;
  double result = stamnt;
  // A step of 0 dollars changes nothing however many steps are counted.
  if (diff != 0 && (sign == 1 || sign == -1)) {
    // Whole steps, truncated toward zero, counted in double precision so that
    // a large count cannot overflow an integer.
    const double iplus = foreac != 0 ? std::trunc(over / foreac) : HUGE_VAL;
    // starty 1000, stamnt 50, foreac 100, diff 10, sign 1, tabby 1350: three whole steps give 80;
    // sign -1 gives 20, then the result is clamped to 0..tmax.
    result = sign == 1 ? result + iplus * diff : result - iplus * diff;
  }
  return std::max(std::min(result, tmax), 0.0);
}

}  // namespace vorpel
