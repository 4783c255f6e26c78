#pragma once
#include "core/run.h"

namespace vorpel {

// Payroll (social security and Medicare) tax of the unit in data under the
// law of lawyr: writes fica and the other payroll slots of run.comnew.
void sstax(Run& run, const TaxUnit& data, int lawyr);

}  // namespace vorpel
