#include "federal/care.h"

#include <algorithm>

namespace vorpel {

SpouseEarnings care_spouse_earnings(const TaxUnit& d, const FedResult& c, int lawyr) {
  // The earnings beyond wages are split evenly, unless the business income
  // belongs to each spouse; then each bears half of the self-employment tax
  // on his own business income (from 1990, when that half became
  // deductible).
  const double setax = lawyr >= 1990 ? c[F::setax] : 0;
  double earnww = std::max(0.0, c[F::earny] - d[U::pwages] - d[U::swages]);
  SpouseEarnings e{earnww / 2 + d[U::pwages], earnww / 2 + d[U::swages]};
  const double d17 = d[U::pbusinc] + d[U::schedc] + d[U::sbusinc] + d[U::pprofinc] +
                     d[U::sprofinc] + d[U::scorp];
  // A business income of 0 (an S-corporation loss equal to the other
  // business income) leaves nothing to split by owner: the even split stands.
  if (d17 - d[U::scorp] > 0 && d17 != 0) {
    const double setaxh = setax * (d[U::pprofinc] + d[U::pbusinc]) / d17;
    const double setaxw = setax * (d[U::sprofinc] + d[U::sbusinc]) / d17;
    const double seleft = setax - setaxh - setaxw;
    earnww = std::max(0.0, d[U::farminc] + d[U::schedc] - 0.5 * seleft);
    e.h = std::max(0.0, d[U::pbusinc] + d[U::pwages] + d[U::pprofinc] - 0.5 * setaxh) +
          earnww / 2;
    e.w = std::max(0.0, d[U::sbusinc] + d[U::swages] + d[U::sprofinc] - 0.5 * setaxw) +
          earnww / 2;
  }
  return e;
}

double care_earnings(const TaxUnit& d, const FedResult& c, bool joint, int lawyr) {
  if (!joint) return std::max(0.0, c[F::earny]);
  const SpouseEarnings e = care_spouse_earnings(d, c, lawyr);
  return std::max(0.0, std::min(e.h, e.w));
}

}  // namespace vorpel
