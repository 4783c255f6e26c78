// Federal income tax, law years 1987 to 2023: the outline. The routine is one
// straight sequence of stages over one set of working values; each stage reads
// what the earlier ones left in the federal result record and in the working
// values.

#include <array>

#include "federal/law87_state.h"
#include "federal/laws.h"
#include "federal/prntdc.h"

namespace vorpel {

namespace {

using Stage = void (*)(const Law87Ctx&, Law87Work&);

constexpr std::array<Stage, 24> kStages{
    // income and adjusted gross income
    l87::year_parameters,
    l87::income,
    l87::adjustments,
    l87::rental_loss_ira,
    l87::social_security,
    // deductions, exemptions, taxable income
    l87::itemized,
    l87::standard_deduction,
    l87::deduction_choice,
    l87::exemptions,
    l87::taxable_income,
    l87::business_income_deduction,
    l87::nonitemizer_reset,
    // regular tax and the marginal pieces of the deductions
    l87::regular_tax,
    l87::deduction_rates,
    l87::notaxbc_switch,
    // alternative minimum tax
    l87::minimum_tax,
    // credits, each with its marginal pieces
    l87::child_care_credit,
    l87::elderly_credit,
    l87::earned_income_credit,
    l87::child_and_education_credits,
    l87::credit_order,
    l87::credit_rates,
    // refundable credits, other taxes, final tax
    l87::final_tax,
    l87::diagnostic_dump,
};

}  // namespace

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
  for (Stage stage : kStages) stage(x, w);
}

}  // namespace vorpel
