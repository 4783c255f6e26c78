#include "federal/payroll.h"

namespace vorpel {

void sstax(Run&, const TaxUnit&, int) {}

}  // namespace vorpel
