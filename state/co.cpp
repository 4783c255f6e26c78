// Colorado income tax (state code 6).
#include "state/states.h"

namespace vorpel {

double cotax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
