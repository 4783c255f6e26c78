// New Jersey gross income tax (state code 31).
//
// New Jersey builds its gross income from the income items themselves, with
// capital gains in full, excludes pensions of aged and blind taxpayers,
// frees low incomes from tax, allows per-person exemptions and a medical
// deduction, and taxes the rest by one schedule (to 1990) or a single and a
// married schedule. Property taxes and rent give a deduction with a credit
// (1985 to 1989) and, from 1996, a deduction or a credit; renters and low
// incomes had credits in the early years, homeowners and renters homestead
// rebates from 1990 to 2008, and from 2000 an earned income credit follows
// the federal one. The rebate and the earned income credit are refunded.
#include <algorithm>
#include <array>
#include <cstddef>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"
#include "tables/lookup.h"

namespace vorpel {

namespace {

using std::max;
using std::min;

// ------------------------------------------------------------------ tables

// New Jersey's open top of its bracket and threshold tables.
constexpr double kNoLimit = 1e20;

// A copy of the bracket table src with the rates of the brackets replaced,
// bracket by bracket; the bounds stay.
template <std::size_t N>
constexpr std::array<Row, N> with_rates(const Brackets<N>& src,
                                        const std::array<double, N>& rates) {
  std::array<Row, N> t{};
  for (std::size_t i = 0; i < N; ++i) t[i] = {src[i].bound, rates[i]};
  return t;
}

// A copy of the bracket table src with its open top bracket ending at top and
// a bracket at rate above it.
template <std::size_t N>
constexpr std::array<Row, N + 1> with_bracket_above(const Brackets<N>& src, double top,
                                                    double rate) {
  std::array<Row, N + 1> t{};
  for (std::size_t i = 0; i < N; ++i) t[i] = src[i];
  t[N - 1].bound = top;
  t[N] = {kNoLimit, rate};
  return t;
}

// Every filer to 1990; the rate of the last bracket is set by year.
constexpr Brackets tb{{{20000, 2}, {50000, 2.5}, {kNoLimit, 0}}};
constexpr Brackets tab77{with_top_rate(tb, 2.5)};  // to 1982
constexpr Brackets tab83{with_top_rate(tb, 3.5)};  // 1983 to 1990

// Single (tbs91) and married (tbm91) schedules 1991 to 2003; the rates of
// 1994, 1995 and 1996 to 2003 replace those of 1991 on the same bounds.
constexpr Brackets tbs91{{{20000, 2}, {35000, 2.5}, {40000, 5}, {75000, 6.5}, {kNoLimit, 7}}};
constexpr Brackets tbm91{{{20000, 2},  {50000, 2.5},  {70000, 3.5},
                          {80000, 5}, {150000, 6.5}, {kNoLimit, 7}}};
constexpr Brackets tabs94{with_rates(tbs91, {1.9, 2.375, 4.75, 6.175, 6.65})};
constexpr Brackets tabm94{with_rates(tbm91, {1.9, 2.375, 3.325, 4.75, 6.175, 6.65})};
constexpr Brackets tabs95{with_rates(tbs91, {1.7, 2.125, 4.25, 6.013, 6.58})};
constexpr Brackets tabm95{with_rates(tbm91, {1.7, 2.125, 2.975, 4.25, 6.013, 6.58})};
constexpr Brackets tabs96{with_rates(tbs91, {1.4, 1.75, 3.5, 5.525, 6.37})};
constexpr Brackets tabm96{with_rates(tbm91, {1.4, 1.75, 2.45, 3.5, 5.525, 6.37})};

// 2004 to 2008 and 2010 to 2017.
constexpr Brackets tabs04{{{20000, 1.4},   {35000, 1.75},  {40000, 3.5},
                           {75000, 5.525}, {500000, 6.37}, {kNoLimit, 8.97}}};
constexpr Brackets tabm04{{{20000, 1.4},    {50000, 1.75},  {70000, 2.45}, {80000, 3.5},
                           {150000, 5.525}, {500000, 6.37}, {kNoLimit, 8.97}}};
// 2018 and 2019 the 2004 schedules with 10.75 percent above 5000000; from
// 2020 above 1000000.
constexpr Brackets tabs18{with_bracket_above(tabs04, 5000000, 10.75)};
constexpr Brackets tabm18{with_bracket_above(tabm04, 5000000, 10.75)};
constexpr Brackets tabs20{with_bracket_above(tabs04, 1000000, 10.75)};
constexpr Brackets tabm20{with_bracket_above(tabm04, 1000000, 10.75)};
// 2009.
constexpr Brackets tabs09{{{20000, 1.4},    {35000, 1.75}, {40000, 3.5},
                           {75000, 5.525},  {400000, 6.37}, {500000, 8},
                           {1000000, 10.25}, {kNoLimit, 10.75}}};
constexpr Brackets tabm09{{{20000, 1.4},   {50000, 1.75},   {70000, 2.45},
                           {80000, 3.5},   {150000, 5.525}, {400000, 6.37},
                           {500000, 8},    {1000000, 10.25}, {kNoLimit, 10.75}}};

static_assert(tops_rise(tb) && tops_rise(tbs91) && tops_rise(tbm91) && tops_rise(tabs04) &&
              tops_rise(tabm04) && tops_rise(tabs09) && tops_rise(tabm09) &&
              tops_rise(tabs18) && tops_rise(tabm18) && tops_rise(tabs20) && tops_rise(tabm20));

// The schedules of the law years: single (and separate) returns, and married
// couples filing jointly and heads of household.
struct Schedules {
  Table single;
  Table married;
};
constexpr YearTable<1977, 2021, Schedules> schedules("njtax schedules", {
    {1977, 1982, {tab77, tab77}},
    {1983, 1990, {tab83, tab83}},
    {1991, 1993, {tbs91, tbm91}},
    {1994, 1994, {tabs94, tabm94}},
    {1995, 1995, {tabs95, tabm95}},
    {1996, 2003, {tabs96, tabm96}},
    {2004, 2008, {tabs04, tabm04}},
    {2009, 2009, {tabs09, tabm09}},
    {2010, 2017, {tabs04, tabm04}},
    {2018, 2019, {tabs18, tabm18}},
    {2020, 2021, {tabs20, tabm20}},
});

// Ceilings of the pension exclusion by filing code 1 to 7.
using Ceilings = std::array<double, 7>;
constexpr Ceilings excl99 = {7500, 10000, 5000, 7500, 7500, 5000, 7500};
constexpr Ceilings excl00 = {9375, 12500, 6250, 9375, 9375, 6250, 9375};
constexpr Ceilings excl01 = {11250, 15000, 7500, 11250, 11250, 7500, 11250};
constexpr Ceilings excl02 = {13125, 17500, 8750, 13125, 13125, 8750, 13125};
constexpr Ceilings excl03 = {15000, 20000, 10000, 15000, 15000, 10000, 15000};
constexpr Ceilings excl17 = {30000, 40000, 20000, 30000, 30000, 20000, 30000};
constexpr Ceilings excl18 = {45000, 60000, 30000, 45000, 45000, 30000, 45000};
constexpr Ceilings excl19 = {60000, 80000, 40000, 60000, 60000, 40000, 60000};
constexpr Ceilings excl20 = {75000, 100000, 50000, 75000, 75000, 50000, 75000};
constexpr YearTable<1977, 2021, Ceilings> excl("pension exclusion", {
    {1977, 1999, excl99}, {2000, 2000, excl00}, {2001, 2001, excl01},
    {2002, 2002, excl02}, {2003, 2016, excl03}, {2017, 2017, excl17},
    {2018, 2018, excl18}, {2019, 2019, excl19}, {2020, 2021, excl20},
});

// 2021: above the income limit of the exclusion, a share of the pensions by
// filing code 1 to 7, in bands of gross income up to their tops.
struct PartialBand {
  double top;
  Ceilings share;
};
constexpr PartialBand partial21[] = {
    {125000, {0.375, 0.5, 0.25, 0.375, 0.5, 0.25, 0.375}},
    {150000, {0.1875, 0.25, 0.125, 0.1875, 0.25, 0.125, 0.1875}},
};

// Minimum property tax amount of 1985 to 1989 by taxable income.
constexpr Row tabown[] = {{20000, 3250}, {50000, 2600}, {kNoLimit, 1857}};
static_assert(thresholds_rise(tabown));

// Property tax deduction from 1996: its ceiling, the deductible share of the
// property tax base, and the credit (also the least saving for which the
// deduction is taken).
constexpr YearTable<1996, 2021> dedmin("dedmin", {
    {1996, 1996, 2500}, {1997, 1997, 5625}, {1998, 2017, 10000}, {2018, 2021, 15000},
});
constexpr YearTable<1996, 2021> procen("procen", {
    {1996, 1996, 0.5}, {1997, 1997, 0.75}, {1998, 2021, 1},
});
constexpr YearTable<1996, 2021> amount("amount", {
    {1996, 1996, 25}, {1997, 1997, 37.5}, {1998, 2021, 50},
});

// Share of the federal earned income credit.
constexpr YearTable<2000, 2021> eicrt("eicrt", {
    {2000, 2000, 0.1},   {2001, 2001, 0.15}, {2002, 2002, 0.175}, {2003, 2007, 0.2},
    {2008, 2008, 0.225}, {2009, 2009, 0.25}, {2010, 2014, 0.2},   {2015, 2015, 0.3},
    {2016, 2017, 0.35},  {2018, 2018, 0.37}, {2019, 2019, 0.39},  {2020, 2021, 0.4},
});

// ------------------------------------------------------------- the routine

// The working values the stages share.
struct NewJersey {
  Run& run;
  const TaxUnit& data;
  const FedResult& comnew;
  const int law;
  StateBlock& calc;

  int mst = 0;        // filing-status code
  double sep = 1;     // 2 for a separate return, else 1
  double ptax = 0;    // property tax base of the rebate and the deduction
  double edical = 0;  // medical deduction
  double rescr = 0;   // credit on the property tax and rent deduction above income
  double rebate = 0;  // homestead rebate
  double statax = 0;  // the tax

  // Codes taxed on the married schedule and given the couples' rebates.
  bool married() const { return mst == 2 || mst == 4 || mst == 5 || mst == 7; }
  bool aged_or_blind() const { return data[U::nold] > 0 || data[U::blnd] > 0; }
  // Taxpayers the pension exclusion is for: someone 62 or over, or blind
  // (standing for the disabled).
  bool retired_or_blind() const { return data[U::agemax] >= 62 || data[U::blnd] > 0; }
};

// Filing status and the property tax base: property tax, and 18 percent of
// the rent of a unit with exemptions.
void start(NewJersey& j) {
  const TaxUnit& d = j.data;
  j.calc.rt = 0;
  j.mst = static_cast<int>(d[U::mstat]);
  j.sep = j.mst == 3 || j.mst == 6 ? 2 : 1;
  j.ptax = 0;
  if (d[U::proptax] > 0) j.ptax = d[U::proptax];
  if (d[U::rentpaid] > 0 && j.comnew[F::exemps] > 0) j.ptax = j.ptax + S(0.18f) * d[U::rentpaid];
  j.rescr = 0;
}

// Net gains from the disposition of property are a category of income: a
// net loss reduces no other income. The federal net gain with its loss limit
// (after the deduction of long-term gain to 1986), and the full net gain.
double net_gain(const FedResult& c) { return max(c[F::capgn], 0.0); }
double full_gain(const FedResult& c) { return max(c[F::fullcg], 0.0); }

// New Jersey gross income, from the income items: social security benefits
// (N.J.S.A. 54A:6-2) and unemployment compensation, which New Jersey
// exempts, are not among them in any year.
void gross_income(NewJersey& j) {
  const TaxUnit& d = j.data;
  const FedResult& c = j.comnew;
  const double d17 =
      d[U::schedc] + d[U::pbusinc] + d[U::sbusinc] + d[U::pprofinc] + d[U::sprofinc];
  double& agi = j.calc.agi;
  agi = d[U::dividends] + d[U::wages] + d[U::intrec] + max(d17, 0.0) + d[U::cgdist] +
        d[U::othgain] + d[U::alimrec] + d[U::othinc] + net_gain(c) +
        max(c[F::schede], 0.0) + d[U::pensions] + d[U::othpens] + d[U::bus] +
        max(d[U::farminc], 0.0);
}

// The share of the pensions excluded in 2021 above the income limit, by
// the band of gross income; none above the last band.
double partial_share(double gross, int mst) {
  gross = to_cent(gross);
  for (const PartialBand& band : partial21) {
    if (gross <= band.top) return band.share[static_cast<std::size_t>(mst - 1)];
  }
  return 0;
}

// Pension exclusion of taxpayers 62 or over and of blind taxpayers up to a
// ceiling by filing status (from 2005 only for a gross income up to 100000,
// before the exclusion, with capital gains in full; social security benefits
// are not part of it; in 2021 a share of the pensions up to 150000); with
// little earned income the rest of the ceiling comes off other income.
void pension_exclusion(NewJersey& j) {
  const TaxUnit& d = j.data;
  const int law = j.law;
  if (!j.retired_or_blind()) return;
  const double pnsion = d[U::othpens] + d[U::pensions];
  const double retiry = d[U::schedc] + d[U::wages] + d[U::part];
  check_index("pension exclusion", "filing code", j.mst, 1, 7,
              std::source_location::current());
  double deduct = excl(law)[j.mst - 1];
  const double gross = j.calc.agi - net_gain(j.comnew) + full_gain(j.comnew);
  if (law >= 2005 && !(to_cent(gross) <= 100000)) {
    deduct = law >= 2021 ? partial_share(gross, j.mst) * pnsion : 0;
  }
  j.calc.agi = j.calc.agi - twn(j.run, pnsion, 0, deduct);
  const double xtra = max(deduct - pnsion, 0.0);
  if (retiry <= 3000) j.calc.agi = j.calc.agi - min(xtra, max(j.calc.agi, 0.0));
}

// Income free of tax: up to a floor by year and filing status (the floor
// itself included but in 1994 to 1996).
bool below_floor(const NewJersey& j) {
  const int law = j.law;
  const double agi = to_cent(j.calc.agi);
  const double sep = j.sep;
  if (law <= 1993) return agi <= 3000 / sep;
  if (law <= 1996) return agi < 7500 / sep;
  if (law <= 1998) return agi <= 7500 / sep;
  if (law == 1999) return agi <= 10000 / sep;
  if (law == 2000) return j.mst == 1 ? agi <= 10000 : agi <= 15000 / sep;
  // A dependent filer (no taxpayer counted) has the floor of one.
  int nts = std::max(static_cast<int>(j.data[U::txp]), 1);
  if (j.mst == 4 || j.mst == 7) nts = 2;
  return agi <= 10000 * nts;
}

// Exemptions per person (a dependent counts 1500 from 1991). A dependent
// filer (no taxpayer counted) has his own 1000, though another claims him.
double exemptions(const NewJersey& j, bool from_1991) {
  const TaxUnit& d = j.data;
  const double filers = filing_taxpayers(d);
  if (!from_1991) return 1000 * (d[U::depx] + filers + d[U::nold] + d[U::blnd]);
  return 1500 * d[U::depx] + 1000 * (d[U::nold] + filers + d[U::blnd]);
}

// Medical expenses above 2 percent of gross income.
double medical(const NewJersey& j) {
  const TaxUnit& d = j.data;
  return max(d[U::meddrug] + d[U::medins] + d[U::medexp] - S(0.02f) * max(j.calc.agi, 0.0),
             0.0);
}

// The schedule of the law year and filing status.
Table schedule(const NewJersey& j) {
  const Schedules& s = schedules(j.law);
  if (j.law <= 1990) return s.single;  // one schedule for every filer
  return j.married() ? s.married : s.single;
}

// Property tax and rent deduction 1985 to 1989, at least a minimum amount by
// taxable income, with a credit of 2 percent on the part above income. A
// unit that paid both rent and property tax takes the larger of the
// tenant's and the owner's deductions.
void property_and_rent_deduction(NewJersey& j) {
  const TaxUnit& d = j.data;
  double& taxinc = j.calc.taxinc;
  const double floor = tablki(j.run, tabown, taxinc, d) / j.sep;
  double rded = 0;
  if (d[U::rentpaid] > 0) rded = max(S(0.18f) * d[U::rentpaid], S(0.54f) * floor);
  double pded = 0;
  if (d[U::proptax] > 0) pded = max(d[U::proptax], floor);
  if (renter(d) != 1 && rded > 0) {
    // Both paid.
    if (rded > pded) {
      pded = 0;
    } else {
      rded = 0;
    }
  }
  if (pded + rded > taxinc) j.rescr = S(0.02f) * (pded + rded - taxinc);
  taxinc = max(taxinc - rded - pded, 0.0);
}

// Exemptions, the medical deduction, taxable income and the schedule tax.
void tax(NewJersey& j) {
  j.calc.exemp = exemptions(j, j.law >= 1991);
  j.edical = medical(j);
  j.calc.taxinc = max(j.calc.agi - j.calc.exemp - j.edical, 0.0);
  if (in(j.law, 1985, 1989)) property_and_rent_deduction(j);
  j.statax = look(j.run, schedule(j), j.calc.taxinc, 1, 0, j.calc.rt, j.data);
}

// Renter and low-income credits to 1989.
void early_credits(NewJersey& j) {
  const TaxUnit& d = j.data;
  const int law = j.law;
  double& pcred = j.calc.pcred;
  if (law <= 1984) {
    if (d[U::rentpaid] > 0) pcred = j.aged_or_blind() ? 100 : 65;
  } else if (law <= 1989 && j.calc.agi <= 3000 / j.sep) {
    if (d[U::rentpaid] > 0) pcred = 35;
    if (d[U::proptax] > 0) pcred = 65;
  }
}

// Homestead rebate of an aged or blind unit: the property tax base above 5
// percent of income, within limits, or flat amounts by income.
double rebate_aged(const NewJersey& j) {
  const TaxUnit& d = j.data;
  const int law = j.law;
  const double agi = j.calc.agi;
  const double sep = j.sep;
  const double reb = max(j.ptax - S(0.05f) * agi, 0.0);
  const auto within = [&](double a, double b) { return twn(j.run, reb, a / sep, b / sep); };
  const double limit_agi = to_cent(agi);  // the limits' side of an income
  if (d[U::proptax] > 0) {
    const double cap = law >= 2001 ? 775 : 500;
    if (limit_agi <= 35000) return within(150, cap);
    if (limit_agi <= 70000) return j.married() ? within(150, cap) : 150 / sep;
    if (limit_agi <= 100000) return 100 / sep;
    return 0;
  }
  if (d[U::rentpaid] > 0) {
    if (limit_agi <= 35000) return law >= 2001 ? within(100, 775) : within(65, 500);
    if (limit_agi <= 70000) {
      if (law >= 2001) return 100 / sep;
      return j.married() ? within(65, 500) : 65 / sep;
    }
    if (limit_agi <= 100000) {
      double flat = 150;
      if (law <= 1998) flat = 35;
      if (law == 1999) flat = 40;
      if (law == 2000) flat = 60;
      if (in(law, 2001, 2003)) flat = 100;
      return flat / sep;
    }
  }
  return 0;
}

// Homestead rebate of another unit: owners and tenants below an income
// limit; a unit that was both owner and tenant gets the larger amount.
double rebate_other(const NewJersey& j) {
  const TaxUnit& d = j.data;
  const int law = j.law;
  const double agi = j.calc.agi;
  double owner = 0;
  if (d[U::proptax] > 0 && agi < 40000) owner = 90;
  double tenant = 0;
  if (d[U::rentpaid] > 0) {
    if (law <= 1998) {
      if (agi < 40000) tenant = 30;
    } else if (law <= 2003) {
      double flat = 100;
      if (law == 1999) flat = 40;
      if (law == 2000) flat = 60;
      if (agi < 100000) tenant = flat;
    } else {
      tenant = 150;
    }
  }
  return max(owner, tenant) / j.sep;
}

// Credits of the early years and the homestead rebate (1990 to 2003 for
// every unit, 2004 to 2008 for tenants).
void credits_and_rebate(NewJersey& j) {
  j.rebate = 0;
  j.calc.pcred = 0;
  early_credits(j);
  const bool rebate_year =
      in(j.law, 1990, 2003) || (in(j.law, 2004, 2008) && j.data[U::rentpaid] > 0);
  if (!rebate_year) return;
  const TaxUnit& d = j.data;
  j.rebate = d[U::nold] + d[U::blnd] > 0 ? rebate_aged(j) : rebate_other(j);
  // 2004 to 2008 an aged or blind tenant gets at least what every other
  // tenant gets.
  if (j.law >= 2004 && d[U::nold] + d[U::blnd] > 0) j.rebate = max(j.rebate, rebate_other(j));
}

// Property tax deduction or credit from 1996: the deduction when it lowers
// the tax by at least the credit, else the credit.
void property_tax_deduction(NewJersey& j) {
  const TaxUnit& d = j.data;
  const int law = j.law;
  if (law < 1996 || !(j.ptax > 2)) return;
  const double pded = min(dedmin(law) / j.sep, procen(law) * j.ptax);
  j.calc.exemp = exemptions(j, true);
  j.edical = medical(j);
  const double taxpr = max(j.calc.agi - j.calc.exemp - j.edical - pded, 0.0);
  const double statpr = look(j.run, schedule(j), taxpr, 1, 0, j.calc.rt, d);
  if (j.statax - statpr >= amount(law) / j.sep) {
    j.calc.taxinc = taxpr;
    j.statax = statpr;
  } else if (d[U::rentpaid] + d[U::proptax] > 0 && j.calc.taxinc > 0) {
    j.calc.pcred = amount(law) / j.sep;
  }
}

// The credits against the tax, the rebate and the earned income credit.
void final_tax(NewJersey& j) {
  StateBlock& calc = j.calc;
  const int law = j.law;
  calc.credit = calc.pcred + j.rescr;
  j.statax = max(j.statax - calc.credit, 0.0) - j.rebate;
  calc.earncr = 0;
  const double earncr = j.comnew[F::earncr];
  if (in(law, 2000, 2006)) {
    if (to_cent(calc.agi) <= 20000 && j.data[U::depx] > 0) calc.earncr = earncr * eicrt(law);
  } else if (law >= 2007) {
    calc.earncr = earncr * eicrt(law);
  }
  j.statax = j.statax - calc.earncr;
  calc.credit = calc.earncr + calc.credit + j.rebate;
}

}  // namespace

double njtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  NewJersey j{run, data, comnew, law, calc};
  start(j);
  gross_income(j);
  pension_exclusion(j);
  // Capital gains in full.
  calc.agi = calc.agi - net_gain(comnew) + full_gain(comnew);
  if (below_floor(j)) {
    j.statax = 0;
    calc.taxinc = 0;
  } else {
    tax(j);
  }
  credits_and_rebate(j);
  property_tax_deduction(j);
  final_tax(j);
  return j.statax;
}

}  // namespace vorpel
