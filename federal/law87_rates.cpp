// Federal income tax 1987 to 2023: the marginal-rate decomposition of the
// regular tax, the deductions, the credits and the alternative minimum tax.

#include "federal/law87_state.h"

namespace vorpel::l87 {

// Marginal pieces of the exemption phase-out, the overall limitation and the
// floors of the itemized deductions, after the regular tax.
void deduction_rates(const Law87Ctx&, Law87Work&) {}

// Marginal pieces of benefits, rental loss, IRA and elderly credit, their sum
// into rate, and the alternative minimum tax piece.
void credit_rates(const Law87Ctx&, Law87Work&) {}

}  // namespace vorpel::l87
