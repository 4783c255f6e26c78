// General sales tax estimate: the amount a unit pays in its state, from its
// income and family size, by a log-linear curve with coefficients per state
// and year (2004 to 2015; later years use 2015 in deflated dollars).
#include <algorithm>
#include <bit>
#include <cstdint>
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
  const int is = static_cast<int>(state);
  const SalesCoef& x = salestax_coef(is, iy);
  // No general sales tax in the state: nothing to estimate.
  if (x.a == 0 && x.b == 0 && x.c == 0) return 0;
  const FedResult& comnew = pass_federal(run);
  const double hy = comnew[F::agi] + data[U::gssi] - comnew[F::ssagi] + data[U::transfers];
  const double persons = data[U::txp] + data[U::depx];
  // The estimate is a function of the state, the law year, the income and
  // the family size: one computed before for the same four is taken again.
  SalesMemo& memo = run.sales_memo;
  const std::uint64_t hy_bits = std::bit_cast<std::uint64_t>(hy);
  const std::uint64_t persons_bits = std::bit_cast<std::uint64_t>(persons);
  for (int k = 0; k < SalesMemo::kEntries; ++k) {
    const int j = (memo.last + k) % SalesMemo::kEntries;
    const SalesMemo::Entry& e = memo.entries[j];
    if (e.used && e.state == is && e.lawyr == lawyr && e.hy == hy_bits &&
        e.persons == persons_bits) {
      memo.last = j;
      return e.amount;
    }
  }
  double amount = 0;
  if (hy > 0 && persons > 0) {
    const double dhy = hy * xndxa(iy) / xndxa(lawyr);
    amount = std::exp(x.a + x.b * std::log(dhy) + x.c * std::log(persons)) * xndxa(lawyr) /
             xndxa(iy);
  }
  memo.last = memo.next;
  memo.next = (memo.next + 1) % SalesMemo::kEntries;
  memo.entries[memo.last] = {true, is, lawyr, hy_bits, persons_bits, amount};
  return amount;
}

}  // namespace vorpel
