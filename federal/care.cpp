#include "federal/care.h"

#include <algorithm>

#include "core/arith.h"
#include "federal/law87_credit_tables.h"
#include "federal/nlaw.h"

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
  // A loss given as negative wages is netted with the business income of the
  // spouse whose wages they are.
  if (d17 - d[U::scorp] > 0 && d17 != 0) {
    const double pbus = taxpayer_business(d);
    const double sbus = spouse_business(d);
    const double setaxh = setax * pbus / d17;
    const double setaxw = setax * sbus / d17;
    const double seleft = setax - setaxh - setaxw;
    earnww = std::max(0.0, d[U::farminc] - 0.5 * seleft);
    e.h = std::max(0.0, pbus + d[U::pwages] - 0.5 * setaxh) + earnww / 2;
    e.w = std::max(0.0, sbus + d[U::swages] - 0.5 * setaxw) + earnww / 2;
  }
  return e;
}

double care_earnings(const TaxUnit& d, const FedResult& c, bool joint, int lawyr) {
  if (!joint) return std::max(0.0, c[F::earny]);
  const SpouseEarnings e = care_spouse_earnings(d, c, lawyr);
  return std::max(0.0, std::min(e.h, e.w));
}

double care_expenses_up_to(const TaxUnit& d, const FedResult& c, bool joint, int lawyr,
                           double limit) {
  // A married person filing separately gets no credit: section 21(e)(2) asks
  // a couple to file jointly (its one exception, a spouse living apart who
  // keeps up the child's home, files as head of household).
  const int mstat = static_cast<int>(d[U::mstat]);
  if (mstat == 3 || mstat == 6) return 0;
  const double expenses = std::min(d[U::childcare], limit);
  return std::max(0.0, std::min(expenses, care_earnings(d, c, joint, lawyr)));
}

double care_expenses(const TaxUnit& d, const FedResult& c, bool joint, int lawyr) {
  const int persons = static_cast<int>(std::min(d[U::dep13], 2.0));
  return care_expenses_up_to(d, c, joint, lawyr, persons * l87tab::cdclim(lawyr));
}

double care_credit_rate(int lawyr, double agi) {
  if (lawyr <= 2002) return std::max(20.0, 30 - std::max((agi - 10000) / 2000, 0.0)) * S(0.01f);
  if (lawyr != 2021) return std::max(20.0, 35 - std::max((agi - 15000) / 2000, 0.0)) * S(0.01f);
  if (agi <= 125000) return 0.5;
  if (agi <= 183000) return S(0.01f) * (50 - std::max((agi - 125000) / 2000, 0.0));
  if (agi <= 400000) return 0.2;
  if (agi <= 438000) return S(0.01f) * (20 - std::max((agi - 400000) / 2000, 0.0));
  return 0;
}

namespace {

// The credit of law year lawyr before any limit of the tax.
double care_credit_before_limit(const TaxUnit& d, const FedResult& c, int lawyr) {
  const bool joint = static_cast<int>(d[U::mstat]) == 2;
  return care_credit_rate(lawyr, c[F::agi]) * care_expenses(d, c, joint, lawyr);
}

}  // namespace

bool care_credit_of_2021_law(const TaxUnit& d) { return static_cast<int>(d[U::year]) == 2021; }

double care_credit_2021(const TaxUnit& d, const FedResult& c) {
  return care_credit_before_limit(d, c, 2021);
}

double care_credit_by_2020_law_before_limit(const TaxUnit& d, const FedResult& c) {
  return care_credit_before_limit(d, c, 2020);
}

double care_credit_by_2020_law(const TaxUnit& d, const FedResult& c) {
  return std::min(care_credit_by_2020_law_before_limit(d, c), std::max(c[F::taxbca], 0.0));
}

}  // namespace vorpel
