#pragma once
#include "core/taxunit.h"

namespace vorpel {

// The slot of the tax-unit record that marginal-rate code mtr raises: the
// slot of that number, but for code 17 the taxpayer's business income
// (pbusinc), the business income the return reports (the slot of number 17
// holds only a loss given as negative wages).
constexpr int raised_slot(int mtr) { return mtr == 17 ? static_cast<int>(U::pbusinc) : mtr; }

// Household income: the sum of the income items of data.
double household_income(const TaxUnit& data);

}  // namespace vorpel
