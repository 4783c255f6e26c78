#pragma once
#include "core/run.h"

namespace vorpel {

// The stop code of a law year outside 1960 to 2023.
inline constexpr int kStopLawYear = 666;

// The federal dispatcher: clears run.comnew, checks the law year (1960 to
// 2023, else a message and stop code kStopLawYear), computes the payroll tax, reports
// a filing-status code outside 1 to 7 and goes on, calls the calculator of the
// law year's era with the slot of the switch exslot set to 0 for the call,
// and clears regrat when taxable income is exactly 0. data may be the run's
// tax-unit record or a state routine's copy; the results always go to
// run.comnew, and data holds its values again on return.
void nlaw(Run& run, TaxUnit& data, int lawyr);

// The era calculators nlaw routes to; the overload below takes them as
// arguments so that the routing can be observed on its own.
using EraCalculator = void (*)(Run&, TaxUnit&, int);
struct EraCalculators {
  EraCalculator law60;  // up to 1976
  EraCalculator law79;  // 1977 to 1986
  EraCalculator law87;  // 1987 to 2023
};
void nlaw(Run& run, TaxUnit& data, int lawyr, const EraCalculators& eras);

// The error line of twn for a reversed range.
void twn_error(Run& run, double a, double amin, double amax);

// Clamp a to amin..amax. A reversed range (amin above amax) writes an error
// line naming the record and state of run.data, and gives amin.
inline double twn(Run& run, double a, double amin, double amax) {
  if (amin > amax) twn_error(run, a, amin, amax);
  const double m = a < amax ? a : amax;
  return amin > m ? amin : m;
}

// One of four single-precision amounts by filing-status code: 2 or 5 joint,
// 4 or 7 head of household, 3 or 6 separate, any other code single. The
// parameters are float so that an amount enters as its single-precision value.
constexpr double filing(int mstat, float single, float joint, float hoh, float separ) {
  switch (mstat) {
    case 2: case 5: return joint;
    case 4: case 7: return hoh;
    case 3: case 6: return separ;
    default: return single;
  }
}

// A business loss given as negative wages: schedc holds the couple's, sschedc
// the spouse's part; the rest is the taxpayer's.
inline double taxpayer_loss(const TaxUnit& d) { return d[U::schedc] - d[U::sschedc]; }

// Each spouse's net business income: his business and professional income
// and his loss given as negative wages.
inline double taxpayer_business(const TaxUnit& d) {
  return d[U::pbusinc] + d[U::pprofinc] + taxpayer_loss(d);
}
inline double spouse_business(const TaxUnit& d) {
  return d[U::sbusinc] + d[U::sprofinc] + d[U::sschedc];
}

// Earnings of the spouse who earns less on a joint return: each spouse's
// wages and net business income, at least 0.
inline double lower_earnings(const TaxUnit& d) {
  const double p = d[U::pwages] + taxpayer_business(d);
  const double s = d[U::swages] + spouse_business(d);
  const double m = p < s ? p : s;
  return m > 0 ? m : 0;
}

// True when year1 <= lawyr <= year2.
constexpr bool in(int lawyr, int year1, int year2) { return year1 <= lawyr && lawyr <= year2; }

}  // namespace vorpel
