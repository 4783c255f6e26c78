#pragma once
// Ohio: the joint filing credit.
#include "state/framework.h"

namespace vorpel {

// Joint filing credit of a married couple whose spouses each have qualifying
// income of at least 500 (and earned income of at least 1000): a share of the
// tax statax by the bracket of taxable income calc.taxinc (from 1984 plus the
// taxable business income businc), at most 650 from 1989, when only couples
// filing jointly have it. Lowers statax in place, not below 0; nothing else
// changes.
void ohjoin(Run& run, const TaxUnit& data, double& statax, const FedResult& comnew, int law,
            double businc, const StateBlock& calc);

}  // namespace vorpel
