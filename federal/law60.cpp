#include "federal/laws.h"

namespace vorpel {

void law60(Run&, TaxUnit&, int) {}

}  // namespace vorpel
