// General sales tax estimate: the amount a unit pays in its state, from its
// income and family size, by a log-linear curve with coefficients per state
// and year (2004 to 2015; later years use 2015 in deflated dollars).
#include <algorithm>
#include <cmath>

#include "core/arith.h"
#include "state/saletx_table.h"
#include "state/statax.h"
#include "tables/price_index.h"

namespace vorpel {

double saletx(Run& run, const TaxUnit& data, int lawyr) {
  const double state = std::trunc(std::fabs(data[U::state]));
  if (state > 51 || state == 0 || lawyr <= 2003) return 0;
  // A law year beyond the price index (only through the law-year switches)
  // has no estimate, as it has no state tax.
  if (lawyr > xndxa.last) return 0;
  const int iy = std::min(lawyr, kSalesLastYear);
  const SalesCoef& x = salestax_coef(static_cast<int>(state), iy);
  // No general sales tax in the state: nothing to estimate.
  if (x.a == 0 && x.b == 0 && x.c == 0) return 0;
  const double hy = run.comnew[F::agi] + data[U::gssi] - run.comnew[F::ssagi] + data[U::transfers];
  const double dhy = hy * xndxa(iy) / xndxa(lawyr);
  const double persons = data[U::txp] + data[U::depx];
  if (!(hy > 0 && persons > 0)) return 0;
  return std::exp(x.a + x.b * std::log(dhy) + x.c * std::log(persons)) * xndxa(lawyr) /
         xndxa(iy);
}

}  // namespace vorpel
