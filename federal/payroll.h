#pragma once
#include "core/run.h"

namespace vorpel {

// Payroll (social security and Medicare) tax of the unit in data under the
// law of lawyr: writes fica and the other payroll slots of run.comnew.
void sstax(Run& run, const TaxUnit& data, int lawyr);

// The self-employment tax of the unit (slot setax of sstax is its sum), by
// earner: the social security and the hospital insurance parts of the
// taxpayer (1) and of the spouse of a joint return (2).
struct SeTax {
  double oasdi1 = 0, hi1 = 0, oasdi2 = 0, hi2 = 0;
};
SeTax self_employment_tax(const TaxUnit& data, int lawyr);

// The wage base of the hospital insurance (Medicare) tax of year lawyr: the
// social security maximum to 1990, a base of its own 1991 to 1993, none
// (infinity) from 1994.
double medicare_wage_base(int lawyr);

}  // namespace vorpel
