// Federal income tax, law years 1987 to 2023: the outline. The routine is one
// straight sequence of stages over one set of working values; each stage reads
// what the earlier ones left in the federal result record and in the working
// values.

#include "federal/law87_state.h"
#include "federal/laws.h"
#include "federal/prntdc.h"

namespace vorpel {

namespace l87 {
// The diagnostic dump of the records when the record is the one asked for.
void diagnostic_dump(const Law87Ctx& x, Law87Work&) {
  const double id = x.data[U::vorpelid];
  if (x.ext(ext::dumpid) == id && id != 0) prntdc(x.run, x.data);
}
}  // namespace l87

void law87(Run& run, TaxUnit& data, int lawyr) {
  const Law87Ctx x{run, data, run.comnew, run.psubr, lawyr};
  Law87Work w{};  // every working value starts at 0 on every call
  // Income and adjusted gross income.
  l87::year_parameters(x, w);
  l87::income(x, w);
  l87::adjustments(x, w);
  l87::rental_loss_ira(x, w);
  l87::social_security(x, w);
  // Deductions, exemptions, taxable income.
  l87::itemized(x, w);
  l87::standard_deduction(x, w);
  l87::deduction_choice(x, w);
  l87::exemptions(x, w);
  l87::taxable_income(x, w);
  l87::business_income_deduction(x, w);
  l87::nonitemizer_reset(x, w);
  // Regular tax and the marginal pieces of the deductions.
  l87::regular_tax(x, w);
  l87::deduction_rates(x, w);
  l87::notaxbc_switch(x, w);
  // Alternative minimum tax.
  l87::minimum_tax(x, w);
  // Credits, each with its marginal pieces.
  l87::child_care_credit(x, w);
  l87::elderly_credit(x, w);
  l87::earned_income_credit(x, w);
  l87::child_and_education_credits(x, w);
  l87::credit_order(x, w);
  l87::credit_rates(x, w);
  // Refundable credits, other taxes, final tax.
  l87::final_tax(x, w);
  l87::diagnostic_dump(x, w);
}

}  // namespace vorpel
