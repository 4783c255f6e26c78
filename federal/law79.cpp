#include "federal/laws.h"

namespace vorpel {

void law79(Run&, TaxUnit&, int) {}

}  // namespace vorpel
