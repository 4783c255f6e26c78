#pragma once
// The earnings that limit the expenses of the child and dependent care
// credit, law years 1987 to 2023; the federal credit and the state rules that
// limit expenses the same way share them.
#include "core/run.h"

namespace vorpel {

// The earnings of each spouse of a joint return (h the taxpayer, w the
// spouse): his wages and half of the other earnings (earny of
// comnew beyond the wages); where the business income belongs to the
// spouses, his own business income less half the self-employment tax on it
// (from law year 1990 lawyr), and half of the farm and other business income
// left.
struct SpouseEarnings {
  double h = 0;
  double w = 0;
};
SpouseEarnings care_spouse_earnings(const TaxUnit& data, const FedResult& comnew, int lawyr);

// The earnings that bound the care expenses of the unit: the earned income
// (earny of comnew), on a joint return (joint) the lower of the spouses'
// earnings; never below 0.
double care_earnings(const TaxUnit& data, const FedResult& comnew, bool joint, int lawyr);

}  // namespace vorpel
