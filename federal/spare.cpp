/*
 * Estimates, for law years 1985 to 1994 only, how much of the estate and gift tax and of the
 * corporate income tax falls on a tax unit. Both estimates read one table of yearly parameters and
 * write their result into run.comnew; in any other year they write 0. Also holds a linear credit
 * phase-out, a truncation to a multiple, a forwarder to nlaw and hooks with empty bodies.
 */
#include "federal/spare.h"

#include <algorithm>
#include <cmath>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"

namespace vorpel {

namespace {

// Parameters of the two incidence estimates by law year: the estate and gift
// tax factor; interest rates in percent (received, expected inflation, paid);
// and the four coefficients of the corporate tax.
struct Incidence {
  // factor scales property income above 30000 in estate; rint and pint, each less expect, give the
  // real shares of interest in cit.
  double factor, rint, expect, pint;
  // x[2] multiplies dividends and x[3] net interest plus property tax; x[0] and x[1] are only
  // copied into the returned CitWork.
  double x[4];
};

// clang-format off
inline constexpr YearTable<1985, 1994, Incidence> incidence("estate/cit", {
    // year run      factor         rint        expect      pint          x(1)          x(2)          x(3)          x(4)
    {1985, 1985, {S(0.18778f), S(6.22f), S(5.48f), S(12.57f), {S(0.491f), S(0.226f), S(0.127f), S(0.605f)}}},
    {1986, 1986, {S(0.14226f), S(5.72f), S(3.81f), S(13.34f), {S(0.449f), S(0.206f), S(0.15f), S(0.601f)}}},
    {1987, 1987, {S(0.20178f), S(5.89f), S(3.32f), S(13.28f), {S(0.573f), S(0.394f), S(0.171f), S(0.804f)}}},
    {1988, 1988, {S(0.1988f), S(6.08f), S(3.5f), S(13.3f), {S(0.571f), S(0.393f), S(0.167f), S(0.83f)}}},
    {1989, 1989, {S(0.1989f), S(6.18f), S(3.6f), S(13.42f), {S(0.466f), S(0.321f), S(0.149f), S(0.64f)}}},
    {1990, 1990, {S(0.1219f), S(6.24f), S(3.97f), S(13.32f), {S(0.411f), S(0.283f), S(0.146f), S(0.602f)}}},
    {1991, 1991, {S(0.11285f), S(5.97f), S(4.44f), S(13.17f), {S(0.35f), S(0.24f), S(0.602f), S(0.338f)}}},
    {1992, 1992, {S(0.12272f), S(5.64f), S(4.31f), S(12.92f), {S(0.343f), S(0.236f), S(0.117f), S(0.386f)}}},
    {1993, 1993, {S(0.13201f), S(5.34f), S(4.08f), S(12.79f), {S(0.339f), S(0.233f), S(0.121f), S(0.397f)}}},
    {1994, 1994, {S(0.15536f), S(5.86f), S(3.63f), S(12.77f), {S(0.397f), S(0.273f), S(0.13f), S(0.436f)}}},
});
// clang-format on

}  // namespace

void estate(Run& run, const TaxUnit& data, int lawyr) {
  double& egtax = run.comnew[F::egtax];
  // Writing 0 outside the table's years keeps the slot from carrying a value left by an earlier
  // unit.
  if (!incidence.covers(lawyr)) {
    egtax = 0;
    return;
  }
  const double gains = data[U::stcg] + data[U::ltcg] + data[U::cgdist] + data[U::othgain];
  const double capinc = data[U::dividends] + data[U::transfers] + gains + data[U::trust] +
                        data[U::part] + data[U::otherprop] + data[U::intrec] + data[U::rent] +
                        data[U::royal];
  // In 1985 a unit with capinc 50000 gets (50000 - 30000) * 0.18778 = 3755.6; capinc below 30000
  // gives 0.
  double tax = capinc >= 30000 ? (capinc - 30000) * incidence(lawyr).factor : 0;
  // A unit whose nold is below 1 bears none of it.
  if (data[U::nold] < 1) tax = 0;
  egtax = tax;
}

CitWork cit(Run& run, const TaxUnit& data, int lawyr) {
  double& citax = run.comnew[F::citax];
  CitWork w;
  if (!incidence.covers(lawyr)) {
    citax = 0;
    return w;
  }
  const Incidence& p = incidence(lawyr);
  // 1985: (6.22 - 5.48) / 6.22, about 0.119 of interest received counts as real income.
  w.recrat = (p.rint - p.expect) / p.rint;
  w.payrat = (p.pint - p.expect) / p.pint;
  const double recint = data[U::intrec] + data[U::transfers];
  const double payint = data[U::mortgage] + data[U::othint];
  const double intnet = recint - payint;
  // balance is only returned; citax below uses the nominal net interest instead.
  w.balance = w.recrat * recint / S(0.82f) - w.payrat * payint / S(0.82f);
  w.x1 = p.x[0];
  w.x2 = p.x[1];
  // Property tax; a renter with small itemized deductions bears it through rent.
  double items = 0;
  // Itemized deductions are summed by record position, slots 48 through 61 inclusive, before the
  // three named items.
  for (int slot = 48; slot <= 61; ++slot) items += data.at(slot);
  items += data[U::miscded] + data[U::polded] + data[U::othmisc];
  double retax = data[U::proptax];
  // With items 1500 and no property tax, rentpaid stands in for it, scaled by 0.8407 in the next
  // line.
  if (items < 2000 && data[U::proptax] < 1) retax = data[U::rentpaid];
  citax = p.x[2] * data[U::dividends] + (intnet + S(0.8407f) * retax) * p.x[3];
  return w;
}

// crmax 1000, rpd 0.05, thresh 50000: agi 60000 gives 1000 - 500 = 500; agi 70000 or more gives 0;
// agi below thresh gives the whole 1000.
double phaser(double agi, double thresh, double rpd, double crmax) {
  return std::max(crmax - rpd * std::max(agi - thresh, 0.0), 0.0);
}

double trunc(double value, double modder) { return value - std::fmod(value, modder); }

void newtax(Run& run, TaxUnit& data, int lawyr) { nlaw(run, data, lawyr); }

void behave() {}
void setup() {}
void setage() {}
void lawus() {}

}  // namespace vorpel
