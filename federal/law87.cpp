#include "federal/laws.h"

namespace vorpel {

void law87(Run&, TaxUnit&, int) {}

}  // namespace vorpel
