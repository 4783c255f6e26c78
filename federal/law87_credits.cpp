// Federal income tax 1987 to 2023: credits, other taxes and the final tax.

#include "federal/law87_state.h"

namespace vorpel::l87 {

// Child and dependent care credit with its marginal piece.
void child_care_credit(const Law87Ctx&, Law87Work&) {}

// Credit for the elderly.
void elderly_credit(const Law87Ctx&, Law87Work&) {}

// Earned income credit.
void earned_income_credit(const Law87Ctx&, Law87Work&) {}

// Child tax credit and education credits with their marginal pieces.
void child_and_education_credits(const Law87Ctx&, Law87Work&) {}

// The nonrefundable credits set against the tax in their order.
void credit_order(const Law87Ctx&, Law87Work&) {}

// Refundable credits, net investment income tax, final tax, rebates and the
// summary amounts, with their marginal pieces.
void final_tax(const Law87Ctx&, Law87Work&) {}

}  // namespace vorpel::l87
